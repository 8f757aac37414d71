// Axis lines, ticks, tick numbers and grid lines as they reach the device, for every arrangement.
#include "draw/axes.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

using namespace zl;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// A document whose axes cross in the middle of the plot area, with numbered ticks on all four axes.
std::unique_ptr<Document> crossedDocument(int16_t style) {
    auto doc = zt::newDocument();
    doc->JikuStyle = style;
    doc->JikuCrossX = 500;
    doc->JikuCrossY = 500;
    doc->NMCheckSX = doc->NMCheckSY = 0;
    return doc;
}

// What the black two-point lines of a page are, by where they stand.
struct AxisParts {
    bool xLine = false, yLine = false;
    std::set<std::string> tickAxes; // "MX", "MY", "SX", "SY"
    int frames = 0;
};

AxisParts classify(const Document& doc, const zt::Recorded& r) {
    const PageGeometry g = pageGeometry(doc);
    const int left = int(zt::twipX(g.left)), right = int(zt::twipX(g.right()));
    const int bottom = int(zt::twipY(doc, g.bottom)), top = int(zt::twipY(doc, g.top()));
    const int cx = int(zt::twipX(g.left + g.width / 2)), cy = int(zt::twipY(doc, g.bottom + g.height / 2));
    auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    AxisParts parts;
    for (const auto& c : r.polylines(kBlack)) {
        if (c.args.size() != 4) continue;
        int x1 = c.args[0], y1 = c.args[1], x2 = c.args[2], y2 = c.args[3];
        if (y1 == y2 && near(std::min(x1, x2), left) && near(std::max(x1, x2), right))
            parts.xLine = true;
        else if (x1 == x2 && near(std::max(y1, y2), bottom) && near(std::min(y1, y2), top))
            parts.yLine = true;
        else if (x1 == x2 && (near(y1, cy) || near(y2, cy)))
            parts.tickAxes.insert("MX");
        else if (x1 == x2 && (near(y1, top) || near(y2, top)))
            parts.tickAxes.insert("SX");
        else if (y1 == y2 && (near(x1, cx) || near(x2, cx)))
            parts.tickAxes.insert("MY");
        else if (y1 == y2 && (near(x1, right) || near(x2, right)))
            parts.tickAxes.insert("SY");
    }
    parts.frames = int(r.named("Rectangle").size());
    return parts;
}

TEST(AxisArrangement, EachStyleDrawsItsLinesAndTicks) {
    struct Case {
        int16_t style;
        bool frame, xLine, yLine;
        std::set<std::string> ticks;
    } cases[] = {
        {0, false, true, false, {"MX"}},      {1, false, false, true, {"MY"}},
        {2, false, true, true, {"MX", "MY"}}, {3, true, false, false, {"MX", "MY", "SX", "SY"}},
        {4, false, true, true, {"MX", "MY"}}, {5, true, true, false, {"MX", "MY", "SX", "SY"}},
        {6, false, true, true, {"MX", "MY"}}, {7, true, false, true, {"MX", "MY", "SX", "SY"}},
        {8, false, true, true, {"MX", "MY"}}, {9, true, true, true, {"MX", "MY", "SX", "SY"}},
        {10, false, false, false, {}},
    };
    for (const Case& c : cases) {
        auto doc = crossedDocument(c.style);
        zt::Recorded r = zt::recordPage(*doc);
        AxisParts p = classify(*doc, r);
        EXPECT_EQ(p.frames, c.frame ? 1 : 0) << "style " << c.style;
        EXPECT_EQ(p.xLine, c.xLine) << "style " << c.style;
        EXPECT_EQ(p.yLine, c.yLine) << "style " << c.style;
        EXPECT_EQ(p.tickAxes, c.ticks) << "style " << c.style;
        if (c.style == 10) {
            EXPECT_TRUE(r.texts().empty());
        }
    }
}

