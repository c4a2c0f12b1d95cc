// Opening the files that are selected or named.

#include "veskfiledialog.h"

#include "cloud/veskbatchopenfilestask.h"
#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/log.h"
#include "common/veskdialogexproxy.h"
#include "filenameerror.h"
#include "filenamehistory.h"
#include "othercloud/vthirdcloudctrl.h"
#include "pendingsave.h"
#include "veskcollectinfo.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/rowqueries.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/localpathfacts.h"
#include "veskfilelist/veskfileview/tasks/windowwaits.h"
#include "veskfilterwidget.h"
#include "widgets/vesktoastmanager.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {

// Opens what is selected or typed when the user presses Open. A single row goes by its kind: a
// folder is entered, a local file is looked at on disk and handed over, and a cloud file goes
// through a batch task. Several rows share one batch task, which starts after the local files
// among them have been looked at. Results collect in m_params along the way and finish hands them
// over, so a step that corrects a result has to run before it. Disk and cloud answer later, and
// what they are needed for is captured at the time of the press.
bool isFolder(const QModelIndex &index)
{
    return kindOf(index) & (LocalFolderKind | CloudFolderKind);
}

// What several local files to open are now, looked at on a worker.
struct OpenedFiles
{
    // One entry for each path asked about, in the same order.
    QVector<LocalPathFacts> files;
    QHash<QString, QString> linkTargets; // of those whose links lead somewhere
};

OpenedFiles lookAtFilesToOpen(const QStringList &paths)
{
    OpenedFiles opened;
    for (const QString &path : paths)
        opened.files.append(describeLocalPath(path));
    // The links are followed only if all the paths are files. One that is not makes the caller
    // refuse the whole open, so the targets would not be used.
    if (std::all_of(opened.files.begin(), opened.files.end(),
                    [](const LocalPathFacts &file) { return file.isFile(); }))
        opened.linkTargets = VeskBatchOpenFilesTask::linkTargetsOf(paths);
    return opened;
}

} // namespace

// The answer travels from the worker as a QVariant, which can hold this struct only once it is
// declared as a metatype.
Q_DECLARE_METATYPE(OpenedFiles)

// The selected rows, unless the user has typed other names since.
QModelIndexList VeskFileDialog::_openSelection() const
{
    QModelIndexList selection = list()->selectedIndexes();
    // A name counts as typed if it did not come from the selection and is more than blanks.
    const bool typed =
        !bottomRow()->isNameFromSelection() && !bottomRow()->fileNameText().trimmed().isEmpty();
    // A selected folder wins over a typed name, so Open enters it. If just files are selected, the
    // typed names are looked up among the listed rows instead, and may give an empty list.
    if (!selection.isEmpty()
        && (!typed || std::any_of(selection.begin(), selection.end(), isFolder)))
        return selection;
    return m_column->indexesForTypedNames();
}

// No row leads to a search for the typed name, and several rows to a batch if the option allows
// it. Otherwise the first row alone is opened, even if more are selected.
void VeskFileDialog::onOpenClickedAction()
{
    logInfo("VeskFileDialog::onOpenClickedAction");
    const QModelIndexList selection = _openSelection();
    if (selection.isEmpty())
        _openUnlistedName();
    else if (selection.size() > 1 && boolOption(AllowMultiSel))
        _handleOpenAction(selection);
    else
        _openRow(selection.first());
}

// Whoever types faster than a folder is listed gets their answer from the disk, or in the cloud
// once the listing has come.
void VeskFileDialog::_openUnlistedName()
{
    const QStringList names = bottomRow()->fileNameList();
    const bool isLoading = list()->listingState() == VeskContentWidget::Loading;
    if (isLoading && location().isCloud() && m_column->isFolderShown()) {
        // The press is repeated once the listing is done. The queued connection runs it from the
        // event loop, after the code that sends the signal has returned, so that it meets a list
        // that is up to date.
        connect(list(), &VeskContentWidget::listingFinished,
                _awaitAnswer([this](bool, const QString &) { onOpenClickedAction(); }),
                &PendingSave::onListingFinished, Qt::QueuedConnection);
        return;
    }
    // The disk is asked for a single name and only while the listing is under way. After a
    // finished listing, a name without a row is reported as not found at once, as are several
    // names.
    const QString path = names.size() == 1 && isLoading ? _absolutePath(names.first()) : QString();
    if (path.isEmpty()) {
        _showNameNotFound();
        return;
    }
    _askDisk<bool>([path](const platform::CancelTest &) { return isFile(path); },
                   [this, path](const bool &isThere) {
                       if (isThere)
                           _openLocalFile(path);
                       else
                           _showNameNotFound();
                   });
}

