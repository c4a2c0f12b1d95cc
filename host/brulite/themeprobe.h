#pragma once

#include <QString>

namespace VDrawHelper {

// Whether the theme has the colour. The stand-in's own widgets ask it before they read a colour
// that they can do without, so that its absence is not logged as missing; it is not one of the
// host's interfaces, so the dialog reads such a colour with an invalid fallback instead.
bool hasColor(const QString &themeClass, const QString &key);

} // namespace VDrawHelper
