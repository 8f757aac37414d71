/*
 * Turns the canvas's mouse and key signals into edits of the document. A press either acts at
 * once, as for zooming, marks and labels, or sets drag_ and records where the drag began; moves
 * then preview the result with the aid widgets and leave the document alone, and the release
 * applies it through finishDrag() and redraws. While a curve is being edited, presses, moves and
 * releases go to curve_ instead. Positions are converted from canvas pixels to page coordinates
 * before they are used on objects.
 */
#include "canvas_editor.h"

#include "canvas.h"
#include "canvas_aids.h"
#include "twips.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace zg {

namespace {

using zl::ObjectSelection;
using zl::PagePoint;

const QColor kOutlineGrey(128, 128, 128);
constexpr double kNewArrowhead = 7; // mm, the head of a new arrow as its outline shows it

zl::KeyState keysOf(const QInputEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    return {bool(m & Qt::ShiftModifier), bool(m & Qt::ControlModifier), bool(m & Qt::AltModifier)};
}

PagePoint minus(PagePoint a, PagePoint b) { return {a.x - b.x, a.y - b.y}; }
PagePoint plus(PagePoint a, PagePoint b) { return {a.x + b.x, a.y + b.y}; }

zl::PageRect shifted(zl::PageRect r, PagePoint d) {
    return {r.left + d.x, r.bottom + d.y, r.right + d.x, r.top + d.y};
}

} // namespace

