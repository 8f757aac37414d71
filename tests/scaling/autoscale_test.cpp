/*
 * Checks how axis ranges and tick pitches are derived from the data, and when a graph is rescaled
 * to fit its points. Most tests fill a Document through docWith, run autoscaleDocument or
 * scaleCheck on it and read the axis fields back; roundedRange, decimalSplit, dataExtent and
 * fitTest are also called directly with plain numbers. scaleCheck reports through a FakeUiPort,
 * whose answers have to be queued before the call. The state argument is passed by reference: it
 * goes from 2 to 1 when axes are rewritten and stays 2 when they are left alone.
 */
#include "fit/autoscale.h"

#include "fake_uiport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace zl;

namespace {

// A document whose point store holds the given X and Y values as one curve.
std::unique_ptr<Document> docWith(const std::vector<float>& xs, const std::vector<float>& ys) {
    auto doc = std::make_unique<Document>();
    resetDocument(*doc);
    // The shorter list is filled up with its last value, so a test can give many X values and few
    // Y values. Both lists must be empty or both filled, because back() on an empty vector is
    // undefined.
    size_t n = std::max(xs.size(), ys.size());
    for (size_t i = 0; i < n; ++i) {
        // Points are stored from index 1; slot 0 is not written.
        doc->Xdata[i + 1] = i < xs.size() ? xs[i] : xs.back();
        doc->Ydata[i + 1] = i < ys.size() ? ys[i] : ys.back();
    }
    doc->DataKosu = int16_t(n);
    if (n) appendCurve(*doc, int16_t(n));
    return doc;
}

// lo and hi are the data; the other fields are the expected axis bounds and the pitches of the
// numbered, long and short ticks.
struct RangeCase {
    float lo, hi;
    float min, max, numbered, longP, shortP;
};

class AutoscaleRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AutoscaleRange, MainAndSecondaryXAxesTakeTheRoundedRange) {
    const RangeCase& c = GetParam();
    auto doc = docWith({c.lo, c.hi}, {1, 2});
    // Both axes start as non-linear types, so the check for 0 further down proves that autoscaling
    // sets them back to linear.
    doc->LogMemoriMX = 1;
    doc->LogMemoriSX = 2;
    int16_t state = 2;
    autoscaleDocument(*doc, state);
    EXPECT_EQ(state, 1);
    for (Axis a : {Axis::MX, Axis::SX}) {
        const AxisFields& f = axisFields(a);
        SCOPED_TRACE(f.name);
        EXPECT_FLOAT_EQ(doc.get()->*f.scaleMin, c.min);
        EXPECT_FLOAT_EQ(doc.get()->*f.scaleMax, c.max);
        EXPECT_FLOAT_EQ(doc.get()->*f.NMemP, c.numbered);
        EXPECT_FLOAT_EQ(doc.get()->*f.LMemP, c.longP);
        EXPECT_FLOAT_EQ(doc.get()->*f.SMemP, c.shortP);
        for (auto m : {f.NMemh1, f.LMemh1, f.SMemh1}) EXPECT_FLOAT_EQ(doc.get()->*m, c.min);
        for (auto m : {f.NMemh2, f.LMemh2, f.SMemh2}) EXPECT_FLOAT_EQ(doc.get()->*m, c.max);
        EXPECT_EQ(doc.get()->*f.LogMemori, 0);
    }
}

