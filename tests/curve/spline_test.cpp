// splc: coefficients against polynomials the spline must reproduce, a natural spline worked by hand,
// the smoothness conditions, the layout of the coefficient matrix, and the refusals.
#include "curve_fixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace zepdll;

// Fills the coefficient matrix before a call, so an element splc did not write can be told by
// exact comparison. No coefficient expected in these tests comes near it.
constexpr float Untouched = -12345.0f;

// Holds the matrix as splc fills it, column after column with nc elements in each. C takes indices
// from 1, so with nc 5 the element C(2,2) is c[6].
struct Fit {
    std::vector<float> c;
    // splc reports 0, 1 or 2 in these tests, so -1 shows that the status was never set.
    int16_t ier = -1;
    int nc;
    float C(int i, int j) const { return c[(i - 1) + (j - 1) * nc]; }
};

// Condition 1 prescribes the second derivative at an end, 2 the slope, and 3 has the slope
// estimated from the data. df1 and df2 carry the values for 1 and 2. A negative nc stands for as
// many rows as there are points.
Fit fit(const std::vector<float>& x, const std::vector<float>& y, int16_t opt1, int16_t opt2, float df1 = 0,
        float df2 = 0, int nc = -1) {
    Fit f;
    f.nc = nc < 0 ? int(x.size()) : nc;
    f.c.assign(size_t(3 * std::max(f.nc, 1)), Untouched);
    const float df[2] = {df1, df2};
    const int16_t iopt[2] = {opt1, opt2};
    // The return value is 0 even when splc refuses its input, so callers of fit have to look at
    // ier for the outcome.
    EXPECT_EQ(splc(x.data(), int16_t(x.size()), y.data(), df, iopt, f.c.data(), int16_t(f.nc), &f.ier), 0);
    return f;
}

// c3 is the third derivative divided by 6, which is constant for a cubic and therefore needs no
// function.
struct Poly {
    std::function<double(double)> p, dp, ddp;
    double c3;
};

// On [x(k), x(k+1)] the spline of a cubic is its Taylor expansion at x(k).
void expectReproduces(const Fit& f, const std::vector<float>& x, const Poly& p, double tol) {
    // Stops this helper when the fit was refused, so that untouched elements are not compared. The
    // calling test goes on.
    ASSERT_EQ(f.ier, 0);
    // n points make n - 1 intervals, so the loop ends before the last point, which has no row of
    // its own.
    for (int k = 1; k < int(x.size()); ++k) {
        const double xk = x[k - 1];
        EXPECT_NEAR(f.C(k, 1), p.dp(xk), tol) << "C(" << k << ",1)";
        // The quadratic Taylor coefficient is half the second derivative, so the matrix holds
        // p''/2 here and not p'' itself.
        EXPECT_NEAR(f.C(k, 2), p.ddp(xk) / 2, tol) << "C(" << k << ",2)";
        EXPECT_NEAR(f.C(k, 3), p.c3, tol) << "C(" << k << ",3)";
    }
}

// The polynomial is evaluated in double and then rounded to float, so the data are slightly off
// and the comparisons need a tolerance.
std::vector<float> sample(const std::vector<float>& x, const std::function<double(double)>& p) {
    std::vector<float> y;
    for (float v : x) y.push_back(float(p(v)));
    return y;
}

const Poly Cubic{[](double t) { return t * t * t - 2 * t * t + 3 * t - 1; },
                 [](double t) { return 3 * t * t - 4 * t + 3; }, [](double t) { return 6 * t - 4; }, 1};
const Poly Parabola{[](double t) { return 2 * t * t - t + 1; }, [](double t) { return 4 * t - 1; },
                    [](double) { return 4.0; }, 0};

