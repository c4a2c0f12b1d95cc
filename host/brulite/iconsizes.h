#pragma once

namespace brulite {

// The edge of the small icons of buttons, menus and toasts, at 100 %.
constexpr int SmallIconEdge = 16;

} // namespace brulite
