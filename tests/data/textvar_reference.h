// The data reader of the library as it stood before its parser and extraction were made faster, kept
// word for word as the reference that the differential tests hold the present code against.
// (Only the namespaces differ: the exports are ordinary functions here, under their upper-case names.)
#pragma once
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

// clang-format off
namespace textvar_reference {
namespace detail {
constexpr int16_t kBlankLine = 0;
constexpr int16_t kCommentLine = -10;
constexpr int16_t kMarkerLine = -11;
} // namespace detail
namespace detail {

inline int16_t topskip = 0;
inline int16_t nreadlines = 0;
inline int16_t skiplines = 0;
inline int16_t varXmax = 0;
inline int16_t varNmax = 0;
inline int32_t varFmax = 0;
inline int16_t tabspace = 0;
inline int16_t iskip = 0;

namespace in {

// Lengths and the offsets in readchar are 16-bit: a longer text is read as its first 32767 characters.
constexpr int32_t kMaxPortion = 32767;
// Digits kept when a number is rewritten for the decimal parser: more than the 767 significant digits
// that can decide the rounding of a double; the rest only tells whether something nonzero follows.
constexpr int kKeptDigits = 780;

constexpr char kMarker[] = "*DATA ";
constexpr int kMarkerLen = 6;

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
inline bool ends_field(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

inline bool is_marker(const char* line, const char* end) {
    return end - line >= kMarkerLen && std::memcmp(line, kMarker, kMarkerLen) == 0;
}

// The number [s, e) of the decimal syntax (integer digits up to intEnd, decimals [fracStart, fracEnd),
// the exponent from expStart, which is e when there is none) rewritten as integer digits and a power of
// ten, which the decimal parser reads whatever the exponent letter was and however long the number is.
inline double rewritten_value(const char* s, const char* intEnd, const char* fracStart, const char* fracEnd,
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

// The exact value of a number of at most 19 digits whose digits make an integer below 2^53 and whose
// power of ten is at most 22 away: both are doubles exactly, so one multiplication or division rounds
// as the decimal parser does (and as cheaply as a few instructions a digit). Nothing otherwise.
// m: the digits as an integer (taken modulo 2^64: beyond 19 digits it is not used), `digits` of them,
// `decimals` of those behind the point.
inline std::optional<double> exact_value(bool negative, uint64_t m, ptrdiff_t digits, ptrdiff_t decimals,
                                  const char* expStart, const char* e) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits > 19) return std::nullopt;
    int32_t e10 = -int32_t(decimals);
    if (expStart < e) {
        const char* q = expStart + 1;
        const bool expNegative = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        if (e - q > 4) return std::nullopt;
        int32_t ev = 0;
        for (; q < e; ++q) ev = ev * 10 + (*q - '0');
        e10 += expNegative ? -ev : ev;
    }
    if (m > (uint64_t(1) << 53) || e10 < -22 || e10 > 22) return std::nullopt;
    const double v = e10 < 0 ? double(m) / kPowers[-e10] : double(m) * kPowers[e10];
    return negative ? -v : v;
}

} // namespace in
using namespace in;

inline float field_value(const char* s, const char* e) {
    const char* p = s;
    if (p < e && (*p == '+' || *p == '-')) ++p;
    uint64_t m = 0;
    for (; p < e && is_digit(*p); ++p) m = m * 10 + uint64_t(*p - '0');
    const char* intEnd = p;
    const char* fracStart = p;
    const char* fracEnd = p;
    if (p < e && *p == '.') {
        for (fracStart = ++p; p < e && is_digit(*p); ++p) m = m * 10 + uint64_t(*p - '0');
        fracEnd = p;
    }
    const char* signEnd = s < e && (*s == '+' || *s == '-') ? s + 1 : s;
    if (intEnd == signEnd && fracEnd == fracStart) return 0.0f;
    const char* numEnd = p;
    const char* expStart = p;
    bool letterD = false;
    if (p < e && is_exponent_letter(*p)) {
        const char* q = p + 1;
        if (q < e && (*q == '+' || *q == '-')) ++q;
        if (q < e && is_digit(*q)) {
            while (q < e && is_digit(*q)) ++q;
            numEnd = q;
            letterD = *p == 'D' || *p == 'd';
        }
    }
    if (std::optional<double> v = exact_value(*s == '-', m, (intEnd - signEnd) + (fracEnd - fracStart),
                                              fracEnd - fracStart, expStart, numEnd))
        return float(*v);
    if (!letterD) {
        double v = 0.0;
        const char* first = *s == '+' ? s + 1 : s;
        if (std::from_chars(first, numEnd, v).ec == std::errc()) return float(v);
    }
    return float(rewritten_value(s, intEnd, fracStart, fracEnd, expStart, numEnd));
}

inline int16_t TextVarSub(const char* line, const char* end, float* varX, uint16_t* varFlag, int16_t posX,
                   int32_t posF, int16_t* nvalues) {
    *nvalues = 0;
    if (is_marker(line, end)) return kMarkerLine;
    const char* p = line;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p == end || *p == '\r' || *p == '\n') return kBlankLine;
    if (*p == '#' || *p == '%') return kCommentLine;

