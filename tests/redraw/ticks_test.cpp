// The tick generators, the tick number texts and the single-zero rule.
#include "draw/axes.h"
#include "model/page_map.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zl;

namespace {

using Values = std::vector<double>;

// The size is asserted first because a failed ASSERT_EQ returns from this helper, which keeps
// got[k] within bounds; the calling test still goes on to its next case. The tolerance is about
// 1e-6 at 1000 and still 1e-9 where 0 is wanted.
void expectValues(const Values& got, const Values& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < want.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9 * (1 + std::fabs(want[k]))) << what << " #" << k;
}

// Multiplies k by the step instead of summing, so rounding errors do not pile up. range(10, 10,
// 10) ends at 100.
Values range(double from, double step, int count) {
    Values v;
    for (int k = 0; k < count; ++k) v.push_back(from + k * step);
    return v;
}

TEST(LinearTicks, EndIsExtendedByAHundredthOfThePitch) {
    struct Case {
        const char* what;
        double s, e, p;
        Values want;
    } cases[] = {
        {"0..10 pitch 2", 0, 10, 2, {0, 2, 4, 6, 8, 10}},
        {"0..9.9 stops at 8", 0, 9.9, 2, {0, 2, 4, 6, 8}},
        {"0..9.99 still draws 10", 0, 9.99, 2, {0, 2, 4, 6, 8, 10}},
        {"negative pitch runs down", 10, 0, -5, {10, 5, 0}},
        {"empty range gives its start", 3, 3, 1, {3}},
        {"pitch 0 gives the start alone", 1, 5, 0, {1}},
        {"start beyond the end", 5, 1, 1, {}},
    };
    for (const Case& c : cases)
        expectValues(linearTickValues(c.s, c.e, c.p, kScaleLinear, {}), c.want, c.what);
}

// These arguments ask for about 1e12 ticks, so the generator has to stop at kMaxTicksPerClass. A
// NaN end has to give an empty list, not one filled up to that cap.
TEST(LinearTicks, ATinyPitchCannotStallTheRedraw) {
    EXPECT_EQ(linearTickValues(0, 1e6, 1e-6, kScaleLinear, {}).size(), size_t(kMaxTicksPerClass));
    EXPECT_TRUE(linearTickValues(0, NAN, 1, kScaleLinear, {}).empty());
}

// The steps are still counted from -2; the values -2, -1 and 0 are left out, which leaves 1, 2 and
// 3.
TEST(LinearTicks, ReciprocalAxisSkipsValuesUpToZero) {
    expectValues(linearTickValues(-2, 3, 1, kScaleReciprocal, {}), {1, 2, 3}, "reciprocal");
}

TEST(LinearTicks, PartialMagnificationAddsTheInnerPitchInsideTheStretch) {
    // Stretch 2..4, divisor 5, pitch 1 over 0..10.
    Values got = linearTickValues(0, 10, 1, kScalePartial, {2, 4, 5});
    // The outer ticks come first, without 3, which lies strictly inside the stretch. The inner
    // ones follow at 1 / 5 = 0.2 from 2 to 4, so both edges stand twice. expectValues compares by
    // position, so this order is part of the result.
    Values want = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 2, 2.2, 2.4, 2.6, 2.8, 3, 3.2, 3.4, 3.6, 3.8, 4};
    expectValues(got, want, "partial");
    // Without a divisor only the outer ticks stand.
    expectValues(linearTickValues(0, 10, 1, kScalePartial, {2, 4, 0}), {0, 1, 2, 4, 5, 6, 7, 8, 9, 10},
                 "no divisor");
    // An extra tick (start = end) inside the stretch is drawn.
    expectValues(linearTickValues(3, 3, 1, kScalePartial, {2, 4, 0}), {3}, "extra tick");
}