// The aids are found by object name among the canvas's children, so they must exist under these
// names before the editor is constructed; the end handles are used right after the lookup.
CanvasEditor::CanvasEditor(EditorHost& w) : w_(w), curve_(w) {
    Canvas* c = w.canvas();
    for (int k = 0; k < 2; ++k) {
        aHandle_[k] = c->findChild<HandleAid*>(QString("aHandle(%1)").arg(k));
        // The end handles lie over the canvas; their presses are the canvas's, tested first.
        aHandle_[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int k = 0; k < 4; ++k) mHandle_[k] = c->findChild<HandleAid*>(QString("mHandle(%1)").arg(k));
    for (int k = 0; k < 3; ++k) lines_[k] = c->findChild<LineAid*>(QString("Line%1").arg(k + 1));
    frame_ = c->findChild<FrameAid*>("Shape1");
    if (auto* entry = c->findChild<QLineEdit*>("Text2")) entry->installEventFilter(this);
    // Without tracking, Qt sends moves only while a button is down, and the cursor could not
    // follow the tool and the position.
    c->setMouseTracking(true);
    connect(c, &Canvas::mousePressed, this, &CanvasEditor::press);
    connect(c, &Canvas::mouseMoved, this, &CanvasEditor::move);
    connect(c, &Canvas::mouseReleased, this, &CanvasEditor::release);
    connect(c, &Canvas::doubleClicked, this, &CanvasEditor::doubleClick);
    connect(c, &Canvas::keyPressed, this, &CanvasEditor::key);
}

bool CanvasEditor::eventFilter(QObject*, QEvent* e) {
    // A click on the canvas takes the focus from the in-place entry before the press arrives: note it,
    // so that the press does nothing more than finish the entry.
    if (e->type() == QEvent::FocusOut && w_.textEntryOpen() &&
        static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
        // The flag lasts until control returns to the event loop. A press that belongs to the same
        // click still sees it, but a click that took the focus elsewhere does not swallow a later
        // press on the canvas.
        entryClosedByPress_ = true;
        QTimer::singleShot(0, this, [this] { entryClosedByPress_ = false; });
    }
    // The event is only observed; the entry still handles it.
    return false;
}

// Built anew at each use, so a change of scale, scroll position or page is taken into account
// without anything to invalidate.
zl::CanvasMap CanvasEditor::map() const {
    return zl::CanvasMap(canvasView(w_), zl::pageGeometry(w_.document()));
}

zl::EditEnv CanvasEditor::env() const {
    return zl::editEnv(map(), w_.gridSnap(), w_.gridPitch(), w_.handleSize());
}

PagePoint CanvasEditor::pagePoint(QPointF p) const { return map().toPage(p.x(), p.y()); }

// Rounds to the nearest pixel, so 12.6 becomes 13; a cast alone would cut it to 12.
QPoint CanvasEditor::pixel(PagePoint p) const {
    const zl::CanvasMap m = map();
    return QPoint(int(std::lround(m.pixelX(p.x))), int(std::lround(m.pixelY(p.y))));
}

QRect CanvasEditor::pixelRect(const zl::PageRect& r) const {
    return QRect(pixel({r.left, r.top}), pixel({r.right, r.bottom}));
}

void CanvasEditor::showFrame(const zl::PageRect& r) {
    frame_->setGeometry(pixelRect(r).adjusted(0, 0, 1, 1));
    frame_->show();
    frame_->raise();
}

void CanvasEditor::showLine(int k, PagePoint a, PagePoint b, QColor c) {
    lines_[k]->setColor(c);
    lines_[k]->setLine(pixel(a), pixel(b));
    lines_[k]->show();
    lines_[k]->raise();
}

// Hides the drag previews but not the handles, which belong to the selection and are placed by
// refresh().
void CanvasEditor::hideAids() {
    for (LineAid* l : lines_) l->hide();
    frame_->hide();
}

// Brings the handles, tool buttons and paste command into line with the document and selection.
// All handles are hidden first, so a selection that gets none, such as a label, leaves no old ones
// showing.
void CanvasEditor::refresh() {
    const zl::Document& d = w_.document();
    const ObjectSelection s = w_.selection();
    const zl::EditEnv e = env();
    const int side = tw(w_.handleSize());
    for (HandleAid* h : aHandle_) h->hide();
    for (HandleAid* h : mHandle_) h->hide();
    auto place = [&](HandleAid* h, const zl::PageRect& r) {
        // Only the corner is taken from the page rectangle. The size is the same for every handle,
        // so rounding cannot make them unequal.
        h->setGeometry(QRect(pixel({r.left, r.top}), QSize(side, side)));
        h->show();
        h->raise();
    };
    // An index beyond the number of lines gets no handles, as it no longer names a line.
    if (s.kind == ObjectSelection::LineItem && s.index <= d.Honsu) {
        for (int k = 0; k < 2; ++k) place(aHandle_[k], zl::lineEndHandle(d, s.index, k, e.handleSide));
    } else if (s.kind == ObjectSelection::Mark || s.kind == ObjectSelection::Figure ||
               s.kind == ObjectSelection::Box) {
        if (auto r = zl::objectRect(d, w_.labelExtents(), s))
            for (int k = 0; k < 4; ++k) place(mHandle_[k], zl::cornerHandle(*r, k, e.handleSide));
    }
    const zl::ToolLimits room = zl::toolLimits(d);
    const std::pair<const char*, bool> tools[] = {{"LineButton", room.line},
                                                  {"ArrowButton", room.line},
                                                  {"KigouButton", room.kigou},
                                                  {"LabelButton", room.label},
                                                  {"BoxButton", room.box}};
    for (auto [name, on] : tools) w_.setToolButtonEnabled(name, on);
    // This only switches paste off. When there is room, the command keeps the state it already
    // has.
    if (QAction* paste = w_.command("ZukeiPaste"); paste && !room.figurePaste) paste->setEnabled(false);
    // A tool whose kind has just filled up gives way to the pointer.
    const Tool t = w_.tool();
    if ((!room.line && (t == Tool::Line || t == Tool::Arrow)) || (!room.kigou && t == Tool::Kigou) ||
        (!room.label && t == Tool::Label) || (!room.box && t == Tool::Box))
        w_.setTool(Tool::Pointer);
}

void CanvasEditor::updateCursor(QPointF pos) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (w_.tool()) {
    case Tool::Line:
    case Tool::Arrow:
    case Tool::Loupe:
    case Tool::Kigou:
    case Tool::Box: shape = Qt::CrossCursor; break;
    case Tool::Label:
        // Outside the page the arrow stays, since a press there adds no label.
        if (zl::insidePage(w_.document(), pagePoint(pos))) shape = Qt::IBeamCursor;
        break;
    default: break;
    }
    w_.canvas()->setCursor(shape);
}

// Going back to the pointer means that a tool places one object each time it is chosen.
void CanvasEditor::selectNew(ObjectSelection s) {
    w_.setSelection(s);
    w_.setTool(Tool::Pointer);
    w_.showStatus(zl::selectionHint(s.kind));
}

