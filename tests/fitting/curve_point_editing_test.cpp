// Curve editing with the mouse, on the paper of a default document: paper positions back to world
// values on every scale type, presses that add or grab, the marker's constraints, and releases that
// snap, keep untouched coordinates exact and refuse a broken X order.
#include "edit/curve_point_editing.h"

#include "doc_fixture.h"
#include "fake_uiport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zl;

namespace {

// Factor, s1 and s2 describe the magnified stretch of a partial axis, so the rows of other types
// carry a neutral 1, 0, 0.
struct AxisCase {
    const char* name;
    int16_t type;
    double min, max;
    double factor, s1, s2; // partial magnification
};

// A round trip instead of a table of expected values: a position in mm becomes a value through
// axisValueAt and returns through toMm, so the two functions have to change together.
TEST(AxisValueAt, UndoesTheMappingOnEveryScale) {
    const AxisCase cases[] = {
        {"linear", kScaleLinear, 0, 10, 1, 0, 0},
        {"linear reversed", kScaleLinear, 10, -5, 1, 0, 0},
        {"logarithmic", kScaleLog, 1, 1000, 1, 0, 0},
        {"reciprocal", kScaleReciprocal, 1, 10, 1, 0, 0},
        {"partial inside", kScalePartial, 0, 10, 3, 4, 6},
        {"partial from below", kScalePartial, 0, 10, 2, -1, 5},
        {"partial past the top", kScalePartial, 0, 10, 4, 7, 12},
        {"partial reversed", kScalePartial, 10, 0, 3, 4, 6},
    };
    for (const AxisCase& c : cases) {
        AxisMap m;
        m.type = c.type;
        m.min = c.min;
        m.max = c.max;
        m.margin = 40;
        m.length = 220;
        m.factor = c.factor;
        m.s1 = c.s1;
        m.s2 = c.s2;
        // Fractions of the axis length after the margin: 0 is 40 mm, 1 is 260 mm and 1.2 is 304
        // mm, 44 mm past the end, where the mapping must still invert.
        for (double f : {0.0, 0.1, 0.35, 0.5, 0.62, 0.9, 1.0, 1.2}) {
            const double mm = 40 + 220 * f;
            const double v = axisValueAt(m, mm);
            ASSERT_TRUE(std::isfinite(v)) << c.name << " at " << f;
            EXPECT_NEAR(m.toMm(v), mm, 1e-6) << c.name << " at " << f;
        }
    }
}

// NaN stands for "no value" and compares unequal even to itself, so callers have to ask isnan. The
// three maps lack, in turn, a lower end with a logarithm, a span between min and max, and a length
// to measure along.
TEST(AxisValueAt, NoValueWhereTheAxisHasNone) {
    AxisMap log;
    log.type = kScaleLog;
    log.min = 0;
    log.max = 100;
    EXPECT_TRUE(std::isnan(axisValueAt(log, 0.5)));
    AxisMap flat;
    flat.min = flat.max = 3;
    EXPECT_TRUE(std::isnan(axisValueAt(flat, 0.5)));
    AxisMap none;
    none.length = 0;
    EXPECT_TRUE(std::isnan(axisValueAt(none, 0.5)));
}

// A default document with axes 0..10 and 0..100 and one curve being edited with control points at
// X 2, 5 and 8.
struct Editing : ::testing::Test {
    std::unique_ptr<Document> doc = zt::newDocument();
    CurveEditor ed;
    zt::FakeUiPort ui;

