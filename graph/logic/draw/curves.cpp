// The data curves: each in a drawing pass of the curve engine of its own, joined as its connection
// says, then its error bars and its marks.
#include "draw/curves.h"

#include "draw/marks.h"
#include "gdi.h"
#include "segment_clip.h"
#include "zepbind.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zl {
namespace {

constexpr double kMarkOutlineMm = 0.7;
constexpr int16_t kPassPoints = 16000; // point buffer of a pass: also the most samples of one curve
constexpr int16_t kPassWork = 1250;    // work area: a fitted curve may have 1251 points
constexpr double kSampleStepMm = 1.0;
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();

struct Pattern {
    int16_t kind = 0;
    float leng1 = 0, leng2 = 0; // page twips
};

Pattern patternFor(const Document& doc, int16_t lineKind) {
    auto twips = [](float mm) { return float(mm * kTwipsPerMm); };
    switch (lineKind) {
    case 1: return {1, twips(doc.leng1ten), twips(doc.leng2ten)};
    case 2: return {1, twips(doc.leng1ha), twips(doc.leng2ha)};
    case 3: return {2, twips(doc.leng1sa), twips(doc.leng2sa)};
    case 4: return {3, twips(doc.leng1sa), twips(doc.leng2sa)};
    default: return {};
    }
}

// The part of the page whose device points keep clear of the 16-bit limit, in page twips.
struct SafeBox {
    double x0, x1, y0, y1;
    explicit SafeBox(const DeviceTransform& tr) {
        double a = (-kDeviceLimit - tr.xadd) / tr.xmul, b = (kDeviceLimit - tr.xadd) / tr.xmul;
        x0 = std::min(a, b);
        x1 = std::max(a, b);
        a = (-kDeviceLimit - tr.yadd) / tr.ymul;
        b = (kDeviceLimit - tr.yadd) / tr.ymul;
        y0 = std::min(a, b);
        y1 = std::max(a, b);
    }
    bool inside(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    // Cuts the segment a-b to the box; false when none of it lies inside.
    bool clip(double& ax, double& ay, double& bx, double& by) const {
        return zp::clipSegment(ax, ay, bx, by, x0, y0, x1, y1);
    }
};

// Points of one run in page twips, as the curve engine takes them.
struct Run {
    std::vector<float> x, y;
    void add(double px, double py) {
        x.push_back(float(px));
        y.push_back(float(py));
    }
    int16_t size() const { return int16_t(x.size()); }
};

// One curve's drawing pass and what it hands the curve engine.
class CurvePass {
public:
    CurvePass(RedrawTarget& t, COLORREF color, int16_t width, const Pattern& pattern)
        : t_(t), color_(int32_t(color)), width_(width), pat_(pattern), box_(t.transform()) {
        open_ = zb::drawCinit(t.hwnd(), t.hdc(), kPassPoints, kPassWork, t.polylineLimit(), t.code(), 1) == 0;
    }
    ~CurvePass() {
        if (open_) zb::drawCend();
        t_.forgetSelection();
    }
    bool open() const { return open_; }

    // A polyline through every step-th point.
    void polyline(const float* x, const float* y, int n, int step) {
        if (allSafe(x, y, n, step)) {
            line(x, y, n, step);
            return;
        }
        // Points that cannot be mapped break the line; stretches beyond the device's reach are cut off
        // where they leave it.
        Run run;
        bool havePrev = false;
        double px = 0, py = 0;
        for (int i = 0; i < n; i += step) {
            double qx = x[i], qy = y[i];
            if (!std::isfinite(qx) || !std::isfinite(qy)) {
                flushLine(run);
                havePrev = false;
                continue;
            }
            if (havePrev)
                segment(run, px, py, qx, qy);
            else if (box_.inside(qx, qy))
                run.add(qx, qy);
            havePrev = true;
            px = qx;
            py = qy;
        }
        flushLine(run);
    }

