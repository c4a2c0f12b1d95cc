#pragma once

#include <brulite/vlitestyle.h>

namespace brulite {

// VLiteStyle::dpiScaled() cut to whole pixels, toward zero, for the sizes of the host's own
// widgets.
inline int scaledInt(double value)
{
    return int(VLiteStyle::dpiScaled(value));
}

} // namespace brulite
