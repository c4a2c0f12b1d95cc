#include "rowreplacement.h"

#include "veskfilelist/rowidentity.h"

#include <QHash>

namespace {

// What a listing reads of an entry; a row that has all of it the same keeps its record, and with
// it its thumbnail and its hover. A cloud record holds more than a listing can be compared by (its
// state, its owners), so the listed one always stands.
bool readsAlike(const FileInfo &row, const FileInfo &listed)
{
    return (row.kind & LocalMask) && row.kind == listed.kind && row.size == listed.size
           && row.modifyTime == listed.modifyTime && row.accessTime == listed.accessTime
           && row.displayName == listed.displayName && row.isLink == listed.isLink
           && row.linkTarget == listed.linkTarget;
}

} // namespace

// Of two shown rows with one identity, the first stays.
RowReplacement RowReplacement::of(const FileInfoList &shown, int first, const FileInfoList &listed)
{
    QHash<QString, int> byIdentity;
    byIdentity.reserve(listed.size());
    for (int item = 0; item < listed.size(); ++item) {
        if (const QString identity = RowIdentity::keyOf(listed.at(item)); !identity.isEmpty())
            byIdentity.insert(identity, item);
    }

    RowReplacement replacement;
    replacement.m_isKept.fill(false, listed.size());
    for (int row = first; row < shown.size(); ++row) {
        const QString identity = RowIdentity::keyOf(shown.at(row));
        const int item = identity.isEmpty() ? -1 : byIdentity.value(identity, -1);
        if (item < 0 || replacement.m_isKept.at(item)) {
            replacement.m_gone.append(row);
            continue;
        }
        replacement.m_isKept[item] = true;
        if (!readsAlike(shown.at(row), listed.at(item)))
            replacement.m_changes.append({row, item});
    }
    return replacement;
}

FileInfoList RowReplacement::cameRows(const FileInfoList &listed) const
{
    FileInfoList came;
    for (int item = 0; item < listed.size(); ++item) {
        if (!m_isKept.value(item))
            came.append(listed.at(item));
    }
    return came;
}
