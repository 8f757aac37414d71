// Curve editing with the mouse: the control points between world units, the paper and the canvas, and
// what a press, a drag and a release of the left button do to them. Canvas units are twips of the
// canvas (15 to a pixel at 96 dpi); the view maps them to the paper, the main axes to world units.
#pragma once
#include "edit/object_editing.h"
#include "fit/ctrlpoints.h"
#include "model/document.h"
#include "model/page_map.h"
#include "model/uiport.h"

#include <optional>
#include <vector>

namespace zl {

// The value that stands at a paper position (mm) on an axis: the inverse of AxisMap::toMm. NaN where
// no value stands there (outside a logarithmic axis's reach, an axis of no extent).
double axisValueAt(const AxisMap& m, double mm);

// The canvas as curve editing sees it: the view and the main axes on the document's page.
class CurveEditView {
public:
    CurveEditView(const Document& doc, const ScreenView& view);

    double twipsPerPixel() const { return tpp_; }
    CanvasPoint canvasOfPixel(double px, double py) const { return {px * tpp_, py * tpp_}; }
    double pixelOfCanvas(double units) const { return units / tpp_; }
    PagePoint pageOf(CanvasPoint c) const { return map_.toPage(c.x / tpp_, c.y / tpp_); }
    CanvasPoint canvasOf(PagePoint p) const { return {map_.pixelX(p.x) * tpp_, map_.pixelY(p.y) * tpp_}; }
    bool insidePaper(PagePoint p) const;
    // World units of a control point on the paper and back; nothing where the axes give none.
    std::optional<PagePoint> pageOfWorld(ControlPoint w) const;
    std::optional<ControlPoint> worldOfPage(PagePoint p) const;
    // The canvas positions of the points in list order (NaN for a point the axes cannot place).
    std::vector<CanvasPoint> positions(const std::vector<ControlPoint>& points) const;

private:
    CanvasMap map_;
    PageGeometry page_;
    AxisMap mx_, my_;
    double tpp_;
};

// What a press of the left button did.
enum class CurvePress { Nothing, Added, Grabbed };
// A press at c: with the add switch on and inside the paper a new point goes in at its place in X
// order (refused with its message where a point already stands at that X); with it off the point
// within 50 units is grabbed. Outside the paper nothing happens.
CurvePress curveEditPress(CurveEditor& ed, const CurveEditView& v, CanvasPoint c, UiPort& ui);

// Where the grabbed point would go for the pointer at c (the press offset taken off; X-fixed and
// Shift applied against the point's place at the press). Nothing without a drag.
std::optional<CanvasPoint> curveDragTarget(const CurveEditor& ed, const CurveEditView& v, CanvasPoint c,
                                           bool shift);

// How a release snaps: "グリッドへ配置" with its pitch, and Alt.
struct CurveSnap {
    bool gridSnap = false;
    double pitch = 5; // mm
    bool alt = false;
};
// The release at c ends the drag. Inside the paper the point goes to its target, snapped, and back to
// world units (a coordinate the gesture did not change keeps its exact world value); a new X that breaks
// the X order is refused with its message. True when the point moved (the caller redraws either way).
bool curveEditRelease(CurveEditor& ed, const CurveEditView& v, CanvasPoint c, bool shift,
                      const CurveSnap& snap, UiPort& ui);

} // namespace zl
