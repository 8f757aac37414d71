// The super- and subscript form's values: how the options are shown, the spin arrows within each row's
// range, OK, and the preview that draws with the values of the form.
#include "doc_fixture.h"
#include "recording_device.h"
#include "settings/subscript_settings.h"

#include "cp932.h"
#include "gdi.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

// Loading limits the values to 0 to 100 and rounds them to the nearest multiple of 5: 62 becomes
// 60, 17.4 becomes 15, 140 becomes 100. The narrower range of the row is not applied yet, which is
// why 10 can be shown in row 0, whose lower limit is 25.
TEST(SubscriptSettings, LoadLimitsAndRoundsTheOptions) {
    const struct {
        float opval[3];
        std::array<int, 3> shown;
    } cases[] = {
        {{60, 25, 20}, {60, 25, 20}},
        {{62, 23, 17.4f}, {60, 25, 15}},
        {{140, -5, 100}, {100, 0, 100}},
        {{12, 2.4f, 2.6f}, {10, 0, 5}},
    };
    for (const auto& c : cases) {
        auto doc = zt::newDocument();
        // The three options lie next to one another in Opval, in the order size, rise, drop, so
        // the row number is added to the first index.
        for (int k = 0; k < 3; ++k) doc->Opval[zl::kOpvalScriptSize + k] = c.opval[k];
        EXPECT_EQ(zl::loadSubscriptSettings(*doc).values, c.shown) << c.opval[0];
    }
    EXPECT_EQ(zl::loadSubscriptSettings(*zt::newDocument()).values, (std::array<int, 3>{60, 25, 20}));
}

// The value moves by 5 and is then brought into the row's range: 25 to 100 for row 0, at most 70
// for the other two. So 95 in row 2 steps down to 90 and ends at 70, and 10 in row 0 steps up to
// 15 and ends at 25.
TEST(SubscriptSettings, SpinArrowsStepByFiveWithinTheRow) {
    const struct {
        int row, value;
        bool up;
        int expected;
    } cases[] = {
        {0, 60, true, 65}, {0, 60, false, 55}, {0, 25, false, 25}, {0, 100, true, 100},
        {1, 70, true, 70}, {1, 0, false, 0},   {1, 25, true, 30},  {2, 20, false, 15},
        {2, 70, true, 70}, {2, 95, false, 70}, // a loaded value above the row's range comes into it
        {0, 10, true, 25},
    };
    for (const auto& c : cases) {
        zl::SubscriptSettings s;
        s.values[c.row] = c.value;
        zl::stepSubscript(s, c.row, c.up);
        EXPECT_EQ(s.values[c.row], c.expected) << c.row << " " << c.value << (c.up ? " up" : " down");
    }
    EXPECT_EQ(zl::subscriptRowLow(0), 25);
    EXPECT_EQ(zl::subscriptRowHigh(1), 70);
}

TEST(SubscriptSettings, StandardValuesTextAndOk) {
    zl::SubscriptSettings s = zl::standardSubscriptSettings();
    EXPECT_EQ(s.values, (std::array<int, 3>{60, 25, 20}));
    EXPECT_EQ(zl::subscriptValueText(s, 0), "60 %");
    s.values = {35, 0, 70};
    EXPECT_EQ(zl::subscriptValueText(s, 1), "0 %");
    auto doc = zt::newDocument();
    doc->modified = false;
    zl::applySubscriptSettings(s, *doc);
    EXPECT_EQ(doc->Opval[zl::kOpvalScriptSize], 35);
    EXPECT_EQ(doc->Opval[zl::kOpvalSuperscriptRise], 0);
    EXPECT_EQ(doc->Opval[zl::kOpvalSubscriptDrop], 70);
    EXPECT_EQ(doc->Opval[zl::kOpvalSingleZero], 0); // the others stay
    EXPECT_EQ(doc->Opval[zl::kOpvalNumberSize], 10);
    EXPECT_TRUE(doc->modified);
}