// The range is first pulled to 0 where the data allow it, and equal values spread to twice their
// size: 4 gives 0..8. The span is then split into m * 10^n, and m picks the pitches: 10 gives 5,
// 1, 0.5; 155 gives 50, 50, 10; 4 gives 1, 1, 0.2; 7 gives 2, 1, 0.5. Bounds move outward to a
// multiple of the unit: with unit 20, -120 stays and 35 becomes 40.
INSTANTIATE_TEST_SUITE_P(
    Examples, AutoscaleRange,
    ::testing::Values(RangeCase{3, 7, 0, 8, 2, 1, 0.5f},                 // hi >= 2 lo: from 0; mantissa 7
                      RangeCase{50, 60, 50, 60, 5, 1, 0.5f},             // span 10: m 1, n 1
                      RangeCase{-120, 35, -120, 40, 50, 50, 10},         // span 155: unit 20
                      RangeCase{4, 4, 0, 8, 2, 1, 0.5f},                 // all equal, positive
                      RangeCase{0, 0, 0, 1000, 500, 100, 50},            // all zero: the reset range
                      RangeCase{-4, -4, -8, 0, 2, 1, 0.5f},              // all equal, negative
                      RangeCase{-7, -3, -8, 0, 2, 1, 0.5f},              // lo <= 2 hi: up to 0
                      RangeCase{-60, -50, -60, -50, 5, 1, 0.5f},         // near each other below 0
                      RangeCase{0, 1000, 0, 1000, 500, 100, 50},         // the reset values
                      RangeCase{0.1f, 1.2f, 0, 1.2f, 0.5f, 0.5f, 0.1f},  // whole multiples stay put
                      RangeCase{0, 0.1f, 0, 0.1f, 0.05f, 0.01f, 0.005f}, // span exactly 10^-1: m 1
                      RangeCase{1, 4, 0, 4, 1, 1, 0.2f}));               // 2 < m <= 5

// Y data of -120..35 round to -120..40. One crossing value is the middle, (-120 + 40) / 2 = -40,
// the others the minimum, and the grid step is a tenth of the span, 160 / 10 = 16. The secondary
// axes take the same range, but their tick checks are -1, which means off.
TEST(Autoscale, CrossingGridAndTickVisibility) {
    auto doc = docWith({0, 1000}, {-120, 35});
    int16_t state = 0;
    autoscaleDocument(*doc, state);
    EXPECT_FLOAT_EQ(doc->JikuCrXM, 500);
    EXPECT_FLOAT_EQ(doc->JikuCrXM2, 0);
    EXPECT_FLOAT_EQ(doc->JikuCrossX, 0);
    EXPECT_FLOAT_EQ(doc->KoushiX, 100);
    EXPECT_FLOAT_EQ(doc->JikuCrYM, -40);
    EXPECT_FLOAT_EQ(doc->JikuCrYM2, -120);
    EXPECT_FLOAT_EQ(doc->JikuCrossY, -120);
    EXPECT_FLOAT_EQ(doc->KoushiY, 16);
    EXPECT_FLOAT_EQ(doc->SYScalemin, -120);
    EXPECT_FLOAT_EQ(doc->SYScalemax, 40);
    for (Axis a : {Axis::MX, Axis::MY}) {
        const AxisFields& f = axisFields(a);
        EXPECT_EQ(doc.get()->*f.NMCheck, 0);
        EXPECT_EQ(doc.get()->*f.LMCheck, 0);
        EXPECT_EQ(doc.get()->*f.SMCheck, 0);
    }
    for (Axis a : {Axis::SX, Axis::SY}) {
        const AxisFields& f = axisFields(a);
        EXPECT_EQ(doc.get()->*f.NMCheck, -1);
        EXPECT_EQ(doc.get()->*f.LMCheck, -1);
        EXPECT_EQ(doc.get()->*f.SMCheck, -1);
    }
}

TEST(Autoscale, NoPointsGiveTheResetAxes) {
    auto doc = docWith({}, {});
    // Stale bounds are planted first, so the reset values below can come only from autoscaling,
    // not from docWith.
    doc->XScalemin = 5;
    doc->YScalemax = 7;
    int16_t state = 0;
    autoscaleDocument(*doc, state);
    EXPECT_FLOAT_EQ(doc->XScalemin, 0);
    EXPECT_FLOAT_EQ(doc->XScalemax, 1000);
    EXPECT_FLOAT_EQ(doc->YScalemax, 1000);
    EXPECT_FLOAT_EQ(doc->NMemPMY, 500);
    EXPECT_FLOAT_EQ(doc->KoushiY, 100);
}

