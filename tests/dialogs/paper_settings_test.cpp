// The paper form's value: what it shows of each orientation, the lowering of entries beyond a smaller
// paper, the standard buttons and what OK writes.
#include "doc_fixture.h"
#include "settings/paper_settings.h"

#include <gtest/gtest.h>

namespace {

// Gathers the four text fields in a fixed order, left, bottom, X axis, Y axis, which is the order
// of all the expected lists below.
std::array<std::string, 4> entries(const zl::PaperSettings& s) {
    return {s.left, s.bottom, s.xAxis, s.yAxis};
}

TEST(PaperSettings, SizesOfEachPaperAndOrientation) {
    // Orientation 0 is landscape and 1 portrait, which swaps the two sides. An unknown paper such
    // as 7 gives A4, and the unknown pair -1 and 5 gives A4 landscape.
    const struct {
        int pt, ps;
        float w, h;
    } cases[] = {
        {0, 0, 257, 182}, {0, 1, 182, 257}, {1, 0, 297, 210}, {1, 1, 210, 297}, {2, 0, 364, 257},
        {2, 1, 257, 364}, {3, 0, 420, 297}, {3, 1, 297, 420}, {7, 0, 297, 210}, {-1, 5, 297, 210},
    };
    for (const auto& c : cases) {
        const zl::PaperSize p = zl::paperSize(c.pt, c.ps);
        EXPECT_EQ(p.width, c.w) << c.pt << " " << c.ps;
        EXPECT_EQ(p.height, c.h) << c.pt << " " << c.ps;
    }
}

TEST(PaperSettings, ShowsThePairOfTheDocumentsOrientation) {
    auto doc = zt::newDocument();
    zl::PaperSettings s = zl::loadPaperSettings(*doc);
    EXPECT_EQ(s.paper, 1);
    EXPECT_EQ(s.orientation, 0);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"40", "30", "220", "150"}));

    doc->PS = 1;
    doc->PT = 2;
    // Only the portrait left margin is changed, so 12.5 appears beside the portrait defaults 40,
    // 140 and 220. This shows that the form reads the pair belonging to PS.
    doc->Xyohakutate = 12.5f;
    s = zl::loadPaperSettings(*doc);
    EXPECT_EQ(s.paper, 2);
    EXPECT_EQ(s.orientation, 1);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"12.5", "40", "140", "220"}));

    // Values a damaged file brings show as the nearest the form can hold.
    doc->PT = 9;
    doc->PS = 3;
    s = zl::loadPaperSettings(*doc);
    EXPECT_EQ(s.paper, 1);
    EXPECT_EQ(s.orientation, 0);
}

TEST(PaperSettings, OrientationRefillsFromTheDocument) {
    auto doc = zt::newDocument();
    doc->Xlengthtate = 150;
    zl::PaperSettings s = zl::loadPaperSettings(*doc);
    // A typed entry that has not been stored is lost on turning the paper: all four fields are
    // read again from the document, so 40 is back after the second turn.
    s.left = "99";
    zl::choosePaperOrientation(s, *doc, 1);
    EXPECT_EQ(s.orientation, 1);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"40", "40", "150", "220"}));
    zl::choosePaperOrientation(s, *doc, 0);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"40", "30", "220", "150"}));
}

TEST(PaperSettings, OrientationKeepsTheEntriesOnThePaper) {
    // Portrait values kept from A3 no longer fit A4 portrait.
    auto doc = zt::newDocument();
    doc->Ylengthtate = 400;
    doc->Xlengthtate = 250;
    zl::PaperSettings s = zl::loadPaperSettings(*doc);
    // The limiting happens when the orientation is chosen. A4 portrait is 210 by 297, so the X
    // axis drops from 250 to 210 and the Y axis from 400 to 297.
    zl::choosePaperOrientation(s, *doc, 1);
    EXPECT_EQ(s.xAxis, "210");
    EXPECT_EQ(s.yAxis, "297");
}

