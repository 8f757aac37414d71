// The curve style dialog's vocabulary, working copy, checks and copy back; the least-squares dialog on
// the same copy.
#include "settings/curve_styles.h"

#include "doc_fixture.h"
#include "fake_uiport.h"
#include "fit/ctrlpoints.h"
#include "user.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zl;

namespace {

// With the defaults ramp(3) gives 1, 2, 3. The values rise strictly, so a case built on it can be
// refused for its point count but not for its order.
std::vector<float> ramp(int n, float from = 1, float step = 1) {
    std::vector<float> v;
    for (int k = 0; k < n; ++k) v.push_back(from + step * float(k));
    return v;
}

// A curve of the given X values (Y twice X) and connection; returns its number.
int addStyledCurve(Document& doc, const std::vector<float>& x, int16_t connection) {
    std::vector<float> y;
    for (float v : x) y.push_back(2 * v);
    int i = zt::addCurve(doc, x, y);
    doc.Gridata[size_t(i)][kConnection] = connection;
    return i;
}

const std::string kTwoPoints = "スプライン，準エルミート曲線では２点以上のデータが必要です";

// n is the number of the refused curve, not its point count: 3000 points in curve 2 end in
// Number(2).
std::string tooManyMessage(const char* name, int n) {
    return std::string("1250個以上のデータ点のあるグラフは") + name + "曲線にできません。\n" +
           "結び方を変更してください   Number(" + std::to_string(n) + ")";
}

// Plain and smoothing kinds share a name: connections 1 and 5 report SPLINE, 2 and 6 report
// 準ｴﾙﾐｰﾄ.
std::string monotonicMessage(const char* name, int n) {
    return std::string("この関数(") + name + ")のＸ座標は単調増加または単調減少のみ有効です\n" +
           "結び方を変更してください   Number(" + std::to_string(n) + ")";
}

} // namespace

TEST(StyleVocabulary, ColumnsOfferTheirChoicesUnderTheirHeadings) {
    struct Column {
        const char* heading;
        int count;
        const char* last;
    };
    // Row c - 1 describes column c. The loop below indexes this table without a bounds check, so a
    // larger kStyleColumns needs a further row here first.
    const Column expected[] = {{"結び方", 7, " 6 - 平滑ｴﾙﾐｰﾄ曲線"},   {"線の太さ", 7, " 6 - 1.5(mm)"},
                               {"線の種類", 5, " 4 - 二点鎖線"},      {"マークの種類", 14, "13 - ▼"},
                               {"マークの大きさ", 8, " 7 - 4.0(mm)"}, {"線／マークの色", 8, " 7 - 茶色"}};
    for (int c = 1; c <= kStyleColumns; ++c) {
        const Column& e = expected[c - 1];
        EXPECT_EQ(styleHeading(c), e.heading) << c;
        EXPECT_EQ(styleChoiceCount(c), e.count) << c;
        EXPECT_EQ(styleChoiceText(c, e.count - 1), e.last) << c;
        EXPECT_EQ(styleChoiceText(c, e.count), "") << c;
    }
    EXPECT_EQ(styleChoiceCount(0), 0);
    EXPECT_EQ(styleChoiceCount(7), 0);
    EXPECT_EQ(styleHeading(7), "");
}

TEST(StyleVocabulary, CellShowsTheTextBehindNumberAndHyphen) {
    struct Cell {
        int column, value;
        const char* text;
    };
    for (const Cell& c : {Cell{4, 9, "●"}, Cell{4, 10, "■"}, Cell{4, 0, "なし"}, Cell{1, 1, "SPLINE曲線"},
                          Cell{1, 2, "準ｴﾙﾐｰﾄ曲線"}, Cell{2, 0, "0.3(mm)"}, Cell{6, 1, "オレンジ"},
                          Cell{6, 8, ""}, Cell{3, -1, ""}, Cell{0, 0, ""}})
        EXPECT_EQ(styleCellText(c.column, c.value), c.text) << c.column << "/" << c.value;
}

