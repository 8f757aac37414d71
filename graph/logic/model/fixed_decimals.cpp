#include "model/fixed_decimals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zl {

std::string fixedDecimalText(double v, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    if (!std::isfinite(v)) v = 0;
    // Halves round away from zero, as people round. The values come from floats, whose decimal text
    // (0.145) may lie a hair below the half in binary: a nudge of about float precision takes them up.
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale * (1 + 1e-7);
    if (std::fabs(scaled) < 1e15) v = std::round(scaled) / scale;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // A small negative value rounds to a signed zero, which is no value of its own.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

} // namespace zl
