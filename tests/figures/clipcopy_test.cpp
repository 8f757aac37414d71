// Curve data as tab-separated text on the clipboard.
#include "figure_support.h"
#include "io/clipcopy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zt;

// The table has X first and then one column per curve, with CRLF after each row. A curve without a
// point at some X leaves its cell empty.
TEST(AllCopy, TablesOfTheCurves) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::vector<float>, std::vector<float>>> curves;
        const char* table;
    };
    // In the first case X = 4 exists only in the second curve, giving " 4\t\t-4". In the second, a
    // curve standing on X = 5 fits the falling order and keeps both its rows. Equal X lists stay
    // in stored order, unsorted.
    const Case cases[] = {
        {"overlapping increasing X",
         {{{1, 2, 3}, {10, 20, 30}}, {{2, 3, 4}, {-2, -3, -4}}},
         " 1\t 10\t\r\n 2\t 20\t-2\r\n 3\t 30\t-3\r\n 4\t\t-4\r\n"},
        {"decreasing X, the first curve standing on one X",
         {{{5, 5}, {1, 2}}, {{6, 4}, {0.5f, 0.25f}}},
         " 6\t\t 0.5\r\n 5\t 1\t\r\n 5\t 2\t\r\n 4\t\t 0.25\r\n"},
        {"one curve", {{{0, 1.5f}, {-1, 1e8f}}}, " 0\t-1\r\n 1.5\t 1E+08\r\n"},
        {"not monotonic but equal X in every curve",
         {{{1, 3, 2}, {1, 2, 3}}, {{1, 3, 2}, {4, 5, 6}}},
         " 1\t 1\t 4\r\n 3\t 2\t 5\r\n 2\t 3\t 6\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = newDocument();
        for (const auto& [x, y] : c.curves) addCurve(*doc, x, y);
        FakeUiPort ui;
        ASSERT_TRUE(zl::allCopyMenu(*doc, ui));
        EXPECT_TRUE(ui.messages.empty());
        ASSERT_TRUE(ui.clipboard);
        EXPECT_EQ(*ui.clipboard, c.table);
        // The wait state was entered, never nested, and left again.
        EXPECT_EQ(ui.waitDepth, 0);
        EXPECT_EQ(ui.waitMaxDepth, 1);
    }
}

TEST(AllCopy, RefusesCurvesThatAreNeitherMonotonicNorEqual) {
    auto doc = newDocument();
    addCurve(*doc, {1, 3, 2}, {1, 2, 3});
    addCurve(*doc, {1, 2, 3}, {1, 2, 3});
    FakeUiPort ui;
    ui.clipboard = "before";
    EXPECT_FALSE(zl::allCopyMenu(*doc, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Ｘ座標は単調増加・単調減少、または\nすべての系列のＸ座標が等しいかの\n"
              "どちらかである必要があります。\n今の場合は｢一部コピー｣によりコピーして下さい。");
    // The mask picks the icon bits out of the message box type, leaving the buttons aside.
    EXPECT_EQ(ui.messages[0].type & 0xF0, unsigned(MB_ICONEXCLAMATION));
    EXPECT_EQ(*ui.clipboard, "before");
    // A curve of another length is no equal-X case either.
    auto other = newDocument();
    // {1, 3} matches the start of {1, 3, 2}, so comparing only the shared points would wrongly
    // accept it.
    addCurve(*other, {1, 3, 2}, {1, 2, 3});
    addCurve(*other, {1, 3}, {1, 2});
    EXPECT_FALSE(zl::allCopyMenu(*other, ui));

    // With no curves the call fails silently: no message, and the clipboard is not set.
    auto empty = newDocument();
    FakeUiPort quiet;
    EXPECT_FALSE(zl::allCopyMenu(*empty, quiet));
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_FALSE(quiet.clipboard);
}

// Every ordered comparison with NaN is false, so a merge that advances by comparing X could stall.
// Only the row for X = 3, which both curves have, is pinned; where the NaN row lands is left open.
TEST(AllCopy, NotANumberInXStillEnds) {
    auto doc = newDocument();
    addCurve(*doc, {1, NAN, 3}, {1, 2, 3});
    addCurve(*doc, {2, 3}, {5, 6});
    std::optional<std::string> t = zl::allCurvesTable(*doc);
    ASSERT_TRUE(t);
    EXPECT_NE(t->find(" 3\t 3\t 6\r\n"), std::string::npos);
}

TEST(OneCopy, ChosenCurveAsLines) {
    auto doc = newDocument();
    addCurve(*doc, {1, 2}, {3, 4});
    addCurve(*doc, {-0.5f, 7}, {100000, 0});
    FakeUiPort ui;
    EXPECT_TRUE(zl::oneCopyMenu(*doc, 2, ui));
    EXPECT_EQ(*ui.clipboard, "-0.5\t 100000\r\n 7\t 0\r\n");
    // Cleared so that the refused calls below can be seen to write nothing. Curve numbers start at
    // 1, so 3 is past the end of two curves.
    ui.clipboard.reset();
    EXPECT_FALSE(zl::oneCopyMenu(*doc, std::nullopt, ui));
    EXPECT_FALSE(zl::oneCopyMenu(*doc, 3, ui));
    EXPECT_FALSE(ui.clipboard);
    EXPECT_STREQ(zl::kOneCopyPrompt, "クリップボードに出力する\nグラフを指定して下さい");
}

TEST(CurveClipOut, AsksFirstAndCopiesTheEditedPoints) {
    const float x[] = {1, 2.25f}, y[] = {-3, 4};
    FakeUiPort ui;
    // Answers are queued before the call because the copy waits on the question.
    ui.answers = {IDOK};
    EXPECT_TRUE(zl::curveClipOut(x, y, 2, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "曲線データをタブ区切りテキスト形式で\nクリップボードへコピーします");
    EXPECT_EQ(ui.messages[0].type & 0x0F, unsigned(MB_OKCANCEL));
    EXPECT_EQ(*ui.clipboard, " 1\t-3\r\n 2.25\t 4\r\n");

    FakeUiPort cancel;
    cancel.answers = {IDCANCEL};
    EXPECT_FALSE(zl::curveClipOut(x, y, 2, cancel));
    EXPECT_FALSE(cancel.clipboard);
    // Even after OK, a count of 0 copies nothing and reports failure.
    FakeUiPort none;
    none.answers = {IDOK};
    EXPECT_FALSE(zl::curveClipOut(x, y, 0, none));
    EXPECT_FALSE(none.clipboard);
}
