// The axis dialogs without their windows: what the axis form, the tick form and the partial
// magnification form show of a document, what they refuse and in which order, and what OK writes.
#include "settings/axis_settings.h"

#include "doc_fixture.h"
#include "fake_uiport.h"
#include "fit/least_squares.h"
#include "io/graphfile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using zl::Axis;
using zl::AxisSettings;
using zl::TickSettings;

// Hands back a reference into t, so a test can change one axis of the form in place. The value of
// an Axis serves as the index of its entry in axes, and the reference is good only as long as t
// lives.
zl::AxisTicks& ticksOf(TickSettings& t, Axis a) { return t.axes[size_t(a)]; }

// A document off its reset values, with every axis telling itself apart.
std::unique_ptr<zl::Document> axisDocument() {
    // Fields not set below keep the values of newDocument, and the load test relies on some of
    // them too: the Y grid pitch of 100, the MY short pitch of 50 and the SX numbers being
    // switched off.
    auto doc = zt::newDocument();
    doc->XScalemin = 10;
    doc->XScalemax = 30;
    doc->YScalemin = -4;
    doc->YScalemax = 8;
    doc->SXScalemin = 1;
    doc->SXScalemax = 100;
    doc->SYScalemin = 2;
    doc->SYScalemax = 20;
    doc->JikuStyle = 5;
    doc->JikuCrossX = 10;
    doc->JikuCrossY = 2.5f;
    doc->KoushiX = 2.5f;
    // The document stores a switch as -1 for on and 0 for off, while the form settings hold a
    // bool.
    doc->KoushiYFlag = -1;
    doc->NMemhMY1 = -4;
    doc->NMemhMY2 = 8;
    doc->NMemPMY = 4;
    // The check fields count the other way round from the form's wording: -1 here loads as
    // classes[1].off being true, so the long MY ticks are not drawn.
    doc->LMCheckMY = -1;
    doc->MemTypeMY = 1;
    doc->MaxMFlagMY = -1;
    doc->LogMemoriMY = 7; // out of range: shown and kept as linear
    doc->LogMemoriSX = 1;
    // Parte gives each axis four slots in a row: factor, start, end and tick factor. The axes
    // follow in the order MX, MY, SX, SY, so slot 4 is the factor of MY.
    doc->Parte[4] = 2;
    doc->Opval[zl::kOpvalNumberSize] = 6;
    doc->Opval[zl::kOpvalSuperscriptRise] = 40;
    return doc;
}

TEST(AxisSettingsLoad, ShowsTheDocument) {
    auto doc = axisDocument();
    const AxisSettings s = zl::loadAxisSettings(*doc);
    EXPECT_EQ(s.logicX1, "10");
    EXPECT_EQ(s.logicX2, "30");
    EXPECT_EQ(s.logicY1, "-4");
    EXPECT_EQ(s.logicY2, "8");
    EXPECT_EQ(s.koushiX, "2.5");
    EXPECT_EQ(s.koushiY, "100");
    EXPECT_FALSE(s.koushiXFlag);
    EXPECT_TRUE(s.koushiYFlag);
    EXPECT_EQ(s.jikuStyle, 5);
    EXPECT_FLOAT_EQ(s.crossX, 10);
    EXPECT_FLOAT_EQ(s.crossY, 2.5f);
    EXPECT_EQ(s.ticks.sxMin, "1");
    EXPECT_EQ(s.ticks.syMax, "20");
    EXPECT_FLOAT_EQ(s.ticks.Parte[4], 2);
    EXPECT_FLOAT_EQ(s.opval[zl::kOpvalNumberSize], 6);

    const zl::AxisTicks& my = s.ticks.axes[size_t(Axis::MY)];
    // The three classes of an axis are the numbered ticks from the NM fields, then the long ones
    // (LM) and the short ones (SM). Ends and pitch are held as text, as they stand in the form.
    EXPECT_EQ(my.classes[0].from, "-4");
    EXPECT_EQ(my.classes[0].to, "8");
    EXPECT_EQ(my.classes[0].pitch, "4");
    EXPECT_FALSE(my.classes[0].off);
    EXPECT_TRUE(my.classes[1].off);
    EXPECT_EQ(my.classes[2].pitch, "50");
    EXPECT_EQ(my.memType, 1);
    EXPECT_FALSE(my.minTick);
    EXPECT_TRUE(my.maxTick);
    EXPECT_EQ(my.logMemori, 0);
    EXPECT_EQ(s.ticks.axes[size_t(Axis::SX)].logMemori, 1);
    // Nothing in axisDocument sets this; a fresh document has the numbers of the SX axis switched
    // off.
    EXPECT_TRUE(s.ticks.axes[size_t(Axis::SX)].classes[0].off);
    EXPECT_EQ(s.ticks.axes[size_t(Axis::SX)].memType, 1);
}

