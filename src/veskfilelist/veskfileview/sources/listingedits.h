#pragma once

#include "veskfilelist/fileinfo.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class VeskAbstractListContentModel;

// What the user changes through the dialog in a folder while it is listed, which the rows that the
// listing read before must not undo, on the disk and in the cloud alike: a rename is a row that
// went and the row that came in its place (in the cloud, one that keeps its identity and takes
// another name), a delete a row that went, a new folder a row that came. Rows are known by their
// identity (RowIdentity). They are replayed on the listed
// rows before those replace the shown ones, so that the row that the user has, being edited,
// selected or current, stays that row rather than go and come back; and on the shown rows once a
// long listing has been put in order, for what was changed while a worker ordered it.
class ListingEdits final
{
public:
    void keep(const QString &goneIdentity, const FileInfo &cameRow = {});
    // The deletes that failed: what the listing reads of them stands.
    void forgetDeletes();
    void clear() { m_edits.clear(); }
    bool isEmpty() const { return m_edits.isEmpty(); }

    // In one pass over the rows: each row that went has none; a row that was renamed and that the
    // listing read under its old identity or its old name takes its new record in its place; and
    // each row that came is there once, at the end when the listing lacks it.
    FileInfoList replayedOn(FileInfoList listed) const;
    // The same on the local rows that a model shows, by a look-up each: a long list, which only a
    // local folder puts in order on a worker, is shown before these can be replayed on it.
    void replayOn(VeskAbstractListContentModel *model) const;

private:
    struct Edit
    {
        QString goneIdentity;
        FileInfo cameRow; // of no kind, when none came
    };
    // What the edits leave, by identity, the last change of a row standing.
    struct Outcome
    {
        QHash<QString, FileInfo> came;
        QHash<QString, QString> renamedFrom; // a row that came, and the one it came from
        QSet<QString> gone;
        // The row that each row that went was renamed to in the end, through any renames.
        QHash<QString, QString> renamedTo() const;
    };
    Outcome outcome() const;
    int rowRenamedTo(const VeskAbstractListContentModel *model, const QString &identity,
                     const Outcome &outcome) const;

    QList<Edit> m_edits; // in their order
};
