// The data text parser: splits a portion of text into lines and the lines into fields, and fills the
// caller's value table (numbers, one validity bit per field, fields per line) in place, without a copy
// of the text.
#include "data_internal.h"
#include "zepdll.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace zepdll::data {

int16_t topskip = 0;
int16_t nreadlines = 0;
int16_t skiplines = 0;
int16_t varXmax = 0;
int16_t varNmax = 0;
int32_t varFmax = 0;
int16_t tabspace = 0;
int16_t iskip = 0;

namespace {

// Lengths and the offsets in readchar are 16-bit: a longer text is read as its first 32767 characters.
constexpr int32_t kMaxPortion = 32767;
// Digits kept when a number is rewritten for the decimal parser: more than the 767 significant digits
// that can decide the rounding of a double; the rest only tells whether something nonzero follows.
constexpr int kKeptDigits = 780;

constexpr char kMarker[] = "*DATA ";
constexpr int kMarkerLen = 6;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

bool is_marker(const char* line, const char* end) {
    return end - line >= kMarkerLen && std::memcmp(line, kMarker, kMarkerLen) == 0;
}

// The number [s, e) of the decimal syntax (integer digits up to intEnd, decimals [fracStart, fracEnd),
// the exponent from expStart, which is e when there is none) rewritten as integer digits and a power of
// ten, which the decimal parser reads whatever the exponent letter was and however long the number is.
double rewritten_value(const char* s, const char* intEnd, const char* fracStart, const char* fracEnd,
                       const char* expStart, const char* e) {
    char buf[kKeptDigits + 32];
    char* p = buf;
    const bool negative = *s == '-';
    if (negative) *p++ = '-';
    int ndig = 0;
    int32_t e10 = 0;
    bool sticky = false;
    for (const char* q = negative || *s == '+' ? s + 1 : s; q < intEnd; ++q) {
        if (ndig == 0 && *q == '0') continue;
        if (ndig < kKeptDigits) {
            p[ndig++] = *q;
        } else {
            ++e10;
            sticky |= *q != '0';
        }
    }
    for (const char* q = fracStart; q < fracEnd; ++q) {
        if (ndig == 0 && *q == '0') {
            --e10;
        } else if (ndig < kKeptDigits) {
            p[ndig++] = *q;
            --e10;
        } else {
            sticky |= *q != '0';
        }
    }
    if (ndig == 0) return negative ? -0.0 : 0.0;
    if (sticky) {
        p[ndig++] = '1';
        --e10;
    }
    if (expStart < e) {
        const char* q = expStart + 1;
        const bool expNegative = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        int32_t ev = 0;
        // Past a million the number is infinite or zero whatever follows.
        for (; q < e; ++q) ev = ev < 1000000 ? ev * 10 + (*q - '0') : ev;
        e10 += expNegative ? -ev : ev;
    }
    p += ndig;
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, e10).ptr;
    double v = 0.0;
    if (std::from_chars(buf, p, v).ec == std::errc::result_out_of_range) {
        // The number lies in [10^(ndig + e10 - 1), 10^(ndig + e10)): far above or far below the doubles.
        v = ndig + e10 > 0 ? HUGE_VAL : 0.0;
        if (negative) v = -v;
    }
    return v;
}

// The number the decimal parser reads from [s, numEnd) (the parts as number_value found them), for
// the numbers that are not converted exactly.
float slow_value(const char* s, const char* intEnd, const char* fracStart, const char* fracEnd,
                 const char* expStart, const char* numEnd, bool letterD) {
    if (!letterD) {
        double v = 0.0;
        const char* first = *s == '+' ? s + 1 : s;
        if (std::from_chars(first, numEnd, v).ec == std::errc()) return float(v);
    }
    return float(rewritten_value(s, intEnd, fracStart, fracEnd, expStart, numEnd));
}

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool starts_number(char c) { return is_digit(c) || c == '+' || c == '-' || c == '.'; }

// The digit's value, or more than 9 for any other character.
unsigned digit_of(char c) { return unsigned(static_cast<unsigned char>(c)) - '0'; }

