// Decimal order, the exact fixed-decimal formatter and the four formatting exports.
#include "data_internal.h"
#include "zepdll.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

using zepdll::data::format_fixed;

// The 400 spare characters hold the 309 integer digits of DBL_MAX with sign and point. The
// returned length cuts the rest off.
std::string fixed(double x, int decimals) {
    std::string s(decimals + 400, '\0');
    s.resize(size_t(format_fixed(x, decimals, s.data())));
    return s;
}

// An independent reference: the C library writes the exact expansion when asked for more decimals
// than it has (1100 is enough for any double); the rounding is then done on that text.
std::string reference(double x, int decimals) {
    std::string exact(1500, '\0');
    exact.resize(size_t(std::snprintf(exact.data(), exact.size(), "%.1100f", x)));
    // This relies on a point in the text, so infinities and NaN must not come here.
    const size_t point = exact.find('.');
    // With no decimals wanted the point is dropped as well.
    std::string kept = exact.substr(0, point + (decimals > 0 ? decimals + 1 : 0));
    // The first digit cut off decides alone, since the text is exact: 0.375 at two decimals keeps
    // "0.37", sees '5' and becomes "0.38". The number of decimals must stay below 1100 for this
    // digit to exist.
    if (exact[point + 1 + size_t(decimals)] >= '5') {
        int i = int(kept.size()) - 1;
        // The carry runs left through the nines, turning them to zeros and stepping over the
        // point.
        for (; i >= 0 && (kept[i] == '9' || kept[i] == '.'); --i)
            if (kept[i] == '9') kept[i] = '0';
        if (i >= 0 && kept[i] != '-') {
            ++kept[i];
        } else {
            // All digits were nines, so a new leading 1 is needed, behind the minus sign if there
            // is one: 9.996 at two decimals goes from "9.99" through "0.00" to "10.00".
            kept.insert(size_t(i + 1), "1");
        }
    }
    return kept;
}

// From 1 upwards the order is the number of integer digits, so 9.99 gives 1 and 10 gives 2. Values
// from 0.1 to below 1 give 0, and smaller ones go negative. The sign does not matter, and zero has
// the special order -999.
TEST(Order, Table) {
    struct Case {
        double x;
        int order;
    } cases[] = {{1, 1},         {9.99, 1},      {10, 2},      {0.5, 0},    {0.1, 0},      {0.05, -1},
                 {-250, 3},      {0, -999},      {-0.0, -999}, {1e-6, -6},  {999999.0, 6}, {1e6, 7},
                 {DBL_MAX, 309}, {5e-324, -323}, {0.01, -1},   {0.0999, -1}};
    for (const Case& c : cases) EXPECT_EQ(getorder(c.x), c.order) << c.x;
}

TEST(Order, BoundariesAreTheComputedPowers) {
    // Six divisions of 1.0 by ten land just above the double nearest 1e-6, so that double is below the
    // computed boundary and counts one order lower.
    double p = 1.0;
    for (int i = 0; i < 6; ++i) p /= 10.0;
    // Guards the premise: if the divisions did not land above the literal, the two checks below
    // would prove nothing.
    ASSERT_GT(p, 1e-6);
    EXPECT_EQ(getorder(p), -5);
    EXPECT_EQ(getorder(1e-6), -6);
}

// Infinity shares the order of DBL_MAX and a NaN that of 1, so callers always get a finite number
// here.
TEST(Order, EndsOnInfinityAndNotANumber) {
    EXPECT_EQ(getorder(HUGE_VAL), 309);
    EXPECT_EQ(getorder(-HUGE_VAL), 309);
    EXPECT_EQ(getorder(std::nan("")), 1);
}

// What counts is the stored binary value, not the literal: 9.995 is stored slightly below the tie
// and gives 9.99, while 0.45 is stored slightly above and gives 0.5. A negative value that rounds
// to zero keeps its sign, and a negative number of decimals works like zero.
TEST(Fixed, TiesRoundHalfAwayFromZero) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {0.375, 2, "0.38"},
        {999.5, 0, "1000"},
        {9.995, 2, "9.99"},
        {0.45, 1, "0.5"},
        {3.14159, 2, "3.14"},
        {-0.3, 0, "-0"},
        {-0.0, 2, "-0.00"},
        {0.0, 0, "0"},
        {1e22, 0, "10000000000000000000000"},
        {123.0, 3, "123.000"},
        {0.000004, 5, "0.00000"},
        {0.000006, 5, "0.00001"},
        {HUGE_VAL, 2, "inf"},
        {-HUGE_VAL, 0, "-inf"},
        {std::nan(""), 3, "nan"},
        {7.0, -2, "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(fixed(c.x, c.decimals), c.text) << c.x << " " << c.decimals;
}

