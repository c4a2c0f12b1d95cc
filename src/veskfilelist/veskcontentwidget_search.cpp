// Searching, and the two filters.

#include "veskcontentwidget.h"

#include "util/cloudpaths.h"
#include "util/dialogflags.h"
#include "util/filetypes.h"
#include "util/localpaths.h"
#include "veskfileview/models/veskfilelistcontentmodel.h"
#include "veskfileview/models/veskfilelistsearchmodel.h"
#include "veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfileview/sources/veskcontentmodelsearchlogic.h"
#include "veskfileview/views/choiceacrosssearch.h"
#include "veskfileview/views/veskfilelistview.h"
#include "veskfileview/views/veskfilelistviewwithheader.h"
#include "widgets/vesktoastmanager.h"

using namespace VeskFileListUtil;

void VeskContentWidget::onRequestSearchFile(const QString &keyword)
{
    const QString path = m_contentModel->currentLocationPath();
    const QString id = m_contentModel->currentLocationId();
    const bool inCloud = isCloudLocation(path, id);
    if (inCloud && !VeskContentModelSearchLogic::isCloudSearchAvailable()) {
        showLoginPage();
        return;
    }
    if (keyword.isEmpty())
        return;

    createSearchModel();
    m_searchModel->clearItems();
    if (!m_searchModel->search(keyword, path, id))
        return;
    m_searchKeyword = keyword;
    m_searchFailed = m_searchUnavailable = false;
    if (isFolderListShown())
        m_choiceAcrossSearch->keep();
    showSearchResults(inCloud);

    // Without an engine the search was over before its list was shown.
    if (!inCloud && !m_searchModel->searchLogic()->hasPendingLocalSearch())
        onSearchFinish();
}

void VeskContentWidget::createSearchModel()
{
    if (m_searchModel)
        return;
    m_searchModel = new VeskFileListSearchModel(this, m_viewConfig);
    connect(m_searchModel->searchLogic(), &VeskContentModelSearchLogic::itemsAdded, this,
            &VeskContentWidget::onSearchFinish);
    connect(m_searchModel->searchLogic(), &VeskContentModelSearchLogic::cloudSearchFailed, this,
            &VeskContentWidget::onSearchTimeout);
    connect(m_searchModel->searchLogic(), &VeskContentModelSearchLogic::localSearchUnavailable,
            this, &VeskContentWidget::onSearchUnavailable);
}

void VeskContentWidget::showSearchResults(bool inCloud)
{
    showListPage();
    m_viewWithHeader->showPathColumns();
    m_listView->setLocalSearch(!inCloud);
    m_proxy->setSourceModel(m_searchModel);
    m_listView->setSearchMode(true, m_searchKeyword);
    m_listView->setLoading(true);

    const QString title =
        inCloud ? tr("Search results in \"cloud\"") : tr("Search results in \"computer\"");
    emit locationNavStatusChanged(title, {}, false, false, false, true, false);
    updateButtonStates();
    m_searchTimer.start();
}

void VeskContentWidget::onSearchFinish()
{
    m_searchTimer.stop();
    onContentModelItemsAdd(m_searchModel);
}

// Also when the cloud refuses. The empty page alone would say that nothing matches.
void VeskContentWidget::onSearchTimeout()
{
    if (!isSearchModelActive())
        return;
    finishPendingLocalSearch();
    m_searchModel->searchLogic()->clearCloudSearchRequest();
    m_searchFailed = true;
    onSearchFinish();
    showErrorToast(tr("The search failed, please try again."), this);
}

// Not knowing what matches is no empty result, and trying again would not help.
void VeskContentWidget::onSearchUnavailable()
{
    if (!isSearchModelActive())
        return;
    m_searchUnavailable = true;
    onSearchFinish();
}

void VeskContentWidget::finishPendingLocalSearch()
{
    if (isSearchModelActive() && m_searchModel->searchLogic()->hasPendingLocalSearch())
        m_searchModel->searchLogic()->finishSearch();
}

void VeskContentWidget::onSearchKeyTextChanged(const QString &text)
{
    if (text.trimmed().isEmpty())
        leaveSearch();
}

// Back to the list that the search began from. The history has not moved since.
void VeskContentWidget::leaveSearch()
{
    if (!isSearchModelActive())
        return;
    if (m_pageBeforeSearch == PageBeforeSearch::RecentList) {
        requestRecentFiles();
    } else if (m_pageBeforeSearch == PageBeforeSearch::Location) {
        requestLocationFiles(m_contentModel->currentLocationPath(),
                             m_contentModel->currentLocationId());
    }
}

void VeskContentWidget::onShowFilesByNormalFilter(const QString &filter)
{
    if (filter.isEmpty())
        return;
    m_nameFilter = filter;
    if (!isOtherLocation(m_contentModel->currentLocationPath()))
        setNameFilter(filter);

    if (fileDialogType() == SaveDialog && m_templatesJumpable && !m_templatesPath.isEmpty()
        && isTemplateFilter(filter)) {
        requestLocationFiles(m_templatesPath);
        notifyNavTreeActive();
    }
}

void VeskContentWidget::onShowFilesByRecentFilter(EnumRecentFilter filter)
{
    if (filter < RecentFilterAll || filter >= RecentFilterNone || fileDialogType() == SaveDialog)
        return;
    m_recentFilter = filter;
    setDocumentTypeFilter(filter);
}

// A save dialog has only its file type, which stays in the proxy.
void VeskContentWidget::applyFilters()
{
    if (fileDialogType() == SaveDialog) {
        showRowsOrEmptyContent();
    } else if (isRecentModelActive()) {
        setDocumentTypeFilter(m_recentFilter);
    } else {
        m_proxy->clearWildcardFilter();
        setNameFilter(isOtherLocation(m_contentModel->currentLocationPath()) ? QString()
                                                                             : m_nameFilter);
    }
}

// Both reset the view first. That drops the selection without a word to the name box, and spares
// the proxy carrying each selected row through its pass.
void VeskContentWidget::setNameFilter(const QString &filter)
{
    m_listView->reset();
    m_proxy->setNameFilter(filter);
    notifyFileNameList();
    showRowsOrEmptyContent();
}

void VeskContentWidget::setDocumentTypeFilter(EnumRecentFilter filter)
{
    if (!isRecentModelActive())
        return;
    m_listView->reset();
    m_proxy->setDocumentTypeFilter(filter);
    notifyFileNameList();
    showRowsOrEmptyContent();
}
