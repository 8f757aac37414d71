/*
 * Turns mouse actions on the canvas into changes of a curve's control points, converting between
 * canvas pixels, paper millimetres and axis values. A press either adds a point or starts a drag,
 * curveDragTarget() works out where the dragged point would stand, and the release ends the drag
 * and stores the new value. The drag state lives in the CurveEditor, and the point itself keeps
 * its old value until the release, so each target is computed from the same start.
 */
#include "edit/curve_point_editing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zl {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The value of a partially magnified axis at the fraction g of its stretched length, before a reversed
// axis turns it round: the three pieces of the mapping undone one by one.
double partialValueAt(const AxisMap& m, double f) {
    const double lo = std::min(m.min, m.max), hi = std::max(m.min, m.max);
    const double a = m.factor, s1 = m.s1, s2 = m.s2;
    // The pieces below are laid out upwards from lo, so a reversed axis counts its fraction from
    // the other end.
    if (m.min > m.max) f = 1 - f;
    if (s1 >= lo && s2 <= hi) {
        const double g = f * ((hi - lo) + (a - 1) * (s2 - s1));
        const double first = s1 - lo, second = first + (s2 - s1) * a;
        if (g < first) return lo + g;
        if (g < second) return s1 + (g - first) / a;
        return s2 + (g - second);
    }
    // The magnified part begins before the range, so only two pieces are left: the magnified one
    // from lo to s2, then the plain rest.
    if (s1 < lo) {
        const double g = f * ((hi - lo) + (a - 1) * (s2 - lo));
        const double first = (s2 - lo) * a;
        return g < first ? lo + g / a : s2 + (g - first);
    }
    // Here the magnified part runs past the upper end: plain up to s1, magnified from there on.
    const double g = f * ((hi - lo) + (a - 1) * (hi - s1));
    const double first = s1 - lo;
    return g < first ? lo + g : s1 + (g - first) / a;
}

} // namespace

// Inverse of the axis mapping, with NaN for a position that has no value. The fraction is not held
// to 0..1, so a position beyond the axis ends is extrapolated.
double axisValueAt(const AxisMap& m, double mm) {
    if (!(m.length != 0) || !std::isfinite(mm)) return kNaN;
    const double f = (mm - m.margin) / m.length;
    double v;
    switch (m.type) {
    case kScaleLog:
        if (!(m.min > 0) || !(m.max > 0)) return kNaN;
        // Equal steps on paper are equal ratios: halfway between 1 and 100 is 10.
        v = m.min * std::exp(f * std::log(m.max / m.min));
        break;
    case kScaleReciprocal: v = 1 / (1 / m.min + f * (1 / m.max - 1 / m.min)); break;
    case kScalePartial: v = partialValueAt(m, f); break;
    default: v = m.min + f * (m.max - m.min); break;
    }
    // Control points hold floats, so a value beyond the float range is refused before
    // worldOfPage() narrows it.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return kNaN;
    // A range of no extent maps every value to NaN; no value stands anywhere on it.
    return std::isfinite(m.fraction(v)) ? v : kNaN;
}

// Members are initialised in the order they are declared, so page_ has to stay declared ahead of
// mx_ and my_, which are built from it.
CurveEditView::CurveEditView(const Document& doc, const ScreenView& view)
    : map_(view, pageGeometry(doc)), page_(pageGeometry(doc)), mx_(axisMap(doc, Axis::MX, page_)),
      my_(axisMap(doc, Axis::MY, page_)), tpp_(kTwipsPerInch / (view.dpi > 0 ? view.dpi : 96)) {}

// The paper's edges count as inside; a NaN coordinate fails the comparisons and counts as outside.
bool CurveEditView::insidePaper(PagePoint p) const {
    return p.x >= 0 && p.x <= page_.paperWidth && p.y >= 0 && p.y <= page_.paperHeight;
}

std::optional<PagePoint> CurveEditView::pageOfWorld(ControlPoint w) const {
    const double x = mx_.toMm(w.x), y = my_.toMm(w.y);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return PagePoint{x, y};
}

