// The data mapping of the four scale types and the page-to-device transforms of the three targets.
#include "draw/curves.h"
#include "draw/redraw.h"
#include "model/page_map.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zl;

namespace {

// Checks positions in two stages: a data value becomes millimetres on the paper, measured up from
// the lower left corner, and a transform then turns those into device units with y running down.
// The first tests feed hand-made axis maps to toMm; later ones build the maps from a document's
// fields and compare the bulk mapping of its points with them. The transform tests need no
// document and use lengths whose device position can be worked out by hand. Tolerances widen with
// the size of the units.
AxisMap axis(int16_t type, double min, double max, double margin = 40, double length = 200) {
    AxisMap m;
    m.type = type;
    m.min = min;
    m.max = max;
    m.margin = margin;
    m.length = length;
    return m;
}

// With no margin and a length of 100, the expected millimetres read as percent of the axis. The
// factor a magnifies the values between s1 and s2.
AxisMap partial(double min, double max, double a, double s1, double s2) {
    AxisMap m = axis(kScalePartial, min, max, 0, 100);
    m.factor = a;
    m.s1 = s1;
    m.s2 = s2;
    return m;
}

struct MapCase {
    const char* what;
    AxisMap map;
    double v;
    double mm;
};

// Positions follow margin + length * fraction. The reversed linear axis gives (250 - 1000) / (0 -
// 1000) = 0.75, so 40 + 150 = 190. The reversed partial axis takes the ascending fraction 5/14
// from 1.
TEST(DataMapping, EachScaleTypePutsValuesWhereTheTableSays) {
    const MapCase cases[] = {
        {"linear minimum", axis(kScaleLinear, 0, 1000), 0, 40},
        {"linear middle", axis(kScaleLinear, 0, 1000), 250, 90},
        {"linear reversed", axis(kScaleLinear, 1000, 0), 250, 190},
        {"log decade", axis(kScaleLog, 1, 1000), 10, 40 + 200.0 / 3},
        {"log maximum", axis(kScaleLog, 1, 1000), 1000, 240},
        {"reciprocal 2 on 1..4", axis(kScaleReciprocal, 1, 4), 2, 40 + 200 * (0.5 - 1) / (0.25 - 1)},
        // Stretch 2..4 magnified 3 times inside 0..10: the whole span counts 10 + 2 * 2 = 14.
        {"partial below the stretch", partial(0, 10, 3, 2, 4), 1, 100.0 / 14},
        {"partial inside the stretch", partial(0, 10, 3, 2, 4), 3, 100.0 * (2 + 3) / 14},
        {"partial above the stretch", partial(0, 10, 3, 2, 4), 6, 100.0 * (2 + 6 + 2) / 14},
        // A stretch that starts below the axis: (v - lo) a up to s2; span 10 + 2 * (4 - 0).
        {"partial stretch from below", partial(0, 10, 3, -1, 4), 2, 100.0 * 6 / 18},
        {"partial stretch from below, above it", partial(0, 10, 3, -1, 4), 5, 100.0 * 13 / 18},
        // A stretch that reaches past the axis: magnified from s1 on; span 10 + 2 * (10 - 6).
        {"partial stretch beyond", partial(0, 10, 3, 6, 12), 8, 100.0 * (6 + 6) / 18},
        {"partial reversed axis", partial(10, 0, 3, 2, 4), 3, 100.0 * (1 - 5.0 / 14)},
    };
    for (const MapCase& c : cases) EXPECT_NEAR(c.map.toMm(c.v), c.mm, 1e-9) << c.what;
}

// Zero and negative values have no logarithm, nor has an axis minimum of 0. Equal ends leave no
// span to divide by, and 0 has no reciprocal. NaN keeps such values apart from real positions.
TEST(DataMapping, ValuesWithoutAPlaceAreNaN) {
    EXPECT_TRUE(std::isnan(axis(kScaleLog, 1, 1000).toMm(0)));
    EXPECT_TRUE(std::isnan(axis(kScaleLog, 1, 1000).toMm(-5)));
    EXPECT_TRUE(std::isnan(axis(kScaleLog, 0, 1000).toMm(10)));
    EXPECT_TRUE(std::isnan(axis(kScaleLinear, 5, 5).toMm(5)));
    EXPECT_TRUE(std::isnan(axis(kScaleReciprocal, 1, 4).toMm(0)));
}

TEST(DataMapping, AxisMapTakesTheDocumentsFieldsPerAxis) {
    auto doc = zt::newDocument();
    doc->SYScalemin = 10;
    doc->SYScalemax = 20;
    doc->LogMemoriSY = kScalePartial;
    // Parte 12 holds the factor of the SY axis, 13 and 14 the two ends of its stretch. The ends
    // are stored here as 18 and 12 to show that axisMap sorts them.
    doc->Parte[12] = 2;
    doc->Parte[13] = 18;
    doc->Parte[14] = 12;
    const PageGeometry page = pageGeometry(*doc);
    AxisMap sy = axisMap(*doc, Axis::SY, page);
    EXPECT_EQ(sy.type, kScalePartial);
    EXPECT_EQ(sy.margin, page.bottom);
    EXPECT_EQ(sy.length, page.height);
    EXPECT_EQ(sy.factor, 2);
    EXPECT_EQ(sy.s1, 12); // the ends come ordered
    EXPECT_EQ(sy.s2, 18);
    AxisMap mx = axisMap(*doc, Axis::MX, page);
    EXPECT_EQ(mx.margin, page.left);
    EXPECT_EQ(mx.length, page.width);
}

TEST(DataMapping, LinearPathOverTheStoreAgreesWithPointByPoint) {
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {0, 125, 500, 1000, -200}, {1000, 0, 333, 20, 1500});
    const PageGeometry page = pageGeometry(*doc);
    MappedPoints pts = mapPoints(*doc, page);
    const AxisMap mx = axisMap(*doc, Axis::MX, page), my = axisMap(*doc, Axis::MY, page);
    // Points are counted from 1, so five points need six slots and index 0 belongs to none of
    // them. The results are in twips, hence the factor on toMm below.
    ASSERT_EQ(pts.x.size(), 6u);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(pts.x[k], mx.toMm(doc->Xdata[k]) * kTwipsPerMm, 0.05) << k;
        EXPECT_NEAR(pts.y[k], my.toMm(doc->Ydata[k]) * kTwipsPerMm, 0.05) << k;
    }
}

