// The other providers' clouds, and the ways out of the window that do not lead through OK.

#include "veskfiledialog.h"

#include "common/dialogkeys.h"
#include "common/veskdialogexproxy.h"
#include "navigation/vesknavigationtree.h"
#include "othercloud/vthirdcloudctrl.h"
#include "veskcollectinfo.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/localpaths.h"

#include <QStackedWidget>

using namespace DialogKey;
namespace SelectionKey = V3rdCloud::SelectionKey;

// Switches between the window's own page and the page of the other clouds, and ends the dialog
// from buttons other than OK. What the host needs is written to m_params first, and finish comes
// after it, with Accepted or Rejected. The ways out to another page or to the system's dialog
// first drop what an earlier press still has pending.
void VeskFileDialog::onSwitchContainWidget()
{
    m_pages->setCurrentWidget(m_column);
}

void VeskFileDialog::onSwitchThirdWidget(const QString &source)
{
    VeskCollectInfo::sendOverseasPageInfo("click", source);
    // An answer to an earlier press could otherwise still act on the window after the other page
    // is shown.
    abandonEarlierPress();
    _dropButtonRequests();
    m_pages->setCurrentWidget(m_otherCloud);
    m_otherCloud->onShowThirdCloudPage(source);
}

void VeskFileDialog::onDownloadThirdCloudFile(const QVariantMap &selection)
{
    // The selection is a map, so a missing key gives an empty value rather than a failure.
    m_params->setValue(IsOpenFromThirdCloud, "1");
    m_params->setValue(ThirdCloudFileSize, selection[SelectionKey::FileSize]);
    m_params->setValue(CloudFileId, selection[SelectionKey::FileId]);
    m_params->setValue(ThirdCloudSvrId, m_otherCloud->serverId());
    m_params->setValue(OpenFileNameList, selection[SelectionKey::FileName]);
    m_params->setValue(ThirdCloudCachePath, selection[SelectionKey::FilePath]);
    finish(Accepted);
}

void VeskFileDialog::onUploadThirdCloudFile(const QVariantMap &selection)
{
    // The target is the folder chosen on the other cloud's page joined with the name from the
    // selection.
    m_params->setValue(SaveFileName,
                       VeskFileListUtil::childPath(m_otherCloud->selectedFilePath(),
                                                   selection[SelectionKey::FileName].toString()));
    m_params->setValue(GetFileExtendSel, m_otherCloud->fileTypeIndex());
    finish(Accepted);
}

void VeskFileDialog::onCustomLocClicked(const QString &id)
{
    if (id == LocationIdentifier::RavixPicture) {
        m_params->setValue(RavixPictureTriggered, true);
        sendClickInfo(ClickOperation::PictureStore);
    }
    // Rejected for each id; for the picture store, the parameter set above tells the host why.
    finish(Rejected);
}

void VeskFileDialog::onJumpToLastSavePosition(const QString &path, const QString &id)
{
    m_tree->onJumpToLastSavePosition(path, id);
    sendClickInfo(ClickOperation::LastLocation);
}

void VeskFileDialog::onEncryptBtnClicked()
{
    sendClickInfo(ClickOperation::Encryption);
    finish(Rejected);
}

void VeskFileDialog::onNewFolder()
{
    sendClickInfo(ClickOperation::NewFolder);
    m_column->onNewFolder();
}

void VeskFileDialog::slot_requestSysFileDialog()
{
    abandonEarlierPress();
    _dropButtonRequests();
    // The dialog ends as Accepted although no file was picked; this parameter marks the
    // difference.
    m_params->setValue(RequestSysFileDialog, "1");
    finish(Accepted);
}