void CanvasEditor::press(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        // Remembered so that doubleClick() does nothing when the last press was not with the left
        // button.
        ignoreDoubleClick_ = true;
        return;
    }
    ignoreDoubleClick_ = false;
    if (w_.curveEditing()) {
        curve_.press(e);
        return;
    }
    // The flag covers an entry that has already lost the focus to this click, the second test one
    // that is still open. Either way the press is used up by finishing the entry and starts no
    // drag.
    if (entryClosedByPress_ || w_.textEntryOpen()) {
        entryClosedByPress_ = false;
        w_.finishTextEntry();
        return;
    }
    zl::Document& d = w_.document();
    const PagePoint p = pagePoint(e->position());
    const bool inside = zl::insidePage(d, p);
    const zl::KeyState keys = keysOf(e);
    const zl::EditEnv en = env();
    pressPixel_ = e->position().toPoint();
    moved_ = false;
    // Cleared before the tool is looked at: where a case below breaks off early, the moves and the
    // release that follow find no drag to carry on.
    drag_ = Drag::None;
    switch (w_.tool()) {
    case Tool::Loupe: {
        // The same hint the tool palette shows, in its words.
        w_.showStatus(QCoreApplication::translate("zg::GraphWindow", zl::kZoomHint));
        if (!inside) {
            w_.setTool(Tool::Pointer);
            break;
        }
        const zl::ZoomStep z = zl::zoomStep(d, w_.viewScale(), p);
        // The two results are independent: one click may zoom, end the tool, or do both.
        if (z.backToPointer) w_.setTool(Tool::Pointer);
        if (z.zoom) w_.setViewScaleAt(z.scale, z.hScroll, z.vScroll);
        break;
    }
    case Tool::Line:
    case Tool::Arrow:
    case Tool::Box:
        if (!inside) break;
        start_ = zl::snapped(p, en, keys.alt);
        if (w_.tool() == Tool::Box) {
            // Room is tested before the drag starts, so no outline is drawn for an object that
            // could not be added.
            if (!zl::roomFor(d, ObjectSelection::Box)) break;
            drag_ = Drag::NewBox;
            showFrame(zl::spanOf(start_, start_));
        } else {
            if (!zl::roomFor(d, ObjectSelection::LineItem)) break;
            drag_ = Drag::NewLine;
            showLine(0, start_, start_, Qt::black);
        }
        break;
    case Tool::Kigou:
        if (!inside) break;
        // An index of 0 means that no mark was added; the tool then stays chosen.
        if (int i = zl::addFreeMark(d, zl::snapped(p, en, keys.alt))) {
            selectNew({ObjectSelection::Mark, i});
            w_.redraw();
        }
        break;
    case Tool::Label:
        if (!inside) break;
        // Unlike a mark, the label is placed at the unsnapped point. It is in the document before
        // the entry opens, since the entry is opened by its index.
        if (int i = zl::addLabel(d, p)) {
            w_.setTool(Tool::Pointer);
            w_.redraw();
            w_.openTextEntry(i, e->position().toPoint());
        }
        break;
    case Tool::Pointer: pointerPress(p); break;
    }
    updateCursor(e->position());
}

// Decides what a press with the pointer tool takes hold of. A hit on a line end or a corner leaves
// the selection as it is, while an object becomes the selection and empty space clears it.
void CanvasEditor::pointerPress(PagePoint p) {
    const zl::Document& d = w_.document();
    const zl::CanvasHit hit = zl::hitTest(d, w_.labelExtents(), w_.selection(), lastLabel_, p, env());
    dragged_ = hit.object;
    part_ = hit.part;
    switch (hit.kind) {
    case zl::CanvasHit::LineEnd:
        drag_ = Drag::LineEnd;
        // Ends count from 0 in part_ but from 1 in the document's arrays: part_ 0 is point 1 and
        // part_ 1 is point 2.
        start_ = {d.pLineX[hit.object.index][part_ + 1], d.pLineY[hit.object.index][part_ + 1]};
        break;
    case zl::CanvasHit::Corner:
        drag_ = Drag::Resize;
        startRect_ = *zl::objectRect(d, w_.labelExtents(), hit.object);
        break;
    case zl::CanvasHit::Object:
        drag_ = Drag::Move;
        start_ = zl::referencePoint(d, hit.object);
        // Keeps the object from jumping to the pointer. With the reference point at (50, 40) and a
        // press at (53, 42) the offset is (3, 2); a pointer at (63, 42) then puts the reference
        // point at (60, 40), a shift of (10, 0).
        grabOffset_ = minus(p, start_);
        // Handed to the next hit test along with the selection.
        if (hit.object.kind == ObjectSelection::Label) lastLabel_ = hit.object.index;
        w_.setSelection(hit.object);
        break;
    case zl::CanvasHit::Nothing: w_.setSelection({}); break;
    }
    w_.showStatus(zl::selectionHint(w_.selection().kind));
}

