// The reading dialog's values: what it shows on opening, how OK brings the entries into the settings,
// which controls are enabled, the index captions, and the multiplier dialog's entries.
#include "doc_fixture.h"
#include "settings/reading_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loading does two jobs: it turns the stored settings into entry texts and check boxes, and it
// writes neutral multipliers back into the state it is given. The state is therefore not read-only
// for loadReadingDialog.
TEST(ReadingDialog, OpensOnTheCurrentSettings) {
    auto doc = zt::newDocument();
    zl::ReadingState state;
    // The members are xMul, xAdd, yMul, yAdd in this order. None of the four values is the neutral
    // 1 or 0, so a reset that is left out shows up in the checks below.
    state.mulAdd = {3, 4, 5, 6};
    zl::ReadingDialogSettings d = zl::loadReadingDialog(state, *doc);
    EXPECT_EQ(d.topskip, "0");
    EXPECT_EQ(d.nreadlines, "0");
    EXPECT_EQ(d.skiplines, "1");
    EXPECT_FALSE(d.xWindowOn);
    EXPECT_EQ(d.xWindowLow, "0");
    EXPECT_EQ(d.xWindowHigh, "1000");
    EXPECT_EQ(d.xIndex, "1");
    EXPECT_EQ(d.yIndex, "0");
    EXPECT_EQ(d.sectionNumber, "0");
    EXPECT_TRUE(d.byColumns);
    EXPECT_FALSE(d.yOnly);
    EXPECT_EQ(d.xStart, "0");
    EXPECT_EQ(d.xStep, "1");
    // Multiplier and shift start again at every opening.
    EXPECT_EQ(state.mulAdd.xMul, 1.0f);
    EXPECT_EQ(state.mulAdd.yAdd, 0.0f);
    EXPECT_EQ(d.mulAdd.xMul, 1.0f);

    state.settings.topskip = 2;
    // The stored switches are numbers, with -1 for on and 0 for off, while the dialog uses bool.
    // Loading has to translate between the two, and so does OK.
    state.settings.xWindowOn = -1;
    state.settings.xWindowLow = -0.5f;
    state.settings.layout = 0;
    state.settings.yOnly = -1;
    // -1 goes together with yOnly: it is shown as it stands here, but OK would raise it to 0 if
    // the Y only box were off.
    state.settings.yIndex = -1;
    state.settings.xStep = 0.25f;
    state.settings.yErrors = -1;
    d = zl::loadReadingDialog(state, *doc);
    EXPECT_EQ(d.topskip, "2");
    EXPECT_TRUE(d.xWindowOn);
    EXPECT_EQ(d.xWindowLow, "-0.5");
    EXPECT_FALSE(d.byColumns);
    EXPECT_TRUE(d.yOnly);
    EXPECT_EQ(d.yIndex, "-1");
    EXPECT_EQ(d.xStep, "0.25");
    EXPECT_TRUE(d.yErrors);
    EXPECT_FALSE(d.xErrors);
}