// The text being scanned, [begin, end). With Sentinel, the text's own zero stands at end (and no
// zero before it), so that the end shows in the character itself and needs no comparison of its own.
// Without, the text may hold zero bytes and go on behind end.
template <bool Sentinel> struct Text {
    const char* end;

    bool done(const char* p) const {
        if constexpr (Sentinel)
            return *p == '\0';
        else
            return p == end;
    }
    // The character at p, or a zero at the end. Every character the scans test for is nonzero, so
    // a zero byte within the text tests as it did as itself.
    char at(const char* p) const {
        if constexpr (Sentinel)
            return *p;
        else
            return p < end ? *p : '\0';
    }
    // Steps over the digits at p, taking them into m (modulo 2^64); two at a time, as most numbers of
    // a data file have several.
    const char* digits(const char* p, uint64_t& m) const {
        for (;;) {
            const unsigned d0 = digit_of(at(p));
            if (d0 > 9) return p;
            const unsigned d1 = digit_of(at(p + 1));
            if (d1 > 9) {
                m = m * 10 + d0;
                return p + 1;
            }
            m = m * 100 + (d0 * 10 + d1);
            p += 2;
        }
    }
    // Steps over the rest of a field: to its first space, tab, comma, CR, LF or the end.
    const char* field_end(const char* p) const {
        // The separators lie below '-' (and the sentinel, a zero, with them): one comparison passes
        // digits, points and letters.
        constexpr uint64_t kStops = (uint64_t(1) << ' ') | (uint64_t(1) << '\t') | (uint64_t(1) << ',') |
                                    (uint64_t(1) << '\r') | (uint64_t(1) << '\n') | (Sentinel ? 1 : 0);
        for (;; ++p) {
            if constexpr (!Sentinel)
                if (p == end) return p;
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c <= ',' && ((kStops >> c) & 1) != 0) return p;
        }
    }
};

// The number at p (see field_value), found in one pass; returns where it ends (the first character
// behind its syntax, which is never behind a separator).
//
// A number of at most 19 digits whose digits make an integer of at most 2^53 and whose power of ten
// is at most 22 away is converted exactly here: both are doubles exactly, so one multiplication or
// division rounds as the decimal parser does, for a few instructions a digit. Every other number
// goes to the decimal parser, or, with a 'D' or an overlong mantissa or exponent, is rewritten for it.
template <bool Sentinel> const char* number_value(const char* s, Text<Sentinel> t, float* out) {
    const char* p = s;
    const bool negative = t.at(p) == '-';
    if (negative || t.at(p) == '+') ++p;
    const char* const signEnd = p;
    uint64_t m = 0; // the digits as an integer, modulo 2^64: beyond 19 digits it is not used
    p = t.digits(p, m);
    const char* const intEnd = p;
    const char* fracStart = p;
    if (t.at(p) == '.') {
        fracStart = ++p;
        p = t.digits(p, m);
    }
    const char* const fracEnd = p;
    const std::ptrdiff_t decimals = fracEnd - fracStart;
    const std::ptrdiff_t digits = (intEnd - signEnd) + decimals;
    if (digits == 0) {
        *out = 0.0f;
        return p;
    }
    const char* const expStart = p;
    bool exact = digits <= 19;
    bool letterD = false;
    int32_t e10 = -int32_t(decimals);
    if (is_exponent_letter(t.at(p))) {
        const char* q = p + 1;
        const bool expNegative = t.at(q) == '-';
        if (expNegative || t.at(q) == '+') ++q;
        if (digit_of(t.at(q)) <= 9) {
            const char* const expDigits = q;
            int32_t ev = 0;
            for (unsigned d; (d = digit_of(t.at(q))) <= 9; ++q)
                if (q - expDigits < 4) ev = ev * 10 + int32_t(d);
            exact = exact && q - expDigits <= 4;
            e10 += expNegative ? -ev : ev;
            letterD = *p == 'D' || *p == 'd';
            p = q;
        }
    }
    const char* const numEnd = p;
    if (exact && m <= (uint64_t(1) << 53) && e10 >= -22 && e10 <= 22) [[likely]] {
        const double v = e10 < 0 ? double(m) / kPowers[-e10] : double(m) * kPowers[e10];
        *out = float(negative ? -v : v);
        return numEnd;
    }
    *out = slow_value(s, intEnd, fracStart, fracEnd, expStart, numEnd, letterD);
    return numEnd;
}

// The line parser behind TextVarSub, for a line that is not a marker; *stop is where its scan ended:
// the CR or LF that ended the line, or the end of the text (not set on a capacity failure).
template <bool Sentinel>
int16_t parse_line(const char* line, Text<Sentinel> t, float* varX, uint16_t* varFlag, int16_t posX,
                   int32_t posF, int16_t* nvalues, const char** stop) {
    *nvalues = 0;
    const char* p = line;
    while (t.at(p) == ' ' || t.at(p) == '\t') ++p;
    if (t.done(p) || *p == '\r' || *p == '\n') {
        *stop = p;
        return kBlankLine;
    }
    if (*p == '#' || *p == '%') {
        *stop = p;
        return kCommentLine;
    }

    const bool tabBlank = tabspace != 0;
    // The fields and numbers the table has room for behind the write positions; a negative position
    // has room for none.
    const int64_t fieldRoom = posF < 0 ? 0 : int64_t(varFmax) - posF;
    const int32_t valueRoom = posX < 0 ? 0 : int32_t(varXmax) - posX;
    int32_t n = 0;
    int32_t v = 0;
    p = line;
    for (;;) {
        for (char c; static_cast<unsigned char>(c = t.at(p)) <= ' ' && (c == ' ' || (tabBlank && c == '\t'));)
            ++p;
        if (n >= fieldRoom) return -3;
        const int32_t field = posF + n;
        const uint16_t bit = uint16_t(1u << (field & 15));
        if (starts_number(t.at(p))) {
            if (v >= valueRoom) return -1;
            p = t.field_end(number_value(p, t, &varX[posX + v]));
            varFlag[field >> 4] |= bit;
            ++v;
        } else {
            p = t.field_end(p);
            varFlag[field >> 4] &= uint16_t(~bit);
        }
        ++n;
        while (t.at(p) == ' ') ++p;

        // Above ',' lie none of the characters that end a line or separate fields: most often the
        // next field starts here.
        if (static_cast<unsigned char>(t.at(p)) > ',') continue;
        if (t.done(p)) break;
        if (*p == ',' || (*p == '\t' && !tabBlank)) {
            if (t.done(++p)) break;
        } else if (*p == '\r' || *p == '\n') {
            break;
        }
    }
    *stop = p;
    *nvalues = int16_t(v);
    return int16_t(n);
}

