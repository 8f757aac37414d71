/*
 * Follows the control points of a curve through an edit: taken from the document into a
 * CurveEditor, added, dragged or deleted there, and written back only when the edit is kept. The
 * document holds the points of all curves back to back in XCurveData and YCurveData, in curve
 * order, so a change in one curve's count moves the points of the curves behind it. Curves and
 * selected points are numbered from 1, with 0 for no selection, while the editor's vector and the
 * store are indexed from 0.
 */
#include "fit/ctrlpoints.h"

#include "cp932.h"
#include "fake_uiport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zl;

namespace {

// A document with curves of the given point counts; point k of a curve is (k, 10 k).
std::unique_ptr<Document> docWith(const std::vector<int>& counts) {
    auto doc = std::make_unique<Document>();
    resetDocument(*doc);
    for (int n : counts) {
        for (int k = 1; k <= n; ++k) {
            // Data points are numbered from 1 and run on across the curves, so the count goes up
            // before the write. appendCurve follows once the curve's points are in place.
            ++doc->DataKosu;
            doc->Xdata[doc->DataKosu] = float(k);
            doc->Ydata[doc->DataKosu] = float(10 * k);
        }
        appendCurve(*doc, int16_t(n));
    }
    return doc;
}

std::vector<float> xsOf(const std::vector<ControlPoint>& pts) {
    std::vector<float> v;
    for (const auto& p : pts) v.push_back(p.x);
    return v;
}

std::vector<ControlPoint> line(std::initializer_list<float> xs) {
    std::vector<ControlPoint> v;
    for (float x : xs) v.push_back({x, x * 2});
    return v;
}

using V = std::vector<float>;

TEST(ControlPoints, InitialPointsFromTheData) {
    auto doc = docWith({45, 15, 20, 21, 0});
    V odd;
    for (int k = 1; k <= 45; k += 2) odd.push_back(float(k));
    EXPECT_EQ(xsOf(initialControlPoints(*doc, 1)), odd); // step 2: 23 points
    EXPECT_EQ(initialControlPoints(*doc, 2).size(), 15u);
    EXPECT_EQ(initialControlPoints(*doc, 3).size(), 20u);
    EXPECT_EQ(initialControlPoints(*doc, 4).size(), 21u); // step 1 still
    EXPECT_TRUE(initialControlPoints(*doc, 5).empty());
    // Index 3 is the fourth data point, (4, 40).
    EXPECT_EQ(initialControlPoints(*doc, 2)[3].y, 40);
}

TEST(ControlPoints, BeginTakesStoredPointsAndTheKind) {
    auto doc = docWith({30, 30});
    doc->Gridata[2][kConnection] = 6;
    // The first LSQX entry is the count of stored points. Curve 1 has none, so the two of curve 2
    // start at index 0 of the store.
    doc->LSQX[2][0] = 2;
    doc->XCurveData[0] = 5;
    doc->XCurveData[1] = 6;
    doc->YCurveData[1] = 7;
    CurveEditor ed;
    ASSERT_TRUE(beginCurveEdit(ed, *doc, 2));
    EXPECT_EQ(ed.curve, 2);
    EXPECT_EQ(xsOf(ed.points), (V{5, 6}));
    EXPECT_EQ(ed.points[1].y, 7);
    EXPECT_EQ(ed.kind, 1);

    // Of these connections only 2 gives kind 1, as 6 did above. Connection 5 has a count of zero
    // here, so the points still come from the data.
    for (auto [connection, kind] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}) {
        doc->Gridata[1][kConnection] = int16_t(connection);
        ASSERT_TRUE(beginCurveEdit(ed, *doc, 1));
        EXPECT_EQ(ed.kind, kind) << connection;
        EXPECT_EQ(ed.points.size(), 30u) << connection; // nothing stored for curve 1
        EXPECT_EQ(ed.selected, 0);
    }
    EXPECT_FALSE(beginCurveEdit(ed, *doc, 3));
    EXPECT_EQ(curveEditCaption(zp::utf8ToCp932("a.zep")), zp::utf8ToCp932("Zep-Graph 曲線編集 [a.zep]"));
}

