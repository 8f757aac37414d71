// The axis and tick details: the options shown, the standard values, OK's checks in the order of the
// elements, and what is stored.
#include "doc_fixture.h"
#include "fake_uiport.h"
#include "settings/axis_detail.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The tests compare these messages character by character. Some have full-width digits and others
// plain ones, so the mixture must be kept as it is.
const char* const kWidth = "軸・目盛線の太さは 0.1～3 mm にして下さい。";
const char* const kLength = "目盛線の長さは １～４０ mm にして下さい。";
const char* const kSize = "数字のサイズは ２～５０ mm にして下さい。";
const char* const kDistance = "目盛と数字の距離は -100～100 mm にして下さい。";

// Returns a copy of the options of a document made for this call, so a test can change its copy
// without affecting another.
zl::OpvalValues resetOptions() { return zt::newDocument()->Opval; }

TEST(AxisDetail, ShowsTheOptionsOfANewDocument) {
    const zl::AxisDetailSettings s = zl::loadAxisDetail(resetOptions());
    // The order is that of the entries: axis width, three tick lengths, three tick widths, number
    // size and two number distances. It differs from the numbering of the stored elements from the
    // size onwards.
    const std::array<std::string, 10> texts = {"0.8", "4", "4", "2.7", "0.6", "0.6", "0.4", "10", "2", "1.5"};
    EXPECT_EQ(s.texts, texts);
    EXPECT_EQ(s.face, 3);
    EXPECT_FALSE(s.bold || s.italic || s.alignDecimals || s.singleZero);
}

// The texts are compared with what a new document shows, so a changed default must be changed in
// both places.
TEST(AxisDetail, StandardValuesAreThoseOfANewDocument) {
    const zl::AxisDetailSettings s = zl::standardAxisDetail();
    const zl::AxisDetailSettings reset = zl::loadAxisDetail(resetOptions());
    EXPECT_EQ(s.texts, reset.texts);
    EXPECT_EQ(s.face, 3);
    EXPECT_FALSE(s.bold || s.italic || s.alignDecimals || s.singleZero);
}

TEST(AxisDetail, LoadsFaceStyleAndSwitches) {
    struct Case {
        float face, style, align, zero;
        int shownFace;
        bool bold, italic, aligned, single;
    };
    // The two switches read their values differently: for the single zero both 1 and -1 count as
    // on, while 2 and 0.5 leave the decimals unaligned. In the style, 1 is bold, 2 is italic and 3
    // is both.
    const Case cases[] = {
        {0, 1, 1, 1, 0, true, false, true, true},
        {1, 2, 0, 0, 1, false, true, false, false},
        {2, 3, 0, -1, 2, true, true, false, true},
        // Faces the drawing writes in Arial show as Arial; only 1 aligns the decimals.
        {7, 0, 2, 0, 3, false, false, false, false},
        {-1, 0, 0.5f, 0, 3, false, false, false, false},
        {1.5f, 0, 0, 0, 3, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto o = resetOptions();
        o[zl::kOpvalNumberFace] = c.face;
        o[zl::kOpvalNumberStyle] = c.style;
        o[zl::kOpvalAlignDecimals] = c.align;
        o[zl::kOpvalSingleZero] = c.zero;
        const zl::AxisDetailSettings s = zl::loadAxisDetail(o);
        EXPECT_EQ(s.face, c.shownFace) << c.face;
        EXPECT_EQ(s.bold, c.bold) << c.style;
        EXPECT_EQ(s.italic, c.italic) << c.style;
        EXPECT_EQ(s.alignDecimals, c.aligned) << c.align;
        EXPECT_EQ(s.singleZero, c.single) << c.zero;
    }
}

// One entry changed from valid values: the message that OK shows, or none.
struct CheckCase {
    int entry; // 0..9, Text1..Text10
    const char* text;
    const char* message; // nullptr: accepted
};

class AxisDetailCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AxisDetailCheck, RefusesAValueOutOfItsRange) {
    const CheckCase& c = GetParam();
    zl::AxisDetailSettings s = zl::standardAxisDetail();
    // The other nine entries keep their standard values, so a refusal can come from this entry
    // alone.
    s.texts[c.entry] = c.text;
    zt::FakeUiPort ui;
    const bool ok = zl::checkAxisDetail(s, ui);
    // An accepted value must also leave no message behind, so the list is checked as well as the
    // result.
    if (!c.message) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(ui.messages.empty());
        return;
    }
    EXPECT_FALSE(ok);
    // This has to be an ASSERT because the next lines read element 0, which does not exist if no
    // message was shown.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].caption, "Zep-Graph");
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
}

// The lower width limit is not exactly 0.1: "0.099" passes and "0.09" does not. An empty text is
// refused for widths and lengths but accepted as a distance, where 0 is within the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisDetailCheck,
    ::testing::Values(
        // Line widths: axis and the three tick classes.
        CheckCase{0, "0.09", kWidth}, CheckCase{0, "0.099", nullptr}, CheckCase{0, "0.1", nullptr},
        CheckCase{0, "3", nullptr}, CheckCase{0, "3.01", kWidth}, CheckCase{0, "", kWidth},
        CheckCase{4, "0", kWidth}, CheckCase{5, "-1", kWidth}, CheckCase{6, "4", kWidth},
        // Tick lengths.
        CheckCase{1, "0.9", kLength}, CheckCase{1, "1", nullptr}, CheckCase{2, "40", nullptr},
        CheckCase{2, "41", kLength}, CheckCase{3, "", kLength}, CheckCase{3, "-", kLength},
        // Number size.
        CheckCase{7, "1.9", kSize}, CheckCase{7, "2", nullptr}, CheckCase{7, "50", nullptr},
        CheckCase{7, "51", kSize},
        // Number distances: the bounds of typing keep them within range, a graph file may not.
        CheckCase{8, "-100", nullptr}, CheckCase{8, "-101", kDistance}, CheckCase{9, "100", nullptr},
        CheckCase{9, "150", kDistance}, CheckCase{9, "0", nullptr}, CheckCase{8, "", nullptr}));