// The axis form's OK and the tick button: one message at most, the ranges before the grid.
struct OkCase {
    const char* what;
    // Runs on freshly loaded settings, so a case spells out just the fields that differ from an
    // acceptable form.
    std::function<void(AxisSettings&)> change;
    const char* message; // nullptr: accepted
};

class AxisFormOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(AxisFormOk, RefusesWithTheFirstMessage) {
    const OkCase& c = GetParam();
    auto doc = zt::newDocument();
    // Loaded anew for each case, which keeps one case's change from reaching the next.
    AxisSettings s = zl::loadAxisSettings(*doc);
    c.change(s);
    zt::FakeUiPort ui;
    EXPECT_EQ(zl::checkAxisSettings(s, ui), c.message == nullptr) << c.what;
    if (!c.message) {
        EXPECT_TRUE(ui.messages.empty()) << c.what;
        return;
    }
    // An assertion that ends the test, because the lines after it read messages[0]. It also proves
    // that a form with several faults still gives a single message.
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.what;
    EXPECT_EQ(ui.messages[0].caption, "Zep-Graph");
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
}

// Shared by both forms: the tick form gives the same text for a bad secondary range.
constexpr const char* kRange = "論理座標の値が不適当です";
constexpr const char* kGrid = "格子のピッチの値が不適当です";

// The cases lean on the fixture's ranges, which run from 0 to 1000 on both axes: an X end of "0"
// or a Y start of "1000.0" makes the two ends equal in value. The empty X start shows that a blank
// is refused for itself, since counting it as 0 would leave the valid range 0 to 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisFormOk,
    ::testing::Values(
        OkCase{"as loaded", [](AxisSettings&) {}, nullptr},
        OkCase{"equal X ends", [](AxisSettings& s) { s.logicX2 = "0"; }, kRange},
        OkCase{"equal Y ends written differently", [](AxisSettings& s) { s.logicY1 = "1000.0"; }, kRange},
        OkCase{"empty X start", [](AxisSettings& s) { s.logicX1.clear(); }, kRange},
        OkCase{"empty Y end", [](AxisSettings& s) { s.logicY2.clear(); }, kRange},
        OkCase{"reversed X axis",
               [](AxisSettings& s) {
                   // A start above the end is a legal range. Equal or empty ends are what the
                   // check turns down.
                   s.logicX1 = "5";
                   s.logicX2 = "-5";
               },
               nullptr},
        OkCase{"X grid drawn at pitch 0",
               [](AxisSettings& s) {
                   // The flag has to be set along with the pitch, because the pitch of a grid that
                   // is not drawn is not checked, as a later case shows.
                   s.koushiXFlag = true;
                   s.koushiX = "0";
               },
               kGrid},
        OkCase{"Y grid drawn with an empty pitch",
               [](AxisSettings& s) {
                   s.koushiYFlag = true;
                   s.koushiY.clear();
               },
               kGrid},
        OkCase{"pitch 0 of a grid not drawn", [](AxisSettings& s) { s.koushiX = "0"; }, nullptr},
        OkCase{"ranges before the grid",
               [](AxisSettings& s) {
                   // Both faults are present at once: the X grid has pitch 0 and the Y range is 0
                   // to 0. The range message wins and the grid message does not follow it.
                   s.koushiXFlag = true;
                   s.koushiX = "0";
                   s.logicY2 = "0";
               },
               kRange}));

