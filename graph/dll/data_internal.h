// The data reader's statics and inner routines, shared by its sources and seen by its tests.
#pragma once
#include <cstdint>

namespace zepdll::data {

// Exact fixed-decimal text of x with the given number of decimals (0: no point), last digit rounded half
// away from zero on the exact binary value; never an exponent. Writes the text and its zero to out and
// returns the length. out must hold the sign, the integer digits, one more digit for a carry, and
// decimals + 1 characters more, plus the zero.
int32_t format_fixed(double x, int32_t decimals, char* out);

// Parser settings, set together by TextVarParam; 0 while the library is loaded.
extern int16_t topskip;
extern int16_t nreadlines;
extern int16_t skiplines;
extern int16_t varXmax;
extern int16_t varNmax;
extern int32_t varFmax;
extern int16_t tabspace;
// Position within the decimation period.
extern int16_t iskip;

// What TextVarSub reports for lines that are neither stored nor an error.
constexpr int16_t kBlankLine = 0;
constexpr int16_t kCommentLine = -10;
constexpr int16_t kMarkerLine = -11;

// Parses the line [line, end) (end is the end of the text, the line may run to it or to its LF) with
// the fields written from bit posF of varFlag and the numbers from element posX of varX. Returns the
// field count of a data line (>= 1) and its number count in *nvalues; kBlankLine, kCommentLine or
// kMarkerLine; or -3 / -1 when the field or value capacity is reached (then *nvalues is 0).
int16_t TextVarSub(const char* line, const char* end, float* varX, uint16_t* varFlag, int16_t posX,
                   int32_t posF, int16_t* nvalues);

// The number at the start of the field [s, e): the longest prefix of the decimal syntax with 'E', 'e',
// 'D' or 'd' as exponent letters, converted to double and then to float; 0.0 when it has no digits.
float field_value(const char* s, const char* e);

// Extraction settings; 0 while the library is loaded.
extern int16_t xregionflag;
extern float xregion1;
extern float xregion2;
extern int16_t gyouretsu;
extern float XSetInitial;
extern float XSetStep;

// The validity bit of field k; fields before the table (negative k) hold no number.
bool getvalid(const uint16_t* varFlag, int32_t k);
// The number of set validity bits among fields [from, to).
int32_t countvalid(const uint16_t* varFlag, int32_t from, int32_t to);

} // namespace zepdll::data