void VeskFileDialog::_showNameNotFound()
{
    // An empty or blank field shows nothing, so Open with no choice at all is silent.
    if (const QString text = bottomRow()->fileNameText().trimmed(); !text.isEmpty())
        _showFileNotFoundMessage(text);
}

void VeskFileDialog::_openRow(const QModelIndex &index)
{
    const int kind = kindOf(index);
    // The kinds are bits, so the mask takes local and cloud files in one test. For folders the
    // size is left untouched.
    if (kind & FileMask)
        m_params->setValue(FileSize, index.data(SizeRole).toULongLong());

    if (kind == LocalFileKind) {
        _openLocalFile(index.data(FilePathRole).toString());
    } else if (kind == CloudFileKind) {
        _openCloudFile(index);
    } else {
        if (isFolder(index))
            _enterFolderRow(index);
        sendClickInfo(ClickOperation::Confirm);
    }
}

// A typed name has done its job once its folder is entered.
void VeskFileDialog::_enterFolderRow(const QModelIndex &index)
{
    const QString typed = bottomRow()->fileNameText().trimmed();
    // If the name stayed, _openSelection would take it as typed on the next press and look for it
    // inside the folder just entered. Case is ignored, and a name that differs from the folder's
    // is kept.
    if (typed.compare(index.data(DisplayNameRole).toString(), Qt::CaseInsensitive) == 0)
        bottomRow()->setFileNameText({});
    emit sigOpenFolder(index);
}

// What is there now decides, as the file may have changed since it was listed: a folder that has
// taken its place in the folder shown is entered.
void VeskFileDialog::_openLocalFile(const QString &rowPath)
{
    if (rowPath.isEmpty())
        return;
    // Taken now, as the page may have changed by the time the answer comes. Outside a folder, such
    // as in a list of records, a folder in the file's place is not entered but reported as a
    // missing target.
    const bool inFolder = m_column->isFolderShown();
    list()->checkLocalPath(rowPath, [this, rowPath, inFolder](const LocalPathFacts &facts) {
        if (facts.isFolder() && inFolder)
            _enterCheckedFolder(facts, {});
        else
            _openCheckedLocalFile(rowPath, facts);
    });
}

void VeskFileDialog::_openCheckedLocalFile(const QString &rowPath, const LocalPathFacts &facts)
{
    // If the option asks for it, a link is handed over as the file it leads to; otherwise the
    // row's own path is used. A link that resolves to nothing gives an empty path and is caught by
    // the next test.
    const bool follow = boolOption(DereferenceLinks) && facts.isLink();
    const QString path = follow ? facts.resolved : rowPath;
    // A recent record may name a folder that has since taken the file's place.
    if (path.isEmpty() || !facts.isFile()) {
        showErrorToast(tr("Target path is not exist"), this);
        // A record that led nowhere may have company, so the records are looked at again.
        list()->recheckVanishedRecords();
        return;
    }
    if (_refuseUnreadableFile(facts))
        return;

    _writeLocalPathResults({path});
    m_params->setValue(BatchOpenData, _localBatchOpenData());
    _saveLastOpenInfo();
    finish(Accepted);
    // The history keeps the path of the row, so a link is remembered as the link and not as its
    // target.
    addHistoryRecord(rowPath, OpenHistoryRecords);
    sendClickInfo(ClickOperation::Confirm, rowPath);
}

void VeskFileDialog::_openCloudFile(const QModelIndex &index)
{
    const QString groupId = index.data(GroupIdRole).toString();
    const QString fileId = index.data(FileIdRole).toString();
    const QString name = index.data(FileNameRole).toString();
    // These results are written before the task starts, because _writeOpenedCloudFile later reads
    // them back to see whether the name or group has changed.
    m_params->setValue(CloudFileId, fileId);
    m_params->setValue(CloudFileIds, fileId);
    _writeCloudFileName(name, cloudItemDisplayPath(index));
    _writeCloudGroupResults(groupId, location());
    // The click is reported here only if no task was started; with a task,
    // slot_openSingleCloudFile reports it once the file has come.
    if (!_openCloudFileByTask(index))
        sendClickInfo(ClickOperation::Confirm, name);
}

