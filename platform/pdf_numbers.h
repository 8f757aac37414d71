// The numbers of a PDF content stream in their shortest exact form. Qt's PDF engine writes its
// coordinates with six decimals ("944.500000"); the same value with the zeros after the last digit
// dropped ("944.5", "12") reads back the same in every reader, and the page to compress is a third
// smaller.
#pragma once
#include <cstddef>

namespace zp {

// Rewrites the content stream of `size` bytes at `text` in place and returns its new size. Only
// operands change: a number with a decimal point loses the zeros that end its fraction, and the point
// when nothing is left after it ("0.100000" as "0.1", "-0.000000" as "0"); an integer part of more
// than nine digits keeps its point, as readers take integers in 32 bits. Strings, names and comments
// stay as they are, and from a dictionary ("<<") or an inline image ("BI") on everything does.
size_t shortenPdfNumbers(char* text, size_t size);

} // namespace zp