std::optional<ControlPoint> CurveEditView::worldOfPage(PagePoint p) const {
    const double x = axisValueAt(mx_, p.x), y = axisValueAt(my_, p.y);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return ControlPoint{float(x), float(y)};
}

// A point the axes cannot place still gets an entry, as NaN, so that indices here match those in
// the editor's list.
std::vector<CanvasPoint> CurveEditView::positions(const std::vector<ControlPoint>& points) const {
    std::vector<CanvasPoint> out;
    out.reserve(points.size());
    for (const ControlPoint& w : points) {
        const std::optional<PagePoint> p = pageOfWorld(w);
        out.push_back(p ? canvasOf(*p) : CanvasPoint{kNaN, kNaN});
    }
    return out;
}

CurvePress curveEditPress(CurveEditor& ed, const CurveEditView& v, CanvasPoint c, UiPort& ui) {
    // Cleared before the checks, so a press that is turned down leaves no earlier drag running.
    ed.dragging = false;
    ed.dragPoint = 0;
    const PagePoint p = v.pageOf(c);
    if (!ed.editing() || !v.insidePaper(p)) return CurvePress::Nothing;
    if (ed.addPoint) {
        const std::optional<ControlPoint> w = v.worldOfPage(p);
        if (!w || !addControlPoint(ed, w->x, w->y, ui)) return CurvePress::Nothing;
        return CurvePress::Added;
    }
    return grabControlPoint(ed, v.positions(ed.points), c.x, c.y) ? CurvePress::Grabbed : CurvePress::Nothing;
}

std::optional<CanvasPoint> curveDragTarget(const CurveEditor& ed, const CurveEditView& v, CanvasPoint c,
                                           bool shift) {
    // dragPoint counts from 1, and 0 means none.
    if (!ed.dragging || ed.dragPoint < 1 || ed.dragPoint > int(ed.points.size())) return std::nullopt;
    const std::optional<PagePoint> start = v.pageOfWorld(ed.points[size_t(ed.dragPoint - 1)]);
    if (!start) return std::nullopt;
    const CanvasPoint from = v.canvasOf(*start);
    const CanvasPoint d =
        constrainedMove(c.x - ed.dragOffsetX - from.x, c.y - ed.dragOffsetY - from.y, ed.xFixed, shift);
    return CanvasPoint{from.x + d.x, from.y + d.y};
}

bool curveEditRelease(CurveEditor& ed, const CurveEditView& v, CanvasPoint c, bool shift,
                      const CurveSnap& snap, UiPort& ui) {
    // Must come before the drag state is cleared, since curveDragTarget() gives nothing once
    // dragging is false.
    const std::optional<CanvasPoint> target = curveDragTarget(ed, v, c, shift);
    const int k = ed.dragPoint;
    ed.dragging = false;
    ed.dragPoint = 0;
    // It is the pointer, not the target, that must be on the paper; otherwise the point keeps its
    // place, though the drag has ended.
    if (!target || !v.insidePaper(v.pageOf(c))) return false;
    const ControlPoint old = ed.points[size_t(k - 1)];
    // Holds a value here, because a target exists only if this same point could be placed on the
    // page.
    const PagePoint start = *v.pageOfWorld(old);
    const CanvasPoint from = v.canvasOf(start);
    // A coordinate the drag left alone stays where it was on the paper, free of the round trip through
    // pixels.
    PagePoint p = v.pageOf(*target);
    if (target->x == from.x) p.x = start.x;
    if (target->y == from.y) p.y = start.y;
    EditEnv env;
    env.gridSnap = snap.gridSnap;
    env.gridPitch = snap.pitch;
    p = snapped(p, env, snap.alt);
    std::optional<ControlPoint> w = v.worldOfPage(p);
    if (!w) return false;
    // A coordinate that snapping also left alone takes back its stored value exactly, rather than
    // one recomputed through the axis mapping. If snapping shifted it, the new value stands.
    if (p.x == start.x) w->x = old.x;
    if (p.y == start.y) w->y = old.y;
    return moveControlPoint(ed, k, w->x, w->y, ui);
}

} // namespace zl
