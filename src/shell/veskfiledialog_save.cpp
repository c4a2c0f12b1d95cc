// Saving: from the location and the name box to the path that the host is to write.
//
// In the cloud a confirmation may wait up to three times, and then starts over: for the folder's
// parent, which tells its cache folder; in drive mode for the drive's folder; and for the listing,
// which tells whether the name is taken.

#include "veskfiledialog.h"

#include "cloud/cloudaccount.h"
#include "cloud/cloudqueries.h"
#include "cloud/veskcloudproxy.h"
#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/log.h"
#include "common/storedsettings.h"
#include "common/veskdialogexproxy.h"
#include "filenamehistory.h"
#include "pendingsave.h"
#include "rules/filetypefilters.h"
#include "rules/savefacts.h"
#include "veskcollectinfo.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "veskfilterwidget.h"
#include "widgets/plaintext.h"
#include "widgets/vesktoastmanager.h"

#include <brulite/vcoreapplication.h>
#include <cloudservice/vcloudsvrproxy.h>
#include <platform/files.h>
#include <vyn/product.h>

#include <QMessageBox>
#include <QSet>

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {
constexpr int FolderExistsToastMs = 4000;
constexpr QChar IdeographicComma = u'\u3001';

// The cloud ignores the letter case of names: a file that replaces another must take its spelling,
// or its copy in the cache would be a second file beside the first.
QString listedSpelling(const FileInfoList &items, const QString &name)
{
    for (const FileInfo &item : items) {
        if (item.kind == CloudFileKind && item.fileName.compare(name, Qt::CaseInsensitive) == 0)
            return item.fileName;
    }
    return name;
}

} // namespace

void VeskFileDialog::onSaveClickedAction(const QModelIndex &index)
{
    logInfo("VeskFileDialog::onSaveClickedAction");
    if (index.data(KindRole).toInt() & FolderLikeMask) {
        emit sigOpenFolder(index);
        return;
    }

    // Behind search results or the login page lies a folder that the user does not see.
    if (!m_column->isFolderShown())
        return;
    const DialogLocation shown = location();
    if (isReadOnlyMemberPath(shown.id)) {
        showErrorToast(tr("No permission"), this);
        return;
    }
    if (!_checkSelectableLocation(shown))
        return;

    const bool isKnown =
        !shown.isCloud() || isCloudCacheFile(resolveCloudLocationIds(shown).folder);
    if (isKnown || !_loadParentFolder(shown))
        doSave(true);
}

// The receiver of one answer. It resumes the save or the open unless the user has since confirmed
// again, gone elsewhere or changed the name or the type. The window shows the wait meanwhile.
PendingSave *VeskFileDialog::_awaitAnswer(const std::function<void(bool, const QString &)> &resume,
                                          WindowWaits::Kind wait)
{
    _dropPendingSave();
    m_pendingSave = new PendingSave(this);
    m_pendingSaveWait = wait;
    list()->waits()->hold(wait, true);
    const auto choice = [this] {
        return std::pair(bottomRow()->fileNameText(), bottomRow()->fileTypeIndexText());
    };
    connect(m_pendingSave, &PendingSave::answered, this,
            [=, confirmed = choice()](bool ok, const QString &cachePath) {
                list()->waits()->hold(wait, false);
                if (isVisible() && m_column->isFolderShown() && choice() == confirmed)
                    resume(ok, cachePath);
            });
    return m_pendingSave;
}

void VeskFileDialog::_dropPendingSave()
{
    if (!m_pendingSave)
        return;
    list()->waits()->hold(m_pendingSaveWait, false);
    m_pendingSave->disconnect(this);
    std::exchange(m_pendingSave, nullptr)->deleteLater();
}

// False when no answer will come.
bool VeskFileDialog::_loadParentFolder(const DialogLocation &location)
{
    DialogLocation parent = location.parent();
    if (!parent.isCloud())
        return false;
    if (parent.path.isEmpty() && parent.id.startsWith(companiesVirtualId()) && isCompanyAccount())
        parent.path = location.path;

    PendingSave *receiver =
        _awaitAnswer([this](bool ok, const QString &) { onGetParentCacheFinished(ok); });
    if (VeskCloudProxy::instance()->loadCloudFileItem(parent.path, parent.id, receiver,
                                                      "onGetParentCacheFinished"))
        return true;
    _dropPendingSave();
    return false;
}

