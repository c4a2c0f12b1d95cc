#pragma once

// What nearly every test needs: the frameworks, readable Qt values, files and waiting.

#include "warnings.h"

#include <QDebug>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QStringList &texts, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);

// Skips the test, with the reason, where a service that it needs cannot run here. The service is a
// test fixture class whose static obstacle() says what is missing, or nothing.
#define VESK_SKIP_WITHOUT(Service)                                                                 \
    if (const QString obstacle = Service::obstacle(); !obstacle.isEmpty())                         \
    GTEST_SKIP() << qPrintable(obstacle)

namespace test {

constexpr int DefaultTimeoutMs = 20'000;

// Runs the event loop until the condition holds; false when it never did.
[[nodiscard]] bool waitFor(const std::function<bool()> &condition,
                           int timeoutMs = DefaultTimeoutMs);

// A path in this process's own home folder or host profile.
QString homePath(const QString &relative = {});
QString profilePath(const QString &relative = {});

// Sets an option of host.ini, such as "product/overseas", for this process.
void setOption(const QString &key, const QVariant &value);

// These create missing parents and return the path. A relative path lies in the home folder.
QString makeFolder(const QString &path);
QString writeFile(const QString &path, const QByteArray &content = {});
QString makeLink(const QString &path, const QString &target);
QString makeFifo(const QString &path);

QByteArray readFile(const QString &path);
// The host's log, once the module's writer and then the host's have written all that they were
// given.
QByteArray hostLog();

// The names in a folder, hidden and special ones too, sorted.
QStringList namesIn(const QString &folder);

// False for a user who passes every permission check; ./test takes that power from root.
bool permissionsApply();

// Whether the two pictures differ, and only in a stretch of columns narrower than the width: a
// text drawn with its marks stands where the plain one stands, in the same font and colour.
bool differOnlyInColumns(const QImage &one, const QImage &other, int width);

} // namespace test
