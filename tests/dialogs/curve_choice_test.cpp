// The curve chooser: the spin button's wrapping steps, the labels, and what OK does in each mode.
#include "settings/curve_choice.h"

#include "doc_fixture.h"
#include "fake_uiport.h"

#include <gtest/gtest.h>

namespace {

using zl::ChooserMode;

struct StepCase {
    int curve, nseries;
    // The expected results of nextCurve and previousCurve, both starting from the same curve.
    int next, previous;
};

class SpinStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SpinStep, WrapsRoundTheCurves) {
    const StepCase& c = GetParam();
    EXPECT_EQ(zl::nextCurve(c.curve, c.nseries), c.next) << c.curve << " of " << c.nseries;
    EXPECT_EQ(zl::previousCurve(c.curve, c.nseries), c.previous) << c.curve << " of " << c.nseries;
}

// Curve numbers start at 1, so both 0 and 5 are outside a graph of three. From either, a step
// forward gives 1 and a step back gives 3, whichever side the number was on.
INSTANTIATE_TEST_SUITE_P(Cases, SpinStep,
                         ::testing::Values(
                             // One curve stays at 1 both ways.
                             StepCase{1, 1, 1, 1},
                             // Three curves: down goes on, up goes back, both wrap.
                             StepCase{1, 3, 2, 3}, StepCase{2, 3, 3, 1}, StepCase{3, 3, 1, 2},
                             // A number left beyond the curves comes back inside them.
                             StepCase{5, 3, 1, 3}, StepCase{0, 3, 1, 3},
                             // Without curves nothing moves.
                             StepCase{1, 0, 1, 1}));

// A graph of three curves of 3, 15 and 2 points.
std::unique_ptr<zl::Document> threeCurves() {
    // The points of all curves lie one after another in arrays counted from 1: curve 1 has places
    // 1 to 3, curve 2 has 4 to 18 and curve 3 has 19 and 20.
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {1, 2, 3}, {10, 20, 30});
    std::vector<float> x, y;
    for (int k = 1; k <= 15; ++k) {
        x.push_back(float(k));
        y.push_back(float(-k));
    }
    zt::addCurve(*doc, x, y);
    zt::addCurve(*doc, {0.5f, 7}, {-1, 2});
    // Cleared once the curves are in, so that a set flag in a test can be put down to the choice
    // being tested.
    doc->modified = false;
    return doc;
}

TEST(CurveChooserLabels, NumbersStandBehindABlank) {
    auto doc = threeCurves();
    EXPECT_EQ(zl::curveNumberLabel(1), "線の番号: 1");
    EXPECT_EQ(zl::curveNumberLabel(12), "線の番号: 12");
    EXPECT_EQ(zl::pointCountLabel(*doc, 2), "点の数: 15");
    EXPECT_EQ(zl::pointCountLabel(*doc, 3), "点の数: 2");
    // A number past the last curve gives a count of 0, so the label can be built for any number
    // the chooser shows here.
    EXPECT_EQ(zl::pointCountLabel(*doc, 4), "点の数: 0");
}

TEST(CurveChooserLabels, EachModeHasItsPrompt) {
    EXPECT_STREQ(zl::chooserPrompt(ChooserMode::CopyOne), "クリップボードに出力する\nグラフを指定して下さい");
    EXPECT_STREQ(zl::chooserPrompt(ChooserMode::CurveEdit), "曲線編集するグラフを\n指定して下さい");
    EXPECT_STREQ(zl::chooserPrompt(ChooserMode::EraseOne), "消去するグラフを指定して下さい");
    EXPECT_STREQ(zl::chooserPrompt(ChooserMode::DataEditor), "データ編集するグラフを\n指定して下さい");
    EXPECT_EQ(zl::loadCurveChoice(ChooserMode::EraseOne).curve, 1);
}

struct EditorCase {
    int points;
    int16_t errorBars;
    // viewOnly counts only when opens is true; a refused curve has no editor to compare it with.
    bool opens, viewOnly;
    const char* message; // nullptr: none
};

class DataEditorMode : public ::testing::TestWithParam<EditorCase> {};

TEST_P(DataEditorMode, RefusesLongCurvesAndShowsErrorBarCurvesOnly) {
    const EditorCase& c = GetParam();
    auto doc = zt::newDocument();
    // A one-point curve in front of the chosen one: looking at curve 1 by mistake would let the
    // overlong case through.
    zt::addCurve(*doc, {1}, {1});
    zt::addCurve(*doc, std::vector<float>(size_t(c.points), 1.0f),
                 std::vector<float>(size_t(c.points), 2.0f));
    doc->ErrorBarFlag[2] = c.errorBars;
    doc->modified = false;
    zt::FakeUiPort ui;

    zl::ChoiceOutcome out = zl::applyCurveChoice(*doc, {ChooserMode::DataEditor, 2}, ui);

    // Ends the test on a mismatch, because openEditor is read through -> just below and must hold
    // a value there.
    ASSERT_EQ(out.openEditor.has_value(), c.opens) << c.points << " points";
    if (c.opens) {
        EXPECT_EQ(out.openEditor->curve, 2);
        EXPECT_EQ(out.openEditor->viewOnly, c.viewOnly);
    }
    if (c.message) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        // The mask keeps the icon bits of the message box type, which leaves the choice of buttons
        // open.
        EXPECT_EQ(ui.messages[0].type & 0xF0u, unsigned(MB_ICONEXCLAMATION));
    } else {
        EXPECT_TRUE(ui.messages.empty());
    }
    EXPECT_FALSE(out.beginEdit);
    EXPECT_FALSE(doc->modified);
    EXPECT_EQ(doc->Nseries, 2);
}

