#pragma once

#include <QRegularExpression>

#include <atomic>

namespace test {

// From now on, a Qt warning that no ExpectedWarning covers fails the running test.
void failOnWarnings();
// Once the tests have run: a thread that a test left behind in a file system that hung may end as
// the sandbox goes, and what it says then is shown, but belongs to no test.
void stopFailingOnWarnings();

// While it lives, warnings that match the pattern are counted instead of failing the test.
class ExpectedWarning final
{
public:
    explicit ExpectedWarning(const QString &pattern);
    ~ExpectedWarning();
    Q_DISABLE_COPY_MOVE(ExpectedWarning)

    int count() const { return m_count; }
    bool take(const QString &message);

private:
    const QRegularExpression m_pattern;
    std::atomic_int m_count = 0;
};

} // namespace test
