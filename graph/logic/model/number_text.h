// Numbers as the program writes them for people and files, and the numeric conversion that reads them
// back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zl {

// The general number text of a float: at most 7 significant digits, one leading blank for values of 0
// and above, a minus sign otherwise (" 0.5", "-12", " 1.5E+08"). Exponent notation is used below 1E-04
// and from 1E+07 on. Where a 7-digit text exists that reads back as the very same float, it is the one
// written, so that a value survives being written and read again.
std::string generalNumberText(float v);
// The float that a graph file gives back for v: v itself where its general number text reads back as
// v, otherwise the float of that 7-digit text. A value taken from the mouse keeps more digits than the
// file holds; stored as this, it draws the same before and after the graph is saved and opened again.
float asFileHoldsIt(float v);
// A number of a graph file line: the general number text with one blank after it.
std::string fileNumberText(float v);
// An integer of a graph file line: " 5 ", "-5 ".
std::string fileIntegerText(int32_t v);
// The same two, appended to out (the writer's way, without a text of their own).
void appendFileNumber(std::string& out, float v);
void appendFileInteger(std::string& out, int32_t v);

// The numeric conversion of the graph file reader: leading blanks and tabs skipped, then a sign,
// digits, a decimal point and an exponent (E or D), stopping at the first character that cannot
// continue the number; no number gives 0. The result is always finite.
double numericValue(std::string_view text);
// A value into a float field: saturated at the largest float.
float toFloat32(double v);
// A value into an integer field: rounded half to even, saturated at the type's range.
int16_t toInt16(double v);
int32_t toInt32(double v);

} // namespace zl