TEST(AxisArrangement, FrameCoversThePlotAreaWithoutFill) {
    auto doc = crossedDocument(3);
    zt::Recorded r = zt::recordPage(*doc);
    auto rects = r.named("Rectangle");
    ASSERT_EQ(rects.size(), 1u);
    const PageGeometry g = pageGeometry(*doc);
    EXPECT_NEAR(rects[0].args[0], zt::twipX(g.left), 2);
    EXPECT_NEAR(rects[0].args[1], zt::twipY(*doc, g.top()), 2);
    EXPECT_NEAR(rects[0].args[2], zt::twipX(g.right()), 2);
    EXPECT_NEAR(rects[0].args[3], zt::twipY(*doc, g.bottom), 2);
    EXPECT_EQ(rects[0].brush.style, BS_NULL);
    // The axis line width in device units: 0.8 mm.
    EXPECT_NEAR(rects[0].pen.width, 0.8 * kTwipsPerMm, 1);
}

// The vertical tick lines of MX (at the crossing's Y), with their device X.
std::vector<zp::RecordedCall> mxTicks(const Document& doc, const zt::Recorded& r) {
    const PageGeometry g = pageGeometry(doc);
    int cy = int(zt::twipY(doc, g.bottom + g.height * 0.5));
    std::vector<zp::RecordedCall> out;
    for (const auto& c : r.polylines(kBlack))
        if (c.args.size() == 4 && c.args[0] == c.args[2] &&
            (std::abs(c.args[1] - cy) <= 2 || std::abs(c.args[3] - cy) <= 2))
            out.push_back(c);
    return out;
}

TEST(Ticks, ClassesHaveTheirLengthWidthAndDirection) {
    auto doc = crossedDocument(2);
    doc->NMemPMX = 500;
    doc->LMemPMX = 250;
    doc->SMemPMX = 125;
    doc->NMCheckMY = doc->LMCheckMY = doc->SMCheckMY = -1;
    zt::Recorded r = zt::recordPage(*doc);
    auto ticks = mxTicks(*doc, r);
    // N: 0, 500, 1000; L: 0, 250, ... 1000; S: 0, 125, ... 1000; in this order.
    ASSERT_EQ(ticks.size(), 3u + 5u + 9u);
    double cy = zt::twipY(*doc, 105);
    auto check = [&](size_t k, double lenMm, double widthMm) {
        const auto& t = ticks[k];
        EXPECT_NEAR(std::abs(t.args[3] - t.args[1]), lenMm * kTwipsPerMm, 2) << k;
        EXPECT_NEAR(t.pen.width, widthMm * kTwipsPerMm, 1) << k;
        // MemType 0: upwards from the axis, into the plot area.
        EXPECT_NEAR(std::max(t.args[1], t.args[3]), cy, 2) << k;
    };
    check(0, 4, 0.6);
    check(3, 4, 0.6);
    check(8, 2.7, 0.4);
    EXPECT_NEAR(ticks[1].args[0], zt::twipX(150), 2);

    doc->MemTypeMX = 1;
    ticks = mxTicks(*doc, zt::recordPage(*doc));
    ASSERT_FALSE(ticks.empty());
    EXPECT_NEAR(std::min(ticks[0].args[1], ticks[0].args[3]), cy, 2); // downwards
}

TEST(Ticks, ExtraTickAtTheMinimumIsNumberedEvenWhenNumbersAreOff) {
    auto doc = crossedDocument(0);
    doc->NMCheckMX = doc->LMCheckMX = doc->SMCheckMX = -1;
    doc->XScalemin = 37.5;
    doc->MinMFlagMX = -1;
    zt::Recorded r = zt::recordPage(*doc);
    EXPECT_EQ(r.texts(), (std::vector<std::string>{"37.5"}));
    auto ticks = mxTicks(*doc, r);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].args[0], zt::twipX(40), 2);
}

