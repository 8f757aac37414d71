// Akima's interpolation (1970): the slope at each point is a mean of the neighbouring chord slopes,
// weighted by how much the slopes change on the far side, so a step stays flat on both sides. One sweep
// with a window of chord slopes; the two slopes beyond each end are extrapolated linearly, and the
// weights that would use them follow from that extrapolation without being formed.
#include "curve_internal.h"

#include <cmath>

namespace zepdll {

namespace {

float chordwidth(const float* x, int i) { return float(static_cast<long double>(x[i + 1]) - x[i]); }

float chordslope(const float* y, float h, int i) {
    return float((static_cast<long double>(y[i + 1]) - y[i]) / h);
}

float weighted(float mleft, float mright, float w1, float w2) {
    if (w1 == w2) return float(mleft + (static_cast<long double>(mright) - mleft) * 0.5L);
    return float((static_cast<long double>(w1) * mleft + static_cast<long double>(w2) * mright) /
                 (static_cast<long double>(w1) + w2));
}

// The cubic on one interval from its chord slope s and the slopes t0, t1 at its ends.
void interval(int i, float h, float s, float t0, float t1, float* c, float* d, float* e) {
    const long double sum = static_cast<long double>(t0) + t1;
    c[i] = t0;
    d[i] = float((3.0L * s - sum - t0) / h);
    e[i] = float((sum - 2.0L * s) / (static_cast<long double>(h) * h));
}

} // namespace

int16_t akmin(const float* x, const float* y, int16_t n, float* c, float* d, float* e, int16_t* icon) {
    if (n < 3) {
        *icon = 30000;
        return 0;
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Written so that an X that is no number also fails.
        if (!(x[i] < x[i + 1])) {
            *icon = 30000;
            return 0;
        }
    }

    // Window: m[j-1], m[j] and the weight |m[j] - m[j-1]|; wfar is |m[j-1] - m[j-2]|.
    float hprev = chordwidth(x, 0);
    float mprev = chordslope(y, hprev, 0);
    float hcur = chordwidth(x, 1);
    float mcur = chordslope(y, hcur, 1);
    float wnear = float(std::fabs(static_cast<long double>(mcur) - mprev));
    float wfar = wnear; // |m[0] - m[-1]| equals |m[1] - m[0]| by the extrapolation
    const float mbefore = float(2.0L * mprev - mcur);
    float tprev = float((static_cast<long double>(mbefore) + mprev) * 0.5L);

    for (int j = 1; j <= n - 2; ++j) {
        float mnext = 0, hnext = 0, w1;
        if (j + 1 <= n - 2) {
            hnext = chordwidth(x, j + 1);
            mnext = chordslope(y, hnext, j + 1);
            w1 = float(std::fabs(static_cast<long double>(mnext) - mcur));
        } else {
            w1 = wnear; // |m[n-1] - m[n-2]| equals |m[n-2] - m[n-3]| by the extrapolation
        }
        const float t = weighted(mprev, mcur, w1, wfar);
        interval(j - 1, hprev, mprev, tprev, t, c, d, e);
        tprev = t;
        wfar = wnear;
        wnear = w1;
        if (j + 1 <= n - 2) {
            hprev = hcur;
            mprev = mcur;
            hcur = hnext;
            mcur = mnext;
        }
    }
    // The last interval: mprev, mcur are m[n-3], m[n-2].
    const float mafter = float(2.0L * mcur - mprev);
    const float tlast = float((static_cast<long double>(mcur) + mafter) * 0.5L);
    interval(n - 2, hcur, mcur, tprev, tlast, c, d, e);
    *icon = 0;
    return 0;
}

} // namespace zepdll