void CanvasEditor::move(QMouseEvent* e) {
    if (w_.curveEditing()) {
        curve_.move(e);
        return;
    }
    if (drag_ == Drag::None || !(e->buttons() & Qt::LeftButton)) {
        updateCursor(e->position());
        return;
    }
    // Stays set until the next press, so dragging away and back to the first pixel still counts as
    // a move.
    if (e->position().toPoint() != pressPixel_) moved_ = true;
    const zl::Document& d = w_.document();
    const PagePoint p = pagePoint(e->position());
    const zl::KeyState keys = keysOf(e);
    switch (drag_) {
    case Drag::NewLine: {
        // The outline follows the pointer itself; the grid is applied to the end point at release.
        const PagePoint end = keys.shift ? zl::shiftConstrained(start_, p) : p;
        showLine(0, start_, end, Qt::black);
        if (w_.tool() == Tool::Arrow) {
            // The head is previewed as two strokes from the end of the line to the wing tips.
            const zl::ArrowWings wings = zl::arrowWings(start_.x, start_.y, end.x, end.y, kNewArrowhead);
            showLine(1, end, {wings.x3, wings.y3}, Qt::black);
            showLine(2, end, {wings.x4, wings.y4}, Qt::black);
        }
        break;
    }
    case Drag::NewBox: showFrame(zl::spanOf(start_, keys.shift ? zl::squareCorner(start_, p) : p)); break;
    case Drag::Move: {
        // Off the page the outline disappears but the drag goes on: coming back shows it again and
        // restores the cursor.
        if (!zl::insidePage(d, p)) {
            hideAids();
            w_.canvas()->setCursor(Qt::ForbiddenCursor);
            break;
        }
        w_.canvas()->setCursor(Qt::ArrowCursor);
        PagePoint ref = minus(p, grabOffset_);
        // Shift constrains the path of the reference point from its old place, not that of the
        // pointer, so where the object was grabbed makes no difference.
        if (keys.shift) ref = zl::shiftConstrained(start_, ref);
        const PagePoint delta = minus(ref, start_);
        if (dragged_.kind == ObjectSelection::LineItem) {
            const int i = dragged_.index;
            showLine(0, plus({d.pLineX[i][1], d.pLineY[i][1]}, delta),
                     plus({d.pLineX[i][2], d.pLineY[i][2]}, delta), kOutlineGrey);
        } else if (auto r = zl::objectRect(d, w_.labelExtents(), dragged_)) {
            showFrame(shifted(*r, delta));
        }
        break;
    }
    case Drag::LineEnd: {
        // The end that stays: dragging part_ 0, which is point 1, holds point 2, and the other way
        // round. Shift is measured from the dragged end's old place, held in start_.
        const int i = dragged_.index, other = part_ == 0 ? 2 : 1;
        showLine(0, {d.pLineX[i][other], d.pLineY[i][other]},
                 keys.shift ? zl::shiftConstrained(start_, p) : p, kOutlineGrey);
        break;
    }
    case Drag::Resize: {
        // A figure is resized as if Shift were held. The same rule stands in finishDrag(), and the
        // two must agree for the outline to match the result.
        const bool keep = keys.shift || dragged_.kind == ObjectSelection::Figure;
        showFrame(zl::resizedRect(startRect_, part_, p, keep, env().minSide));
        break;
    }
    case Drag::None: break;
    }
}

