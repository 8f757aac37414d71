/*
 * Builds small documents, runs the line fits on them and reads the results back from the curve's
 * row of LSQX. That row is both input and output: 0 holds the through-origin switch, 1 and 2 the
 * ends of the X range, 3 the slope and 4 the intercept. Axis types, switch and range therefore
 * have to be set before the call under test. Tables of cases cover the fit and the range check;
 * single tests cover filling the range and the calls made after loading and from dialogs.
 */
#include "fit/least_squares.h"

#include "fake_uiport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace zl;

namespace {

struct Pt {
    float x, y;
};

// A document with one curve per list, each of connection 4.
std::unique_ptr<Document> docWith(const std::vector<std::vector<Pt>>& curves) {
    auto doc = std::make_unique<Document>();
    resetDocument(*doc);
    for (const auto& c : curves) {
        for (const Pt& p : c) {
            // Counting up before storing makes the arrays start at 1: with two curves of two
            // points, the second takes places 3 and 4. The curve is then appended with just its
            // point count.
            ++doc->DataKosu;
            doc->Xdata[doc->DataKosu] = p.x;
            doc->Ydata[doc->DataKosu] = p.y;
        }
        appendCurve(*doc, int16_t(c.size()));
        doc->Gridata[doc->Nseries][kConnection] = kLeastSquaresConnection;
    }
    return doc;
}

struct FitCase {
    const char* name;
    std::vector<Pt> points;
    // The type codes in the cases are 0 linear, 1 logarithmic, 2 reciprocal and 3 partial.
    int16_t xType, yType;
    float origin; // LSQX(i, 0)
    // Both belong to the transformed coordinates: on two log axes y = 10x has slope 1 and
    // intercept ln 10, and on a reciprocal X axis the line runs over 1/x.
    float slope, intercept;
};

class LeastSquares : public ::testing::TestWithParam<FitCase> {};

TEST_P(LeastSquares, SlopeAndIntercept) {
    const FitCase& c = GetParam();
    auto doc = docWith({c.points});
    doc->LogMemoriMX = c.xType;
    doc->LogMemoriMY = c.yType;
    doc->LSQX[1][0] = c.origin;
    fitAllLeastSquares(*doc);
    EXPECT_NEAR(doc->LSQX[1][3], c.slope, 1e-5);
    // Near -1999 neighbouring floats lie about 0.00012 apart, so there this tolerance demands the
    // exact value.
    EXPECT_NEAR(doc->LSQX[1][4], c.intercept, 1e-5);
}

// The last case has mean (1000.5, 2) and X deviations of -0.5, 0 and 0.5, giving slope 1 / 0.5 = 2
// and intercept 2 - 2001 = -1999. A single point fitted freely gives 0 and 0, not a level line
// through it. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeastSquares,
    ::testing::Values(
        FitCase{"Linear", {{1, 2}, {2, 4}, {3, 6}}, 0, 0, 0, 2, 0},
        FitCase{"ThroughOrigin", {{1, 2}, {2, 4}, {3, 6}}, 0, 0, 1, 2, 0},
        // Σtu / Σt² = (1 + 2·3) / (1 + 4) for (1, 1), (2, 3); the free line would be 2t - 1.
        FitCase{"ThroughOriginDiffers", {{1, 1}, {2, 3}}, 0, 0, 1, 7.0f / 5, 0},
        FitCase{"Free", {{1, 1}, {2, 3}}, 0, 0, 0, 2, -1},
        FitCase{"PartialIsLinear", {{1, 1}, {2, 3}}, 3, 3, 1, 7.0f / 5, 0},
        FitCase{"LogLog", {{1, 10}, {10, 100}, {100, 1000}}, 1, 1, 0, 1, float(std::log(10.0))},
        // The switch counts only on linear axes.
        FitCase{"LogIgnoresTheSwitch", {{1, 10}, {10, 100}, {100, 1000}}, 1, 1, 1, 1, float(std::log(10.0))},
        FitCase{"ReciprocalX", {{1, 3}, {0.5f, 5}, {0.25f, 9}}, 2, 0, 0, 2, 1},
        FitCase{"OnePointFree", {{2, 3}}, 0, 0, 0, 0, 0},
        FitCase{"OnePointThroughOrigin", {{2, 3}}, 0, 0, 1, 1.5f, 0}, FitCase{"NoPoints", {}, 0, 0, 0, 0, 0},
        // Nothing to tell a slope from: the level line through the mean.
        FitCase{"AllXEqual", {{2, 1}, {2, 5}}, 0, 0, 0, 0, 3},
        FitCase{"AllXZeroThroughOrigin", {{0, 1}, {0, 5}}, 0, 0, 1, 0, 0},
        // A point a logarithmic axis cannot show takes no part.
        FitCase{"LogSkipsNonPositive",
                {{0, 7}, {1, 10}, {10, 100}, {100, 1000}},
                1,
                1,
                0,
                1,
                float(std::log(10.0))},
        // Close together far from 0: single precision sums would lose the slope.
        FitCase{"FarFromZero", {{1000, 1}, {1000.5f, 2}, {1001, 3}}, 0, 0, 0, 2, -1999}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeastSquaresAll, OnlyCurvesOfConnectionFour) {
    auto doc = docWith({{{1, 2}, {2, 4}}, {{1, 3}, {2, 6}}});
    // The second curve's points would give slope 3, so a slope of 0 shows that it was passed over.
    doc->Gridata[2][kConnection] = 0;
    fitAllLeastSquares(*doc);
    EXPECT_FLOAT_EQ(doc->LSQX[1][3], 2);
    EXPECT_FLOAT_EQ(doc->LSQX[2][3], 0);
    leastSquaresAfterLoad(*doc);
    EXPECT_FLOAT_EQ(doc->LSQX[2][3], 0);
}

TEST(LeastSquaresRange, FilledFromTheCurveWhenEmptyOrReset) {
    auto doc = docWith({{{5, 1}, {-2, 2}, {7, 3}}, {{4, 4}}});
    setAllLeastSquaresRanges(*doc, false);
    EXPECT_FLOAT_EQ(doc->LSQX[1][1], -2);
    EXPECT_FLOAT_EQ(doc->LSQX[1][2], 7);
    EXPECT_FLOAT_EQ(doc->LSQX[2][1], 0); // fewer than 2 points
    EXPECT_FLOAT_EQ(doc->LSQX[2][2], 0);

    // A range counts as empty only when both ends are 0; here just one is, so only the reset flag
    // set to true replaces it with the curve's smallest and largest X.
    doc->LSQX[1][1] = 1;
    doc->LSQX[1][2] = 0; // one end set: kept
    setLeastSquaresRange(*doc, 1, false);
    EXPECT_FLOAT_EQ(doc->LSQX[1][1], 1);
    setLeastSquaresRange(*doc, 1, true);
    EXPECT_FLOAT_EQ(doc->LSQX[1][1], -2);
    EXPECT_FLOAT_EQ(doc->LSQX[1][2], 7);
}

TEST(LeastSquaresRange, AfterTheAxisDialogOnALogAxis) {
    auto doc = docWith({{{1, 10}, {10, 100}, {100, 1000}}});
    doc->LSQX[1][1] = -5;
    doc->LSQX[1][2] = 50;
    doc->XScalemin = 0.5f;
    doc->XScalemax = 200;
    doc->LogMemoriMX = 1;
    doc->LogMemoriMY = 1;
    // An end of -5 has no place on a log axis and becomes the axis minimum 0.5, not the curve's
    // smallest X of 1; the valid 50 stays. The same call also refits the line.
    leastSquaresAfterAxisDialog(*doc);
    EXPECT_FLOAT_EQ(doc->LSQX[1][1], 0.5f);
    EXPECT_FLOAT_EQ(doc->LSQX[1][2], 50);
    EXPECT_NEAR(doc->LSQX[1][3], 1, 1e-6);

    // On a linear axis the ends stay, and an empty range is filled.
    auto lin = docWith({{{1, 10}, {3, 30}}});
    lin->LSQX[1][1] = lin->LSQX[1][2] = 0;
    leastSquaresAfterAxisDialog(*lin);
    EXPECT_FLOAT_EQ(lin->LSQX[1][1], 1);
    EXPECT_FLOAT_EQ(lin->LSQX[1][2], 3);
}

struct RangeCase {
    float axisMin, axisMax;
    int16_t type;
    float a, b;
    bool fits;
    float storedA, storedB; // the ends afterwards
};

class RangeCheck : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeCheck, AgainstTheXAxis) {
    const RangeCase& c = GetParam();
    auto doc = docWith({{{1, 1}, {2, 2}}});
    doc->XScalemin = c.axisMin;
    doc->XScalemax = c.axisMax;
    doc->LogMemoriMX = c.type;
    doc->LSQX[1][1] = c.a;
    doc->LSQX[1][2] = c.b;
    // The check may exchange the two ends in the document, so the stored values are read after it.
    EXPECT_EQ(leastSquaresRangeFits(*doc, 1), c.fits);
    EXPECT_FLOAT_EQ(doc->LSQX[1][1], c.storedA);
    EXPECT_FLOAT_EQ(doc->LSQX[1][2], c.storedB);
}