// The lines of the portion [a, t.end) of TEXTVAR; returns its result, and *consumed is where the
// reading stopped.
template <bool Sentinel>
int16_t read_portion(const char* a, Text<Sentinel> t, float* varX, int16_t* varN, uint16_t* varFlag,
                     int16_t* posX, int16_t* linecount, int32_t* posF, int16_t* physlines, int16_t* maxcolumn,
                     const char** consumed) {
    const char* const end = t.end;
    const char* line = a;
    int16_t lines = 0;
    while (line < end) {
        if (is_marker(line, end)) break;
        // Where the search for the line's LF may start: no LF lies before the end of its scan.
        const char* scanned = line;
        if (*physlines >= topskip) {
            int16_t v = 0;
            const int16_t n = parse_line(line, t, varX, varFlag, *posX, *posF, &v, &scanned);
            if (n < 0 && n >= -3) {
                *consumed = line;
                return n;
            }
            if (n > 0) {
                if (iskip == 0 && *linecount < nreadlines) {
                    if (*linecount >= varNmax || *linecount < 0) {
                        *consumed = line;
                        return -2;
                    }
                    varN[*linecount] = n;
                    *posX = int16_t(*posX + v);
                    *posF += n;
                    ++*linecount;
                    if (*maxcolumn < n) *maxcolumn = n;
                }
                if (++iskip >= skiplines) iskip = 0;
            }
        }
        if (scanned < end && *scanned == '\n') {
            line = scanned + 1;
        } else {
            const void* lf = std::memchr(scanned, '\n', size_t(end - scanned));
            line = lf != nullptr ? static_cast<const char*>(lf) + 1 : end;
        }
        // The count of physical lines stops at the largest int rather than turn negative and make the
        // rest of a long file header lines.
        if (*physlines < INT16_MAX) ++*physlines;
        ++lines;
    }
    *consumed = line;
    return lines;
}

} // namespace

float field_value(const char* s, const char* e) {
    float v = 0.0f;
    number_value(s, Text<false>{e}, &v);
    return v;
}

int16_t TextVarSub(const char* line, const char* end, float* varX, uint16_t* varFlag, int16_t posX,
                   int32_t posF, int16_t* nvalues) {
    *nvalues = 0;
    if (is_marker(line, end)) return kMarkerLine;
    const char* stop = nullptr;
    return parse_line(line, Text<false>{end}, varX, varFlag, posX, posF, nvalues, &stop);
}

} // namespace zepdll::data

namespace d = zepdll::data;

void TEXTVARPARAM(int16_t topskip0, int16_t nreadlines0, int16_t skiplines0, int16_t varXmax0,
                  int16_t varNmax0, int32_t varFmax0, int16_t tabspace0) {
    d::topskip = topskip0;
    d::nreadlines = nreadlines0;
    d::skiplines = skiplines0;
    d::varXmax = varXmax0;
    d::varNmax = varNmax0;
    d::varFmax = varFmax0;
    d::tabspace = tabspace0;
}
ZEPDLL_ALIAS(TEXTVARPARAM, TextVarParam)

int16_t TEXTVAR(char* text, float* varX, int16_t* varN, uint16_t* varFlag, int16_t* posX, int16_t* linecount,
                int32_t* posF, int16_t* physlines, int16_t* maxcolumn, int16_t* readchar) {
    const char* const a = text;
    const char* const end = a + strnlen(a, d::kMaxPortion);
    *maxcolumn = 0;
    if (*linecount == 0) d::iskip = 0;
    const char* consumed = a;
    // Shorter than the most a portion holds, the text ends in its zero byte.
    const int16_t r = end - a < d::kMaxPortion
                          ? d::read_portion(a, d::Text<true>{end}, varX, varN, varFlag, posX, linecount, posF,
                                            physlines, maxcolumn, &consumed)
                          : d::read_portion(a, d::Text<false>{end}, varX, varN, varFlag, posX, linecount,
                                            posF, physlines, maxcolumn, &consumed);
    *readchar = int16_t(consumed - a);
    return r;
}
ZEPDLL_ALIAS(TEXTVAR, TextVar)
