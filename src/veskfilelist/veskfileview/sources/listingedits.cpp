#include "listingedits.h"

#include "veskfilelist/rowidentity.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

#include <algorithm>
#include <utility>

namespace {

// Rows of the model by a look-up: only local rows are followed by one.
QVector<int> rowsWith(const VeskAbstractListContentModel *model, const QString &identity)
{
    const QString path = RowIdentity::localPathOf(identity);
    return path.isEmpty() ? QVector<int>() : model->rowsOfPath(path);
}

} // namespace

void ListingEdits::keep(const QString &goneIdentity, const FileInfo &cameRow)
{
    m_edits.append({goneIdentity, cameRow});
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
        if (!edit.goneIdentity.isEmpty()) {
            outcome.came.remove(edit.goneIdentity);
            outcome.gone.insert(edit.goneIdentity);
        }
        const QString came = RowIdentity::keyOf(edit.cameRow);
        if (!came.isEmpty()) {
            outcome.gone.remove(came);
            outcome.came.insert(came, edit.cameRow);
            if (!edit.goneIdentity.isEmpty() && edit.goneIdentity != came)
                outcome.renamedFrom.insert(came, edit.goneIdentity);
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
// else at the end. The listing's own record stands for a row that it read after the change, which
// has the name that the change gave: a cloud row keeps its identity through a rename.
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
        const QString identity = RowIdentity::keyOf(row);
        const QString stands =
            outcome.gone.contains(identity) ? renamedTo.value(identity) : identity;
        if (stands.isEmpty() && !identity.isEmpty())
            continue;
        const auto came = outcome.came.constFind(stands);
        if (came == outcome.came.cend()) {
            replayed.append(row);
        } else if (!placed.contains(stands)) {
            placed.insert(stands);
            const bool readAfter =
                stands == identity && RowIdentity::isSameText(row, row.fileName, came->fileName);
            replayed.append(readAfter ? row : *came);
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
    for (const QString &identity : outcome.gone)
        removed += rowsWith(model, identity);
    FileInfoList missing;
    QVector<std::pair<int, FileInfo>> renamed;
    for (auto row = outcome.came.cbegin(); row != outcome.came.cend(); ++row) {
        if (const QVector<int> rows = rowsWith(model, row.key()); !rows.isEmpty())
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

// The row that the renames to `identity` started from, when the model shows it.
int ListingEdits::rowRenamedTo(const VeskAbstractListContentModel *model, const QString &identity,
                               const Outcome &outcome) const
{
    QString from = identity;
    for (int step = 0; step < outcome.renamedFrom.size(); ++step) {
        from = outcome.renamedFrom.value(from);
        if (!outcome.gone.contains(from))
            return -1;
        if (const QVector<int> rows = rowsWith(model, from); !rows.isEmpty())
            return rows.first();
    }
    return -1;
}
