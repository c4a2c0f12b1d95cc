/*
 * Joins a list model to a cloud source and counts the source's signals, so that a test can tell
 * arrived listings from failed loads and failed actions. A loaded location passes straight from
 * the source to the model.
 */
#pragma once

#include "listmodel.h"
#include "testcloud.h"

#include "cloud/veskcontentmodelcloudlogic.h"
#include "veskfilelist/util/dialogflags.h"

namespace test {

// A list model with a real cloud data source, driven the way the content pane drives one.
class CloudList final
{
public:
    using Source = VeskContentModelCloudLogic;

    CloudList()
    {
        // This setting is not part of the list, so it is set here and not taken as found.
        VeskFileListUtil::setOpenDirDialog(false);
        QObject::connect(source, &Source::cloudDirLoadSuccessed, &model,
                         &ListModel::setCurrentLocationInfo);
        QObject::connect(source, &Source::itemsAdded, [this] { ++listings; });
        QObject::connect(source, &Source::cloudDirLoadFailed, [this] { ++failedLoads; });
        QObject::connect(source, &Source::cloudActionRequestFailed, [this] { ++failedActions; });
    }

    QStringList names() const { return displayNames(model); }
    QModelIndex row(const QString &name) const
    {
        return model.indexOfRoleValue(FileNameRole, name);
    }

    // The order counts: the model takes the address of viewConfig, and the source that of the
    // model.
    provider::VeskViewConfigProvider viewConfig;
    ListModel model{&viewConfig};
    Source *const source = new Source(&model);
    int listings = 0;
    int failedLoads = 0;
    int failedActions = 0;
};

} // namespace test
