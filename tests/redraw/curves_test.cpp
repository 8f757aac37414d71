// The data curves as they reach the device: connections, widths, line kinds, marks, error bars, the
// display speed and the polyline size limit.
#include "draw/curves.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace zl;

namespace {

// A colour number, not a COLORREF: it is what Gridata holds under kColor, and it has to go through
// colorOf before it can be compared with a recorded pen or brush.
constexpr int kRed = 3;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Curve i of the document drawn alone on a target of the code.
zt::Recorded drawCurve(const Document& doc, int i, TargetCode code = kTargetPrinter, int16_t speed = 0,
                       int16_t limit = 1000) {
    // Speed and limit are set on the target before anything is drawn, since drawDataCurve takes
    // both from it. The points are mapped afresh on each call, so a test may change the document
    // between two drawings.
    return zt::record(
        doc,
        [&](RedrawTarget& t) {
            t.setDisplaySpeed(speed);
            t.setPolylineLimit(limit);
            MappedPoints pts = mapPoints(doc, pageGeometry(doc));
            drawDataCurve(doc, t, pts, i);
        },
        code);
}

// Device position of a data point on the main axes of the 1440-dpi page.
POINT deviceOf(const Document& doc, double x, double y) {
    // Goes from data units to millimetres through the axis maps, then to device units. The int16_t
    // cast drops the fraction, which is why most comparisons allow one unit, and it limits the
    // helper to points within 32767 units, about 578 mm at 1440 to the inch.
    const PageGeometry g = pageGeometry(doc);
    double mx = axisMap(doc, Axis::MX, g).toMm(x), my = axisMap(doc, Axis::MY, g).toMm(y);
    return {int16_t(zt::twipX(mx)), int16_t(zt::twipY(doc, my))};
}

// The arguments of a recorded polyline are x and y in turn, so half their number is its vertices.
// A vertex that ends one polyline and begins the next counts twice.
int vertexCount(const std::vector<zp::RecordedCall>& calls) {
    int n = 0;
    for (const auto& c : calls) n += int(c.args.size() / 2);
    return n;
}

// Spreads the points evenly over X 0 to 1000, with Y 300 at even and 700 at odd indices: 5 points
// stand at 0, 250, 500, 750 and 1000. It needs at least two points, as the step divides by points
// - 1. The tests then address the curve as number 1.
std::unique_ptr<Document> zigzag(int points, int16_t connection) {
    auto doc = zt::newDocument();
    std::vector<float> x, y;
    for (int k = 0; k < points; ++k) {
        x.push_back(1000.0f * k / (points - 1));
        y.push_back(k % 2 ? 700 : 300);
    }
    int c = zt::addCurve(*doc, x, y);
    doc->Gridata[c][kConnection] = connection;
    doc->Gridata[c][kColor] = kRed;
    // Without marks, everything recorded in the curve's colour belongs to its line or its error
    // bars.
    doc->Gridata[c][kMarkKind] = 0;
    return doc;
}

TEST(CurveLine, PolylineThroughEveryPointInTheCurveColourAndWidth) {
    auto doc = zigzag(5, 0);
    for (int16_t w = 0; w <= 6; ++w) {
        doc->Gridata[1][kLineWidth] = w;
        zt::Recorded r = drawCurve(*doc, 1);
        auto lines = r.polylines(colorOf(kRed));
        ASSERT_EQ(lines.size(), 1u) << w;
        // Each step of the width adds 0.2 mm: 0 gives 0.3 mm, or 17 units, and 6 gives 1.5 mm, or
        // 85 units.
        EXPECT_NEAR(lines[0].pen.width, (0.3 + 0.2 * w) * kTwipsPerMm, 1) << w;
        ASSERT_EQ(lines[0].args.size(), 10u);
        for (int k = 0; k < 5; ++k) {
            POINT p = deviceOf(*doc, 250.0 * k, k % 2 ? 700 : 300);
            EXPECT_NEAR(lines[0].args[size_t(2 * k)], p.x, 1) << k;
            EXPECT_NEAR(lines[0].args[size_t(2 * k + 1)], p.y, 1) << k;
        }
    }
}

TEST(CurveLine, LineKindsBreakTheLineIntoTheirPatterns) {
    auto doc = zt::newDocument();
    int c = zt::addCurve(*doc, {0, 1000}, {500, 500});
    doc->Gridata[c][kColor] = kRed;
    doc->Gridata[c][kMarkKind] = 0;
    // Changes the line kind in the shared document and draws again; the points stay the same, so
    // differences in the pieces come from the kind alone.
    auto pieces = [&](int16_t kind) {
        doc->Gridata[c][kLineKind] = kind;
        return drawCurve(*doc, c).polylines(colorOf(kRed));
    };
    // Measures from the first to the last vertex in X only, which is the full length here because
    // both data points have Y 500.
    auto longest = [](const std::vector<zp::RecordedCall>& calls) {
        int best = 0;
        for (const auto& p : calls) best = std::max(best, std::abs(p.args[p.args.size() - 2] - p.args[0]));
        return best;
    };
    EXPECT_EQ(pieces(0).size(), 1u);
    auto dotted = pieces(1), dashed = pieces(2), chain = pieces(3), twoDot = pieces(4);
    // 220 mm of line: many pieces each; the dotted one's strokes are the shorter.
    EXPECT_GT(dotted.size(), 20u);
    EXPECT_GT(dashed.size(), 10u);
    EXPECT_LT(longest(dotted), longest(dashed));
    EXPECT_NEAR(longest(dashed), doc->leng1ha * kTwipsPerMm, 0.5 * kTwipsPerMm);
    // The chains put dots between their dashes.
    EXPECT_GT(chain.size(), dashed.size());
    EXPECT_GT(twoDot.size(), chain.size());
}

TEST(CurveLine, SplineAndAkimaAreSampledEveryMillimetreThroughThePoints) {
    for (int16_t connection : {1, 2}) {
        auto doc = zigzag(6, connection);
        zt::Recorded r = drawCurve(*doc, 1);
        auto lines = r.polylines(colorOf(kRed));
        ASSERT_FALSE(lines.empty());
        // One vertex per millimetre over the 220 mm width gives more than 200; six bare data
        // points would give only 6.
        int n = vertexCount(lines);
        EXPECT_GT(n, 200) << connection; // 220 mm of X, and more along the slopes
        EXPECT_LT(n, 1000) << connection;
        std::set<std::pair<int, int>> drawn;
        for (const auto& l : lines)
            for (size_t k = 0; k + 1 < l.args.size(); k += 2) drawn.insert({l.args[k], l.args[k + 1]});
        // The curve begins and ends on its data points.
        POINT a = deviceOf(*doc, 0, 300), b = deviceOf(*doc, 1000, 700);
        EXPECT_EQ(lines.front().args[0], a.x);
        EXPECT_NEAR(lines.front().args[1], a.y, 1);
        // The last two arguments are the x and y of the final vertex, so size - 2 is its X.
        EXPECT_NEAR(lines.back().args[lines.back().args.size() - 2], b.x, 1);
        EXPECT_NEAR(lines.back().args.back(), b.y, 1);
    }
}

TEST(CurveLine, NotConnectedDrawsOnlyItsErrorBars) {
    auto doc = zigzag(4, 3);
    // Flag 2 takes the bar from the third and fourth numbers of an error row, as offsets in Y;
    // flag 1, in the next test, takes the first two as offsets in X.
    doc->ErrorBarFlag[1] = 2;
    doc->nErrorBar = 4;
    // The offsets carry their sign and are added to the value: the first point, at Y 300, gets a
    // bar from 200 to 350.
    for (int k = 0; k < 4; ++k) doc->ErrorData[size_t(k)] = {0, 0, -100, 50};
    zt::Recorded r = drawCurve(*doc, 1);
    auto lines = r.polylines(colorOf(kRed));
    ASSERT_EQ(lines.size(), 4u * 3u); // a bar and two caps per point
    EXPECT_TRUE(r.named("Ellipse").empty());
    EXPECT_TRUE(r.named("Polygon").empty());
    // The bar from y - 100 to y + 50 at the point's X; caps of half ErrorBarLen across its ends.
    POINT lo = deviceOf(*doc, 0, 200), hi = deviceOf(*doc, 0, 350);
    // The order of output matters here: the bar of the first point comes before its caps, and it
    // runs from the lower end to the upper one.
    const auto& bar = lines[0];
    EXPECT_EQ(bar.args[0], bar.args[2]);
    EXPECT_NEAR(bar.args[0], lo.x, 1);
    EXPECT_NEAR(bar.args[1], lo.y, 1);
    EXPECT_NEAR(bar.args[3], hi.y, 1);
    EXPECT_NEAR(bar.pen.width, doc->ErrorBarBold * kTwipsPerMm, 1);
    const auto& cap = lines[1];
    EXPECT_EQ(cap.args[1], cap.args[3]);
    // The cap is ErrorBarLen long in all, half of it on either side of the bar.
    EXPECT_NEAR(std::abs(cap.args[2] - cap.args[0]), doc->ErrorBarLen * kTwipsPerMm, 2);
}

TEST(CurveLine, ErrorRowsOfACurveFollowThoseOfEarlierCurvesWithBars) {
    auto doc = zt::newDocument();
    int a = zt::addCurve(*doc, {100, 200}, {100, 200});
    int b = zt::addCurve(*doc, {300, 400, 500}, {300, 400, 500});
    doc->Gridata[a][kConnection] = doc->Gridata[b][kConnection] = 3;
    doc->Gridata[a][kMarkKind] = doc->Gridata[b][kMarkKind] = 0;
    doc->Gridata[b][kColor] = kRed;
    // Both curves need their flag: the rows of b start after those of a only because a has bars
    // too.
    doc->ErrorBarFlag[a] = 1;
    doc->ErrorBarFlag[b] = 1;
    // A length of zero leaves the caps out, so three points give three lines instead of nine.
    doc->ErrorBarLen = 0;
    doc->nErrorBar = 5;
    // Rows 0 and 1 belong to a, rows 2 to 4 to b. The values differ so that a wrong start shows:
    // the first bar of b must run from 250 to 320, while row 0 would give 299 to 301.
    doc->ErrorData[0] = doc->ErrorData[1] = {-1, 1, 0, 0};
    for (int k = 2; k < 5; ++k) doc->ErrorData[size_t(k)] = {-50, 20, 0, 0};
    auto lines = drawCurve(*doc, b).polylines(colorOf(kRed));
    ASSERT_EQ(lines.size(), 3u); // no caps
    POINT from = deviceOf(*doc, 250, 300), to = deviceOf(*doc, 320, 300);
    EXPECT_NEAR(lines[0].args[0], from.x, 1);
    EXPECT_NEAR(lines[0].args[2], to.x, 1);
    EXPECT_EQ(lines[0].args[1], lines[0].args[3]);
}

TEST(CurveLine, LeastSquaresLineOnALogarithmicXAxisIsStraight) {
    auto doc = zt::newDocument();
    doc->LogMemoriMX = kScaleLog;
    doc->XScalemin = 1;
    doc->XScalemax = 1000;
    // The data lie at Y 0, well away from the fit, so the expected line can come only from the
    // LSQX row.
    int c = zt::addCurve(*doc, {1, 1000}, {0, 0});
    doc->Gridata[c][kConnection] = 4;
    doc->Gridata[c][kColor] = kRed;
    doc->Gridata[c][kMarkKind] = 0;
    // Entries 1 and 2 are the X range, 3 the slope and 4 the constant. At x = 2 the line stands at
    // 119.3, at x = 500 at 671.5.
    doc->LSQX[c] = {0, 2, 500, 100, 50}; // y = 100 ln x + 50 from x = 2 to 500
    auto lines = drawCurve(*doc, c).polylines(colorOf(kRed));
    ASSERT_EQ(lines.size(), 1u);
    // Y is linear in ln x, and so is the position on this axis, so the two ends are enough.
    ASSERT_EQ(lines[0].args.size(), 4u);
    POINT a = deviceOf(*doc, 2, 100 * std::log(2.0) + 50),
          b = deviceOf(*doc, 500, 100 * std::log(500.0) + 50);
    EXPECT_NEAR(lines[0].args[0], a.x, 1);
    EXPECT_NEAR(lines[0].args[1], a.y, 1);
    EXPECT_NEAR(lines[0].args[2], b.x, 1);
    EXPECT_NEAR(lines[0].args[3], b.y, 1);

    // On a logarithmic Y the fitted value is taken back through the exponential.
    doc->LogMemoriMY = kScaleLog;
    // A logarithmic axis needs a minimum above zero. With slope 1 and constant 0 the fit is y = x,
    // so the end at 500 must stand at Y 500.
    doc->YScalemin = 1;
    doc->YScalemax = 1e4;
    doc->LSQX[c] = {0, 2, 500, 1, 0}; // ln y = ln x
    lines = drawCurve(*doc, c).polylines(colorOf(kRed));
    ASSERT_EQ(lines.size(), 1u);
    POINT e = deviceOf(*doc, 500, 500);
    EXPECT_NEAR(lines[0].args[3], e.y, 1);
}

TEST(CurveLine, SmoothingCurveRunsThroughItsControlPoints) {
    auto doc = zt::newDocument();
    int a = zt::addCurve(*doc, {0, 1000}, {0, 1000});
    int b = zt::addCurve(*doc, {0, 1000}, {0, 1000});
    doc->Gridata[a][kConnection] = 5;
    doc->Gridata[b][kConnection] = 6;
    doc->Gridata[b][kColor] = kRed;
    doc->Gridata[a][kMarkKind] = doc->Gridata[b][kMarkKind] = 0;
    // For connections 5 and 6 entry 0 of the row is the number of control points. The curves share
    // XCurveData and YCurveData one after another, so the 2 of a put the start of b at index 2.
    // Read from index 0, b would begin at (0, 0) instead of (100, 800).
    doc->LSQX[a][0] = 2;
    doc->LSQX[b][0] = 4;
    doc->XCurveData[0] = 0;
    doc->YCurveData[0] = 0;
    doc->XCurveData[1] = 1000;
    doc->YCurveData[1] = 1000;
    const float bx[] = {100, 300, 600, 900}, by[] = {800, 200, 600, 400};
    for (int k = 0; k < 4; ++k) {
        doc->XCurveData[size_t(2 + k)] = bx[k];
        doc->YCurveData[size_t(2 + k)] = by[k];
    }
    auto lines = drawCurve(*doc, b).polylines(colorOf(kRed));
    ASSERT_FALSE(lines.empty());
    POINT first = deviceOf(*doc, 100, 800), last = deviceOf(*doc, 900, 400);
    EXPECT_NEAR(lines.front().args[0], first.x, 1);
    EXPECT_NEAR(lines.front().args[1], first.y, 1);
    EXPECT_NEAR(lines.back().args[lines.back().args.size() - 2], last.x, 1);
    EXPECT_NEAR(lines.back().args.back(), last.y, 1);
    EXPECT_GT(vertexCount(lines), 100);
}

TEST(DisplaySpeed, FastThinsLongPolylinesOnTheScreenOnly) {
    auto doc = zigzag(1200, 0);
    doc->Gridata[1][kMarkKind] = 2;
    // 1200 points fall in the range with step 15. The 80 vertices fit into one polyline under the
    // limit of 1000, so none is counted twice.
    auto shown = drawCurve(*doc, 1, kTargetScreen, 2);
    EXPECT_EQ(vertexCount(shown.polylines(colorOf(kRed))), 80); // points 0, 15, ... 1185
    EXPECT_EQ(shown.named("Polygon").size(), 80u);              // marks at the same points
    for (const auto& c : shown.polylines(colorOf(kRed))) EXPECT_EQ(c.pen.width, 1);

    auto printed = drawCurve(*doc, 1, kTargetPrinter, 2);
    // 1200 points exceed the limit and the line is split, so distinct X positions are counted
    // rather than vertices. The points stand about 10 units apart, so no two share an X.
    std::set<int> xs;
    for (const auto& c : printed.polylines(colorOf(kRed)))
        for (size_t k = 0; k < c.args.size(); k += 2) xs.insert(c.args[k]);
    EXPECT_EQ(xs.size(), 1200u);
    EXPECT_EQ(printed.named("Polygon").size(), 1200u);
}

TEST(DisplaySpeed, StepsByTheNumberOfPoints) {
    struct Case {
        int points;
        int16_t connection, speed;
        int step;
    } cases[] = {
        {500, 0, 2, 1},   {501, 0, 2, 10},  {1000, 0, 2, 10}, {1001, 3, 2, 15},
        {2000, 0, 2, 15}, {2001, 0, 2, 20}, {5000, 1, 2, 1},  {5000, 0, 1, 1},
    };
    auto doc = zt::newDocument();
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    {
        // The inner block ends the lifetime of both targets before DeleteDC releases the HDC they
        // were given.
        RedrawTarget screen(kTargetScreen, hdc, 0, DeviceTransform{});
        RedrawTarget printer(kTargetPrinter, hdc, 0, DeviceTransform{});
        // The printer keeps the fast speed throughout, yet its step must stay 1 in every case.
        printer.setDisplaySpeed(2);
        // The cases sit on the edges of the ranges: up to 500 points nothing is skipped, then the
        // step is 10 up to 1000, 15 up to 2000 and 20 from 2001. A spline (connection 1) and
        // medium speed keep every point.
        for (const Case& c : cases) {
            screen.setDisplaySpeed(c.speed);
            EXPECT_EQ(displayStep(screen, c.connection, c.points), c.step) << c.points;
            EXPECT_EQ(displayStep(printer, c.connection, c.points), 1) << c.points;
        }
    }
    DeleteDC(hdc);
}

TEST(DisplaySpeed, MediumDrawsOnePixelWideAndSlowFullWidth) {
    auto doc = zigzag(3, 0);
    doc->Gridata[1][kLineWidth] = 6;
    doc->Gridata[1][kMarkKind] = 1;
    auto medium = drawCurve(*doc, 1, kTargetScreen, 1);
    ASSERT_FALSE(medium.named("Ellipse").empty());
    EXPECT_EQ(medium.polylines(colorOf(kRed))[0].pen.width, 1);
    EXPECT_EQ(medium.named("Ellipse")[0].pen.width, 1);
    auto slow = drawCurve(*doc, 1, kTargetScreen, 0);
    EXPECT_NEAR(slow.polylines(colorOf(kRed))[0].pen.width, 1.5 * kTwipsPerMm, 1);
}

TEST(PolylineLimit, NoOutputHasMorePointsThanTheLimit) {
    auto doc = zigzag(1200, 0);
    for (int16_t limit : {4, 200, 1000}) {
        auto lines = drawCurve(*doc, 1, kTargetPrinter, 0, limit).polylines(colorOf(kRed));
        std::set<int> xs;
        // A vertex may occur in two neighbouring pieces, so the set proves that no point was lost
        // at a split, whatever the limit.
        for (const auto& c : lines) {
            EXPECT_LE(int(c.args.size() / 2), limit);
            for (size_t k = 0; k < c.args.size(); k += 2) xs.insert(c.args[k]);
        }
        EXPECT_EQ(xs.size(), 1200u) << limit;
    }
}

// What a mark of a kind is drawn with.
struct MarkShape {
    int16_t kind;
    const char* call; // "Ellipse", "Polygon" or "Polyline"
    int count;        // polygon corners or lines
    bool filledWithColour;
};

TEST(Marks, ThirteenKindsWithTheirShapesAndFills) {
    // Kinds 9 to 13 repeat the shapes of 1 to 5, filled with the curve's colour instead of white.
    // Kinds 6 to 8 are bare strokes, for which the fill is not checked.
    const MarkShape shapes[] = {
        {1, "Ellipse", 1, false},  {2, "Polygon", 4, false},  {3, "Polygon", 4, false},
        {4, "Polygon", 3, false},  {5, "Polygon", 3, false},  {6, "Polyline", 2, false},
        {7, "Polyline", 2, false}, {8, "Polyline", 4, false}, {9, "Ellipse", 1, true},
        {10, "Polygon", 4, true},  {11, "Polygon", 4, true},  {12, "Polygon", 3, true},
        {13, "Polygon", 3, true},
    };
    for (const MarkShape& s : shapes) {
        auto doc = zt::newDocument();
        int c = zt::addCurve(*doc, {500}, {500});
        // Not connected and without error bars, so the polylines of kinds 6 to 8 can only be
        // strokes of the mark.
        doc->Gridata[c][kConnection] = 3;
        doc->Gridata[c][kColor] = kRed;
        doc->Gridata[c][kMarkKind] = s.kind;
        doc->Gridata[c][kMarkSize] = 3; // r = 2 mm
        zt::Recorded r = drawCurve(*doc, c);
        auto calls = r.named(s.call);
        if (std::string(s.call) == "Polyline") {
            ASSERT_EQ(int(calls.size()), s.count) << s.kind;
        } else {
            ASSERT_EQ(calls.size(), 1u) << s.kind;
            if (std::string(s.call) == "Polygon") {
                EXPECT_EQ(int(calls[0].args.size() / 2), s.count) << s.kind;
            }
            // The open marks have a solid white brush, not a null one, so they cover what was
            // drawn beneath them.
            EXPECT_EQ(calls[0].brush.style, BS_SOLID) << s.kind;
            EXPECT_EQ(calls[0].brush.color & 0xffffff, s.filledWithColour ? colorOf(kRed) : kWhite) << s.kind;
        }
        EXPECT_EQ(calls[0].pen.color & 0xffffff, colorOf(kRed)) << s.kind;
        EXPECT_NEAR(calls[0].pen.width, 0.7 * kTwipsPerMm, 1) << s.kind;
    }
}

TEST(Marks, ShapesStandAboutThePoint) {
    auto doc = zt::newDocument();
    int c = zt::addCurve(*doc, {500}, {500});
    doc->Gridata[c][kConnection] = 3;
    doc->Gridata[c][kMarkSize] = 3;
    POINT p = deviceOf(*doc, 500, 500);
    // About 113 units. Device Y grows downwards, so "above" in these checks is a smaller Y.
    const double r = 2 * kTwipsPerMm;
    // The corners come as x, y pairs in drawing order, which the checks rely on: the triangles
    // start at the apex, the square at its upper left, with the opposite corner at 4 and 5, and
    // the diamond goes from the top to the left. The call to at(0) throws if no polygon was drawn.
    auto polygonOf = [&](int16_t kind) {
        doc->Gridata[c][kMarkKind] = kind;
        return drawCurve(*doc, c).named("Polygon").at(0).args;
    };
    // Triangle up: apex r above, base corners r sin 60 to the sides and r cos 60 below.
    auto up = polygonOf(4);
    EXPECT_NEAR(up[0], p.x, 1);
    EXPECT_NEAR(up[1], p.y - r, 1);
    EXPECT_NEAR(std::abs(up[2] - p.x), r * std::sqrt(3.0) / 2, 1);
    EXPECT_NEAR(up[3], p.y + r / 2, 1);
    auto down = polygonOf(5);
    EXPECT_NEAR(down[1], p.y + r, 1);
    EXPECT_NEAR(down[3], p.y - r / 2, 1);
    auto square = polygonOf(2);
    EXPECT_NEAR(square[0], p.x - r, 1);
    EXPECT_NEAR(square[1], p.y - r, 1);
    EXPECT_NEAR(square[4], p.x + r, 1);
    EXPECT_NEAR(square[5], p.y + r, 1);
    auto diamond = polygonOf(3);
    EXPECT_NEAR(diamond[0], p.x, 1);
    EXPECT_NEAR(diamond[1], p.y - r, 1);
    EXPECT_NEAR(diamond[2], p.x - r, 1);
    EXPECT_NEAR(diamond[3], p.y, 1);
    doc->Gridata[c][kMarkKind] = 1;
    auto circle = drawCurve(*doc, c).named("Ellipse").at(0).args;
    // The right edge of the ellipse's box lies one unit beyond the circle, so 1 is taken off
    // before the centre and the diameter are worked out.
    EXPECT_NEAR((circle[0] + circle[2] - 1) / 2.0, p.x, 1);
    EXPECT_NEAR(circle[2] - circle[0] - 1, 2 * r, 2);
}

TEST(CurveLine, PointsFarOffThePageKeepEveryCoordinateInside16Bits) {
    auto doc = zt::newDocument();
    // Ordinary points stand between the huge ones, so segments lead off the page and back, and the
    // spline and Akima curves have to be worked out from such values too.
    int c = zt::addCurve(*doc, {0, 500, 1e30f, 600, -1e25f, 1000}, {0, 500, 500, 1e20f, 500, 1000});
    doc->Gridata[c][kMarkKind] = 1;
    for (int16_t connection : {0, 1, 2}) {
        doc->Gridata[c][kConnection] = connection;
        zt::Recorded r = drawCurve(*doc, c);
        bool any = false;
        for (const auto& call : r.calls) {
            if (call.name != "Polyline" && call.name != "Ellipse") continue;
            any = true;
            for (int v : call.args) EXPECT_LE(std::abs(v), 30001) << connection;
        }
        // Without this the test would pass on a drawing with no output at all.
        EXPECT_TRUE(any) << connection;
    }
}

TEST(CurveLine, ColourCanBeReplacedForOneDrawing) {
    auto doc = zigzag(3, 0);
    zt::Recorded r = zt::record(*doc, [&](RedrawTarget& t) {
        // The last argument is a COLORREF, used instead of the curve's own colour number; the
        // document keeps kRed.
        drawDataCurve(*doc, t, mapPoints(*doc, pageGeometry(*doc)), 1, RGB(1, 2, 3));
    });
    EXPECT_TRUE(r.polylines(colorOf(kRed)).empty());
    EXPECT_EQ(r.polylines(RGB(1, 2, 3)).size(), 1u);
}

} // namespace
