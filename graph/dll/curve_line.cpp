// Lines: the world-to-device transform, the point buffer that collects device points and hands them to
// Polyline, the dash tracer that cuts a path into dashes and gaps by world length, and the drawCline
// export. The transform lives here, beside the loops that take it for every point.
#include "curve_internal.h"
#include "gdi.h"
#include "zepdll.h"

#include <cmath>
#include <cstdlib>

namespace zepdll {

int16_t npoint = 0;
int16_t drawflag = 0;
int16_t xxold = 0, yyold = 0;

int16_t bwflag = 1;
int16_t statuscount = 0;
float xold = 0, yold = 0;
float rold = 0;

namespace {

// A sum that is whole, or too large for the double's quick truncation, in extended arithmetic.
[[gnu::noinline]] int16_t todeviceExtended(float v, float mul, float add) {
    const long double whole = std::trunc(static_cast<long double>(v) * mul + add);
    if (whole >= -2147483648.0L && whole <= 2147483647.0L) return int16_t(uint16_t(uint32_t(int32_t(whole))));
    if (!std::isfinite(whole)) return 0;
    // Far outside the device range: the remainder is exact and has the same low 16 bits.
    return int16_t(uint16_t(uint32_t(int32_t(std::fmod(whole, 65536.0L)))));
}

// The product of two floats is exact in a double. Unless the sum then rounds to a whole number, it lies
// farther from every whole number than either rounding can carry it, so the double truncates as the
// extended sum would; only whole sums need the slower extended arithmetic.
inline int16_t deviceCoord(float v, float mul, float add) {
    const double fast = double(v) * mul + add;
    if (std::fabs(fast) < 0x1p53) {
        const int64_t whole = int64_t(fast);
        if (double(whole) != fast) return int16_t(uint16_t(uint64_t(whole)));
    }
    return todeviceExtended(v, mul, add);
}

} // namespace

int16_t todevice(float v, float mul, float add) { return deviceCoord(v, mul, add); }

void penselect() {
    hPen = CreatePen(PS_SOLID, linewidth, COLORREF(color));
    hOldPen = SelectObject(ahDC, hPen);
}

void penrestore() {
    select_sub(ahDC, hOldPen, BLACK_PEN);
    DeleteObject(hPen);
}

void linestart() {
    npoint = 0;
    drawflag = 1;
}

void linestep(float x1, float y1) {
    if (npoint >= nmax1) return;
    int16_t xx = deviceCoord(x1, xmul, xadd);
    int16_t yy = deviceCoord(y1, ymul, yadd);
    if (npoint == 0 || xx != xxold || yy != yyold) {
        linedata[npoint].x = xx;
        linedata[npoint].y = yy;
        ++npoint;
    }
    xxold = xx;
    yyold = yy;
}

void lineend() {
    if (drawflag && npoint >= 2) cPolyline(ahDC, linedata, npoint);
    drawflag = 0;
}

int16_t cPolyline(HDC dc, const POINT* pts, int16_t n) {
    // A chunk needs two points to draw and to share one with the next.
    const int chunk = nmax3 < 2 ? 2 : nmax3;
    int16_t result = 0;
    int k = 0;
    int left = n;
    while (left > chunk) {
        result = Polyline(dc, pts + k, chunk);
        k += chunk - 1;
        left -= chunk - 1;
    }
    if (left >= 2) result = Polyline(dc, pts + k, left);
    return result;
}

void drawlines(float x, float y, int16_t kind, int16_t iflag, float leng1, float leng2) {
    if (kind == 0) {
        if (iflag == 0) linestart();
        linestep(x, y);
        return;
    }
    if (iflag == 0) {
        xold = x;
        yold = y;
        rold = 0;
        bwflag = 1;
        statuscount = 0;
        linestep(x, y);
        return;
    }
    // Cuts that do not move the tracer (elements of no length, or shorter than a float step at this
    // distance from the origin) would repeat for ever; after a whole cycle of them the segment is taken
    // into the current element.
    const int maxStalls = 2 * std::abs(int(kind)) + 2;
    int stalls = 0;
    for (;;) {
        if (statuscount >= 2 * int(kind)) statuscount = 0;
        float leng = statuscount == 0 ? leng1 : leng2;
        if (!(leng > 0)) leng = 0;
        const long double dx = static_cast<long double>(x) - xold;
        const long double dy = static_cast<long double>(y) - yold;
        const float r = float(std::sqrt(dx * dx + dy * dy));
        // A point outside the numbers (infinite, or no number) has no length to measure.
        const bool measurable = std::isfinite(r);
        const bool within = measurable && static_cast<long double>(rold) + r < leng;
        if (within || !measurable || stalls > maxStalls) {
            if (bwflag) linestep(x, y);
            if (within) rold = float(static_cast<long double>(rold) + r);
            xold = x;
            yold = y;
            return;
        }
        // With r = 0 the element ends where the tracer stands.
        const long double rest = static_cast<long double>(leng) - rold;
        const float px = r > 0 ? float(xold + dx * rest / r) : xold;
        const float py = r > 0 ? float(yold + dy * rest / r) : yold;
        stalls = (px == xold && py == yold) ? stalls + 1 : 0;
        if (bwflag) {
            linestep(px, py);
            lineend();
            bwflag = 0;
        } else {
            linestart();
            linestep(px, py);
            bwflag = 1;
        }
        rold = 0;
        ++statuscount;
        xold = px;
        yold = py;
    }
}

} // namespace zepdll

using namespace zepdll;

int16_t DRAWCLINE(float* xdata, float* ydata, int16_t ndata, int32_t color0, int16_t linewidth0, float xmul0,
                  float xadd0, float ymul0, float yadd0, int16_t SkipLate0, int16_t kind, float leng1,
                  float leng2) {
    setCallAttributes(color0, linewidth0, xmul0, xadd0, ymul0, yadd0);
    SkipLate = SkipLate0;
    if (!hGMem) return 10;

    penselect();
    // A stride below one would never leave the first point.
    const int step = SkipLate < 1 ? 1 : SkipLate;
    int16_t result = 0;
    if (kind == 0) {
        int n = 0;
        // The pass's state held in locals: the stores to the points cannot change it.
        POINT* const out = linedata;
        const float xm = xmul, xa = xadd, ym = ymul, ya = yadd;
        const int most = nmax1;
        for (int i = 0; i < ndata && n < most; i += step) {
            int16_t xx = deviceCoord(xdata[i], xm, xa);
            int16_t yy = deviceCoord(ydata[i], ym, ya);
            if (n > 0 && xx == out[n - 1].x && yy == out[n - 1].y) continue;
            out[n].x = xx;
            out[n].y = yy;
            ++n;
        }
        if (n >= nmax1) {
            errormessage("Memory over in drawCline. (Too many points)");
            result = 11;
        } else if (n >= 2) {
            result = cPolyline(ahDC, linedata, int16_t(n));
        }
    } else {
        linestart();
        for (int i = 0; i < ndata; i += step) drawlines(xdata[i], ydata[i], kind, int16_t(i), leng1, leng2);
        lineend();
    }
    penrestore();
    return result;
}
ZEPDLL_ALIAS(DRAWCLINE, drawCline)