TEST(StyleVocabulary, CurveButtonOnlyForFittedAndSmoothingConnections) {
    const char* captions[] = {
        "", "", "", "", "最小二乗直線の設定", "平滑SPLINE曲線の編集", "平滑ｴﾙﾐｰﾄ曲線の編集", ""};
    // The index is the connection value. 7 lies beyond the last connection, 6, and must give an
    // empty caption like 0 to 3.
    for (int c = 0; c <= 7; ++c) EXPECT_EQ(curveButtonCaption(c), captions[c]) << c;
}

TEST(StyleVocabulary, CurveEditQuestionAnswersOkOnly) {
    zt::FakeUiPort ui;
    ui.answers = {IDOK, IDCANCEL};
    EXPECT_TRUE(confirmCurveEdit(ui));
    EXPECT_FALSE(confirmCurveEdit(ui));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "データが変更されている場合，確定してから\n曲線編集に移ります");
    EXPECT_EQ(ui.messages[0].caption, "Zep-Graph曲線編集");
    // The low four bits of the type hold the button set; the mask leaves the icon and the default
    // button open.
    EXPECT_EQ(ui.messages[0].type & 0xF, unsigned(MB_OKCANCEL));
}

// OK's checks: one curve of the given points and connection.
struct CheckCase {
    const char* name;
    std::vector<float> x;
    int16_t connection;
    std::string message; // empty when the check passes
};

class StyleCheck : public ::testing::TestWithParam<CheckCase> {};

// Both curves enter the document with connection 0, and only the working copy gets the one under
// test. A check that read the document's connections would find two polylines and pass the cases
// that must be refused.
TEST_P(StyleCheck, RefusesCurvesThatCannotBeDrawnSo) {
    const CheckCase& c = GetParam();
    auto doc = zt::newDocument();
    addStyledCurve(*doc, ramp(3), 0); // a sound curve before the one under test
    addStyledCurve(*doc, c.x, 0);
    CurveStyles s = loadCurveStyles(*doc);
    chooseCurveStyle(s, *doc, 2, kConnection, c.connection);
    zt::FakeUiPort ui;
    EXPECT_EQ(checkCurveStyles(s, *doc, ui), c.message.empty());
    if (c.message.empty()) {
        EXPECT_TRUE(ui.messages.empty());
    } else {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].caption, "Zep-Graph");
        EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
    }
    // A maximum of 1 shows that the wait state was entered and not nested; a final 0 shows that it
    // was left again, also after a refusal.
    EXPECT_EQ(ui.waitMaxDepth, 1);
    EXPECT_EQ(ui.waitDepth, 0);
}

// The point limit holds for connections 1 and 2: 1250 points pass, 1251 are refused, while 3000
// pass with 3 or 5. For 1, 2, 5 and 6 the X values must run strictly one way: 5, 4, 1 passes; 1,
// 2, 2, 3 and 1, 1, 2 do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleCheck,
    ::testing::Values(CheckCase{"UnjoinedOf3000Points", ramp(3000), 3, ""},
                      CheckCase{"SplineOf3000Points", ramp(3000), 1, tooManyMessage("SPLINE", 2)},
                      CheckCase{"HermiteOf1251Points", ramp(1251), 2, tooManyMessage("準ｴﾙﾐｰﾄ", 2)},
                      CheckCase{"SplineOf1250Points", ramp(1250), 1, ""},
                      CheckCase{"SmoothingSplineHasNoPointLimit", ramp(3000), 5, ""},
                      CheckCase{"SplineOfOnePoint", {4}, 1, kTwoPoints},
                      CheckCase{"SmoothingHermiteOfOnePoint", {4}, 6, kTwoPoints},
                      CheckCase{"PolylineOfOnePoint", {4}, 0, ""},
                      CheckCase{"SplineFallingX", {5, 4, 1}, 1, ""},
                      CheckCase{"SplineTurningX", {1, 3, 2}, 1, monotonicMessage("SPLINE", 2)},
                      CheckCase{"HermiteRepeatedX", {1, 2, 2, 3}, 2, monotonicMessage("準ｴﾙﾐｰﾄ", 2)},
                      CheckCase{"SmoothingSplineEqualFirstX", {1, 1, 2}, 5, monotonicMessage("SPLINE", 2)},
                      CheckCase{"SmoothingHermiteTurningX", {3, 2, 4}, 6, monotonicMessage("準ｴﾙﾐｰﾄ", 2)},
                      CheckCase{"PolylineTurningX", {1, 3, 2}, 0, ""},
                      CheckCase{"LeastSquaresTurningX", {1, 3, 2}, 4, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StyleCheck, StopsAtTheFirstFailingCurve) {
    auto doc = zt::newDocument();
    addStyledCurve(*doc, ramp(3), 0);
    addStyledCurve(*doc, {1, 3, 2}, 1);
    // This curve would be refused too, as a spline of one point. Only the message for curve 2 may
    // appear, so the check must return at the first refusal.
    addStyledCurve(*doc, {5}, 1);
    zt::FakeUiPort ui;
    EXPECT_FALSE(checkCurveStyles(loadCurveStyles(*doc), *doc, ui));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{monotonicMessage("SPLINE", 2)});
}

