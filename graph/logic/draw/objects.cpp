// Line items with their arrowheads and dash patterns, the arrowhead rule, and the free marks.
#include "draw/objects.h"

#include "draw/figures.h"
#include "draw/marks.h"
#include "draw/redraw_target.h"
#include "gdi.h"

#include <algorithm>
#include <cmath>

namespace zl {
namespace {

// In radians, as std::cos and std::sin take it; the wings open this far to either side of the
// line.
constexpr double kWingAngle = 20.0 * 3.14159265358979323846 / 180.0;
// A pattern whose stretches would be finer than this (device units per cycle), or that would take more
// stretches than the limit on one segment, is drawn solid: nothing of it would show but the cost.
constexpr double kFinestCycle = 1e-3;
constexpr double kMaxStretches = 100000;

// Rounding has to come before deviceCoord, since the fraction is gone once the value is a device
// coordinate.
int16_t stretchCoord(double v, bool round) {
    if (round) v = std::nearbyint(v);
    return deviceCoord(v);
}

bool finitePoint(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

} // namespace

// Even entries are drawn and odd ones are gaps, so each list needs an even length to keep that
// parity when the cycle repeats. In kinds 3 and 4 leng2sa serves both as the gap and as the short
// stroke.
std::vector<double> patternCycle(const Document& doc, int16_t kind) {
    switch (kind) {
    case 1: return {doc.leng1ten, doc.leng2ten};
    case 2: return {doc.leng1ha, doc.leng2ha};
    case 3: return {doc.leng1sa, doc.leng2sa, doc.leng2sa, doc.leng2sa};
    case 4: return {doc.leng1sa, doc.leng2sa, doc.leng2sa, doc.leng2sa, doc.leng2sa, doc.leng2sa};
    default: return {};
    }
}

// Scales the vector from P2 to P1 to length h and turns it by the wing angle both ways; the heads
// at P1 use its negative. With P1 (0, 0), P2 (10, 0) and h = 2 the vector is (-2, 0), giving wings
// near (8.12, -0.68) and (8.12, 0.68) at P2, and (1.88, 0.68) and (1.88, -0.68) at P1.
ArrowWings arrowWings(double x1, double y1, double x2, double y2, double h) {
    double ux = x1 - x2, uy = y1 - y2;
    double len = std::hypot(ux, uy);
    // Without a direction the heads have no wings: they shrink to the line's ends.
    if (!(len > 0) || !std::isfinite(len)) return {x2, y2, x2, y2, x1, y1, x1, y1};
    double s = h / len, c = std::cos(kWingAngle), n = std::sin(kWingAngle);
    ux *= s;
    uy *= s;
    // At P1 the wings point back along P2 - P1 = -u.
    ArrowWings w;
    w.x3 = x2 + ux * c - uy * n;
    w.y3 = y2 + ux * n + uy * c;
    w.x4 = x2 + ux * c + uy * n;
    w.y4 = y2 - ux * n + uy * c;
    w.x5 = x1 - ux * c + uy * n;
    w.y5 = y1 - ux * n - uy * c;
    w.x6 = x1 - ux * c - uy * n;
    w.y6 = y1 + ux * n - uy * c;
    return w;
}

// P1 and P2 are only read, so repeated calls give the same wings. The check is against the array
// limit, not Honsu.
void updateArrowhead(Document& doc, int i) {
    if (i < 1 || i > kMaxObjects) return;
    auto& x = doc.pLineX[i];
    auto& y = doc.pLineY[i];
    ArrowWings w = arrowWings(x[1], y[1], x[2], y[2], doc.pArrowheadlen[i]);
    x[3] = float(w.x3);
    y[3] = float(w.y3);
    x[4] = float(w.x4);
    y[4] = float(w.y4);
    x[5] = float(w.x5);
    y[5] = float(w.y5);
    x[6] = float(w.x6);
    y[6] = float(w.y6);
}

std::vector<POINT> lineStretches(const Document& doc, int16_t lineKind, double unitsPerMm, bool round,
                                 double ax, double ay, double bx, double by) {
    std::vector<POINT> out;
    auto emit = [&](double x1, double y1, double x2, double y2) {
        out.push_back({stretchCoord(x1, round), stretchCoord(y1, round)});
        out.push_back({stretchCoord(x2, round), stretchCoord(y2, round)});
    };
    std::vector<double> cycle = patternCycle(doc, lineKind);
    double sum = 0;
    for (double& len : cycle) {
        // A negative or NaN length becomes 0 and adds nothing; an infinite one passes through and
        // makes the sum fail the check below.
        len = std::max(0.0, len * unitsPerMm);
        sum += len;
    }
    double dx = bx - ax, dy = by - ay;
    double total = std::hypot(dx, dy);
    // The last test estimates the stretch count: a two-entry cycle of 1 unit on a segment of 60000
    // gives 120000, over the limit, so the line is solid.
    if (cycle.empty() || !std::isfinite(sum) || sum < kFinestCycle || !std::isfinite(total) ||
        total / sum * double(cycle.size()) > kMaxStretches) {
        emit(ax, ay, bx, by);
        return out;
    }
    double pos = 0;
    // With cycle {3, 1} and total 10 the dashes are 0-3, 4-7 and 8-10, the last cut at the
    // segment's end. A patterned segment of zero length yields no stretch.
    for (size_t k = 0; pos < total; ++k) {
        double end = std::min(pos + cycle[k % cycle.size()], total);
        // Even stretches are dashes and shorts, odd ones gaps.
        if (k % 2 == 0 && end > pos)
            emit(ax + dx * pos / total, ay + dy * pos / total, ax + dx * end / total, ay + dy * end / total);
        pos = end;
    }
    return out;
}

void drawLineItems(const Document& doc, RedrawTarget& t) {
    const int n = std::min<int>(doc.Honsu, kMaxObjects);
    const bool round = t.code() == kTargetScreen;
    const double upm = t.transform().unitsPerMm();
    // The segments of each arrow type as pairs of vertex numbers.
    static const int kSegments[4][10] = {
        {1, 2}, {1, 2, 2, 3, 2, 4}, {1, 2, 1, 5, 1, 6}, {1, 2, 2, 3, 2, 4, 1, 5, 1, 6}};
    static const int kSegmentCount[4] = {1, 3, 3, 5};
    for (int i = 1; i <= n; ++i) {
        // An unknown type is drawn as a plain line, which also keeps the table index in range.
        int type = doc.ArrowType[i] >= 0 && doc.ArrowType[i] <= 3 ? doc.ArrowType[i] : 0;
        bool usable = true;
        // Only the vertices this type draws are tested, so a bad wing does not hide a line without
        // that head.
        for (int k = 0; k < 2 * kSegmentCount[type]; ++k)
            usable =
                usable && finitePoint(doc.pLineX[i][kSegments[type][k]], doc.pLineY[i][kSegments[type][k]]);
        if (!usable) continue;
        POINT p[kLineVertices + 1];
        for (int v = 1; v <= kLineVertices; ++v) p[v] = {t.devX(doc.pLineX[i][v]), t.devY(doc.pLineY[i][v])};
        t.setPen(colorOf(doc.LineColor[i]), t.penWidth(doc.ArrowWidth[i]));
        for (int s = 0; s < kSegmentCount[type]; ++s) {
            const POINT& a = p[kSegments[type][2 * s]];
            const POINT& b = p[kSegments[type][2 * s + 1]];
            // The pattern starts afresh on each segment, so a wing begins with a dash at its tip.
            std::vector<POINT> st = lineStretches(doc, doc.LineStyle[i], upm, round, a.x, a.y, b.x, b.y);
            for (size_t k = 0; k + 1 < st.size(); k += 2) t.line(st[k].x, st[k].y, st[k + 1].x, st[k + 1].y);
        }
    }
}

void drawFreeMarks(const Document& doc, RedrawTarget& t) {
    const int n = std::min<int>(doc.KigouKazu, kMaxObjects);
    for (int i = 1; i <= n; ++i) {
        // Skips just this mark; the later ones are still drawn.
        if (!finitePoint(doc.KigouX[i], doc.KigouY[i])) continue;
        drawMarkAt(t, doc.KigouShurui[i], doc.KigouSize[i], doc.KigouColor[i], doc.KigouX[i], doc.KigouY[i]);
    }
}

void drawFigures(const Document& doc, RedrawTarget& target) { drawFigureList(doc, target); }
void drawSelectionHandles(const Document&, RedrawTarget&, const ObjectSelection&) {}

} // namespace zl
