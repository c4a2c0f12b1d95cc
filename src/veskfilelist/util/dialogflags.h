#pragma once

#include <QString>

// Facts about the dialog that was built last, for code that holds no pointer to it. The window
// writes them when it is built and nothing resets them. GUI thread only.
namespace VeskFileListUtil {

enum FileDialogType : int { OpenDialog, SaveDialog };

int fileDialogType();
void setFileDialogType(int type);

inline bool isSaveDialog()
{
    return fileDialogType() == SaveDialog;
}

// The dialog picks a folder. True until the first dialog says otherwise.
bool isOpenDirDialog();
void setOpenDirDialog(bool on);

bool isSupportPinFavorite();
void setSupportPinFavorite(bool on);

bool isShowRecentTab();
void setShowRecentTab(bool on);

bool isPcdOnlyShowCloudTab();
void setPcdOnlyShowCloudTab(bool on);

// The calling program, one of AppType.
QString appName();
void setAppName(const QString &name);

QString currentPageType();
void setCurrentPageType(const QString &type);

QString dialogTitle();
void setDialogTitle(const QString &title);

// The content pane keeps these two current.
bool isDetailMode();
void setDetailMode(bool on);

bool isFolderSelected();
void setFolderSelected(bool on);

} // namespace VeskFileListUtil
