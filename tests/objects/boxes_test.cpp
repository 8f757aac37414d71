// Boxes: the call each shape makes, its pen and fill, the shadows with their stock brushes, and what the
// DC holds afterwards.
#include "objects_fixture.h"

#include <algorithm>
#include <set>

using namespace zl;
using zt::RecordedPage;

namespace {

constexpr int kFrame = 5;   // 0.5 mm at ten units to the mm
constexpr int kShadow = 20; // 2 mm

struct BoxRect {
    int l, t, r, b;
};
BoxRect standardBox(RecordedPage& p, float corner, int16_t shadow = 0) {
    zt::addBox(*p.doc, 50, 150, 60, 40, corner, shadow);
    return {p.x(50), p.y(150), p.x(110), p.y(110)};
}

std::vector<int> rect(int l, int t, int r, int b) { return {l, t, r, b}; }

} // namespace

struct ShapeCase {
    const char* name;
    float corner;
    const char* call;
};

class BoxShape : public ::testing::TestWithParam<ShapeCase> {};

// Without a shadow every closed shape is drawn once, outlined in solid black of the frame width and not
// filled, so what lies under it shows through.
TEST_P(BoxShape, ClosedShapesAreOutlinedUnfilled) {
    RecordedPage p;
    BoxRect r = standardBox(p, GetParam().corner);
    p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
    auto calls = p.drawing();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, GetParam().call);
    std::vector<int> box = rect(r.l, r.t, r.r, r.b);
    EXPECT_EQ(std::vector<int>(calls[0].args.begin(), calls[0].args.begin() + 4), box);
    EXPECT_EQ(calls[0].pen.style, PS_SOLID);
    EXPECT_EQ(calls[0].pen.width, kFrame);
    EXPECT_EQ(calls[0].pen.color, RGB(0, 0, 0));
    EXPECT_EQ(calls[0].brush.style, BS_NULL);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoxShape,
                         ::testing::Values(ShapeCase{"rectangle", 0, "Rectangle"},
                                           ShapeCase{"ellipse", -1, "Ellipse"},
                                           ShapeCase{"round", 5, "RoundRect"},
                                           ShapeCase{"unknown_negative", -7, "Rectangle"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Boxes, RoundCornersHaveAnEllipseOfTwiceTheRadius) {
    RecordedPage p;
    standardBox(p, 4);
    p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
    auto rr = p.named("RoundRect");
    ASSERT_EQ(rr.size(), 1u);
    EXPECT_EQ(rr[0].args[4], 80);
    EXPECT_EQ(rr[0].args[5], 80);
}

// Across: 17 points along each edge, the upper one left to right within a quarter of the width below
// the top, the lower one right to left within that of the bottom; no vertical sides are drawn.
TEST(Boxes, WavyAcrossIsAWhiteAreaBetweenTwoOpenWaves) {
    RecordedPage p;
    BoxRect r = standardBox(p, -2);
    p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
    auto calls = p.drawing();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "Polygon");
    EXPECT_EQ(calls[0].args.size(), 68u);
    EXPECT_EQ(calls[0].pen.style, PS_NULL);
    EXPECT_EQ(calls[0].brush.color, RGB(255, 255, 255));
    const double a = (r.r - r.l) / 4.0;
    for (int e = 1; e <= 2; ++e) {
        const auto& edge = calls[e];
        EXPECT_EQ(edge.name, "Polyline");
        ASSERT_EQ(edge.args.size(), 34u);
        EXPECT_EQ(edge.pen.width, kFrame);
        double lo = e == 1 ? r.t : r.b - a, hi = e == 1 ? r.t + a : r.b;
        for (int k = 0; k <= 16; ++k) {
            int x = edge.args[2 * k], y = edge.args[2 * k + 1];
            int expectX = int(r.l + (r.r - r.l) * (e == 1 ? k : 16 - k) / 16.0);
            EXPECT_NEAR(x, expectX, 1) << "edge " << e << " point " << k;
            EXPECT_GE(y, lo - 1);
            EXPECT_LE(y, hi + 1);
        }
    }
    // The wave starts and ends at its middle height and peaks a quarter of the way along.
    EXPECT_NEAR(calls[1].args[1], r.t + a / 2, 1);
    EXPECT_NEAR(calls[1].args[9], r.t, 1);
    EXPECT_NEAR(calls[1].args[25], r.t + a, 1);
}

