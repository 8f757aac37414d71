// The value entry dialog: its texts and current value in each mode, the refusals in order, and what an
// accepted value changes in the selected object.
#include "doc_fixture.h"
#include "fake_uiport.h"
#include "settings/size_value_settings.h"

#include <gtest/gtest.h>

namespace {

using Mode = zl::ValueEntryMode;

// A document with one label and one line item, both selectable.
struct ObjectsDoc {
    std::unique_ptr<zl::Document> doc = zt::newDocument();
    zl::ObjectSelection label{zl::ObjectSelection::Label, 1};
    zl::ObjectSelection line{zl::ObjectSelection::LineItem, 1};
    ObjectsDoc() {
        // The object arrays count from 1, so index 1 in a selection names the first label or line,
        // and the count must be at least 1 for it to exist.
        doc->Labelkazu = 1;
        doc->pLabelsize[1] = 12;
        doc->Honsu = 1;
        // Points 1 and 2 are the ends of the line; points 3 to 6 of the same arrays take the wings
        // of the arrowheads.
        doc->pLineX[1][1] = 10;
        doc->pLineY[1][1] = 20;
        doc->pLineX[1][2] = 60;
        doc->pLineY[1][2] = 20;
        doc->ArrowType[1] = 3;
        doc->ArrowWidth[1] = 0.3f;
        doc->pArrowheadlen[1] = 5;
        // Comes after the ends and the head length are set, as the wing points are worked out from
        // them.
        zl::updateArrowhead(*doc, 1);
        // Cleared last, so that a later true can only come from the call under test.
        doc->modified = false;
    }
};

// The view scale comes from the last argument as a factor, the other values from the selected
// object. 1.15 * 100 is 114.99999999999999 in double arithmetic, so the text has to be rounded to
// read 115.
TEST(ValueEntry, TextsAndCurrentValueOfEachMode) {
    ObjectsDoc d;
    const struct {
        Mode mode;
        zl::ObjectSelection sel;
        const char *prompt, *unit, *shown;
    } cases[] = {
        {Mode::TextSize, d.label, "サイズ(&S):", "mm", "12"},
        {Mode::ViewScale, {}, "倍率(&V):", "%", "115"},
        {Mode::LineWidth, d.line, "太さ(&W):", "mm", "0.3"},
        {Mode::ArrowheadLength, d.line, "長さ(&L):", "mm", "5"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(zl::valueEntryRule(c.mode).prompt, c.prompt);
        EXPECT_STREQ(zl::valueEntryRule(c.mode).unit, c.unit);
        const zl::ValueEntry e = zl::loadValueEntry(c.mode, *d.doc, c.sel, 1.15);
        EXPECT_EQ(e.mode, c.mode);
        EXPECT_EQ(e.text, c.shown) << int(c.mode);
        EXPECT_TRUE(zl::valueEntryApplies(c.mode, *d.doc, c.sel));
    }
}

TEST(ValueEntry, NeedsTheObjectItEdits) {
    ObjectsDoc d;
    const zl::ObjectSelection none, box{zl::ObjectSelection::Box, 1}, gone{zl::ObjectSelection::Label, 2},
        lineGone{zl::ObjectSelection::LineItem, 3};
    EXPECT_FALSE(zl::valueEntryApplies(Mode::TextSize, *d.doc, none));
    EXPECT_FALSE(zl::valueEntryApplies(Mode::TextSize, *d.doc, d.line));
    EXPECT_FALSE(zl::valueEntryApplies(Mode::TextSize, *d.doc, gone));
    EXPECT_FALSE(zl::valueEntryApplies(Mode::LineWidth, *d.doc, d.label));
    EXPECT_FALSE(zl::valueEntryApplies(Mode::ArrowheadLength, *d.doc, box));
    EXPECT_FALSE(zl::valueEntryApplies(Mode::ArrowheadLength, *d.doc, lineGone));
    EXPECT_TRUE(zl::valueEntryApplies(Mode::ViewScale, *d.doc, none));
    // Applying checks the selection itself: it refuses a line that is not there without touching
    // the document, even if the caller skipped valueEntryApplies.
    EXPECT_FALSE(zl::applyValueEntry(Mode::LineWidth, 2, *d.doc, lineGone));
    // The view scale is not kept in the document, so applying it here returns false although
    // valueEntryApplies accepts the mode.
    EXPECT_FALSE(zl::applyValueEntry(Mode::ViewScale, 200, *d.doc, none));
    EXPECT_FALSE(d.doc->modified);
}

TEST(ValueEntry, ChecksTheNumberThenTheRange) {
    const char* const notNumber = "正確に数値を入力してください";
    const struct {
        Mode mode;
        const char* text;
        double value;        // when accepted
        const char* message; // when refused
    } cases[] = {
        {Mode::ViewScale, "-", 0, notNumber},
        {Mode::ViewScale, "", 0, notNumber},
        {Mode::ViewScale, ".", 0, notNumber},
        {Mode::ViewScale, "-.", 0, notNumber},
        {Mode::ViewScale, "49", 0, "倍率は50～ 500 % にしてください"},
        {Mode::ViewScale, "50", 50, nullptr},
        {Mode::ViewScale, "500", 500, nullptr},
        {Mode::ViewScale, "500.1", 0, "倍率は50～ 500 % にしてください"},
        {Mode::TextSize, "0.9", 0, "文字列のサイズは１～ 50 mm にしてください"},
        {Mode::TextSize, "1", 1, nullptr},
        {Mode::TextSize, "50", 50, nullptr},
        {Mode::TextSize, "51", 0, "文字列のサイズは１～ 50 mm にしてください"},
        {Mode::LineWidth, "0.1", 0.1, nullptr},
        {Mode::LineWidth, "0.09", 0, "線の太さは0.1～ 5 mm にしてください"},
        {Mode::LineWidth, "-3", 0, "線の太さは0.1～ 5 mm にしてください"},
        {Mode::LineWidth, "5", 5, nullptr},
        {Mode::ArrowheadLength, "30", 30, nullptr},
        {Mode::ArrowheadLength, "31", 0, "矢じりの長さはは１～ 30 mm にしてください"},
        {Mode::ArrowheadLength, "0", 0, "矢じりの長さはは１～ 30 mm にしてください"},
    };
    for (const auto& c : cases) {
        zt::FakeUiPort ui;
        std::optional<double> v = zl::checkValueEntry({c.mode, c.text}, ui);
        if (c.message) {
            EXPECT_FALSE(v) << c.text;
            // Ends the test unless there is exactly one message, since the next lines index the
            // first.
            ASSERT_EQ(ui.messages.size(), 1u) << c.text;
            EXPECT_EQ(ui.messages[0].text, c.message);
            EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        } else {
            ASSERT_TRUE(v) << c.text;
            EXPECT_DOUBLE_EQ(*v, c.value);
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST(ValueEntry, AcceptedValuesChangeTheSelectedObject) {
    ObjectsDoc d;
    EXPECT_TRUE(zl::applyValueEntry(Mode::TextSize, 7.5, *d.doc, d.label));
    EXPECT_EQ(d.doc->pLabelsize[1], 7.5f);
    EXPECT_TRUE(d.doc->modified);
    EXPECT_TRUE(zl::applyValueEntry(Mode::LineWidth, 2.5, *d.doc, d.line));
    EXPECT_EQ(d.doc->ArrowWidth[1], 2.5f);
    // The head length is stored apart from the line width and keeps its 5.
    EXPECT_EQ(d.doc->pArrowheadlen[1], 5);
}

TEST(ValueEntry, NewArrowheadLengthMovesTheWings) {
    ObjectsDoc d;
    EXPECT_TRUE(zl::applyValueEntry(Mode::ArrowheadLength, 20, *d.doc, d.line));
    EXPECT_EQ(d.doc->pArrowheadlen[1], 20);
    // The expected wings come from the ends (10, 20) and (60, 20) and the new length 20; a
    // document still holding the wings for length 5 would fail here.
    const zl::ArrowWings w = zl::arrowWings(10, 20, 60, 20, 20);
    const double xs[] = {w.x3, w.x4, w.x5, w.x6}, ys[] = {w.y3, w.y4, w.y5, w.y6};
    for (int v = 3; v <= 6; ++v) {
        EXPECT_NEAR(d.doc->pLineX[1][v], xs[v - 3], 1e-4) << v;
        EXPECT_NEAR(d.doc->pLineY[1][v], ys[v - 3], 1e-4) << v;
    }
    // Heads of 20 mm on a horizontal line reach 20 cos 20° back from each end.
    EXPECT_NEAR(d.doc->pLineX[1][3], 60 - 20 * 0.9396926, 1e-3);
    // 20 * 0.9396926 is 18.794, so point 3 lies at X = 41.206 and point 5 at 28.794.
    EXPECT_NEAR(d.doc->pLineX[1][5], 10 + 20 * 0.9396926, 1e-3);
    EXPECT_EQ(d.doc->pLineX[1][1], 10);
    EXPECT_EQ(d.doc->pLineX[1][2], 60);
}

} // namespace