TEST(Spline, TwoPointsGiveTheChord) {
    const std::vector<float> x = {1, 3}, y = {2, 7};
    // The conditions are mixed on purpose: with two points each must lead to the same straight
    // line of slope (7 - 2) / (3 - 1) = 2.5.
    for (auto [o1, o2] : {std::pair<int16_t, int16_t>{1, 1}, {3, 3}, {1, 3}, {2, 2}}) {
        // A prescribed slope has to be the chord's own 2.5 here, since another value would bend
        // the line. The other conditions get 0.
        Fit f = fit(x, y, o1, o2, o1 == 2 ? 2.5f : 0, o2 == 2 ? 2.5f : 0);
        ASSERT_EQ(f.ier, 0);
        EXPECT_FLOAT_EQ(f.C(1, 1), 2.5f) << o1 << o2;
        EXPECT_NEAR(f.C(1, 2), 0, 1e-6) << o1 << o2;
        EXPECT_NEAR(f.C(1, 3), 0, 1e-6) << o1 << o2;
        EXPECT_EQ(f.c[1], Untouched); // row n is not written
    }
}

TEST(Spline, EstimatedEndSlopesReproduceACubic) {
    const std::vector<float> even = {0, 1, 2, 3};
    // Four points determine a cubic, so end slopes estimated from four points can be exact for
    // cubic data. The uneven spacing below checks that the estimate uses the real distances.
    expectReproduces(fit(even, sample(even, Cubic.p), 3, 3), even, Cubic, 2e-5);
    const std::vector<float> uneven = {-1, -0.5f, 0.75f, 1.5f, 3, 4.25f};
    expectReproduces(fit(uneven, sample(uneven, Cubic.p), 3, 3), uneven, Cubic, 2e-4);
}

TEST(Spline, ExactEndConditionsReproduceAParabola) {
    const std::vector<float> x = {0, 0.5f, 1.25f, 2, 3.5f};
    const std::vector<float> y = sample(x, Parabola.p);
    // The slopes passed are those of the parabola, -1 at x = 0 and 13 at x = 3.5. The next fit
    // gives its constant second derivative 4 instead.
    expectReproduces(fit(x, y, 2, 2, float(Parabola.dp(0)), float(Parabola.dp(3.5))), x, Parabola, 1e-5);
    expectReproduces(fit(x, y, 1, 1, 4, 4), x, Parabola, 1e-5);
    // The ends use different conditions, so a value or option applied to the wrong end would spoil
    // the result.
    expectReproduces(fit(x, y, 1, 2, 4, float(Parabola.dp(3.5))), x, Parabola, 1e-5);
    // Three points: the estimate is the parabola through them, so its slopes are exact.
    const std::vector<float> x3 = {0, 1, 3};
    expectReproduces(fit(x3, sample(x3, Parabola.p), 3, 3), x3, Parabola, 1e-5);
}

TEST(Spline, CollinearDataGiveTheLineUnderEveryEndCondition) {
    // The data lie on y = 3x + 1 with uneven spacing, so each row should hold slope 3 and zeros.
    const std::vector<float> x = {-2, -1, 0.5f, 1, 4, 4.5f}, y = {-5, -2, 2.5f, 4, 13, 14.5f};
    // Second derivative 0, the true slope 3, or the estimated slope: each end of a line.
    const std::vector<std::pair<int16_t, float>> ends = {{1, 0}, {2, 3}, {3, 0}};
    // Pairs each left condition with each right one, nine fits in all.
    for (auto [o1, d1] : ends)
        for (auto [o2, d2] : ends) {
            Fit f = fit(x, y, o1, o2, d1, d2);
            ASSERT_EQ(f.ier, 0);
            for (int k = 1; k < int(x.size()); ++k) {
                EXPECT_NEAR(f.C(k, 1), 3, 2e-5) << o1 << o2 << " k=" << k;
                EXPECT_NEAR(f.C(k, 2), 0, 2e-5) << o1 << o2 << " k=" << k;
                EXPECT_NEAR(f.C(k, 3), 0, 2e-5) << o1 << o2 << " k=" << k;
            }
        }
}

