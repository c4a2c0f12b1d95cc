#pragma once

#include <brulite/vlitebutton.h>

// A text button in its theme class's font, whose text is elided only on request.
class VeskLiteButton : public VLiteButton
{
    Q_OBJECT

public:
    explicit VeskLiteButton(QWidget *parent = nullptr);

    void setElideMode(Qt::TextElideMode mode);

    QSize minimumSizeHint() const override;

protected:
    void drawText(QPainter *painter, const VStyleOptionLiteButton *option,
                  const QRect &rect) const override;

private:
    Qt::TextElideMode m_elideMode = Qt::ElideNone;
};