void VeskFileDialog::onGetParentCacheFinished(bool ok)
{
    if (!ok || resolveCloudLocationIds(location()).folder.isEmpty()) {
        logError(ok ? "VeskFileDialog::onGetParentCacheFinished path cache is empty"
                    : "VeskFileDialog::onGetParentCacheFinished get parent cache info error");
        _showServiceError();
        return;
    }
    m_params->setValue(EnableCloudSync, false);
    doSave(true);
}

void VeskFileDialog::slot_notifyCloudFolderBrowseMessageFinished(bool ok, const QString &cachePath)
{
    if (!ok)
        logError("VeskFileDialog::slot_notifyCloudFolderBrowseMessageFinished error");
    m_driveCachePath = cachePath;
    doSave(false);
}

void VeskFileDialog::doSave(bool allowBrowseNotice)
{
    logInfo("VeskFileDialog::doSave");
    const DialogLocation shown = location();
    SaveTarget target{resolveCloudLocationIds(shown), shown};
    if (!_checkSaveLocation(target) || !_applyDriveCachePath(target, allowBrowseNotice))
        return;

    const QString text = bottomRow()->fileNameText();
    const QString typed = bottomRow()->isNameFromSelection() ? text : text.trimmed();
    if (typed.isEmpty() && textOption(SrcFileNames).isEmpty())
        return;
    if (!shown.isCloud() || (_hasCloudListing() && _hasSecurityTeamAnswer())) {
        // A security team takes only the types that it allows, whatever the caller offers.
        const QStringList accepted =
            bottomRow()->isSecurityTeamMode() ? bottomRow()->offeredPatterns() : _filterPatterns();
        _saveAs(target, completedFileName(typed, bottomRow()->currentFilterPatterns(), accepted));
    }
}

bool VeskFileDialog::_checkSaveLocation(const SaveTarget &target)
{
    const DialogLocation &shown = target.location;
    const bool isLocal = !shown.isCloud() && !target.folder.isEmpty();
    if (isDocCenterMode() && !hasDrivePermissionForPath(shown.id))
        showErrorToast(markedName(shown.name()).append(' ' + tr("No upload permission")), this);
    else if (shown.isCloud() && target.folder.isEmpty())
        _showServiceError();
    else if (isLocal && !_hasCompanyAccessAnswer())
        return false;
    else if (isLocal && companyDocNoLandFlag())
        _showNoLandingMessage();
    else
        return true;
    return false;
}

// A company may forbid local copies of its documents. A save to the disk waits for its answer,
// which comes or fails within the request's deadline, and is refused without one; the company is
// asked again for the next try.
bool VeskFileDialog::_hasCompanyAccessAnswer()
{
    using Answer = VeskCloudProxy::CompanyAccessAnswer;
    VeskCloudProxy *cloud = VeskCloudProxy::instance();
    switch (cloud->companyAccessAnswer()) {
    case Answer::Known:
        return true;
    case Answer::Awaited:
        connect(cloud, &VeskCloudProxy::companyAccessAnswered,
                _awaitAnswer([this](bool, const QString &) { doSave(false); },
                             WindowWaits::CompanyLimits),
                &PendingSave::onCompanyAccessAnswered, Qt::QueuedConnection);
        return false;
    case Answer::Unavailable:
        _showCompanyAccessFailure();
        cloud->updateCompanyDocNoLandFlag();
        return false;
    }
    return false;
}

// In drive mode a cloud folder's files go to the folder that the service names. False when the
// save cannot go on, or not yet.
bool VeskFileDialog::_applyDriveCachePath(SaveTarget &target, bool allowBrowseNotice)
{
    if (!target.location.isCloud() || !vyn::product::isWin10TevDriveModeOn()
        || isInSyncFolder(target.folder) || !boolOption(IsNotifyCloudFolderBrowse))
        return true;

    if (allowBrowseNotice) {
        VeskCloudFileItemInfo folder;
        folder.groupId = target.groupId;
        folder.fileId = target.fileId;
        PendingSave *receiver = _awaitAnswer([this](bool ok, const QString &cachePath) {
            slot_notifyCloudFolderBrowseMessageFinished(ok, cachePath);
        });
        VeskCloudProxy::instance()->notifyCloudFolderBrowseMessage(
            folder, receiver, "slot_notifyCloudFolderBrowseMessageFinished");
        logInfo(QString("VeskFileDialog::doSave call notifyCloudFolderBrowsingMessage, "
                        "fileId[%1], groupId[%2]")
                    .arg(target.fileId, target.groupId));
        return false;
    }

    logInfo(QString("VeskFileDialog::doSave tevDriveCachePath[%1] ,original path[%2]")
                .arg(m_driveCachePath, target.folder));
    if (m_driveCachePath.isEmpty()) {
        _showServiceError();
        return false;
    }
    target.folder = m_driveCachePath;
    return true;
}

