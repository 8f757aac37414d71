// Text labels: runs and raised or lowered characters, their sizes and places in all eight directions,
// the extent kept for the hit test, and measuring on a metafile.
#include "objects_fixture.h"

#include "painter_device.h"

#include <cmath>

using namespace zl;
using zt::RecordedPage;

namespace {

std::vector<zp::RecordedCall> textsOf(RecordedPage& p) {
    p.stage([&](RedrawTarget& t) { drawLabels(*p.doc, t); });
    return p.named("TextOut");
}

// The recording device measures every byte half the font height wide and the font height high.
double widthOf(const zp::RecordedCall& c) { return c.text.size() * std::abs(c.font.height) / 2.0; }

} // namespace

// With the reset options (60, 25, 20) a lowered character's top lies 0.52 of the full height below the
// line's top and a raised one's 0.198 above it, both at 60 % of the size.
TEST(Labels, SubscriptAndSuperscript) {
    RecordedPage p;
    zt::addLabel(*p.doc, "x_1^2", 50, 100);
    auto texts = textsOf(p);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "x");
    EXPECT_EQ(texts[1].text, "1");
    EXPECT_EQ(texts[2].text, "2");
    const double x0 = p.x(50), y0 = p.y(100);
    const double full = std::abs(texts[0].font.height);
    EXPECT_NEAR(full, 99, 1); // 10 mm at ten units to the mm
    EXPECT_NEAR(texts[0].args[0], x0, 1);
    EXPECT_NEAR(texts[0].args[1], y0, 1);
    for (int k = 1; k <= 2; ++k) EXPECT_NEAR(std::abs(texts[k].font.height), 0.6 * full, 1);
    const double wx = full / 2;
    EXPECT_NEAR(texts[1].args[0], x0 + wx, 1.5);
    EXPECT_NEAR(texts[1].args[1], y0 + 0.52 * full, 1.5);
    EXPECT_NEAR(texts[2].args[0], x0 + wx + 0.6 * wx, 1.5);
    EXPECT_NEAR(texts[2].args[1], y0 - 0.198 * full, 1.5);
}

TEST(Labels, RaiseDropAndSizeFollowTheOptions) {
    RecordedPage p;
    p.doc->Opval[kOpvalScriptSize] = 50;
    p.doc->Opval[kOpvalSuperscriptRise] = 0;
    p.doc->Opval[kOpvalSubscriptDrop] = 0;
    zt::addLabel(*p.doc, "a_b^c", 50, 100);
    auto texts = textsOf(p);
    ASSERT_EQ(texts.size(), 3u);
    const double full = std::abs(texts[0].font.height), y0 = p.y(100);
    EXPECT_NEAR(std::abs(texts[1].font.height), 0.5 * full, 1);
    EXPECT_NEAR(texts[1].args[1], y0 + 0.4 * full, 1.5);
    EXPECT_NEAR(texts[2].args[1], y0 + 0.065 * full, 1.5);
}

TEST(Labels, RunsReachToTheNextMarker) {
    struct Case {
        const char* label;
        std::vector<std::string> texts;
    } cases[] = {
        {"ab_cde", {"ab", "c", "de"}},
        {"ab^", {"ab"}}, // a caret at the end ends the text
        {"ab_", {"ab"}},
        {"^", {}},
        {"_^x", {"^", "x"}},                        // the marker's character may itself be a marker
        {"\x83\x5e\x83\x5f", {"\x83\x5e\x83\x5f"}}, // Shift-JIS trail bytes equal to '^' and '_'
        {"x_\x83\x5f!", {"x", "\x83\x5f", "!"}},    // a double-byte character is lowered whole
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordedPage p;
        zt::addLabel(*p.doc, c.label, 50, 100);
        auto texts = textsOf(p);
        std::vector<std::string> got;
        for (const auto& t : texts) got.push_back(t.text);
        EXPECT_EQ(got, c.texts);
    }
}

