// The free mark and box forms' values: what they show of the selected object, OK's checks with their
// messages in order, and what OK stores.
#include "doc_fixture.h"
#include "fake_uiport.h"
#include "settings/box_settings.h"
#include "settings/free_mark_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Appends a mark by writing the arrays directly, so a test can also store values the form would
// not offer. The count is raised first and then serves as the index, which makes the first mark
// number 1.
int addMark(zl::Document& doc, int16_t kind, int16_t size, int16_t color) {
    const int i = ++doc.KigouKazu;
    doc.KigouX[i] = 50;
    doc.KigouY[i] = 60;
    doc.KigouShurui[i] = kind;
    doc.KigouSize[i] = size;
    doc.KigouColor[i] = color;
    return i;
}

TEST(KigouSettings, ShowsTheMarkInItsLists) {
    auto doc = zt::newDocument();
    // A first mark with other values, so that reading the wrong index would show.
    addMark(*doc, 1, 0, 0);
    const int i = addMark(*doc, 9, 3, 6);
    // Values a damaged file may hold show their nearest entries.
    const int bad = addMark(*doc, 20, -1, 12);
    const zl::KigouSettings s = zl::loadKigouSettings(*doc, i);
    EXPECT_EQ(s.kind, 9);
    EXPECT_EQ(s.size, 3);
    EXPECT_EQ(s.color, 6);
    // Each field is limited on its own: kind 20 shows as 13, size -1 as 0 and color 12 as 7.
    const zl::KigouSettings b = zl::loadKigouSettings(*doc, bad);
    EXPECT_EQ(b.kind, 13);
    EXPECT_EQ(b.size, 0);
    EXPECT_EQ(b.color, 7);
}

TEST(KigouSettings, OkWritesTheChoicesIntoTheMarkOnly) {
    auto doc = zt::newDocument();
    addMark(*doc, 1, 0, 0);
    const int i = addMark(*doc, 2, 2, 2);
    // Cleared after the marks are in place, so that the flag checked below can only come from OK.
    doc->modified = false;
    // The values are given in the order kind, size, color.
    ASSERT_TRUE(zl::applyKigouSettings({12, 7, 5}, *doc, i));
    EXPECT_EQ(doc->KigouShurui[i], 12);
    EXPECT_EQ(doc->KigouSize[i], 7);
    EXPECT_EQ(doc->KigouColor[i], 5);
    EXPECT_EQ(doc->KigouShurui[1], 1);
    EXPECT_EQ(doc->KigouX[i], 50);
    EXPECT_TRUE(doc->modified);

    // A selection that names no mark (deleted meanwhile) changes nothing.
    doc->modified = false;
    // With two marks, 3 is the first number past the end and 0 lies before the first. A negative
    // number and one above the object limit must be refused as well.
    for (int k : {0, 3, -1, zl::kMaxObjects + 1})
        EXPECT_FALSE(zl::applyKigouSettings({5, 5, 5}, *doc, k)) << k;
    EXPECT_FALSE(doc->modified);
}

// Each instance owns a new document, so the cases in a loop do not affect one another.
struct BoxFixture {
    std::unique_ptr<zl::Document> doc = zt::newDocument();
    // Adds a box at a fixed place and returns its number, counted from 1. The corner argument also
    // carries the shape, so it may be negative.
    int add(float w, float h, float waku, float corner, int16_t shadow, float shadowW) {
        const int i = ++doc->BoxKazu;
        doc->BoxX[i] = 10;
        doc->BoxY[i] = 100;
        doc->BoxXsize[i] = w;
        doc->BoxYsize[i] = h;
        doc->BoxWaku[i] = waku;
        doc->BoxCorner[i] = corner;
        doc->BoxShadow[i] = shadow;
        doc->BoxShadowW[i] = shadowW;
        return i;
    }
};

