#pragma once

class QObject;
class QScrollBar;
class VeskAbstractFileModeDelegate;
class VeskFileListView;
class VeskFileListViewWithHeader;
class VeskSortFilterProxyModel;

namespace provider {
class VeskViewConfigProvider;
}

// The content pane's file list: the view in its window with a header, and the delegates of its
// modes. The pane puts it together with these functions, and so do the view tests, so that what
// they test is what is shown.
struct FileListViewParts
{
    VeskFileListViewWithHeader *window;
    VeskFileListView *view;
    VeskAbstractFileModeDelegate *detail;
    VeskAbstractFileModeDelegate *cover;
    VeskAbstractFileModeDelegate *icon;
};

// A slim scroll bar over a transparent groove, whose style the owner keeps.
void makeScrollBarThin(QScrollBar *bar, QObject *styleOwner);

// The view's look and behaviour over the proxy's rows, drawn by the delegates, in details mode.
void setUpFileListView(const FileListViewParts &parts, VeskSortFilterProxyModel *proxy);

// Shows the rows in the mode, remembered in the configuration. Returns whether it is one that shows
// thumbnails, which the caller then asks for.
bool showFileListMode(const FileListViewParts &parts, provider::VeskViewConfigProvider *config,
                      int mode);
