// Editing the free objects with the mouse, on the paper: snapping, the Shift constraint, what a press
// hits and in which order, new objects and their defaults, moves, copies, line ends, resizing, the
// zoom steps and the limit of 50 objects of a kind.
#include "edit/object_editing.h"

#include "doc_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zl::CanvasHit;
using zl::ObjectSelection;
using zl::PagePoint;
using zl::PageRect;

// A handle of 2 mm, lines touched within 1 mm, points closer than 0.1 mm the same.
zl::EditEnv env(bool snap = false, double pitch = 5) {
    zl::EditEnv e;
    e.gridSnap = snap;
    e.gridPitch = pitch;
    e.lineTolerance = 1;
    e.handleSide = 2;
    e.minSide = 0.1;
    e.samePoint = 0.1;
    return e;
}

struct SnapCase {
    double c, pitch, expected;
};

class SnapValue : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapValue, NearestMultipleHalvesAwayFromZero) {
    const SnapCase& s = GetParam();
    EXPECT_DOUBLE_EQ(zl::snapValue(s.c, s.pitch), s.expected) << s.c << " on " << s.pitch;
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapValue,
                         ::testing::Values(SnapCase{7.4, 5, 5}, SnapCase{7.5, 5, 10}, SnapCase{2.5, 5, 5},
                                           SnapCase{-2.5, 5, -5}, SnapCase{-7.6, 5, -10},
                                           SnapCase{12.3, 2, 12}, SnapCase{0, 5, 0},
                                           // A grid of no pitch leaves the point where it is.
                                           SnapCase{3.3, 0, 3.3}, SnapCase{3.3, -1, 3.3}));

TEST(Snapping, AltTurnsTheGridOptionAround) {
    const PagePoint p{12.6, 31.2};
    // Grid off: only Alt snaps.
    EXPECT_DOUBLE_EQ(zl::snapped(p, env(false), false).x, 12.6);
    EXPECT_DOUBLE_EQ(zl::snapped(p, env(false), true).x, 15);
    EXPECT_DOUBLE_EQ(zl::snapped(p, env(false), true).y, 30);
    // Grid on: Alt lets the point go free.
    EXPECT_DOUBLE_EQ(zl::snapped(p, env(true), false).y, 30);
    EXPECT_DOUBLE_EQ(zl::snapped(p, env(true), true).y, 31.2);
}

TEST(ShiftConstraint, TheSmallerChangeIsUndone) {
    const PagePoint start{100, 100};
    // 30 mm right and 5 mm up: only right.
    PagePoint p = zl::shiftConstrained(start, {130, 105});
    EXPECT_DOUBLE_EQ(p.x, 130);
    EXPECT_DOUBLE_EQ(p.y, 100);
    // 4 mm left and 20 mm down: only down.
    p = zl::shiftConstrained(start, {96, 80});
    EXPECT_DOUBLE_EQ(p.x, 100);
    EXPECT_DOUBLE_EQ(p.y, 80);
}

TEST(ShiftConstraint, ANewBoxBecomesASquareInItsDirection) {
    PagePoint p = zl::squareCorner({10, 10}, {30, 4});
    EXPECT_DOUBLE_EQ(p.x, 16);
    EXPECT_DOUBLE_EQ(p.y, 4);
    p = zl::squareCorner({10, 10}, {7, 40});
    EXPECT_DOUBLE_EQ(p.x, 7);
    EXPECT_DOUBLE_EQ(p.y, 13);
}

TEST(CanvasMapping, PixelsAndPaperRoundTrip) {
    auto doc = zt::newDocument();
    zl::ScreenView view;
    view.width = 800;
    view.height = 600;
    view.scale = 1.5;
    view.hScroll = 20;
    const zl::CanvasMap map(view, zl::pageGeometry(*doc));
    const PagePoint p = map.toPage(map.pixelX(120), map.pixelY(45));
    EXPECT_NEAR(p.x, 120, 1e-3);
    EXPECT_NEAR(p.y, 45, 1e-3);
    // Y grows downwards on the canvas.
    EXPECT_GT(map.pixelY(0), map.pixelY(100));
    // 40 twips of the canvas are 40/15 pixels at 96 dpi, whatever the paper's scale.
    EXPECT_NEAR(map.mmOfCanvasTwips(40) * map.pixelsPerMm(), 40.0 / 15, 1e-9);
}

