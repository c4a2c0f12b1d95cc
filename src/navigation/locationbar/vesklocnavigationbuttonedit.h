#pragma once

#include "vesklocnavitem.h"

#include <QWidget>

class QHBoxLayout;
class VeskLocConnectorButton;
class VeskLocNavButton;
class VeskLocSpaceButton;
class VeskLocToolButton;
class VeskMenu;

// The breadcrumb: a button and an arrow for each level of the location. It shows as many of the
// deepest levels as fit, always at least one, and offers the others in a menu at its left end.
class VeskLocNavigationButtonEdit final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskLocNavigationButtonEdit(QWidget *parent = nullptr);

    void buildNavItems(const QString &path, const QString &id);
    // Holds from the next buildNavItems() on.
    void setPathPrefix(const QString &prefix) { m_pathPrefix = prefix; }
    // Empty for the computer.
    QString currentPath() const { return m_currentPath; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void sigNavigationRequested(const QString &path, const QString &id);
    void sigFullEditRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Crumb
    {
        VeskLocNavButton *button;
        VeskLocConnectorButton *arrow;
    };

    void organizeNavButtons();
    int availableWidth() const;
    int fittingLevelCount(int width);
    Crumb crumbAt(int position);
    void requestNavigation(const VeskLocNavItem &item);
    void onShowExtendNavItems();

    VeskLocToolButton *const m_overflowButton;
    VeskLocSpaceButton *const m_tailButton;
    QHBoxLayout *const m_chain;
    VeskMenu *m_overflowMenu = nullptr;
    QVector<Crumb> m_crumbs;         // from left to right; those not needed are hidden and reused
    QVector<VeskLocNavItem> m_items; // root first
    int m_hiddenCount = 0;           // of the first items, which are in the menu
    QString m_currentPath;
    QString m_pathPrefix;
};
