#pragma once

#include "thirdcloudtypes.h"

#include <QHash>
#include <QVariantMap>
#include <QWidget>

#include <map>
#include <string>

class QBoxLayout;
class MarkedLabel;
class QLabel;
class QPushButton;
class QStackedWidget;
class VThirdCloudErrorPage;
class VThirdCloudFileListPage;
class VThirdCloudInitPage;
class VThirdCloudLoadingPage;

// The browser of other providers' drives, which the window shows in place of its content column.
// The page in front is its state. Until the user picks a provider it follows whichever account it
// hears of; from then on, news of other providers only update its table of accounts.
class VThirdCloudCtrl final : public QWidget
{
    Q_OBJECT

public:
    explicit VThirdCloudCtrl(QWidget *parent = nullptr);

    void setDownloadMode(bool download);
    void setFileTypeFilters(const QString &filters, int index);
    // After setDownloadMode(); only an upload has a proposed name.
    void setFileName(const QString &name);

    // After an upload was chosen, the local folder to save in, without a closing "/". After a
    // download, where the file's local copy belongs.
    QString selectedFilePath() const;
    QString fileTypeIndex() const;
    QString serverId() const { return m_account.serverId; }

    // What Return does: the list's OK, when that is shown and enabled.
    void confirm();

public slots:
    void onShowThirdCloudPage(const QString &source);

signals:
    void sig_cancelBtnClicked();
    void sig_blockLeftBar(bool blocked);
    // The maps' keys are those of V3rdCloud::SelectionKey.
    void sigDownloadThirdCloudFile(const QVariantMap &selection);
    void sigUploadThirdCloudFile(const QVariantMap &selection);
    void sigInvalidFileName(const QString &name);
    void maxBtnClicked();
    void closeBtnClicked();
    void positionChanged(QPoint delta);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Account
    {
        QString serverId;
        QString cachePath;

        bool operator==(const Account &other) const
        {
            return serverId == other.serverId && cachePath == other.cachePath;
        }
    };

    void initUi();
    QWidget *createTitleBar();
    QBoxLayout *createTitleRow();
    void connectPages();
    void connectChannel();

    void onRetryOpenFolder();
    void onReAuthorize();
    void onAuthFailed();
    void onThirdCloudLogin(const QString &loginJson);
    void onThirdCloudLogout(const QString &source);
    void onNotifyAuthAccounts(const std::map<std::string, std::string> &accounts);
    void onNotifyAuthAccountsFailed();
    void onNotifyGetFileList(const QString &source,
                             const QList<V3rdCloud::VCloudFileItemInfo> &items);
    void onNotifyGetFileListFailed(const QString &source, V3rdCloud::ErrorPageType type);
    void onOpenFolder(const QString &folderId, const QString &path);
    void onCloudFileSelected(const QVariantMap &selection, bool download);
    void onSocketDisconnected();

    void showProvider(const QString &source);
    void showPage(QWidget *page);
    void showRoot();
    void showError(V3rdCloud::ErrorPageType type);
    bool awaitsListingOf(const QString &source) const;
    void updateTitle(const QString &path);

    QStackedWidget *m_pages;
    VThirdCloudLoadingPage *m_loadingPage;
    VThirdCloudErrorPage *m_errorPage;
    VThirdCloudFileListPage *m_listPage;
    VThirdCloudInitPage *m_initPage;
    QPushButton *m_lastFolderButton = nullptr;
    QPushButton *m_parentFolderButton = nullptr;
    MarkedLabel *m_titleLabel = nullptr;

    QHash<QString, Account> m_accounts; // by source
    QString m_source;
    Account m_account;
    QVariantMap m_selection;
    bool m_providerPicked = false;
    // The last question for the accounts failed, so a drive without one may yet be authorised.
    bool m_accountsFailed = false;
    bool m_listingPending = false;
};
