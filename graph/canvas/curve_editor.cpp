/*
 * Mouse events and menu commands both act on the one CurveEditor that the host owns. Each mouse
 * handler takes a fresh view, turns the pixel position into canvas units and lets the zl functions
 * decide what happens to the points. A drag runs from press through move to release, and the
 * editor's dragging flag makes the last two return early when no point is held. The menu commands
 * do nothing outside curve editing.
 */
#include "curve_editor.h"

#include "canvas.h"
#include "canvas_aids.h"
#include "io/clipcopy.h"
#include "twips.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace zg {

namespace {

constexpr double kMarkerSide = 100; // canvas units

// The add-point box is released after each point and stays disabled while the curve is full.
void syncAddPoint(EditorHost& w) {
    if (QCheckBox* box = w.addPointBox()) {
        const zl::CurveEditor& ed = w.curveEditor();
        // When this changes the box, its toggled handler writes the same value back to addPoint,
        // so the two settle at once.
        box->setChecked(ed.addPoint);
        box->setEnabled(!ed.full());
    }
}

// Both marks are derived from the stored kind, so choosing the kind already in use leaves its mark
// on.
void showKind(EditorHost& w) {
    const int kind = w.curveEditor().kind;
    w.command("KSplineMenu")->setChecked(kind == 0);
    w.command("KHermiteMenu")->setChecked(kind == 1);
}

} // namespace

CurveEditCanvas::CurveEditCanvas(EditorHost& w) : w_(w) {
    // Looked up once, so the child must exist by now. With no such child marker_ is null and
    // dragging works without a marker.
    marker_ = w.canvas()->findChild<FrameAid*>("Shape1");
}

zl::ScreenView canvasView(EditorHost& w) {
    zl::ScreenView v;
    v.width = w.canvas()->width();
    v.height = w.canvas()->height();
    v.dpi = int(std::lround(screenDpi()));
    v.scale = w.viewScale();
    v.hScroll = w.hScroll()->value();
    v.vScroll = w.vScroll()->value();
    return v;
}

// Built anew for each event, so scrolling or zooming during a drag is taken into account.
zl::CurveEditView CurveEditCanvas::view() const { return zl::CurveEditView(w_.document(), canvasView(w_)); }

void CurveEditCanvas::showMarker(const zl::CurveEditView& v, zl::CanvasPoint at) {
    if (!marker_) return;
    const double half = v.pixelOfCanvas(kMarkerSide / 2);
    const double x = v.pixelOfCanvas(at.x), y = v.pixelOfCanvas(at.y);
    // A QRect made from two corners includes both: a centre at 200 with a half side of 10 spans
    // 190 to 210, 21 pixels.
    marker_->setGeometry(QRect(QPoint(int(std::lround(x - half)), int(std::lround(y - half))),
                               QPoint(int(std::lround(x + half)), int(std::lround(y + half)))));
    marker_->show();
    marker_->raise();
}

void CurveEditCanvas::press(QMouseEvent* e) {
    const zl::CurveEditView v = view();
    zl::CurveEditor& ed = w_.curveEditor();
    const zl::CanvasPoint c = v.canvasOfPixel(e->position().x(), e->position().y());
    switch (zl::curveEditPress(ed, v, c, w_.ui())) {
    case zl::CurvePress::Added:
        syncAddPoint(w_);
        w_.redraw();
        break;
    case zl::CurvePress::Grabbed:
        // Grabbing changes no drawn point, so the marker is enough and no redraw follows. Shift is
        // not consulted until the mouse moves.
        if (auto at = zl::curveDragTarget(ed, v, c, false)) showMarker(v, *at);
        break;
    case zl::CurvePress::Nothing: break;
    }
}

void CurveEditCanvas::move(QMouseEvent* e) {
    zl::CurveEditor& ed = w_.curveEditor();
    if (!ed.dragging || !(e->buttons() & Qt::LeftButton)) return;
    const zl::CurveEditView v = view();
    const zl::CanvasPoint c = v.canvasOfPixel(e->position().x(), e->position().y());
    // Leaving the paper does not end the drag; the marker returns when the mouse does.
    if (!v.insidePaper(v.pageOf(c))) {
        if (marker_) marker_->hide();
        w_.canvas()->setCursor(Qt::ForbiddenCursor);
        return;
    }
    w_.canvas()->setCursor(Qt::ArrowCursor);
    if (auto at = zl::curveDragTarget(ed, v, c, e->modifiers() & Qt::ShiftModifier)) showMarker(v, *at);
}

void CurveEditCanvas::release(QMouseEvent* e) {
    zl::CurveEditor& ed = w_.curveEditor();
    if (!ed.dragging) return;
    if (marker_) marker_->hide();
    // The release may come outside the paper, where move left the forbidden cursor.
    w_.canvas()->setCursor(Qt::ArrowCursor);
    const zl::CurveEditView v = view();
    const zl::CanvasPoint c = v.canvasOfPixel(e->position().x(), e->position().y());
    const zl::CurveSnap snap{w_.gridSnap(), w_.gridPitch(), bool(e->modifiers() & Qt::AltModifier)};
    zl::curveEditRelease(ed, v, c, e->modifiers() & Qt::ShiftModifier, snap, w_.ui());
    w_.redraw();
}

void bindCurveEditCommands(EditorHost& w) {
    if (QCheckBox* box = w.addPointBox())
        QObject::connect(box, &QCheckBox::toggled, box, [&w](bool on) { w.curveEditor().addPoint = on; });
    auto kind = [&w](int k) {
        if (!w.curveEditing()) return;
        zl::setCurveKind(w.curveEditor(), k);
        showKind(w);
        w.redraw();
    };
    // The lambda is captured by value because the local one is gone when the command runs; the
    // host it refers to must outlive the command.
    w.setCommand("KSplineMenu", [kind] { kind(0); });
    w.setCommand("KHermiteMenu", [kind] { kind(1); });
    w.setCommand("XFixedMenu", [&w] {
        // The switch outlives the edit: the next edit starts with it as it stands.
        if (!w.curveEditing()) return;
        zl::toggleXFixed(w.curveEditor());
        w.command("XFixedMenu")->setChecked(w.curveEditor().xFixed);
    });
    w.setCommand("CurveDelMenu", [&w] {
        if (!w.curveEditing()) return;
        zl::deleteSelectedControlPoint(w.curveEditor());
        // A deletion may make room on a full curve, so the box may need enabling again.
        syncAddPoint(w);
        w.redraw();
    });
    w.setCommand("CurveClipOut", [&w] {
        if (!w.curveEditing()) return;
        const std::vector<zl::ControlPoint>& pts = w.curveEditor().points;
        // Points (1, 2) and (3, 4) become x = {1, 3} and y = {2, 4}.
        std::vector<float> x, y;
        for (const zl::ControlPoint& p : pts) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        zl::curveClipOut(x.data(), y.data(), int(pts.size()), w.ui());
    });
    w.setCommand("CurveEditEndMenu", [&w] {
        if (!w.curveEditing()) return;
        // On Stay the editing mode and the canvas are left as they are.
        if (zl::endCurveEdit(w.curveEditor(), w.document(), w.ui()) == zl::EndEdit::Stay) return;
        w.endCurveEdit();
        w.redraw();
    });
}

} // namespace zg