    const bool tabBlank = tabspace != 0;
    int32_t n = 0;
    int32_t v = 0;
    p = line;
    for (;;) {
        while (p < end && (*p == ' ' || (tabBlank && *p == '\t'))) ++p;
        const char* s = p;
        while (p < end && !ends_field(*p)) ++p;
        const char* fieldEnd = p;
        while (p < end && *p == ' ') ++p;

        const int64_t field = int64_t(posF) + n;
        if (field >= varFmax || field < 0) return -3;
        const uint16_t bit = uint16_t(1u << (field & 15));
        if (s < fieldEnd && (is_digit(*s) || *s == '+' || *s == '-' || *s == '.')) {
            const int32_t value = int32_t(posX) + v;
            if (value >= varXmax || value < 0) return -1;
            varX[value] = field_value(s, fieldEnd);
            varFlag[field >> 4] |= bit;
            ++v;
        } else {
            varFlag[field >> 4] &= uint16_t(~bit);
        }
        ++n;

        if (p == end) break;
        if (*p == ',' || (*p == '\t' && !tabBlank)) {
            if (++p == end) break;
        } else if (*p == '\r' || *p == '\n') {
            break;
        }
    }
    *nvalues = int16_t(v);
    return int16_t(n);
}

} // namespace detail

namespace d = detail;

inline void TEXTVARPARAM(int16_t topskip0, int16_t nreadlines0, int16_t skiplines0, int16_t varXmax0,
                  int16_t varNmax0, int32_t varFmax0, int16_t tabspace0) {
    d::topskip = topskip0;
    d::nreadlines = nreadlines0;
    d::skiplines = skiplines0;
    d::varXmax = varXmax0;
    d::varNmax = varNmax0;
    d::varFmax = varFmax0;
    d::tabspace = tabspace0;
}

inline int16_t TEXTVAR(char* text, float* varX, int16_t* varN, uint16_t* varFlag, int16_t* posX, int16_t* linecount,
                int32_t* posF, int16_t* physlines, int16_t* maxcolumn, int16_t* readchar) {
    const char* const a = text;
    const char* const end = a + strnlen(a, d::kMaxPortion);
    *maxcolumn = 0;
    if (*linecount == 0) d::iskip = 0;
    const char* line = a;
    int16_t lines = 0;
    while (line < end) {
        if (d::is_marker(line, end)) break;
        if (*physlines >= d::topskip) {
            int16_t v = 0;
            const int16_t n = d::TextVarSub(line, end, varX, varFlag, *posX, *posF, &v);
            if (n < 0 && n >= -3) {
                *readchar = int16_t(line - a);
                return n;
            }
            if (n > 0) {
                if (d::iskip == 0 && *linecount < d::nreadlines) {
                    if (*linecount >= d::varNmax || *linecount < 0) {
                        *readchar = int16_t(line - a);
                        return -2;
                    }
                    varN[*linecount] = n;
                    *posX = int16_t(*posX + v);
                    *posF += n;
                    ++*linecount;
                    if (*maxcolumn < n) *maxcolumn = n;
                }
                if (++d::iskip >= d::skiplines) d::iskip = 0;
            }
        }
        const void* lf = std::memchr(line, '\n', size_t(end - line));
        line = lf != nullptr ? static_cast<const char*>(lf) + 1 : end;
        // The count of physical lines stops at the largest int rather than turn negative and make the
        // rest of a long file header lines.
        if (*physlines < INT16_MAX) ++*physlines;
        ++lines;
    }
    *readchar = int16_t(line - a);
    return lines;
}
namespace detail {

inline int16_t xregionflag = 0;
inline float xregion1 = 0.0f;
inline float xregion2 = 0.0f;
inline int16_t gyouretsu = 0;
inline float XSetInitial = 0.0f;
inline float XSetStep = 0.0f;

inline bool getvalid(const uint16_t* varFlag, int32_t k) {
    return k >= 0 && ((varFlag[k >> 4] >> (k & 15)) & 1) != 0;
}

inline int32_t countvalid(const uint16_t* varFlag, int32_t from, int32_t to) {
    from = std::max(from, int32_t(0));
    if (to <= from) return 0;
    const int32_t w0 = from >> 4;
    const int32_t w1 = (to - 1) >> 4;
    const uint32_t head = ~0u << (from & 15);
    const uint32_t tail = (2u << ((to - 1) & 15)) - 1u;
    if (w0 == w1) return std::popcount(varFlag[w0] & head & tail);
    int32_t c = std::popcount(varFlag[w0] & head);
    for (int32_t w = w0 + 1; w < w1; ++w) c += std::popcount(varFlag[w]);
    return c + std::popcount(varFlag[w1] & tail);
}

namespace in {

// The caller's point arrays; put refuses a point once they are full.
struct Points {
    float* x;
    float* y;
    int16_t capacity;
    int16_t count = 0;