TEST(Autoscale, ValuesThatAreNotFiniteAreLeftOut) {
    const float inf = std::numeric_limits<float>::infinity();
    auto doc = docWith({3, inf, 7, -inf}, {1, 2, 3, 4});
    DataExtent e = dataExtent(*doc, true);
    EXPECT_TRUE(e.any);
    EXPECT_FLOAT_EQ(e.lo, 3);
    EXPECT_FLOAT_EQ(e.hi, 7);
    int16_t state = 0;
    autoscaleDocument(*doc, state);
    EXPECT_FLOAT_EQ(doc->XScalemax, 8);
}

// A first value above the second swaps the bounds and negates the pitches, so stepping from 40
// runs down towards -120. The sizes equal those of the -120..35 example.
TEST(Autoscale, RoundedRangeOfAReversedPairStaysReversed) {
    RoundedRange r = roundedRange(35, -120);
    EXPECT_FLOAT_EQ(r.min, 40);
    EXPECT_FLOAT_EQ(r.max, -120);
    EXPECT_FLOAT_EQ(r.numberedPitch, -50);
    EXPECT_FLOAT_EQ(r.longPitch, -50);
    EXPECT_FLOAT_EQ(r.shortPitch, -10);
}

TEST(Autoscale, SmallSpansKeepDecimalBoundsAndPitches) {
    // Data ending on a whole multiple of a small unit keep it as the bound, and bounds and pitches are
    // the floats nearest their decimal values (written to the graph file as 4E-05, not 4.999999E-05).
    struct Case {
        float a, b;
        float min, max, numbered, longP, shortP;
    } cases[] = {
        {0, 4e-5f, 0, 4e-5f, 1e-5f, 1e-5f, 2e-6f},
        {0, 9.57e-5f, 0, 1e-4f, 2e-5f, 1e-5f, 5e-6f},
        {0, 4.35e-6f, 0, 5e-6f, 1e-6f, 1e-6f, 2e-7f},
        {1e-7f, 4e-7f, 1e-7f, 4e-7f, 1e-7f, 1e-7f, 2e-8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        // roundedRange itself does not pull a range to 0: 1e-7..4e-7 keeps its lower bound, while
        // autoscaleDocument turns 1..4 into 0..4.
        RoundedRange r = roundedRange(c.a, c.b);
        // Compared exactly, because EXPECT_FLOAT_EQ accepts neighbours up to 4 units in the last
        // place and would hide a bound that prints with stray digits.
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
        EXPECT_EQ(r.numberedPitch, c.numbered);
        EXPECT_EQ(r.longPitch, c.longP);
        EXPECT_EQ(r.shortPitch, c.shortP);
    }
}

TEST(Autoscale, UnitTooSmallForTheValuesLeavesThemAlone) {
    // The span asks for a unit of 0.2, and 1e6 / 0.2 is beyond a 16-bit whole number.
    RoundedRange r = roundedRange(1000000.0f, 1000001.3f);
    EXPECT_FLOAT_EQ(r.min, 1000000.0f);
    EXPECT_FLOAT_EQ(r.max, 1000001.3f);
    // The pitch still follows the span of about 1.3, although the bounds were not rounded.
    EXPECT_FLOAT_EQ(r.numberedPitch, 0.5f);
}

// The split is x = m * 10^n with |m| from 1 up to but not including 10 and the sign kept in m:
// -0.3 is -3 * 10^-1. Zero gives 0 for both.
TEST(Autoscale, DecimalSplit) {
    struct Case {
        float x;
        int n;
        float m;
    } cases[] = {{0, 0, 0},      {7, 0, 7},       {10, 1, 1},           {155, 2, 1.55f},
                 {0.05f, -2, 5}, {-0.3f, -1, -3}, {123456, 5, 1.23456f}};
    for (const Case& c : cases) {
        DecimalSplit s = decimalSplit(c.x);
        EXPECT_EQ(s.n, c.n) << c.x;
        EXPECT_NEAR(s.m, c.m, 1e-5) << c.x;
    }
    // A span that overflowed has no exponent; the smallest spans end the search without a hang.
    EXPECT_EQ(decimalSplit(std::numeric_limits<float>::infinity()).m, 0);
    RoundedRange r = roundedRange(0, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(r.min, 0);
}

struct FitCase {
    float axisMin, axisMax;
    int16_t type;
    float lo, hi;
    Fit expected;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, Result) {
    const FitCase& c = GetParam();
    DataExtent e{c.lo, c.hi, true};
    EXPECT_EQ(fitTest(c.axisMin, c.axisMax, c.type, e), c.expected);
}

// Types 1 and 2 are compared as ln x and 1/x, the others as plain values. Data may overshoot the
// axis by half its span on either side: 0..100 accepts -50..150, and 1..10 as reciprocals spans
// 0.9, so the limit is 1.45. Data covering less than a tenth of the axis are too narrow: on
// 1..100000, ln 3 - ln 2 = 0.41 is below 1.15. For types 1 and 2, a value of 0 or less in the data
// or the axis is not allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(FitCase{0, 100, 0, 10, 151, Fit::Beyond}, // beyond half a span above
                      FitCase{0, 100, 0, 10, 149, Fit::Fits},
                      FitCase{0, 100, 0, 10, 150, Fit::Fits},   // the limit itself still fits
                      FitCase{0, 100, 0, -51, 50, Fit::Beyond}, // half a span below
                      FitCase{100, 0, 0, 10, 151, Fit::Beyond}, // a reversed axis is ordered
                      FitCase{0, 1000, 0, 400, 450, Fit::TooNarrow},
                      FitCase{0, 1000, 0, 400, 500, Fit::Fits},      // exactly a tenth
                      FitCase{0, 1000, 3, 400, 450, Fit::TooNarrow}, // partial magnification as linear
                      FitCase{1, 1000, 1, 0, 10, Fit::NotAllowed},
                      FitCase{0, 1000, 1, 1, 10, Fit::NotAllowed}, // the axis itself reaches 0
                      FitCase{1, 1000, 1, 2, 900, Fit::Fits},
                      FitCase{1, 100, 1, 2, 1001, Fit::Beyond}, // ln 1001 > ln 100 + ln 10
                      FitCase{1, 100000, 1, 2, 3, Fit::TooNarrow},
                      FitCase{1, 10, 2, 0.6f, 5, Fit::Beyond}, // 1/0.6 > 1 + 0.45
                      FitCase{1, 10, 2, 1, 5, Fit::Fits}, FitCase{1, 10, 2, 2, 2.1f, Fit::TooNarrow},
                      FitCase{1, 10, 2, -1, 5, Fit::NotAllowed}));