void VeskFileDialog::_writeCloudFileName(const QString &name, const QString &displayPath)
{
    // The same name goes out under four keys, two in Base64 of its UTF-8 bytes and two as plain
    // text. They are written together with the path so that they cannot disagree.
    m_params->setValue(LocalBase64FileNames, name.toUtf8().toBase64());
    m_params->setValue(CloudFileNames, name.toUtf8().toBase64());
    m_params->setValue(OpenFileNames, name);
    m_params->setValue(OpenFileNameList, name);
    m_params->setValue(CloudFilePath, displayPath);
}

// The file may have been renamed or moved in the cloud while its copy came, which then has the
// new name and lies in the new folder. The results name the file that is handed back.
void VeskFileDialog::_writeOpenedCloudFile(const QString &fileId)
{
    // Without a name from the task, the results written from the row stay as they are.
    const QString name = m_batchOpen->cloudFileName(fileId);
    if (name.isEmpty())
        return;
    if (const auto folder = m_batchOpen->newFolderOf(fileId)) {
        DialogLocation location{folder->path, folder->ids};
        // Changes the path and id in place, so the path built on the next line is one to display.
        virtualPathToDisplayPath(location.path, location.id);
        _writeCloudFileName(name, childCloudPath(location.path, name));
        // The group is written again only if it differs from the one in the results.
        if (const QString groupId = m_batchOpen->cloudGroupId(fileId);
            groupId != textOption(CloudGroupIds))
            _writeCloudGroupResults(groupId, location);
        return;
    }
    const QString displayPath = m_params->value(CloudFilePath).toString();
    const QString oldName = m_params->value(OpenFileNames).toString();
    // Renamed but not moved: the old name is cut from the end of the path and the new one put
    // there. Docs/old.docx without the 8 characters of old.docx leaves Docs/, and new.docx makes
    // it Docs/new.docx. The test of the ending keeps a path that does not close with the old name
    // from being cut in the wrong place.
    if (name != oldName && displayPath.endsWith(oldName))
        _writeCloudFileName(name, displayPath.chopped(oldName.size()) + name);
}

bool VeskFileDialog::_openCloudFileByTask(const QModelIndex &index)
{
    const QString groupId = index.data(GroupIdRole).toString();
    // A file without a group goes to the task in the doc center mode only. Otherwise false comes
    // back and no task is made.
    return (!groupId.isEmpty() || isDocCenterMode())
           && _startBatchOpen({index}, groupId, &VeskFileDialog::slot_openSingleCloudFile);
}

void VeskFileDialog::_handleOpenAction(const QModelIndexList &selection)
{
    QModelIndexList files;
    QModelIndex folder;
    QString groupId;
    // Files and folders are sorted apart. Of several folders the last one is kept, and the group
    // is that of the last cloud file.
    for (const QModelIndex &index : selection) {
        const int kind = kindOf(index);
        if (kind & FolderLikeMask)
            folder = index;
        else if (kind & FileMask)
            files.append(index);
        if (kind == CloudFileKind)
            groupId = index.data(GroupIdRole).toString();
    }

    // A folder is entered only if no file is selected with it; among files it is left out.
    if (files.isEmpty()) {
        if (folder.isValid())
            emit sigOpenFolder(folder);
        else
            logInfo("_handleOpenAction select folder invalid");
        return;
    }

    QStringList localPaths;
    for (const QModelIndex &index : qAsConst(files)) {
        if (kindOf(index) == LocalFileKind)
            localPaths.append(index.data(FilePathRole).toString());
    }
    // Cloud files alone need no look at the disk, so the task starts within this call.
    if (localPaths.isEmpty()) {
        _startBatchOpen(files, groupId, &VeskFileDialog::slot_batchOpenFiles);
        return;
    }
    // The rows may move while the disk is asked, so they are held by indexes that follow them.
    const QList<QPersistentModelIndex> kept(files.begin(), files.end());
    _askDisk<OpenedFiles>(
        [localPaths](const platform::CancelTest &) { return lookAtFilesToOpen(localPaths); },
        [this, kept, groupId](const OpenedFiles &opened) {
            const auto isMissing = [](const LocalPathFacts &file) { return !file.isFile(); };
            // One missing file stops the whole batch, rather than opening the rest without it.
            if (std::any_of(opened.files.begin(), opened.files.end(), isMissing)) {
                showErrorToast(missingTargetMessage(), this);
                return;
            }
            const auto refuses = [this](const LocalPathFacts &file) {
                return _refuseUnreadableFile(file);
            };
            // any_of stops at the first file that is refused, so the user gets one message even if
            // several are unreadable.
            if (std::any_of(opened.files.begin(), opened.files.end(), refuses))
                return;
            const QModelIndexList rows(kept.begin(), kept.end());
            _startBatchOpen(rows, groupId, &VeskFileDialog::slot_batchOpenFiles,
                            opened.linkTargets);
        },
        true);
}

