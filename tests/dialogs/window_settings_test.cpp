// The snap grid form and the environment form without their windows: what they show, which entries
// OK refuses with which message, and what it keeps.
#include "fake_uiport.h"
#include "settings/window_settings.h"

#include <gtest/gtest.h>

namespace {

// One message per form covers the refusals below, whether the number is missing or out of range.
const char* const kGridMessage = "グリッドの間隔は１～ 50 mm にしてください";
const char* const kLimitMessage = "折れ線を一度に引くときの最大点数は４～4000にして下さい";

// The initialiser gives snap, shown and pitch in this order; a default grid has a spacing of 5.
TEST(GridSettings, ShowsTheWindowsGrid) {
    const zl::GridSettings s = zl::loadGridSettings({true, false, 2.5f});
    EXPECT_TRUE(s.snap);
    EXPECT_FALSE(s.shown);
    EXPECT_EQ(s.pitch, "2.5");
    EXPECT_EQ(zl::loadGridSettings({}).pitch, "5");
}

// Both limits are included, and the number at the start of the text counts, so "3abc" passes as 3.
TEST(GridSettings, SpacingFromOneToFiftyMillimetres) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"1", true},     {"50", true},   {"0.99", false}, {"50.01", false},
                 {"", false},     {"-", false},   {".", false},    {"-5", false},
                 {"9999", false}, {"12.5", true}, {"3abc", true},  {"abc", false}};
    for (const auto& c : cases) {
        zt::FakeUiPort ui;
        EXPECT_EQ(zl::checkGridSettings({false, false, c.text}, ui), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_TRUE(ui.messages.empty()) << c.text;
        } else {
            ASSERT_EQ(ui.messages.size(), 1u) << c.text;
            EXPECT_EQ(ui.messages[0].text, kGridMessage);
            EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        }
    }
}

TEST(GridSettings, OkStoresSpacingSnapAndShow) {
    zl::SnapGrid grid;
    zl::applyGridSettings({true, true, "12.5"}, grid);
    EXPECT_TRUE(grid.snap);
    EXPECT_TRUE(grid.shown);
    EXPECT_EQ(grid.pitch, 12.5f);
    // Applied to the grid that is already switched on, so the false values have to overwrite the
    // earlier ones.
    zl::applyGridSettings({false, false, "1"}, grid);
    EXPECT_FALSE(grid.snap);
    EXPECT_FALSE(grid.shown);
    EXPECT_EQ(grid.pitch, 1.0f);
}

// The range is checked before rounding: "3.99" and "4000.4" are refused although they would round
// to 4 and 4000. Accepted halves go to the even neighbour, so "4.5" gives 4 and "5.5" gives 6. The
// check also keeps a number like 99999999999 from reaching the 16-bit limit.
TEST(PolylineSettings, LimitFromFourToFourThousand) {
    const struct {
        const char* text;
        bool accepted;
        int16_t limit; // what OK keeps when accepted
    } cases[] = {{"4", true, 4},
                 {"4000", true, 4000},
                 {"3", false, 0},
                 {"4001", false, 0},
                 {"", false, 0},
                 {"abc", false, 0},
                 {"-1000", false, 0},
                 {"200", true, 200},
                 {"4000.4", false, 0},
                 {"4.5", true, 4},
                 {"5.5", true, 6},
                 {"1000ten", true, 1000},
                 {"99999999999", false, 0},
                 {"  250", true, 250},
                 {"3.99", false, 0}};
    for (const auto& c : cases) {
        zt::FakeUiPort ui;
        const zl::PolylineSettings s{c.text};
        EXPECT_EQ(zl::checkPolylineSettings(s, ui), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_TRUE(ui.messages.empty()) << c.text;
            // Converted only after the check has accepted the text; the 0 in the refused rows is
            // just a filler.
            EXPECT_EQ(zl::polylineLimitOf(s), c.limit) << c.text;
        } else {
            ASSERT_EQ(ui.messages.size(), 1u) << c.text;
            EXPECT_EQ(ui.messages[0].text, kLimitMessage);
        }
    }
    EXPECT_EQ(zl::loadPolylineSettings(1000).limit, "1000");
}

TEST(PolylineSettings, ExplanationNamesTheStandardValue) {
    zt::FakeUiPort ui;
    zl::explainPolylineLimit(ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "点の数の多い折れ線グラフを描けないときは、Windowsのドライバーの問題が考えられます。\n"
              "標準値は1000ですが、これを200くらいに減らしてみてください。");
}

} // namespace
