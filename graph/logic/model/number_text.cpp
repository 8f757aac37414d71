/*
 * Converts numbers to the text of the graph file and back. Floats are reduced to seven significant
 * digits by decimal7 and laid out by formatGeneral, which every float text here goes through;
 * numericValue reads the leading number of a text and never fails. The to... functions narrow a
 * double by clamping, so out-of-range values and NaN never reach a cast.
 */
#include "model/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zl {

namespace {

// Seven decimal digits m (1000000..9999999) times 10^(e-6).
struct Decimal7 {
    int32_t m;
    int e;
};

// Writes the decimal digits of v (v >= 0) at p; returns the end.
char* writeDigits(char* p, uint32_t v) {
    // The digits come out last first, so they are collected in tmp and copied backwards. No
    // terminating zero is written; callers use the returned end.
    char tmp[12];
    int n = 0;
    do {
        tmp[n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (n > 0) *p++ = tmp[--n];
    return p;
}

float readBack(Decimal7 d) {
    char buf[24];
    char* p = writeDigits(buf, uint32_t(d.m));
    *p++ = 'e';
    // m is a whole number of seven digits, hence the 6: 0.5 is m 5000000 with e -1 and is read
    // back from "5000000e-7".
    int e = d.e - 6;
    if (e < 0) *p++ = '-';
    p = writeDigits(p, uint32_t(e < 0 ? -e : e));
    float v = 0;
    std::from_chars(buf, p, v);
    return v;
}

Decimal7 step(Decimal7 d, int by) {
    d.m += by;
    // Keeps m at seven digits across a power of ten: 9999999 plus 1 becomes 1000000 with e one
    // higher, 1000000 minus 1 becomes 9999999 with e one lower.
    if (d.m > 9999999) {
        d.m /= 10;
        ++d.e;
    } else if (d.m < 1000000) {
        d.m = d.m * 10 + 9;
        --d.e;
    }
    return d;
}

// The nearest 7-digit decimal of a positive finite float, moved by one unit in the last digit when
// that neighbour, unlike the nearest, reads back as the same float.
Decimal7 decimal7(float v) {
    // "d.dddddde+XX": the float's exact value correctly rounded to seven digits.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    Decimal7 d{buf[0] - '0', 0};
    // buf[1] is the point, so the six decimals are at 2 to 7 and the exponent's sign is at 9.
    for (int k = 2; k < 8; ++k) d.m = d.m * 10 + (buf[k] - '0');
    const char* e = buf + 9; // behind "e"
    bool negative = *e == '-';
    for (++e; e < r.ptr; ++e) d.e = d.e * 10 + (*e - '0');
    if (negative) d.e = -d.e;
    float back = 0;
    std::from_chars(buf, r.ptr, back);
    if (back == v) return d;
    for (int by : {-1, 1}) {
        Decimal7 n = step(d, by);
        if (readBack(n) == v) return n;
    }
    // Where no seven-digit decimal tried reads back as v, the nearest is kept and the text loses a
    // little.
    return d;
}

// The general number text of v at out (room for 16 characters); returns its length.
size_t formatGeneral(float v, char* out) {
    char* p = out;
    // Zero of either sign and NaN all give " 0"; decimal7 needs a positive finite value.
    if (std::isnan(v) || v == 0) {
        p[0] = ' ';
        p[1] = '0';
        return 2;
    }
    if (std::isinf(v)) v = std::copysign(FLT_MAX, v);
    *p++ = v > 0 ? ' ' : '-';
    Decimal7 d = decimal7(std::fabs(v));
    char digits[8];
    writeDigits(digits, uint32_t(d.m));
    int len = 7;
    while (len > 1 && digits[len - 1] == '0') --len;
    auto put = [&](int from, int to) {
        for (int k = from; k < to; ++k) *p++ = digits[k];
    };
    // From e = -4 to 6 the number is written out, beyond that with an exponent: 1234567 gives "
    // 1234567", 10000000 gives " 1E+07".
    if (d.e >= 0 && d.e < 7) {
        // All digits lie before the point, and the zeros cut off above are put back: 150 has
        // digits "15" and e 2, so one '0' follows.
        if (len <= d.e + 1) {
            put(0, len);
            for (int k = len; k <= d.e; ++k) *p++ = '0';
        } else {
            put(0, d.e + 1);
            *p++ = '.';
            put(d.e + 1, len);
        }
    } else if (d.e < 0 && d.e >= -4) {
        *p++ = '0';
        *p++ = '.';
        // 0.05 has e -2, so one zero goes between the point and the 5.
        for (int k = 0; k < -d.e - 1; ++k) *p++ = '0';
        put(0, len);
    } else {
        *p++ = digits[0];
        if (len > 1) {
            *p++ = '.';
            put(1, len);
        }
        *p++ = 'E';
        *p++ = d.e < 0 ? '-' : '+';
        // Two digits suffice, as a float's decimal exponent stays within -45 and 38.
        int e = std::abs(d.e);
        *p++ = char('0' + e / 10);
        *p++ = char('0' + e % 10);
    }
    return size_t(p - out);
}

} // namespace

std::string generalNumberText(float v) {
    char buf[24];
    return std::string(buf, formatGeneral(v, buf));
}

std::string fileNumberText(float v) { return generalNumberText(v) + ' '; }

void appendFileNumber(std::string& out, float v) {
    char buf[24];
    size_t n = formatGeneral(v, buf);
    buf[n++] = ' ';
    out.append(buf, n);
}

void appendFileInteger(std::string& out, int32_t v) {
    char buf[16];
    char* p = buf;
    *p++ = v < 0 ? '-' : ' ';
    // Widened before negation, because the smallest int32 has no positive counterpart in 32 bits.
    p = writeDigits(p, uint32_t(v < 0 ? -int64_t(v) : int64_t(v)));
    *p++ = ' ';
    out.append(buf, size_t(p - buf));
}

std::string fileIntegerText(int32_t v) {
    std::string out;
    appendFileInteger(out, v);
    return out;
}

double numericValue(std::string_view text) {
    size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
    std::string number;
    int intDigits = 0; // digits before the point, leading zeros left out
    auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    for (; digit(p); ++p) {
        if (intDigits > 0 || text[p] != '0') ++intDigits;
        number += text[p];
    }
    if (p < text.size() && text[p] == '.') {
        number += text[p++];
        for (; digit(p); ++p) number += text[p];
    }
    if (number.empty() || number == ".") return 0;
    long exponent = 0;
    if (p < text.size() && (text[p] == 'E' || text[p] == 'e' || text[p] == 'D' || text[p] == 'd')) {
        size_t q = p + 1;
        bool expNegative = false;
        if (q < text.size() && (text[q] == '-' || text[q] == '+')) expNegative = text[q++] == '-';
        if (digit(q)) {
            // Growth stops once the exponent has six digits, so a long run of digits cannot
            // overflow it.
            for (; digit(q); ++q)
                if (exponent < 100000) exponent = exponent * 10 + (text[q] - '0');
            if (expNegative) exponent = -exponent;
            // The exponent is rewritten with 'e' because from_chars does not know the 'D' form.
            // Without digits it is ignored: "1E+" is 1.
            number += 'e' + std::to_string(exponent);
        }
    }
    double v = 0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    // from_chars does not say in its result code whether the number was too large or too small, so
    // its size is estimated: "1E400" gives 1 + 400 and DBL_MAX, "0.1E-400" gives 0 - 400 and 0.
    if (r.ec == std::errc::result_out_of_range) v = intDigits + exponent > 0 ? DBL_MAX : 0.0;
    if (!std::isfinite(v)) v = DBL_MAX;
    return negative ? -v : v;
}

float asFileHoldsIt(float v) {
    if (!std::isfinite(v)) return v;
    // Seven digits cannot hold every float: 16777213 is written as " 1.677721E+07" and comes back
    // as 16777210.
    return toFloat32(numericValue(generalNumberText(v)));
}

float toFloat32(double v) {
    if (std::isnan(v)) return 0;
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return float(v);
}

int16_t toInt16(double v) {
    if (std::isnan(v)) return 0;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4. The
    // limits are tested after rounding, so 32767.6 is caught as 32768.
    double r = std::nearbyint(v);
    if (r > INT16_MAX) return INT16_MAX;
    if (r < INT16_MIN) return INT16_MIN;
    return int16_t(r);
}

int32_t toInt32(double v) {
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);
    if (r > INT32_MAX) return INT32_MAX;
    if (r < INT32_MIN) return INT32_MIN;
    return int32_t(r);
}

} // namespace zl