TEST(AxisFormTicksButton, ChecksTheRangesUnderItsOwnCaption) {
    auto doc = zt::newDocument();
    AxisSettings s = zl::loadAxisSettings(*doc);
    zt::FakeUiPort ui;
    s.koushiXFlag = true;
    s.koushiX = "0"; // the grid is OK's business only
    // A pass here must leave no message behind; the count of one after the second call covers both
    // calls.
    EXPECT_TRUE(zl::checkRangesForTicks(s, ui));
    // Equals the loaded X end of 1000, so the range collapses to a point.
    s.logicX1 = "1000";
    EXPECT_FALSE(zl::checkRangesForTicks(s, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kRange);
    EXPECT_EQ(ui.messages[0].caption, "You must be joking!");
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
}

// Choosing a kind puts the axes where its picture shows them: on the sides at the minimum of the
// range as typed, in the middle of it for the middle lines.
struct KindCase {
    int16_t kind;
    // crossX is the X value at which the vertical axis stands, crossY the Y value at which the
    // horizontal one lies.
    float crossX, crossY;
};

class AxisKindChoice : public ::testing::TestWithParam<KindCase> {};

TEST_P(AxisKindChoice, SetsTheCrossing) {
    const KindCase& c = GetParam();
    auto doc = zt::newDocument();
    AxisSettings s = zl::loadAxisSettings(*doc);
    s.logicX1 = "10";
    s.logicX2 = "30";
    s.logicY1 = "-4";
    s.logicY2 = "8";
    // 99 lies outside both ranges, so a crossing that the choice did not write is easy to tell
    // from one it did.
    s.crossX = 99;
    s.crossY = 99;
    zl::chooseAxisKind(s, c.kind);
    EXPECT_EQ(s.jikuStyle, c.kind);
    EXPECT_FLOAT_EQ(s.crossX, c.crossX) << "kind " << c.kind;
    EXPECT_FLOAT_EQ(s.crossY, c.crossY) << "kind " << c.kind;
}

// With X from 10 to 30 and Y from -4 to 8, the minimum corner is (10, -4) and the middle is (20,
// 2). Kinds 4 and 5 have a horizontal middle line and take Y = 2, kinds 6 and 7 a vertical one and
// take X = 20, kinds 8 and 9 have both. Kind 10 shows no axis and leaves the crossing at 99.
INSTANTIATE_TEST_SUITE_P(Kinds, AxisKindChoice,
                         ::testing::Values(KindCase{0, 10, -4}, KindCase{1, 10, -4}, KindCase{2, 10, -4},
                                           KindCase{3, 10, -4}, KindCase{4, 10, 2}, KindCase{5, 10, 2},
                                           KindCase{6, 20, -4}, KindCase{7, 20, -4}, KindCase{8, 20, 2},
                                           KindCase{9, 20, 2}, KindCase{10, 99, 99}));

TEST(AxisKinds, OfferTheAxesOfTheirPictures) {
    // Bottom, left, top, right, horizontal middle, vertical middle.
    const char* offered[zl::kAxisKinds] = {"100000", "010000", "110000", "111100", "010010", "111110",
                                           "100001", "111101", "000011", "111111", "000000"};
    // Marks the axes whose position the user can set, again one digit per image. They are a subset
    // of the offered ones: kind 2 offers the bottom and left axes but lets neither be placed.
    const char* position[zl::kAxisKinds] = {"100000", "010000", "000000", "000000", "000010", "000010",
                                            "000001", "000001", "000011", "000011", "000000"};
    for (int16_t k = 0; k < zl::kAxisKinds; ++k) {
        std::string got, pos;
        for (int i = 0; i < zl::kAxisImages; ++i) {
            got += zl::axisImageOffered(k, i) ? '1' : '0';
            pos += zl::axisPositionShown(k, i) ? '1' : '0';
        }
        EXPECT_EQ(got, offered[k]) << "kind " << k;
        EXPECT_EQ(pos, position[k]) << "kind " << k;
    }
    // A kind or image past the end of the tables gives false, so a caller may ask without checking
    // the range first.
    EXPECT_FALSE(zl::axisImageOffered(11, 0));
    EXPECT_FALSE(zl::axisImageOffered(3, 6));
    EXPECT_EQ(zl::firstOfferedImage(8), 4);
    // Kind 10 offers no image, and -1 says so. A caller has to test for it before using the result
    // as an index.
    EXPECT_EQ(zl::firstOfferedImage(10), -1);
    // The middle lines share their settings with the main axes: images 0 and 4 both edit MX,
    // images 1 and 5 both edit MY.
    const Axis edits[zl::kAxisImages] = {Axis::MX, Axis::MY, Axis::SX, Axis::SY, Axis::MX, Axis::MY};
    for (int i = 0; i < zl::kAxisImages; ++i) EXPECT_EQ(zl::axisOfImage(i), edits[i]) << "image " << i;
}

TEST(TickForm, OpensOnTheAxisFormsValues) {
    auto doc = axisDocument();
    AxisSettings s = zl::loadAxisSettings(*doc);
    // These changes are made to the settings and not to the document, so the tick form must read
    // the axis form's pending values to pass.
    s.logicX2 = "40";
    s.crossY = 3;
    // Image 3 is the right axis, which kind 5 offers, so the form may open on it.
    s.ticks.shownImage = 3;
    TickSettings t = zl::openTickSettings(s);
    EXPECT_EQ(t.kind, 5);
    EXPECT_EQ(t.xMax, "40");
    EXPECT_EQ(t.crossY, "3");
    EXPECT_EQ(t.crossX, "10");
    EXPECT_EQ(t.shownImage, 3); // the last clicked axis
    zl::chooseAxisKind(s, 8);
    // Kind 8 offers images 4 and 5 alone. The remembered image 3 is no longer among them, so the
    // form falls back to firstOfferedImage, which is 4.
    EXPECT_EQ(zl::openTickSettings(s).shownImage, 4); // the right axis is gone: the first one left
}

// The tick form's OK looks at the axes the kind shows, in the order of the sample, and names the
// first that fails.
struct TickOkCase {
    const char* what;
    int16_t kind;
    std::function<void(TickSettings&)> change;
    const char* message;
    // The image that a refusal must bring up. Accepted cases do not read it and are held against
    // the image shown before the check.
    int shown;
};

class TickFormOk : public ::testing::TestWithParam<TickOkCase> {};

TEST_P(TickFormOk, RefusesAndShowsTheAxis) {
    const TickOkCase& c = GetParam();
    auto doc = zt::newDocument();
    AxisSettings s = zl::loadAxisSettings(*doc);
    // Chosen before the tick form opens, because the form takes over the kind and its first shown
    // image from these settings.
    zl::chooseAxisKind(s, c.kind);
    TickSettings t = zl::openTickSettings(s);
    const int before = t.shownImage;
    c.change(t);
    zt::FakeUiPort ui;
    EXPECT_EQ(zl::checkTickSettings(t, ui), c.message == nullptr) << c.what;
    if (!c.message) {
        EXPECT_TRUE(ui.messages.empty()) << c.what;
        EXPECT_EQ(t.shownImage, before) << c.what;
        return;
    }
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].text, c.message) << c.what;
    EXPECT_EQ(ui.messages[0].caption, "Zep-Graph");
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    // Refusing also moves the form to the failing axis, so the user sees the field that the
    // message is about.
    EXPECT_EQ(t.shownImage, c.shown) << c.what;
}

