// Lengths on paper as device pixels.
#pragma once
#include <algorithm>
#include <cmath>

namespace zp {

// Whole pixels for mm at dpi, at least one.
inline int pixelsFor(double mm, int dpi) { return std::max(1, int(std::lround(mm / 25.4 * dpi))); }

} // namespace zp
