#pragma once

#include "thirdcloudtypes.h"

#include <QVariantMap>
#include <QWidget>

class LineEditMarks;
class QComboBox;
class QLineEdit;
class QPushButton;
class VThirdCloudFileTableView;

// One folder of a provider's drive, with the name, the type, OK and Cancel below it. It requests
// nothing itself: it says which folder to open and what was chosen. From then until showListing()
// its rows belong to another folder, so it lets nothing be chosen.
class VThirdCloudFileListPage final : public QWidget
{
    Q_OBJECT

public:
    explicit VThirdCloudFileListPage(QWidget *parent = nullptr);

    void setDownloadMode(bool download);
    // Labels and patterns alternate, separated by "|".
    void setFileTypeFilters(const QString &filters, int index);
    void setFileName(const QString &name);
    // Counted from 1.
    QString fileTypeIndex() const;

    // Goes back to the root, whose listing is then awaited.
    void reset();
    void showListing(const QList<V3rdCloud::VCloudFileItemInfo> &items);
    bool isHistoryEmpty() const;

public slots:
    void onLastAccessPath();
    void onOpenParentFolder();
    // Does nothing while OK is disabled.
    void onOkBtnClicked();

signals:
    // The path is "/A/B", and empty for the root.
    void sig_openFolder(const QString &folderId, const QString &path);
    void sig_cancelBtnClicked();
    void sig_cloudFileSelected(const QVariantMap &selection, bool download);
    // An upload's name that no file in the folder could have.
    void sig_invalidFileName(const QString &name);
    void sig_blockLeftBar(bool blocked);

private:
    void initUi();
    void initFileTypeBox();
    void onSelectionChanged();
    void onListViewClicked();
    void onListViewDoubleClicked();
    void onCurrentIndexChanged();
    void updateOkButton();
    void setNameText(const QString &name);
    QString nameText() const;

    void enterSelectedFolder();
    void requestFolder();
    void awaitListing();
    QString folderPath() const;
    QString composeUploadName(const QString &text) const;
    bool confirmOverwrite();
    void emitDownloadSelection();
    void emitUploadSelection();

    VThirdCloudFileTableView *m_view;
    QLineEdit *m_fileNameEdit;
    QString m_setName; // what the field shows, until it is edited
    LineEditMarks *m_nameMarks;
    QComboBox *m_fileTypeBox;
    QPushButton *m_okButton = nullptr;
    QString m_folderName = V3rdCloud::RootName;
    QString m_folderId;
    QString m_proposedBaseName;
    bool m_downloadMode = false;
    bool m_listingPending = true;
    int m_listingSerial = 0; // tells whether the folder changed while a question was open
};