constexpr const char* kPitch = "ピッチの値が不正です";

// Which image is named depends on the kind: a bad MX pitch gives image 0 under kind 3 but image 4
// under kind 8, where MX is the horizontal middle line. Kind 2 shows the bottom and left axes, so
// faults on SX pass there, both in a pitch and in the secondary range.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickFormOk,
    ::testing::Values(
        TickOkCase{"as loaded", 3, [](TickSettings&) {}, nullptr, 0},
        TickOkCase{"left axis numbered pitch 0", 2,
                   [](TickSettings& t) { ticksOf(t, Axis::MY).classes[0].pitch = "0"; }, kPitch, 1},
        TickOkCase{"bottom axis short pitch empty", 3,
                   [](TickSettings& t) { ticksOf(t, Axis::MX).classes[2].pitch.clear(); }, kPitch, 0},
        TickOkCase{"pitch 0 of ticks not drawn", 3,
                   [](TickSettings& t) {
                       // Unlike the grid in the axis form, a tick class that is switched off still
                       // needs a valid pitch.
                       ticksOf(t, Axis::SY).classes[1].pitch = "0";
                       ticksOf(t, Axis::SY).classes[1].off = true;
                   },
                   kPitch, 3},
        TickOkCase{"top axis long pitch 0", 3,
                   [](TickSettings& t) { ticksOf(t, Axis::SX).classes[1].pitch = "0"; }, kPitch, 2},
        TickOkCase{"a hidden axis is not looked at", 2,
                   [](TickSettings& t) { ticksOf(t, Axis::SX).classes[0].pitch = "0"; }, nullptr, 0},
        TickOkCase{"middle X axis", 8, [](TickSettings& t) { ticksOf(t, Axis::MX).classes[0].pitch = "0"; },
                   kPitch, 4},
        TickOkCase{"first offending axis in sample order", 3,
                   [](TickSettings& t) {
                       // SY is changed first but is image 3, while MY is image 1. The result of 1
                       // shows that the order of the sample decides.
                       ticksOf(t, Axis::SY).classes[0].pitch = "0";
                       ticksOf(t, Axis::MY).classes[0].pitch = "0";
                   },
                   kPitch, 1},
        TickOkCase{"secondary range with equal ends", 3, [](TickSettings& t) { t.syMax = t.syMin; }, kRange,
                   3},
        TickOkCase{"secondary range with an empty end", 9, [](TickSettings& t) { t.sxMin.clear(); }, kRange,
                   2},
        TickOkCase{"secondary range of a hidden axis", 2, [](TickSettings& t) { t.sxMin.clear(); }, nullptr,
                   0}));