TEST(Spline, NaturalSplineWorkedByHand) {
    // M(1) = M(3) = 0 and 2 M(2) = 6 ((0 - 1) - (1 - 0)) / 2, so M(2) = -3.
    Fit f = fit({0, 1, 2}, {0, 1, 0}, 1, 1);
    ASSERT_EQ(f.ier, 0);
    // With steps of 1 the rows follow from M = 0, -3, 0. C(1,1) is 1 - (2 * 0 - 3) / 6 = 1.5,
    // C(2,2) is M(2) / 2 = -1.5 and C(1,3) is (M(2) - M(1)) / 6 = -0.5.
    const float expect[2][3] = {{1.5f, 0, -0.5f}, {0, -1.5f, 0.5f}};
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(f.C(k, j), expect[k - 1][j - 1], 1e-6) << k << "," << j;
    // A second derivative given at the ends: M(1) = df(1), M(3) = df(2).
    Fit g = fit({0, 1, 2}, {0, 1, 0}, 1, 1, 2, -4);
    ASSERT_EQ(g.ier, 0);
    // C(1,2) is half of the prescribed 2. The right end has no row, so its second derivative is
    // taken from the last row at t = 1, as 2 C(2,2) + 6 C(2,3).
    EXPECT_NEAR(g.C(1, 2), 1, 1e-6);
    EXPECT_NEAR(2 * g.C(2, 2) + 6 * g.C(2, 3), -4, 1e-5);
}

TEST(Spline, InterpolatesWithContinuousDerivatives) {
    const std::vector<float> x = {0, 0.3f, 1.1f, 1.5f, 2.8f, 3, 4.4f, 6};
    const std::vector<float> y = {1, -0.5f, 2, 2.2f, 0.1f, 0.4f, 3, -1};
    // An end with condition 3 ignores its df value, so the checks at the bottom look only at ends
    // with condition 1 or 2.
    for (auto [o1, o2] : {std::pair<int16_t, int16_t>{1, 1}, {2, 3}, {3, 2}, {3, 3}}) {
        Fit f = fit(x, y, o1, o2, 0.5f, -0.25f);
        ASSERT_EQ(f.ier, 0);
        const int n = int(x.size());
        // Evaluates row k at distance t from its left point: the value, the slope or the second
        // derivative. The value starts from y, which the matrix does not hold.
        auto at = [&](int k, double t, int deriv) {
            const double a = f.C(k, 1), b = f.C(k, 2), c = f.C(k, 3);
            if (deriv == 0) return y[k - 1] + ((c * t + b) * t + a) * t;
            if (deriv == 1) return a + (2 * b + 3 * c * t) * t;
            return 2 * b + 6 * c * t;
        };
        for (int k = 1; k < n; ++k) {
            const double h = double(x[k]) - x[k - 1];
            EXPECT_NEAR(at(k, h, 0), y[k], 1e-4) << k;
            // Only inner points join two rows, so the comparison is left out at the last point.
            if (k + 1 < n) {
                EXPECT_NEAR(at(k, h, 1), at(k + 1, 0, 1), 1e-3) << k;
                EXPECT_NEAR(at(k, h, 2), at(k + 1, 0, 2), 1e-3) << k;
            }
        }
        // The right end is reached by running the last row over its whole interval. Rounding grows
        // on the way, hence the wider tolerance than at the left end, where t is 0.
        const double hn = double(x[n - 1]) - x[n - 2];
        if (o1 == 1) {
            EXPECT_NEAR(at(1, 0, 2), 0.5, 1e-5);
        }
        if (o1 == 2) {
            EXPECT_NEAR(at(1, 0, 1), 0.5, 1e-5);
        }
        if (o2 == 1) {
            EXPECT_NEAR(at(n - 1, hn, 2), -0.25, 1e-3);
        }
        if (o2 == 2) {
            EXPECT_NEAR(at(n - 1, hn, 1), -0.25, 1e-3);
        }
    }
}

