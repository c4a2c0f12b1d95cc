#pragma once

#include <brulite/vlitelabel.h>

// One line of plain text in the title font of a theme class, elided where it does not fit.
class VeskTitleLabel final : public VLiteLabel
{
    Q_OBJECT

public:
    VeskTitleLabel(const QString &text, const QString &titleClass, QWidget *parent);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;

    const QString m_titleClass;
};

// The row above the navigation that shows the dialog's title. Dragging it moves the window.
class VeskTitleMenuBar final : public QWidget
{
    Q_OBJECT

public:
    VeskTitleMenuBar(QWidget *parent, const QString &title);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_dragOffset; // from the window's position to the cursor
};