// The preview on a recording DC at 1440 dots per inch, where device units are the twips of the area.
struct RecordedPreview {
    // dev must stay declared before hdc. Members are initialised in this order, and the
    // initialiser of hdc fills dev; the other way round, the nullptr would overwrite the pointer.
    zp::RecordingDevice* dev = nullptr;
    HDC hdc = zp::createRecordingDC(&dev, 1440);
    ~RecordedPreview() { DeleteDC(hdc); }
    std::vector<zp::RecordedCall> draw(const zl::SubscriptSettings& s) {
        // Drops the calls of an earlier draw, so that the returned list starts with this one.
        dev->calls.clear();
        zl::SubscriptPreview preview;
        preview.draw(hdc, 1440, s);
        return dev->named("TextOut");
    }
};

// Nine TextOut calls come in a fixed order: the two plain examples first, then the four characters
// of the first formula and the three of the second, one call each.
TEST(SubscriptPreview, WritesBothExamplesPlainAndWithTheRules) {
    RecordedPreview p;
    const auto texts = p.draw(zl::standardSubscriptSettings());
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(zp::cp932ToUtf8(texts[0].text), "A^2X_1  → ");
    EXPECT_EQ(zp::cp932ToUtf8(texts[0].font.faceName), "ＭＳ ゴシック");
    EXPECT_EQ(texts[0].args[0], 100);
    EXPECT_EQ(texts[0].args[1], 100);
    EXPECT_EQ(zp::cp932ToUtf8(texts[1].text), "H_2O   → ");
    EXPECT_EQ(texts[1].args[1], 600);
    const double full = std::abs(texts[0].font.height);
    EXPECT_EQ(full, zl::SubscriptPreview::kTextTwips);

    const char* rich[] = {"A", "2", "X", "1", "H", "2", "O"};
    const char* faces[] = {"Times New Roman",
                           "Times New Roman",
                           "Times New Roman",
                           "Times New Roman",
                           "Arial",
                           "Arial",
                           "Arial"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(texts[2 + k].text, rich[k]) << k;
        EXPECT_STREQ(texts[2 + k].font.faceName, faces[k]) << k;
    }
    // All four texts at one size; the raised and lowered characters at 60 % of it.
    EXPECT_EQ(std::abs(texts[2].font.height), full);
    EXPECT_EQ(std::abs(texts[6].font.height), full);
    EXPECT_NEAR(std::abs(texts[3].font.height), 0.6 * full, 1);
    EXPECT_EQ(texts[2].args[0], 2000);
    EXPECT_EQ(texts[2].args[1], 100);
    // With f = 0.6 the rise is -0.13 * 0.4 + 0.25 = 0.198 and the drop 0.8 * 0.4 + 0.2 = 0.52 of
    // the full height. Y grows downwards, so raising subtracts.
    EXPECT_NEAR(texts[3].args[1], 100 - 0.198 * full, 1.5); // raised
    EXPECT_NEAR(texts[5].args[1], 100 + 0.52 * full, 1.5);  // lowered
    EXPECT_EQ(texts[6].args[1], 600);
}

TEST(SubscriptPreview, DrawsWithTheFormsValues) {
    RecordedPreview p;
    zl::SubscriptSettings s;
    s.values = {40, 0, 70};
    const auto texts = p.draw(s);
    ASSERT_EQ(texts.size(), 9u);
    const double full = zl::SubscriptPreview::kTextTwips;
    EXPECT_NEAR(std::abs(texts[3].font.height), 0.4 * full, 1);
    // rise = -0.13 (1 - f) + 0, drop = 0.8 (1 - f) + 0.7
    EXPECT_NEAR(texts[3].args[1], 100 + 0.13 * 0.6 * full, 1.5);
    EXPECT_NEAR(texts[5].args[1], 100 + (0.8 * 0.6 + 0.7) * full, 1.5);
}

} // namespace