TEST(ControlPoints, AddingFollowsTheXOrder) {
    // The expected selection is the place of the new point counted from 1: 4 put into {1, 3, 5}
    // stands third. The list itself gives the direction, rising or falling; a single point gives
    // none, and 1 then goes before 2.
    struct Case {
        std::vector<ControlPoint> before;
        float x;
        V after;
        int selected;
    } cases[] = {
        {line({1, 3, 5}), 4, {1, 3, 4, 5}, 3},
        {line({1, 3, 5}), 0, {0, 1, 3, 5}, 1},
        {line({1, 3, 5}), 9, {1, 3, 5, 9}, 4},
        {line({5, 3, 1}), 4, {5, 4, 3, 1}, 2}, // falling X
        {line({5, 3, 1}), 9, {9, 5, 3, 1}, 1},
        {{}, 2, {2}, 1},
        {line({2}), 1, {1, 2}, 1},
    };
    zt::FakeUiPort ui;
    for (const Case& c : cases) {
        CurveEditor ed;
        ed.curve = 1;
        ed.points = c.before;
        ed.addPoint = true;
        ASSERT_TRUE(addControlPoint(ed, c.x, 0, ui));
        EXPECT_EQ(xsOf(ed.points), c.after) << c.x;
        EXPECT_EQ(ed.selected, c.selected) << c.x;
        EXPECT_FALSE(ed.addPoint);
    }
    // One port serves all the cases, so this covers each of them.
    EXPECT_TRUE(ui.messages.empty());
    // A point at the X of one already there is refused, the list and the switch as they were.
    for (const std::vector<ControlPoint>& before : {line({1, 3, 5}), line({5, 3, 1}), line({2})}) {
        // 2 is new to both longer lists but present in the last one, where 1, 3 and 5 are new, so
        // every list meets both outcomes.
        for (float x : {1.0f, 3.0f, 5.0f, 2.0f}) {
            CurveEditor ed;
            ed.curve = 1;
            ed.points = before;
            ed.addPoint = true;
            const bool present = std::any_of(before.begin(), before.end(), [x](auto& p) { return p.x == x; });
            EXPECT_EQ(addControlPoint(ed, x, 7, ui), !present) << x;
            if (present) {
                EXPECT_EQ(xsOf(ed.points), xsOf(before)) << x;
                EXPECT_TRUE(ed.addPoint);
                ASSERT_FALSE(ui.messages.empty());
                EXPECT_EQ(ui.messages.back().text, "Ｘの値は単調増加または単調減少になるようにして下さい");
            }
        }
    }
    CurveEditor full;
    full.points.assign(kMaxControlPointsPerCurve, ControlPoint{1, 1});
    EXPECT_TRUE(full.full());
    // X 2 differs from every point in the list, so this is not the refusal of a duplicate.
    EXPECT_FALSE(addControlPoint(full, 2, 2, ui));
    EXPECT_EQ(full.points.size(), size_t(kMaxControlPointsPerCurve));
}

TEST(ControlPoints, GrabbingAndDragDirections) {
    std::vector<CanvasPoint> pos = {{100, 100}, {130, 100}, {400, 400}};
    // The reach is 50 on each axis, not a radius: the first point is 50 away both ways and still
    // wins, though the second is nearer. At 175 the first is 75 away and the second 45; at 451 the
    // third is missed by one.
    EXPECT_EQ(controlPointAt(pos, 150, 150), 1); // the first in list order
    EXPECT_EQ(controlPointAt(pos, 175, 100), 2);
    EXPECT_EQ(controlPointAt(pos, 400, 451), 0);
    CurveEditor ed;
    EXPECT_TRUE(grabControlPoint(ed, pos, 390, 420));
    EXPECT_TRUE(ed.dragging);
    EXPECT_EQ(ed.dragPoint, 3);
    // The offset is the grab position less the point: 390 - 400 and 420 - 400.
    EXPECT_EQ(ed.dragOffsetX, -10);
    EXPECT_EQ(ed.dragOffsetY, 20);
    // A grab that misses also ends the drag begun before it.
    EXPECT_FALSE(grabControlPoint(ed, pos, 0, 0));
    EXPECT_FALSE(ed.dragging);

    CanvasPoint m = constrainedMove(30, -40, false, false);
    EXPECT_EQ(m.x, 30);
    EXPECT_EQ(m.y, -40);
    // The last flag keeps only the longer part of the move: 30 against 40 drops X, 50 against 40
    // drops Y. The flag before it drops X even when X is the longer.
    m = constrainedMove(30, -40, false, true);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, -40);
    m = constrainedMove(50, -40, false, true);
    EXPECT_EQ(m.x, 50);
    EXPECT_EQ(m.y, 0);
    m = constrainedMove(50, -40, true, false);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, -40);
}

