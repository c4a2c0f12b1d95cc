#pragma once

#include "fileinfo.h"

#include <QModelIndex>
#include <QVector>

#include <limits>
#include <vector>

class VeskAbstractListContentModel;

// Which of the chosen rows may be removed, and what stands in the way.
//
// The list lives on while the user is asked, so the plan knows its items by what they are. It
// holds no persistent indexes: a model walks all of those at each removal.
class RemovalPlan final
{
public:
    enum class Transfer { None, Uploading, Downloading, AmongSeveral };

    // The indexes are those of a proxy over one of the list models.
    explicit RemovalPlan(const QModelIndexList &indexes);

    bool isEmpty() const { return m_targets.empty(); }
    bool hasAvailableItem() const { return m_hasAvailableItem; }
    Transfer transfer() const { return m_transfer; }
    // Of the proxy, when the plan was made.
    int firstRow() const { return m_firstRow; }

    // Where the items are now; those that have left the list are passed over.
    QVector<int> rowsIn(const VeskAbstractListContentModel &model) const;

private:
    struct Target
    {
        int sourceRow;
        QString identity;
    };

    std::vector<Target> m_targets;
    bool m_hasAvailableItem = false;
    Transfer m_transfer = Transfer::None;
    int m_firstRow = std::numeric_limits<int>::max();
};