TEST(CurveStyles, EditsACopyThatApplyWritesBack) {
    auto doc = zt::newDocument();
    addStyledCurve(*doc, ramp(3), 0);
    addStyledCurve(*doc, ramp(60), 0);
    const auto before = doc->Gridata;
    CurveStyles s = loadCurveStyles(*doc);
    ASSERT_EQ(s.curves(), 2);
    EXPECT_EQ(s.value(1, 4), 1); // few points: circles
    EXPECT_EQ(s.value(2, 4), 0);
    chooseCurveStyle(s, *doc, 2, kConnection, 1);
    chooseCurveStyle(s, *doc, 2, 4, 9);
    chooseCurveStyle(s, *doc, 2, 6, 3);
    chooseCurveStyle(s, *doc, 2, 6, 8); // no such colour: ignored
    chooseCurveStyle(s, *doc, 3, 6, 1); // no such curve: ignored
    EXPECT_EQ(doc->Gridata, before);    // nothing reaches the document before apply
    applyCurveStyles(s, *doc);
    EXPECT_EQ(doc->Gridata[2][kConnection], 1);
    EXPECT_EQ(doc->Gridata[2][4], 9);
    EXPECT_EQ(doc->Gridata[2][6], 3);
    EXPECT_EQ(doc->Gridata[1], before[1]);
}

TEST(CurveStyles, ChoosingConnection4FitsTheLineAtOnce) {
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {1, 2, 3}, {2, 4, 6});
    CurveStyles s = loadCurveStyles(*doc);
    chooseCurveStyle(s, *doc, 1, kConnection, 4);
    // The row holds the through-origin switch, the start and end of the range, the slope and the
    // intercept. Here the switch is off, the range is the curve's own X from 1 to 3, and Y is
    // twice X.
    EXPECT_EQ(s.fits[1], (FitRow{0, 1, 3, 2, 0}));
    EXPECT_EQ(doc->LSQX[1], (FitRow{0, 0, 0, 0, 0}));
    // A range already set stays.
    s.fits[1][1] = 1.5f;
    chooseCurveStyle(s, *doc, 1, kConnection, 4);
    EXPECT_EQ(s.fits[1][1], 1.5f);
}

// Curves 1 and 2 smoothing with 3 and 2 control points, curve 3 a least-squares line through the origin.
class SmoothingCopy : public ::testing::Test {
protected:
    void SetUp() override {
        doc = zt::newDocument();
        for (int c = 0; c < 3; ++c) addStyledCurve(*doc, ramp(5), 3);
        storeControlPoints(*doc, 1, {{1, 1}, {2, 2}, {3, 3}}, 0);
        storeControlPoints(*doc, 2, {{7, 7}, {8, 8}}, 1);
        doc->Gridata[3][kConnection] = 4;
        // The first number of a fit row has two meanings: the count of control points for a
        // smoothing curve, the through-origin switch for a line. Here it is the switch. The range
        // 1 to 5 and slope 2 match ramp(5).
        doc->LSQX[3] = {1, 1, 5, 2, 0};
    }
    std::unique_ptr<Document> doc;
};