// The limit is half a span beyond either end, measured as the axis maps values. On a log axis 1 to
// 100 spans two decades, so the limits are 0.1 and 1000. On a reciprocal axis 1 to 10 runs from 1
// to 0.1, so 1/x may reach 1.45 (1/0.6 is too much) or -0.35. The last row shows that the ends are
// exchanged even when the range is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeCheck,
    ::testing::Values(RangeCase{0, 100, 0, 10, 0, true, 0, 10},       // against the axis: exchanged
                      RangeCase{100, 0, 0, 0, 10, true, 10, 0},       // a reversed axis: the other way
                      RangeCase{0, 100, 0, 5, 5, false, 5, 5},        // equal ends
                      RangeCase{0, 100, 0, -50, 150, true, -50, 150}, // half a span out is the limit
                      RangeCase{0, 100, 0, -51, 50, false, -51, 50},
                      RangeCase{0, 100, 3, 10, 151, false, 10, 151},
                      RangeCase{1, 100, 1, 0, 10, false, 0, 10}, // 0 on a log axis
                      RangeCase{1, 100, 1, 0.11f, 999, true, 0.11f, 999},
                      RangeCase{1, 100, 1, 0.09f, 10, false, 0.09f, 10},
                      RangeCase{1, 10, 2, 0.7f, 5, true, 0.7f, 5}, // 1/0.7 is within 1 + 0.45
                      RangeCase{1, 10, 2, 0.6f, 5, false, 0.6f, 5},
                      RangeCase{1, 10, 2, 1, 1000, true, 1, 1000}, // 1/1000 is above 0.1 - 0.45
                      RangeCase{1, 10, 2, 2, -1, false, -1, 2}));

TEST(LeastSquaresLine, ChosenInTheCurveDialog) {
    auto doc = docWith({{{1, 2}, {4, 8}}});
    // One call both fills the range from the curve and fits the line: (8 - 2) / (4 - 1) = 2.
    leastSquaresChosen(*doc, 1);
    EXPECT_FLOAT_EQ(doc->LSQX[1][1], 1);
    EXPECT_FLOAT_EQ(doc->LSQX[1][2], 4);
    EXPECT_FLOAT_EQ(doc->LSQX[1][3], 2);
}

} // namespace
