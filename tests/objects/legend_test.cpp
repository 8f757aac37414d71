// The legend command: the objects it makes from the curves' styles, where it puts them, what it refuses,
// and the curve names a data file's header line gives.
#include "cp932.h"
#include "doc_fixture.h"
#include "draw/drawn_box.h"
#include "edit/legend.h"
#include "fake_uiport.h"
#include "io/header_names.h"
#include "model/history.h"
#include "model/page_map.h"

#include <gtest/gtest.h>

using namespace zl;

namespace {

// Three curves: a dashed blue spline with marks, a line without marks, marks without a line.
std::unique_ptr<Document> threeCurves() {
    auto doc = zt::newDocument();
    for (int k = 0; k < 3; ++k) zt::addCurve(*doc, {0, 500, 1000}, {100.f + k * 200, 500, 900.f - k * 100});
    doc->Gridata[1][kConnection] = 1;
    doc->Gridata[1][kLineKind] = 2;
    doc->Gridata[1][kLineWidth] = 3;
    doc->Gridata[1][kColor] = 4;
    doc->Gridata[1][kMarkKind] = 9;
    doc->Gridata[1][kMarkSize] = 5;
    doc->Gridata[2][kMarkKind] = 0;
    doc->Gridata[2][kColor] = 2;
    doc->Gridata[3][kConnection] = 3;
    doc->Gridata[3][kMarkKind] = 4;
    return doc;
}

// The box (mm, Y upwards) that the document's objects draw on a page without axes and curves.
struct Box {
    double left, top, right, bottom;
};
Box objectInk(const Document& doc) {
    auto only = std::make_unique<Document>(doc);
    only->JikuStyle = 10;
    only->Nseries = 0;
    std::optional<QRect> px = drawnPixels(*only, 254);
    EXPECT_TRUE(px);
    if (!px) return {};
    const double h = pageGeometry(doc).paperHeight;
    return {px->left() / 10.0, h - px->top() / 10.0, (px->right() + 1) / 10.0, h - (px->bottom() + 1) / 10.0};
}

TEST(Legend, OneRowPerCurveInTheCurvesStyles) {
    auto doc = threeCurves();
    zt::FakeUiPort ui;
    LegendRequest req = legendForAllCurves(*doc, {"model", "", zp::utf8ToCp932("実測値")});
    ASSERT_TRUE(addLegend(*doc, req, ui));
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(doc->Labelkazu, 3);
    EXPECT_EQ(doc->LabelName[1], "model");
    EXPECT_EQ(doc->LabelName[2], zp::utf8ToCp932("系列 2"));
    EXPECT_EQ(doc->LabelName[2], defaultCurveName(2));
    EXPECT_EQ(doc->LabelName[3], zp::utf8ToCp932("実測値"));
    // A Western face for Western names, a Japanese one for the others.
    EXPECT_EQ(doc->afontName[1], "Times New Roman");
    EXPECT_EQ(doc->afontName[3], zp::utf8ToCp932("ＭＳ 明朝"));
    // Lines for the two curves that draw one, in their kind, width and colour.
    ASSERT_EQ(doc->Honsu, 2);
    EXPECT_EQ(doc->LineStyle[1], 2);
    EXPECT_FLOAT_EQ(doc->ArrowWidth[1], 0.9f);
    EXPECT_EQ(doc->LineColor[1], 4);
    EXPECT_EQ(doc->ArrowType[1], 0);
    EXPECT_EQ(doc->LineColor[2], 2);
    // Marks for the two that have one, at the middle of their line (or of where it would be).
    ASSERT_EQ(doc->KigouKazu, 2);
    EXPECT_EQ(doc->KigouShurui[1], 9);
    EXPECT_EQ(doc->KigouSize[1], 5);
    EXPECT_EQ(doc->KigouColor[1], 4);
    EXPECT_FLOAT_EQ(doc->KigouX[1], (doc->pLineX[1][1] + doc->pLineX[1][2]) / 2);
    EXPECT_FLOAT_EQ(doc->KigouY[1], doc->pLineY[1][1]);
    EXPECT_EQ(doc->KigouShurui[2], 4);
    // Rows go down the page, each text right of its sample, at one height with it.
    EXPECT_GT(doc->pMojiY[1], doc->pMojiY[2]);
    EXPECT_GT(doc->pMojiY[2], doc->pMojiY[3]);
    EXPECT_GT(doc->pMojiX[1], doc->pLineX[1][2]);
    EXPECT_LT(doc->pLineY[1][1], doc->pMojiY[1]);
    EXPECT_GT(doc->pLineY[1][1], doc->pMojiY[1] - doc->pLabelsize[1]);
}

TEST(Legend, PlacedInTheChosenCornerInsideTheAxes) {
    struct Case {
        LegendCorner corner;
        bool right, top;
    } cases[] = {{LegendCorner::TopRight, true, true},
                 {LegendCorner::TopLeft, false, true},
                 {LegendCorner::BottomRight, true, false},
                 {LegendCorner::BottomLeft, false, false}};
    for (const Case& c : cases) {
        auto doc = threeCurves();
        zt::FakeUiPort ui;
        LegendRequest req = legendForAllCurves(*doc, {});
        req.corner = c.corner;
        ASSERT_TRUE(addLegend(*doc, req, ui));
        const PageGeometry page = pageGeometry(*doc);
        const Box ink = objectInk(*doc);
        // Inside the plot area, 3 mm from the corner's two sides (to the measuring's tenth of a mm).
        EXPECT_GT(ink.left, page.left);
        EXPECT_LT(ink.right, page.right());
        EXPECT_LT(ink.top, page.top());
        EXPECT_GT(ink.bottom, page.bottom);
        EXPECT_NEAR(c.right ? page.right() - ink.right : ink.left - page.left, 3, 0.15) << int(c.corner);
        EXPECT_NEAR(c.top ? page.top() - ink.top : ink.bottom - page.bottom, 3, 0.15) << int(c.corner);
    }
}

TEST(Legend, RefusedWhenAKindWouldPassFiftyAndNothingChanges) {
    struct Case {
        int labels, lines, marks;
        bool made;
    } cases[] = {
        {47, 0, 0, true}, {48, 0, 0, false}, {0, 49, 0, false}, {0, 48, 48, true}, {0, 0, 49, false}};
    for (const Case& c : cases) {
        auto doc = threeCurves();
        doc->Labelkazu = int16_t(c.labels);
        doc->Honsu = int16_t(c.lines);
        doc->KigouKazu = int16_t(c.marks);
        auto before = std::make_unique<Document>(*doc);
        zt::FakeUiPort ui;
        EXPECT_EQ(addLegend(*doc, legendForAllCurves(*doc, {}), ui), c.made)
            << c.labels << c.lines << c.marks;
        if (c.made) continue;
        EXPECT_TRUE(sameContent(*doc, *before));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find("50個まで"), std::string::npos);
        EXPECT_NE(ui.messages[0].text.find("文字列3個、線2個、記号2個"), std::string::npos);
    }
}

