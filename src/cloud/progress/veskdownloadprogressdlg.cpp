/*
 * Follows a batch from setDownloadFiles() to one final signal. State pushes from the proxy move
 * the bar or end a file, and the last file to end leads to onCompleted(), which reports the result
 * before it closes the box. Cancel and the close button lead to close(), where closeEvent()
 * reports a cancel unless an outcome is already out. m_reported joins these paths: the first
 * outcome wins.
 */
#include "veskdownloadprogressdlg.h"

#include "cloud/cloudconversion.h"
#include "cloud/veskcloudproxy.h"
#include "veskprogressbar.h"

#include <QKeyEvent>

#include <utility>

using tev::lumo::CloudItem;
using tev::lumo::FileState;

VeskDownloadProgressDlg::VeskDownloadProgressDlg(QWidget *parent, IconType iconType)
    : VeskProgressDlg(parent, iconType)
{
    setWindowModality(Qt::ApplicationModal);
    setOnlyButton(RightButton, tr("Cancel"));
    // The base class then leaves the box open after the click, and slot_cancelDownloadTask()
    // closes it.
    setRightButtonDisabledOnClick(true);
    setTitle(tr("Tips"));
    setContent(tr("File downloading"));

    connect(VeskCloudProxy::instance(), &VeskCloudProxy::recentFileStateChanged, this,
            &VeskDownloadProgressDlg::slot_cloudFileStateChanged);
    connect(this, &VeskProgressDlg::sig_rightBtnClick, this,
            &VeskDownloadProgressDlg::slot_cancelDownloadTask);
    connect(this, &VeskProgressDlg::sig_closeBtnClick, this,
            &VeskDownloadProgressDlg::slot_closeDownloadDlg);
}

void VeskDownloadProgressDlg::setDownloadFiles(const QStringList &fileIds)
{
    for (const QString &fileId : fileIds)
        m_pendingFiles.set(fileId, 0);
}

void VeskDownloadProgressDlg::slot_cloudFileStateChanged(const QVector<CloudItem> &items)
{
    for (const CloudItem &item : items) {
        const QString fileId = QString::fromStdString(item.fileId);
        // Checked for each item, since endFile() can report in the middle of a push when the box
        // is hidden. A file that has ended is no longer pending, so a repeated end state is
        // ignored.
        if (m_reported || fileId.isEmpty() || !m_pendingFiles.contains(fileId))
            continue;
        switch (item.fileState) {
        case FileState::Downloading:
            updateProgress(fileId, item);
            break;
        case FileState::DownloadOK:
        case FileState::DownloadFailed:
        case FileState::DownloadCanceled:
            endFile(fileId, item);
            break;
        default:
            break;
        }
    }
}

void VeskDownloadProgressDlg::updateProgress(const QString &fileId, const CloudItem &item)
{
    if (!item.taskId.empty())
        m_runningTaskIds.insert(QString::fromStdString(item.taskId));
    m_pendingFiles.set(fileId, item.progress);
    // Ended files leave the total, so it can fall: files at 80 and 20 give 50, but only 20 once
    // the first has ended, and the bar stays at 50. Completion is left to endFile(), as a file at
    // 100 may still be downloading.
    if (const int total = m_pendingFiles.total(); total > progress())
        setProgress(total, false);
}

void VeskDownloadProgressDlg::endFile(const QString &fileId, const CloudItem &item)
{
    m_runningTaskIds.remove(QString::fromStdString(item.taskId));
    m_pendingFiles.remove(fileId);
    // A download that the service cancels, as it does when the user signs out, has failed: only
    // this box's Cancel is the user's.
    const QString path = downloadedFilePath(item);
    if (item.fileState == FileState::DownloadOK && !path.isEmpty())
        m_downloadedFiles.append(path);
    else
        m_failedFileIds.append(fileId);
    if (!m_pendingFiles.isEmpty())
        return;

    // A hidden box may have no bar yet, and then no sig_finished would lead to onCompleted().
    if (isVisible())
        setProgress(VeskProgressBar::Complete, true);
    else
        onCompleted();
}

void VeskDownloadProgressDlg::onCompleted()
{
    reportOutcome(false);
    close();
}

void VeskDownloadProgressDlg::slot_cancelDownloadTask()
{
    cancelRunningTasks();
    slot_closeDownloadDlg();
}

// The transfers go on, so that the files are there the next time.
void VeskDownloadProgressDlg::slot_closeDownloadDlg()
{
    close();
}

void VeskDownloadProgressDlg::closeEvent(QCloseEvent *event)
{
    reportOutcome(true);
    VeskProgressDlg::closeEvent(event);
}

void VeskDownloadProgressDlg::cancelRunningTasks()
{
    if (m_runningTaskIds.isEmpty())
        return;
    // The set is emptied as it is sent, so a second call does not cancel the same tasks again.
    VeskCloudProxy::instance()->cancelTransfers(std::exchange(m_runningTaskIds, {}).values(),
                                                "eskdownloadprogress");
}

void VeskDownloadProgressDlg::reportOutcome(bool canceled)
{
    // Set before the signal goes out, so that a receiver that closes the box does not cause a
    // second one.
    if (std::exchange(m_reported, true))
        return;
    if (canceled)
        emit sig_canceled();
    else
        emit sig_downloadFinished(m_downloadedFiles, m_failedFileIds);
}

void VeskDownloadProgressDlg::keyPressEvent(QKeyEvent *event)
{
    // QDialog would turn Escape into reject().
    if (event->key() != Qt::Key_Escape)
        VeskProgressDlg::keyPressEvent(event);
}
