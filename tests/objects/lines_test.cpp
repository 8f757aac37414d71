// Line items: the arrowhead rule, the segments of each arrow type, the dash patterns of the five line
// kinds; and the free marks.
#include "objects_fixture.h"

#include <cmath>

using namespace zl;
using zt::RecordedPage;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The signed angle from u to v in degrees, counter-clockwise positive.
double turn(double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / kPi;
}

// Stretches as (start, end) offsets from x0 along a horizontal segment.
std::vector<std::pair<int, int>> spans(const std::vector<POINT>& pts, int x0) {
    std::vector<std::pair<int, int>> out;
    for (size_t k = 0; k + 1 < pts.size(); k += 2) out.emplace_back(pts[k].x - x0, pts[k + 1].x - x0);
    return out;
}

} // namespace

TEST(Arrowhead, WingsOfAHorizontalLine) {
    ArrowWings w = arrowWings(0, 0, 10, 0, 3);
    const double c = 3 * std::cos(20 * kPi / 180), s = 3 * std::sin(20 * kPi / 180);
    EXPECT_NEAR(w.x3, 10 - c, 1e-9);
    EXPECT_NEAR(w.y3, -s, 1e-9);
    EXPECT_NEAR(w.x4, 10 - c, 1e-9);
    EXPECT_NEAR(w.y4, s, 1e-9);
    EXPECT_NEAR(w.x5, c, 1e-9);
    EXPECT_NEAR(w.y5, s, 1e-9);
    EXPECT_NEAR(w.x6, c, 1e-9);
    EXPECT_NEAR(w.y6, -s, 1e-9);
}

// In any direction the wings are h long and turned 20 degrees either way from the line back along it.
TEST(Arrowhead, WingsInAnyDirection) {
    for (double deg = 0; deg < 360; deg += 37) {
        SCOPED_TRACE(deg);
        double x1 = 30, y1 = 40;
        double x2 = x1 + 50 * std::cos(deg * kPi / 180), y2 = y1 + 50 * std::sin(deg * kPi / 180);
        ArrowWings w = arrowWings(x1, y1, x2, y2, 7);
        const double ux = x1 - x2, uy = y1 - y2;
        EXPECT_NEAR(std::hypot(w.x3 - x2, w.y3 - y2), 7, 1e-9);
        EXPECT_NEAR(std::hypot(w.x4 - x2, w.y4 - y2), 7, 1e-9);
        EXPECT_NEAR(std::hypot(w.x5 - x1, w.y5 - y1), 7, 1e-9);
        EXPECT_NEAR(std::hypot(w.x6 - x1, w.y6 - y1), 7, 1e-9);
        EXPECT_NEAR(turn(ux, uy, w.x3 - x2, w.y3 - y2), 20, 1e-6);
        EXPECT_NEAR(turn(ux, uy, w.x4 - x2, w.y4 - y2), -20, 1e-6);
        EXPECT_NEAR(turn(-ux, -uy, w.x5 - x1, w.y5 - y1), 20, 1e-6);
        EXPECT_NEAR(turn(-ux, -uy, w.x6 - x1, w.y6 - y1), -20, 1e-6);
    }
}

// Ends that coincide give no direction: the wings fall on the ends instead of becoming NaN.
TEST(Arrowhead, CoincidentEndsGiveNoWings) {
    ArrowWings w = arrowWings(5, 6, 5, 6, 10);
    for (double v : {w.x3, w.x4, w.x5, w.x6}) EXPECT_EQ(v, 5);
    for (double v : {w.y3, w.y4, w.y5, w.y6}) EXPECT_EQ(v, 6);
}

