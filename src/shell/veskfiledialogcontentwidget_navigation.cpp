// Requests for a location, and how the tool bar shows the one that the list is at.

#include "veskfiledialogcontentwidget.h"

#include "common/featureswitches.h"
#include "veskcollectinfo.h"
#include "veskfiledialogtoolbar.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskcontentwidget.h"

using namespace VeskFileListUtil;

namespace {

// A company's folders are shown without the list of companies above them.
QString shownPath(const QString &path, const QString &id)
{
    if (path == LocationIdentifier::LocalRootDir)
        return thisPcName();
    return isCompanyPath(path, id) && !isDocCenterMode() ? teamCompanyDisplayPath(path) : path;
}

} // namespace

void VeskFileDialogContentWidget::onRequestLocationFiles(const QString &path, const QString &id)
{
    if (isSysDialogVirtualPath(path)) {
        emit sig_requestSysFileDialog();
        return;
    }
    m_contentWidget->requestLocationFiles(path, id);
    focusFileName(false);
}

void VeskFileDialogContentWidget::onRequestRecentFiles()
{
    m_toolBar->clearSearchText();
    m_contentWidget->requestRecentFiles();
    focusFileName(false);
}

void VeskFileDialogContentWidget::requestLocationFiles(const QString &path, const QString &id)
{
    QString targetPath = path;
    QString targetId = id;
    linkVirtualPathToDisplayPath(targetPath, targetId);
    m_contentWidget->requestLocationFiles(targetPath, targetId);
}

QString VeskFileDialogContentWidget::locationBarPrefix(const QString &path, const QString &id)
{
    if (isTeamPath(path, id))
        return teamDocumentDisplayPath();
    return isCompanyPath(path, id) ? teamCompanyDisplayPath(path) : path;
}

void VeskFileDialogContentWidget::onLocationNavStatusChanged(const QString &path, const QString &id,
                                                             bool canBack, bool canForward,
                                                             bool canUp, bool, bool browsable)
{
    if (!browsable) {
        m_toolBar->showStaticText(path, canBack, canForward, canUp);
        return;
    }
    const QString shown = shownPath(path, id);
    m_omittedRoot = path.endsWith(shown) ? path.chopped(shown.size()) : QString();
    m_toolBar->setPathPrefix({});
    m_toolBar->setLocation(shown, id, canBack, canForward, canUp);
}

void VeskFileDialogContentWidget::slot_updateToolBar(const QString &path, const QString &id)
{
    if (isCompanyOrTeamPath(path, id) || isMyCloudDocumentRoot(path, id))
        m_toolBar->setPathPrefix(locationBarPrefix(path, id));

    // The search that is being left is over.
    if (m_contentWidget->isSearchModelActive())
        m_toolBar->clearSearchText();

    const bool inCloud = isCloudLocation(path, id);
    m_toolBar->setSearchPlaceholderText(inCloud ? tr("search in cloud") : tr("search in local"));
    if (isDocCenterMode())
        m_toolBar->setSearchEditVisible(!inCloud);
}

void VeskFileDialogContentWidget::onSigNavReturnToPrevLocation()
{
    m_contentWidget->returnToPrevLocation();
    sendClickInfo(ClickOperation::BackOrForward);
}

void VeskFileDialogContentWidget::onSigNavForwardToNextLocation()
{
    m_contentWidget->forwardToNextLocation();
    sendClickInfo(ClickOperation::BackOrForward);
}

void VeskFileDialogContentWidget::onSigNavGoToParentLocation()
{
    m_contentWidget->goToParentLocation();
    sendClickInfo(ClickOperation::Parent);
}

void VeskFileDialogContentWidget::onSigNavGoToLocation(const QString &path, const QString &id)
{
    emit sigGoToLocation(id.isEmpty() ? path : m_omittedRoot + path, id);
    sendClickInfo(ClickOperation::Breadcrumb);
}

void VeskFileDialogContentWidget::onSigRefresh()
{
    m_contentWidget->refresh(false, false, true);
    sendClickInfo(ClickOperation::Refresh);
}

void VeskFileDialogContentWidget::recordLocation() const
{
    QString path;
    QString id;
    m_contentWidget->currentLocation(path, id);
    VeskCollectInfo *record = VeskCollectInfo::instance();
    record->setRecentPage(m_contentWidget->isRecentModelActive());
    record->setCurrentPath(path);
    record->setCurrentId(id);
}

void VeskFileDialogContentWidget::sendClickInfo(const QString &operation) const
{
    recordLocation();
    VeskCollectInfo::instance()->sendClickInfo(operation);
}
