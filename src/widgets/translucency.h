#pragma once

// False on a desktop without a compositor, where a window's translucent pixels show black: a
// popup then takes its shape from a mask and draws no shadow.
bool canShowTranslucency();