TEST(TickForm, CommitTakesValuesAndCrossing) {
    auto doc = zt::newDocument();
    AxisSettings s = zl::loadAxisSettings(*doc);
    zl::chooseAxisKind(s, 8);
    TickSettings t = zl::openTickSettings(s);
    // Kind 8 had put the crossing in the middle of 0 to 1000, at 500, so 125 can only come from
    // the text typed here.
    t.crossX = "125";
    t.crossY.clear();
    ticksOf(t, Axis::MX).logMemori = 1;
    t.shownImage = 5;
    zl::commitTickSettings(s, t);
    EXPECT_FLOAT_EQ(s.crossX, 125);
    // An emptied crossing field is taken as 0; it is not refused and does not keep the earlier
    // 500.
    EXPECT_FLOAT_EQ(s.crossY, 0);
    EXPECT_EQ(s.ticks.axes[size_t(Axis::MX)].logMemori, 1);
    // The last shown axis is part of what is committed. Kind 8 offers image 5, so reopening lands
    // on it again.
    EXPECT_EQ(zl::openTickSettings(s).shownImage, 5);
}

TEST(BubunForm, OpensOnTheWholeRangeForFactorsZeroAndOne) {
    auto doc = axisDocument();
    AxisSettings s = zl::loadAxisSettings(*doc);
    TickSettings t = zl::openTickSettings(s);
    // Factors 0 and 1 both mean that nothing is stretched. The form then offers the full axis
    // range with both factors at 1, and the leftover start of 12 in the next slot is ignored.
    t.Parte[0] = 1;  // MX: factor 1
    t.Parte[1] = 12; // a stretch that is not shown
    t.Parte[8] = 0;  // SX: never set
    t.Parte[4] = 2;  // MY: set
    t.Parte[5] = -2;
    t.Parte[6] = 3;
    t.Parte[7] = 0.5f;
    struct Case {
        int image;
        const char *from, *to, *factor, *tickFactor;
        // The first of the four Parte slots that belong to the axis, so 0, 4, 8 or 12. Images 0
        // and 4 share a base, as do 1 and 5, because they edit the same axis.
        int base;
    } cases[] = {{0, "10", "30", "1", "1", 0},  {4, "10", "30", "1", "1", 0},  {2, "1", "100", "1", "1", 8},
                 {1, "-2", "3", "2", "0.5", 4}, {5, "-2", "3", "2", "0.5", 4}, {3, "2", "20", "1", "1", 12}};
    for (const Case& c : cases) {
        const zl::BubunSettings b = zl::openBubun(t, c.image);
        EXPECT_EQ(b.from, c.from) << "image " << c.image;
        EXPECT_EQ(b.to, c.to) << "image " << c.image;
        EXPECT_EQ(b.factor, c.factor) << "image " << c.image;
        EXPECT_EQ(b.tickFactor, c.tickFactor) << "image " << c.image;
        EXPECT_EQ(b.parteBase, c.base) << "image " << c.image;
    }
    // The main range as typed in the axis form, not as stored.
    s.logicY2 = "50";
    // The document still has a Y maximum of 8; the 50 exists in the axis form's text alone.
    EXPECT_FLOAT_EQ(zl::openBubun(zl::openTickSettings(s), 1).axisMax, 50);
}

