/*
 * Hands a search to the search logic, which runs it in the cloud or on the computer according to
 * the location it is started from.
 */
#include "veskfilelistsearchmodel.h"

#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelsearchlogic.h"

VeskFileListSearchModel::VeskFileListSearchModel(QObject *parent,
                                                 provider::VeskViewConfigProvider *provider)
    : VeskAbstractListContentModel(parent, provider)
    , m_searchLogic(new VeskContentModelSearchLogic(this))
{}

bool VeskFileListSearchModel::search(const QString &keyword, const QString &displayPath,
                                     const QString &idPath)
{
    if (keyword.isEmpty() || displayPath.isEmpty())
        return false;
    if (VeskFileListUtil::isCloudLocation(displayPath, idPath))
        m_searchLogic->startCloudSearch(keyword);
    else
        m_searchLogic->startLocalSearch(keyword);
    // True means only that a search was handed on, not that anything was found.
    return true;
}