    // Curve numbers count from 1, and so do selected and dragPoint, while ed.points counts from 0.
    // A fatal failure here makes the framework skip the test body, so no test runs on an editor
    // that did not start.
    void SetUp() override {
        doc->XScalemin = 0;
        doc->XScalemax = 10;
        doc->YScalemin = 0;
        doc->YScalemax = 100;
        zt::addCurve(*doc, {2, 5, 8}, {20, 50, 80});
        ASSERT_TRUE(beginCurveEdit(ed, *doc, 1));
    }
    CurveEditView view() const { return CurveEditView(*doc, ScreenView{}); }
    // Goes from world values to the page and from there to the canvas. The page position is
    // dereferenced unchecked, so w must be a point the axes can place.
    CanvasPoint canvasAt(ControlPoint w) const {
        const CurveEditView v = view();
        return v.canvasOf(*v.pageOfWorld(w));
    }
    static CanvasPoint plus(CanvasPoint c, double dx, double dy) { return {c.x + dx, c.y + dy}; }
};

TEST_F(Editing, PressesAddInXOrderOnlyOnThePaper) {
    const CurveEditView v = view();
    ed.addPoint = true;
    // 6.5 lies between 5 and 8, so the new point goes in at index 2 and the old last one moves to
    // index 3; selected, counted from 1, then reads 3.
    EXPECT_EQ(curveEditPress(ed, v, canvasAt({6.5f, 30}), ui), CurvePress::Added);
    ASSERT_EQ(ed.points.size(), 4u);
    EXPECT_NEAR(ed.points[2].x, 6.5, 1e-3);
    EXPECT_NEAR(ed.points[2].y, 30, 1e-2);
    EXPECT_EQ(ed.selected, 3);
    EXPECT_FALSE(ed.addPoint); // one point per use
    EXPECT_TRUE(ui.messages.empty());

    // A second press in the same pixel column would put two points at one X.
    ed.addPoint = true;
    // The press differs only vertically, so its X is 6.5 again: equal X values break the order
    // too, not just a change of direction.
    EXPECT_EQ(curveEditPress(ed, v, plus(canvasAt({6.5f, 30}), 0, -600), ui), CurvePress::Nothing);
    EXPECT_EQ(ed.points.size(), 4u);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Ｘの値は単調増加または単調減少になるようにして下さい"});

    const CanvasPoint offPaper = v.canvasOf(PagePoint{-5, 50});
    EXPECT_EQ(curveEditPress(ed, v, offPaper, ui), CurvePress::Nothing);
    EXPECT_EQ(ed.points.size(), 4u);
    // The flag was last set before the refused press, so neither the refusal nor the press off the
    // paper uses it up.
    EXPECT_TRUE(ed.addPoint);
}

TEST_F(Editing, APressNearAPointGrabsItWithItsOffset) {
    const CurveEditView v = view();
    const CanvasPoint p = canvasAt(ed.points[1]);
    // The offset is pointer minus point, and the marker's place is pointer minus offset, so a grab
    // off centre does not make the point jump. A distance of 45 both ways is still within reach;
    // 300 sideways, tried below, is not.
    EXPECT_EQ(curveEditPress(ed, v, plus(p, 45, -45), ui), CurvePress::Grabbed);
    EXPECT_TRUE(ed.dragging);
    EXPECT_EQ(ed.dragPoint, 2);
    EXPECT_NEAR(ed.dragOffsetX, 45, 1e-9);
    EXPECT_NEAR(ed.dragOffsetY, -45, 1e-9);
    // The marker stands on the point until the pointer moves.
    const CanvasPoint at = *curveDragTarget(ed, v, plus(p, 45, -45), false);
    EXPECT_NEAR(at.x, p.x, 1e-9);
    EXPECT_NEAR(at.y, p.y, 1e-9);

    // A press that misses also ends the grab left open above, as no release came between. Without
    // a grab there is no target, even right on the point.
    EXPECT_EQ(curveEditPress(ed, v, plus(p, 300, 0), ui), CurvePress::Nothing);
    EXPECT_FALSE(ed.dragging);
    EXPECT_FALSE(curveDragTarget(ed, v, p, false));
}

// Shift keeps the larger part of the move: (300, -100) becomes (300, 0) and (100, -300) becomes
// (0, -300). A fixed X overrides that choice: with both, (300, -100) gives (0, -100), where
// applying Shift first would leave no move at all.
TEST_F(Editing, TheMarkerFollowsXFixedAndShift) {
    const CurveEditView v = view();
    const CanvasPoint p = canvasAt(ed.points[0]);
    struct Case {
        bool xFixed, shift;
        double dx, dy; // the pointer's move
        double mx, my; // the marker's
    } cases[] = {
        {false, false, 300, -100, 300, -100}, {true, false, 300, -100, 0, -100},
        {false, true, 300, -100, 300, 0},     {false, true, 100, -300, 0, -300},
        {true, true, 300, -100, 0, -100},
    };
    for (const Case& c : cases) {
        ed.xFixed = c.xFixed;
        // Pressing exactly on the point makes the offset zero, so the marker's move compares
        // directly with the pointer's. Each round restarts the grab without a release; asking for
        // the target does not move the point.
        ASSERT_EQ(curveEditPress(ed, v, p, ui), CurvePress::Grabbed);
        const CanvasPoint at = *curveDragTarget(ed, v, plus(p, c.dx, c.dy), c.shift);
        EXPECT_NEAR(at.x - p.x, c.mx, 1e-6) << c.xFixed << c.shift << c.dx;
        EXPECT_NEAR(at.y - p.y, c.my, 1e-6) << c.xFixed << c.shift << c.dx;
    }
}

TEST_F(Editing, AReleaseMovesThePointInWorldUnits) {
    const CurveEditView v = view();
    const CanvasPoint p = canvasAt(ed.points[1]);
    ASSERT_EQ(curveEditPress(ed, v, p, ui), CurvePress::Grabbed);
    const CanvasPoint to = canvasAt({6, 70});
    EXPECT_TRUE(curveEditRelease(ed, v, to, false, {}, ui));
    EXPECT_FALSE(ed.dragging);
    EXPECT_EQ(ed.selected, 2);
    EXPECT_NEAR(ed.points[1].x, 6, 1e-3);
    EXPECT_NEAR(ed.points[1].y, 70, 1e-2);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Editing, WhatTheGestureLeavesAloneKeepsItsExactValue) {
    ed.points[1] = {5.123457f, 50.98765f};
    const CurveEditView v = view();
    const CanvasPoint p = canvasAt(ed.points[1]);
    ASSERT_EQ(curveEditPress(ed, v, p, ui), CurvePress::Grabbed);
    // Canvas Y grows downward, so -450 raises the value, and the 7 sideways is dropped. X is then
    // compared without tolerance, because a value recomputed from the canvas could differ in its
    // last digits.
    EXPECT_TRUE(curveEditRelease(ed, v, plus(p, 7, -450), true, {}, ui)); // Shift: vertical only
    EXPECT_EQ(ed.points[1].x, 5.123457f);
    EXPECT_GT(ed.points[1].y, 51);

    ed.xFixed = true;
    const float y = ed.points[2].y;
    ASSERT_EQ(curveEditPress(ed, v, canvasAt(ed.points[2]), ui), CurvePress::Grabbed);
    // A release where the press was returns true although nothing moved. Y is not held by xFixed,
    // so its exact value survives only because an unmoved coordinate is left alone.
    EXPECT_TRUE(curveEditRelease(ed, v, canvasAt(ed.points[2]), false, {}, ui)); // a click selects
    EXPECT_EQ(ed.points[2].y, y);
    EXPECT_EQ(ed.selected, 3);
}

TEST_F(Editing, AReleaseSnapsToTheGridAsObjectsDo) {
    const CurveEditView v = view();
    ASSERT_EQ(curveEditPress(ed, v, canvasAt(ed.points[1]), ui), CurvePress::Grabbed);
    // X 5.3 lies between two lines of the 5 mm grid on the paper; the point goes to the nearer one.
    const AxisMap mx = axisMap(*doc, Axis::MX, pageGeometry(*doc));
    // Snapping works in mm on the paper, not in world units, so the expected X is rounded there
    // and converted back: 153.2 mm, for example, would go to 155.
    const double snappedMm = std::round(mx.toMm(5.3) / 5) * 5;
    // Guards the test itself: if 5.3 fell on a grid line, the check would pass without any
    // snapping.
    ASSERT_GT(std::fabs(snappedMm - mx.toMm(5.3)), 0.5);
    CurveSnap snap{true, 5, false};
    EXPECT_TRUE(curveEditRelease(ed, v, canvasAt({5.3f, 50}), false, snap, ui));
    EXPECT_NEAR(ed.points[1].x, axisValueAt(mx, snappedMm), 1e-4);
    // Alt with the grid on moves freely.
    ASSERT_EQ(curveEditPress(ed, v, canvasAt(ed.points[1]), ui), CurvePress::Grabbed);
    snap.alt = true;
    EXPECT_TRUE(curveEditRelease(ed, v, canvasAt({5.3f, 50}), false, snap, ui));
    EXPECT_NEAR(ed.points[1].x, 5.3, 2e-3);
}

TEST_F(Editing, AReleaseThatBreaksTheXOrderIsRefused) {
    const CurveEditView v = view();
    const std::vector<ControlPoint> before = ed.points;
    ASSERT_EQ(curveEditPress(ed, v, canvasAt(ed.points[1]), ui), CurvePress::Grabbed);
    // X would run 2, 9, 8. The drag ends with the refusal, so another try needs a new press.
    EXPECT_FALSE(curveEditRelease(ed, v, canvasAt({9, 50}), false, {}, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Ｘの値は単調増加または単調減少になるようにして下さい");
    EXPECT_EQ(ed.points[1].x, before[1].x);
    EXPECT_EQ(ed.points[1].y, before[1].y);
    EXPECT_FALSE(ed.dragging);
}

TEST_F(Editing, AReleaseOffThePaperLeavesThePoint) {
    const CurveEditView v = view();
    const ControlPoint before = ed.points[0];
    ASSERT_EQ(curveEditPress(ed, v, canvasAt(before), ui), CurvePress::Grabbed);
    // The position is 10 mm left of the paper. Unlike a broken order, this drops the move without
    // a message.
    EXPECT_FALSE(curveEditRelease(ed, v, v.canvasOf(PagePoint{-10, 40}), false, {}, ui));
    EXPECT_EQ(ed.points[0].x, before.x);
    EXPECT_EQ(ed.points[0].y, before.y);
    EXPECT_FALSE(ed.dragging);
    EXPECT_TRUE(ui.messages.empty());
    // Without a grab a release does nothing.
    EXPECT_FALSE(curveEditRelease(ed, v, canvasAt(before), false, {}, ui));
}

} // namespace
