#pragma once

#include "veskitemmenu.h"

// The menu of one or more rows of the file list. It offers what all of its targets allow.
class VeskFileMenu final : public VeskItemMenu
{
    Q_OBJECT

public:
    explicit VeskFileMenu(QWidget *parent = nullptr);

    // What the rules of the targets ask of the disk, and, once a worker has looked, what of it
    // exists. A popup offers what the last answer allows.
    QStringList pathsToLookAt() const;
    void setExistingPaths(const QStringList &paths);

signals:
    // One folder, or the files with the current target first.
    void sigActionOpen(const QModelIndexList &indexes);
    void sigActionRename(const QModelIndex &index);
    void sigActionDelete(const QModelIndexList &indexes);
    void sigActionPinOftenUse(const QModelIndex &index);
    void sigShowMenu(const QModelIndex &index);

protected:
    void applyActionStates() override;
    void finishPopup(bool shown) override;

private slots:
    void onOpenAction();
    void onRenameAction();
    void onDeleteAction();
    void onPinOftenUseAction();

private:
    void updateActionTexts();

    QAction *m_openAction;
    QAction *m_renameAction;
    QAction *m_pinAction = nullptr; // only where locations can be pinned
    QAction *m_deleteAction;
    QSet<QString> m_existingPaths;
};