    // An interpolating curve (algo 0 spline, 1 Akima) through the points.
    void curve(const float* x, const float* y, int n, int16_t algo) {
        if (allSafe(x, y, n, 1)) {
            fitted(x, y, int16_t(n), algo);
            return;
        }
        // Each stretch of points the device can reach is fitted on its own; the steps to points beyond
        // its reach are straight lines cut off at the edge, and points that cannot be mapped are left out.
        Run run;
        bool havePrev = false, prevInside = false;
        double px = 0, py = 0;
        for (int i = 0; i < n; ++i) {
            double qx = x[i], qy = y[i];
            if (!std::isfinite(qx) || !std::isfinite(qy)) continue;
            bool inside = box_.inside(qx, qy);
            if (havePrev && (inside != prevInside || !inside)) {
                if (inside != prevInside) flushCurve(run, algo);
                Run step;
                segment(step, px, py, qx, qy);
                flushLine(step);
            }
            if (inside) run.add(qx, qy);
            havePrev = true;
            prevInside = inside;
            px = qx;
            py = qy;
        }
        flushCurve(run, algo);
    }

private:
    bool allSafe(const float* x, const float* y, int n, int step) const {
        for (int i = 0; i < n; i += step)
            if (!box_.inside(x[i], y[i])) return false; // NaN is never inside
        return true;
    }

    void segment(Run& run, double ax, double ay, double bx, double by) {
        double sx = ax, sy = ay, ex = bx, ey = by;
        if (!box_.clip(sx, sy, ex, ey)) {
            flushLine(run);
            return;
        }
        if (sx != ax || sy != ay || run.x.empty()) {
            flushLine(run);
            run.add(sx, sy);
        }
        run.add(ex, ey);
        if (ex != bx || ey != by) flushLine(run);
    }

    void line(const float* x, const float* y, int n, int step) {
        const DeviceTransform& tr = t_.transform();
        zb::drawCline(const_cast<float*>(x), const_cast<float*>(y), int16_t(n), color_, width_, tr.xmul,
                      tr.xadd, tr.ymul, tr.yadd, int16_t(step), pat_.kind, pat_.leng1, pat_.leng2);
    }

    void fitted(const float* x, const float* y, int16_t n, int16_t algo) {
        const DeviceTransform& tr = t_.transform();
        zb::drawCcurve(const_cast<float*>(x), const_cast<float*>(y), n, color_, width_, 1, 1, 0, 0, tr.xmul,
                       tr.xadd, tr.ymul, tr.yadd, float(kSampleStepMm * kTwipsPerMm), algo, pat_.kind,
                       pat_.leng1, pat_.leng2);
    }

    void flushLine(Run& run) {
        if (run.size() >= 2) line(run.x.data(), run.y.data(), run.size(), 1);
        run.x.clear();
        run.y.clear();
    }

    void flushCurve(Run& run, int16_t algo) {
        if (run.size() >= 2) fitted(run.x.data(), run.y.data(), run.size(), algo);
        run.x.clear();
        run.y.clear();
    }

