#pragma once

#include <brulite/vlitebutton.h>

// The dialog's push button: outlined, or filled with the accent colour when highlighted.
class VeskCustomPushButton : public VLiteButton
{
    Q_OBJECT

public:
    explicit VeskCustomPushButton(QWidget *parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlight(bool on);

private:
    void applyLook();

    bool m_highlighted = false;
};
