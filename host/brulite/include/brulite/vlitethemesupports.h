#pragma once

namespace VLiteThemeSupports {

// The size class of a control, which decides its padding or its least height.
enum SizeType { Small = 1, Medium = 2 };

} // namespace VLiteThemeSupports
