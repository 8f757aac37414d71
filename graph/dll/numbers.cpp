// Number services: raw byte decoders, the decimal order of a number, and fixed-decimal and
// significant-digit texts. Every decimal text comes from the exact decimal expansion of the binary
// value, so the last digit rounds half away from zero on the true value, as the program's tick
// numbers expect (2.5 with no decimals is 3, 0.125 with two is 0.13).
#include "data_internal.h"
#include "zepdll.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zepdll::data {

namespace {

// An unsigned integer in base 10^9, least significant limb first. 90 limbs hold the largest expansion
// a double needs (the 767 digits of 2^-1074 scaled by 10^1074).
struct BigDecimal {
    static constexpr uint32_t kBase = 1000000000u;
    uint32_t limb[90];
    int n = 0;

    void set(uint64_t v) {
        n = 0;
        do {
            limb[n++] = uint32_t(v % kBase);
            v /= kBase;
        } while (v != 0);
    }
    // f below 2^32 keeps limb * f + carry inside 64 bits.
    void mul(uint32_t f) {
        uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
            uint64_t t = uint64_t(limb[i]) * f + carry;
            limb[i] = uint32_t(t % kBase);
            carry = t / kBase;
        }
        while (carry != 0) {
            limb[n++] = uint32_t(carry % kBase);
            carry /= kBase;
        }
    }
    // Decimal digits, most significant first, without leading zeros; returns their count.
    int digits(char* out) const {
        char tmp[10];
        int len = 0;
        for (uint32_t v = limb[n - 1]; v != 0 || len == 0; v /= 10) tmp[len++] = char('0' + v % 10);
        std::reverse_copy(tmp, tmp + len, out);
        for (int i = n - 2; i >= 0; --i) {
            uint32_t v = limb[i];
            for (int d = 8; d >= 0; --d) {
                out[len + d] = char('0' + v % 10);
                v /= 10;
            }
            len += 9;
        }
        return len;
    }
};

// The exact value of a finite |x| as digits[0 .. len) / 10^frac.
struct Expansion {
    char digits[800];
    int len;
    int frac;
};

void expand(double x, Expansion& e) {
    uint64_t bits = std::bit_cast<uint64_t>(x);
    int field = int((bits >> 52) & 0x7ff);
    uint64_t m = bits & ((uint64_t(1) << 52) - 1);
    int e2 = field == 0 ? -1074 : field - 1075;
    if (field != 0) m |= uint64_t(1) << 52;
    if (m == 0) {
        e.digits[0] = '0';
        e.len = 1;
        e.frac = 0;
        return;
    }
    while ((m & 1) == 0 && e2 < 0) {
        m >>= 1;
        ++e2;
    }
    BigDecimal b;
    b.set(m);
    e.frac = 0;
    if (e2 > 0) {
        for (; e2 >= 29; e2 -= 29) b.mul(uint32_t(1) << 29);
        if (e2 > 0) b.mul(uint32_t(1) << e2);
    } else if (e2 < 0) {
        // m * 2^-k = m * 5^k / 10^k
        int k = -e2;
        e.frac = k;
        for (; k >= 13; k -= 13) b.mul(1220703125u); // 5^13
        uint32_t p = 1;
        while (k-- > 0) p *= 5;
        if (p > 1) b.mul(p);
    }
    e.len = b.digits(e.digits);
}

} // namespace

int32_t format_fixed(double x, int32_t decimals, char* out) {
    if (decimals < 0) decimals = 0;
    char* p = out;
    if (std::signbit(x)) *p++ = '-';
    if (!std::isfinite(x)) {
        std::memcpy(p, std::isnan(x) ? "nan" : "inf", 4);
        return int32_t(p - out) + 3;
    }
    Expansion e;
    expand(x, e);
    const int intLen = e.len - e.frac;
    // The digit at position i after the point (the expansion ends in zeros on either side).
    auto fracDigit = [&](int32_t i) {
        int64_t pos = int64_t(intLen) + i;
        return pos < 0 || pos >= e.len ? '0' : e.digits[pos];
    };
    char* first = p;
    if (intLen > 0) {
        std::memcpy(p, e.digits, size_t(intLen));
        p += intLen;
    } else {
        *p++ = '0';
    }
    if (decimals > 0) {
        *p++ = '.';
        for (int32_t i = 0; i < decimals; ++i) *p++ = fracDigit(i);
    }
    if (fracDigit(decimals) >= '5') {
        char* q = p - 1;
        for (; q >= first; --q) {
            if (*q == '.') continue;
            if (*q != '9') {
                ++*q;
                break;
            }
            *q = '0';
        }
        if (q < first) {
            std::memmove(first + 1, first, size_t(p - first));
            *first = '1';
            ++p;
        }
    }
    *p = '\0';
    return int32_t(p - out);
}

} // namespace zepdll::data

