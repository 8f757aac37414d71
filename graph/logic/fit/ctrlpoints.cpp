/*
 * Edits the control points of one smoothing curve in a working copy and writes them back to the
 * document on request. beginCurveEdit fills a CurveEditor from the store or from the curve's data;
 * adding, moving and deleting change that copy alone, and storeControlPoints is the one function
 * here that writes the document. Adding and moving check the new X against its neighbours in the
 * direction the list runs, and refuse with a message. Point numbers are 1-based, 0 meaning none,
 * so each index into the list subtracts 1.
 */
#include "fit/ctrlpoints.h"

#include "cp932.h"
#include "model/ui_text.h"
#include "user.h"

#include <algorithm>
#include <cmath>

namespace zl {
namespace {

constexpr double kGrabDistance = 50; // canvas units, in X and in Y
constexpr int16_t kNotConnected = 3;

bool validCurve(const Document& doc, int i) { return i >= 1 && i <= doc.Nseries && i <= kMaxCurves; }

void refuseXOrder(UiPort& ui) {
    ui.messageBox(uiText("zl::Ctrlpoints", "Ｘの値は単調増加または単調減少になるようにして下さい"), kCaption,
                  MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

const char* const kCurveEditPrompt =
    QT_TRANSLATE_NOOP("zg::SenkesuForm", "曲線編集するグラフを\n指定して下さい");

std::string curveEditCaption(const std::string& nameCp932) {
    // No trail byte of CP932 is a '%' or a digit, so the name's bytes cannot be taken for a place.
    return fillArgs(zp::utf8ToCp932(uiText("zl::Ctrlpoints", "Zep-Graph 曲線編集 [%1]")), {nameCp932});
}

std::vector<ControlPoint> storedControlPoints(const Document& doc, int i) {
    std::vector<ControlPoint> out;
    if (!validCurve(doc, i)) return out;
    int n = controlPointCount(doc, i);
    int from = controlPointOffset(doc, i);
    for (int k = from; k < from + n && k < kMaxControlPoints; ++k)
        out.push_back({doc.XCurveData[k], doc.YCurveData[k]});
    return out;
}

std::vector<ControlPoint> initialControlPoints(const Document& doc, int i) {
    std::vector<ControlPoint> out;
    if (!validCurve(doc, i)) return out;
    int n = doc.Ndata[i];
    int first = curveFirstPoint(doc, i);
    // Integer division thins long curves: 50 points give step 2 and the points 1, 3, 5 up to 49,
    // 25 in all, while 39 points still give step 1 and all 39.
    int step = n > 20 ? n / 20 : 1;
    for (int k = 1; k <= n; k += step) {
        int p = first + k - 1;
        if (p < 1 || p > kMaxPoints) break;
        out.push_back({doc.Xdata[p], doc.Ydata[p]});
    }
    return out;
}

bool beginCurveEdit(CurveEditor& ed, const Document& doc, int i) {
    if (!validCurve(doc, i)) return false;
    int16_t connection = doc.Gridata[i][kConnection];
    ed = CurveEditor{};
    ed.curve = i;
    // The connection is tested first because LSQX(i, 0) is a point count for smoothing curves
    // alone; on a least-squares curve the same column holds the through-origin switch.
    ed.points = isSmoothing(connection) && doc.LSQX[i][kLsqxControlPoints] > 0 ? storedControlPoints(doc, i)
                                                                               : initialControlPoints(doc, i);
    ed.kind = (connection == 2 || connection == 6) ? 1 : 0;
    return true;
}

int controlPointDirection(const std::vector<ControlPoint>& points) {
    if (points.size() < 2) return 1;
    return points.front().x < points.back().x ? 1 : -1;
}

bool addControlPoint(CurveEditor& ed, float x, float y, UiPort& ui) {
    if (ed.full()) return false;
    int d = controlPointDirection(ed.points);
    // Multiplying by d lets one test serve both directions. For X = 4 the list 1, 3, 5 (d = 1)
    // stops at 5, and the list 5, 3, 1 (d = -1) stops at 3. An equal X gives 0 and is passed over,
    // so in an ordered list a duplicate can only stand just before the place found.
    auto at = std::find_if(ed.points.begin(), ed.points.end(),
                           [&](const ControlPoint& p) { return (double(x) - p.x) * d < 0; });
    // Two points at one X leave the spline nothing to fit: every redraw would fail. Two presses in one
    // pixel column give exactly that.
    if (at != ed.points.begin() && std::prev(at)->x == x) {
        refuseXOrder(ui);
        return false;
    }
    // Inserting may move the vector's storage, so the iterator it returns replaces the old one
    // before the number is computed.
    at = ed.points.insert(at, ControlPoint{x, y});
    ed.selected = int(at - ed.points.begin()) + 1;
    ed.addPoint = false;
    return true;
}

int controlPointAt(const std::vector<CanvasPoint>& positions, double px, double py) {
    for (size_t k = 0; k < positions.size(); ++k)
        if (std::fabs(positions[k].x - px) <= kGrabDistance &&
            std::fabs(positions[k].y - py) <= kGrabDistance)
            return int(k) + 1;
    return 0;
}

bool grabControlPoint(CurveEditor& ed, const std::vector<CanvasPoint>& positions, double px, double py) {
    int k = controlPointAt(positions, px, py);
    ed.dragging = k != 0;
    ed.dragPoint = k;
    if (k == 0) return false;
    // Keeping the distance between press and point lets a drag start without the point jumping to
    // the pointer.
    ed.dragOffsetX = px - positions[size_t(k - 1)].x;
    ed.dragOffsetY = py - positions[size_t(k - 1)].y;
    return true;
}

CanvasPoint constrainedMove(double dx, double dy, bool xFixed, bool shift) {
    // Fixed X wins over Shift: a sideways drag with both in force gives no movement at all.
    if (xFixed) return {0, dy};
    if (shift) return std::fabs(dx) >= std::fabs(dy) ? CanvasPoint{dx, 0} : CanvasPoint{0, dy};
    return {dx, dy};
}

bool moveControlPoint(CurveEditor& ed, int k, float x, float y, UiPort& ui) {
    // A release ends the drag whether the point moves or not.
    ed.dragging = false;
    ed.dragPoint = 0;
    if (k < 1 || k > int(ed.points.size())) return false;
    ControlPoint& p = ed.points[size_t(k - 1)];
    float newX = ed.xFixed ? p.x : x;
    // The direction comes from the list before the move, so an end point cannot turn the order
    // round: in 1, 5 moving the first point to 6 is refused.
    int d = controlPointDirection(ed.points);
    bool broken = false;
    // Equality counts as broken too: in 1, 3, 5 the middle point may go to 4 but not to 1 or 5.
    // The end points have one neighbour, hence the guards on k.
    if (k > 1 && (double(ed.points[size_t(k - 2)].x) - newX) * d >= 0) broken = true;
    if (k < int(ed.points.size()) && (double(newX) - ed.points[size_t(k)].x) * d >= 0) broken = true;
    if (broken) {
        refuseXOrder(ui);
        return false;
    }
    p.x = newX;
    p.y = y;
    ed.selected = k;
    return true;
}

void deleteSelectedControlPoint(CurveEditor& ed) {
    if (ed.selected >= 1 && ed.selected <= int(ed.points.size()))
        ed.points.erase(ed.points.begin() + (ed.selected - 1));
    ed.selected = 0;
}

void setCurveKind(CurveEditor& ed, int kind) { ed.kind = kind == 1 ? 1 : 0; }

void toggleXFixed(CurveEditor& ed) { ed.xFixed = !ed.xFixed; }

void storeControlPoints(Document& doc, int i, const std::vector<ControlPoint>& points, int kind) {
    if (!validCurve(doc, i)) return;
    int count = std::min<int>(int(points.size()), kMaxControlPointsPerCurve);
    if (count == 1) count = 0;
    // Offset, old count and total describe the store as it stands, so they are read before the
    // connection and the LSQX row change below.
    int from = controlPointOffset(doc, i);
    int old = controlPointCount(doc, i);
    int total = controlPointTotal(doc);
    // The later curves' points, [from + old, total), move to start at from + count.
    int tail = total - (from + old);
    if (tail > 0 && count != old) {
        auto xs = doc.XCurveData.begin(), ys = doc.YCurveData.begin();
        if (count > old) {
            // Source and target overlap, so growing copies from the back. With from 10, old 4,
            // total 20 and count 6, the entries 14 to 19 go to 16 to 21; copying forwards would
            // overwrite entries not yet moved.
            std::copy_backward(xs + from + old, xs + total, xs + from + count + tail);
            std::copy_backward(ys + from + old, ys + total, ys + from + count + tail);
        } else {
            // Shrinking moves entries down, where a forward copy is the right order: with count 2
            // in the same case, 14 to 19 go to 12 to 17.
            std::copy(xs + from + old, xs + total, xs + from + count);
            std::copy(ys + from + old, ys + total, ys + from + count);
        }
    }
    int newTotal = total - old + count;
    // Clears the entries freed at the end, 18 and 19 in that case; when the store grows the loop
    // does not run.
    for (int k = newTotal; k < total; ++k) doc.XCurveData[size_t(k)] = doc.YCurveData[size_t(k)] = 0;
    for (int k = 0; k < count; ++k) {
        doc.XCurveData[size_t(from + k)] = points[size_t(k)].x;
        doc.YCurveData[size_t(from + k)] = points[size_t(k)].y;
    }
    doc.Gridata[i][kConnection] = count > 0 ? int16_t(5 + (kind == 1 ? 1 : 0)) : kNotConnected;
    // The whole row is replaced, so a curve that was a least-squares line loses its range, slope
    // and intercept here.
    doc.LSQX[i] = {float(count), 0, 0, 0, 0};
    markModified(doc);
}

EndEdit endCurveEdit(CurveEditor& ed, Document& doc, UiPort& ui) {
    int answer = ui.messageBox(uiText("zl::Ctrlpoints", "編集した曲線のデータを保持しますか？"), kCaption,
                               MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return EndEdit::Stay;
    bool keep = answer == IDYES;
    // Storing comes before the editor is cleared, since the curve number, points and kind are read
    // from it.
    if (keep) storeControlPoints(doc, ed.curve, ed.points, ed.kind);
    ed = CurveEditor{};
    return keep ? EndEdit::Kept : EndEdit::Discarded;
}

} // namespace zl
