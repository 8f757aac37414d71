// Series extraction in both layouts, with the X window and generated X, and the block copies.
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

using namespace datatest;
using Points = std::vector<std::pair<float, float>>;

// The return value of an extraction with the points found in the output arrays, which are also
// collected when the result is -1.
struct Series {
    int16_t result;
    Points points;
};

// Sets the parser's settings as a side effect, with every line stored and tabs as separators.
Table table(const std::string& text) {
    open_settings();
    Table t;
    t.read(text);
    return t;
}

// One extra element, preset to -99, follows the capacity. On -1 the arrays are full, so cap points
// are collected and the element checked is the one behind the capacity; otherwise it is the one
// right after the last point.
Series store(Table& t, int16_t cx, int16_t cy, int16_t cap = 100) {
    std::vector<float> x(size_t(cap) + 1, -99.0f);
    std::vector<float> y(size_t(cap) + 1, -99.0f);
    Series s;
    s.result = VarStore(t.varX.data(), t.varFlag.data(), t.varN.data(), t.linecount, cx, cy, x.data(),
                        y.data(), cap);
    const int n = s.result < 0 ? cap : s.result;
    for (int i = 0; i < n; ++i) s.points.emplace_back(x[size_t(i)], y[size_t(i)]);
    EXPECT_EQ(x[size_t(n)], -99.0f) << "nothing behind the points";
    return s;
}

// Same scheme as store, with X generated from the values last given to VarStoreYonlyParam. Here
// the Y array is checked for a write behind the points.
Series store_yonly(Table& t, int16_t cy, int16_t cap = 100) {
    std::vector<float> x(size_t(cap) + 1, -99.0f);
    std::vector<float> y(size_t(cap) + 1, -99.0f);
    Series s;
    s.result = VarStoreYonly(t.varX.data(), t.varFlag.data(), t.varN.data(), t.linecount, cy, x.data(),
                             y.data(), cap);
    const int n = s.result < 0 ? cap : s.result;
    for (int i = 0; i < n; ++i) s.points.emplace_back(x[size_t(i)], y[size_t(i)]);
    EXPECT_EQ(y[size_t(n)], -99.0f) << "nothing behind the points";
    return s;
}

// A line gives a point only if both columns exist and hold numbers: "2 x" and "4" drop out for
// columns 0 and 1. Column 3 is on no line, which gives 0 points and not an error.
TEST(VarStoreColumns, PointsFromLinesWithBothNumbers) {
    Table t = table("1 10\n2 x\n3 30\n4\n5 50 7\n");
    VarStoreParam(0, 0, 0, -1);
    Series s = store(t, 0, 1);
    EXPECT_EQ(s.result, 3);
    EXPECT_EQ(s.points, (Points{{1, 10}, {3, 30}, {5, 50}}));
    s = store(t, 2, 0);
    EXPECT_EQ(s.points, (Points{{7, 5}}));
    s = store(t, 1, 1);
    EXPECT_EQ(s.points, (Points{{10, 10}, {30, 30}, {50, 50}}));
    EXPECT_EQ(store(t, 3, 0).result, 0);
}

TEST(VarStoreColumns, XWindowIncludesItsEndsInEitherOrder) {
    Table t = table("1 10\n2 x\n3 30\n0.5 5\n2.5 25\n");
    // The limits come larger first. X values 0.5 and 2.5 lie on the ends and stay in, while 3
    // falls out. With the window off, 3 comes back and makes four points.
    VarStoreParam(-1, 2.5f, 0.5f, -1);
    EXPECT_EQ(store(t, 0, 1).points, (Points{{1, 10}, {0.5f, 5}, {2.5f, 25}}));
    VarStoreParam(0, 2.5f, 0.5f, -1);
    EXPECT_EQ(store(t, 0, 1).result, 4);
}

// The two texts hold the same three points, once in columns and once in rows, so both layouts must
// give the same results. With room for two, the first two points are written before -1 is
// returned; room for exactly three is enough.
TEST(VarStoreCapacity, FullArraysReturnMinusOne) {
    struct Case {
        const char* text;
        int16_t layout;
    } cases[] = {{"1 10\n2 20\n3 30\n", -1}, {"1 2 3\n10 20 30\n", 0}};
    for (const Case& c : cases) {
        Table t = table(c.text);
        VarStoreParam(0, 0, 0, c.layout);
        const Series two = store(t, 0, 1, 2);
        EXPECT_EQ(two.result, -1) << c.layout;
        EXPECT_EQ(two.points, (Points{{1, 10}, {2, 20}})) << c.layout;
        EXPECT_EQ(store(t, 0, 1, 3).result, 3) << c.layout;
        EXPECT_EQ(store(t, 0, 1, 0).result, -1) << c.layout;
        EXPECT_EQ(store_yonly(t, 1, 2).result, -1) << c.layout;
        EXPECT_EQ(store_yonly(t, 1, 3).result, 3) << c.layout;
    }
    // Points left out by the window need no room.
    Table t = table("1 10\n2 20\n3 30\n");
    // The window from 0 to 2 removes the third point before room is checked, so two places
    // suffice.
    VarStoreParam(-1, 0, 2, -1);
    EXPECT_EQ(store(t, 0, 1, 2).result, 2);
}

