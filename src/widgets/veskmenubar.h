#pragma once

#include <QWidget>

class VeskIconButton;

// The strip at the top of a frameless window's column: the maximise, restore and close buttons,
// and the handle by which the window is moved. It only reports; the window acts.
class VeskMenuBar final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskMenuBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;

public slots:
    void onMaxBtnClicked();
    void onMinBtnClicked();

signals:
    // For maximising and for restoring alike.
    void maxBtnClicked();
    void closeBtnClicked();
    void positionChanged(QPoint delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    VeskIconButton *createButton(const QString &objectName, const QString &icon);
    void showMaximized(bool maximized);

    VeskIconButton *m_maxButton;
    VeskIconButton *m_restoreButton;
    VeskIconButton *m_closeButton;
    bool m_dragging = false;
    QPoint m_lastCursorPos;
};
