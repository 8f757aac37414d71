/*
 * Translates pointer positions on the canvas into page millimetres and applies them to the
 * document's objects. CanvasMap holds the conversion for one view, and editEnv uses it to turn
 * screen distances into the millimetre tolerances the other functions take. hitTest tells which
 * object, line end or corner lies under a point; its part number is the one that moveLineEnd and
 * resizedRect expect. resizedRect only computes a rectangle, and applyResize checks and stores it.
 * Functions that change the document mark it modified themselves, and leave it alone when they
 * refuse.
 */
#include "edit/object_editing.h"

#include "edit/object_commands.h"
#include "model/number_text.h"
#include "model/ui_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zl {
namespace {

// "ＭＳ 明朝" in code page 932, the face of a new label.
constexpr const char* kNewLabelFace = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
constexpr double kNewLabelSize = 10;
constexpr double kNewLineWidth = 0.6, kNewArrowhead = 7;
constexpr int16_t kNewMarkKind = 1, kNewMarkSize = 3;
constexpr double kNewBoxFrame = 0.6, kNewBoxShadowWidth = 3;
constexpr double kLeastBox = 1, kLargestBox = 300, kLeastFigure = 3;
// Distances on the screen, turned into millimetres by editEnv, so that the reach of the pointer
// looks the same at every zoom.
constexpr double kLineTouchTwips = 40, kLeastResizeTwips = 2;

// Keeps loops over the objects within kMaxObjects even if the stored count is out of range.
int count(int16_t n) { return std::clamp<int>(n, 0, kMaxObjects); }

// A label's text from its anchor: along its direction by the measured width, towards its "lower" side
// by the measured height (the text output's directions, on the paper with Y upwards).
PageRect labelRect(double x, double y, int16_t angle, const LabelExtent& e) {
    const double w = e.width, h = e.height;
    // The rectangles are given as left, bottom, right, top. For a text 30 wide and 5 high anchored
    // at (20, 100), code 0 covers X 20 to 50 and Y 95 to 100, while code 1 covers X 20 to 25 and Y
    // 100 to 130. Codes 0 and 5 take the default.
    switch (angle & 7) {
    case 1:
    case 6: return {x, y, x + h, y + w};
    case 2:
    case 7: return {x - w, y, x, y + h};
    case 3:
    case 4: return {x - h, y - w, x, y};
    default: return {x, y - h, x + w, y};
    }
}

bool nearLine(const Document& doc, int i, PagePoint p, double tolerance) {
    const double ax = doc.pLineX[i][1], ay = doc.pLineY[i][1];
    const double bx = doc.pLineX[i][2], by = doc.pLineY[i][2];
    const double len = std::hypot(bx - ax, by - ay);
    // A line without length has no direction to divide by, so it counts as a point. The negated
    // test also catches a length that is not a number.
    if (!(len > 0)) return std::hypot(p.x - ax, p.y - ay) < tolerance;
    // At right angles from the line through the ends, and inside the circle on the segment.
    const double across = std::fabs((bx - ax) * (p.y - ay) - (by - ay) * (p.x - ax)) / len;
    // For the line from (0, 0) to (10, 0), the point (3, 1) is 1 away and 2.24 from the middle,
    // within the radius of 5. The point (0, 1) is as close to the line but 5.1 from the middle, so
    // it misses: the circle narrows the reach near the ends.
    return across < tolerance && std::hypot(p.x - (ax + bx) / 2, p.y - (ay + by) / 2) <= len / 2;
}

} // namespace

