/*
 * Gives the tests readable failure output for Qt values, and helpers for files, the host's log,
 * waiting and comparing pictures. The file helpers resolve their paths through homePath(). Those
 * that create something report a failure without ending the test, and return the path all the
 * same.
 */
#include "testing.h"

#include "common/backgroundwriter.h"

#include <brulite/hostlog.h>
#include <vyn/profile.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>

namespace {

template <typename T>
void printWithQDebug(const T &value, std::ostream *out)
{
    QString text;
    // The temporary QDebug flushes into the text when it is destroyed at the end of this
    // statement, so the text is complete on the next line.
    QDebug(&text).nospace() << value;
    *out << text.toStdString();
}

} // namespace

// These overloads stay in the global namespace, beside the Qt types, because googletest finds
// PrintTo() through the namespace of its argument.
void PrintTo(const QString &text, std::ostream *out)
{
    printWithQDebug(text, out);
}

void PrintTo(const QStringList &texts, std::ostream *out)
{
    printWithQDebug(texts, out);
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    printWithQDebug(bytes, out);
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    printWithQDebug(value, out);
}

namespace test {

namespace {

QString withParents(const QString &path)
{
    const QString absolute = homePath(path);
    // For "a/b/c.txt" this makes "a/b"; folders that already exist are no failure.
    EXPECT_TRUE(QDir().mkpath(QFileInfo(absolute).path()));
    return absolute;
}

} // namespace

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

QString homePath(const QString &relative)
{
    if (relative.startsWith('/'))
        return relative;
    // An empty path gives the home folder without a trailing slash.
    return relative.isEmpty() ? QDir::homePath() : QDir::homePath() + '/' + relative;
}

QString profilePath(const QString &relative)
{
    return vyn::Profile::instance().path(relative);
}

void setOption(const QString &key, const QVariant &value)
{
    vyn::Profile::instance().setOption(key, value);
}

QString makeFolder(const QString &path)
{
    const QString absolute = homePath(path);
    EXPECT_TRUE(QDir().mkpath(absolute)) << absolute.toStdString();
    return absolute;
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(withParents(path));
    // Opening truncates, so earlier content is replaced.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
        << file.fileName().toStdString();
    return file.fileName();
}

QString makeLink(const QString &path, const QString &target)
{
    const QString absolute = withParents(path);
    // The target is used as given and not resolved against the home folder.
    EXPECT_TRUE(QFile::link(target, absolute)) << absolute.toStdString();
    return absolute;
}

QString makeFifo(const QString &path)
{
    const QString absolute = withParents(path);
    EXPECT_EQ(QProcess::execute("mkfifo", {absolute}), 0);
    return absolute;
}

QByteArray readFile(const QString &path)
{
    QFile file(homePath(path));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray hostLog()
{
    constexpr std::chrono::minutes Patience(1);
    EXPECT_TRUE(BackgroundWriter::waitUntilWritten(Patience));
    EXPECT_TRUE(brulite::waitUntilLogWritten(Patience));
    return readFile(profilePath("host.log"));
}

QStringList namesIn(const QString &folder)
{
    // The System filter brings in special files such as FIFOs, and links whose target is missing.
    return QDir(homePath(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

bool permissionsApply()
{
    QTemporaryFile locked(homePath("locked"));
    // The second QFile is needed because the first handle was opened before the permissions were
    // taken away. A failure to create or lock the file also gives false.
    return locked.open() && locked.setPermissions({})
           && !QFile(locked.fileName()).open(QIODevice::ReadOnly);
}

bool differOnlyInColumns(const QImage &one, const QImage &other, int width)
{
    if (one.size() != other.size())
        return false;
    // These start values leave last below first when no pixel differs, so equal pictures give
    // false.
    int first = one.width();
    int last = -1;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    // Differences in columns 10 to 14 give 4, which passes for a width of 5 but not for 4.
    return last >= first && last - first < width;
}

} // namespace test