// The box depends on two conditions at once: scaleState is still 0 and the document has no points.
// OK moves scaleState to 1 or 2, so after that the box opens unticked, even over an empty graph.
TEST(ReadingDialog, AdjustScaleBoxTickedOnlyBeforeTheFirstReadingIntoAnEmptyGraph) {
    const struct {
        int16_t scaleState;
        bool points;
        bool ticked;
    } cases[] = {{0, false, true}, {0, true, false}, {1, false, false}, {2, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        // A new document for every row, because the curve added for one row would otherwise make
        // the graph non-empty for the next.
        auto doc = zt::newDocument();
        if (c.points) zt::addCurve(*doc, {1, 2}, {3, 4});
        zl::ReadingState state;
        state.scaleState = c.scaleState;
        EXPECT_EQ(zl::loadReadingDialog(state, *doc).adjustScale, c.ticked)
            << "state " << c.scaleState << " points " << c.points;
    }
}

// Each row starts from freshly loaded defaults, changes one entry or a related group, and looks at
// the settings after OK. Unusable input is replaced instead of refused: "2.6" becomes 3, an empty
// line step becomes 1 and "99999999" stops at 32767, the largest signed 16-bit number.
TEST(ReadingDialog, OkNormalisesTheEntries) {
    const struct {
        const char* what;
        void (*edit)(zl::ReadingDialogSettings&);
        bool (*holds)(const zl::ReadSettings&);
    } cases[] = {
        {"negative header lines", [](auto& d) { d.topskip = "-3"; }, [](auto& s) { return s.topskip == 0; }},
        {"lone minus", [](auto& d) { d.topskip = "-"; }, [](auto& s) { return s.topskip == 0; }},
        {"lines to read 0", [](auto& d) { d.nreadlines = "0"; },
         [](auto& s) { return s.nreadlines == 32767; }},
        {"lines to read -1", [](auto& d) { d.nreadlines = "-1"; },
         [](auto& s) { return s.nreadlines == 32767; }},
        {"lines to read 12", [](auto& d) { d.nreadlines = "12"; },
         [](auto& s) { return s.nreadlines == 12; }},
        {"every 0th line", [](auto& d) { d.skiplines = "0"; }, [](auto& s) { return s.skiplines == 1; }},
        {"empty entry", [](auto& d) { d.skiplines = ""; }, [](auto& s) { return s.skiplines == 1; }},
        {"fraction rounds", [](auto& d) { d.skiplines = "2.6"; }, [](auto& s) { return s.skiplines == 3; }},
        {"beyond 16 bits", [](auto& d) { d.topskip = "99999999"; },
         [](auto& s) { return s.topskip == 32767; }},
        {"Y -1 without Y only", [](auto& d) { d.yIndex = "-1"; }, [](auto& s) { return s.yIndex == 0; }},
        {"Y -1 in Y only",
         [](auto& d) {
             // Both entries are needed: the lower limit of the Y index is -1 with yOnly and 0
             // without it, as the row before shows.
             d.yIndex = "-1";
             d.yOnly = true;
         },
         [](auto& s) { return s.yIndex == -1 && s.yOnly == -1; }},
        {"Y -5 in Y only",
         [](auto& d) {
             d.yIndex = "-5";
             d.yOnly = true;
         },
         [](auto& s) { return s.yIndex == -1; }},
        {"negative section", [](auto& d) { d.sectionNumber = "-2"; },
         [](auto& s) { return s.sectionNumber == 1; }},
        {"section 0 stays", [](auto& d) { d.sectionNumber = "0"; },
         [](auto& s) { return s.sectionNumber == 0; }},
        {"X column 0", [](auto& d) { d.xIndex = "0"; }, [](auto& s) { return s.xIndex == 1; }},
        {"rows", [](auto& d) { d.byColumns = false; }, [](auto& s) { return s.layout == 0; }},
        {"boxes as -1", [](auto& d) { d.xWindowOn = d.tabsAsBlanks = d.xErrors = d.yErrors = true; },
         [](auto& s) {
             return s.xWindowOn == -1 && s.tabsAsBlanks == -1 && s.xErrors == -1 && s.yErrors == -1;
         }},
        {"X window and generated X",
         [](auto& d) {
             d.xWindowLow = "-2.5";
             d.xWindowHigh = "1e3";
             d.xStart = "10";
             d.xStep = "-0.5";
         },
         [](auto& s) {
             return s.xWindowLow == -2.5f && s.xWindowHigh == 1000.0f && s.xStart == 10.0f &&
                    s.xStep == -0.5f;
         }},
    };
    auto doc = zt::newDocument();
    for (const auto& c : cases) {
        // The state is created anew so that the values stored by one row do not become the
        // starting point of the next. The document can be shared, since OK is not given it.
        zl::ReadingState state;
        zl::ReadingDialogSettings d = zl::loadReadingDialog(state, *doc);
        c.edit(d);
        zl::applyReadingDialog(d, state);
        EXPECT_TRUE(c.holds(state.settings)) << c.what;
    }
}

// OK records the scale choice as 1 for ticked and 2 for unticked. It also takes over the
// multipliers, which last until the next opening sets them back to neutral.
TEST(ReadingDialog, OkSetsTheScaleStateAndKeepsTheMultiplier) {
    auto doc = zt::newDocument();
    zl::ReadingState state;
    zl::ReadingDialogSettings d = zl::loadReadingDialog(state, *doc);
    ASSERT_TRUE(d.adjustScale);
    // A multiplier of 0 does not survive OK, which stores 1 for yMul; the other three values pass
    // unchanged.
    d.mulAdd = {2, 1, 0, 3};
    zl::applyReadingDialog(d, state);
    EXPECT_EQ(state.scaleState, 1);
    EXPECT_EQ(state.mulAdd.xMul, 2.0f);
    EXPECT_EQ(state.mulAdd.xAdd, 1.0f);
    EXPECT_EQ(state.mulAdd.yMul, 1.0f);
    EXPECT_EQ(state.mulAdd.yAdd, 3.0f);

    d.adjustScale = false;
    zl::applyReadingDialog(d, state);
    EXPECT_EQ(state.scaleState, 2);
}

// The two boxes work independently: xWindowOn opens the window entries, while yOnly swaps the X
// column entry for the generated X values and adds the meaning of -1 to the Y note. The rows are
// the four combinations.
TEST(ReadingDialog, EnabledStatesFollowTheTwoBoxes) {
    const struct {
        bool xWindowOn, yOnly;
        bool window, xColumn, generated;
        const char* note;
    } cases[] = {
        {false, false, false, true, false, "(0はすべて)"},
        {true, false, true, true, false, "(0はすべて)"},
        {false, true, false, false, true, "(0はすべて,-1は改行を無視)"},
        {true, true, true, false, true, "(0はすべて,-1は改行を無視)"},
    };
    for (const auto& c : cases) {
        zl::ReadingDialogStates st = zl::readingDialogStates(c.xWindowOn, c.yOnly);
        EXPECT_EQ(st.xWindowEntries, c.window);
        EXPECT_EQ(st.xIndexEntry, c.xColumn);
        EXPECT_EQ(st.generatedX, c.generated);
        EXPECT_EQ(st.yNote, c.note);
    }
    EXPECT_EQ(zl::xIndexCaption(true), "X座標の列");
    EXPECT_EQ(zl::yIndexCaption(true), "Y座標の列");
    EXPECT_EQ(zl::xIndexCaption(false), "X座標の行");
    EXPECT_EQ(zl::yIndexCaption(false), "Y座標の行");
}

// A text that counts as no number falls back to the neutral value of its place, 1 for a multiplier
// and 0 for an addend. The same "1e40" therefore gives 1 as xMul and 0 as xAdd.
TEST(MulAddDialog, EntriesShowTheValuesAndOkTakesTheirNumbers) {
    EXPECT_EQ(zl::loadMulAddSettings({1, 0, 2.5f, -3}).texts,
              (std::array<std::string, 4>{"1", "0", "2.5", "-3"}));
    const struct {
        std::array<std::string, 4> texts;
        zl::MulAdd want;
    } cases[] = {
        {{"2", "0.5", "-1", "10"}, {2, 0.5f, -1, 10}},
        {{"0", "abc", "", ""}, {1, 0, 1, 0}},          // a multiplier of 0 is 1; no number is 0
        {{" 3", "4x", "1e2", "-"}, {3, 4, 100, 0}},    // the numeric start of the text
        {{"1e40", "1e40", "１２", "1"}, {1, 0, 1, 1}}, // beyond a float, or no ASCII digits: no number
    };
    for (const auto& c : cases) {
        zl::MulAdd m = zl::applyMulAddSettings({c.texts});
        EXPECT_EQ(m.xMul, c.want.xMul) << c.texts[0];
        EXPECT_EQ(m.xAdd, c.want.xAdd) << c.texts[1];
        EXPECT_EQ(m.yMul, c.want.yMul) << c.texts[2];
        EXPECT_EQ(m.yAdd, c.want.yAdd) << c.texts[3];
    }
}

} // namespace
