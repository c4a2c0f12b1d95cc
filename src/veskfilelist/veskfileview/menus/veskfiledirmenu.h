#pragma once

#include "veskcontextmenu.h"

// The menu of the file list's blank area.
class VeskFileDirMenu final : public VeskContextMenu
{
    Q_OBJECT

public:
    explicit VeskFileDirMenu(QWidget *parent = nullptr);

    void setRecentListShown(bool shown) { m_recentListShown = shown; }
    void setNewFolderEnabled(bool enabled) { m_newFolderEnabled = enabled; }

signals:
    void sigActionRefresh();
    void sigActionNewFolder();

protected:
    void applyActionStates() override;

private:
    QAction *m_newFolderAction;
    bool m_recentListShown = false;
    bool m_newFolderEnabled = false;
};
