// akmin: three points worked by hand, collinear data, the step without overshoot, a reference computed
// straight from Akima's formulas with the extrapolated slopes formed explicitly, and the refusals.
#include "curve_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace zepdll;

// Fills each coefficient slot before the call, so that a test can tell what akmin wrote from what
// it left alone.
constexpr float Untouched = -12345.0f;

struct Fit {
    std::vector<float> c, d, e;
    int16_t icon = -1;
};

// The arrays have one slot more than there are points, so the refusal test also notices a write
// just past the last point. akmin is expected to return 0 even when it refuses the data; the
// outcome is in icon, which starts at -1 to show a call that never sets it.
Fit fit(const std::vector<float>& x, const std::vector<float>& y) {
    Fit f;
    const size_t n = x.size();
    f.c.assign(n + 1, Untouched);
    f.d.assign(n + 1, Untouched);
    f.e.assign(n + 1, Untouched);
    EXPECT_EQ(akmin(x.data(), y.data(), int16_t(n), f.c.data(), f.d.data(), f.e.data(), &f.icon), 0);
    return f;
}

// The cubic of interval i in Horner form: t is the distance from x[i], not X itself, and y[i] is
// the constant term.
double value(const Fit& f, const std::vector<float>& y, int i, double t) {
    return y[i] + ((double(f.e[i]) * t + f.d[i]) * t + f.c[i]) * t;
}

// Akima's slopes with m[-2], m[-1], m[n-1], m[n] extrapolated, in long double.
std::vector<long double> referenceSlopes(const std::vector<float>& x, const std::vector<float>& y) {
    const int n = int(x.size());
    std::vector<long double> m(n + 3); // m[k] at index k + 2
    for (int i = 0; i < n - 1; ++i)
        m[i + 2] = ((long double)y[i + 1] - y[i]) / ((long double)x[i + 1] - x[i]);
    // The real slopes fill m[2] to m[n], and each outer slope needs its inner neighbour first.
    // Slopes 1 and -0.5 give m[1] = 2.5, then m[0] = 4, and on the other side m[4] = -2, then m[5]
    // = -3.5. At least three points are needed, since m[3] must be a real slope here.
    m[1] = 2 * m[2] - m[3];
    m[0] = 2 * m[1] - m[2];
    m[n + 1] = 2 * m[n] - m[n - 1];
    m[n + 2] = 2 * m[n + 1] - m[n];
    auto M = [&](int k) { return m[k + 2]; };
    std::vector<long double> t(n);
    for (int j = 0; j < n; ++j) {
        // Each side's slope is weighted by the change of slope on the other side, so the steadier
        // side counts more. With no change on either side the quotient would be 0/0, hence the
        // plain mean.
        long double w1 = std::fabs(M(j + 1) - M(j)), w2 = std::fabs(M(j - 1) - M(j - 2));
        t[j] = w1 + w2 < 1e-12L ? (M(j - 1) + M(j)) / 2 : (w1 * M(j - 1) + w2 * M(j)) / (w1 + w2);
    }
    return t;
}

TEST(Akima, ThreePointsWorkedByHand) {
    // m = 1, -0.5; m[-1] = 2.5, m[2] = -2; slopes 1.75, 0.25, -1.25.
    Fit f = fit({0, 1, 3}, {0, 1, 0});
    ASSERT_EQ(f.icon, 0);
    const float expect[2][3] = {{1.75f, -0.75f, 0}, {0.25f, -0.375f, 0}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(f.c[i], expect[i][0]) << i;
        EXPECT_FLOAT_EQ(f.d[i], expect[i][1]) << i;
        EXPECT_NEAR(f.e[i], expect[i][2], 1e-7) << i;
    }
    EXPECT_EQ(f.c[2], Untouched);
    EXPECT_EQ(f.d[2], Untouched);
    EXPECT_EQ(f.e[2], Untouched);
}

