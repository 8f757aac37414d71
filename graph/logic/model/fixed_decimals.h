// Numbers shown with a fixed count of decimals, as the size entries of the object forms show them.
#pragma once
#include <string>

namespace zl {

// v with the given decimals ("40.00", "-2.50"); never "-0.00", and "0.00" for a value that is no number.
std::string fixedDecimalText(double v, int decimals = 2); // halves away from zero

} // namespace zl
