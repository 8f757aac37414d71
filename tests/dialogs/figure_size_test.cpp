// The figure form's values: the coupled magnification, width and height with their spin arrows, the
// unscaled size text, the frame width check and what OK stores.
#include "doc_fixture.h"
#include "fake_uiport.h"
#include "model/fixed_decimals.h"
#include "settings/figure_size.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zl::FigureEntry;

// A figure of 80 x 40 mm unscaled on A4 landscape (297 x 210).
const zl::FigureFrame kFrame{80, 40, 297, 210};
// Both the starting triple and the expected result of a refused entry: a refusal gives back the
// previous triple whole, never a partly changed one.
const zl::FigureTriple kFull{100, 80, 40};

// Appends a figure and returns its index, which starts at 1. The magnification bai is a factor, 1
// for 100 %, while the form works in percent; w and h are the unscaled size in mm, and a waku of 0
// means no frame.
int addFigure(zl::Document& doc, float w, float h, float bai, float waku) {
    const int i = ++doc.MetaPicCount;
    doc.XMetaPic[i] = 70;
    doc.YMetaPic[i] = 100;
    doc.XsizeMetaPic[i] = w;
    doc.YsizeMetaPic[i] = h;
    doc.BaiMetaPic[i] = bai;
    doc.WakuMetaPic[i] = waku;
    return i;
}

// Whichever value is entered, the magnification follows from it and the other two from that: width
// 40 of 80 is 50 %, so the height becomes 20. The limits then apply to the whole result, so a
// height of 3 mm, allowed by itself, is refused for its 7.5 %.
TEST(FigureSize, CouplingTakesOrRefusesTheNewTriple) {
    const struct {
        FigureEntry entry;
        double value;
        zl::FigureTriple expected;
    } cases[] = {
        {FigureEntry::Magnification, 50, {50, 40, 20}},
        {FigureEntry::Magnification, 10, {10, 8, 4}},
        {FigureEntry::Magnification, 9.99, kFull},
        {FigureEntry::Magnification, 371.25, {371.25, 297, 148.5}}, // the width just fits the paper
        {FigureEntry::Magnification, 372, kFull},                   // and then no longer
        {FigureEntry::Width, 40, {50, 40, 20}},
        {FigureEntry::Width, 120, {150, 120, 60}},
        {FigureEntry::Width, 2.9, kFull},
        {FigureEntry::Width, 300, kFull}, // wider than the paper
        {FigureEntry::Height, 20, {50, 40, 20}},
        {FigureEntry::Height, 2, kFull},   // below 3 mm
        {FigureEntry::Height, 3, kFull},   // 7.5 %: below 10 %
        {FigureEntry::Height, 150, kFull}, // 375 %: the width would be 300 mm
        {FigureEntry::Height, 0, kFull},
    };
    for (const auto& c : cases) {
        // Each row starts from the full-size triple, so the rows do not depend on their order.
        const zl::FigureTriple t = zl::coupleFigureSize(kFrame, c.entry, c.value, kFull);
        EXPECT_DOUBLE_EQ(t.magnification, c.expected.magnification) << int(c.entry) << " " << c.value;
        EXPECT_DOUBLE_EQ(t.width, c.expected.width) << int(c.entry) << " " << c.value;
        EXPECT_DOUBLE_EQ(t.height, c.expected.height) << int(c.entry) << " " << c.value;
    }
}

// With an unscaled size of 0 no magnification can be derived from a width or height, so the
// previous triple has to come back unchanged, even for a magnification of 50 that is in range by
// itself.
TEST(FigureSize, AFigureWithoutUnscaledSizeKeepsItsTriple) {
    const zl::FigureFrame flat{0, 0, 297, 210};
    const zl::FigureTriple previous{100, 0, 0};
    for (FigureEntry e : {FigureEntry::Magnification, FigureEntry::Width, FigureEntry::Height}) {
        const zl::FigureTriple t = zl::coupleFigureSize(flat, e, 50, previous);
        EXPECT_EQ(t.magnification, 100) << int(e);
        EXPECT_EQ(t.width, 0) << int(e);
    }
    // An entry of 0 over a size of 0 would be 0/0, a NaN, which compares false with every limit;
    // it needs its own check.
    EXPECT_EQ(zl::coupleFigureSize(flat, FigureEntry::Width, 0, previous).magnification, 100);
}