TEST(DataMapping, LogarithmicStoreLeavesPointsWithoutAPlaceOut) {
    auto doc = zt::newDocument();
    doc->LogMemoriMY = kScaleLog;
    doc->YScalemin = 1;
    doc->YScalemax = 100;
    zt::addCurve(*doc, {0, 500}, {10, 0});
    MappedPoints pts = mapPoints(*doc, pageGeometry(*doc));
    // On 1..100 the value 10 is one decade of two, so it lands at half the axis length.
    EXPECT_NEAR(pts.y[1], (doc->Yyohaku + doc->Ylength / 2) * kTwipsPerMm, 0.05);
    // A point without a place keeps its slot as NaN, so the indices after it still match the
    // store.
    EXPECT_TRUE(std::isnan(pts.y[2]));
}

TEST(PageGeometry, PlotAreaOfTheCurrentOrientation) {
    auto doc = zt::newDocument();
    doc->PS = 1; // portrait A4
    // The paper size follows from PS, so applyPaper has to run after PS is set and before the
    // geometry is read.
    applyPaper(*doc);
    PageGeometry g = pageGeometry(*doc);
    EXPECT_EQ(g.paperWidth, 210);
    EXPECT_EQ(g.paperHeight, 297);
    EXPECT_EQ(g.left, doc->Xyohakutate);
    EXPECT_EQ(g.bottom, doc->Yyohakutate);
    EXPECT_EQ(g.width, doc->Xlengthtate);
    EXPECT_EQ(g.height, doc->Ylengthtate);
}

