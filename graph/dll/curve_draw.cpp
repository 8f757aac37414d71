// Smooth curves: the fit into the work area (data in ascending X, then spline or Akima coefficients),
// the evaluation that walks forward from the interval of the previous sample, and drawCcurve, which
// samples the fit at a fixed step in X from the lower to the upper end.
#include "curve_internal.h"
#include "zepdll.h"

#include <cmath>

namespace zepdll {

int16_t nwork = 0;
int16_t isave = 0;

int16_t curvecal(const float* x, const float* y, int16_t n, int16_t difflag1, int16_t difflag2, float dif1,
                 float dif2, int16_t algo) {
    if (!hGMem) return 10;
    // The work area holds five blocks of n floats; a larger curve, or a pass without a work area,
    // would be written past its end.
    if (!cwork || n > nmax2 + 1) {
        errormessage("Memory over in drawCurve.");
        return 10;
    }
    nwork = n;
    float* X = cwork + 3 * n;
    float* Y = cwork + 4 * n;
    if (n > 0 && x[0] < x[n - 1]) {
        for (int i = 0; i < n; ++i) {
            X[i] = x[i];
            Y[i] = y[i];
        }
    } else {
        for (int i = 0; i < n; ++i) {
            X[n - 1 - i] = x[i];
            Y[n - 1 - i] = y[i];
        }
    }
    int16_t ier = 0;
    if (algo == 1) {
        akmin(X, Y, n, cwork, cwork + n, cwork + 2 * n, &ier);
    } else {
        const float df[2] = {dif1, dif2};
        const int16_t iopt[2] = {difflag1, difflag2};
        splc(X, n, Y, df, iopt, cwork, n, &ier);
    }
    if (ier > 0) {
        errormessage_n("splc, ier= ", ier);
        return ier;
    }
    return 0;
}

int16_t curveval(float x, float* y, int16_t iter) {
    const int n = nwork;
    // Without a fit in the work area there is no curve to evaluate.
    if (!cwork || n < 1 || n > nmax2 + 1) {
        *y = 0;
        return 0;
    }
    const float* X = cwork + 3 * n;
    const float* Y = cwork + 4 * n;
    if (iter == 0) isave = 0;
    int i = isave;
    while (i < n && X[i] <= x) ++i;
    if (i > 0) --i;
    isave = int16_t(i);
    // The last point's coefficients are never written; there the curve is the point itself.
    if (i == n - 1) {
        *y = Y[i];
        return 0;
    }
    const float v = float(static_cast<long double>(x) - X[i]);
    const long double c1 = cwork[i], c2 = cwork[n + i], c3 = cwork[2 * n + i];
    *y = float(((c3 * v + c2) * v + c1) * v + Y[i]);
    return 0;
}

} // namespace zepdll

using namespace zepdll;

int16_t DRAWCCURVE(float* x, float* y, int16_t n, int32_t color0, int16_t linewidth0, int16_t difflag1,
                   int16_t difflag2, float dif1, float dif2, float xmul0, float xadd0, float ymul0,
                   float yadd0, float prec, int16_t algo, int16_t kind, float leng1, float leng2) {
    setCallAttributes(color0, linewidth0, xmul0, xadd0, ymul0, yadd0);
    if (!hGMem) return 10;
    if (n <= 1) return 0;
    if (n == 2)
        return DRAWCLINE(x, y, 2, color0, linewidth0, xmul0, xadd0, ymul0, yadd0, 1, kind, leng1, leng2);

    penselect();
    int16_t result = curvecal(x, y, n, difflag1, difflag2, dif1, dif2, algo);
    if (result > 0) {
        penrestore();
        return result;
    }
    prec = std::fabs(prec);
    float ax = x[0] < x[n - 1] ? x[0] : x[n - 1];
    const float axend = x[0] < x[n - 1] ? x[n - 1] : x[0];

    linestart();
    for (int i = 0;; ++i) {
        if (i >= nmax1) {
            result = 11;
            break;
        }
        const bool last = ax >= axend;
        if (last) ax = axend;
        float ay;
        curveval(ax, &ay, int16_t(i));
        if (kind == 0)
            linestep(ax, ay);
        else
            drawlines(ax, ay, kind, int16_t(i), leng1, leng2);
        if (last) break;
        ax = ax + prec;
    }
    if (result == 11) errormessage("Memory over in drawCurve.");
    lineend();
    penrestore();
    return result;
}
ZEPDLL_ALIAS(DRAWCCURVE, drawCcurve)
