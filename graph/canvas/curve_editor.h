// The mouse on the canvas while a curve is edited: presses add or grab control points, a drag shows a
// marker where the grabbed point would go, the release moves it. What the points do is decided in the
// logic (edit/curve_point_editing.h); this maps pixels to the canvas and shows the marker. The commands of
// the curve editing menu and the add-point box are bound here too.
#pragma once
#include "edit/curve_point_editing.h"
#include "editor_host.h"

class QMouseEvent;

namespace zg {

class FrameAid;

// The canvas's view: its size, resolution, view scale and scroll positions.
zl::ScreenView canvasView(EditorHost& w);

class CurveEditCanvas {
public:
    explicit CurveEditCanvas(EditorHost& w);

    void press(QMouseEvent* e);
    void move(QMouseEvent* e);
    void release(QMouseEvent* e);

private:
    zl::CurveEditView view() const;
    void showMarker(const zl::CurveEditView& v, zl::CanvasPoint at);

    EditorHost& w_;
    FrameAid* marker_ = nullptr;
};

// KSplineMenu, KHermiteMenu, XFixedMenu, CurveClipOut, CurveDelMenu, CurveEditEndMenu and AddPoint.
void bindCurveEditCommands(EditorHost& w);

} // namespace zg
