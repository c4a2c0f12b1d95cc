#pragma once

#include <brulite/veskinputboxbase.h>

#include <QPalette>

// The host's older file dialog, for local files only.
class VblInputBox final
{
public:
    void init(IFileDialogHostEx *host, IPluginExControlBase *control, DialogParams *inParams,
              DialogParams *outParams, bool reserved);
    void setThemePalette(const QPalette &palette);

    // In this mode the box wears the theme's palette and is never the desktop's own dialog.
    void setQuillonMode(bool enabled);

    QStringList showModal(QWidget *parent, int isOpen, const DialogCustomizer &callback);

private:
    DialogParams *m_inParams = nullptr;
    DialogParams *m_outParams = nullptr;
    QPalette m_palette;
    bool m_quillonMode = false;
};
