#pragma once

#include <QWidget>

// The frame of a frameless window: a hairline, rounded corners and a shadow, or a plain frame where
// there is no compositor, and nothing while the window is maximised.
//
// It is a child that lies over the window's edge and takes its room from the window's contents
// margins, so it cannot lag behind the window. Create it before the window is first shown.
class VLiteShadowBorder : public QWidget
{
    Q_OBJECT

public:
    // With resizable, dragging the frame resizes the window. The frame lies inside the window and
    // is its child whatever parent is given; a non-empty name becomes the object name.
    VLiteShadowBorder(QWidget *window, QWidget *parent, bool resizable, int shadowWidth,
                      const QString &name = QString());

    void setRadius(int radius);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool fillsScreen() const;
    void followWindow();
    Qt::Edges edgesAt(const QPoint &pos) const;
    void resizeWindow(const QPoint &delta);

    const bool m_resizable;
    const bool m_translucent;
    const int m_shadowWidth;
    int m_radius = 0;
    Qt::Edges m_draggedEdges;
    QPoint m_pressPos;
    QRect m_pressGeometry;
};
