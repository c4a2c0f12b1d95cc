#pragma once

#include <platform/files.h>

#include <QMetaType>
#include <QString>

// What a local path is at the moment of asking. Whatever a location is opened on is looked at so,
// on a worker: a file system that has stopped answering would hold up any thread that asks.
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
    bool isLink() const { return followed != path; }
};

Q_DECLARE_METATYPE(LocalPathFacts)

// Blocks as long as the file system does. Any thread.
LocalPathFacts describeLocalPath(const QString &path);
