#pragma once

#include "namedrows.h"
#include "widgets/selectedindexes.h"

#include <QModelIndexList>
#include <QWidget>

#include <optional>

class IFileDialogHostEx;
class LineEditMarks;
class QAbstractItemModel;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class VLiteButton;
class VLiteCheckBox;
class VeskComboBox;
class VeskComboBoxCompleter;
class VeskCustomPushButton;
class VeskDialogExProxy;
class VeskSecurityTeamProxy;

// The bottom row of the content column: file name, file type, the caller's options, OK and Cancel.
// It reads its options from the parameter store and writes their results there.
class VeskFilterWidget final : public QWidget
{
    Q_OBJECT

public:
    VeskFilterWidget(QWidget *parent, VeskDialogExProxy *params);

    // The file name.
    QString fileNameText() const;
    QStringList fileNameList() const;
    void setFileNameText(const QString &text);
    void setFileNameHistory(const QStringList &names);
    // What the completer suggests from: one column of names, which the row does not own.
    void setFileNameCompletions(QAbstractItemModel *names);
    bool focusFileName(bool selectAll); // false while the box is hidden
    void onCurrentSelectionFileChanged(const SelectedIndexes &indexes);

    // The box holds just what the list's selection put there, which need not be typable.
    bool isNameFromSelection() const;
    // The name came from rows that the box still follows; see NamedRows.
    bool followsNamedRows() const { return isNameFromSelection() && !m_namedRows.isEmpty(); }
    bool hasNamedRowGone(const QAbstractProxyModel &shown) const;
    // The rows stay, but the name no longer stands for a selection of them.
    void stopFollowingNamedRows() { m_namedRows.clear(); }
    // The rows whose names the selection put in the box have gone.
    void clearNameFromSelection();

    // The file type.
    void setFilters(const QString &filters);
    void setCurrentFilterIndex(int row);
    QString currentFilterPatterns() const;
    QString fileTypeIndexText() const; // the caller's own, counted from 1
    QStringList offeredPatterns() const;
    bool isSecurityTeamMode() const { return m_securityTeamMode; }
    // While this holds, a security team may yet narrow the types of the location shown.
    bool isSecurityTeamCheckPending() const;

    // The buttons.
    void setOkButtonText(const QString &text);
    void resetOkButtonText();
    void setOpenSaveEnabled(bool enabled, bool requireFileName);
    // While the window waits for the disk, OK would start the same action a second time.
    void setBusy(bool busy);
    bool isOkEnabled() const;
    void setCloudSyncButtonVisible(bool visible);
    void setFileDialogHost(IFileDialogHostEx *host);

    void setFolderPickMode();
    void hideNameAndTypeBoxes();

public slots:
    // Every plain way to accept comes through here, be the button enabled or not.
    void OnOkBtnClicked();

    void slot_doRequestLocationFiles(const QString &path, const QString &id);
    void onLocationListed();
    void onLocationChanged(const QString &path, const QString &id);
    void onLoginStatusChanged();

private slots:
    void onCloudSyncLoginFinished(bool ok); // by name, from the dispatcher

signals:
    // The user accepts; the results of the options are in the store.
    void sigOpenFilePath();
    void sigCancelBtnClicked();
    void sigEncryptBtnClicked();
    void sigFileTypeComboBoxChanged(const QString &patterns);
    void sigFileNameComboBoxTextChanged(const QString &text);
    void sigFilaNameComboBoxTextCompleted(const QString &text);
    void securityTeamCheckFinished();

private:
    enum class AcceptKind { Plain, WithDriveSync, WithPictureEffect };

    // veskfilterwidget.cpp
    void initUi();
    void createFileNameBox();
    VeskComboBox *createComboBox(const char *name);
    QLabel *createLabel(const char *objectName, const QString &text, QWidget *buddy);
    void createButtons();
    QLayout *createOptionsRow();
    void layOutButtons(bool offerDriveSync);
    void updateAcceptButtons();
    void onEnterPressed();
    void slot_skinChanged();

    // veskfilterwidget_types.cpp
    void initSecurityTeamFilters();
    void onFileTypeChanged(int row);
    void slot_securityTeamStateChanged(bool isSecurityTeam, const QString &filters);
    void writeSecurityTeamResults();

    // veskfilterwidget_options.cpp
    void initOpenSavedFileCheckBox();
    void initMaintainCmptCheckBox();
    void initEncryptButton();
    void initCloudSyncButton();
    void initSetInsertEffectButton();
    void initDriveSyncButton();
    void updateMaintainCompatibility(const QString &patterns);
    static bool isDriveSyncOffered();
    void accept(AcceptKind kind);
    void onEncryptBtnClicked();
    void onOldIntranetLogin();
    int execCloudSyncLoginPrompt();

    VeskDialogExProxy *const m_params;
    IFileDialogHostEx *m_host = nullptr;

    QGridLayout *m_gridLayout = nullptr;
    QHBoxLayout *m_buttonsLayout = nullptr;
    QLabel *m_fileNameLabel = nullptr;
    QLabel *m_fileTypeLabel = nullptr;
    VeskComboBox *m_fileNameCombo = nullptr;
    VeskComboBox *m_fileTypeCombo = nullptr;
    VeskComboBoxCompleter *m_fileNameCompleter = nullptr;
    LineEditMarks *m_fileNameMarks = nullptr;
    VLiteButton *m_encryptButton = nullptr;
    VeskCustomPushButton *m_okButton = nullptr;
    VeskCustomPushButton *m_cancelButton = nullptr;

    // These are null in a dialog that does not need them.
    VLiteCheckBox *m_maintainCmptCheckBox = nullptr;
    VLiteCheckBox *m_openSavedFileCheckBox = nullptr;
    VeskCustomPushButton *m_cloudSyncButton = nullptr;
    VLiteButton *m_setInsertEffectButton = nullptr;
    VeskCustomPushButton *m_driveSyncButton = nullptr;
    VeskSecurityTeamProxy *m_securityTeamProxy = nullptr;

    bool m_acceptEnabled = true;
    bool m_requireFileName = true;
    bool m_busy = false;
    bool m_folderPickMode = false;
    bool m_securityTeamMode = false;
    int m_defaultFilterIndex = 0;
    std::optional<QString> m_selectionText;
    NamedRows m_namedRows; // that m_selectionText names
    QString m_setName;     // the last name put in the box, which shows it drawn
    QString m_locationPath;
    QString m_requestedLocationId;
    QString m_locationId;
};