TEST(Akima, CollinearDataGiveTheLine) {
    const std::vector<float> x = {-2, -1, 0.5f, 1, 4, 4.5f}, y = {-5, -2, 2.5f, 4, 13, 14.5f};
    Fit f = fit(x, y);
    ASSERT_EQ(f.icon, 0);
    for (int i = 0; i + 1 < int(x.size()); ++i) {
        EXPECT_FLOAT_EQ(f.c[i], 3) << i;
        EXPECT_NEAR(f.d[i], 0, 1e-6) << i;
        EXPECT_NEAR(f.e[i], 0, 1e-6) << i;
    }
}

TEST(Akima, StepStaysFlatWithoutOvershoot) {
    const std::vector<float> x = {0, 1, 2, 3, 4, 5}, y = {0, 0, 0, 1, 1, 1};
    Fit f = fit(x, y);
    ASSERT_EQ(f.icon, 0);
    // Interval 2 is the rise and is checked below. At x = 2 the slopes to the left do not change,
    // so the left slope 0 takes the whole weight; x = 3 mirrors this.
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(f.c[i], 0) << i;
        EXPECT_EQ(f.d[i], 0) << i;
        EXPECT_EQ(f.e[i], 0) << i;
    }
    double last = 0;
    for (int k = 0; k <= 100; ++k) {
        const double v = value(f, y, 2, k / 100.0);
        EXPECT_GE(v, last - 1e-7) << k;
        EXPECT_LE(v, 1 + 1e-7) << k;
        last = v;
    }
    EXPECT_NEAR(value(f, y, 2, 1), 1, 1e-6);
}

TEST(Akima, AgreesWithAkimasFormulas) {
    const std::vector<std::vector<float>> xs = {
        {0, 0.5f, 1.5f, 2, 3.5f, 4, 6, 6.25f},
        {0, 1, 2, 3},
        {-3, -1, 0, 2, 2.5f},
    };
    const std::vector<std::vector<float>> ys = {
        {1, 2, 0.5f, 0.7f, 3, -1, 2, 2.1f},
        {0, 2, 1, 4},
        {0, 1, 1, 3, -2},
    };
    for (size_t s = 0; s < xs.size(); ++s) {
        const auto& x = xs[s];
        const auto& y = ys[s];
        Fit f = fit(x, y);
        ASSERT_EQ(f.icon, 0);
        const std::vector<long double> t = referenceSlopes(x, y);
        for (int i = 0; i + 1 < int(x.size()); ++i) {
            const long double h = (long double)x[i + 1] - x[i];
            EXPECT_NEAR(f.c[i], double(t[i]), 1e-5) << s << ":" << i;
            // The cubic meets both points with the reference slopes at both ends.
            EXPECT_NEAR(value(f, y, i, double(h)), y[i + 1], 1e-5) << s << ":" << i;
            // Derivative of the cubic at the far end of its interval. Matching the next point's
            // slope shows that neighbouring pieces join without a kink.
            const double slopeEnd = f.c[i] + (2.0 * f.d[i] + 3.0 * f.e[i] * double(h)) * double(h);
            EXPECT_NEAR(slopeEnd, double(t[i + 1]), 1e-4) << s << ":" << i;
        }
        EXPECT_EQ(f.c[x.size() - 1], Untouched) << s;
    }
}

TEST(Akima, RefusesFewOrUnorderedPoints) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<float>> xs = {{0, 1},    {0},          {0, 1, 1, 2},
                                                {3, 2, 1}, {0, 2, 1, 3}, {0, nan, 2}};
    for (const auto& x : xs) {
        // Constant Y values are harmless, so each refusal comes from the number or the order of
        // the X values.
        std::vector<float> y(x.size(), 1.0f);
        Fit f = fit(x, y);
        EXPECT_EQ(f.icon, 30000) << x.size();
        for (float v : f.c) EXPECT_EQ(v, Untouched);
        for (float v : f.d) EXPECT_EQ(v, Untouched);
        for (float v : f.e) EXPECT_EQ(v, Untouched);
    }
}

} // namespace
