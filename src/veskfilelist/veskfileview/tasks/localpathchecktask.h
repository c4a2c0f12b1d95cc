#pragma once

#include "veskfilelistasynctask.h"

#include <platform/files.h>

#include <QMetaType>
#include <QString>

// What a local path is at the moment of asking.
struct LocalPathFacts
{
    QString path;     // as asked
    QString followed; // the end of its chain of links; the path itself when it is no link
    QString resolved; // with every link along it followed; empty when it leads nowhere
    platform::FileKind kind = platform::FileKind::Unknown; // of what the chain leads to
    bool accessDenied = false;

    bool isFolder() const { return kind == platform::FileKind::Folder; }
    bool isFile() const
    {
        return kind == platform::FileKind::Regular || kind == platform::FileKind::Special;
    }
    bool isMissing() const { return kind == platform::FileKind::Missing; }
};

Q_DECLARE_METATYPE(LocalPathFacts)

// Looks at the path on a worker. Whatever a location is opened on is looked at this way, since a
// file system that has stopped answering would hold up any thread that asks; so the worker asks on
// a thread of its own, and is let go when the task is cancelled.
class LocalPathCheckTask final : public VeskFileListAsyncTask
{
    Q_OBJECT

public:
    LocalPathCheckTask(VThreadTaskPoster *poster, const QString &path);

    // Blocks as long as the file system does. Any thread.
    static LocalPathFacts describe(const QString &path);

signals:
    // On the GUI thread, unless cancelled.
    void sig_checked(const LocalPathFacts &facts);

private:
    void doRun(bool) override;
    void emitResult() override;

    LocalPathFacts m_facts;
};