// The smallest double has 1074 decimals and ends in 5, so 1074 shows it in full and 1073 is a tie
// in the last place. The expansion of 0.1 ends after 55 decimals, and the remaining five are
// zeros.
TEST(Fixed, ExtremesAreExact) {
    EXPECT_EQ(fixed(DBL_MAX, 0), reference(DBL_MAX, 0));
    EXPECT_EQ(fixed(-DBL_MAX, 3), reference(-DBL_MAX, 3));
    EXPECT_EQ(fixed(5e-324, 1074), reference(5e-324, 1074));
    EXPECT_EQ(fixed(5e-324, 1073), reference(5e-324, 1073));
    EXPECT_EQ(fixed(DBL_MIN, 400), reference(DBL_MIN, 400));
    EXPECT_EQ(fixed(0.1, 60), "0.100000000000000005551115123125782702118158340454101562500000");
}

TEST(Fixed, AgreesWithTheExactExpansionOverRandomValues) {
    // The fixed seed repeats the same values in each run, so a failure can be reproduced.
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<uint64_t> bits;
    std::uniform_int_distribution<int> decimals(0, 25);
    std::uniform_int_distribution<int> scale(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        double x;
        if (i % 3 == 0) {
            // Values with few binary digits, where ties happen.
            x = std::ldexp(double(int64_t(bits(rng) % 200001) - 100000), scale(rng) / 3);
        } else if (i % 3 == 1) {
            // A float widened to double has at most 24 significant bits, which gives shorter
            // expansions than the free bit patterns below.
            x = double(std::bit_cast<float>(uint32_t(bits(rng))));
        } else {
            x = std::bit_cast<double>(bits(rng));
        }
        // Random bits also form infinities and NaN, which the reference cannot handle.
        if (!std::isfinite(x)) continue;
        const int n = decimals(rng);
        ASSERT_EQ(fixed(x, n), reference(x, n)) << std::hexfloat << x << " " << n;
    }
}

// The decimals are neffect minus the order, but not below zero, and trailing zeros after the point
// are trimmed. 12.345 with 3 digits has order 2 and keeps one decimal. 0.9996 has order 0, rounds
// to "1.000" and ends as "1". Integer digits are never cut, so 123456 stays whole with 5.
TEST(Float2Str, Table) {
    struct Case {
        float x;
        int neffect;
        const char* text;
    } cases[] = {
        {12.345f, 3, "12.3"},
        {0.012345f, 3, "0.0123"},
        {100.0f, 3, "100"},
        {1234.5678f, 3, "1235"},
        {2.5f, 3, "2.5"},
        {0.5f, 3, "0.5"},
        {1e-13f, 3, "0"},
        {0.0f, 3, "0"},
        {-0.0f, 3, "0"},
        {99999.0f, 3, "99999"},
        {0.000123456f, 3, "0.000123"},
        {0.9996f, 3, "1"},
        {-0.5f, 3, "-0.5"},
        {2.5f, 1, "3"},
        {0.125f, 2, "0.13"},
        {-1.25f, 5, "-1.25"},
        {123456.0f, 5, "123456"},
        {1.0f, 5, "1"},
        {10.0f, 1, "10"},
        {3.4028235e38f, 5, "340282346638528859811704183484516925440"},
        {-0.3f, 0, "-0"},
        {0.0004f, 0, "0"},
        {1.5f, 7, "1.5"},
    };
    for (const Case& c : cases) {
        char buf[64];
        const int16_t len = float2str(c.x, int16_t(c.neffect), buf);
        EXPECT_STREQ(buf, c.text) << c.x << " " << c.neffect;
        EXPECT_EQ(len, int16_t(std::strlen(c.text)));
    }
}

TEST(Float2Str, CutOffAtOrderMinusTwelve) {
    // The largest float below the computed boundary of order -11 has order -12 and writes "0".
    double p = 1.0;
    for (int i = 0; i < 12; ++i) p /= 10.0;
    // Rounding to float may put the power on either side of the boundary, so both loops step from
    // float to float until the order tells the side.
    float below = std::nextafter(float(p), 0.0f);
    while (getorder(below) > -12) below = std::nextafter(below, 0.0f);
    float above = std::nextafter(below, 1.0f);
    while (getorder(above) < -11) above = std::nextafter(above, 1.0f);
    ASSERT_EQ(getorder(below), -12);
    ASSERT_EQ(getorder(above), -11);
    char buf[64];
    float2str(below, 3, buf);
    EXPECT_STREQ(buf, "0");
    // Order -11 formats with 3 + 11 decimals before the zeros are trimmed.
    float2str(above, 3, buf);
    const std::string expected = fixed(above, 14);
    std::string trimmed = expected.substr(0, expected.find_last_not_of('0') + 1);
    EXPECT_EQ(std::string(buf), trimmed);
    // These are the point and eleven zeros, so the first significant digit stands at the twelfth
    // decimal.
    EXPECT_EQ(std::string(buf).substr(0, 13), "0.00000000000");
}