TEST(Spline, LeadingDimensionPlacesTheColumns) {
    const std::vector<float> x = {0, 1, 2}, y = {0, 1, 0};
    // Five rows for three points spread the columns apart: they begin at elements 0, 5 and 10.
    Fit f = fit(x, y, 1, 1, 0, 0, 5);
    ASSERT_EQ(f.ier, 0);
    EXPECT_NEAR(f.c[0], 1.5f, 1e-6);   // C(1,1)
    EXPECT_NEAR(f.c[6], -1.5f, 1e-6);  // C(2,2)
    EXPECT_NEAR(f.c[10], -0.5f, 1e-6); // C(1,3)
    // These are rows 3 to 5 of each column. Row 3 is that of the last point, so it must stay
    // untouched along with the padding.
    for (int i : {2, 3, 4, 7, 8, 9, 12, 13, 14}) EXPECT_EQ(f.c[i], Untouched) << i;
    // The smallest leading dimension, n - 1, is enough.
    Fit g = fit(x, y, 1, 1, 0, 0, 2);
    EXPECT_EQ(g.ier, 0);
    // With two rows C(2,3) is c[5], the last element of the matrix.
    EXPECT_NEAR(g.C(2, 3), 0.5f, 1e-6);
}

struct Refusal {
    const char* name;
    std::vector<float> x;
    int16_t opt1, opt2;
    int nc;
    int16_t ier;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class SplineRefusals : public CurvePass, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SplineRefusals, SetTheStatusShowTheMessageAndWriteNothing) {
    const Refusal& r = GetParam();
    ASSERT_EQ(open(), 0);
    // y gets one element too many and x a trailing zero, so that the NoPoints row still passes
    // pointers to real elements.
    std::vector<float> y(r.x.size() + 1, 1.0f), x = r.x;
    x.push_back(0);
    // Thirty elements are more than the largest row needs, 3 * 4, so a stray write a little past
    // the matrix would be seen as well.
    std::vector<float> c(30, Untouched);
    const float df[2] = {0, 0};
    const int16_t iopt[2] = {r.opt1, r.opt2};
    int16_t ier = -1;
    EXPECT_EQ(splc(x.data(), int16_t(r.x.size()), y.data(), df, iopt, c.data(), int16_t(r.nc), &ier), 0);
    EXPECT_EQ(ier, r.ier);
    for (float v : c) EXPECT_EQ(v, Untouched);
    // The status selects the text: 1 for abscissas out of order, 2 for a bad count, condition or
    // leading dimension.
    const char* text =
        r.ier == 1 ? "(SUBR. SPLC) X SHOULD SATISFY UPWARD ORDER." : "SUBR. SPLC) invalid argument.";
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{text});
    ASSERT_EQ(msgs.calls.size(), 1u);
    EXPECT_EQ(msgs.calls[0].owner, OwnerWindow);
    EXPECT_FALSE(msgs.calls[0].hasCaption);
    EXPECT_EQ(msgs.calls[0].type, MB_OK);
}

const float NaN = std::numeric_limits<float>::quiet_NaN();

// LeftConditionZero also has falling x but expects 2, so the arguments are checked before the
// order. In NoNumber a comparison with the NaN is false, so the order test has to demand that x
// rises rather than look for a fall.
INSTANTIATE_TEST_SUITE_P(Curve, SplineRefusals,
                         ::testing::Values(Refusal{"OnePoint", {1}, 1, 1, 1, 2},
                                           Refusal{"NoPoints", {}, 1, 1, 1, 2},
                                           Refusal{"LeadingDimensionTooSmall", {0, 1, 2}, 1, 1, 1, 2},
                                           Refusal{"LeftConditionZero", {2, 1, 0}, 0, 1, 3, 2},
                                           Refusal{"RightConditionFour", {0, 1, 2}, 1, 4, 3, 2},
                                           Refusal{"EqualNeighbours", {0, 1, 1, 2}, 1, 1, 4, 1},
                                           Refusal{"Decreasing", {3, 2, 1}, 3, 3, 3, 1},
                                           Refusal{"NoNumber", {0, NaN, 2}, 1, 1, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurvePass, SplineRefusalsAreSilentWithoutMessages) {
    ASSERT_EQ(open(100, 10, 10, 0), 0);
    Fit f = fit({0, 0}, {1, 1}, 1, 1);
    // Turning messages off changes only what is shown. The status still tells the caller that the
    // two equal abscissas were refused.
    EXPECT_EQ(f.ier, 1);
    EXPECT_TRUE(msgs.calls.empty());
}

} // namespace