TEST(BoxSettings, LoadShowsShapeRadiusAndShadow) {
    // The corner value encodes the shape: 0 is a rectangle, a positive value is the radius of a
    // rounded box, and -1, -2 and -3 are the ellipse and the two wavy forms. Where there is no
    // radius the field shows 5, and a shadow of 0 shows as unticked with a grey of 100, so both
    // fields hold usable values if the user switches them on.
    const struct {
        float corner;
        int16_t shadow;
        zl::BoxShape shape;
        const char* radius;
        bool shadowTicked;
        const char* grey;
    } cases[] = {
        {0, 0, zl::BoxShape::Rectangle, "5", false, "100"},
        {-1, 0, zl::BoxShape::Ellipse, "5", false, "100"},
        {7.5f, 0, zl::BoxShape::Rounded, "7.5", false, "100"},
        {-2, 40, zl::BoxShape::WavyAcross, "5", true, "40"},
        {-3, 100, zl::BoxShape::WavyUpright, "5", true, "100"},
        {-9, 0, zl::BoxShape::Rectangle, "5", false, "100"}, // drawn as a rectangle
    };
    for (const auto& c : cases) {
        BoxFixture f;
        // A negative width is shown without its sign. 20.125 is exact in binary, so it is a true
        // half at two decimals, and the form must round it up to 20.13.
        const int i = f.add(-40, 20.125f, 0.6f, c.corner, c.shadow, 3);
        const zl::BoxSettings s = zl::loadBoxSettings(*f.doc, i);
        EXPECT_EQ(s.width, "40.00") << c.corner;
        EXPECT_EQ(s.height, "20.13") << c.corner;
        // Line width, radius and shadow values are shown without trailing zeros, unlike the two
        // sizes with their fixed two decimals.
        EXPECT_EQ(s.lineWidth, "0.6");
        EXPECT_EQ(s.shape, c.shape) << c.corner;
        EXPECT_EQ(s.radius, c.radius) << c.corner;
        EXPECT_EQ(s.radiusEnabled(), c.shape == zl::BoxShape::Rounded);
        EXPECT_EQ(s.shadow, c.shadowTicked) << c.corner;
        EXPECT_EQ(s.shadowEnabled(), c.shadowTicked);
        EXPECT_EQ(s.grey, c.grey) << c.corner;
        EXPECT_EQ(s.shadowWidth, "3");
    }
}

// Values that pass every check, with the shadow on so that the grey and shadow width checks apply.
// A case then changes just what it wants refused.
zl::BoxSettings goodBox() {
    zl::BoxSettings s;
    s.width = "40";
    s.height = "20";
    s.lineWidth = "0.6";
    s.shape = zl::BoxShape::Rectangle;
    s.radius = "5";
    s.shadow = true;
    s.grey = "50";
    s.shadowWidth = "3";
    return s;
}

TEST(BoxSettings, OkRefusesInOrderWithTheFirstFailure) {
    using S = zl::BoxSettings;
    // The checks run in the order size, line width, radius, grey, shadow width, and the rows with
    // two bad values pin this down. Limits are inclusive: a size of 1 or 300 passes. The radius
    // counts only for a rounded box, and grey and shadow width only with the shadow ticked. A
    // shadow width of 0 passes as no shadow, and a grey of 0 skips the width check, so a width of
    // 50 is accepted there.
    const struct {
        const char* what;
        void (*change)(S&);
        const char* message; // nullptr: accepted
    } cases[] = {
        {"good", [](S&) {}, nullptr},
        {"width 0.9", [](S& s) { s.width = "0.9"; }, zl::kBoxSizeMessage},
        {"height 300.5", [](S& s) { s.height = "300.5"; }, zl::kBoxSizeMessage},
        {"width empty", [](S& s) { s.width = ""; }, zl::kBoxSizeMessage},
        {"size 1 and 300", [](S& s) { s.width = "1", s.height = "300"; }, nullptr},
        {"line 0.09", [](S& s) { s.lineWidth = "0.09"; }, zl::kBoxLineWidthMessage},
        {"line 10.5", [](S& s) { s.lineWidth = "10.5"; }, zl::kBoxLineWidthMessage},
        {"size before line", [](S& s) { s.width = "0", s.lineWidth = "0"; }, zl::kBoxSizeMessage},
        {"rounded radius 0.5", [](S& s) { s.shape = zl::BoxShape::Rounded, s.radius = "0.5"; },
         zl::kBoxRadiusMessage},
        {"rounded radius 21", [](S& s) { s.shape = zl::BoxShape::Rounded, s.radius = "21"; },
         zl::kBoxRadiusMessage},
        {"radius of an ellipse unchecked", [](S& s) { s.shape = zl::BoxShape::Ellipse, s.radius = "-1"; },
         nullptr},
        {"line before radius",
         [](S& s) { s.lineWidth = "11", s.shape = zl::BoxShape::Rounded, s.radius = "0"; },
         zl::kBoxLineWidthMessage},
        {"grey 101", [](S& s) { s.grey = "101"; }, zl::kBoxGreyMessage},
        {"grey 101 without shadow", [](S& s) { s.grey = "101", s.shadow = false; }, nullptr},
        {"shadow width 0.4", [](S& s) { s.shadowWidth = "0.4"; }, zl::kBoxShadowWidthMessage},
        {"shadow width 20.5", [](S& s) { s.shadowWidth = "20.5"; }, zl::kBoxShadowWidthMessage},
        {"shadow width 0 is no shadow", [](S& s) { s.shadowWidth = "0"; }, nullptr},
        {"grey 0 is no shadow", [](S& s) { s.grey = "0", s.shadowWidth = "50"; }, nullptr},
        {"no shadow, any width", [](S& s) { s.shadow = false, s.shadowWidth = "50"; }, nullptr},
        {"grey before width", [](S& s) { s.grey = "150", s.shadowWidth = "30"; }, zl::kBoxGreyMessage},
    };
    for (const auto& c : cases) {
        zl::BoxSettings s = goodBox();
        c.change(s);
        zt::FakeUiPort ui;
        EXPECT_EQ(zl::checkBoxSettings(s, ui), c.message == nullptr) << c.what;
        if (c.message) {
            // Exactly one message shows that checking stops at the first failure. The assertion
            // also guards the access to the first message below.
            ASSERT_EQ(ui.messages.size(), 1u) << c.what;
            EXPECT_EQ(ui.messages[0].text, c.message) << c.what;
            EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION)) << c.what;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.what;
        }
    }
}