// Accepts the two corners in any order, so a drag may run in any direction.
PageRect spanOf(PagePoint a, PagePoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A view without a usable dpi is taken as 96, which also avoids dividing by zero.
CanvasMap::CanvasMap(const ScreenView& view, const PageGeometry& page)
    : t_(screenTransform(view, page)), twipsPerPixel_(kTwipsPerInch / (view.dpi > 0 ? view.dpi : 96)) {}

// Undoes the screen transform in reverse order: the offset comes off first, then the scale, and
// the twips left over become millimetres.
PagePoint CanvasMap::toPage(double px, double py) const {
    return {(px - t_.xadd) / t_.xmul / kTwipsPerMm, (py - t_.yadd) / t_.ymul / kTwipsPerMm};
}

// Goes from twips to pixels to page millimetres. At 96 dpi, 30 twips are 2 pixels, which at 4
// pixels to the millimetre are 0.5 mm.
double CanvasMap::mmOfCanvasTwips(double twips) const { return twips / twipsPerPixel_ / pixelsPerMm(); }

// The values hold for the scale of this map only, so a new zoom needs a new EditEnv. samePoint is
// the width of one pixel on the page.
EditEnv editEnv(const CanvasMap& map, bool gridSnap, double gridPitch, int handleTwips) {
    EditEnv env;
    env.gridSnap = gridSnap;
    env.gridPitch = gridPitch;
    env.lineTolerance = map.mmOfCanvasTwips(kLineTouchTwips);
    env.handleSide = map.mmOfCanvasTwips(handleTwips);
    env.minSide = map.mmOfCanvasTwips(kLeastResizeTwips);
    env.samePoint = 1 / map.pixelsPerMm();
    return env;
}

bool insidePage(const Document& doc, PagePoint p) {
    const PageGeometry page = pageGeometry(doc);
    // The edges belong to the page, and the paper is meant, not the plot area inside the axes.
    return p.x >= 0 && p.x <= page.paperWidth && p.y >= 0 && p.y <= page.paperHeight;
}

double snapValue(double c, double pitch) {
    // A pitch of zero, below zero or not a number means no grid, and the value comes back
    // unchanged.
    if (!(pitch > 0) || !std::isfinite(c)) return c;
    // With pitch 5, 12.4 goes to 10 and 12.5 to 15, as std::round takes halves away from zero.
    return std::round(c / pitch) * pitch;
}

PagePoint snapped(PagePoint p, const EditEnv& env, bool alt) {
    if (!snapApplies(env.gridSnap, alt)) return p;
    return {snapValue(p.x, env.gridPitch), snapValue(p.y, env.gridPitch)};
}

PagePoint shiftConstrained(PagePoint start, PagePoint p) {
    // The larger movement wins and a tie goes to horizontal: from (0, 0), the point (3, 7) becomes
    // (0, 7).
    if (std::fabs(p.x - start.x) < std::fabs(p.y - start.y)) return {start.x, p.y};
    return {p.x, start.y};
}

PagePoint squareCorner(PagePoint corner, PagePoint p) {
    const double dx = p.x - corner.x, dy = p.y - corner.y;
    // The shorter side decides, and copysign keeps the direction of the drag: from (10, 10), the
    // point (16, 7) gives side 3 and the corner (13, 7).
    const double side = std::min(std::fabs(dx), std::fabs(dy));
    return {corner.x + std::copysign(side, dx), corner.y + std::copysign(side, dy)};
}

// Size indexes 0 to 7 give radii of 0.5 to 4 mm; a new mark with index 3 has 2 mm.
double markRadius(int16_t sizeIndex) { return 0.5 * (std::clamp<int>(sizeIndex, 0, 7) + 1); }

// Line items have no rectangle here and give nothing, as does an invalid selection. Code that
// dereferences the result at once must have ruled out both.
std::optional<PageRect> objectRect(const Document& doc, const std::vector<LabelExtent>& extents,
                                   ObjectSelection s) {
    if (!selectionValid(doc, s)) return std::nullopt;
    const int i = s.index;
    switch (s.kind) {
    case ObjectSelection::Label: {
        // The extents are indexed by label number, so entry 0 goes unused. A label not yet
        // measured gets a default extent instead of a read past the end.
        const LabelExtent e = size_t(i) < extents.size() ? extents[size_t(i)] : LabelExtent{};
        return labelRect(doc.pMojiX[i], doc.pMojiY[i], doc.Angle[i], e);
    }
    case ObjectSelection::Mark: {
        const double r = markRadius(doc.KigouSize[i]);
        return PageRect{doc.KigouX[i] - r, doc.KigouY[i] - r, doc.KigouX[i] + r, doc.KigouY[i] + r};
    }
    case ObjectSelection::Box:
        return PageRect{doc.BoxX[i], doc.BoxY[i] - doc.BoxYsize[i], doc.BoxX[i] + doc.BoxXsize[i],
                        doc.BoxY[i]};
    case ObjectSelection::Figure: {
        // A figure stores its unscaled size and one factor for both sides; its Y, like a box's, is
        // the upper edge.
        const double w = doc.XsizeMetaPic[i] * doc.BaiMetaPic[i], h = doc.YsizeMetaPic[i] * doc.BaiMetaPic[i];
        return PageRect{doc.XMetaPic[i], doc.YMetaPic[i] - h, doc.XMetaPic[i] + w, doc.YMetaPic[i]};
    }
    default: return std::nullopt;
    }
}

PageRect cornerHandle(const PageRect& r, int k, double h) {
    // Corners are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right, the same as in
    // resizedRect. The handle sits outside the rectangle and touches it at the corner.
    const bool left = k == 0 || k == 2, top = k == 0 || k == 1;
    const double x = left ? r.left - h : r.right, y = top ? r.top : r.bottom - h;
    return {x, y, x + h, y + h};
}

PageRect lineEndHandle(const Document& doc, int i, int e, double h) {
    // Ends are numbered 0 and 1 but stored as vertices 1 and 2, hence e + 1.
    const double x = doc.pLineX[i][e + 1], y = doc.pLineY[i][e + 1];
    return {x - h / 2, y - h / 2, x + h / 2, y + h / 2};
}

// The first match wins, so the order of the tests is the priority: handles of the selection,
// marks, lines, labels, figures, boxes. The small objects come before the large ones that could
// cover them.
CanvasHit hitTest(const Document& doc, const std::vector<LabelExtent>& extents, ObjectSelection selected,
                  int lastLabel, PagePoint p, const EditEnv& env) {
    auto hit = [](CanvasHit::Kind kind, ObjectSelection::Kind k, int i, int part = 0) {
        return CanvasHit{kind, {k, i}, part};
    };
    // Handles may lie over other objects, so they must be tried before any object, or a covered
    // one could not be grabbed.
    if (selectionValid(doc, selected)) {
        if (selected.kind == ObjectSelection::LineItem)
            for (int e = 0; e < 2; ++e)
                if (lineEndHandle(doc, selected.index, e, env.handleSide).contains(p))
                    return hit(CanvasHit::LineEnd, selected.kind, selected.index, e);
        if (selected.kind == ObjectSelection::Figure || selected.kind == ObjectSelection::Box) {
            const PageRect r = *objectRect(doc, extents, selected);
            for (int k = 0; k < 4; ++k)
                if (cornerHandle(r, k, env.handleSide).contains(p))
                    return hit(CanvasHit::Corner, selected.kind, selected.index, k);
        }
    }
    for (int i = 1; i <= count(doc.KigouKazu); ++i) {
        const double r = markRadius(doc.KigouSize[i]);
        if (std::fabs(p.x - doc.KigouX[i]) <= r && std::fabs(p.y - doc.KigouY[i]) <= r)
            return hit(CanvasHit::Object, ObjectSelection::Mark, i);
    }
    for (int i = 1; i <= count(doc.Honsu); ++i)
        if (nearLine(doc, i, p, env.lineTolerance))
            return hit(CanvasHit::Object, ObjectSelection::LineItem, i);
    const int labels = count(doc.Labelkazu);
    // The search starts behind lastLabel, so repeated clicks can step through labels lying on each
    // other. With 3 labels and lastLabel 2 the order is 3, 1, 2. An unusable lastLabel starts at
    // label 1.
    const int after = lastLabel >= 1 && lastLabel <= labels ? lastLabel : 0;
    for (int k = 1; k <= labels; ++k) {
        const int i = (after + k - 1) % labels + 1;
        if (objectRect(doc, extents, {ObjectSelection::Label, i})->contains(p))
            return hit(CanvasHit::Object, ObjectSelection::Label, i);
    }
    // Figures and boxes are searched from the last to the first, so of two that overlap the later
    // one is hit.
    for (auto kind : {ObjectSelection::Figure, ObjectSelection::Box})
        for (int i = objectCount(doc, kind); i >= 1; --i)
            if (objectRect(doc, extents, {kind, i})->contains(p)) return hit(CanvasHit::Object, kind, i);
    return {};
}

bool roomFor(const Document& doc, ObjectSelection::Kind kind) {
    // None has to be excluded by name: its count is 0, which would otherwise look like room.
    return kind != ObjectSelection::None && objectCount(doc, kind) < kMaxObjects;
}

ToolLimits toolLimits(const Document& doc) {
    // Filled by position, so this order must follow the order of the fields in ToolLimits.
    return {roomFor(doc, ObjectSelection::LineItem), roomFor(doc, ObjectSelection::Mark),
            roomFor(doc, ObjectSelection::Label), roomFor(doc, ObjectSelection::Box),
            roomFor(doc, ObjectSelection::Figure)};
}

int addLabel(Document& doc, PagePoint p) {
    if (!roomFor(doc, ObjectSelection::Label)) return 0;
    // The row is filled first and the count raised at the end, so the index stays outside the used
    // range until it is complete.
    const int i = count(doc.Labelkazu) + 1;
    doc.LabelName[i].clear();
    doc.pLabelsize[i] = float(kNewLabelSize);
    doc.pMojiX[i] = float(p.x);
    // The anchor is the text's upper edge, so half the size is added to centre the text on the
    // point: a click at Y 50 puts the anchor at 55.
    doc.pMojiY[i] = float(p.y + kNewLabelSize / 2);
    doc.afontName[i] = kNewLabelFace;
    doc.Angle[i] = 0;
    doc.BoldFlag[i] = 0;
    doc.Labelkazu = int16_t(i);
    markModified(doc);
    return i;
}

int addLineItem(Document& doc, PagePoint a, PagePoint b, bool arrow, const EditEnv& env) {
    if (!roomFor(doc, ObjectSelection::LineItem)) return 0;
    // A press and release within one pixel makes no line.
    if (std::hypot(b.x - a.x, b.y - a.y) < env.samePoint) return 0;
    const int i = count(doc.Honsu) + 1;
    // Clears all vertices of the row, so none beyond the two ends keeps an old value before the
    // arrowhead is computed.
    doc.pLineX[i] = {};
    doc.pLineY[i] = {};
    doc.pLineX[i][1] = float(a.x);
    doc.pLineY[i][1] = float(a.y);
    doc.pLineX[i][2] = float(b.x);
    doc.pLineY[i][2] = float(b.y);
    doc.ArrowType[i] = arrow ? 1 : 0;
    doc.LineStyle[i] = 0;
    doc.LineColor[i] = 0;
    doc.pArrowheadlen[i] = float(kNewArrowhead);
    doc.ArrowWidth[i] = float(kNewLineWidth);
    // Works from the ends and the arrowhead length, so it has to come after they are set.
    updateArrowhead(doc, i);
    doc.Honsu = int16_t(i);
    markModified(doc);
    return i;
}

int addFreeMark(Document& doc, PagePoint centre) {
    if (!roomFor(doc, ObjectSelection::Mark)) return 0;
    const int i = count(doc.KigouKazu) + 1;
    // A mark is drawn on whole device units: its place is kept as the file keeps it, so that it is
    // drawn on the same pixels once the graph has been saved and opened again.
    doc.KigouX[i] = asFileHoldsIt(float(centre.x));
    doc.KigouY[i] = asFileHoldsIt(float(centre.y));
    doc.KigouShurui[i] = kNewMarkKind;
    doc.KigouSize[i] = kNewMarkSize;
    doc.KigouColor[i] = 0;
    doc.KigouKazu = int16_t(i);
    markModified(doc);
    return i;
}

int addBox(Document& doc, PagePoint a, PagePoint b) {
    if (!roomFor(doc, ObjectSelection::Box)) return 0;
    const PageRect r = spanOf(a, b);
    // A box below 1 mm on either side is refused, so a mere click makes none.
    if (r.width() < kLeastBox || r.height() < kLeastBox) return 0;
    const int i = count(doc.BoxKazu) + 1;
    doc.BoxX[i] = float(r.left);
    doc.BoxY[i] = float(r.top);
    doc.BoxXsize[i] = float(r.width());
    doc.BoxYsize[i] = float(r.height());
    doc.BoxWaku[i] = float(kNewBoxFrame);
    doc.BoxCorner[i] = 0;
    doc.BoxShadow[i] = 0;
    doc.BoxShadowW[i] = float(kNewBoxShadowWidth);
    doc.BoxKazu = int16_t(i);
    markModified(doc);
    return i;
}

// The point that moveObject places. A caller can keep the distance between it and the pointer to
// drag without a jump.
PagePoint referencePoint(const Document& doc, ObjectSelection s) {
    if (!selectionValid(doc, s)) return {};
    const int i = s.index;
    switch (s.kind) {
    case ObjectSelection::Label: return {doc.pMojiX[i], doc.pMojiY[i]};
    case ObjectSelection::LineItem: return {doc.pLineX[i][1], doc.pLineY[i][1]};
    case ObjectSelection::Mark: return {doc.KigouX[i], doc.KigouY[i]};
    case ObjectSelection::Box: return {doc.BoxX[i], doc.BoxY[i]};
    case ObjectSelection::Figure: return {doc.XMetaPic[i], doc.YMetaPic[i]};
    default: return {};
    }
}

// The target is the new place of the reference point, not an offset. On failure the returned
// selection is empty if there was no such object, and the original one if there was no room for a
// copy.
MoveResult moveObject(Document& doc, ObjectSelection s, PagePoint to, bool copy) {
    if (!selectionValid(doc, s)) return {false, {}};
    // appendObjectCopy cannot copy figures, so a copying drag moves the figure itself.
    if (s.kind == ObjectSelection::Figure) copy = false;
    int i = s.index;
    if (copy) {
        if (!roomFor(doc, s.kind)) return {false, s};
        // From here on i names the copy, so the original stays where it is and the result selects
        // the copy.
        i = appendObjectCopy(doc, s.kind, i);
    }
    const float x = float(to.x), y = float(to.y);
    switch (s.kind) {
    case ObjectSelection::Label:
        doc.pMojiX[i] = x;
        doc.pMojiY[i] = y;
        break;
    case ObjectSelection::Mark:
        // Rounded as in addFreeMark, or a moved mark could shift by a pixel after saving and
        // reopening.
        doc.KigouX[i] = asFileHoldsIt(x);
        doc.KigouY[i] = asFileHoldsIt(y);
        break;
    case ObjectSelection::Box:
        doc.BoxX[i] = x;
        doc.BoxY[i] = y;
        break;
    case ObjectSelection::Figure:
        doc.XMetaPic[i] = x;
        doc.YMetaPic[i] = y;
        break;
    case ObjectSelection::LineItem: {
        // The offsets must be read before the first end is overwritten; the second end then
        // follows by the same amount, so the line keeps its length and slope.
        const float dx = x - doc.pLineX[i][1], dy = y - doc.pLineY[i][1];
        doc.pLineX[i][1] = x;
        doc.pLineY[i][1] = y;
        doc.pLineX[i][2] += dx;
        doc.pLineY[i][2] += dy;
        updateArrowhead(doc, i);
        break;
    }
    default: break;
    }
    markModified(doc);
    return {true, {s.kind, i}};
}

LineEndResult moveLineEnd(Document& doc, int i, int e, PagePoint to, const EditEnv& env) {
    if (i < 1 || i > count(doc.Honsu) || e < 0 || e > 1) return LineEndResult::Unchanged;
    const int other = e == 0 ? 2 : 1;
    // Dropping one end on the other, within a pixel, deletes the line. The later lines then move
    // up by one, so on Deleted a kept line index is no longer valid.
    if (std::hypot(doc.pLineX[i][other] - to.x, doc.pLineY[i][other] - to.y) < env.samePoint) {
        removeLineItem(doc, i);
        return LineEndResult::Deleted;
    }
    doc.pLineX[i][e + 1] = float(to.x);
    doc.pLineY[i][e + 1] = float(to.y);
    updateArrowhead(doc, i);
    markModified(doc);
    return LineEndResult::Moved;
}

void removeLineItem(Document& doc, int i) {
    // eraseObjectRow ignores a bad index silently; checking here keeps the document from being
    // marked modified for nothing.
    if (i < 1 || i > objectCount(doc, ObjectSelection::LineItem)) return;
    eraseObjectRow(doc, ObjectSelection::LineItem, i);
    markModified(doc);
}

PageRect resizedRect(const PageRect& r, int k, PagePoint p, bool keepProportions, double minSide) {
    const bool left = k == 0 || k == 2, top = k == 0 || k == 1;
    // The opposite corner stays; the sides grow from it towards the pressed corner's side.
    const double ox = left ? r.right : r.left, oy = top ? r.bottom : r.top;
    const double sx = left ? -1 : 1, sy = top ? 1 : -1;
    // The lower limit stops the rectangle from flipping when the pointer crosses the fixed corner:
    // that side just stays at minSide.
    double w = std::max(minSide, sx * (p.x - ox)), h = std::max(minSide, sy * (p.y - oy));
    if (keepProportions && r.width() > 0 && r.height() > 0) {
        // The smaller factor wins, so the result stays within the pointer. A 20 by 10 rectangle
        // pulled to 30 by 12 has factors 1.5 and 1.2 and becomes 24 by 12.
        double f = std::min(w / r.width(), h / r.height());
        // Raises the factor again where it would take either side below minSide.
        f = std::max({f, minSide / r.width(), minSide / r.height()});
        w = r.width() * f;
        h = r.height() * f;
    }
    return spanOf({ox, oy}, {ox + sx * w, oy + sy * h});
}

bool applyResize(Document& doc, ObjectSelection s, const PageRect& r) {
    if (!selectionValid(doc, s)) return false;
    const int i = s.index;
    const double w = r.width(), h = r.height();
    if (s.kind == ObjectSelection::Figure) {
        const PageGeometry page = pageGeometry(doc);
        // All limits are tested before the first write, so a refusal leaves the figure as it was.
        // Written as a negated range, the test also refuses values that are not numbers.
        if (!(w >= kLeastFigure && w <= page.paperWidth && h >= kLeastFigure && h <= page.paperHeight))
            return false;
        if (!(doc.XsizeMetaPic[i] > 0)) return false;
        doc.XMetaPic[i] = float(r.left);
        doc.YMetaPic[i] = float(r.top);
        // Only the width sets the factor, and the height follows from it, so the rectangle should
        // have the figure's proportions. An unscaled width of 40 resized to 60 gives 1.5.
        doc.BaiMetaPic[i] = float(w / doc.XsizeMetaPic[i]);
    } else if (s.kind == ObjectSelection::Box) {
        if (!(w >= kLeastBox && w <= kLargestBox && h >= kLeastBox && h <= kLargestBox)) return false;
        doc.BoxX[i] = float(r.left);
        doc.BoxY[i] = float(r.top);
        doc.BoxXsize[i] = float(w);
        doc.BoxYsize[i] = float(h);
    } else {
        return false;
    }
    markModified(doc);
    return true;
}

ZoomStep zoomStep(const Document& doc, double scale, PagePoint p) {
    ZoomStep z;
    // At the largest scale nothing is left to zoom, so only the return to the pointer is asked
    // for.
    if (scale >= 5) {
        z.backToPointer = true;
        return z;
    }
    z.zoom = true;
    z.scale = 5;
    // Takes the first step above the present scale: 1.0 goes to 1.5, and so does 1.2.
    for (double step : {0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0})
        if (scale < step) {
            z.scale = step;
            break;
        }
    // A scroll value v moves the paper by v / 100 of half its shown size, whatever the scale.
    const PageGeometry page = pageGeometry(doc);
    auto scroll = [](double v) { return int(std::clamp(std::lround(v), -100L, 100L)); };
    // The left edge gives -100, the middle 0 and the right edge 100. Y grows upwards, so the
    // vertical formula is reversed and the top edge gives -100. Points off the paper are clamped.
    z.hScroll = scroll(100 * (2 * p.x / page.paperWidth - 1));
    z.vScroll = scroll(100 * (1 - 2 * p.y / page.paperHeight));
    // Reaching the last step ends the zooming as well.
    z.backToPointer = z.scale >= 5;
    return z;
}

const char* selectionHint(ObjectSelection::Kind kind) {
    const char* source = nullptr;
    switch (kind) {
    case ObjectSelection::Label:
    case ObjectSelection::LineItem:
        source = QT_TRANSLATE_NOOP(
            "zl::CanvasEdit", "マウスでドラッグして動かせます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点");
        break;
    case ObjectSelection::Mark:
        source = QT_TRANSLATE_NOOP("zl::CanvasEdit",
                                   "｢図形｣-｢独立マーク｣で変更できます。マウスで動かせます。Shift=水平/垂直，"
                                   "Ctrl=コピー, Alt=格子点");
        break;
    case ObjectSelection::Figure:
        source = QT_TRANSLATE_NOOP("zl::CanvasEdit", "｢図形｣メニューの「図形｣で変更できます。");
        break;
    case ObjectSelection::Box:
        source = QT_TRANSLATE_NOOP("zl::CanvasEdit", "｢図形｣メニューの「枠｣で楕円や影つきに変更できます。");
        break;
    default: source = QT_TRANSLATE_NOOP("zl::CanvasEdit", "F1 を押すとヘルプが表示されます"); break;
    }
    // The canvas takes the text at once. Each kind keeps its own text, so that the hints of two kinds
    // can stand side by side; a kind's text lasts until the next call for that kind on this thread.
    thread_local std::array<std::string, ObjectSelection::Figure + 1> shown;
    // The array ends at Figure, so a kind numbered after it would be clamped into the same slot
    // and share its text.
    std::string& text = shown[size_t(std::clamp<int>(kind, 0, ObjectSelection::Figure))];
    text = uiText("zl::CanvasEdit", source);
    return text.c_str();
}

} // namespace zl