TEST(Arrowhead, UpdateWritesTheDocument) {
    auto doc = zt::objectsDocument();
    doc->Honsu = 1;
    doc->pLineX[1][1] = 0;
    doc->pLineY[1][1] = 0;
    doc->pLineX[1][2] = 0;
    doc->pLineY[1][2] = 20;
    doc->pArrowheadlen[1] = 5;
    updateArrowhead(*doc, 1);
    ArrowWings w = arrowWings(0, 0, 0, 20, 5);
    EXPECT_FLOAT_EQ(doc->pLineX[1][3], float(w.x3));
    EXPECT_FLOAT_EQ(doc->pLineY[1][4], float(w.y4));
    EXPECT_FLOAT_EQ(doc->pLineX[1][5], float(w.x5));
    EXPECT_FLOAT_EQ(doc->pLineY[1][6], float(w.y6));
    // The head at P2 points up: its wings lie below it.
    EXPECT_LT(doc->pLineY[1][3], 20);
    EXPECT_LT(doc->pLineY[1][4], 20);
}

// The stretches of a 30 mm horizontal segment at ten units to the mm, with the reset dash lengths
// (dotted 2 / 2.5, dashed 7 / 2.5, chain 7 / 2.5).
TEST(LinePattern, StretchesOfEachKind) {
    auto doc = zt::objectsDocument();
    struct Case {
        int16_t kind;
        std::vector<std::pair<int, int>> spans;
    } cases[] = {
        {0, {{0, 300}}},
        {1, {{0, 20}, {45, 65}, {90, 110}, {135, 155}, {180, 200}, {225, 245}, {270, 290}}},
        {2, {{0, 70}, {95, 165}, {190, 260}, {285, 300}}},
        {3, {{0, 70}, {95, 120}, {145, 215}, {240, 265}, {290, 300}}},
        {4, {{0, 70}, {95, 120}, {145, 170}, {195, 265}, {290, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto pts = lineStretches(*doc, c.kind, 10, false, 100, 50, 400, 50);
        EXPECT_EQ(spans(pts, 100), c.spans);
        for (const POINT& p : pts) EXPECT_EQ(p.y, 50);
    }
}

TEST(LinePattern, ShorterThanTheFirstDashIsOneSolidLine) {
    auto doc = zt::objectsDocument();
    auto pts = lineStretches(*doc, 2, 10, false, 10, 10, 50, 40); // 5 mm, the dash is 7
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[0].x, 10);
    EXPECT_EQ(pts[0].y, 10);
    EXPECT_EQ(pts[1].x, 50);
    EXPECT_EQ(pts[1].y, 40);
}

// The screen takes the stretch ends to the nearest whole unit; elsewhere they are cut as every device
// coordinate is.
TEST(LinePattern, ScreenRoundsOthersTruncate) {
    auto doc = zt::objectsDocument();
    doc->leng1ha = 0.77f;
    doc->leng2ha = 0.5f;
    auto rounded = lineStretches(*doc, 2, 1, true, 0, 0, 10, 0);
    auto cut = lineStretches(*doc, 2, 1, false, 0, 0, 10, 0);
    ASSERT_GE(rounded.size(), 2u);
    EXPECT_EQ(rounded[1].x, 1);
    EXPECT_EQ(cut[1].x, 0);
}

// Lengths of nothing, negative or absurdly fine would never finish: such a pattern draws solid.
TEST(LinePattern, DegenerateLengthsDrawSolid) {
    auto doc = zt::objectsDocument();
    for (float len : {0.0f, -3.0f, 1e-20f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(len);
        doc->leng1ha = len;
        doc->leng2ha = len;
        auto pts = lineStretches(*doc, 2, 10, false, 0, 0, 3000, 0);
        ASSERT_FALSE(pts.empty());
        EXPECT_LE(pts.size(), 2u * 1000);
        if (pts.size() == 2) {
            EXPECT_EQ(pts[1].x, 3000);
        }
    }
}

// Each arrow type draws its segments, each as one line when solid, in the item's colour and width.
TEST(LineItems, SegmentsOfEachArrowType) {
    struct Case {
        int16_t type;
        std::vector<std::pair<int, int>> segments; // vertex numbers
    } cases[] = {{0, {{1, 2}}},
                 {1, {{1, 2}, {2, 3}, {2, 4}}},
                 {2, {{1, 2}, {1, 5}, {1, 6}}},
                 {3, {{1, 2}, {2, 3}, {2, 4}, {1, 5}, {1, 6}}},
                 {9, {{1, 2}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RecordedPage p;
        zt::addLine(*p.doc, 40, 60, 120, 90, c.type, 0, 6, 0.8f, 10);
        p.stage([&](RedrawTarget& t) { drawLineItems(*p.doc, t); });
        auto lines = p.named("Polyline");
        ASSERT_EQ(lines.size(), c.segments.size());
        const auto& X = p.doc->pLineX[1];
        const auto& Y = p.doc->pLineY[1];
        for (size_t s = 0; s < lines.size(); ++s) {
            auto [a, b] = c.segments[s];
            EXPECT_EQ(lines[s].args, (std::vector<int>{p.x(X[a]), p.y(Y[a]), p.x(X[b]), p.y(Y[b])}));
            EXPECT_EQ(lines[s].pen.color, RGB(0, 0, 255));
            EXPECT_EQ(lines[s].pen.width, 8);
            EXPECT_EQ(lines[s].pen.style, PS_SOLID);
        }
    }
}

// Heads are drawn in the line's pattern too, every segment walked from its own start.
TEST(LineItems, DashedArrowWalksEverySegment) {
    RecordedPage p;
    zt::addLine(*p.doc, 40, 60, 100, 60, 1, 2, 0, 0.3f, 20);
    p.stage([&](RedrawTarget& t) { drawLineItems(*p.doc, t); });
    auto lines = p.named("Polyline");
    // 60 mm: dashes at 0, 9.5, ..., 57; each 20 mm wing: dashes at 0, 9.5, 19.
    EXPECT_EQ(lines.size(), 7u + 3u + 3u);
    // The first wing dash starts at the head.
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[7].args[0], p.x(100));
    EXPECT_EQ(lines[7].args[1], p.y(60));
}

TEST(LineItems, DamagedItemsAreSkipped) {
    RecordedPage p;
    zt::addLine(*p.doc, std::nanf(""), 60, 100, 60);
    zt::addLine(*p.doc, 10, 10, 20, 20, 0, 7, 99, -1, 0);
    p.doc->Honsu = 500;
    p.stage([&](RedrawTarget& t) { drawLineItems(*p.doc, t); });
    auto lines = p.named("Polyline");
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0].args[0], p.x(10)); // the NaN item drew nothing
    EXPECT_EQ(lines[0].pen.color, RGB(0, 0, 0));
    EXPECT_EQ(lines[0].pen.width, 1);
}

// A free mark is drawn as a curve's mark of its kind, size and colour, centred on its point.
TEST(FreeMarks, DrawnLikeCurveMarks) {
    RecordedPage p;
    zt::addMark(*p.doc, 60, 80, 1, 3, 3);  // circle, red, 2 mm
    zt::addMark(*p.doc, 90, 80, 10, 6, 1); // filled square, blue, 1 mm
    zt::addMark(*p.doc, 90, 80, 0, 6, 1);  // no kind: nothing
    p.stage([&](RedrawTarget& t) { drawFreeMarks(*p.doc, t); });
    auto calls = p.drawing();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "Ellipse");
    EXPECT_EQ(calls[0].args, (std::vector<int>{p.x(60) - 20, p.y(80) - 20, p.x(60) + 21, p.y(80) + 21}));
    EXPECT_EQ(calls[0].pen.color, RGB(255, 0, 0));
    EXPECT_EQ(calls[0].pen.width, 7);
    EXPECT_EQ(calls[0].brush.color, RGB(255, 255, 255));
    EXPECT_EQ(calls[1].name, "Polygon");
    EXPECT_EQ(calls[1].brush.color, RGB(0, 0, 255));
}

// In the redraw the objects follow one another: boxes, texts, lines and arrows, marks.
TEST(ObjectStages, OrderInTheRedraw) {
    RecordedPage p;
    zt::addMark(*p.doc, 60, 80, 1);
    zt::addLine(*p.doc, 10, 10, 20, 20);
    zt::addLabel(*p.doc, "abc", 50, 100);
    zt::addBox(*p.doc, 50, 150, 60, 40, -1);
    p.redraw();
    std::vector<std::string> names;
    for (const auto& c : p.drawing()) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ellipse", "TextOut", "Polyline", "Ellipse"}));
}