struct BubunCase {
    const char *from, *to, *factor, *tickFactor;
    const char* message;
};

class BubunOk : public ::testing::TestWithParam<BubunCase> {};

constexpr const char* kFactor = "拡大／縮小率は 0.01～10 の値にしてください";
constexpr const char* kTickFactor = "目盛間隔の倍率は 0.01～10 の値または０にしてください";
constexpr const char* kStretch = "拡大／縮小の範囲が，座標軸の範囲をはずれています。";

TEST_P(BubunOk, ChecksInOrder) {
    const BubunCase& c = GetParam();
    zl::BubunSettings b;
    b.axisMin = 100; // a reversed axis: its range is 0..100 all the same
    b.axisMax = 0;
    b.from = c.from;
    b.to = c.to;
    b.factor = c.factor;
    b.tickFactor = c.tickFactor;
    zt::FakeUiPort ui;
    EXPECT_EQ(zl::checkBubun(b, ui), c.message == nullptr);
    if (c.message) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].caption, "Zep-Graph");
        EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    } else {
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Both limits are part of the allowed factors: 0.01 and 10 pass, 0.009 and 10.5 do not. The tick
// factor allows 0 as well, yet still refuses 0.005. A stretch may touch the ends of the axis, as 0
// to 100 does. The last case breaks all three rules and gets the factor's message, so the factor
// is checked first.
INSTANTIATE_TEST_SUITE_P(
    Cases, BubunOk,
    ::testing::Values(BubunCase{"20", "40", "2", "0.5", nullptr},
                      BubunCase{"0", "100", "0.01", "10", nullptr}, BubunCase{"20", "40", "10", "0", nullptr},
                      BubunCase{"20", "40", "0.009", "1", kFactor}, BubunCase{"20", "40", "", "1", kFactor},
                      BubunCase{"20", "40", "-2", "1", kFactor}, BubunCase{"20", "40", "10.5", "1", kFactor},
                      BubunCase{"20", "40", "2", "0.005", kTickFactor},
                      BubunCase{"20", "40", "2", "-1", kTickFactor},
                      BubunCase{"20", "40", "2", "11", kTickFactor},
                      BubunCase{"-1", "40", "2", "1", kStretch}, BubunCase{"20", "100.5", "2", "1", kStretch},
                      BubunCase{"200", "-5", "0", "0.001", kFactor}));

TEST(BubunForm, SwapsTheEndsBeforeItChecks) {
    zl::BubunSettings b;
    b.axisMin = 0;
    b.axisMax = 100;
    b.from = "60";
    b.to = "20";
    b.factor = "0"; // refused: the swap shows all the same
    b.tickFactor = "1";
    zt::FakeUiPort ui;
    EXPECT_FALSE(zl::checkBubun(b, ui));
    EXPECT_EQ(b.from, "20");
    EXPECT_EQ(b.to, "60");

    b.factor = "3";
    // Selects the SY slots: applyBubun writes factor, start, end and tick factor to Parte[12] up
    // to Parte[15].
    b.parteBase = 12;
    ASSERT_TRUE(zl::checkBubun(b, ui));
    TickSettings t;
    zl::applyBubun(t, b);
    EXPECT_FLOAT_EQ(t.Parte[12], 3);
    EXPECT_FLOAT_EQ(t.Parte[13], 20);
    EXPECT_FLOAT_EQ(t.Parte[14], 60);
    EXPECT_FLOAT_EQ(t.Parte[15], 1);
    EXPECT_FLOAT_EQ(t.Parte[0], 0);
}

TEST(AxisSettingsApply, WritesEveryField) {
    auto doc = zt::newDocument();
    AxisSettings s = zl::loadAxisSettings(*doc);
    s.logicX1 = "-5";
    s.logicX2 = "5";
    s.logicY1 = "1";
    s.logicY2 = "100";
    s.koushiX = "0.5";
    s.koushiXFlag = true;
    // Has to come after the ranges are typed, since the crossing is worked out from them: the
    // middle of -5 to 5 is 0 and the middle of 1 to 100 is 50.5.
    zl::chooseAxisKind(s, 8);
    TickSettings t = zl::openTickSettings(s);
    zl::AxisTicks& my = ticksOf(t, Axis::MY);
    my.classes[0] = {"1", "100", "10", false};
    my.classes[2].off = true;
    my.memType = 1;
    my.minTick = true;
    my.logMemori = 1;
    t.sxMin = "-50";
    t.syMax = "7";
    // Replaces the 0 from the chosen kind. The Y crossing is left alone and must survive the way
    // through the form's text as 50.5.
    t.crossX = "2";
    t.Parte[1] = 3;
    zl::commitTickSettings(s, t);
    s.opval[zl::kOpvalAxisWidth] = 1.2f;
    s.opval[zl::kOpvalSingleZero] = 1;
    s.opval[zl::kOpvalScriptSize] = 99; // not the details form's: stays

    zl::applyAxisSettings(*doc, s);
    EXPECT_FLOAT_EQ(doc->XScalemin, -5);
    EXPECT_FLOAT_EQ(doc->XScalemax, 5);
    EXPECT_FLOAT_EQ(doc->YScalemin, 1);
    EXPECT_FLOAT_EQ(doc->YScalemax, 100);
    EXPECT_FLOAT_EQ(doc->KoushiX, 0.5f);
    EXPECT_EQ(doc->KoushiXFlag, -1);
    EXPECT_EQ(doc->KoushiYFlag, 0);
    EXPECT_EQ(doc->JikuStyle, 8);
    // The crossing goes into two pairs of fields, JikuCrXM with JikuCrYM and JikuCrossX with
    // JikuCrossY, and both pairs must agree afterwards.
    EXPECT_FLOAT_EQ(doc->JikuCrXM, 2);
    EXPECT_FLOAT_EQ(doc->JikuCrYM, 50.5f);
    EXPECT_FLOAT_EQ(doc->JikuCrossX, 2);
    EXPECT_FLOAT_EQ(doc->JikuCrossY, 50.5f);
    EXPECT_FLOAT_EQ(doc->NMemhMY1, 1);
    EXPECT_FLOAT_EQ(doc->NMemhMY2, 100);
    EXPECT_FLOAT_EQ(doc->NMemPMY, 10);
    EXPECT_EQ(doc->NMCheckMY, 0);
    // Switching a class off writes -1 to its check field, whereas the numbered class with off at
    // false gives 0 in NMCheckMY.
    EXPECT_EQ(doc->SMCheckMY, -1);
    EXPECT_EQ(doc->MemTypeMY, 1);
    EXPECT_EQ(doc->MinMFlagMY, -1);
    EXPECT_EQ(doc->MaxMFlagMY, 0);
    EXPECT_EQ(doc->LogMemoriMY, 1);
    EXPECT_EQ(doc->NMCheckSX, -1);
    EXPECT_FLOAT_EQ(doc->SXScalemin, -50);
    EXPECT_FLOAT_EQ(doc->SYScalemax, 7);
    EXPECT_FLOAT_EQ(doc->Parte[1], 3);
    EXPECT_FLOAT_EQ(doc->Opval[zl::kOpvalAxisWidth], 1.2f);
    EXPECT_FLOAT_EQ(doc->Opval[zl::kOpvalSingleZero], 1);
    // Holds the document's own 60 and not the 99 put into the settings, so Opval must not be
    // copied over as a whole.
    EXPECT_FLOAT_EQ(doc->Opval[zl::kOpvalScriptSize], 60);
    EXPECT_FALSE(doc->modified); // the main window's OK marks it
}

// An axis on a side of the plot area stays on it when the range is changed without choosing the
// kind again; a placed one stays where it was put.
TEST(AxisSettingsApply, SideAxesFollowTheRange) {
    struct Case {
        int16_t kind;
        float crossX, crossY;
    } cases[] = {{3, -5, 1}, {2, -5, 1}, {0, -5, 7}, {1, 7, 1}, {4, -5, 7}, {7, 7, 1}, {9, 7, 7}, {10, 7, 7}};
    for (const Case& c : cases) {
        auto doc = zt::newDocument();
        doc->JikuStyle = c.kind;
        doc->JikuCrossX = 7;
        doc->JikuCrossY = 7;
        AxisSettings s = zl::loadAxisSettings(*doc);
        s.logicX1 = "-5";
        s.logicY1 = "1";
        zl::applyAxisSettings(*doc, s);
        EXPECT_FLOAT_EQ(doc->JikuCrossX, c.crossX) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(doc->JikuCrossY, c.crossY) << "kind " << c.kind;
    }
}

TEST(AxisSettingsApply, UnchangedValuesLeaveTheGraphAsItWas) {
    auto doc = axisDocument();
    doc->JikuCrXM = doc->JikuCrossX; // the crossing of the dialog is written back as it is drawn
    doc->JikuCrYM = doc->JikuCrossY;
    // The 7 from axisDocument loads as 0 and would be written back as 0, which is a real change to
    // the file text.
    doc->LogMemoriMY = 0;
    const std::string before = zl::graphFileText(*doc);
    // Load followed by apply has to be lossless, or pressing OK without an edit would alter the
    // graph.
    zl::applyAxisSettings(*doc, zl::loadAxisSettings(*doc));
    EXPECT_EQ(zl::graphFileText(*doc), before);
}

TEST(AxisSettingsCancel, LeavesTheDocumentAlone) {
    auto doc = axisDocument();
    const std::string before = zl::graphFileText(*doc);
    AxisSettings s = zl::loadAxisSettings(*doc);
    zl::chooseAxisKind(s, 9);
    TickSettings t = zl::openTickSettings(s);
    ticksOf(t, Axis::MX).classes[0].pitch = "3";
    zl::BubunSettings b = zl::openBubun(t, 0);
    b.factor = "4";
    zt::FakeUiPort ui;
    // The stretch still covers the whole MX range, so factor 4 is accepted and applyBubun works on
    // checked values.
    ASSERT_TRUE(zl::checkBubun(b, ui));
    zl::applyBubun(t, b);
    // Everything up to this step lives in copies. Leaving out applyAxisSettings is all that Cancel
    // amounts to, so no earlier step may touch the document.
    zl::commitTickSettings(s, t);
    EXPECT_EQ(zl::graphFileText(*doc), before);
    EXPECT_FALSE(doc->modified);
}

TEST(AxisDialogAccepted, MarksModifiedChecksTheScaleAndRefitsTheLines) {
    auto doc = zt::newDocument();
    const int c = zt::addCurve(*doc, {1, 2, 3}, {2, 4, 6});
    doc->Gridata[c][zl::kConnection] = zl::kLeastSquaresConnection;
    AxisSettings s = zl::loadAxisSettings(*doc);
    s.logicX2 = "4";
    // The Y range becomes 0 to 2, with a half span of 1. The data reach 6, which is above 2 + 1 =
    // 3, so the scale is adjusted; X data up to 3 fit into 0 to 4, and that end stays.
    s.logicY2 = "2"; // the Y data reach beyond half a span above the axis
    zt::FakeUiPort ui;
    int16_t scaleState = 0;
    zl::axisDialogAccepted(*doc, s, ui, scaleState);
    EXPECT_TRUE(doc->modified);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "データのＹの値が大きすぎます。\nグラフのスケールを調整します。");
    EXPECT_EQ(scaleState, 1);
    EXPECT_FLOAT_EQ(doc->XScalemax, 4);
    EXPECT_GE(doc->YScalemax, 6);
    // Slots 1 and 2 hold the X ends of the fitted line, slots 3 and 4 its slope and intercept. The
    // points (1, 2), (2, 4) and (3, 6) lie on y = 2x, which gives 1, 3, 2 and 0.
    EXPECT_FLOAT_EQ(doc->LSQX[c][1], 1);
    EXPECT_FLOAT_EQ(doc->LSQX[c][2], 3);
    EXPECT_FLOAT_EQ(doc->LSQX[c][3], 2);
    EXPECT_FLOAT_EQ(doc->LSQX[c][4], 0);
}

} // namespace
