#include <brulite/vxloggerlite.h>

#include <vyn/profile.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace {

constexpr qint64 MaxLogBytes = 8 * 1024 * 1024;

// A full log becomes the one older log that is kept.
void rotate(const QString &path)
{
    const QString older = path + ".1";
    QFile::remove(older);
    QFile::rename(path, older);
}

void append(const QByteArray &line)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    const QFileInfo info(vyn::Profile::instance().path(QStringLiteral("host.log")));
    if (info.exists() && !info.isFile())
        return;
    if (info.size() > MaxLogBytes)
        rotate(info.filePath());

    QFile file(info.filePath());
    if (file.open(QIODevice::Append))
        file.write(line);
}

void write(const char *level, const QString &tag, QString text)
{
    // A file name may hold a line break, which must not start an entry of its own.
    text.replace('\n', QLatin1String("\\n")).replace('\r', QLatin1String("\\r"));
    const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    append(QStringLiteral("%1 %2 [%3] %4\n").arg(time, QLatin1String(level), tag, text).toUtf8());
}

} // namespace

void VxLoggerLite::writeInfo(const QString &tag, const QString &text)
{
    write("info", tag, text);
}

void VxLoggerLite::writeWarning(const QString &tag, const QString &text)
{
    write("warning", tag, text);
}

void VxLoggerLite::writeError(const QString &tag, const QString &text)
{
    write("error", tag, text);
}