TEST(LogTicks, PitchSelectsTheMantissaPattern) {
    Values all;
    for (double decade : {1.0, 10.0, 100.0})
        for (int m = 1; m <= 9; ++m) all.push_back(m * decade);
    all.push_back(1000);
    // The start need not be a tick itself: the first tick is the next value of the pattern, so 3
    // with the pattern 1, 2, 5 begins at 5.
    struct Case {
        const char* what;
        double s, e, p;
        Values want;
    } cases[] = {
        {"pitch 1: every whole mantissa", 1, 1000, 1, all},
        {"pitch 2: 1, 2, 5", 1, 1000, 2, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
        {"pitch 3: 1, 3", 1, 1000, 3, {1, 3, 10, 30, 100, 300, 1000}},
        {"pitch 10: decades", 1, 1000, 10, {1, 10, 100, 1000}},
        {"pitch 20 acts as 2", 1, 100, 20, {1, 2, 5, 10, 20, 50, 100}},
        {"start 3, pitch 2 begins at 5", 3, 100, 2, {5, 10, 20, 50, 100}},
        {"start 9.7 rounds up to the next decade", 9.7, 100, 1, range(10, 10, 10)},
        {"below one", 0.01, 0.1, 10, {0.01, 0.1}},
        {"empty range gives its start", 7, 7, 10, {7}},
    };
    for (const Case& c : cases) expectValues(logTickValues(c.s, c.e, c.p), c.want, c.what);
}

// The limit is e * 1.001: 999.5 gives 1000.4995 and so includes 1000, while 998 gives 998.998 and
// stops at 100.
TEST(LogTicks, EndIsExtendedByATenthOfAPercent) {
    expectValues(logTickValues(1, 999.5, 10), {1, 10, 100, 1000}, "999.5");
    expectValues(logTickValues(1, 998, 10), {1, 10, 100}, "998");
}

TEST(TickNumbers, AlignedDecimalsFollowTheMostPreciseTick) {
    EXPECT_EQ(alignedDecimals(0, 1.5, 0.5), 1);
    EXPECT_EQ(alignedDecimals(0, 1000, 500), 0);
    EXPECT_EQ(alignedDecimals(0, 0.3, 0.25), 2); // 0.25 is counted; 0.5 lies beyond e + 0.1 p
    std::vector<std::string> got;
    for (double v : {0.0, 0.5, 1.0, 1.5}) got.push_back(tickNumberText(v, kScaleLinear, true, 1));
    EXPECT_EQ(got, (std::vector<std::string>{"0.0", "0.5", "1.0", "1.5"}));
}

// The decimals count applies when aligned is true: unaligned, -0.25 keeps both its digits although
// the count is 0. Logarithmic texts begin with a blank. 0.01f widened to double lies slightly
// below 0.01 and must still print as 0.01.
TEST(TickNumbers, TextsOfTheScaleTypes) {
    struct Case {
        double v;
        int16_t type;
        bool aligned;
        int16_t decimals;
        const char* want;
    } cases[] = {
        {0, kScaleLinear, false, 0, "0"},
        {4e-7, kScaleLinear, false, 0, "0"},
        {500, kScaleLinear, false, 0, "500"},
        {-0.25, kScaleLinear, false, 0, "-0.25"},
        {1234567, kScaleLinear, false, 0, "1234567"}, // the integer digits all stay
        {0.123456, kScaleLinear, false, 0, "0.12346"},
        {0, kScaleLinear, true, 2, "0.00"},
        {2, kScaleReciprocal, true, 2, "2.00"},
        {100, kScaleLog, false, 0, " 100"},
        {0.01f, kScaleLog, false, 0, " 0.01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tickNumberText(c.v, c.type, c.aligned, c.decimals), c.want) << c.v;
    }
}

TEST(TickNumbers, FaceOfTheNumbers) {
    EXPECT_EQ(tickNumberFace(2), "Times New Roman");
    EXPECT_EQ(tickNumberFace(3), "Arial");
    EXPECT_EQ(tickNumberFace(7), "Arial");
    EXPECT_EQ(tickNumberFace(0), "\x82\x6c\x82\x72 \x96\xbe\x92\xa9"); // ＭＳ 明朝 in CP932
}

TEST(SingleZero, RuleHoldsOnlyWhenEveryConditionDoes) {
    // The base document meets the whole rule, and each case changes a fresh one, so a false result
    // comes from that case's change alone.
    auto base = [] {
        auto doc = zt::newDocument();
        doc->Opval[kOpvalSingleZero] = 1;
        doc->JikuStyle = 2;
        return doc;
    };
    struct Case {
        const char* what;
        void (*change)(Document&);
        bool on;
    } cases[] = {
        {"arrangement 2, both axes from 0", [](Document&) {}, true},
        {"option off", [](Document& d) { d.Opval[kOpvalSingleZero] = 0; }, false},
        {"logarithmic X", [](Document& d) { d.LogMemoriMX = kScaleLog; }, false},
        {"reciprocal Y", [](Document& d) { d.LogMemoriMY = kScaleReciprocal; }, false},
        {"partial X still counts as linear", [](Document& d) { d.LogMemoriMX = kScalePartial; }, true},
        {"numbered Y ticks off", [](Document& d) { d.NMCheckMY = -1; }, false},
        {"X numbers from 100", [](Document& d) { d.NMemhMX1 = 100; }, false},
        {"X numbers from 100 but a tick at the minimum",
         [](Document& d) {
             d.NMemhMX1 = 100;
             d.MinMFlagMX = -1;
         },
         true},
        {"Y axis from -1", [](Document& d) { d.YScalemin = -1; }, false},
        {"arrangement 3", [](Document& d) { d.JikuStyle = 3; }, true},
        {"arrangement 4 never", [](Document& d) { d.JikuStyle = 4; }, false},
        {"arrangement 8, crossing at 0, whole steps",
         [](Document& d) {
             // In this arrangement the numbers may start below the crossing if whole steps lead
             // there: -1000 is two steps of the reset pitch 500 from 0.
             d.JikuStyle = 8;
             d.NMemhMX1 = -1000;
         },
         true},
        {"arrangement 8, crossing off 0",
         [](Document& d) {
             d.JikuStyle = 8;
             d.JikuCrossX = 10;
         },
         false},
        {"arrangement 9, steps not whole",
         [](Document& d) {
             // From 0 to 900 is 900 / 500 = 1.8 steps, so the rule is off. The next case keeps the
             // 900 but sets the pitch to 0, and the rule holds again.
             d.JikuStyle = 9;
             d.NMemhMY2 = 900;
         },
         false},
        {"arrangement 9, pitch 0",
         [](Document& d) {
             d.JikuStyle = 9;
             d.NMemhMY2 = 900;
             d.NMemPMY = 0;
         },
         true},
    };
    for (const Case& c : cases) {
        auto doc = base();
        c.change(*doc);
        EXPECT_EQ(singleZeroRuleOn(*doc), c.on) << c.what;
    }
}

} // namespace