TEST(Boxes, WavyUprightExchangesTheAxes) {
    RecordedPage p;
    BoxRect r = standardBox(p, -3);
    p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
    auto lines = p.named("Polyline");
    ASSERT_EQ(lines.size(), 2u);
    const double a = (r.b - r.t) / 4.0;
    for (int k = 0; k <= 16; ++k) {
        EXPECT_NEAR(lines[0].args[2 * k + 1], r.t + (r.b - r.t) * k / 16.0, 1);
        EXPECT_GE(lines[0].args[2 * k], r.l - 1);
        EXPECT_LE(lines[0].args[2 * k], r.l + a + 1);
        EXPECT_GE(lines[1].args[2 * k], r.r - a - 1);
        EXPECT_LE(lines[1].args[2 * k], r.r + 1);
    }
}

// The plain rectangle's shadow is an L of two rectangles along its right and lower sides, without
// outline; the box itself stays unfilled.
TEST(Boxes, RectangleShadowIsAnL) {
    RecordedPage p;
    BoxRect r = standardBox(p, 0, 50);
    p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
    auto rects = p.named("Rectangle");
    ASSERT_EQ(rects.size(), 3u);
    const int d = kShadow, h = kFrame / 2 - 1;
    EXPECT_EQ(rects[0].args, rect(r.r + h, r.t + d, r.r + d, r.b + d));
    EXPECT_EQ(rects[1].args, rect(r.l + d, r.b + h, r.r + d, r.b + d));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(rects[k].pen.style, PS_NULL);
        EXPECT_EQ(rects[k].brush.color, RGB(128, 128, 128));
    }
    EXPECT_EQ(rects[2].args, rect(r.l, r.t, r.r, r.b));
    EXPECT_EQ(rects[2].brush.style, BS_NULL);
}

// Shadowed ellipses, round rectangles and wavy shapes: the shape's ellipse (or round rectangle) moved by
// the shadow width, then the shape filled white over it.
TEST(Boxes, OtherShadowsAreTheShapeMovedAndTheBoxWhite) {
    struct Case {
        float corner;
        const char* shadowCall;
        const char* boxCall;
    } cases[] = {{-1, "Ellipse", "Ellipse"},
                 {3, "RoundRect", "RoundRect"},
                 {-2, "Ellipse", "Polygon"},
                 {-3, "Ellipse", "Polygon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        RecordedPage p;
        BoxRect r = standardBox(p, c.corner, 50);
        p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
        auto calls = p.drawing();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0].name, c.shadowCall);
        EXPECT_EQ(std::vector<int>(calls[0].args.begin(), calls[0].args.begin() + 4),
                  rect(r.l + kShadow, r.t + kShadow, r.r + kShadow, r.b + kShadow));
        EXPECT_EQ(calls[0].pen.style, PS_NULL);
        EXPECT_EQ(calls[0].brush.color, RGB(128, 128, 128));
        EXPECT_EQ(calls[1].name, c.boxCall);
        EXPECT_EQ(calls[1].brush.style, BS_SOLID);
        EXPECT_EQ(calls[1].brush.color, RGB(255, 255, 255));
    }
}