TEST(Legend, NoCurvesOrAnUnknownCurveIsTold) {
    auto doc = zt::newDocument();
    zt::FakeUiPort ui;
    EXPECT_FALSE(addLegend(*doc, legendForAllCurves(*doc, {}), ui));
    doc = threeCurves();
    LegendRequest req;
    req.entries = {{4, "x"}};
    EXPECT_FALSE(addLegend(*doc, req, ui));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, kLegendNoCurveMessage);
    EXPECT_EQ(doc->Labelkazu, 0);
}

TEST(Legend, OneUndoStepTakesTheWholeLegendBack) {
    auto doc = threeCurves();
    History history;
    zt::FakeUiPort ui;
    auto before = std::make_unique<Document>(*doc);
    history.record(*doc);
    ASSERT_TRUE(addLegend(*doc, legendForAllCurves(*doc, {}), ui));
    ASSERT_TRUE(history.undo(*doc));
    EXPECT_TRUE(sameContent(*doc, *before));
    EXPECT_FALSE(history.canUndo());
}

TEST(HeaderNames, TheFieldsOverTheYColumns) {
    ReadSettings plain;
    ReadSettings yErrors;
    yErrors.yErrors = -1;
    ReadSettings second;
    second.yIndex = 3;
    ReadSettings rows;
    rows.layout = 0;
    struct Case {
        const char* text;
        const ReadSettings* settings;
        std::vector<std::string> names;
    } cases[] = {
        {"# T (K)\trate k (1/s)\n320\t0.0014\n", &plain, {"rate k (1/s)"}},
        {"x,a,b\n1,2,3\n", &plain, {"a", "b"}},
        {"# damped\n# t (s)\tx (mm)\terror -\terror +\n0\t8\t-0.3\t0.3\n", &yErrors, {"x (mm)"}},
        {"t\ta\tb\tc\n1 2 3 4\n", &second, {"b"}},
        {"# grain size and stress\n2.0\t9.4\n", &plain, {"grain size and stress"}},
        {"# one head\n1 2 3\n", &plain, {}}, // one field, two curves: no names
        {"1\t2\n3\t4\n", &plain, {}},        // no header
        {"t\ta\n1\t2\n", &rows, {}},         // rows: the heads are not the curves'
        {"\xEF\xBB\xBFt;a;b\r\n1;2;3\r\n", &plain, {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(headerCurveNames(c.text, *c.settings), c.names) << c.text;
}

} // namespace