TEST(BoxSettings, OkStoresTheSixValues) {
    // Storing reverses the encoding read by the load test: the shape becomes 0, -1, -2 or -3, or
    // the radius itself. An unticked shadow is stored as grey 0 while its width of 3 is kept. In
    // the last row the width of 0 turns grey 60 into 0.
    const struct {
        zl::BoxShape shape;
        const char* radius;
        bool shadow;
        const char* grey;
        const char* shadowWidth;
        float corner;
        int16_t storedGrey;
        float storedWidth;
    } cases[] = {
        {zl::BoxShape::Rectangle, "5", true, "50", "3", 0, 50, 3},
        {zl::BoxShape::Ellipse, "5", false, "100", "3", -1, 0, 3},
        {zl::BoxShape::Rounded, "5", false, "100", "3", 5, 0, 3},
        {zl::BoxShape::Rounded, "12.5", true, "75", "2", 12.5f, 75, 2},
        {zl::BoxShape::WavyAcross, "5", true, "100", "20", -2, 100, 20},
        {zl::BoxShape::WavyUpright, "5", true, "30", "0.5", -3, 30, 0.5f},
        // A shadow ticked with a width of 0 stores no shadow.
        {zl::BoxShape::Rectangle, "5", true, "60", "0", 0, 0, 0},
    };
    for (const auto& c : cases) {
        BoxFixture f;
        f.add(1, 1, 1, 0, 0, 3);
        // The second box starts as an ellipse, so storing a rectangle has to overwrite the corner
        // value. Box 1 is there to show that only the chosen box changes.
        const int i = f.add(10, 10, 1, -1, 0, 3);
        f.doc->modified = false;
        zl::BoxSettings s = goodBox();
        s.width = "120.5";
        s.height = "33";
        s.lineWidth = "1.2";
        s.shape = c.shape;
        s.radius = c.radius;
        s.shadow = c.shadow;
        s.grey = c.grey;
        s.shadowWidth = c.shadowWidth;
        zt::FakeUiPort ui;
        // The check comes first, as it is the step that can show a message; storing takes no port
        // to report through.
        ASSERT_TRUE(zl::checkBoxSettings(s, ui)) << int(c.shape);
        ASSERT_TRUE(zl::applyBoxSettings(s, *f.doc, i));
        const zl::Document& d = *f.doc;
        EXPECT_EQ(d.BoxXsize[i], 120.5f);
        EXPECT_EQ(d.BoxYsize[i], 33.0f);
        EXPECT_EQ(d.BoxWaku[i], 1.2f);
        EXPECT_EQ(d.BoxCorner[i], c.corner) << int(c.shape);
        EXPECT_EQ(d.BoxShadow[i], c.storedGrey) << int(c.shape);
        EXPECT_EQ(d.BoxShadowW[i], c.storedWidth) << int(c.shape);
        EXPECT_EQ(d.BoxX[i], 10.0f);
        // The first box keeps its width of 1.
        EXPECT_EQ(d.BoxXsize[1], 1.0f);
        EXPECT_TRUE(d.modified);
    }
}

TEST(BoxSettings, LoadedValuesPassOkUnchanged) {
    BoxFixture f;
    // A round trip through text: 40 is shown as 40.00 and read back as 40, and a corner of 4
    // becomes a rounded box of radius 4 and then 4 again.
    const int i = f.add(40, 25, 0.6f, 4, 50, 3);
    zt::FakeUiPort ui;
    const zl::BoxSettings s = zl::loadBoxSettings(*f.doc, i);
    ASSERT_TRUE(zl::checkBoxSettings(s, ui));
    ASSERT_TRUE(zl::applyBoxSettings(s, *f.doc, i));
    EXPECT_EQ(f.doc->BoxXsize[i], 40.0f);
    EXPECT_EQ(f.doc->BoxCorner[i], 4.0f);
    EXPECT_EQ(f.doc->BoxShadow[i], 50);
    EXPECT_EQ(f.doc->BoxShadowW[i], 3.0f);
    // There is one box, so number 2 names none and storing is refused.
    EXPECT_FALSE(zl::applyBoxSettings(s, *f.doc, 2));
}

} // namespace