using zepdll::data::format_fixed;

namespace {

// The first n bytes as a little-endian number, or big-endian when the order is exchanged.
uint64_t bytes_value(const char* s, int n, int16_t exchangeflag) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) {
        int src = exchangeflag != 0 ? i : n - 1 - i;
        v = (v << 8) | uint8_t(s[src]);
    }
    return v;
}

} // namespace

int16_t STRTOINT(char* stringdata, int16_t exchangeflag) {
    return std::bit_cast<int16_t>(uint16_t(bytes_value(stringdata, 2, exchangeflag)));
}
ZEPDLL_ALIAS(STRTOINT, StrToInt)

int32_t STRTOLNG(char* stringdata, int16_t exchangeflag) {
    return std::bit_cast<int32_t>(uint32_t(bytes_value(stringdata, 4, exchangeflag)));
}
ZEPDLL_ALIAS(STRTOLNG, StrToLng)

float STRTOSNG(char* stringdata, int16_t exchangeflag) {
    return std::bit_cast<float>(uint32_t(bytes_value(stringdata, 4, exchangeflag)));
}
ZEPDLL_ALIAS(STRTOSNG, StrToSng)

double STRTODBL(char* stringdata, int16_t exchangeflag) {
    return std::bit_cast<double>(bytes_value(stringdata, 8, exchangeflag));
}
ZEPDLL_ALIAS(STRTODBL, StrToDbl)

// The powers of ten are built by repeated multiplication and division from 1.0, and the boundaries are
// those computed values, not the exact powers.
int16_t GETORDER(double xx) {
    const double x = std::fabs(xx);
    if (x == 0.0) return -999;
    double x0 = 1.0;
    int16_t n;
    if (x >= 1.0) {
        n = 0;
        while (x0 <= x) {
            x0 *= 10.0;
            ++n;
            // Beyond the largest double only infinity itself would go on for ever.
            if (std::isinf(x0)) break;
        }
    } else {
        n = 1;
        while (x0 > x) {
            x0 /= 10.0;
            --n;
        }
    }
    return n;
}
ZEPDLL_ALIAS(GETORDER, getorder)

int16_t FLOAT2STR(float xx, int16_t neffect, char* str) {
    const double x = xx;
    const int16_t ndig = GETORDER(x);
    if (x == 0.0 || ndig <= -12) {
        std::memcpy(str, "0", 2);
        return 1;
    }
    if (ndig >= neffect) return int16_t(format_fixed(x, 0, str));
    int32_t i = format_fixed(x, int32_t(neffect) - ndig, str) - 1;
    while (i > 0 && str[i] == ' ') --i;
    while (i > 0 && str[i] == '0') --i;
    str[i + 1] = '\0';
    if (str[i] == '.') str[i] = '\0';
    return int16_t(std::strlen(str));
}
ZEPDLL_ALIAS(FLOAT2STR, float2str)

double FLOAT2DOUBLE(float xx, int16_t neffect) {
    const double x = xx;
    if (x == 0.0) return 0.0;
    if (!std::isfinite(x)) return x;
    const int16_t ndig = GETORDER(x);
    // A float's expansion ends within 149 decimals; decimals past that are zeros and change nothing.
    const int32_t decimals = ndig >= neffect ? 0 : std::min<int32_t>(int32_t(neffect) - ndig, 160);
    char work[220];
    const int32_t len = format_fixed(x, decimals, work);
    double v = 0.0;
    std::from_chars(work, work + len, v);
    return v;
}
ZEPDLL_ALIAS(FLOAT2DOUBLE, float2double)

void GETDIGITN(double xx, int16_t* ndigint, int16_t* ndigdec) {
    // Room for the 309 integer digits of the largest double and five decimals.
    char work[330];
    format_fixed(xx, 5, work);
    const char* p = work;
    while (*p == ' ') ++p;
    if (*p == '-') ++p;
    int16_t nint = 0;
    for (; *p != '\0' && *p != '.'; ++p) ++nint;
    *ndigint = nint;
    int16_t ndec = 0;
    if (*p == '.') {
        const char* dec = p + 1;
        const char* last = dec + std::strlen(dec);
        while (last > dec && last[-1] == '0') --last;
        ndec = int16_t(last - dec);
    }
    *ndigdec = ndec;
}
ZEPDLL_ALIAS(GETDIGITN, getdigitn)

int16_t DIGITCONV(double x, int16_t ndigdec, char* wbuf) { return int16_t(format_fixed(x, ndigdec, wbuf)); }
ZEPDLL_ALIAS(DIGITCONV, digitconv)