    bool put(float px, float py) {
        if (count >= capacity) return false;
        x[count] = px;
        y[count] = py;
        ++count;
        return true;
    }
};

inline bool in_window(float x) { return xregionflag == 0 || (xregion1 <= x && x <= xregion2); }

// Where stored line r begins: its first field and its first number.
struct LineStart {
    int32_t field = 0;
    int32_t value = 0;
};

inline LineStart line_start(const uint16_t* varFlag, const int16_t* varN, int16_t r) {
    LineStart s;
    for (int16_t i = 0; i < r; ++i) {
        s.value += countvalid(varFlag, s.field, s.field + varN[i]);
        s.field += varN[i];
    }
    return s;
}

} // namespace in
using namespace in;

} // namespace detail

namespace d = detail;

inline void VARSTOREPARAM(int16_t xregionflag0, float xregion10, float xregion20, int16_t gyouretsu0) {
    d::xregionflag = xregionflag0;
    if (xregion10 <= xregion20) {
        d::xregion1 = xregion10;
        d::xregion2 = xregion20;
    } else {
        d::xregion1 = xregion20;
        d::xregion2 = xregion10;
    }
    d::gyouretsu = gyouretsu0;
}

// Negative field and line numbers would address fields before the table; they give no points.
inline int16_t VARSTORE(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnX,
                 int16_t columnY, float* Xdata, float* Ydata, int16_t nXYdata) {
    if (columnX < 0 || columnY < 0) return 0;
    d::Points out{Xdata, Ydata, nXYdata};
    if (d::gyouretsu != 0) {
        int32_t field = 0;
        int32_t value = 0;
        for (int16_t r = 0; r < nmax; ++r) {
            const int16_t n = varN[r];
            if (n > columnX && n > columnY && d::getvalid(varFlag, field + columnX) &&
                d::getvalid(varFlag, field + columnY)) {
                const float x = varX[value + d::countvalid(varFlag, field, field + columnX)];
                const float y = varX[value + d::countvalid(varFlag, field, field + columnY)];
                if (d::in_window(x) && !out.put(x, y)) return -1;
            }
            value += d::countvalid(varFlag, field, field + n);
            field += n;
        }
        return out.count;
    }
    if (columnX >= nmax || columnY >= nmax) return 0;
    const d::LineStart lx = d::line_start(varFlag, varN, columnX);
    const d::LineStart ly = d::line_start(varFlag, varN, columnY);
    const int16_t n = std::min(varN[columnX], varN[columnY]);
    int32_t kx = 0;
    int32_t ky = 0;
    for (int16_t i = 0; i < n; ++i) {
        const bool vx = d::getvalid(varFlag, lx.field + i);
        const bool vy = d::getvalid(varFlag, ly.field + i);
        if (vx && vy && !out.put(varX[lx.value + kx], varX[ly.value + ky])) return -1;
        kx += vx;
        ky += vy;
    }
    return out.count;
}

inline void VARSTOREYONLYPARAM(float XSetInitial0, float XSetStep0) {
    d::XSetInitial = XSetInitial0;
    d::XSetStep = XSetStep0;
}

// The generated X advances in single precision after every number taken, written or not.
inline int16_t VARSTOREYONLY(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnY,
                      float* Xdata, float* Ydata, int16_t nXYdata) {
    if (columnY < -1) return 0;
    d::Points out{Xdata, Ydata, nXYdata};
    float x = d::XSetInitial;
    if (columnY == -1) {
        int32_t fields = 0;
        for (int16_t r = 0; r < nmax; ++r) fields += varN[r];
        const int32_t values = d::countvalid(varFlag, 0, fields);
        for (int32_t m = 0; m < values; ++m) {
            if (!out.put(x, varX[m])) return -1;
            x += d::XSetStep;
        }
        return out.count;
    }
    if (d::gyouretsu != 0) {
        int32_t field = 0;
        int32_t value = 0;
        for (int16_t r = 0; r < nmax; ++r) {
            const int16_t n = varN[r];
            if (n > columnY && d::getvalid(varFlag, field + columnY)) {
                const float y = varX[value + d::countvalid(varFlag, field, field + columnY)];
                const float px = x;
                x += d::XSetStep;
                if (d::in_window(px) && !out.put(px, y)) return -1;
            }
            value += d::countvalid(varFlag, field, field + n);
            field += n;
        }
        return out.count;
    }
    if (columnY >= nmax) return 0;
    const d::LineStart ly = d::line_start(varFlag, varN, columnY);
    int32_t k = 0;
    for (int16_t i = 0; i < varN[columnY]; ++i) {
        if (!d::getvalid(varFlag, ly.field + i)) continue;
        if (!out.put(x, varX[ly.value + k])) return -1;
        ++k;
        x += d::XSetStep;
    }
    return out.count;
}

// The ranges must not overlap; they are copied as if they might, which costs nothing. A count below 1
// copies nothing.
inline void COPYDATAC(void* src, void* dest, int16_t n) {
    if (n > 0) std::memmove(dest, src, size_t(n));
}

inline void COPYDATAHC(void* src, int32_t isrc, void* dest, int32_t idest, int16_t n) {
    if (n > 0)
        std::memmove(static_cast<char*>(dest) + idest, static_cast<const char*>(src) + isrc, size_t(n));
}

} // namespace textvar_reference
// clang-format on
