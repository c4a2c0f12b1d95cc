#pragma once

#include "veskabstractlistcontentmodel.h"

// What the file list needs of the navigation's model. That model derives from this one, so that
// nothing below the navigation has to include it.
class VeskAbstractLocationListModel : public VeskAbstractListContentModel
{
public:
    using VeskAbstractListContentModel::VeskAbstractListContentModel;

    // Whether the cloud item is pinned.
    virtual bool containsCloudItem(const QString &fileId, const QString &groupId) const = 0;
    // Whether an entry has this location identifier or local path.
    virtual bool containsLocationId(const QString &id) const = 0;
};