TEST_F(SmoothingCopy, LeavingSmoothingGivesUpTheControlPoints) {
    CurveStyles s = loadCurveStyles(*doc);
    chooseCurveStyle(s, *doc, 1, kConnection, 0);
    applyCurveStyles(s, *doc);
    EXPECT_EQ(doc->Gridata[1][kConnection], 0);
    // Curve 1's count of 3 is cleared together with its points. Curve 2 must still find its own 7
    // and 8, so the removal may not disturb its neighbour.
    EXPECT_EQ(doc->LSQX[1][0], 0);
    EXPECT_EQ(controlPointCount(*doc, 2), 2);
    auto pts = storedControlPoints(*doc, 2);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[0].x, 7);
    EXPECT_EQ(pts[1].x, 8);
}

TEST_F(SmoothingCopy, SwitchSmoothingKindKeepsThePoints) {
    CurveStyles s = loadCurveStyles(*doc);
    chooseCurveStyle(s, *doc, 1, kConnection, 6);
    applyCurveStyles(s, *doc);
    EXPECT_EQ(storedControlPoints(*doc, 1).size(), 3u);
    EXPECT_EQ(storedControlPoints(*doc, 2).size(), 2u);
}

TEST_F(SmoothingCopy, ChoicesBetweenKindsKeepTheRowMeaningful) {
    CurveStyles s = loadCurveStyles(*doc);
    // A smoothing curve turned into a line starts from an empty row, not from its point count.
    chooseCurveStyle(s, *doc, 2, kConnection, 4);
    // Left in place, the count 2 would be read as a through-origin switch that is on. The range
    // comes from the curve's X values.
    EXPECT_EQ(s.fits[2][0], 0);
    EXPECT_EQ(s.fits[2][1], 1);
    EXPECT_EQ(s.fits[2][2], 5);
    // Back to smoothing: the stored count again.
    chooseCurveStyle(s, *doc, 2, kConnection, 5);
    EXPECT_EQ(s.fits[2], doc->LSQX[2]);
    // A line through the origin turned smoothing owns no points (its switch is no count).
    chooseCurveStyle(s, *doc, 3, kConnection, 5);
    // With the old row kept, the switch value 1 would claim a control point that was never stored
    // for this curve.
    EXPECT_EQ(s.fits[3], (FitRow{}));
    applyCurveStyles(s, *doc);
    EXPECT_EQ(controlPointCount(*doc, 3), 0);
    EXPECT_EQ(storedControlPoints(*doc, 2).size(), 2u);
}

TEST(LeastSquaresSettings, LoadsEntriesAndRefitsOnTheSwitch) {
    auto doc = zt::newDocument();
    // Mean X is 2 and mean Y is 13/3, so the free fit has slope 4/2 = 2 and intercept 13/3 - 4 =
    // 1/3.
    zt::addCurve(*doc, {1, 2, 3}, {2, 5, 6});
    CurveStyles s = loadCurveStyles(*doc);
    chooseCurveStyle(s, *doc, 1, kConnection, 4);
    LeastSquaresSettings ls = loadLeastSquares(s, 1);
    EXPECT_EQ(ls.start, "1");
    EXPECT_EQ(ls.end, "3");
    EXPECT_FALSE(ls.throughOrigin);
    EXPECT_EQ(leastSquaresResultText(s, 1), "勾配：2    切片：0.33333334");
    ls.throughOrigin = true;
    ls.end = "2.5";
    switchThroughOrigin(ls, s, *doc);
    EXPECT_EQ(s.fits[1][0], 1);
    EXPECT_EQ(s.fits[1][2], 2.5f);
    // Through the origin the slope is the sum of XY over the sum of X squared: (2 + 10 + 18) / (1
    // + 4 + 9). The point at X 3 still counts although the end is now 2.5; without it the slope
    // would be 12/5 = 2.4. The range does not select the points to fit.
    EXPECT_FLOAT_EQ(s.fits[1][3], 30.0f / 14.0f);
    EXPECT_EQ(s.fits[1][4], 0);
    EXPECT_EQ(leastSquaresResultText(s, 1), "勾配：2.142857    切片：0");
    // The switch has already changed the working copy, so Cancel must put the saved row back.
    cancelLeastSquares(ls, s);
    EXPECT_EQ(s.fits[1], ls.saved);
    EXPECT_EQ(doc->LSQX[1], (FitRow{}));
}