TEST(Float2Str, WritesTheUntrimmedTextIntoTheBufferFirst) {
    // The caller's buffer holds neffect + 14 characters; nothing is written beyond the untrimmed text.
    char buf[40];
    // The fill character makes a write past the expected end visible.
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(float2str(0.5f, 3, buf), 3);
    EXPECT_STREQ(buf, "0.5");
    // The text "0.500" and its terminator take indexes 0 to 5, so index 6 is the first one left
    // alone.
    EXPECT_EQ(buf[6], '#') << "0.500 and its zero are all that was written";
}

TEST(Float2Double, Table) {
    EXPECT_EQ(float2double(0.1f, 6), 0.1);
    EXPECT_EQ(float2double(1234.56f, 3), 1235.0);
    EXPECT_EQ(float2double(0.0f, 3), 0.0);
    EXPECT_EQ(float2double(-2.5f, 1), -3.0);
    EXPECT_EQ(float2double(0.125f, 2), 0.13);
    EXPECT_EQ(float2double(1e-30f, 3), 1e-30) << "no lower cut-off";
    EXPECT_EQ(float2double(1.4e-45f, 2), 1.4e-45);
    EXPECT_EQ(float2double(3.3333333f, 5), 3.3333);
    EXPECT_EQ(float2double(HUGE_VALF, 5), HUGE_VAL);
    EXPECT_TRUE(std::isnan(float2double(std::nanf(""), 5)));
}

TEST(Float2Double, ManyDigitsOnTinyValuesStayExact) {
    // 1.4e-45 has order -44: 200 wanted digits ask for 244 decimals, more than a float's expansion has.
    const float tiny = 1.4e-45f;
    // The smallest float has 149 decimals, so 244 lose nothing and the value must come back
    // unchanged.
    EXPECT_EQ(float2double(tiny, 200), double(tiny));
    EXPECT_EQ(float2double(0.1f, 30000), double(0.1f));
}

// Digits are counted after rounding to five decimals and dropping trailing zeros. 0.000006 rounds
// to 0.00001 and needs five, 0.000004 rounds to zero and needs none, and 9.999999 rounds to 10 and
// so has two integer digits. The sign is not counted.
TEST(DigitCounts, Table) {
    struct Case {
        double x;
        int ndigint;
        int ndigdec;
    } cases[] = {{0.25, 1, 2},      {-120, 3, 0},       {0.000006, 1, 5}, {0.000004, 1, 0}, {0.125, 1, 3},
                 {0.1234567, 1, 5}, {12345.5, 5, 1},    {0, 1, 0},        {-0.5, 1, 1},     {9.999999, 2, 0},
                 {1e300, 301, 0},   {-DBL_MAX, 309, 0}, {HUGE_VAL, 3, 0}};
    for (const Case& c : cases) {
        // No case expects -7, so an output left unwritten fails the check.
        int16_t ni = -7;
        int16_t nd = -7;
        getdigitn(c.x, &ni, &nd);
        EXPECT_EQ(ni, c.ndigint) << c.x;
        EXPECT_EQ(nd, c.ndigdec) << c.x;
    }
}

// Unlike float2str this keeps trailing zeros, so the number of decimals is exactly the one asked
// for. A carry may lengthen the integer part: 99.96 with one decimal gives "100.0".
TEST(DigitConv, Table) {
    struct Case {
        double x;
        int ndigdec;
        const char* text;
    } cases[] = {{3.14159, 2, "3.14"}, {2.5, 0, "3"},
                 {-2.5, 0, "-3"},      {0.125, 2, "0.13"},
                 {1.0, 3, "1.000"},    {-0.001, 2, "-0.00"},
                 {99.96, 1, "100.0"},  {1e20, 1, "100000000000000000000.0"}};
    for (const Case& c : cases) {
        char buf[64];
        EXPECT_EQ(digitconv(c.x, int16_t(c.ndigdec), buf), int16_t(std::strlen(c.text)));
        EXPECT_STREQ(buf, c.text);
    }
}

// None of the values has more than five decimals, so the count from getdigitn is enough to write
// each in full. 0.00025 gets five and reads back as the same double.
TEST(DigitConv, DecimalsFromGetdigitnShowTheValue) {
    for (double v : {0.25, 1.5, 100.0, 0.00025, 7.125, -3.75}) {
        int16_t ni, nd;
        getdigitn(v, &ni, &nd);
        char buf[64];
        digitconv(v, nd, buf);
        // None of the values is zero, so a text that does not parse fails the comparison.
        double back = 0.0;
        std::from_chars(buf, buf + std::strlen(buf), back);
        EXPECT_EQ(back, v) << buf;
    }
}

} // namespace
