#pragma once

#include "common/veskdialogexproxy.h"

#include <brulite/veskinputboxbase.h>

#include <QPalette>

// The module as the host sees it. Each showModal chooses one of three dialogs (the host's older
// box, Qt's standard dialog or the module's own window), copies the caller's keys into the
// parameter store, runs the dialog and copies its results into the output map.
class VeskExInputBox final : public VeskInputBoxBase, public VeskDialogExProxy
{
public:
    VeskExInputBox();

    void setFirstCallback(Callback callback) override;
    void setSecondCallback(Callback callback) override;
    void init(IFileDialogHostEx *host, IPluginExControlBase *control, DialogParams *inParams,
              DialogParams *outParams, bool reserved) override;
    void setThemePalette(const QPalette &palette) override;
    void setFirstFlag(bool flag) override;
    void setSecondFlag(bool flag) override;
    QStringList showModal(QWidget *parent, int isOpen, DialogCustomizer callback) override;
    DialogParams *inputParams() override;
    DialogParams *outputParams() override;
    QString outputValue(const QString &key) override;

    QString inputValue(const QString &key, const QString &defaultValue = {}) const;

    // Before a run: from the input map into the store.
    void readCommonOptions(bool isOpen);
    void readOpenOptions();
    void readSaveOptions();

    // After a run of the window: from the store into the output map, and the list to return.
    QStringList finishOpenRun(bool accepted);
    QStringList finishSaveRun(bool accepted);

private:
    QStringList runOldInputBox(QWidget *parent, int isOpen, const DialogCustomizer &callback);
    QStringList runOpenDialog(QWidget *parent, const DialogCustomizer &callback);
    QStringList runSaveDialog(QWidget *parent, const DialogCustomizer &callback);
    QStringList runSystemFileDialog(QWidget *parent, bool isOpen, bool isOpenDir);

    void copyOption(const char *key, const QVariant &defaultValue = {});
    void copyOptions(std::initializer_list<const char *> keys, const QVariant &defaultValue = {});
    void readLocationOptions();
    void readTextOptions(bool isOpen);
    void readDriveSelectOptions();
    void readSystemDialogOptions(bool savesFile);
    bool isDriveSelectMode() const;
    bool offersIntranetFormat() const;
    bool isHandedToSystemDialog() const;

    void copyResults(std::initializer_list<const char *> keys);
    void writeCommonResults();
    void writeOpenResults();
    void writeSaveResults();
    QStringList selectedDriveFolder() const;
    QStringList savedFile() const;
    void handOverSecurityTeam() const;

    // None of the pointers is owned.
    DialogParams *m_inParams = nullptr;
    DialogParams *m_outParams = nullptr;
    IFileDialogHostEx *m_host = nullptr;

    // The host's interface has these; no dialog of the module uses them.
    IPluginExControlBase *m_control = nullptr;
    Callback m_firstCallback;
    Callback m_secondCallback;
    QPalette m_palette;
    bool m_firstFlag = false;
    bool m_secondFlag = false;
};
