#pragma once

#include <brulite/vlitestyle.h>

// A length given at 100 % scaled to this screen and cut to whole pixels, toward zero: how the
// dialog keeps a scaled length that it gives a widget or a painter as an int.
inline int dpiScaledInt(double value)
{
    return int(VLiteStyle::dpiScaled(value));
}
