#include "listingedits.h"

#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

#include <algorithm>
#include <utility>

void ListingEdits::keep(const QString &gonePath, const FileInfo &cameRow)
{
    m_edits.append({gonePath, cameRow});
}

void ListingEdits::forgetDeletes()
{
    m_edits.erase(std::remove_if(m_edits.begin(), m_edits.end(),
                                 [](const Edit &edit) { return edit.cameRow.kind == NoKind; }),
                  m_edits.end());
}

ListingEdits::Outcome ListingEdits::outcome() const
{
    Outcome outcome;
    for (const Edit &edit : m_edits) {
        if (!edit.gonePath.isEmpty()) {
            outcome.came.remove(edit.gonePath);
            outcome.gone.insert(edit.gonePath);
        }
        if (edit.cameRow.kind != NoKind) {
            outcome.gone.remove(edit.cameRow.filePath());
            outcome.came.insert(edit.cameRow.filePath(), edit.cameRow);
            if (!edit.gonePath.isEmpty())
                outcome.renamedFrom.insert(edit.cameRow.filePath(), edit.gonePath);
        }
    }
    return outcome;
}

QHash<QString, QString> ListingEdits::Outcome::renamedTo() const
{
    QHash<QString, QString> to;
    for (auto row = came.cbegin(); row != came.cend(); ++row) {
        QString from = row.key();
        for (int step = 0; step < renamedFrom.size(); ++step) {
            from = renamedFrom.value(from);
            if (!gone.contains(from))
                break;
            to.insert(from, row.key());
        }
    }
    return to;
}

// A row that came is placed once: where the listing read it, or the row that it was renamed from,
// else at the end. The listing's own record stands for a row that it read after the change.
FileInfoList ListingEdits::replayedOn(FileInfoList listed) const
{
    if (m_edits.isEmpty())
        return listed;
    const Outcome outcome = this->outcome();
    const QHash<QString, QString> renamedTo = outcome.renamedTo();
    QSet<QString> placed;
    FileInfoList replayed;
    replayed.reserve(listed.size() + outcome.came.size());
    for (const FileInfo &row : std::as_const(listed)) {
        const QString path = row.kind & LocalMask ? row.filePath() : QString();
        const QString stands = outcome.gone.contains(path) ? renamedTo.value(path) : path;
        if (stands.isEmpty() && !path.isEmpty())
            continue;
        if (!outcome.came.contains(stands)) {
            replayed.append(row);
        } else if (!placed.contains(stands)) {
            placed.insert(stands);
            replayed.append(stands == path ? row : outcome.came.value(stands));
        }
    }
    for (auto row = outcome.came.cbegin(); row != outcome.came.cend(); ++row) {
        if (!placed.contains(row.key()))
            replayed.append(row.value());
    }
    return replayed;
}

// The rows are all found before any changes, by a look-up each.
void ListingEdits::replayOn(VeskAbstractListContentModel *model) const
{
    if (m_edits.isEmpty())
        return;
    const Outcome outcome = this->outcome();
    QVector<int> removed;
    for (const QString &path : outcome.gone)
        removed += model->rowsOfPath(path);
    FileInfoList missing;
    QVector<std::pair<int, FileInfo>> renamed;
    for (auto row = outcome.came.cbegin(); row != outcome.came.cend(); ++row) {
        if (const QVector<int> rows = model->rowsOfPath(row.key()); !rows.isEmpty())
            removed += rows.mid(1);
        else if (const int old = rowRenamedTo(model, row.key(), outcome); old >= 0)
            renamed.append({old, row.value()});
        else
            missing.append(row.value());
    }
    for (const auto &[old, row] : std::as_const(renamed)) {
        removed.removeAll(old);
        model->updateItem(row, model->index(old));
    }
    if (!removed.isEmpty())
        model->removeItems(removed);
    for (const FileInfo &row : std::as_const(missing))
        model->insertItemSorted(row, false);
}

// The row of the path that the renames to `path` started from, when the model shows it.
int ListingEdits::rowRenamedTo(const VeskAbstractListContentModel *model, const QString &path,
                               const Outcome &outcome) const
{
    QString from = path;
    for (int step = 0; step < outcome.renamedFrom.size(); ++step) {
        from = outcome.renamedFrom.value(from);
        if (!outcome.gone.contains(from))
            return -1;
        if (const QVector<int> rows = model->rowsOfPath(from); !rows.isEmpty())
            return rows.first();
    }
    return -1;
}
