#include "veskfilelistsearchmodel.h"

#include "veskfilelist/util/cloudpaths.h"

VeskFileListSearchModel::VeskFileListSearchModel(QObject *parent,
                                                 provider::VeskViewConfigProvider *provider)
    : VeskAbstractListContentModel(parent, provider)
{}

bool VeskFileListSearchModel::search(const QString &keyword, const QString &displayPath,
                                     const QString &idPath)
{
    if (keyword.isEmpty() || displayPath.isEmpty())
        return false;
    if (VeskFileListUtil::isCloudLocation(displayPath, idPath))
        emit cloudSearchRequested(keyword);
    else
        emit localSearchRequested(keyword);
    return true;
}