// The answer comes from within this call, after the downloads, or never.
bool VeskFileDialog::_startBatchOpen(const QModelIndexList &files, const QString &groupId,
                                     void (VeskFileDialog::*answer)(const QJsonObject &),
                                     const QHash<QString, QString> &linkTargets)
{
    m_batchOpen = new VeskBatchOpenFilesTask(this, groupId, m_params, QPointer(m_otherCloud));
    // The task has its files looked at through the list's disk question, and so does not make the
    // window wait.
    m_batchOpen->setFileLook([this](const QStringList &paths,
                                    VeskBatchOpenFilesTask::FilesAnswer answer,
                                    std::function<void()> givenUp) {
        const bool asked = list()->diskQuestion()->ask<QStringList>(
            [paths](const platform::CancelTest &) {
                return VeskBatchOpenFilesTask::filesAmong(paths);
            },
            answer, givenUp);
        // A question that was not taken up brings no answer, so the task is told here that it was
        // given up and does not wait for one.
        if (!asked)
            givenUp();
    });
    // An empty result carries no files, so it does not reach the slot and the dialog stays open.
    // The connection is made before start, as the answer may come from within it.
    connect(m_batchOpen, &VeskBatchOpenFilesTask::sig_finished, this,
            [this, answer](const QJsonObject &result) {
                if (!result.isEmpty())
                    (this->*answer)(result);
            });
    connect(m_batchOpen, &VeskBatchOpenFilesTask::underWayChanged, this,
            &VeskFileDialog::_showOpenUnderWay);
    // A task that goes away without reporting a change must also release the pointer and the
    // files.
    connect(m_batchOpen, &QObject::destroyed, this, &VeskFileDialog::_showOpenUnderWay);
    const bool started = m_batchOpen->start(files, linkTargets);
    // Called whether or not the start succeeded, so the display follows the task's real state.
    _showOpenUnderWay();
    if (!started)
        logInfo("VeskBatchOpenFilesTask run failed");
    return started;
}

// The service may take up to the request's deadline to answer, and the copies as long as they
// take; the progress box shows only later. Meanwhile the pointer says that the open is under way,
// and the list keeps the files from being renamed under it.
void VeskFileDialog::_showOpenUnderWay()
{
    // No task counts as not under way, which releases the wait and empties the list of files being
    // opened.
    const bool underWay = m_batchOpen && m_batchOpen->isUnderWay();
    list()->waits()->hold(WindowWaits::Open, underWay);
    list()->setFilesBeingOpened(underWay ? m_batchOpen->filesOpened() : QStringList());
}

void VeskFileDialog::slot_batchOpenFiles(const QJsonObject &result)
{
    // The flag is set only if the task has no names of its own for the opened files.
    if (m_batchOpen->openFileNameList().isEmpty())
        m_params->setValue(EnableBatchOpen, "1");
    _finishBatchOpen(result);
}

void VeskFileDialog::slot_openSingleCloudFile(const QJsonObject &result)
{
    const QStringList &names = m_batchOpen->openFileNameList();
    if (names.isEmpty() && isOpenFileBusinessFrom(textOption(BusinessFrom)))
        m_params->setValue(IsNeedOpenByCloudLoading, "1");
    // Has to come before _finishBatchOpen. It writes the current cloud name as OpenFileNameList,
    // which the task's own names, if there are any, then replace.
    _writeOpenedCloudFile(textOption(CloudFileId));
    // value gives an empty text for an empty list, where a plain index would be out of range.
    sendClickInfo(ClickOperation::Confirm, names.value(0));
    _finishBatchOpen(result);
}

// A file that the user removes while it downloads is no longer theirs to open, however the race
// between its removal and its download ends.
void VeskFileDialog::_abandonOpenOfRemoved(const QStringList &fileIds)
{
    // One removed file abandons the whole open, including the other files of the batch.
    if (m_batchOpen && m_batchOpen->opensAnyOf(fileIds))
        abandonEarlierPress();
}

void VeskFileDialog::_finishBatchOpen(const QJsonObject &result)
{
    // Without names from the task, the list written earlier stays in the results.
    if (const QStringList &names = m_batchOpen->openFileNameList(); !names.isEmpty())
        m_params->setValue(OpenFileNameList, names);
    // The result goes over as compact JSON text and is written before finish, as are the names and
    // the last open info.
    m_params->setValue(BatchOpenData,
                       QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
    _saveLastOpenInfo();
    finish(Accepted);
}