// A page of stacked objects: a mark over a line over two labels over a figure over two boxes, all about
// (100, 100).
struct Stack {
    std::unique_ptr<zl::Document> doc = zt::newDocument();
    std::vector<zl::LabelExtent> extents;
    Stack() {
        zl::addBox(*doc, {80, 120}, {130, 80});
        zl::addBox(*doc, {90, 110}, {120, 90});
        zl::Document& d = *doc;
        d.MetaPicCount = 1;
        d.XMetaPic[1] = 85;
        d.YMetaPic[1] = 115;
        d.XsizeMetaPic[1] = 20;
        d.YsizeMetaPic[1] = 10;
        d.BaiMetaPic[1] = 2; // 40 x 20 mm
        for (int k = 0; k < 2; ++k) {
            int i = zl::addLabel(d, {95, 100});
            d.LabelName[i] = "stacked";
        }
        extents = {{}, {30, 10}, {30, 10}};
        zl::addLineItem(d, {85, 100}, {140, 100}, false, env());
        zl::addFreeMark(d, {100, 100});
        d.modified = false;
    }
    CanvasHit hit(PagePoint p, ObjectSelection selected = {}, int lastLabel = 0) const {
        return zl::hitTest(*doc, extents, selected, lastLabel, p, env());
    }
};

struct HitCase {
    PagePoint p;
    ObjectSelection::Kind kind;
    int index;
};

class HitOrder : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitOrder, TheFirstInOrderIsHit) {
    const Stack s;
    const HitCase& c = GetParam();
    const CanvasHit h = s.hit(c.p);
    EXPECT_EQ(h.object.kind, c.kind) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(h.object.index, c.index) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(h.kind, c.kind == ObjectSelection::None ? CanvasHit::Nothing : CanvasHit::Object);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitOrder,
    ::testing::Values(
        // The mark's square of 2 mm radius lies over everything.
        HitCase{{101.9, 98.1}, ObjectSelection::Mark, 1},
        // Then the line, within the tolerance at right angles and inside the circle on it.
        HitCase{{90, 100.9}, ObjectSelection::LineItem, 1},
        // Beyond the line's end the circle test fails and the box below is hit.
        HitCase{{81, 100.2}, ObjectSelection::Box, 1},
        // The labels: their text hangs down from the anchor.
        HitCase{{110, 97}, ObjectSelection::Label, 1},
        // Above the labels: the figure (85..125 x 95..115) before the boxes.
        HitCase{{110, 108}, ObjectSelection::Figure, 1},
        // Boxes last to first: the inner one is the later.
        HitCase{{92, 92}, ObjectSelection::Box, 2}, HitCase{{128, 85}, ObjectSelection::Box, 1},
        // Off everything.
        HitCase{{200, 150}, ObjectSelection::None, 0}));

TEST(HitOrder, StackedLabelsAreSelectedInTurn) {
    const Stack s;
    const PagePoint p{110, 97};
    int last = 0;
    std::vector<int> picked;
    for (int k = 0; k < 3; ++k) {
        last = s.hit(p, {}, last).object.index;
        picked.push_back(last);
    }
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 1}));
}

TEST(HitOrder, TurnedLabelsOccupyTheirTurnedRectangle) {
    Stack s;
    zl::Document& d = *s.doc;
    d.KigouKazu = d.Honsu = d.BoxKazu = d.MetaPicCount = 0;
    d.Labelkazu = 1;
    d.pMojiY[1] = 100;
    struct Turn {
        int16_t angle;
        PagePoint inside, outside;
    };
    // Anchor (95, 100), text 30 long and 10 high.
    const Turn turns[] = {
        {0, {120, 92}, {120, 105}}, // to the right, hanging down
        {1, {100, 120}, {90, 120}}, // upwards, lying to the right
        {2, {70, 105}, {70, 95}},   // to the left, lying above
        {3, {90, 80}, {100, 80}},   // downwards, lying to the left
        {5, {120, 92}, {120, 105}}, // vertical writing as direction 0
    };
    for (const Turn& t : turns) {
        d.Angle[1] = t.angle;
        EXPECT_EQ(s.hit(t.inside).object.kind, ObjectSelection::Label) << t.angle;
        EXPECT_EQ(s.hit(t.outside).object.kind, ObjectSelection::None) << t.angle;
    }
}

