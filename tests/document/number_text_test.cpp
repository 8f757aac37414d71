/*
 * Checks number conversion in both directions: floats and integers to the text the graph file
 * uses, and text back to doubles that are then narrowed to field widths. The round-trip tests
 * chain generalNumberText, numericValue and toFloat32, so a change to digits, rounding or exponent
 * form in one shows up through the others. asFileHoldsIt is held to the same result as that chain
 * for finite values.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <random>

using namespace zl;

// A value that is not negative carries a space where the minus would stand, and -0 counts as zero.
// Seven digits decide the form: 9999999 stays plain while 1e7 becomes 1E+07. Infinity is capped to
// the largest float's text and NaN becomes 0.
TEST(NumberText, GeneralForm) {
    struct Case {
        float v;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-1.0f, "-1"},
        {1000.0f, " 1000"},
        {0.7f, " 0.7"},
        {2.5f, " 2.5"},
        {-12.25f, "-12.25"},
        {0.1f, " 0.1"},
        {1.0f / 3.0f, " 0.3333333"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {1e7f, " 1E+07"},
        {9999999.0f, " 9999999"},
        {0.0001f, " 0.0001"},
        {0.00001f, " 1E-05"},
        {-0.000123456f, "-0.000123456"},
        {1.5e-20f, " 1.5E-20"},
        {3.0e38f, " 3E+38"},
        {-110000.0f, "-110000"},
        {INFINITY, " 3.402823E+38"},
        {NAN, " 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(generalNumberText(c.v), c.text) << c.v;
}

TEST(NumberText, FileForms) {
    EXPECT_EQ(fileNumberText(0), " 0 ");
    EXPECT_EQ(fileNumberText(-2.5f), "-2.5 ");
    // Appending keeps what is there, and the trailing space separates neighbours: "x=" plus "
    // 1E-05 " plus "-7 ".
    std::string appended = "x=";
    appendFileNumber(appended, 1e-5f);
    appendFileInteger(appended, -7);
    EXPECT_EQ(appended, "x= 1E-05 -7 ");
    EXPECT_EQ(fileIntegerText(0), " 0 ");
    EXPECT_EQ(fileIntegerText(16000), " 16000 ");
    EXPECT_EQ(fileIntegerText(-1), "-1 ");
    EXPECT_EQ(fileIntegerText(-10), "-10 ");
    EXPECT_EQ(fileIntegerText(-32768), "-32768 ");
    EXPECT_EQ(fileIntegerText(INT32_MAX), " 2147483647 ");
    // The magnitude 2147483648 does not fit an int32_t, so negating before printing would
    // overflow.
    EXPECT_EQ(fileIntegerText(INT32_MIN), "-2147483648 ");
}

TEST(NumberText, SevenDigitsAtMostAndStableWhenReadBack) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> exponent(-30, 30);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int n = 0; n < 20000; ++n) {
        // Whole exponents from -30 to 29 keep v nonzero and inside the normal float range.
        float v = float(mantissa(random) * std::pow(10.0, std::floor(exponent(random))));
        if (n % 2) v = -v;
        std::string text = generalNumberText(v);
        // Skips sign, leading zeros and point, so "-0.000123456" counts from the 1. Without an E
        // the subtraction yields a huge length, which substr cuts at the end.
        size_t lead = text.find_first_not_of(" -0.");
        std::string sig = text.substr(lead, text.find('E') - lead);
        int significant = 0;
        for (char c : sig)
            if (c >= '0' && c <= '9') ++significant;
        ASSERT_LE(significant, 7) << text;
        float back = toFloat32(numericValue(text));
        // Rounding to seven digits costs at most 5e-7 relative, so 1e-6 leaves room for the float
        // rounding.
        ASSERT_LE(std::fabs(back - v), std::fabs(v) * 1e-6f) << text;
        ASSERT_EQ(generalNumberText(back), text) << v;
    }
}

TEST(NumberText, ValuesWithSevenDigitsOrFewerComeBackExactly) {
    for (float v : {0.8f, 2.7f, 0.4f, 123.4567f, -9.999999f, 1e-3f, 297.0f, 0.3333333f, 65535.5f}) {
        EXPECT_EQ(toFloat32(numericValue(generalNumberText(v))), v) << v;
    }
}

// A value with more digits than the file keeps becomes the file's value; that value is then stable.
TEST(NumberText, AsFileHoldsIt) {
    for (float v : {53.4210472f, 80.8223648f, 108.223679f, -0.000123456789f, 1.5f, 0.f}) {
        // 53.4210472 is written as 53.42105, which reads back as a neighbouring float; a second
        // pass must change nothing.
        const float held = asFileHoldsIt(v);
        EXPECT_EQ(toFloat32(numericValue(generalNumberText(v))), held) << v;
        EXPECT_EQ(asFileHoldsIt(held), held) << v;
        EXPECT_EQ(toFloat32(numericValue(generalNumberText(held))), held) << v;
        EXPECT_LE(std::fabs(held - v), std::fabs(v) * 1e-6f) << v;
    }
    EXPECT_NE(asFileHoldsIt(53.4210472f), 53.4210472f);
    // Unlike the text form, which caps it, infinity passes through unchanged.
    EXPECT_TRUE(std::isinf(asFileHoldsIt(INFINITY)));
}

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2 and
// "1E+" gives 1. D works as an exponent letter, and overflow caps at DBL_MAX.
TEST(NumericValue, ReadsWhatTheReaderExpects) {
    struct Case {
        const char* text;
        double v;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {" 0 ", 0},
        {" 12 ", 12},
        {"-3.5 ", -3.5},
        {"+7", 7},
        {"\t 2.5E+03 ", 2500},
        {" 1.5e-2", 0.015},
        {"1D2", 100},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"12abc", 12},
        {"abc", 0},
        {"-", 0},
        {"1E", 1},
        {"1E+", 1},
        {" 4 ):text", 4},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1e-999", 0},
        {"0.000000000001e-400", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(numericValue(c.text), c.v) << '"' << c.text << '"';
}

TEST(NumericValue, IntoFieldWidths) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Values out of range clamp instead
    // of wrapping.
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-0.5), 0);
    EXPECT_EQ(toInt16(-1.6), -2);
    EXPECT_EQ(toInt16(70000), INT16_MAX);
    EXPECT_EQ(toInt16(-1e300), INT16_MIN);
    EXPECT_EQ(toInt32(3e9), INT32_MAX);
    EXPECT_EQ(toInt32(65536), 65536);
    EXPECT_EQ(toFloat32(1e300), FLT_MAX);
    EXPECT_EQ(toFloat32(-1e300), -FLT_MAX);
    EXPECT_EQ(toFloat32(0.5), 0.5f);
}
