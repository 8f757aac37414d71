// The names of the curves a data text holds, taken from its header line: the last line before the
// first line of numbers, with a comment mark ("#", "%", ";", "!") and blanks at its start dropped, cut
// into fields at tabs (or commas, or semicolons) as a spreadsheet writes its column heads. The field
// over each Y column names the curve read from it; a header of one field names a text of one curve.
#pragma once
#include "io/reading.h"

#include <string>
#include <string_view>
#include <vector>

namespace zl {

// One name per curve that reading text with the settings makes, in the curves' order, in code page
// 932 (a UTF-8 header is converted); empty names where the header has none, and no names at all for
// text without a header or read in rows.
std::vector<std::string> headerCurveNames(std::string_view text, const ReadSettings& settings);
// The same for the start of a plain file; no names for a file that cannot be read or is no plain file
// (a pipe or a FIFO, which a second reading would wait on or take from the reading's own data).
std::vector<std::string> headerCurveNamesOfFile(const std::string& path, const ReadSettings& settings);

} // namespace zl
