#pragma once

#include <QMenu>

// The dialog's popup menu, and the base of its context menus.
class VeskMenu : public QMenu
{
    Q_OBJECT

public:
    explicit VeskMenu(QWidget *parent = nullptr);

    // Runs the menu modally; returns the chosen action, if any.
    QAction *execAt(const QPoint &globalPos);

    // The rectangle that the menu was opened for; empty once it has hidden.
    QRect anchorRect() const { return m_anchorRect; }

protected:
    void setAnchorRect(const QRect &rect) { m_anchorRect = rect; }

    void hideEvent(QHideEvent *event) override;

private:
    QRect m_anchorRect;
};
