/*
 * Writes floats as short decimal text and reads such text back without failing on bad input.
 * generalNumberText gets seven digits and an exponent from decimal7, which tests candidates with
 * readBack, then lays them out plainly or with an exponent. numericValue scans text into a clean
 * number for from_chars, and the to... functions narrow a double to a field's type by saturating,
 * with NaN becoming 0.
 */
#include "numtext.h"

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

// The point sits six digits in, hence e - 6: {1500000, 0} is read as "1500000e-6", which is 1.5.
float readBack(Decimal7 d) {
    char buf[24];
    int n = std::snprintf(buf, sizeof buf, "%de%d", d.m, d.e - 6);
    float v = 0;
    std::from_chars(buf, buf + n, v);
    return v;
}

Decimal7 step(Decimal7 d, int by) {
    d.m += by;
    // Keeps m at seven digits across a power of ten: 9999999 + 1 becomes 1000000 with e one
    // higher.
    if (d.m > 9999999) {
        d.m /= 10;
        ++d.e;
    } else if (d.m < 1000000) {
        // Below 1000000 the unit is ten times finer, so 999999 becomes 9999999 with e one lower.
        d.m = d.m * 10 + 9;
        --d.e;
    }
    return d;
}

// The nearest 7-digit decimal of a positive finite float, moved by one unit in the last digit when
// that neighbour, unlike the nearest, reads back as the same float.
Decimal7 decimal7(float v) {
    char buf[32];
    // Precision 6 gives one digit before the point and six after, as in "1.500000e+00".
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    *r.ptr = 0;
    Decimal7 d{0, 0};
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.m = d.m * 10 + (*p - '0');
    const char* e = buf;
    while (*e && *e != 'e')
        ++e;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    if (*e) std::from_chars(e + 1 + (e[1] == '+'), r.ptr, d.e);
    if (readBack(d) == v) return d;
    for (int by : {-1, 1}) {
        Decimal7 n = step(d, by);
        if (readBack(n) == v) return n;
    }
    return d;
}

} // namespace

std::string generalNumberText(float v) {
    // Negative zero also ends here and gets no minus sign.
    if (std::isnan(v) || v == 0) return " 0";
    if (std::isinf(v)) v = std::copysign(FLT_MAX, v);
    std::string out(1, v > 0 ? ' ' : '-');
    Decimal7 d = decimal7(std::fabs(v));
    std::string digits = std::to_string(d.m);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int len = int(digits.size());
    // Digits "15" give "1.5" at e = 0, "1500" at e = 3 and "0.015" at e = -2.
    if (d.e >= -4 && d.e < 7) {
        if (d.e >= 0) {
            out += digits.substr(0, std::min(len, d.e + 1));
            if (len <= d.e)
                out.append(size_t(d.e + 1 - len), '0');
            else if (len > d.e + 1)
                out += "." + digits.substr(size_t(d.e + 1));
        } else {
            out += "0.";
            out.append(size_t(-d.e - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (len > 1) out += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.e < 0 ? '-' : '+', std::abs(d.e));
    return out + exp;
}

std::string fileNumberText(float v) {
    return generalNumberText(v) + ' ';
}

std::string fileIntegerText(int32_t v) {
    std::string digits = std::to_string(v);
    return (v >= 0 ? " " + digits : digits) + ' ';
}

double numericValue(std::string_view text) {
    size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
        ++p;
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
        for (; digit(p); ++p)
            number += text[p];
    }
    // A lone sign or point holds no digits and counts as 0.
    if (number.empty() || number == ".") return 0;
    long exponent = 0;
    if (p < text.size() && (text[p] == 'E' || text[p] == 'e' || text[p] == 'D' || text[p] == 'd')) {
        size_t q = p + 1;
        bool expNegative = false;
        if (q < text.size() && (text[q] == '-' || text[q] == '+')) expNegative = text[q++] == '-';
        // An exponent letter without digits is ignored: "5E" reads as 5.
        if (digit(q)) {
            // Further digits are consumed but no longer added once the exponent reaches 100000, so
            // it cannot overflow.
            for (; digit(q); ++q)
                if (exponent < 100000) exponent = exponent * 10 + (text[q] - '0');
            if (expNegative) exponent = -exponent;
            // Always written with 'e', since from_chars does not know D.
            number += 'e' + std::to_string(exponent);
        }
    }
    double v = 0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    // from_chars does not say which way the range was left; the magnitude does: "1E400" gives 1 +
    // 400 > 0, so DBL_MAX, and "1E-400" gives 0.
    if (r.ec == std::errc::result_out_of_range) v = intDigits + exponent > 0 ? DBL_MAX : 0.0;
    if (!std::isfinite(v)) v = DBL_MAX;
    return negative ? -v : v;
}

float toFloat32(double v) {
    if (std::isnan(v)) return 0;
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return float(v);
}

int16_t toInt16(double v) {
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);
    // Limits are tested before the cast, which is undefined for a double outside the integer's
    // range; 40000 gives 32767.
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