TEST(PaperSettings, SmallerPaperLowersTheEntriesBeyondIt) {
    // Left margin and X axis are limited by the paper's width, bottom margin and Y axis by its
    // height. Each entry is limited alone, not the sum of margin and axis: on 257 by 182 both 400
    // and 410 become 257. An entry that fits, like 100, stays as typed.
    const struct {
        int16_t from, orientation, to;
        std::array<std::string, 4> typed, shown;
    } cases[] = {
        // A3 landscape, a left margin of 400: A4 lowers it to 297.
        {3, 0, 1, {"400", "30", "220", "150"}, {"297", "30", "220", "150"}},
        {3, 0, 0, {"400", "290", "410", "200"}, {"257", "182", "257", "182"}},
        {3, 1, 0, {"290", "400", "100", "410"}, {"182", "257", "100", "257"}},
        // A larger paper leaves everything as it was.
        {0, 0, 3, {"257", "182", "257", "182"}, {"257", "182", "257", "182"}},
    };
    for (const auto& c : cases) {
        zl::PaperSettings s;
        s.paper = c.from;
        s.orientation = c.orientation;
        s.left = c.typed[0];
        s.bottom = c.typed[1];
        s.xAxis = c.typed[2];
        s.yAxis = c.typed[3];
        // Works on the typed entries and takes no document, so unlike a change of orientation it
        // does not discard them.
        zl::choosePaperSize(s, c.to);
        EXPECT_EQ(s.paper, c.to);
        EXPECT_EQ(entries(s), c.shown) << c.from << " to " << c.to;
    }
}

TEST(PaperSettings, StandardButtonsOfEachOrientation) {
    zl::PaperSettings s;
    // The value 1 marks the fields that a button must leave alone.
    s.left = s.bottom = s.xAxis = s.yAxis = "1";
    zl::setStandardMargins(s);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"40", "30", "1", "1"}));
    zl::setStandardAxisLengths(s);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"40", "30", "220", "150"}));
    s.orientation = 1;
    s.left = s.bottom = s.xAxis = s.yAxis = "1";
    zl::setStandardAxisLengths(s);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"1", "1", "140", "220"}));
    zl::setStandardMargins(s);
    EXPECT_EQ(entries(s), (std::array<std::string, 4>{"40", "40", "140", "220"}));
}

TEST(PaperSettings, OkWritesTheChosenOrientationOnly) {
    auto doc = zt::newDocument();
    doc->modified = false;
    zl::PaperSettings s = zl::loadPaperSettings(*doc);
    // The orientation has to be chosen before the entries are typed, since choosing it refills all
    // four.
    zl::choosePaperOrientation(s, *doc, 1);
    zl::choosePaperSize(s, 0);
    s.left = "25";
    s.bottom = "35.5";
    s.xAxis = "120";
    // An empty entry is stored as 0.
    s.yAxis = "";
    zl::applyPaperSettings(s, *doc);
    EXPECT_EQ(doc->PS, 1);
    EXPECT_EQ(doc->PT, 0);
    EXPECT_EQ(doc->Xyohakutate, 25);
    EXPECT_EQ(doc->Yyohakutate, 35.5f);
    EXPECT_EQ(doc->Xlengthtate, 120);
    EXPECT_EQ(doc->Ylengthtate, 0);
    // The landscape pair is kept for when the paper is turned back.
    EXPECT_EQ(doc->Xyohakuyoko, 40);
    EXPECT_EQ(doc->Yyohakuyoko, 30);
    EXPECT_EQ(doc->Xlengthyoko, 220);
    EXPECT_EQ(doc->Ylengthyoko, 150);
    // The working values and the paper follow: B5 portrait.
    EXPECT_EQ(doc->PaperWidth, 182);
    EXPECT_EQ(doc->PaperHeight, 257);
    EXPECT_EQ(doc->Xyohaku, 25);
    EXPECT_EQ(doc->Yyohaku, 35.5f);
    EXPECT_EQ(doc->Xlength, 120);
    EXPECT_TRUE(doc->modified);
}

} // namespace