// Only the listing knows the names in a cloud folder. While it is on its way, the save waits.
bool VeskFileDialog::_hasCloudListing()
{
    if (list()->listingState() == VeskContentWidget::Failed) {
        _showServiceError();
    } else if (list()->listingState() == VeskContentWidget::Loading) {
        // Queued, so that the list is done with its rows before a question may come up.
        connect(list(), &VeskContentWidget::listingFinished,
                _awaitAnswer([this](bool, const QString &) { doSave(false); }),
                &PendingSave::onListingFinished, Qt::QueuedConnection);
    } else {
        return true;
    }
    return false;
}

// A security team decides the types, and so the name's suffix, of a save into its folders. Should
// its answer change them, the save stops, for the user to confirm the new name.
bool VeskFileDialog::_hasSecurityTeamAnswer()
{
    if (!bottomRow()->isSecurityTeamCheckPending())
        return true;
    connect(bottomRow(), &VeskFilterWidget::securityTeamCheckFinished,
            _awaitAnswer([this](bool, const QString &) { doSave(false); }),
            &PendingSave::onSecurityTeamChecked, Qt::QueuedConnection);
    return false;
}

// The disk is asked twice, on a worker: about the name, before any question to the user, and
// about the folder and the final name, just before it is handed back.
void VeskFileDialog::_saveAs(const SaveTarget &target, const QString &fileName)
{
    if (!_checkPathLength(target.folder, fileName) || _enterCloudFolderNamed(target, fileName))
        return;
    SaveQuestion question{target.folder,
                          fileName,
                          !target.location.isCloud(),
                          isCloudCacheFile(target.folder),
                          boolOption(IsConfirmOverwrite),
                          textOption(SrcFileNames),
                          _takenNameTest(target)};
    _askDisk<SaveNameFacts>(
        [question](const platform::CancelTest &) { return lookAtSaveName(question); },
        [this, target, question](const SaveNameFacts &facts) {
            _saveNamed(target, question, facts);
        });
}

void VeskFileDialog::_saveNamed(const SaveTarget &target, SaveQuestion question,
                                const SaveNameFacts &facts)
{
    // A folder is never a file to replace.
    if (facts.isFolder) {
        _enterTypedFolder(childPath(target.folder, question.fileName));
        return;
    }
    // A name that no file may have is refused before the user is asked to replace one.
    QString &fileName = question.fileName;
    if (!fileName.isEmpty() && !_checkFileNameValid(fileName))
        return;
    if (question.isLocal && !_checkWriteTarget(fileName, facts.target))
        return;
    if (question.asksOverwrite && !_resolveSameName(fileName, facts))
        return;
    if (!question.isLocal)
        fileName = listedSpelling(list()->folderItems(), fileName);

    _askDisk<SaveFolderFacts>(
        [question](const platform::CancelTest &isCancelled) {
            return lookAtSaveFolder(question, isCancelled);
        },
        [this, target, question](const SaveFolderFacts &facts) {
            _saveChecked(target, question, facts);
        });
}

void VeskFileDialog::_saveChecked(const SaveTarget &target, const SaveQuestion &question,
                                  const SaveFolderFacts &facts)
{
    const QString &folder = target.folder;
    const QString &fileName = question.fileName;
    if (!_checkSaveFolder(folder, facts)) {
        logWarning(QString("%1 check err path:%2").arg("VeskFileDialog::doSave", folder));
        return;
    }

    // The name of a duplicate is longer than the one that was checked, and the file may have
    // changed while the question was open.
    if (_checkPathLength(folder, fileName) && _checkFileNameValid(fileName)
        && (!question.isLocal || _checkWriteTarget(fileName, facts.target))
        && (facts.isTaken || _checkWritePermission(folder, fileName, facts.isWriteDenied)))
        _finishSave(target, fileName);
}

