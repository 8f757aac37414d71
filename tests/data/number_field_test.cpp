// Numeric fields: the longest prefix of the decimal syntax, read as a double and then rounded to float.
#include "data_internal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {

float value(const std::string& s) { return zepdll::data::field_value(s.data(), s.data() + s.size()); }

// The C library's parser reads the same numbers once the exponent letter is an 'e'.
float via_strtod(std::string s) {
    for (char& c : s)
        if (c == 'D' || c == 'd') c = 'e';
    return float(std::strtod(s.c_str(), nullptr));
}

TEST(NumberField, Table) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"1.5D3", 1500},
        {"1.5d-1", 0.15f},
        {"2e-3x", 0.002f},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-x", 0},
        {"12abc", 12},
        {"3/4", 3},
        {"+5", 5},
        {"-.5E1", -5},
        {"5.", 5},
        {"1e", 1},
        {"1e+", 1},
        {"1E-x", 1},
        {"1D", 1},
        {".e5", 0},
        {"0x10", 0},
        {"+-1", 0},
        {"1.2.3", 1.2f},
        {"00012", 12},
        {"1e400", HUGE_VALF},
        {"-1d400", -HUGE_VALF},
        {"1e-400", 0},
        {"1e39", HUGE_VALF},
        {"3.4028235e38", 3.4028235e38f},
        {"1e-45", 1e-45f},
        {"1e99999999999999999999", HUGE_VALF},
        {"1D-99999999999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(value(c.text), c.value) << c.text;
    EXPECT_TRUE(std::signbit(value("-0.0")));
    EXPECT_FALSE(std::signbit(value("-"))) << "no digits is plain 0.0";
}

TEST(NumberField, RoundsToDoubleFirst) {
    // Just above the midpoint of two floats, but the double nearest it is the midpoint itself, which
    // rounds to the even float.
    EXPECT_EQ(value("1.0000000596046447753906251"), 1.0f);
    EXPECT_EQ(value("1.0000000596046447753906251D0"), 1.0f);
    EXPECT_EQ(value("1.0000000596046449"), std::nextafter(1.0f, 2.0f));
}

TEST(NumberField, LongNumbersAgreeWithTheDecimalParser) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> len(1, 1200);
    std::uniform_int_distribution<int> expo(-1300, 1300);
    for (int i = 0; i < 400; ++i) {
        std::string s = i % 2 ? "-" : "";
        const int n = len(rng);
        const int point = std::uniform_int_distribution<int>(0, n)(rng);
        for (int k = 0; k < n; ++k) {
            if (k == point) s += '.';
            s += char('0' + (i % 5 == 0 && k < n - 3 ? 0 : digit(rng)));
        }
        s += (i % 3 == 0 ? "D" : "e") + std::to_string(expo(rng) / (i % 4 + 1));
        const float got = value(s);
        const float want = via_strtod(s);
        ASSERT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want)) << s;
    }
}

TEST(NumberField, ShortNumbersAgreeWithTheDecimalParser) {
    // Up to 20 digits and small exponents, where the value is worked out from the digits directly;
    // at the edges (2^53, 10^22, 19 digits) and across them.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> len(1, 20);
    std::uniform_int_distribution<int> expo(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        std::string s = i % 3 == 0 ? "-" : i % 7 == 0 ? "+" : "";
        const int n = len(rng);
        const int point = std::uniform_int_distribution<int>(0, n + 1)(rng);
        for (int k = 0; k < n; ++k) {
            if (k == point) s += '.';
            s += char('0' + digit(rng));
        }
        if (i % 2) s += (i % 4 == 1 ? "e" : "D") + std::to_string(expo(rng));
        ASSERT_EQ(std::bit_cast<uint32_t>(value(s)), std::bit_cast<uint32_t>(via_strtod(s))) << s;
    }
    for (const char* s : {"9007199254740992", "9007199254740993", "9007199254740993e-22", "1e22", "1e23",
                          "123456789012345678.9", "1234567890123456789e-22", "-0e5", "0.000e-3"})
        EXPECT_EQ(std::bit_cast<uint32_t>(value(s)), std::bit_cast<uint32_t>(via_strtod(s))) << s;
}

TEST(NumberField, DigitsFarBehindDecideADoubleTie) {
    // Exactly halfway between two doubles, the lower one even; anything nonzero behind the tie, however
    // far, makes it the upper double, and that is above the midpoint of the two floats around it.
    const std::string tie = "1.00000005960464488641292746251565404236316680908203125";
    const std::string above = tie + std::string(800, '0') + "1";
    EXPECT_EQ(value(tie), 1.0f);
    EXPECT_EQ(value(above), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(value(above + "D0"), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(value("0.1" + above.substr(2) + "d1"), std::nextafter(1.0f, 2.0f));
}

} // namespace