TEST(Boxes, ShadowGreyByPercent) {
    struct Case {
        int16_t percent;
        COLORREF grey;
    } cases[] = {{1, RGB(192, 192, 192)},  {37, RGB(192, 192, 192)}, {38, RGB(128, 128, 128)},
                 {50, RGB(128, 128, 128)}, {62, RGB(128, 128, 128)}, {63, RGB(64, 64, 64)},
                 {87, RGB(64, 64, 64)},    {88, RGB(0, 0, 0)},       {100, RGB(0, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        RecordedPage p;
        standardBox(p, -1, c.percent);
        p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
        auto ellipses = p.named("Ellipse");
        ASSERT_EQ(ellipses.size(), 2u);
        EXPECT_EQ(ellipses[0].brush.color, c.grey);
    }
    // The brushes are the stock ones, not made for the box.
    EXPECT_EQ(shadowStockBrush(50), GRAY_BRUSH);
    EXPECT_EQ(shadowStockBrush(10), LTGRAY_BRUSH);
    EXPECT_EQ(shadowStockBrush(80), DKGRAY_BRUSH);
    EXPECT_EQ(shadowStockBrush(90), BLACK_BRUSH);
}

TEST(Boxes, NoShadowAtZeroPercent) {
    RecordedPage p;
    standardBox(p, -1, 0);
    p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
    EXPECT_EQ(p.named("Ellipse").size(), 1u);
}

// Each box's pen is deleted once the box is drawn; on the printer the DC gets back the pen and brush it
// held, on a metafile the stock black pen and null brush.
TEST(Boxes, ObjectsAreGivenBackAndPensDeleted) {
    for (TargetCode code : {kTargetPrinter, kTargetMetafile}) {
        SCOPED_TRACE(code);
        RecordedPage p(code);
        standardBox(p, -1, 50);
        zt::addBox(*p.doc, 20, 100, 10, 10, 0, 0);
        zt::addBox(*p.doc, 20, 80, 10, 10, -2, 90);
        HPEN before = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
        HBRUSH beforeBrush = CreateSolidBrush(RGB(4, 5, 6));
        SelectObject(p.hdc, before);
        SelectObject(p.hdc, beforeBrush);
        p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
        HGDIOBJ penNow = SelectObject(p.hdc, GetStockObject(BLACK_PEN));
        HGDIOBJ brushNow = SelectObject(p.hdc, GetStockObject(WHITE_BRUSH));
        if (code == kTargetMetafile) {
            EXPECT_EQ(penNow, GetStockObject(BLACK_PEN));
            EXPECT_EQ(brushNow, GetStockObject(NULL_BRUSH));
        } else {
            EXPECT_EQ(penNow, HGDIOBJ(before));
            EXPECT_EQ(brushNow, HGDIOBJ(beforeBrush));
        }
        std::set<HGDIOBJ> stock;
        for (int s : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN,
                      NULL_PEN, WHITE_PEN})
            stock.insert(GetStockObject(s));
        // Handles come back into use once deleted, so follow them in order: each made object is
        // deleted before the drawing ends.
        std::set<HGDIOBJ> live;
        int made = 0;
        for (const auto& c : p.dev->calls) {
            if (c.name == "SelectObject" && !stock.count(c.object) && c.object != before &&
                c.object != beforeBrush && !live.count(c.object)) {
                live.insert(c.object);
                ++made;
            }
            if (c.name == "DeleteObject") live.erase(c.object);
        }
        // Only pens are made, one per box.
        EXPECT_EQ(made, 3);
        EXPECT_TRUE(live.empty());
        DeleteObject(before);
        DeleteObject(beforeBrush);
    }
}

// What a box leaves selected does not fool the next stage: a line drawn after the boxes still has its pen.
TEST(Boxes, LaterStagesSelectTheirOwnPens) {
    RecordedPage p(kTargetMetafile);
    standardBox(p, 0, 0);
    zt::addLine(*p.doc, 10, 10, 50, 10, 0, 0, 3, 1);
    p.redraw();
    auto lines = p.named("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.color, RGB(255, 0, 0));
    EXPECT_EQ(lines[0].pen.width, int(std::lround(p.units(1))));
}

TEST(Boxes, DamagedValuesDrawNothingWrong) {
    RecordedPage p;
    zt::addBox(*p.doc, std::nanf(""), 100, 10, 10, 0, 50);
    zt::addBox(*p.doc, 10, 100, std::numeric_limits<float>::infinity(), 10, -1, 50);
    p.doc->BoxKazu = 200; // beyond the arrays: only what they hold is drawn
    p.stage([&](RedrawTarget& t) { drawBoxes(*p.doc, t); });
    for (const auto& c : p.drawing())
        for (int v : c.args) EXPECT_LE(std::abs(v), 30000);
}