// A cloud folder is known by the listing.
bool VeskFileDialog::_enterCloudFolderNamed(const SaveTarget &target, const QString &name)
{
    if (name.isEmpty() || target.folder.isEmpty() || !target.location.isCloud())
        return false;
    for (const FileInfo &item : list()->folderItems()) {
        if (item.kind != CloudFolderKind || item.fileName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        _showLocation(childCloudPath(target.location.path, item.fileName),
                      childCloudPath(target.location.id, item.details->itemKey));
        bottomRow()->setFileNameText(textOption(InitialName));
        return true;
    }
    return false;
}

// The disk knows a local folder better than the list, which may lag and leaves out hidden files.
NameTest VeskFileDialog::_takenNameTest(const SaveTarget &target) const
{
    const bool isCloud = target.location.isCloud();
    QSet<QString> listed;
    if (isCloud) {
        for (const FileInfo &item : list()->folderItems())
            listed.insert(item.fileName.toCaseFolded());
    }
    const QString folder = isCloud && isCloudCacheFile(target.folder) ? QString() : target.folder;
    return [listed, folder](const QString &name) {
        if (name.isEmpty())
            return false;
        return listed.contains(name.toCaseFolded())
               || (!folder.isEmpty() && platform::isNameTaken(childPath(folder, name)));
    };
}

// Asks where a file would be replaced, and may change the name to a duplicate's. False when the
// save is not to go on.
bool VeskFileDialog::_resolveSameName(QString &fileName, const SaveNameFacts &facts)
{
    TakenNames taken = facts.taken;
    if (facts.isTaken && !taken.files.contains(fileName))
        taken.files.append(fileName);
    if (taken.isEmpty())
        return true;

    const int answer =
        taken.files.isEmpty() ? QMessageBox::Cancel : _showSameNameDialog(taken.files.join(','));
    if (!taken.folders.isEmpty()) {
        VeskToastManager::instance()->showToast(
            ToastError,
            markedArg(tr("folder:%1 exist"), markedName(taken.folders.join(IdeographicComma))),
            this, FolderExistsToastMs);
    }
    if (answer == QMessageBox::Yes)
        return true;

    const DuplicateName duplicate = answer == QMessageBox::Save ? facts.duplicate : DuplicateName();
    if (duplicate.stem.isEmpty()) {
        m_column->focusFileName(true);
        return false;
    }
    bottomRow()->setFileNameText(duplicate.stem);
    fileName = duplicate.fileName();
    return true;
}

void VeskFileDialog::_finishSave(const SaveTarget &target, const QString &fileName)
{
    // The window may have been closed while a question was open.
    if (!isVisible())
        return;
    const QString path = childPath(target.folder, fileName);
    _rememberSaveLocation(target.location);
    _writeCloudGroupResults(target.groupId, target.location);
    _writeDocCenterCloudResults(target.fileId, target.groupId, target.location.id);
    m_params->setValue(SaveFileName, path);
    m_params->setValue(GetFileExtendSel, bottomRow()->fileTypeIndexText());
    if (isDocCenterMode())
        m_params->setValue(V7DstFileName, fileName);
    finish(Accepted);

    if (!isCloudCacheFile(target.folder))
        addHistoryRecord(path, SaveHistoryRecords);
    sendClickInfo(ClickOperation::Confirm, path);
    _enableCloudSyncIfAsked();
}

void VeskFileDialog::_rememberSaveLocation(const DialogLocation &location) const
{
    const QString caller = textOption(BusinessFrom);
    if (caller != CallSource::SaveStyleSet) {
        QMap<QString, QString> record = lastLocationRecord(location);
        if (vyn::product::isOverseasVersion() && location.path == myCloudDocumentName())
            record[LastLocationKey::Path] = "My Cloud Document";
        saveLastLocation(record, caller);
    }
    _logLastLocation("doSave", location.path);
}

void VeskFileDialog::_enableCloudSyncIfAsked()
{
    if (!boolOption(EnableCloudSync))
        return;
    const VCoreApplication *application = VCoreApplication::instance();
    VCloudSvrProxy *service = application ? application->getCloudSvrProxy() : nullptr;
    if (service && VeskCloudProxy::isLogined())
        service->asyncCall("changeRoamingMode", {"auto", "true", ""});
    m_params->setValue(EnableCloudSync, false);
}

void VeskFileDialog::onGetNseIdPath(bool ok, const QString &id, const QString &name,
                                    const QString &userId)
{
    if (ok) {
        storeSetting(SettingsFile::CloudAccount, "nse/TevLastRecordId", id);
        storeSetting(SettingsFile::CloudAccount, "nse/TevLastRecordName", name);
        storeSetting(SettingsFile::CloudAccount, "nse/TevLastRecordUserId", userId);
    }
    finish(Accepted);
}