TEST(TickNumbers, PlacedBesideTheirTicksOnEachAxis) {
    auto doc = crossedDocument(3);
    doc->JikuCrossX = 0;
    doc->JikuCrossY = 0;
    for (Axis a : {Axis::MX, Axis::MY, Axis::SX, Axis::SY}) {
        const AxisFields& f = axisFields(a);
        doc.get()->*f.LMCheck = -1;
        doc.get()->*f.SMCheck = -1;
        doc.get()->*f.NMCheck = -1;
    }
    zt::Recorded none = zt::recordPage(*doc);
    ASSERT_TRUE(none.texts().empty());

    const PageGeometry g = pageGeometry(*doc);
    struct Case {
        Axis axis;
        double x, y; // top-left corner the number must have, from its size w x h
        double wx, wy, hx, hy;
    } cases[] = {
        // MX: centred under the lower end of the upward tick, Opval(11) = 2 mm below it.
        {Axis::MX, zt::twipX(g.left + 110), zt::twipY(*doc, g.bottom) + 2 * kTwipsPerMm, -0.5, 0, 0, 0},
        // SX: MemType 1 ticks point down from the top edge; the number stands above the edge.
        {Axis::SX, zt::twipX(g.left + 110), zt::twipY(*doc, g.top()) - 2 * kTwipsPerMm, -0.5, 0, 0, -1},
        // MY: left of the right-pointing tick's left end by Opval(12) = 1.5 mm.
        {Axis::MY, zt::twipX(g.left) - 1.5 * kTwipsPerMm, zt::twipY(*doc, g.bottom + 75), -1, 0, 0, -0.5},
        // SY: MemType 1 ticks point left from the right edge; the number stands right of the edge.
        {Axis::SY, zt::twipX(g.right()) + 1.5 * kTwipsPerMm, zt::twipY(*doc, g.bottom + 75), 0, 0, 0, -0.5},
    };
    for (const Case& c : cases) {
        auto d = std::make_unique<Document>(*doc);
        const AxisFields& f = axisFields(c.axis);
        d.get()->*f.NMCheck = 0;
        d.get()->*f.NMemh1 = 500;
        d.get()->*f.NMemh2 = 500;
        zt::Recorded r = zt::recordPage(*d);
        auto out = r.named("TextOut");
        ASSERT_EQ(out.size(), 1u) << axisFields(c.axis).name;
        EXPECT_EQ(out[0].text, "500");
        // The recording device measures every byte half the font height wide.
        double h = std::abs(out[0].font.height), w = 3 * h / 2;
        EXPECT_NEAR(out[0].args[0], c.x + c.wx * w + c.hx * h, 3) << f.name;
        EXPECT_NEAR(out[0].args[1], c.y + c.wy * w + c.hy * h, 3) << f.name;
        // Numbers are written horizontally, in the number face at the number size.
        EXPECT_EQ(out[0].font.escapement, 0);
        EXPECT_NEAR(h, 10 * kTwipsPerMm, 2);
    }
}

TEST(TickNumbers, SingleZeroStandsOnceAtTheLowerLeftOfTheOrigin) {
    auto doc = crossedDocument(2);
    doc->JikuCrossX = 0;
    doc->JikuCrossY = 0;
    auto zeros = [](const zt::Recorded& r) {
        std::vector<zp::RecordedCall> out;
        for (const auto& c : r.named("TextOut"))
            if (c.text == "0") out.push_back(c);
        return out;
    };
    EXPECT_EQ(zeros(zt::recordPage(*doc)).size(), 2u);

    doc->Opval[kOpvalSingleZero] = 1;
    auto one = zeros(zt::recordPage(*doc));
    ASSERT_EQ(one.size(), 1u);
    const PageGeometry g = pageGeometry(*doc);
    double h = std::abs(one[0].font.height), w = h / 2;
    EXPECT_NEAR(one[0].args[0], zt::twipX(g.left) - w - kTwipsPerMm, 3);
    EXPECT_NEAR(one[0].args[1], zt::twipY(*doc, g.bottom) + kTwipsPerMm, 3);

    // With the main ticks pointing outwards the zero moves out of their way.
    doc->MemTypeMX = 1;
    doc->MemTypeMY = 1;
    one = zeros(zt::recordPage(*doc));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].args[0], zt::twipX(g.left) - w - kTwipsPerMm - 4 * kTwipsPerMm, 3);
    EXPECT_NEAR(one[0].args[1], zt::twipY(*doc, g.bottom) + kTwipsPerMm + 4 * kTwipsPerMm, 3);
}

