#include "localfiletimes.h"

#include <platform/files.h>

#include <QCoreApplication>
#include <QPointer>

#include <thread>

namespace {

// How long the files of one request may take to answer. One that does not keeps the time that
// stands in for it.
constexpr std::chrono::milliseconds Patience(300);

} // namespace

LocalFileTimes *LocalFileTimes::instance()
{
    static auto *const times = new LocalFileTimes(QCoreApplication::instance());
    return times;
}

LocalFileTimes::LocalFileTimes(QObject *parent)
    : QObject(parent)
{}

QDateTime LocalFileTimes::modified(const QString &path) const
{
    return m_modified.value(path);
}

// The thread waits for no longer than the patience; a look that hangs keeps only its mount's.
void LocalFileTimes::lookUp(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    std::thread([paths, self = QPointer(this)] {
        const QVector<std::optional<platform::FileFacts>> found =
            platform::fileFactsWithin(paths, Patience);
        QVector<qint64> times; // -1 where no answer came
        for (const std::optional<platform::FileFacts> &facts : found) {
            const bool isFile = facts && facts->kind == platform::FileKind::Regular;
            times.append(!facts ? -1 : isFile ? facts->lastModified : 0);
        }
        QMetaObject::invokeMethod(
            qApp,
            [paths, times, self] {
                if (self)
                    self->take(paths, times);
            },
            Qt::QueuedConnection);
    }).detach();
}

void LocalFileTimes::take(const QStringList &paths, const QVector<qint64> &times)
{
    QStringList changed;
    for (int i = 0; i < paths.size(); ++i) {
        if (times[i] < 0)
            continue;
        const QDateTime time =
            times[i] > 0 ? QDateTime::fromSecsSinceEpoch(times[i], Qt::UTC) : QDateTime();
        if (m_modified.value(paths[i]) == time && m_modified.contains(paths[i]))
            continue;
        m_modified.insert(paths[i], time);
        changed.append(paths[i]);
    }
    if (!changed.isEmpty())
        emit found(changed);
}
