#pragma once

#include <brulite/vlitebutton.h>

// The base of the buttons that show only a text.
class VeskTextButton : public VLiteButton
{
    Q_OBJECT

public:
    explicit VeskTextButton(QWidget *parent = nullptr);
};