TEST(HitOrder, AVerticalLineIsTouchedFromTheSide) {
    auto doc = zt::newDocument();
    zl::addLineItem(*doc, {50, 20}, {50, 80}, false, env());
    const std::vector<zl::LabelExtent> none;
    EXPECT_EQ(zl::hitTest(*doc, none, {}, 0, {50.9, 40}, env()).object.kind, ObjectSelection::LineItem);
    EXPECT_EQ(zl::hitTest(*doc, none, {}, 0, {51.1, 40}, env()).object.kind, ObjectSelection::None);
    EXPECT_EQ(zl::hitTest(*doc, none, {}, 0, {50, 81}, env()).object.kind, ObjectSelection::None);
}

TEST(HitOrder, HandlesOfTheSelectionComeFirst) {
    const Stack s;
    // The line's second end at (140, 100): its handle of 2 mm.
    CanvasHit h = s.hit({140.8, 99.4}, {ObjectSelection::LineItem, 1});
    EXPECT_EQ(h.kind, CanvasHit::LineEnd);
    EXPECT_EQ(h.part, 1);
    // Box 1 (80..130 x 80..120): its handles lie outside its corners.
    h = s.hit({131, 79}, {ObjectSelection::Box, 1});
    EXPECT_EQ(h.kind, CanvasHit::Corner);
    EXPECT_EQ(h.part, 3);
    h = s.hit({79, 121}, {ObjectSelection::Box, 1});
    EXPECT_EQ(h.kind, CanvasHit::Corner);
    EXPECT_EQ(h.part, 0);
    // A mark has handles to show but none to press: the press falls through to what lies there.
    h = s.hit({79, 121}, {ObjectSelection::Mark, 1});
    EXPECT_EQ(h.kind, CanvasHit::Nothing);
}

TEST(NewObjects, TakeTheirDefaults) {
    auto doc = zt::newDocument();
    zl::Document& d = *doc;
    EXPECT_EQ(zl::addLabel(d, {20, 50}), 1);
    EXPECT_EQ(d.LabelName[1], "");
    EXPECT_FLOAT_EQ(d.pMojiX[1], 20);
    EXPECT_FLOAT_EQ(d.pMojiY[1], 55); // the 10 mm text centred on the pointer
    EXPECT_FLOAT_EQ(d.pLabelsize[1], 10);
    EXPECT_EQ(d.afontName[1], "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");
    EXPECT_EQ(d.Angle[1], 0);
    EXPECT_EQ(d.BoldFlag[1], 0);

    EXPECT_EQ(zl::addLineItem(d, {10, 10}, {50, 10}, true, env()), 1);
    EXPECT_EQ(d.ArrowType[1], 1);
    EXPECT_EQ(d.LineStyle[1], 0);
    EXPECT_EQ(d.LineColor[1], 0);
    EXPECT_FLOAT_EQ(d.ArrowWidth[1], 0.6f);
    EXPECT_FLOAT_EQ(d.pArrowheadlen[1], 7);
    // The head at the end where the drag ended, its wings 7 mm back along the line.
    EXPECT_NEAR(d.pLineX[1][3], 50 - 7 * std::cos(20 * M_PI / 180), 1e-4);
    EXPECT_EQ(zl::addLineItem(d, {10, 20}, {50, 20}, false, env()), 2);
    EXPECT_EQ(d.ArrowType[2], 0);

    EXPECT_EQ(zl::addFreeMark(d, {30, 40}), 1);
    EXPECT_EQ(d.KigouShurui[1], 1);
    EXPECT_EQ(d.KigouSize[1], 3);
    EXPECT_EQ(d.KigouColor[1], 0);

    // Corners in any order become left, top, width, height.
    EXPECT_EQ(zl::addBox(d, {60, 20}, {40, 50}), 1);
    EXPECT_FLOAT_EQ(d.BoxX[1], 40);
    EXPECT_FLOAT_EQ(d.BoxY[1], 50);
    EXPECT_FLOAT_EQ(d.BoxXsize[1], 20);
    EXPECT_FLOAT_EQ(d.BoxYsize[1], 30);
    EXPECT_FLOAT_EQ(d.BoxWaku[1], 0.6f);
    EXPECT_FLOAT_EQ(d.BoxCorner[1], 0);
    EXPECT_EQ(d.BoxShadow[1], 0);
    EXPECT_FLOAT_EQ(d.BoxShadowW[1], 3);
    EXPECT_TRUE(d.modified);
}

