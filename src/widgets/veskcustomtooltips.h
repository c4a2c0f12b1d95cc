#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class VeskPopupBubbleWidget;

// Shows an icon and a line of plain text in the process's one balloon, until the mouse is found
// elsewhere. It owns the balloon and is never shown itself.
class VeskCustomToolTips final : public QWidget
{
    Q_OBJECT

public:
    static QPointer<VeskCustomToolTips> instance();
    static void release();

    // The balloon's arrow points at the global point, from the right.
    void showText(const QPoint &point, const QString &text, const QIcon &icon);

private slots:
    void slot_delayHideTimeOut();

private:
    VeskCustomToolTips();

    VeskPopupBubbleWidget *m_bubble;
    QLabel *m_iconLabel;
    QLabel *m_textLabel;
    QTimer m_hideTimer;
};