TEST(LeastSquaresSettings, ResultTextOfNegativeAndSmallNumbers) {
    CurveStyles s;
    // Curves count from 1, so index 0 is a filler and one curve needs two rows.
    s.styles.resize(2);
    s.fits = {FitRow{}, FitRow{0, 0, 0, -0.5f, 1e-05f}};
    EXPECT_EQ(leastSquaresResultText(s, 1), "勾配：-0.5    切片：1e-05");
}

// The range check of OK on the main X axis from lo to hi in the given scale type.
struct RangeCase {
    const char* name;
    int16_t scaleType;
    float lo, hi;
    const char *start, *end;
    bool accepted;
    float a, b; // the row's ends after the check
};

class LeastSquaresRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LeastSquaresRange, ChecksInTheAxisOwnScale) {
    const RangeCase& c = GetParam();
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {1, 2, 3}, {2, 4, 6});
    doc->LogMemoriMX = c.scaleType;
    doc->XScalemin = c.lo;
    doc->XScalemax = c.hi;
    CurveStyles s = loadCurveStyles(*doc);
    // Choosing connection 4 fills the row and loading turns its range into entries; the case's
    // texts must replace them after that, or loading would overwrite them.
    chooseCurveStyle(s, *doc, 1, kConnection, 4);
    LeastSquaresSettings ls = loadLeastSquares(s, 1);
    ls.start = c.start;
    ls.end = c.end;
    zt::FakeUiPort ui;
    EXPECT_EQ(checkLeastSquares(ls, s, *doc, ui), c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(s.fits[1][1], c.a);
        EXPECT_EQ(s.fits[1][2], c.b);
    } else {
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"座標軸の範囲で指定して下さい。"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeastSquaresRange,
    ::testing::Values(RangeCase{"LinearInside", 0, 0, 100, "0", "10", true, 0, 10},
                      RangeCase{"LinearReversedEndsExchanged", 0, 0, 100, "10", "0", true, 0, 10},
                      RangeCase{"FallingAxisKeepsFallingEnds", 0, 100, 0, "10", "0", true, 10, 0},
                      RangeCase{"EqualEnds", 0, 0, 100, "5", "5", false, 0, 0},
                      RangeCase{"LinearHalfBeyond", 0, 0, 100, "-50", "150", true, -50, 150},
                      RangeCase{"LinearTooFarBelow", 0, 0, 100, "-51", "10", false, 0, 0},
                      RangeCase{"LinearTooFarAbove", 3, 0, 100, "0", "151", false, 0, 0},
                      RangeCase{"LogInside", 1, 1, 1000, "0.05", "10", true, 0.05f, 10},
                      RangeCase{"LogZeroEnd", 1, 1, 1000, "0", "10", false, 0, 0},
                      RangeCase{"LogTooFarAbove", 1, 1, 1000, "1", "40000", false, 0, 0},
                      RangeCase{"ReciprocalInside", 2, 1, 10, "0.9", "10", true, 0.9f, 10},
                      RangeCase{"ReciprocalNegativeEnd", 2, 1, 10, "-1", "10", false, 0, 0},
                      RangeCase{"ReciprocalTooNearZero", 2, 1, 10, "0.5", "10", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeastSquaresSettings, ApplyFitsTheCheckedRow) {
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {1, 2, 3}, {2, 4, 6});
    CurveStyles s = loadCurveStyles(*doc);
    chooseCurveStyle(s, *doc, 1, kConnection, 4);
    // A wrong slope planted on purpose: applying has to fit again and replace it with 28/14 = 2.
    s.fits[1][3] = 99;
    LeastSquaresSettings ls = loadLeastSquares(s, 1);
    ls.throughOrigin = true;
    zt::FakeUiPort ui;
    ASSERT_TRUE(checkLeastSquares(ls, s, *doc, ui));
    applyLeastSquares(ls, s, *doc);
    EXPECT_EQ(s.fits[1], (FitRow{1, 1, 3, 2, 0}));
}
