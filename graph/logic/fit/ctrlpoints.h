// Smoothing curves (connections 5 and 6): the control points a user places and moves in curve editing
// mode, and how they go into and out of the document's control-point store.
//
// The store (XCurveData, YCurveData) holds the control points of all curves of connection 5 or 6 back
// to back in curve order; LSQX(i, 0) is curve i's count. While a curve is edited its points live in a
// CurveEditor; ending the edit with Yes writes them back at the curve's place in the store, moving the
// points of the later curves. The canvas converts mouse positions to world units and back; what the
// points do is decided here.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <string>
#include <vector>

namespace zl {

struct ControlPoint {
    float x, y; // world units
};

// The state of curve editing.
struct CurveEditor {
    int curve = 0;                    // the edited curve, 0 when not editing
    std::vector<ControlPoint> points; // in list order, at most kMaxControlPointsPerCurve
    int selected = 0;                 // 1-based; 0 none
    int kind = 0;                     // what the curve becomes: 0 spline (5), 1 quasi-Hermite (6)
    bool xFixed = false;              // moving changes only Y
    bool addPoint = false;            // the next press adds a point
    bool dragging = false;
    int dragPoint = 0;                       // 1-based point being dragged
    double dragOffsetX = 0, dragOffsetY = 0; // the press less the point, canvas units

    bool editing() const { return curve != 0; }
    bool full() const { return int(points.size()) >= kMaxControlPointsPerCurve; }
};

// The prompt of the curve chooser for curve editing (UTF-8).
extern const char* const kCurveEditPrompt;
// "Zep-Graph 曲線編集 [" + name + "]", name and result in CP932.
std::string curveEditCaption(const std::string& nameCp932);

// The control points curve i owns in the store (empty unless its connection is 5 or 6).
std::vector<ControlPoint> storedControlPoints(const Document& doc, int i);
// The points a curve starts with when it has none stored: of its n points the 1st, then every
// (n / 20)-th (every one for n up to 20), up to the n-th.
std::vector<ControlPoint> initialControlPoints(const Document& doc, int i);

// Enters curve editing for curve i: its stored points or the initial ones, nothing selected, the kind
// quasi-Hermite when the connection is 2 or 6, else spline. False for a curve that does not exist.
bool beginCurveEdit(CurveEditor& ed, const Document& doc, int i);

// +1 when X runs upwards in the list (first point's X below the last's, or fewer than two points),
// else -1.
int controlPointDirection(const std::vector<ControlPoint>& points);

// Adds a point where it belongs in X order: before the first point k with (x - X_k) d < 0. It becomes
// the selected point and the add switch is released. False when the list is full, and refused with the
// X order message when a point already stands at that X.
bool addControlPoint(CurveEditor& ed, float x, float y, UiPort& ui);

// The first point within 50 canvas units of (px, py) in both directions, 1-based, or 0; positions
// holds the canvas positions of the points in list order.
struct CanvasPoint {
    double x, y;
};
int controlPointAt(const std::vector<CanvasPoint>& positions, double px, double py);

// A press with the add switch off: grabs the point under it (dragging, its number and the offset of
// the press from the point). False when no point is near.
bool grabControlPoint(CurveEditor& ed, const std::vector<CanvasPoint>& positions, double px, double py);

// The movement of a drag from (dx, dy): only vertical with X fixed; with Shift only in the direction
// in which it is larger.
CanvasPoint constrainedMove(double dx, double dy, bool xFixed, bool shift);

// Moves point k (1-based) to (x, y) in world units (only Y with X fixed). A new X that breaks the X
// order with the neighbours refuses the move with "Ｘの値は単調増加または単調減少になるようにして下さい"
// and the point stays. The point becomes the selected one when it moved. Ends any drag. False when
// refused.
bool moveControlPoint(CurveEditor& ed, int k, float x, float y, UiPort& ui);

// Deletes the selected point (the following ones move up) and clears the selection.
void deleteSelectedControlPoint(CurveEditor& ed);

// KSplineMenu, KHermiteMenu, XFixedMenu.
void setCurveKind(CurveEditor& ed, int kind);
void toggleXFixed(CurveEditor& ed);

// Writes points into the store as curve i's control points: a single point is dropped, the points of
// the later smoothing curves move to make room, the connection becomes 5 + kind (3 without points)
// and LSQX(i, 0) the count. Marks the document modified.
void storeControlPoints(Document& doc, int i, const std::vector<ControlPoint>& points, int kind);

enum class EndEdit { Stay, Kept, Discarded };
// Ending curve editing: asks "編集した曲線のデータを保持しますか？" (Yes, No, Cancel). Cancel stays in
// editing; Yes stores the points; Yes and No leave editing (the editor is cleared). The caller then
// restores menus and caption and redraws.
EndEdit endCurveEdit(CurveEditor& ed, Document& doc, UiPort& ui);

} // namespace zl
