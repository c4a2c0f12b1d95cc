#pragma once

namespace translucency {

// False on a desktop without a compositor, where a window's translucent pixels show black.
bool isSupported();

} // namespace translucency