void CanvasEditor::release(QMouseEvent* e) {
    if (w_.curveEditing()) {
        if (e->button() == Qt::LeftButton) curve_.release(e);
        return;
    }
    if (e->button() != Qt::LeftButton || drag_ == Drag::None) return;
    // The release can be at a pixel for which no move arrived, so it is compared as well.
    if (e->position().toPoint() != pressPixel_) moved_ = true;
    const PagePoint p = pagePoint(e->position());
    // Must come before drag_ is cleared, because finishDrag() reads it to know what to do.
    finishDrag(p, zl::insidePage(w_.document(), p), keysOf(e));
    drag_ = Drag::None;
    hideAids();
    updateCursor(e->position());
}

void CanvasEditor::finishDrag(PagePoint p, bool inside, zl::KeyState keys) {
    zl::Document& d = w_.document();
    const zl::EditEnv en = env();
    const Drag drag = drag_;
    // A press and release on one pixel selects, or places a point object, and changes nothing else.
    if (!inside || (!moved_ && (drag == Drag::Move || drag == Drag::LineEnd || drag == Drag::Resize))) {
        // A plain click on an object needs no redraw, as nothing in the document changed. The
        // other abandoned drags do redraw.
        if (drag != Drag::Move || !inside) w_.redraw();
        return;
    }
    const PagePoint at = zl::snapped(p, en, keys.alt);
    switch (drag) {
    case Drag::NewLine: {
        // Snapped first and constrained after, so the Shift direction has the last word here.
        // Moving an object or a line end does it the other way round, and there the grid has it.
        const PagePoint end = keys.shift ? zl::shiftConstrained(start_, at) : at;
        // The tool is read here before selectNew() sets it back to the pointer. An index of 0
        // means that no line was added, and the selection and tool then stay as they were.
        if (int i = zl::addLineItem(d, start_, end, w_.tool() == Tool::Arrow, en))
            selectNew({ObjectSelection::LineItem, i});
        break;
    }
    case Drag::NewBox:
        if (int i = zl::addBox(d, start_, keys.shift ? zl::squareCorner(start_, at) : at))
            selectNew({ObjectSelection::Box, i});
        break;
    case Drag::Move: {
        PagePoint ref = minus(p, grabOffset_);
        if (keys.shift) ref = zl::shiftConstrained(start_, ref);
        // The reference point is what snaps to the grid, not the pointer. The new selection is
        // taken from the result, since moveObject() tells which object to select.
        const zl::MoveResult r = zl::moveObject(d, dragged_, zl::snapped(ref, en, keys.alt), keys.ctrl);
        if (r.changed) w_.setSelection(r.selection);
        break;
    }
    case Drag::LineEnd: {
        const PagePoint end = zl::snapped(keys.shift ? zl::shiftConstrained(start_, p) : p, en, keys.alt);
        // The selection has to go with a deleted line, or its index would stand for something
        // else.
        if (zl::moveLineEnd(d, dragged_.index, part_, end, en) == zl::LineEndResult::Deleted)
            w_.setSelection({});
        break;
    }
    case Drag::Resize: {
        const bool keep = keys.shift || dragged_.kind == ObjectSelection::Figure;
        zl::applyResize(d, dragged_, zl::resizedRect(startRect_, part_, at, keep, en.minSide));
        break;
    }
    case Drag::None: break;
    }
    w_.redraw();
}

void CanvasEditor::doubleClick(QMouseEvent* e) {
    // Qt sends the double click in place of a second press, so the first press has already
    // selected the object that the command works on.
    if (e->button() != Qt::LeftButton || ignoreDoubleClick_ || w_.curveEditing()) return;
    // The command that changes the selected object.
    switch (w_.selection().kind) {
    case ObjectSelection::Label: w_.run("Moji_Change"); break;
    case ObjectSelection::Mark: w_.run("KigouMenu"); break;
    case ObjectSelection::Box: w_.run("BoxMenu"); break;
    case ObjectSelection::Figure: w_.run("ZukeiMetaMenu"); break;
    default: break;
    }
}

void CanvasEditor::key(QKeyEvent* e) {
    // Both keys delete: the selected object's command runs normally, the curve's while a curve is
    // being edited.
    if (e->key() != Qt::Key_Delete && e->key() != Qt::Key_Backspace) return;
    w_.run(w_.curveEditing() ? "CurveDelMenu" : "Del");
}

} // namespace zg