// Advancing and lowering turn with the direction: right and down for 0 and 5, up and right for 1 and 6,
// left and up for 2 and 7, down and left for 3 and 4. The font turns as the text engine's angle code says.
TEST(Labels, EightDirections) {
    struct Case {
        int16_t angle;
        int ax, ay, dx, dy;
        int escapement;
        bool vertical;
    } cases[] = {{0, 1, 0, 0, 1, 0, false},     {1, 0, -1, 1, 0, 900, false}, {2, -1, 0, 0, -1, 1800, false},
                 {3, 0, 1, -1, 0, 2700, false}, {4, 0, 1, -1, 0, 2700, true}, {5, 1, 0, 0, 1, 0, true},
                 {6, 0, -1, 1, 0, 900, true},   {7, -1, 0, 0, -1, 1800, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        RecordedPage p;
        zt::addLabel(*p.doc, "ab_c", 100, 100, 10, c.angle);
        auto texts = textsOf(p);
        ASSERT_EQ(texts.size(), 2u);
        const double x0 = p.x(100), y0 = p.y(100);
        const double full = std::abs(texts[0].font.height);
        const double along = widthOf(texts[0]), down = 0.52 * full;
        EXPECT_NEAR(texts[0].args[0], x0, 1);
        EXPECT_NEAR(texts[0].args[1], y0, 1);
        EXPECT_NEAR(texts[1].args[0], x0 + c.ax * along + c.dx * down, 1.5);
        EXPECT_NEAR(texts[1].args[1], y0 + c.ay * along + c.dy * down, 1.5);
        for (const auto& t : texts) {
            EXPECT_EQ(t.font.escapement, c.escapement);
            EXPECT_EQ(t.font.faceName[0] == '@', c.vertical);
        }
    }
}

TEST(Labels, FaceAndStyleReachTheFont) {
    RecordedPage p;
    const std::string mincho = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
    zt::addLabel(*p.doc, "abc", 50, 100, 10, 0, mincho, 3);
    auto texts = textsOf(p);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::string(texts[0].font.faceName), mincho);
    EXPECT_EQ(texts[0].font.weight, 700);
    EXPECT_EQ(texts[0].font.italic, 1);
    EXPECT_EQ(texts[0].font.charSet, 128);
}

// The extent kept for the hit test: the advances summed, the last run's height, in millimetres.
TEST(Labels, ExtentForTheHitTest) {
    RecordedPage p;
    zt::addLabel(*p.doc, "ab_c", 50, 100);
    zt::addLabel(*p.doc, "abcd", 50, 50, 20, 1);
    std::vector<LabelExtent> extents;
    p.stage([&](RedrawTarget& t) { drawLabels(*p.doc, t, &extents); });
    ASSERT_EQ(extents.size(), 3u);
    auto texts = p.named("TextOut");
    ASSERT_EQ(texts.size(), 3u);
    const double full = std::abs(texts[0].font.height);
    EXPECT_NEAR(extents[1].width, (full + 0.6 * full / 2) / 10, 0.15);
    EXPECT_NEAR(extents[1].height, full / 10, 0.15);
    const double big = std::abs(texts[2].font.height);
    EXPECT_NEAR(extents[2].width, 2 * big / 10, 0.15);
    EXPECT_NEAR(extents[2].height, big / 10, 0.15);
}

// A metafile cannot measure: texts are measured on a screen font instead, so the metafile gets the
// extents a device of its resolution would give.
TEST(Labels, MetafileMeasuresOnTheScreen) {
    const std::string text = "Wiiii_x^2 ABC";
    RecordedPage meta(kTargetMetafile);
    zt::addLabel(*meta.doc, text, 50, 100, 10, 0, "Arial");
    zt::addLabel(*meta.doc, text, 50, 50, 10, 4, "Arial", 1);
    std::vector<LabelExtent> onMeta;
    meta.stage([&](RedrawTarget& t) { drawLabels(*meta.doc, t, &onMeta); });
    ASSERT_EQ(meta.named("TextOut").size(), 8u); // four runs each

    // The same labels measured on a raster device of the metafile's 576 units per inch.
    HDC raster = zp::createMemoryDC(8, 8, 576);
    ASSERT_NE(raster, 0);
    std::vector<LabelExtent> onRaster;
    {
        RedrawTarget t(kTargetPrinter, raster, 0, zt::transformFor(kTargetPrinter, *meta.doc, 576));
        zb::printstrCinit(raster, kTargetPrinter, 0);
        drawLabels(*meta.doc, t, &onRaster);
        zb::printstrCend();
    }
    DeleteDC(raster);
    ASSERT_EQ(onRaster.size(), 3u);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(onMeta[i].width, 10);
        EXPECT_NEAR(onMeta[i].width, onRaster[i].width, 0.04 * onRaster[i].width);
        EXPECT_NEAR(onMeta[i].height, onRaster[i].height, 0.04 * onRaster[i].height);
    }
}

TEST(Labels, DamagedValuesAreHarmless) {
    RecordedPage p;
    zt::addLabel(*p.doc, "abc", std::nanf(""), 100);
    zt::addLabel(*p.doc, "abc", 50, 100, std::numeric_limits<float>::infinity(), 77);
    zt::addLabel(*p.doc, "abc", 1e30f, -1e30f, -5);
    p.doc->Labelkazu = 300;
    auto texts = textsOf(p);
    for (const auto& t : texts) {
        EXPECT_LE(std::abs(t.args[0]), 30000);
        EXPECT_LE(std::abs(t.args[1]), 30000);
    }
}
