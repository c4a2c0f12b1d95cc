/*
 * Walks the cells of selection ranges one at a time and stops only at those that are selectable
 * and enabled. An iterator is a range number with an index in that range; step() and enterRange()
 * move the pair, and skipUnselectable() has to follow, so that it rests on a cell to hand out or
 * at the end.
 */
#include "selectedindexes.h"

namespace {

bool isSelectableAndEnabled(const QModelIndex &index)
{
    const Qt::ItemFlags flags = index.flags();
    return flags.testFlag(Qt::ItemIsSelectable) && flags.testFlag(Qt::ItemIsEnabled);
}

} // namespace

// Points into the ranges of the SelectedIndexes it came from, so it must not outlive that object.
SelectedIndexes::Iterator::Iterator(const QItemSelection *ranges, int range)
    : m_ranges(ranges)
    , m_range(range)
{
    enterRange();
    skipUnselectable();
}

SelectedIndexes::Iterator &SelectedIndexes::Iterator::operator++()
{
    step();
    skipUnselectable();
    return *this;
}

// Empty and invalid ranges hold nothing, as in Qt.
void SelectedIndexes::Iterator::enterRange()
{
    for (; m_range < m_ranges->size(); ++m_range) {
        const QItemSelectionRange &range = m_ranges->at(m_range);
        if (range.isValid() && range.model()) {
            m_index = range.topLeft();
            return;
        }
    }
    // An iterator that ran out has to equal end(), which compares the index too.
    m_index = {};
}

// Row by row, and along each row column by column.
void SelectedIndexes::Iterator::step()
{
    // Needs a current range, so it must not be called at the end.
    const QItemSelectionRange &range = m_ranges->at(m_range);
    if (m_index.column() < range.right()) {
        m_index = m_index.siblingAtColumn(m_index.column() + 1);
    } else if (m_index.row() < range.bottom()) {
        m_index = m_index.sibling(m_index.row() + 1, range.left());
    } else {
        ++m_range;
        enterRange();
    }
}

void SelectedIndexes::Iterator::skipUnselectable()
{
    while (m_range < m_ranges->size() && !isSelectableAndEnabled(m_index))
        step();
}

SelectedIndexes::SelectedIndexes(QItemSelection ranges, const QAbstractItemModel *model)
    : m_ranges(std::move(ranges))
{
    if (!model)
        return;
    const auto isForeign = [model](const QItemSelectionRange &range) {
        return range.model() != model;
    };
    m_ranges.erase(std::remove_if(m_ranges.begin(), m_ranges.end(), isForeign), m_ranges.end());
}

SelectedIndexes SelectedIndexes::of(const QModelIndexList &indexes)
{
    QItemSelection ranges;
    // One range per index keeps the list's order and its duplicates.
    for (const QModelIndex &index : indexes)
        ranges.append(QItemSelectionRange(index));
    return SelectedIndexes(ranges);
}

QModelIndex SelectedIndexes::first() const
{
    return isEmpty() ? QModelIndex() : *begin();
}

bool SelectedIndexes::hasOne() const
{
    // The end is ruled out first, as ++ may not be called there.
    Iterator index = begin();
    return index != end() && ++index == end();
}

QModelIndexList SelectedIndexes::toList() const
{
    return QModelIndexList(begin(), end());
}