TEST(DeviceTransform, PrinterTurnsPageYIntoDeviceYDownwards) {
    // 600 dpi, a page 210 mm high: the lower paper edge is the last row.
    DeviceTransform t = printerTransform(210 * kTwipsPerMm, 600);
    EXPECT_NEAR(t.xOfMm(25.4), 600, 1e-3);
    // Page y = 0 is the lower edge, which lies 210 / 25.4 * 600, about 4961 units, below the top
    // row.
    EXPECT_NEAR(t.yOfMm(0), 210 / 25.4 * 600, 1e-2);
    EXPECT_NEAR(t.yOfMm(210), 0, 1e-2);
    EXPECT_NEAR(t.unitsPerMm(), 600 / 25.4, 1e-4);
}

TEST(DeviceTransform, MetafileWorksIn576UnitsPerInchTimesItsZoom) {
    // The height is given in millimetres here, while printerTransform takes twips. Zoom 0.5 leaves
    // 576 * 0.5 = 288 units to the inch.
    DeviceTransform t = metafileTransform(210, 0.5);
    EXPECT_NEAR(t.xOfMm(25.4), 288, 1e-3);
    EXPECT_NEAR(t.yOfMm(210), 0, 1e-2);
    EXPECT_NEAR(t.yOfMm(0), 210 / 25.4 * 288, 1e-2);
}

TEST(DeviceTransform, ScreenShowsThePaperInSixSeventhsOfTheCanvasCentred) {
    PageGeometry page; // A4 landscape
    ScreenView view;
    view.width = 1400;
    view.height = 1400;
    DeviceTransform t = screenTransform(view, page);
    double w = t.xOfMm(page.paperWidth) - t.xOfMm(0);
    // Device y grows downwards, so the lower paper edge has the larger value and comes first in
    // the difference.
    double h = t.yOfMm(0) - t.yOfMm(page.paperHeight);
    // 1400 * 6/7 = 1200 for the width; the height then follows as 1200 * 210 / 297, about 848, and
    // fits as well.
    EXPECT_NEAR(w, 1200, 0.01); // the width limits the fit
    EXPECT_NEAR(h / w, 210.0 / 297, 1e-4);
    EXPECT_NEAR(t.xOfMm(0) + w / 2, 700, 0.01);
    EXPECT_NEAR(t.yOfMm(page.paperHeight) + h / 2, 700, 0.01);

    view.scale = 2; // about the centre of the view
    DeviceTransform z = screenTransform(view, page);
    EXPECT_NEAR(z.xOfMm(page.paperWidth) - z.xOfMm(0), 2400, 0.02);
    EXPECT_NEAR(z.xOfMm(page.paperWidth / 2), 700, 0.01);

    view.scale = 1;
    view.hScroll = 100; // a full scroll moves the paper by half its shown width
    DeviceTransform s = screenTransform(view, page);
    // Half of the 1200 units shown is 600, so the left paper edge goes from 100 to -500.
    EXPECT_NEAR(s.xOfMm(0), t.xOfMm(0) - 600, 0.01);
}

// Values beyond the limit are clamped instead of wrapping round in the 16-bit type, and NaN goes
// to the negative limit. Fractions are cut towards zero: -12.9 gives -12, where rounding down
// would give -13.
TEST(DeviceTransform, CoordinatesStayInside16Bits) {
    EXPECT_EQ(deviceCoord(1e9), int16_t(kDeviceLimit));
    EXPECT_EQ(deviceCoord(-1e9), int16_t(-kDeviceLimit));
    EXPECT_EQ(deviceCoord(std::nan("")), int16_t(-kDeviceLimit));
    EXPECT_EQ(deviceCoord(12.9), 12);
    EXPECT_EQ(deviceCoord(-12.9), -12);
}

} // namespace
