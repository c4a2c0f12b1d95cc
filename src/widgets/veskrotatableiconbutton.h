#pragma once

#include "veskiconbutton.h"

#include <QElapsedTimer>
#include <QTimer>

// An icon button whose icon can spin for a while, and which can tell its icon from its text when
// it is clicked.
class VeskRotatableIconButton : public VeskIconButton
{
    Q_OBJECT

public:
    // Which signal a click gives besides clicked().
    enum class ClickRouting { None, ByArea, AlwaysIcon, AlwaysText };

    struct Rotation
    {
        double step = 100; // tenths of a degree a tick
        int durationMs = 1000;
        bool clockwise = true;
        bool keepAngle = false;     // the icon stays as the rotation left it
        bool disableButton = false; // until the rotation ends
    };

    explicit VeskRotatableIconButton(QWidget *parent = nullptr);

    void setClickRouting(ClickRouting routing) { m_routing = routing; }

    // In tenths of a degree, within one turn either way.
    double angle() const { return m_angle; }
    void startRotation(const Rotation &rotation);
    void stopRotation();

signals:
    void rotationEnded();
    void iconAreaClicked();
    void textAreaClicked();
    void iconAreaToolTip();
    void textAreaToolTip();

protected slots:
    void onTimeTicked();
    void onClicked();

protected:
    bool event(QEvent *event) override;
    void drawIcon(QPainter *painter, const VStyleOptionLiteButton *option,
                  const QRect &rect) const override;

private:
    bool isInIconArea(const QPoint &pos) const;

    QTimer m_timer;
    QElapsedTimer m_clock;
    Rotation m_rotation;
    double m_angle = 0;
    ClickRouting m_routing = ClickRouting::None;
    bool m_pressedOnIcon = false;
};
