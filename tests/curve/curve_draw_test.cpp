// drawCcurve: the sampling rule, descending data, the fit in the work area, the refusals and their
// messages, and curveval's interval search.
#include "curve_fixture.h"

#include <cmath>

namespace {

using namespace zepdll;
using Lines = std::vector<std::vector<int>>;

// Samples of the line y = x as device points, with both factors 100.
std::vector<int> diagonal(std::initializer_list<int> xs) {
    std::vector<int> out;
    for (int x : xs) {
        out.push_back(x * 100);
        out.push_back(x * 100);
    }
    return out;
}

// Both factors are 100 and the offsets 0, so a value of 2.5 lands on device coordinate 250. The
// vectors are copies, so a caller can pass the same data again for the next method.
int16_t curve(std::vector<float> x, std::vector<float> y, float prec, int16_t algo = 0, int16_t kind = 0,
              float leng1 = 0, float leng2 = 0, int16_t opt1 = 1, int16_t opt2 = 1, float df1 = 0,
              float df2 = 0) {
    return drawCcurve(x.data(), y.data(), int16_t(x.size()), RGB(0, 0, 255), 2, opt1, opt2, df1, df2, 100, 0,
                      100, 0, prec, algo, kind, leng1, leng2);
}

// The range and step are in data units, the expected samples in device units, a hundred times
// larger.
struct SamplingCase {
    const char* name;
    float lo, hi, prec;
    std::vector<int> samples;
};
void PrintTo(const SamplingCase& c, std::ostream* os) { *os << c.name; }

class Sampling : public CurvePass, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(Sampling, StepsFromTheLowerEndAndEndsExactlyAtTheUpper) {
    const SamplingCase& c = GetParam();
    ASSERT_EQ(open(), 0);
    // Two points would be drawn as a plain line without a fit, so a third is put halfway. The
    // three are collinear, which lets both methods be held to the same samples.
    const float mid = (c.lo + c.hi) / 2;
    for (int16_t algo : {0, 1}) {
        clearCalls();
        EXPECT_EQ(curve({c.lo, mid, c.hi}, {c.lo, mid, c.hi}, c.prec, algo), 0);
        std::vector<int> expect;
        for (int s : c.samples) expect.insert(expect.end(), {s, s});
        EXPECT_EQ(polylines(), Lines{expect}) << algo;
    }
}

// The upper end is added when the steps miss it: 0, 3, 6, 9 and then 10. When a step lands on it,
// as 1 + 4 * 0.25 = 2 does, it must not appear twice.
INSTANTIATE_TEST_SUITE_P(
    Curve, Sampling,
    ::testing::Values(
        SamplingCase{"RangeTenStepOne", 0, 10, 1, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        SamplingCase{"RangeTenStepThree", 0, 10, 3, {0, 300, 600, 900, 1000}},
        SamplingCase{"NegativeStepAsPositive", 0, 10, -3, {0, 300, 600, 900, 1000}},
        SamplingCase{"LandingOnTheEnd", 1, 2, 0.25f, {100, 125, 150, 175, 200}},
        SamplingCase{"StepBeyondTheRange", 0, 10, 50, {0, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurvePass, SampleLimitDrawsTheFirstSamplesAndReports) {
    ASSERT_EQ(open(11, 100, 100), 0);
    EXPECT_EQ(curve({0, 5, 10}, {0, 5, 10}, 1), 0); // eleven samples fit exactly
    EXPECT_TRUE(msgs.calls.empty());
    clearCalls();
    ASSERT_EQ(open(10, 100, 100), 0);
    // Eleven samples are needed and ten fit. The result is 11, yet the ten samples already taken
    // are still drawn, so a nonzero result does not mean an empty picture.
    EXPECT_EQ(curve({0, 5, 10}, {0, 5, 10}, 1), 11);
    EXPECT_EQ(polylines(), (Lines{diagonal({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})}));
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Memory over in drawCurve."});
    EXPECT_EQ(msgs.calls[0].owner, OwnerWindow);
    EXPECT_EQ(penCalls().back(), "DeleteObject");
}

TEST_F(CurvePass, ZeroStepStaysAtTheLowerEnd) {
    ASSERT_EQ(open(50, 100, 100), 0);
    // With no step X never reaches 10, so only the limit of 50 samples ends the call. The result
    // is the same as for a full buffer, but no line comes out.
    EXPECT_EQ(curve({0, 5, 10}, {0, 5, 10}, 0), 11);
    EXPECT_TRUE(polylines().empty());
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Memory over in drawCurve."});
}

TEST_F(CurvePass, DescendingDataDrawAsAscending) {
    ASSERT_EQ(open(), 0);
    const std::vector<float> x = {0, 1, 2.5f, 4, 6}, y = {1, 3, 2, 2.5f, 0};
    const std::vector<float> rx(x.rbegin(), x.rend()), ry(y.rbegin(), y.rend());
    for (int16_t algo : {0, 1}) {
        clearCalls();
        // The first end condition belongs to the lower X whichever way the data run.
        EXPECT_EQ(curve(x, y, 0.05f, algo, 0, 0, 0, 2, 1, 1.5f, 0), 0);
        const Lines up = polylines();
        clearCalls();
        EXPECT_EQ(curve(rx, ry, 0.05f, algo, 0, 0, 0, 2, 1, 1.5f, 0), 0);
        EXPECT_EQ(polylines(), up) << algo;
        // Two empty drawings would also compare equal, so one line is required before its ends are
        // looked at. They are the points (0, 1) and (6, 0) times 100, lower X first.
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0][0], 0);
        EXPECT_EQ(up[0][1], 100);
        EXPECT_EQ(up[0][up[0].size() - 2], 600);
        EXPECT_EQ(up[0].back(), 0);
    }
}

TEST_F(CurvePass, TwoPointsAreDrawnAsByDrawCline) {
    ASSERT_EQ(open(), 0);
    float x[] = {0, 5}, y[] = {1, 3};
    for (int16_t kind : {0, 1}) {
        clearCalls();
        // End conditions 0 and 9 are used on purpose: with three points a spline with condition 0
        // is refused with result 2.
        const int16_t r1 =
            drawCcurve(x, y, 2, RGB(1, 2, 3), 2, 0, 9, 0, 0, 10, 0, 10, 0, 0.5f, 1, kind, 1, 1);
        const Lines viaCurve = polylines();
        clearCalls();
        const int16_t r2 = drawCline(x, y, 2, RGB(1, 2, 3), 2, 10, 0, 10, 0, 1, kind, 1, 1);
        EXPECT_EQ(r1, r2) << kind;
        EXPECT_EQ(viaCurve, polylines()) << kind;
    }
    EXPECT_TRUE(msgs.calls.empty()); // the invalid end conditions are not looked at
}

TEST_F(CurvePass, NothingForOnePointOrNone) {
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(curve({1}, {1}, 0.1f), 0);
    // An empty vector may have a null data pointer, so the count has to be tested before any point
    // is read.
    EXPECT_EQ(curve({}, {}, 0.1f), 0);
    EXPECT_TRUE(dev->calls.empty()); // not even a pen
}

TEST_F(CurvePass, FitIsLeftInTheWorkAreaByTheChosenMethod) {
    ASSERT_EQ(open(), 0);
    const std::vector<float> x = {0, 1, 3, 4}, y = {0, 2, 1, 1.5f};
    const int n = 4;
    std::vector<float> c(3 * n, 0), d(n), e(n);
    int16_t status = -1;
    for (int16_t algo : {0, 1, 2, -1}) {
        EXPECT_EQ(curve(x, y, 0.1f, algo), 0);
        // The same end conditions as the defaults of curve(), so the direct fit below starts from
        // the same input.
        const float df[2] = {0, 0};
        const int16_t iopt[2] = {1, 1};
        // Only 1 selects Akima; 0, 2 and -1 all have to match the spline.
        if (algo == 1)
            akmin(x.data(), y.data(), n, c.data(), c.data() + n, c.data() + 2 * n, &status);
        else
            splc(x.data(), n, y.data(), df, iopt, c.data(), n, &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(nwork, n);
        // The work area is packed by the number of points, not by its capacity: three coefficient
        // columns of n entries, then X from 3 * n and Y from 4 * n. The last entry of each
        // coefficient column starts no interval and is not compared.
        for (int i = 0; i < n - 1; ++i)
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(cwork[b * n + i], c[b * n + i]) << algo << " " << b << " " << i;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(cwork[3 * n + i], x[i]);
            EXPECT_EQ(cwork[4 * n + i], y[i]);
        }
    }
}

TEST_F(CurvePass, CurveThroughTheSamplesOfACubic) {
    ASSERT_EQ(open(), 0);
    auto p = [](double t) { return t * t * t - 3 * t * t + t + 2; };
    std::vector<float> x, y;
    for (float v : {0.0f, 0.5f, 1.5f, 2.0f, 3.0f}) {
        x.push_back(v);
        y.push_back(float(p(v)));
    }
    // With condition 3 at both ends the spline has to give back the cubic itself, so the samples
    // can be compared with p directly.
    EXPECT_EQ(curve(x, y, 0.125f, 0, 0, 0, 0, 3, 3), 0);
    const Lines lines = polylines();
    ASSERT_EQ(lines.size(), 1u);
    // From 0 to 3 in steps of 0.125 there are 24 steps and so 25 samples, each an X and a Y.
    ASSERT_EQ(lines[0].size(), 25u * 2);
    for (size_t k = 0; k < 25; ++k) {
        // Device coordinates are cut off, not rounded: sample 3 lies at 37.5 and is expected at
        // 37. Y may therefore be almost one unit off, and the tolerance adds a little for the fit.
        EXPECT_EQ(lines[0][2 * k], int(k) * 125 / 10);
        EXPECT_NEAR(lines[0][2 * k + 1], p(k * 0.125) * 100, 1.01) << k;
    }
}

TEST_F(CurvePass, PatternedCurveCutsAsAPatternedLine) {
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(curve({0, 5, 10}, {0, 5, 10}, 1, 0, 2, 2.5f, 1), 0);
    const Lines viaCurve = polylines();
    clearCalls();
    std::vector<float> x, y;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(float(i));
        y.push_back(float(i));
    }
    // These are the eleven samples the curve takes, so the pattern must run on across them just as
    // in a line given point by point. The colours differ, but only the polylines are compared.
    EXPECT_EQ(drawCline(x.data(), y.data(), 11, 0, 2, 100, 0, 100, 0, 1, 2, 2.5f, 1), 0);
    EXPECT_EQ(viaCurve, polylines());
    EXPECT_GT(viaCurve.size(), 3u);
}

struct FitFailure {
    const char* name;
    std::vector<float> x;
    int16_t algo, opt1, opt2;
    int16_t result;
    std::vector<std::string> texts;
};
void PrintTo(const FitFailure& c, std::ostream* os) { *os << c.name; }

class FitFailures : public CurvePass, public ::testing::WithParamInterface<FitFailure> {};

TEST_P(FitFailures, DrawNothingAndReport) {
    const FitFailure& f = GetParam();
    ASSERT_EQ(open(), 0);
    std::vector<float> y(f.x.size(), 1.0f);
    EXPECT_EQ(curve(f.x, y, 0.1f, f.algo, 0, 0, 0, f.opt1, f.opt2), f.result);
    EXPECT_TRUE(polylines().empty());
    EXPECT_EQ(msgs.texts(), f.texts);
    // The pen is already selected when the fit fails, so this path too has to put the old one back
    // before deleting it; a GDI object should not be deleted while selected.
    EXPECT_EQ(penCalls(), (std::vector<std::string>{"SelectObject", "SelectObject", "DeleteObject"}));

    // Without messages the results are the same.
    clearCalls();
    msgs.calls.clear();
    // The last argument 0 turns the messages off; the results must not depend on it.
    ASSERT_EQ(open(1000, 100, 1000, 0), 0);
    EXPECT_EQ(curve(f.x, y, 0.1f, f.algo, 0, 0, 0, f.opt1, f.opt2), f.result);
    EXPECT_TRUE(msgs.calls.empty());
}

// The fit's own status becomes the result. The spline reports the cause first and a second message
// gives the status; Akima yields only the second, which names splc there too. In the closed
// outlines the last X falls back to the first, so the data run neither up nor down.
INSTANTIATE_TEST_SUITE_P(
    Curve, FitFailures,
    ::testing::Values(
        FitFailure{"ClosedOutlineSpline",
                   {0, 1, 2, 0},
                   0,
                   1,
                   1,
                   1,
                   {"(SUBR. SPLC) X SHOULD SATISFY UPWARD ORDER.", "splc, ier=  1"}},
        FitFailure{"ClosedOutlineAkima", {0, 1, 2, 0}, 1, 1, 1, 30000, {"splc, ier=  30000"}},
        FitFailure{"NotMonotoneAkima", {0, 2, 1, 3}, 1, 1, 1, 30000, {"splc, ier=  30000"}},
        FitFailure{
            "EndConditionZero", {0, 1, 2}, 0, 0, 1, 2, {"SUBR. SPLC) invalid argument.", "splc, ier=  2"}},
        FitFailure{
            "EndConditionFour", {0, 1, 2}, 2, 1, 4, 2, {"SUBR. SPLC) invalid argument.", "splc, ier=  2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurvePass, CurveLargerThanTheWorkAreaIsRefused) {
    ASSERT_EQ(open(1000, 4, 1000), 0);
    std::vector<float> x = {0, 1, 2, 3, 4}, y = {0, 1, 0, 1, 0};
    EXPECT_EQ(curve(x, y, 0.5f), 0); // nmax2 + 1 points fit
    EXPECT_EQ(polylines().size(), 1u);
    clearCalls();
    x.push_back(5);
    y.push_back(1);
    for (int16_t algo : {0, 1}) {
        // Only the messages are cleared here. The device calls of both rounds pile up, so that the
        // count below finds one deleted pen for each refusal.
        msgs.calls.clear();
        EXPECT_EQ(curve(x, y, 0.5f, algo), 10);
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Memory over in drawCurve."});
    }
    EXPECT_TRUE(polylines().empty());
    EXPECT_EQ(dev->named("DeleteObject").size(), 2u);
}

TEST_F(CurvePass, CurveValWithoutAFitGivesZero) {
    ASSERT_EQ(open(), 0);
    const std::vector<float> x = {0, 1, 2, 3}, y = {5, 6, 7, 8};
    ASSERT_EQ(curvecal(x.data(), y.data(), 4, 1, 1, 0, 0, 0), 0);
    drawCend(); // the fit goes with the work area
    // Starting from -1 shows that the zero is really written and not just left over.
    float v = -1;
    EXPECT_EQ(curveval(1.5f, &v, 0), 0);
    EXPECT_EQ(v, 0.0f);
    ASSERT_EQ(open(100, 2, 100), 0); // a smaller work area than the earlier fit needed
    v = -1;
    curveval(1.5f, &v, 0);
    EXPECT_EQ(v, 0.0f);
}

TEST_F(CurvePass, CurveValSearchesForwardAndRestarts) {
    ASSERT_EQ(open(), 0);
    const std::vector<float> x = {0, 1, 2, 3}, y = {0, 1, 4, 9};
    // Whatever an earlier curve left where this fit writes no coefficients must not matter.
    for (int i = 0; i < 3 * 4; ++i) cwork[i] = std::nanf("");
    ASSERT_EQ(curvecal(x.data(), y.data(), 4, 1, 1, 0, 0, 1), 0);
    float v = 0;
    curveval(2.5f, &v, 0);
    EXPECT_EQ(isave, 2);
    curveval(3, &v, 1);
    EXPECT_EQ(isave, 3);
    EXPECT_EQ(v, 9.0f);    // the last point itself
    // The search goes on from the interval kept in isave, here 3, and settles on the last
    // interval, 2, although 0.5 lies in interval 0. A caller whose X values go down has to pass 0
    // to start again.
    curveval(0.5f, &v, 1); // no restart: the search does not go back
    EXPECT_EQ(isave, 2);
    curveval(0.5f, &v, 0);
    EXPECT_EQ(isave, 0);
    for (float at : {0.0f, 1.0f, 2.0f}) {
        curveval(at, &v, 0);
        EXPECT_FLOAT_EQ(v, y[size_t(at)]) << at;
    }
}

} // namespace