// A step goes to the next multiple of 5 strictly beyond the value, then is held within 10 to 500
// for the magnification and 3 to 500 for a size. So 100 up gives 105, 4 down would give 0 and
// stops at 3, and -7 up would give -5 and becomes 10. The paper plays no part here; that limit
// belongs to the coupling.
TEST(FigureSize, SpinArrowsStepToMultiplesOfFive) {
    const struct {
        FigureEntry entry;
        double value;
        bool up;
        double expected;
    } cases[] = {
        {FigureEntry::Magnification, 103, true, 105},
        {FigureEntry::Magnification, 103, false, 100},
        {FigureEntry::Magnification, 100, false, 95},
        {FigureEntry::Magnification, 100, true, 105},
        {FigureEntry::Magnification, 12, false, 10},
        {FigureEntry::Magnification, 10, false, 10},
        {FigureEntry::Magnification, 498, true, 500},
        {FigureEntry::Magnification, 500, true, 500},
        {FigureEntry::Magnification, 58.33, true, 60},
        {FigureEntry::Width, 40, false, 35},
        {FigureEntry::Width, 4, false, 3},
        {FigureEntry::Width, 3, true, 5},
        {FigureEntry::Height, 500, true, 500},
        {FigureEntry::Height, 22.5, true, 25},
        {FigureEntry::Magnification, -7, true, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zl::spinFigureValue(c.entry, c.value, c.up), c.expected)
            << int(c.entry) << " " << c.value << (c.up ? " up" : " down");
}

TEST(FigureSize, LoadShowsTheScaledSizeAndTheFrame) {
    auto doc = zt::newDocument();
    // Fills index 1 first, so that loading index 2 shows the values come from the figure asked
    // for.
    addFigure(*doc, 10, 10, 1, 0.4f);
    const int i = addFigure(*doc, 120, 60, 0.5f, 0);
    const zl::ZukeiSettings s = zl::loadZukeiSettings(*doc, i);
    EXPECT_EQ(zl::figureEntryText(s.size, FigureEntry::Magnification), "50.00");
    EXPECT_EQ(zl::figureEntryText(s.size, FigureEntry::Width), "60.00");
    EXPECT_EQ(zl::figureEntryText(s.size, FigureEntry::Height), "30.00");
    // Shows the unscaled 120 x 60, not the 60 x 30 of the entries above; the height is padded with
    // a blank to the width of three digits.
    EXPECT_EQ(zl::unscaledSizeText(s.frame), "原型のサイズ： 幅 120 mm　　高さ  60 mm");
    EXPECT_FALSE(s.framed);
    EXPECT_EQ(s.frameWidth, "0");
    EXPECT_EQ(s.frame.paperWidth, 297);
    EXPECT_EQ(s.frame.paperHeight, 210);

    const zl::ZukeiSettings framed = zl::loadZukeiSettings(*doc, 1);
    EXPECT_TRUE(framed.framed);
    EXPECT_EQ(framed.frameWidth, "0.4");
    // A magnification of 70 / 120, as a paste leaves it.
    doc->BaiMetaPic[i] = 70.0f / 120;
    EXPECT_EQ(zl::figureEntryText(zl::loadZukeiSettings(*doc, i).size, FigureEntry::Magnification), "58.33");
    EXPECT_EQ(zl::figureEntryText(zl::loadZukeiSettings(*doc, i).size, FigureEntry::Width), "70.00");
}

// Ties go away from zero: 20.125 is exact in binary and gives 20.13, where rounding half to even
// would give 20.12. 0.145f lies slightly below 0.145 as a double and must still give 0.15. A
// negative value that rounds to zero loses its sign, and a NaN reads 0.00.
TEST(FigureSize, SizesShowTwoDecimalsRoundedAsPeopleRound) {
    const struct {
        double v;
        const char* text;
    } cases[] = {{40, "40.00"},   {20.125, "20.13"}, {double(0.145f), "0.15"}, {58.3333, "58.33"},
                 {-2.5, "-2.50"}, {-0.001, "0.00"},  {std::nan(""), "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(zl::fixedDecimalText(c.v), c.text) << c.v;
}

// A width of 0 is how a figure without a frame is stored, so ticking the box has to replace 0 or
// an empty text; a width already entered stays.
TEST(FigureSize, TickingTheFrameGivesAWidthInPlaceOfZero) {
    EXPECT_EQ(zl::frameWidthOnTick("0"), "0.4");
    EXPECT_EQ(zl::frameWidthOnTick(""), "0.4");
    EXPECT_EQ(zl::frameWidthOnTick("0.8"), "0.8");
}

// The width is checked only while the frame is ticked: "99" passes unticked and is stored as 0.
// Both ends of 0 to 10 are allowed.
TEST(FigureSize, OkChecksTheFrameWidthAndStores) {
    const struct {
        bool framed;
        const char* width;
        bool accepted;
        float stored;
    } cases[] = {
        {true, "0.8", true, 0.8f}, {true, "10", true, 10}, {true, "10.5", false, 0}, {true, "-0.1", false, 0},
        {false, "99", true, 0},    {true, "0", true, 0},   {true, "-0", true, 0},
    };
    for (const auto& c : cases) {
        auto doc = zt::newDocument();
        const int i = addFigure(*doc, 80, 40, 1, 0.4f);
        // Cleared after adding the figure, so that the flag seen at the end comes from storing.
        doc->modified = false;
        zl::ZukeiSettings s = zl::loadZukeiSettings(*doc, i);
        s.size = zl::coupleFigureSize(s.frame, FigureEntry::Magnification, 50, s.size);
        s.framed = c.framed;
        s.frameWidth = c.width;
        zt::FakeUiPort ui;
        EXPECT_EQ(zl::checkZukeiSettings(s, ui), c.accepted) << c.width;
        if (!c.accepted) {
            ASSERT_EQ(ui.texts(), std::vector<std::string>{"枠線の太さは０～10mmの値にして下さい。\n"
                                                           "通常は0.3～1.0くらいです。"});
            // Refused settings are not applied; the check comes before the store.
            continue;
        }
        EXPECT_TRUE(ui.messages.empty());
        ASSERT_TRUE(zl::applyZukeiSettings(s, *doc, i));
        EXPECT_EQ(doc->WakuMetaPic[i], c.stored) << c.width;
        // The comparison above takes -0 and 0 as equal, so only the sign bit shows that "-0" was
        // stored as plain zero.
        EXPECT_FALSE(std::signbit(doc->WakuMetaPic[i])) << c.width;
        EXPECT_EQ(doc->BaiMetaPic[i], 0.5f);
        EXPECT_EQ(doc->XsizeMetaPic[i], 80.0f); // the unscaled size stays
        EXPECT_TRUE(doc->modified);
    }
}

// Opening the form and pressing OK must not shift the figure. The factor 70/120 shows as 58.33,
// and storing that rounded text would give 0.5833; the settings therefore carry the unrounded
// value, and the float must come back exactly.
TEST(FigureSize, AnUntouchedFormStoresTheSameMagnification) {
    auto doc = zt::newDocument();
    const int i = addFigure(*doc, 120, 60, 70.0f / 120, 0.4f);
    const float before = doc->BaiMetaPic[i];
    ASSERT_TRUE(zl::applyZukeiSettings(zl::loadZukeiSettings(*doc, i), *doc, i));
    EXPECT_EQ(doc->BaiMetaPic[i], before);
    // The document holds one figure, so index 2 is refused.
    EXPECT_FALSE(zl::applyZukeiSettings(zl::loadZukeiSettings(*doc, i), *doc, 2));
}

} // namespace