TEST(AxisDetail, ReportsOnlyTheFirstFailureInElementOrder) {
    struct Case {
        std::vector<std::pair<int, const char*>> bad;
        const char* message;
    };
    // The pairs hold entry numbers counted from 0, so the first case names entries 4 and 3, which
    // are elements 5 and 4. The worse entry is listed first in several cases to show that the
    // order of listing has no effect.
    const Case cases[] = {
        // A short tick too long (element 4) goes before a numbered tick too thin (element 5).
        {{{4, "0"}, {3, "99"}}, kLength},
        // The axis width (element 1) goes before everything.
        {{{9, "999"}, {7, "1"}, {1, "0"}, {0, "5"}}, kWidth},
        {{{9, "999"}, {7, "1"}}, kSize},
        {{{6, "0"}, {7, "1"}}, kWidth},
    };
    for (const Case& c : cases) {
        zl::AxisDetailSettings s = zl::standardAxisDetail();
        // The bad texts are all in place before the one check, so the choice among them is made by
        // checkAxisDetail.
        for (const auto& [entry, text] : c.bad) s.texts[entry] = text;
        zt::FakeUiPort ui;
        EXPECT_FALSE(zl::checkAxisDetail(s, ui));
        // Comparing the whole list also fails if a second message follows the first.
        ASSERT_EQ(ui.texts(), std::vector<std::string>{c.message});
    }
}

// Options read from a damaged graph file show as some text and are refused on OK, never stored.
TEST(AxisDetail, RefusesUnusableValuesFromAFile) {
    // These are element numbers of the stored options and not entry numbers: 10 is the number
    // size, entry 7, and 12 the second distance, entry 9.
    const struct {
        int element;
        float value;
        const char* message;
    } cases[] = {{1, std::numeric_limits<float>::quiet_NaN(), kWidth},
                 {2, 1e30f, kLength},
                 {10, -std::numeric_limits<float>::infinity(), kSize},
                 {12, std::numeric_limits<float>::max(), kDistance}};
    for (const auto& c : cases) {
        auto o = resetOptions();
        o[c.element] = c.value;
        zt::FakeUiPort ui;
        // The value passes through its text on the way, so the check must refuse whatever
        // loadAxisDetail writes for a NaN, an infinity or a huge number.
        EXPECT_FALSE(zl::checkAxisDetail(zl::loadAxisDetail(o), ui)) << c.element;
        EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message}) << c.element;
    }
}

TEST(AxisDetail, StoresTheEntriesInTheirElements) {
    zl::AxisDetailSettings s;
    // The fractions are sums of powers of two, which a float holds exactly, so the stored values
    // can be compared with ==.
    s.texts = {"1", "2", "3", "4", "0.5", "0.25", "0.125", "12", "-3", "6.5"};
    s.face = 1;
    s.bold = s.italic = true;
    s.alignDecimals = true;
    s.singleZero = true;
    auto o = resetOptions();
    o[0] = -7; // the elements beyond 14 and element 0 are not the form's
    zl::applyAxisDetail(s, o);
    // Entries 0 to 6 go to elements 1 to 7 and entries 7 to 9 to elements 10 to 12. Between them
    // lie the face, 1, and the style, 1 + 2 = 3; the two switches follow as 13 and 14. The last
    // three values are those of the new document, left as they were.
    const zl::OpvalValues expected = {-7, 1,  2,  3,    4, 0.5f, 0.25f, 0.125f, 1,
                                      3,  12, -3, 6.5f, 1, 1,    60,    25,     20};
    EXPECT_EQ(o, expected);
}

TEST(AxisDetail, StoresTheStyleAsBoldPlusTwiceItalic) {
    const struct {
        bool bold, italic;
        float stored;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    // Storing and loading are checked together here, since a change of the coding on one side
    // alone would swap or lose the boxes when the form is opened again.
    for (const auto& c : cases) {
        zl::AxisDetailSettings s = zl::standardAxisDetail();
        s.bold = c.bold;
        s.italic = c.italic;
        auto o = resetOptions();
        zl::applyAxisDetail(s, o);
        EXPECT_EQ(o[zl::kOpvalNumberStyle], c.stored);
        // Read back, the form shows the same boxes.
        const zl::AxisDetailSettings back = zl::loadAxisDetail(o);
        EXPECT_EQ(back.bold, c.bold);
        EXPECT_EQ(back.italic, c.italic);
    }
}

TEST(AxisDetail, ValuesReadBackAsTheyWereTyped) {
    zl::AxisDetailSettings s = zl::standardAxisDetail();
    // A float cannot hold 0.15, 39.9 or 0.1 exactly, so the text made from it must be rounded to
    // come back as typed and not with a tail of further digits.
    s.texts = {"0.15", "12.5", "1", "39.9", "3", "0.1", "2.25", "2", "-99", "99"};
    s.face = 2;
    s.singleZero = true;
    auto o = resetOptions();
    zl::applyAxisDetail(s, o);
    const zl::AxisDetailSettings back = zl::loadAxisDetail(o);
    EXPECT_EQ(back.texts, s.texts);
    EXPECT_EQ(back.face, 2);
    EXPECT_TRUE(back.singleZero);
    // This switch was left off, so it must still be off when the single zero beside it is on.
    EXPECT_FALSE(back.alignDecimals);
}

} // namespace
