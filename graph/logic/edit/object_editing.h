// The rules of editing the free objects with the mouse, in millimetres on the paper: where a pointer
// position lies on the page, what a press hits, grid snapping and the Shift constraint, the new objects
// of each tool with their defaults, moving, copying, resizing and dragging line ends, the zoom tool's
// steps and the limit of 50 objects of a kind. The canvas widget maps pixels and shows the outlines.
#pragma once
#include "draw/objects.h"
#include "model/document.h"
#include "model/page_map.h"

#include <optional>
#include <vector>

namespace zl {

// A point on the paper, mm from its lower-left corner, Y upwards.
struct PagePoint {
    double x = 0, y = 0;
};

// An upright rectangle on the paper, mm; top lies above bottom.
struct PageRect {
    double left = 0, bottom = 0, right = 0, top = 0;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
    bool contains(PagePoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

// The rectangle between two opposite corners in any order.
PageRect spanOf(PagePoint a, PagePoint b);

// Between canvas pixels and the paper, for one view of the canvas.
class CanvasMap {
public:
    CanvasMap(const ScreenView& view, const PageGeometry& page);
    PagePoint toPage(double px, double py) const;
    double pixelX(double mmX) const { return t_.xOfMm(mmX); }
    double pixelY(double mmY) const { return t_.yOfMm(mmY); }
    double pixelsPerMm() const { return t_.unitsPerMm(); }
    // Millimetres of paper that a length in twips of the canvas covers at this view.
    double mmOfCanvasTwips(double twips) const;

private:
    DeviceTransform t_;
    double twipsPerPixel_;
};

// What the gestures take from the settings and the view.
struct EditEnv {
    bool gridSnap = false;    // "グリッドへ配置"
    double gridPitch = 5;     // mm
    double lineTolerance = 1; // mm: how near a press must come to a line (40 twips of the canvas)
    double handleSide = 1.75; // mm: the side of a handle square
    double minSide = 0.1;     // mm: the least side of a resized rectangle (2 twips of the canvas)
    double samePoint = 0.25;  // mm: two points closer than this are one point (a pixel of the canvas)
};
// The settings at a view: the canvas twips of the tolerances become millimetres of paper.
EditEnv editEnv(const CanvasMap& map, bool gridSnap, double gridPitch, int handleTwips);

struct KeyState {
    bool shift = false, ctrl = false, alt = false;
};

bool insidePage(const Document& doc, PagePoint p);

// Snapping applies when exactly one of the grid option and the Alt key holds.
inline bool snapApplies(bool gridSnap, bool alt) { return gridSnap != alt; }
// The nearest multiple of pitch, halves away from zero; c itself when pitch is no length.
double snapValue(double c, double pitch);
// p snapped when snapping applies to it.
PagePoint snapped(PagePoint p, const EditEnv& env, bool alt);
// Shift: of p's two changes from start, the smaller is undone, so that the motion is purely horizontal
// or vertical (a tie moves horizontally).
PagePoint shiftConstrained(PagePoint start, PagePoint p);
// Shift on a new box: the longer side is shortened to the shorter, keeping its direction.
PagePoint squareCorner(PagePoint corner, PagePoint p);

// Mark sizes by size index 0..7: the radius in mm (a wrong index counts as the nearest).
double markRadius(int16_t sizeIndex);

// The rectangle an object covers on the paper: a label's text as it was last measured (extents from
// the redraw, index by label), a mark's square of its radius, a box or figure as drawn. Nothing for a
// line, for no object, or for an object that is not there.
std::optional<PageRect> objectRect(const Document& doc, const std::vector<LabelExtent>& extents,
                                   ObjectSelection s);
// The square of side h outside corner k of r: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
PageRect cornerHandle(const PageRect& r, int k, double h);
// The square of side h centred on end e (0 P1, 1 P2) of line i.
PageRect lineEndHandle(const Document& doc, int i, int e, double h);

// What a press with the pointer tool hits.
struct CanvasHit {
    enum Kind { Nothing, Object, LineEnd, Corner };
    Kind kind = Nothing;
    ObjectSelection object;
    int part = 0; // the end (0, 1) of a line or the corner (0..3) of a figure or box
};
// In order: the end handles of the selected line, the corner handles of the selected figure or box,
// marks first to last, lines first to last, labels from the one after lastLabel with wrapping, figures
// last to first, boxes last to first.
CanvasHit hitTest(const Document& doc, const std::vector<LabelExtent>& extents, ObjectSelection selected,
                  int lastLabel, PagePoint p, const EditEnv& env);

// Room for one more object of the kind (fewer than 50).
bool roomFor(const Document& doc, ObjectSelection::Kind kind);
// Which creating tools stay enabled: each while its kind has room.
struct ToolLimits {
    bool line = true, kigou = true, label = true, box = true, figurePaste = true;
};
ToolLimits toolLimits(const Document& doc);

// New objects with their defaults; each returns the new object's number, 0 when none was made (no
// room, a line of no length, a box below 1 mm). All mark the document modified.
// A label whose left edge lies at p and whose text is vertically centred on it, with no text yet.
int addLabel(Document& doc, PagePoint p);
// From a to b; an arrow has its head at b.
int addLineItem(Document& doc, PagePoint a, PagePoint b, bool arrow, const EditEnv& env);
int addFreeMark(Document& doc, PagePoint centre);
// Between two opposite corners in any order.
int addBox(Document& doc, PagePoint a, PagePoint b);

// The point an object is moved by: a label's anchor, a mark's centre, a box's or figure's top-left
// corner, a line's first end.
PagePoint referencePoint(const Document& doc, ObjectSelection s);
// Moves the object so that its reference point comes to `to`, or with copy places a copy there (not of
// a figure, which moves). The selection afterwards; the object itself when nothing could be done.
struct MoveResult {
    bool changed = false;
    ObjectSelection selection;
};
MoveResult moveObject(Document& doc, ObjectSelection s, PagePoint to, bool copy);

// Moves end e (0 P1, 1 P2) of line i to `to`; a line whose ends then coincide is deleted.
enum class LineEndResult { Unchanged, Moved, Deleted };
LineEndResult moveLineEnd(Document& doc, int i, int e, PagePoint to, const EditEnv& env);
// Removes line i; the later lines move up by one.
void removeLineItem(Document& doc, int i);

// The rectangle r while its corner k follows p and the opposite corner stays: never less than minSide
// in either direction, and with keepProportions scaled by the smaller of the two factors.
PageRect resizedRect(const PageRect& r, int k, PagePoint p, bool keepProportions, double minSide);
// A figure takes the rectangle when its sides lie from 3 mm to the paper's size (its magnification
// follows the new width), a box when they lie from 1 to 300 mm. True when the object took it.
bool applyResize(Document& doc, ObjectSelection s, const PageRect& r);

// A press of the zoom tool at p on the paper, at the view scale `scale`.
struct ZoomStep {
    bool zoom = false;            // the scale and the scroll bars change
    double scale = 1;             // the new scale
    int hScroll = 0, vScroll = 0; // the scroll values that bring p to the centre of the view
    bool backToPointer = false;   // the palette returns to the pointer tool
};
ZoomStep zoomStep(const Document& doc, double scale, PagePoint p);

// The status line after a press that selected s (None: the help hint), as the translation has it;
// the text lasts until the next call for the same kind on the same thread.
const char* selectionHint(ObjectSelection::Kind kind);
inline constexpr const char* kZoomHint = "クリックした位置を中心に、拡大します (最大500%)";

} // namespace zl
