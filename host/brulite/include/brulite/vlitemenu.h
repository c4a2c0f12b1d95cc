#pragma once

#include <QAction>
#include <QMenu>

// A menu that paints itself from the theme.
class VLiteMenu : public QMenu
{
    Q_OBJECT

public:
    enum DropShadowType { NoDropShadow = 0, SoftDropShadow = 1 };

    explicit VLiteMenu(QWidget *parent = nullptr, DropShadowType shadow = SoftDropShadow);
};

// A menu entry that stands for another action, with a check mark at its right. It belongs to no
// group: once checkable, it emits toggled() whenever it is chosen, and only then.
class VLiteCompositeMenuAction : public QAction
{
    Q_OBJECT

public:
    explicit VLiteCompositeMenuAction(QObject *parent = nullptr);

    // Shows the action's icon and text, and triggers it when chosen. The further actions are a
    // host's other parts of the entry, a list of actions as its callers pass one; the stand-in's
    // menus draw an entry in one part, so it ignores them.
    void addSplitActions(QAction *action, const QList<QAction *> &further = {});

    QIcon checkIcon() const { return m_checkIcon; }
    QSize checkIconSize() const { return m_checkIconSize; }
    void setCheckIcon(const QIcon &icon, const QSize &size);

private:
    QIcon m_checkIcon;
    QSize m_checkIconSize;
};
