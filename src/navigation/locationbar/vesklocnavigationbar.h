#pragma once

#include <QPointer>
#include <QWidget>

class QStackedLayout;
class VeskCleanHoverIconButton;
class VeskLocNavigationButtonEdit;
class VeskLocNavigationLineEdit;
class VeskSearchTipsEditWidget;

// The back, forward, parent and refresh buttons, and beside them the location: as a breadcrumb, in
// the path editor, or as plain text. It keeps no history and decides nothing; it only signals.
class VeskLocNavigationBar final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskLocNavigationBar(QWidget *parent = nullptr);

    void setLocation(const QString &path, const QString &id);
    // The cloud folder at which the breadcrumb starts. While there is one, the path is read-only.
    void setPathPrefix(const QString &prefix);
    // Stands in for the breadcrumb until the next setLocation().
    void showStaticText(const QString &text);

    void setReturnEnabled(bool enabled);
    void setForwardEnabled(bool enabled);
    void setGoToParentEnabled(bool enabled);

signals:
    void sigReturnToPrevLocation();
    void sigForwardToNextLocation();
    void sigGoToParentLocation();
    // A typed path has no id.
    void sigGoToLocation(const QString &path, const QString &id);
    void sigRefresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskCleanHoverIconButton *createButton(const QString &iconNames, const QString &toolTip,
                                           void (VeskLocNavigationBar::*signal)());
    void showPage(QWidget *page);
    void onFullEditRequested();
    void onFullEditCloseRequested();
    void onFullEditJumpRequested();

    VeskCleanHoverIconButton *m_returnButton;
    VeskCleanHoverIconButton *m_forwardButton;
    VeskCleanHoverIconButton *m_parentButton;
    QStackedLayout *m_pages;
    VeskLocNavigationButtonEdit *m_breadcrumb;
    VeskLocNavigationLineEdit *m_editor;
    VeskSearchTipsEditWidget *m_staticText;
    QPointer<QWidget> m_focusBeforeEdit;
};
