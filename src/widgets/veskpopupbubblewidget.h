#pragma once

#include <QPainterPath>
#include <QWidget>

// A balloon around a content widget, whose arrow points at a place on the screen. It never takes
// the keyboard, and hides when the mouse leaves it.
class VeskPopupBubbleWidget : public QWidget
{
    Q_OBJECT

public:
    enum ArrowSide { ArrowOnTop = 0, ArrowOnLeft = 1 };

    explicit VeskPopupBubbleWidget(ArrowSide arrowSide, QWidget *parent = nullptr);

    // Takes the widget and deletes the one before.
    void setContentWidget(QWidget *content);
    // The point is global.
    virtual void showAt(const QPoint &anchor);

protected:
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    QMargins marginsAroundBody() const;
    QPainterPath arrowShape() const;
    QPainterPath outline(int bodyInset, int arrowInset) const;
    void drawShadow(QPainter *painter) const;

    const ArrowSide m_arrowSide;
    QPoint m_anchor;
    QWidget *m_content = nullptr;
};