    RedrawTarget& t_;
    int32_t color_;
    int16_t width_;
    Pattern pat_;
    SafeBox box_;
    bool open_ = false;
};

// The least-squares line of curve i over its X range, on the scales of the main axes.
void leastSquaresLine(const Document& doc, int i, const AxisMap& mx, const AxisMap& my, Run& out) {
    const auto& q = doc.LSQX[i];
    for (int end = kLsqxFrom; end <= kLsqxTo; ++end) {
        double x = q[end];
        double t = mx.type == kScaleLog ? std::log(x) : mx.type == kScaleReciprocal ? 1 / x : x;
        double y = double(q[kLsqxSlope]) * t + q[kLsqxIntercept];
        if (my.type == kScaleLog)
            y = std::exp(y);
        else if (my.type == kScaleReciprocal)
            y = 1 / y;
        float px, py;
        mapPoint(mx, my, x, y, px, py);
        out.x.push_back(px);
        out.y.push_back(py);
    }
}

// Error bars of curve i: X errors run across at the point's height, Y errors up and down at its X,
// each end with a cap across it when the cap length is not 0.
void errorBars(const Document& doc, RedrawTarget& t, const MappedPoints& pts, int i, COLORREF color,
               const AxisMap& mx, const AxisMap& my) {
    int16_t flag = doc.ErrorBarFlag[i];
    if (flag <= 0) return;
    t.setPen(color, t.curvePenWidth(doc.ErrorBarBold));
    int cap = t.units(doc.ErrorBarLen / 2);
    int first = curveFirstPoint(doc, i), row = errorRowOffset(doc, i);
    // A value a logarithmic axis has no place for (an error below 0) reaches out of the device's range.
    auto axisPos = [](const AxisMap& m, double v) {
        if (m.type == kScaleLog && !(v > 0)) v = std::min(std::fabs(m.min), std::fabs(m.max)) * 1e-30;
        return m.toMm(v);
    };
    for (int k = 0; k < doc.Ndata[i]; ++k, ++row) {
        if (row < 0 || row >= doc.nErrorBar || row >= kMaxErrorPoints) break;
        int p = first + k;
        double px = t.transform().x(pts.x[p]), py = t.transform().y(pts.y[p]);
        if (!std::isfinite(px) || !std::isfinite(py)) continue;
        const auto& err = doc.ErrorData[row];
        if (flag == 1 || flag == 3) {
            double a = t.xOf(axisPos(mx, double(doc.Xdata[p]) + err[kErrorX1]));
            double b = t.xOf(axisPos(mx, double(doc.Xdata[p]) + err[kErrorX2]));
            if (std::isfinite(a) && std::isfinite(b)) {
                int16_t y = deviceCoord(py), xa = deviceCoord(a), xb = deviceCoord(b);
                t.line(xa, y, xb, y);
                if (cap != 0) {
                    t.line(xa, y - cap, xa, y + cap);
                    t.line(xb, y - cap, xb, y + cap);
                }
            }
        }
        if (flag == 2 || flag == 3) {
            double a = t.yOf(axisPos(my, double(doc.Ydata[p]) + err[kErrorY1]));
            double b = t.yOf(axisPos(my, double(doc.Ydata[p]) + err[kErrorY2]));
            if (std::isfinite(a) && std::isfinite(b)) {
                int16_t x = deviceCoord(px), ya = deviceCoord(a), yb = deviceCoord(b);
                t.line(x, ya, x, yb);
                if (cap != 0) {
                    t.line(x - cap, ya, x + cap, ya);
                    t.line(x - cap, yb, x + cap, yb);
                }
            }
        }
    }
}

} // namespace

double curveLineWidthMm(int16_t index) { return 0.3 + 0.2 * std::clamp<int16_t>(index, 0, 6); }

int displayStep(const RedrawTarget& t, int16_t connection, int points) {
    if (t.displaySpeed() != 2 || (connection != 0 && connection != 3)) return 1;
    if (points > 2000) return 20;
    if (points > 1000) return 15;
    if (points > 500) return 10;
    return 1;
}

void mapPoint(const AxisMap& mx, const AxisMap& my, double vx, double vy, float& xTwips, float& yTwips) {
    double x = mx.toMm(vx), y = my.toMm(vy);
    xTwips = std::isfinite(x) ? float(x * kTwipsPerMm) : kNaNf;
    yTwips = std::isfinite(y) ? float(y * kTwipsPerMm) : kNaNf;
}

MappedPoints mapPoints(const Document& doc, const PageGeometry& page) {
    MappedPoints m;
    m.mx = axisMap(doc, Axis::MX, page);
    m.my = axisMap(doc, Axis::MY, page);
    const AxisMap &mx = m.mx, &my = m.my;
    int n = std::clamp<int>(doc.DataKosu, 0, kMaxPoints);
    m.x.assign(size_t(n) + 1, kNaNf);
    m.y.assign(size_t(n) + 1, kNaNf);
    auto axis = [&](const AxisMap& map, const float* src, float* dest) {
        double mul = map.linearMul() * kTwipsPerMm, add = map.linearAdd() * kTwipsPerMm;
        if (map.type == kScaleLinear && std::isfinite(mul) && std::isfinite(add)) {
            // One multiply-add per value over the whole store.
            zb::drawCcalc(const_cast<float*>(src), dest, int16_t(n), float(mul), float(add));
            return;
        }
        for (int k = 0; k < n; ++k) {
            double u = map.toMm(src[k]);
            dest[k] = std::isfinite(u) ? float(u * kTwipsPerMm) : kNaNf;
        }
    };
    if (n > 0) {
        axis(mx, &doc.Xdata[1], &m.x[1]);
        axis(my, &doc.Ydata[1], &m.y[1]);
    }
    return m;
}

void drawFittedCurve(RedrawTarget& t, const std::vector<float>& x, const std::vector<float>& y, int16_t algo,
                     COLORREF color, int16_t width, int16_t polylineLimit) {
    const int n = int(std::min(x.size(), y.size()));
    if (n < 2) return;
    const int16_t limit = t.polylineLimit();
    t.setPolylineLimit(polylineLimit);
    {
        CurvePass pass(t, color, width, Pattern{});
        if (pass.open()) pass.curve(x.data(), y.data(), n, algo);
    }
    t.setPolylineLimit(limit);
}

void drawDataCurve(const Document& doc, RedrawTarget& t, const MappedPoints& pts, int i,
                   std::optional<COLORREF> colorOverride) {
    if (i < 1 || i > doc.Nseries || i > kMaxCurves) return;
    int first = curveFirstPoint(doc, i), n = doc.Ndata[i];
    if (first < 1 || n <= 0 || first + n - 1 >= int(pts.x.size())) return;
    const auto& style = doc.Gridata[i];
    int16_t connection = style[kConnection];
    COLORREF color = colorOverride ? *colorOverride : colorOf(style[kColor]);
    int step = displayStep(t, connection, n);
    const AxisMap &mx = pts.mx, &my = pts.my;
    const float* x = &pts.x[first];
    const float* y = &pts.y[first];

    if (connection != 3) {
        CurvePass pass(t, color, t.curvePenWidth(curveLineWidthMm(style[kLineWidth])),
                       patternFor(doc, style[kLineKind]));
        if (pass.open()) {
            switch (connection) {
            case 0: pass.polyline(x, y, n, step); break;
            case 1: pass.curve(x, y, n, 0); break;
            case 2: pass.curve(x, y, n, 1); break;
            case 4: {
                Run ends;
                leastSquaresLine(doc, i, mx, my, ends);
                pass.polyline(ends.x.data(), ends.y.data(), 2, 1);
                break;
            }
            case 5:
            case 6: {
                int count = controlPointCount(doc, i), offset = controlPointOffset(doc, i);
                if (count <= 0 || offset < 0 || offset + count > kMaxControlPoints) break;
                Run generated;
                for (int k = 0; k < count; ++k) {
                    float px, py;
                    mapPoint(mx, my, doc.XCurveData[offset + k], doc.YCurveData[offset + k], px, py);
                    generated.x.push_back(px);
                    generated.y.push_back(py);
                }
                pass.curve(generated.x.data(), generated.y.data(), count, connection == 5 ? 0 : 1);
                break;
            }
            default: break;
            }
        }
    }

    errorBars(doc, t, pts, i, color, mx, my);

    int16_t kind = style[kMarkKind];
    if (kind < 1 || kind > 13) return;
    int r = t.units(markRadiusMm(style[kMarkSize]));
    int16_t outline = t.curvePenWidth(kMarkOutlineMm);
    const DeviceTransform& tr = t.transform();
    for (int k = 0; k < n; k += step) {
        double dx = tr.x(x[k]), dy = tr.y(y[k]);
        // Marks beyond the device's reach (and points that cannot be mapped) are not on the page.
        if (!(std::fabs(dx) <= kDeviceLimit && std::fabs(dy) <= kDeviceLimit)) continue;
        drawMark(t, kind, deviceCoord(dx), deviceCoord(dy), r, color, outline);
    }
}

} // namespace zl
