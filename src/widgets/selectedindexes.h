#pragma once

#include <QItemSelection>
#include <QMetaType>

#include <iterator>

// The indexes of a selection, in the order of QItemSelection::indexes() and with its test for
// being selectable and enabled, but made one at a time as they are read. Select-all in a folder of
// a million rows is one range; a reader that needs its first row or its first few names pays for
// those alone. A plain value; it holds indexes, so it is read before the model changes.
class SelectedIndexes
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QModelIndex;
        using difference_type = std::ptrdiff_t;
        using pointer = const QModelIndex *;
        using reference = const QModelIndex &;

        const QModelIndex &operator*() const { return m_index; }
        const QModelIndex *operator->() const { return &m_index; }
        Iterator &operator++();
        bool operator==(const Iterator &other) const
        {
            return m_range == other.m_range && m_index == other.m_index;
        }
        bool operator!=(const Iterator &other) const { return !(*this == other); }

    private:
        friend class SelectedIndexes;
        Iterator(const QItemSelection *ranges, int range);
        void skipUnselectable();
        void enterRange();
        void step();

        const QItemSelection *m_ranges = nullptr;
        int m_range = 0; // the ranges' count at the end
        QModelIndex m_index;
    };

    SelectedIndexes() = default;
    // Ranges of another model than that one are left out; with none, no range is.
    explicit SelectedIndexes(QItemSelection ranges, const QAbstractItemModel *model = nullptr);
    // In the order of the list.
    static SelectedIndexes of(const QModelIndexList &indexes);

    Iterator begin() const { return {&m_ranges, 0}; }
    Iterator end() const { return {&m_ranges, int(m_ranges.size())}; }

    bool isEmpty() const { return begin() == end(); }
    QModelIndex first() const;
    // Without walking further than the second index.
    bool hasOne() const;
    // Makes every index; for the readers that need them all.
    QModelIndexList toList() const;

private:
    QItemSelection m_ranges;
};

Q_DECLARE_METATYPE(SelectedIndexes)
