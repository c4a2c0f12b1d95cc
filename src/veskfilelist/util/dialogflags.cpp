/*
 * Holds one set of dialog facts for the whole process and hands them out through pairs of plain
 * functions. A setter replaces its own field and leaves the others alone, so facts that belong
 * together have to be written one by one. No change is announced; a reader that must stay current
 * has to ask again.
 */
#include "dialogflags.h"

namespace VeskFileListUtil {
namespace {

struct DialogFlags
{
    // These values are what the getters return until the matching setter is first called.
    int type = OpenDialog;
    bool picksFolder = true;
    bool supportsPins = true;
    bool showsRecent = true;
    bool showsOnlyCloud = true;
    QString appName;
    QString pageType;
    QString title;
    bool detailMode = true;
    bool folderSelected = false;
};

// The single instance, visible in this file only. With two dialogs, the later write to a field
// replaces the earlier one for both.
DialogFlags flags;

} // namespace

int fileDialogType()
{
    return flags.type;
}

void setFileDialogType(int type)
{
    flags.type = type;
}

bool isOpenDirDialog()
{
    return flags.picksFolder;
}

void setOpenDirDialog(bool on)
{
    flags.picksFolder = on;
}

bool isSupportPinFavorite()
{
    return flags.supportsPins;
}

void setSupportPinFavorite(bool on)
{
    flags.supportsPins = on;
}

bool isShowRecentTab()
{
    return flags.showsRecent;
}

void setShowRecentTab(bool on)
{
    flags.showsRecent = on;
}

bool isPcdOnlyShowCloudTab()
{
    return flags.showsOnlyCloud;
}

void setPcdOnlyShowCloudTab(bool on)
{
    flags.showsOnlyCloud = on;
}

QString appName()
{
    return flags.appName;
}

void setAppName(const QString &name)
{
    flags.appName = name;
}

QString currentPageType()
{
    return flags.pageType;
}

void setCurrentPageType(const QString &type)
{
    flags.pageType = type;
}

QString dialogTitle()
{
    return flags.title;
}

void setDialogTitle(const QString &title)
{
    flags.title = title;
}

bool isDetailMode()
{
    return flags.detailMode;
}

void setDetailMode(bool on)
{
    flags.detailMode = on;
}

bool isFolderSelected()
{
    return flags.folderSelected;
}

void setFolderSelected(bool on)
{
    flags.folderSelected = on;
}

} // namespace VeskFileListUtil
