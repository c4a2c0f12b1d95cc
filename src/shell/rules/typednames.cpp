/*
 * Translates between the text of the name box and the rows of the list, and makes typed paths
 * absolute. Names are looked up by display name first and then, if they have no suffix, by base
 * name. The lookup is all or nothing: one name without a row empties the result.
 */
#include "typednames.h"

#include "common/paths.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localpaths.h"

#include <QDir>
#include <QHash>

using namespace VeskFileListUtil;

namespace {

constexpr int MaxTextLength = 32767;

// The rows whose text in one role is one of the wanted names, whatever its letter case.
class Candidates
{
public:
    Candidates(const QAbstractItemModel &model, int role, const QStringList &names)
        : m_role(role)
    {
        // The wanted names are the keys, so a single pass over the model serves them all; without
        // names there is no pass.
        for (const QString &name : names)
            m_rows.insert(name.toCaseFolded(), {});
        for (int row = 0, count = names.isEmpty() ? 0 : model.rowCount(); row < count; ++row) {
            const QModelIndex index = model.index(row, 0);
            const auto found = m_rows.find(index.data(role).toString().toCaseFolded());
            if (found != m_rows.end() && index.data(KindRole).toInt() != NoKind)
                found->append(index);
        }
    }

    QModelIndex best(const QString &name) const
    {
        // A row in the typed letter case wins. Failing that, a lone match is taken. Of several
        // that differ in case, the first is taken if it is a cloud row; local ones are ambiguous,
        // so typing "readme" beside "README" and "Readme" finds nothing.
        const QModelIndexList rows = m_rows.value(name.toCaseFolded());
        for (const QModelIndex &index : rows) {
            if (index.data(m_role).toString() == name)
                return index;
        }
        const QModelIndex first = rows.value(0);
        return rows.size() == 1 || first.data(KindRole).toInt() & CloudMask ? first : QModelIndex();
    }

private:
    const int m_role;
    QHash<QString, QModelIndexList> m_rows;
};

} // namespace

bool isTypedPath(const QString &name)
{
    return name.contains('/') || name == "." || name == ".." || isUncPath(name);
}

QString absoluteTypedPath(const QString &typed, const QString &baseFolder)
{
    // Two relative paths cannot make an absolute one, so the result is empty.
    if (!isAbsolutePath(typed) && !isAbsolutePath(baseFolder))
        return {};
    QString path = QDir::cleanPath(isAbsolutePath(typed) ? typed : childPath(baseFolder, typed));

    // The root is its own parent, which cleanPath() does not know.
    const QString upFromRoot = QStringLiteral("/..");
    // From "/home", "../../x" cleans to "/../x" and becomes "/x"; a bare "/.." becomes empty,
    // which the return turns into the root.
    while (isWithin(path, upFromRoot))
        path.remove(0, upFromRoot.size());
    return path.isEmpty() ? "/" : path;
}

QModelIndexList indexesForNames(const QAbstractItemModel &model, const QStringList &names)
{
    const Candidates byName(model, DisplayNameRole, names);
    QModelIndexList indexes;
    QStringList baseNames;
    for (const QString &name : names) {
        indexes.append(byName.best(name));
        if (indexes.last().isValid())
            continue;
        // A name typed with a suffix must match in full, so there is no second try for it.
        if (!suffixOf(name).isEmpty())
            return {};
        baseNames.append(completeBaseNameOf(name));
    }

    const Candidates byBaseName(model, BaseNameRole, baseNames);
    for (QModelIndex &index : indexes) {
        // The base names were queued in the order of the invalid indexes, so taking the first each
        // time pairs them up again.
        if (!index.isValid())
            index = byBaseName.best(baseNames.takeFirst());
        if (!index.isValid())
            return {};
    }
    return indexes;
}

QString fileNameTextOfSelection(const SelectedIndexes &indexes, QModelIndexList *named)
{
    // Counts the whole selection, folders included: a file selected along with a folder is still
    // quoted. Two files give "a" and "b" in quotes, each followed by a space.
    const bool single = indexes.hasOne();
    QString text;
    QModelIndexList rows;
    for (const QModelIndex &index : indexes) {
        if (!(index.data(KindRole).toInt() & FileMask))
            continue;
        const QString name = index.data(DisplayNameRole).toString();
        text += single ? name : '"' + name + "\" ";
        // Too long a text is given up whole rather than cut inside a name, and the caller's list
        // is left as it was.
        if (text.size() >= MaxTextLength)
            return {};
        rows.append(index);
    }
    if (named)
        *named = std::move(rows);
    return text;
}