// The same axis type refuses data at or below 0, but an extent without points is accepted before
// its bounds matter.
TEST(FitTest, NoPointsFit) { EXPECT_EQ(fitTest(1, 10, 1, DataExtent{}), Fit::Fits); }

// ---------------------------------------------------------------------------------------------------

TEST(ScaleCheck, DataThatFitChangeNothingAndShowNothing) {
    auto doc = docWith({100, 900}, {100, 900});
    zt::FakeUiPort ui;
    int16_t state = 2;
    EXPECT_FALSE(scaleCheck(*doc, ui, state));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state, 2);
    EXPECT_FLOAT_EQ(doc->NMemPMX, 500);
}

TEST(ScaleCheck, NonPositiveDataOnALogAxisChangeToANormalScale) {
    auto doc = docWith({0, 50}, {100, 900});
    // The axis itself must be positive here, so that the refusal comes from the data point at 0.
    doc->XScalemin = 1;
    doc->LogMemoriMX = 1;
    doc->LogMemoriSX = 1;
    zt::FakeUiPort ui;
    int16_t state = 2;
    EXPECT_TRUE(scaleCheck(*doc, ui, state));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "対数・逆数目盛で、Ｘ≦０のデータがあります。\n通常目盛に変更します。\n");
    EXPECT_EQ(ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(doc->LogMemoriMX, 0);
    EXPECT_EQ(doc->LogMemoriSX, 0);
    EXPECT_FLOAT_EQ(doc->XScalemin, 0);
    EXPECT_FLOAT_EQ(doc->XScalemax, 50);
    // Y fitted and stays as it was.
    EXPECT_FLOAT_EQ(doc->YScalemax, 1000);
    EXPECT_EQ(state, 1);
}