// Device positions of the vertical and the horizontal grid lines (0.2 mm wide, across the plot area).
struct Grid {
    std::vector<int> xs, ys;
};
Grid gridOf(const Document& doc) {
    Grid grid;
    const PageGeometry g = pageGeometry(doc);
    for (const auto& c : zt::recordPage(doc).polylines(kBlack)) {
        if (c.args.size() != 4 || std::abs(c.pen.width - 0.2 * kTwipsPerMm) > 1) continue;
        if (c.args[0] == c.args[2] && std::abs(std::abs(c.args[1] - c.args[3]) - g.height * kTwipsPerMm) < 3)
            grid.xs.push_back(c.args[0]);
        if (c.args[1] == c.args[3] && std::abs(std::abs(c.args[0] - c.args[2]) - g.width * kTwipsPerMm) < 3)
            grid.ys.push_back(c.args[1]);
    }
    std::sort(grid.xs.begin(), grid.xs.end());
    std::sort(grid.ys.begin(), grid.ys.end());
    return grid;
}

TEST(GridLines, FromTheCrossingByThePitchBothWays) {
    auto doc = crossedDocument(2);
    doc->KoushiXFlag = -1;
    doc->KoushiX = 200;
    Grid grid = gridOf(*doc);
    ASSERT_EQ(grid.xs.size(), 5u); // 100, 300, 500, 700, 900
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(grid.xs[size_t(k)], zt::twipX(40 + 22 + 44 * k), 2) << k;
    EXPECT_TRUE(grid.ys.empty());
}

TEST(GridLines, ByDecadesOnALogarithmicAxisAndNoneOnAReciprocalOne) {
    auto doc = crossedDocument(2);
    doc->LogMemoriMX = kScaleLog;
    doc->XScalemin = 1;
    doc->XScalemax = 1000;
    doc->JikuCrossX = 10;
    doc->KoushiXFlag = -1;
    doc->LogMemoriMY = kScaleReciprocal;
    doc->YScalemin = 1;
    doc->YScalemax = 10;
    doc->JikuCrossY = 1;
    doc->KoushiYFlag = -1;
    doc->KoushiY = 1;
    Grid grid = gridOf(*doc);
    // 10 and 100 upwards (1000 is not below the maximum); downwards 1 is not above the minimum.
    ASSERT_EQ(grid.xs.size(), 2u);
    EXPECT_NEAR(grid.xs[0], zt::twipX(40 + 220.0 / 3), 2);
    EXPECT_NEAR(grid.xs[1], zt::twipX(40 + 440.0 / 3), 2);
    EXPECT_TRUE(grid.ys.empty());
}

TEST(AxisArrangement, ArrangementTenDrawsNeitherAxesNorGridButTheCurves) {
    auto doc = crossedDocument(10);
    doc->KoushiXFlag = doc->KoushiYFlag = -1;
    int c = zt::addCurve(*doc, {0, 1000}, {0, 1000});
    doc->Gridata[c][kColor] = 3;
    zt::Recorded r = zt::recordPage(*doc);
    EXPECT_TRUE(r.polylines(kBlack).empty());
    EXPECT_TRUE(r.named("Rectangle").empty());
    EXPECT_TRUE(r.texts().empty());
    EXPECT_FALSE(r.polylines(colorOf(3)).empty());
}

} // namespace