TEST(NewObjects, TooSmallOnesAreDiscarded) {
    auto doc = zt::newDocument();
    EXPECT_EQ(zl::addLineItem(*doc, {10, 10}, {10.05, 10}, false, env()), 0);
    EXPECT_EQ(zl::addBox(*doc, {10, 10}, {10.9, 30}), 0);
    EXPECT_EQ(zl::addBox(*doc, {10, 10}, {30, 9.5}), 0);
    EXPECT_EQ(doc->Honsu, 0);
    EXPECT_EQ(doc->BoxKazu, 0);
    EXPECT_FALSE(doc->modified);
}

TEST(Limits, FiftyOfAKindDisableItsTool) {
    auto doc = zt::newDocument();
    zl::Document& d = *doc;
    for (int k = 0; k < 49; ++k) ASSERT_GT(zl::addBox(d, {10, 30}, {20, 20}), 0);
    EXPECT_TRUE(zl::toolLimits(d).box);
    // The 50th copy by a Ctrl drag is still made; then the tool goes grey.
    zl::MoveResult r = zl::moveObject(d, {ObjectSelection::Box, 1}, {50, 50}, true);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.selection.index, 50);
    EXPECT_FALSE(zl::toolLimits(d).box);
    EXPECT_TRUE(zl::toolLimits(d).line);
    EXPECT_EQ(zl::addBox(d, {10, 30}, {20, 20}), 0);
    // A Ctrl release on a box neither moves nor copies it.
    d.modified = false;
    r = zl::moveObject(d, {ObjectSelection::Box, 2}, {80, 80}, true);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(d.BoxKazu, 50);
    EXPECT_FLOAT_EQ(d.BoxX[2], 10);
    EXPECT_FALSE(d.modified);
    d.Labelkazu = d.Honsu = d.KigouKazu = d.MetaPicCount = 50;
    const zl::ToolLimits full = zl::toolLimits(d);
    EXPECT_FALSE(full.label || full.line || full.kigou || full.figurePaste);
    EXPECT_EQ(zl::addLabel(d, {1, 1}), 0);
    EXPECT_EQ(zl::addFreeMark(d, {1, 1}), 0);
}

TEST(MovesAndCopies, ACopyTakesTheObjectsLook) {
    auto doc = zt::newDocument();
    zl::Document& d = *doc;
    zl::addLabel(d, {10, 10});
    d.LabelName[1] = "x_1";
    d.pLabelsize[1] = 14;
    d.Angle[1] = 5;
    d.BoldFlag[1] = 3;
    d.afontName[1] = "Arial";
    zl::MoveResult r = zl::moveObject(d, {ObjectSelection::Label, 1}, {40, 60}, true);
    ASSERT_EQ(r.selection.index, 2);
    EXPECT_EQ(d.LabelName[2], "x_1");
    EXPECT_FLOAT_EQ(d.pLabelsize[2], 14);
    EXPECT_EQ(d.Angle[2], 5);
    EXPECT_EQ(d.BoldFlag[2], 3);
    EXPECT_EQ(d.afontName[2], "Arial");
    EXPECT_FLOAT_EQ(d.pMojiX[2], 40);
    EXPECT_FLOAT_EQ(d.pMojiY[2], 60);
    EXPECT_FLOAT_EQ(d.pMojiX[1], 10); // the original stays

    zl::addFreeMark(d, {5, 5});
    d.KigouShurui[1] = 9;
    d.KigouColor[1] = 3;
    d.KigouSize[1] = 6;
    r = zl::moveObject(d, {ObjectSelection::Mark, 1}, {20, 20}, true);
    EXPECT_EQ(d.KigouShurui[r.selection.index], 9);
    EXPECT_EQ(d.KigouColor[r.selection.index], 3);
    EXPECT_EQ(d.KigouSize[r.selection.index], 6);

    zl::addBox(d, {0, 30}, {20, 10});
    d.BoxCorner[1] = -1;
    d.BoxShadow[1] = 50;
    d.BoxShadowW[1] = 5;
    d.BoxWaku[1] = 2;
    r = zl::moveObject(d, {ObjectSelection::Box, 1}, {100, 100}, true);
    EXPECT_FLOAT_EQ(d.BoxXsize[2], 20);
    EXPECT_FLOAT_EQ(d.BoxYsize[2], 20);
    EXPECT_FLOAT_EQ(d.BoxCorner[2], -1);
    EXPECT_EQ(d.BoxShadow[2], 50);
    EXPECT_FLOAT_EQ(d.BoxShadowW[2], 5);
    EXPECT_FLOAT_EQ(d.BoxWaku[2], 2);
    EXPECT_FLOAT_EQ(d.BoxX[2], 100);
}