// Too many points refuse the editor outright, while error bars still open it for viewing along
// with a message. Flag values 1 and 2 are treated alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataEditorMode,
    ::testing::Values(
        EditorCase{3, 0, true, false, nullptr},
        // The sheet's 1250 rows take a curve of exactly 1250 points.
        EditorCase{1250, 0, true, false, nullptr},
        EditorCase{1251, 0, false, false, "1250個以上のデータは編集できません"},
        EditorCase{3, 2, true, true, "誤差棒のあるデータは編集できません\n内容を確認するだけにして下さい"},
        EditorCase{3, 1, true, true, "誤差棒のあるデータは編集できません\n内容を確認するだけにして下さい"}));

TEST(CurveEditMode, TakesTheKindFromTheConnectionAndKeepsXFixed) {
    const struct {
        // Connections 2 and 6 are the ones edited as hermite curves; the other values from 0 to 5
        // are not.
        int16_t connection;
        bool hermite;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, false}, {5, false}, {6, true}};
    for (const auto& c : cases) {
        for (bool xFixed : {false, true}) {
            auto doc = threeCurves();
            doc->Gridata[2][zl::kConnection] = c.connection;
            zt::FakeUiPort ui;
            zl::ChoiceOutcome out = zl::applyCurveChoice(*doc, {ChooserMode::CurveEdit, 2}, ui, xFixed);
            ASSERT_TRUE(out.beginEdit) << c.connection;
            EXPECT_EQ(out.beginEdit->curve, 2);
            EXPECT_EQ(out.beginEdit->hermite, c.hermite) << c.connection;
            EXPECT_EQ(out.beginEdit->xFixed, xFixed);
            EXPECT_TRUE(out.redraw);
            // Starting an edit asks for a redraw but changes no data yet, so the document stays
            // unmodified.
            EXPECT_FALSE(doc->modified);
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST(CopyOneMode, PutsTheChosenCurvesPointsOnTheClipboard) {
    auto doc = threeCurves();
    zt::FakeUiPort ui;
    zl::ChoiceOutcome out = zl::applyCurveChoice(*doc, {ChooserMode::CopyOne, 3}, ui);
    ASSERT_TRUE(ui.clipboard);
    // One line per point, with a tab between X and Y and CR LF at the end. A number that is not
    // negative has a blank where the minus sign would stand, hence " 7" beside "-1".
    EXPECT_EQ(*ui.clipboard, " 0.5\t-1\r\n 7\t 2\r\n");
    EXPECT_TRUE(out.redraw);
    EXPECT_FALSE(doc->modified);
}

TEST(EraseOneMode, RemovesTheChosenCurveAndMovesTheLaterOnesUp) {
    auto doc = threeCurves();
    zt::FakeUiPort ui;
    zl::ChoiceOutcome out = zl::applyCurveChoice(*doc, {ChooserMode::EraseOne, 2}, ui);
    EXPECT_TRUE(out.redraw);
    EXPECT_TRUE(doc->modified);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(doc->Nseries, 2);
    // 20 points less the 15 of curve 2 leaves 5. The old curve 3 moves from places 19 and 20 to 4
    // and 5, right behind the three points of curve 1.
    EXPECT_EQ(doc->DataKosu, 5);
    EXPECT_EQ(doc->Ndata[2], 2);
    EXPECT_EQ(doc->Xdata[4], 0.5f);
    EXPECT_EQ(doc->Ydata[5], 2.0f);
}

// A curve number that is not (or no longer) one of the graph's does nothing in any mode.
TEST(CurveChoiceModes, ACurveThatIsNotThereDoesNothing) {
    for (ChooserMode mode :
         {ChooserMode::DataEditor, ChooserMode::CurveEdit, ChooserMode::CopyOne, ChooserMode::EraseOne}) {
        auto doc = threeCurves();
        zt::FakeUiPort ui;
        // Curve 4 is one past the end of three. Each mode must check the number before it reads
        // the curve, and it stays silent instead of showing a message.
        zl::ChoiceOutcome out = zl::applyCurveChoice(*doc, {mode, 4}, ui);
        EXPECT_FALSE(out.openEditor);
        EXPECT_FALSE(out.beginEdit);
        EXPECT_FALSE(ui.clipboard);
        EXPECT_EQ(doc->Nseries, 3);
        EXPECT_FALSE(doc->modified);
        EXPECT_TRUE(ui.messages.empty());
    }
}

} // namespace