// The second pair lacks a number, and the 4 has no partner because the other line is shorter. A
// window from 100 to 200 would drop every point if rows used it.
TEST(VarStoreRows, PointsFromTwoLines) {
    Table t = table("1 2 3 4\n10 x 30\n");
    VarStoreParam(-1, 100, 200, 0);
    Series s = store(t, 0, 1);
    EXPECT_EQ(s.points, (Points{{1, 10}, {3, 30}})) << "the window is not applied";
    EXPECT_EQ(store(t, 1, 0).points, (Points{{10, 1}, {30, 3}}));
    EXPECT_EQ(store(t, 0, 2).result, 0);
    EXPECT_EQ(store(t, 2, 0).result, 0);
}

TEST(VarStoreRows, LinesFarIntoTheTable) {
    std::string text;
    for (int r = 0; r < 50; ++r) text += r % 3 ? "1 x 2\n" : "a 5 b 6\n";
    text += "7 8 9\nx 10 11 12\n";
    Table t = table(text);
    VarStoreParam(0, 0, 0, 0);
    EXPECT_EQ(store(t, 50, 51).points, (Points{{8, 10}, {9, 11}}));
}

// A line without a number gives no point and does not advance X, so 7 gets 0.5 and not 1. A value
// dropped by the window does advance it: 5 at X = 0 is left out, yet 7 keeps 0.5.
TEST(VarStoreYonly, GeneratedXInColumns) {
    Table t = table("5\nx\n7\n9 1\n");
    VarStoreYonlyParam(0, 0.5f);
    VarStoreParam(0, 0, 0, -1);
    EXPECT_EQ(store_yonly(t, 0).points, (Points{{0, 5}, {0.5f, 7}, {1, 9}}));
    EXPECT_EQ(store_yonly(t, 1).points, (Points{{0, 1}}));
    VarStoreParam(-1, 0.4f, 1, -1);
    EXPECT_EQ(store_yonly(t, 0).points, (Points{{0.5f, 7}, {1, 9}})) << "X advances under the window";
    VarStoreParam(-1, 10, 20, -1);
    EXPECT_EQ(store_yonly(t, 0).result, 0);
}

// Field number -1 takes all numbers of the table in stored order, without regard to lines, and
// ignores the window in both layouts. Any other number picks a row or a column, depending on the
// layout.
TEST(VarStoreYonly, EveryValueAndRows) {
    Table t = table("1 2\nx 4\n");
    VarStoreYonlyParam(0, 0.5f);
    VarStoreParam(-1, 5, 6, 0);
    EXPECT_EQ(store_yonly(t, -1).points, (Points{{0, 1}, {0.5f, 2}, {1, 4}}));
    EXPECT_EQ(store_yonly(t, 1).points, (Points{{0, 4}}));
    EXPECT_EQ(store_yonly(t, 2).result, 0);
    VarStoreParam(-1, 5, 6, -1);
    EXPECT_EQ(store_yonly(t, -1).result, 3) << "no window for every value";
    EXPECT_EQ(store_yonly(t, -1, 2).result, -1);
}

// X is built by repeated float addition, so the rounding of each step carries into the next. The
// loop repeats the same additions and expects exact equality; a multiplication would give another
// value at the last point.
TEST(VarStoreYonly, StepsAccumulateInSinglePrecision) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "1\n";
    Table t = table(text);
    VarStoreYonlyParam(0.1f, 0.1f);
    VarStoreParam(0, 0, 0, -1);
    Series s = store_yonly(t, 0, 1000);
    ASSERT_EQ(s.result, 1000);
    float x = 0.1f;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(s.points[size_t(i)].first, x) << i;
        x = x + 0.1f;
    }
    EXPECT_NE(s.points[999].first, 0.1f + 999 * 0.1f) << "not initial + m * step";
}

// For VarStoreYonly -1 is a valid request for every value, so its first invalid number is -2.
TEST(VarStoreGuards, NegativeFieldNumbersGiveNoPoints) {
    Table t = table("1 2\n3 4\n");
    for (int16_t layout : {-1, 0}) {
        VarStoreParam(0, 0, 0, layout);
        EXPECT_EQ(store(t, -1, 0).result, 0);
        EXPECT_EQ(store(t, 0, -2).result, 0);
        EXPECT_EQ(store_yonly(t, -2).result, 0);
    }
}

// Counts of zero and below copy nothing. The short copies add no terminator: the dashes behind
// "abc" survive, and the string still ends at the zero dest began with.
TEST(CopyData, PlainAndWithOffsets) {
    char src[] = "abcdefgh";
    char dest[9] = "--------";
    CopyDataC(src, dest, 3);
    EXPECT_STREQ(dest, "abc-----");
    copydataC(src + 5, dest + 6, 2);
    EXPECT_STREQ(dest, "abc---fg");
    CopyDataC(src, dest, 0);
    CopyDataC(src, dest, -5);
    EXPECT_STREQ(dest, "abc---fg");

    std::vector<char> big(200000, 'x');
    std::vector<char> out(200000, '.');
    big[150000] = 'A';
    big[150001] = 'B';
    // Both offsets lie above 65535, so an offset cut to 16 bits would miss the two letters. The
    // neighbours on each side show that exactly two bytes were written.
    CopyDataHC(big.data(), 150000, out.data(), 120000, 2);
    EXPECT_EQ(out[120000], 'A');
    EXPECT_EQ(out[120001], 'B');
    EXPECT_EQ(out[120002], '.');
    EXPECT_EQ(out[119999], '.');
    copydataHC(big.data(), 0, out.data(), 0, 1);
    EXPECT_EQ(out[0], 'x');
}

} // namespace