TEST(MovesAndCopies, ALineMovesBothEndsAndItsHeads) {
    auto doc = zt::newDocument();
    zl::Document& d = *doc;
    zl::addLineItem(d, {10, 10}, {40, 30}, true, env());
    d.LineColor[1] = 6;
    d.pArrowheadlen[1] = 11;
    d.modified = false;
    zl::MoveResult r = zl::moveObject(d, {ObjectSelection::LineItem, 1}, {20, 5}, false);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.selection.index, 1);
    EXPECT_FLOAT_EQ(d.pLineX[1][2], 50);
    EXPECT_FLOAT_EQ(d.pLineY[1][2], 25);
    const zl::ArrowWings w = zl::arrowWings(20, 5, 50, 25, 11);
    EXPECT_NEAR(d.pLineX[1][3], w.x3, 1e-4);
    EXPECT_NEAR(d.pLineY[1][4], w.y4, 1e-4);
    EXPECT_TRUE(d.modified);
    r = zl::moveObject(d, {ObjectSelection::LineItem, 1}, {0, 0}, true);
    EXPECT_EQ(r.selection.index, 2);
    EXPECT_EQ(d.LineColor[2], 6);
    EXPECT_EQ(d.ArrowType[2], 1);
    EXPECT_FLOAT_EQ(d.pLineX[2][2], 30);
    EXPECT_FLOAT_EQ(d.pLineY[2][2], 20);
}

TEST(MovesAndCopies, AFigureIsMovedNotCopied) {
    Stack s;
    const zl::MoveResult r = zl::moveObject(*s.doc, {ObjectSelection::Figure, 1}, {10, 150}, true);
    EXPECT_EQ(r.selection.index, 1);
    EXPECT_EQ(s.doc->MetaPicCount, 1);
    EXPECT_FLOAT_EQ(s.doc->XMetaPic[1], 10);
    EXPECT_FLOAT_EQ(s.doc->YMetaPic[1], 150);
}

TEST(LineEnds, OntoTheOtherEndDeletesTheLine) {
    auto doc = zt::newDocument();
    zl::Document& d = *doc;
    zl::addLineItem(d, {10, 10}, {40, 10}, false, env());
    zl::addLineItem(d, {10, 50}, {40, 60}, true, env());
    d.modified = false;
    EXPECT_EQ(zl::moveLineEnd(d, 1, 1, {40, 30}, env()), zl::LineEndResult::Moved);
    EXPECT_FLOAT_EQ(d.pLineY[1][2], 30);
    EXPECT_TRUE(d.modified);
    EXPECT_EQ(zl::moveLineEnd(d, 1, 0, {40.05, 30}, env()), zl::LineEndResult::Deleted);
    ASSERT_EQ(d.Honsu, 1);
    // The later line moved up with its look.
    EXPECT_FLOAT_EQ(d.pLineY[1][2], 60);
    EXPECT_EQ(d.ArrowType[1], 1);
    EXPECT_EQ(zl::moveLineEnd(d, 3, 0, {1, 1}, env()), zl::LineEndResult::Unchanged);
}

struct ResizeCase {
    int corner;
    PagePoint p;
    bool keep;
    PageRect expected;
};

class Resize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(Resize, TheOppositeCornerStays) {
    const ResizeCase& c = GetParam();
    const PageRect r{40, 20, 60, 30}; // 20 x 10
    const PageRect n = zl::resizedRect(r, c.corner, c.p, c.keep, 0.1);
    EXPECT_NEAR(n.left, c.expected.left, 1e-9) << c.corner;
    EXPECT_NEAR(n.bottom, c.expected.bottom, 1e-9) << c.corner;
    EXPECT_NEAR(n.right, c.expected.right, 1e-9) << c.corner;
    EXPECT_NEAR(n.top, c.expected.top, 1e-9) << c.corner;
}

INSTANTIATE_TEST_SUITE_P(Cases, Resize,
                         ::testing::Values(
                             // Bottom-right dragged out freely.
                             ResizeCase{3, {80, 5}, false, {40, 5, 80, 30}},
                             // The same keeping proportions: factors 2 and 2.5, the smaller wins.
                             ResizeCase{3, {80, 5}, true, {40, 10, 80, 30}},
                             // Top-left dragged in: the bottom-right stays.
                             ResizeCase{0, {50, 28}, false, {50, 20, 60, 28}},
                             // Past the opposite corner the rectangle keeps its least size.
                             ResizeCase{1, {30, 10}, false, {40, 20, 40.1, 20.1}}));