TEST(ControlPoints, MovingKeepsTheXOrder) {
    CurveEditor ed;
    ed.curve = 1;
    ed.points = line({1, 3, 5});
    ed.dragging = true;
    zt::FakeUiPort ui;
    EXPECT_TRUE(moveControlPoint(ed, 2, 4.5f, 9, ui));
    EXPECT_EQ(xsOf(ed.points), (V{1, 4.5f, 5}));
    EXPECT_EQ(ed.points[1].y, 9);
    EXPECT_EQ(ed.selected, 2);
    EXPECT_FALSE(ed.dragging);
    EXPECT_TRUE(ui.messages.empty());

    // The neighbours' own X values, 5 and 1, are refused like those beyond them, so the order
    // stays strict.
    for (float bad : {5.0f, 6.0f, 1.0f, 0.0f}) {
        EXPECT_FALSE(moveControlPoint(ed, 2, bad, 0, ui)) << bad;
    }
    ASSERT_EQ(ui.messages.size(), 4u);
    EXPECT_EQ(ui.messages[0].text, "Ｘの値は単調増加または単調減少になるようにして下さい");
    EXPECT_EQ(ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(xsOf(ed.points), (V{1, 4.5f, 5}));

    // The end points may go anywhere that keeps the order; with X fixed only Y changes.
    EXPECT_TRUE(moveControlPoint(ed, 1, -10, 0, ui));
    ed.xFixed = true;
    // 100 would keep the order, but the fixed X stays at 5 and the call still succeeds with the
    // new Y.
    EXPECT_TRUE(moveControlPoint(ed, 3, 100, 42, ui));
    EXPECT_EQ(xsOf(ed.points), (V{-10, 4.5f, 5}));
    EXPECT_EQ(ed.points[2].y, 42);

    // Falling X.
    CurveEditor down;
    down.points = line({5, 3, 1});
    EXPECT_TRUE(moveControlPoint(down, 2, 2, 0, ui));
    EXPECT_FALSE(moveControlPoint(down, 2, 6, 0, ui));
}

TEST(ControlPoints, DeleteKindAndXFixed) {
    CurveEditor ed;
    ed.points = line({1, 2, 3});
    ed.selected = 2;
    deleteSelectedControlPoint(ed);
    EXPECT_EQ(xsOf(ed.points), (V{1, 3}));
    // Clearing the selection is what makes the second delete do nothing.
    EXPECT_EQ(ed.selected, 0);
    deleteSelectedControlPoint(ed); // nothing selected: nothing deleted
    EXPECT_EQ(ed.points.size(), 2u);
    setCurveKind(ed, 1);
    EXPECT_EQ(ed.kind, 1);
    setCurveKind(ed, 0);
    EXPECT_EQ(ed.kind, 0);
    toggleXFixed(ed);
    EXPECT_TRUE(ed.xFixed);
    toggleXFixed(ed);
    EXPECT_FALSE(ed.xFixed);
}

// Three smoothing curves with 2, 3 and 2 points in the store, back to back.
std::unique_ptr<Document> storeOfThree() {
    auto doc = docWith({5, 5, 5, 5});
    // Curve 2 is left without points to leave a gap in the numbering. Each X is ten times its
    // curve number plus an index, so 31 is the second point of curve 3 wherever it ends up, and Y
    // is its negative.
    const int counts[] = {2, 0, 3, 2};
    int k = 0;
    for (int i = 1; i <= 4; ++i) {
        if (counts[i - 1] == 0) continue;
        doc->Gridata[i][kConnection] = 5;
        doc->LSQX[i][0] = float(counts[i - 1]);
        for (int j = 0; j < counts[i - 1]; ++j, ++k) {
            doc->XCurveData[k] = float(i * 10 + j);
            doc->YCurveData[k] = float(-(i * 10 + j));
        }
    }
    return doc;
}

std::vector<float> storeXs(const Document& doc) {
    // Only the counted part is compared; values left behind it would not show here.
    return V(doc.XCurveData.begin(), doc.XCurveData.begin() + controlPointTotal(doc));
}

TEST(ControlPointStore, GrowingShrinkingAndANewCurve) {
    {
        auto doc = storeOfThree();
        // Two more points for curve 3 push the pair of curve 4 from indices 5 and 6 to 7 and 8.
        // The Y check shows that both arrays move together, and kind 1 is stored as connection 6.
        storeControlPoints(*doc, 3, line({1, 2, 3, 4, 5}), 1);
        EXPECT_EQ(storeXs(*doc), (V{10, 11, 1, 2, 3, 4, 5, 40, 41}));
        EXPECT_EQ(doc->YCurveData[8], -41);
        EXPECT_EQ(doc->Gridata[3][kConnection], 6);
        EXPECT_EQ(doc->LSQX[3][0], 5);
        EXPECT_TRUE(doc->modified);
    }
    {
        auto doc = storeOfThree();
        storeControlPoints(*doc, 1, line({7, 8, 9}), 0);
        EXPECT_EQ(storeXs(*doc), (V{7, 8, 9, 30, 31, 32, 40, 41}));
    }
    {
        auto doc = storeOfThree();
        // The total falls from 7 to 6, which frees index 6.
        storeControlPoints(*doc, 3, line({1, 2}), 0);
        EXPECT_EQ(storeXs(*doc), (V{10, 11, 1, 2, 40, 41}));
        EXPECT_EQ(doc->XCurveData[6], 0); // the freed end is cleared
    }
    {
        // Curve 2 had no control points: its new ones go between curves 1 and 3.
        auto doc = storeOfThree();
        doc->Gridata[2][kConnection] = 4;
        // Under connection 4 these five numbers are not a point count: the new points still land
        // right behind curve 1. Storing replaces them with the count and zeros.
        doc->LSQX[2] = {1, 2, 3, 4, 5};
        storeControlPoints(*doc, 2, line({6, 7}), 1);
        EXPECT_EQ(storeXs(*doc), (V{10, 11, 6, 7, 30, 31, 32, 40, 41}));
        EXPECT_EQ(doc->LSQX[2], (std::array<float, 5>{2, 0, 0, 0, 0}));
    }
    {
        // A single point is dropped and the curve is no longer connected.
        auto doc = storeOfThree();
        storeControlPoints(*doc, 3, line({1}), 1);
        EXPECT_EQ(storeXs(*doc), (V{10, 11, 40, 41}));
        EXPECT_EQ(doc->Gridata[3][kConnection], 3);
        EXPECT_EQ(doc->LSQX[3][0], 0);
    }
}

TEST(ControlPointStore, EndingTheEdit) {
    auto doc = storeOfThree();
    zt::FakeUiPort ui;
    CurveEditor ed;
    ASSERT_TRUE(beginCurveEdit(ed, *doc, 3));
    EXPECT_EQ(xsOf(ed.points), (V{30, 31, 32}));
    ed.selected = 1;
    deleteSelectedControlPoint(ed);

    ui.answers = {IDCANCEL};
    // Cancel leaves the edit open, so the same editor can go on to the next answer.
    EXPECT_EQ(endCurveEdit(ed, *doc, ui), EndEdit::Stay);
    EXPECT_EQ(ed.curve, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "編集した曲線のデータを保持しますか？");
    EXPECT_EQ(ui.messages[0].type & 0x0f, unsigned(MB_YESNOCANCEL));

    ui.answers = {IDNO};
    EXPECT_EQ(endCurveEdit(ed, *doc, ui), EndEdit::Discarded);
    EXPECT_FALSE(ed.editing());
    // The deletion was made in the editor alone, so No leaves the store and the modified flag
    // untouched.
    EXPECT_EQ(storeXs(*doc), (V{10, 11, 30, 31, 32, 40, 41}));
    EXPECT_FALSE(doc->modified);

    // Yes after deleting all but one point: no control points, not connected.
    ASSERT_TRUE(beginCurveEdit(ed, *doc, 3));
    // The edit starts again from the three stored points. Each delete clears the selection, so it
    // is set anew before the next; the one point left is dropped on storing.
    ed.selected = 1;
    deleteSelectedControlPoint(ed);
    ed.selected = 1;
    deleteSelectedControlPoint(ed);
    ui.answers = {IDYES};
    EXPECT_EQ(endCurveEdit(ed, *doc, ui), EndEdit::Kept);
    EXPECT_EQ(doc->Gridata[3][kConnection], 3);
    EXPECT_EQ(storeXs(*doc), (V{10, 11, 40, 41}));
    EXPECT_TRUE(doc->modified);
}

} // namespace
