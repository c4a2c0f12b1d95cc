#pragma once

#include "batchprogress.h"
#include "veskprogressdlg.h"

#include <cloudservice/records.h>

#include <QSet>
#include <QStringList>

// The modal box that follows the downloads of a batch open by the service's state pushes. However
// it ends, it emits exactly one of its two signals and then closes.
class VeskDownloadProgressDlg final : public VeskProgressDlg
{
    Q_OBJECT

public:
    explicit VeskDownloadProgressDlg(QWidget *parent = nullptr, IconType iconType = NoIcon);

    void setDownloadFiles(const QStringList &fileIds);

signals:
    // Both lists are in the order in which the files ended.
    void sig_downloadFinished(const QStringList &localPaths, const QStringList &failedFileIds);
    void sig_canceled();

protected:
    void onCompleted() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void slot_cloudFileStateChanged(const QVector<tev::lumo::CloudItem> &items);
    void slot_cancelDownloadTask();
    void slot_closeDownloadDlg();

private:
    void updateProgress(const QString &fileId, const tev::lumo::CloudItem &item);
    void endFile(const QString &fileId, const tev::lumo::CloudItem &item);
    void cancelRunningTasks();
    void reportOutcome(bool canceled);

    QSet<QString> m_runningTaskIds;
    QStringList m_downloadedFiles;
    BatchProgress m_pendingFiles;
    QStringList m_failedFileIds;
    bool m_reported = false;
};