TEST(Resize, FiguresAndBoxesAcceptTheirRanges) {
    Stack s;
    zl::Document& d = *s.doc;
    // The figure 20 x 10 mm unscaled: a rectangle 30 wide gives magnification 1.5.
    EXPECT_TRUE(zl::applyResize(d, {ObjectSelection::Figure, 1}, {85, 100, 115, 115}));
    EXPECT_FLOAT_EQ(d.BaiMetaPic[1], 1.5f);
    EXPECT_FLOAT_EQ(d.XMetaPic[1], 85);
    EXPECT_FLOAT_EQ(d.YMetaPic[1], 115);
    EXPECT_FALSE(zl::applyResize(d, {ObjectSelection::Figure, 1}, {0, 0, 2.5, 50}));
    EXPECT_FALSE(zl::applyResize(d, {ObjectSelection::Figure, 1}, {0, 0, 298, 50}));
    EXPECT_FLOAT_EQ(d.BaiMetaPic[1], 1.5f);
    EXPECT_TRUE(zl::applyResize(d, {ObjectSelection::Box, 1}, {10, 10, 11, 310 - 10}));
    EXPECT_FLOAT_EQ(d.BoxXsize[1], 1);
    EXPECT_FLOAT_EQ(d.BoxYsize[1], 290);
    EXPECT_FALSE(zl::applyResize(d, {ObjectSelection::Box, 1}, {10, 10, 10.5, 50}));
    EXPECT_FALSE(zl::applyResize(d, {ObjectSelection::Box, 1}, {0, 0, 301, 50}));
    EXPECT_FALSE(zl::applyResize(d, {ObjectSelection::Mark, 1}, {0, 0, 10, 10}));
}

struct ZoomCase {
    double scale;
    bool zoom;
    double next;
    bool back;
};

class Zoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(Zoom, StepsUpToFive) {
    auto doc = zt::newDocument();
    const ZoomCase& c = GetParam();
    const zl::ZoomStep z = zl::zoomStep(*doc, c.scale, {148.5, 105});
    EXPECT_EQ(z.zoom, c.zoom) << c.scale;
    if (c.zoom) {
        EXPECT_DOUBLE_EQ(z.scale, c.next) << c.scale;
    }
    EXPECT_EQ(z.backToPointer, c.back) << c.scale;
}

INSTANTIATE_TEST_SUITE_P(Cases, Zoom,
                         ::testing::Values(ZoomCase{0.5, true, 0.75, false}, ZoomCase{0.75, true, 1, false},
                                           ZoomCase{1, true, 1.5, false}, ZoomCase{1.15, true, 1.5, false},
                                           ZoomCase{1.5, true, 2, false}, ZoomCase{2.5, true, 3, false},
                                           ZoomCase{3, true, 4, false}, ZoomCase{4.5, true, 5, true},
                                           ZoomCase{5, false, 0, true}));

TEST(Zoom, TheClickedPointComesToTheCentre) {
    auto doc = zt::newDocument(); // A4 landscape, 297 x 210
    zl::ZoomStep z = zl::zoomStep(*doc, 1, {148.5, 105});
    EXPECT_EQ(z.hScroll, 0);
    EXPECT_EQ(z.vScroll, 0);
    z = zl::zoomStep(*doc, 1, {297 * 0.75, 210 * 0.25});
    EXPECT_EQ(z.hScroll, 50);
    EXPECT_EQ(z.vScroll, 50);
    // And it stays there on the canvas at the new scale.
    zl::ScreenView view;
    view.scale = z.scale;
    view.hScroll = z.hScroll;
    view.vScroll = z.vScroll;
    const zl::CanvasMap map(view, zl::pageGeometry(*doc));
    EXPECT_NEAR(map.pixelX(297 * 0.75), view.width / 2.0, 1);
    EXPECT_NEAR(map.pixelY(210 * 0.25), view.height / 2.0, 1);
}

TEST(StatusHints, OneForEachKindOfSelection) {
    EXPECT_STREQ(zl::selectionHint(ObjectSelection::Label), zl::selectionHint(ObjectSelection::LineItem));
    EXPECT_STREQ(zl::selectionHint(ObjectSelection::Box),
                 "｢図形｣メニューの「枠｣で楕円や影つきに変更できます。");
    EXPECT_STREQ(zl::selectionHint(ObjectSelection::None), "F1 を押すとヘルプが表示されます");
}

} // namespace