TEST(ScaleCheck, TooNarrowAsksAndNoKeepsTheAxis) {
    auto doc = docWith({400, 450}, {100, 900});
    zt::FakeUiPort ui;
    // Must be queued before the check runs, since an empty queue makes the fake port answer with
    // the default button.
    ui.answers = {IDNO};
    int16_t state = 2;
    EXPECT_FALSE(scaleCheck(*doc, ui, state));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "データのＸの値が小さすぎます。\nグラフのスケールを調整しますか？");
    EXPECT_EQ(ui.messages[0].type, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_FLOAT_EQ(doc->XScalemin, 0);
    EXPECT_FLOAT_EQ(doc->XScalemax, 1000);
    EXPECT_EQ(state, 2);
}

TEST(ScaleCheck, TooNarrowYesRescalesOnlyThatDirection) {
    // X spans 50, below a tenth of 0..1000, and so needs the question; Y spans 800 and fits.
    auto doc = docWith({400, 450}, {100, 900});
    doc->YScalemax = 999; // a direction that fits keeps even an odd value
    zt::FakeUiPort ui;
    ui.answers = {IDYES};
    int16_t state = 2;
    EXPECT_TRUE(scaleCheck(*doc, ui, state));
    EXPECT_FLOAT_EQ(doc->XScalemin, 400);
    EXPECT_FLOAT_EQ(doc->XScalemax, 450);
    EXPECT_FLOAT_EQ(doc->SXScalemax, 450);
    EXPECT_FLOAT_EQ(doc->YScalemax, 999);
    EXPECT_EQ(state, 1);
}

TEST(ScaleCheck, BeyondIsToldAndAdjustedWithoutAsking) {
    // X ends at 151, past the limit 100 + 50, and Y spans 10, less than a tenth of 1000. Both
    // lines share one box, and as one direction is beyond its axis, there is no question even for
    // the narrow one. X then starts from 0, and unit 20 takes 151 up to 160.
    auto doc = docWith({10, 151}, {10, 20});
    doc->XScalemax = 100;
    doc->YScalemax = 1000;
    zt::FakeUiPort ui;
    int16_t state = 0;
    EXPECT_TRUE(scaleCheck(*doc, ui, state));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(
        ui.messages[0].text,
        "データのＸの値が大きすぎます。\nデータのＹの値が小さすぎます。\nグラフのスケールを調整します。");
    EXPECT_EQ(ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_FLOAT_EQ(doc->XScalemax, 160);
    EXPECT_FLOAT_EQ(doc->YScalemin, 0); // 20 is twice 10: from 0
    EXPECT_FLOAT_EQ(doc->YScalemax, 20);
}

// X counts as too large because 1 / 0.6 = 1.67 exceeds the limit 1.45, though 0.6 itself lies
// below the axis minimum. Its type goes back to linear along with that of Y.
TEST(ScaleCheck, ReciprocalAxisAndBothLines) {
    auto doc = docWith({0.6f, 5}, {-5, 5});
    doc->XScalemin = 1;
    doc->XScalemax = 10;
    doc->LogMemoriMX = 2;
    doc->YScalemin = 1;
    doc->LogMemoriMY = 1;
    zt::FakeUiPort ui;
    int16_t state = 0;
    EXPECT_TRUE(scaleCheck(*doc, ui, state));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "データのＸの値が大きすぎます。\n対数・逆数目盛で、Ｙ≦０のデータがあります。\n"
              "通常目盛に変更します。\n");
    EXPECT_EQ(doc->LogMemoriMX, 0);
    EXPECT_EQ(doc->LogMemoriMY, 0);
    EXPECT_FLOAT_EQ(doc->YScalemin, -6); // span 10: unit 2
    EXPECT_FLOAT_EQ(doc->YScalemax, 6);
}

} // namespace
