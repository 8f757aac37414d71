// The redraw sequence: its stages in order with their names, and what the screen adds to the page.
#include "fake_uiport.h"
#include "handles.h"
#include "redraw_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zl;

namespace {

// Redraws the screen at 96 dpi and returns the status texts in the order the port received them,
// one for each stage that announced itself. The texts live in the port, so they outlast the DC.
std::vector<std::string> stagesOf(const Document& doc, const CanvasState& state) {
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    zt::FakeUiPort ui;
    redrawScreen(doc, hdc, 0, state, RedrawSettings{}, &ui);
    DeleteDC(hdc);
    return ui.statusTexts;
}

// Only the counts are set; the entries keep what newDocument gave them. A count above zero is
// enough for the box, text, line and symbol stages to run.
void addEveryObject(Document& doc) { doc.BoxKazu = doc.Labelkazu = doc.Honsu = doc.KigouKazu = 1; }

TEST(RedrawSequence, StagesRunInOrderWithTheirNames) {
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {0, 1000}, {0, 1000});
    addEveryObject(*doc);
    CanvasState state;
    // The strings are compared exactly, half-width characters included, so a status text changed
    // even in character width fails here.
    EXPECT_EQ(stagesOf(*doc, state),
              (std::vector<std::string>{"Cls", "用紙", "用紙の計算", "目盛", "計算", "ｸﾞﾗﾌ", "枠", "文字",
                                        "線･矢印", "記号", "AutoRedraw"}));
    state.gridShown = true;
    auto withGrid = stagesOf(*doc, state);
    // Stops before the index below would run past a short list. The grid comes after the three
    // clearing and paper stages, so it takes index 3 and moves the ticks to 4.
    ASSERT_GE(withGrid.size(), 4u);
    EXPECT_EQ(withGrid[3], "格子");
}

TEST(RedrawSequence, StagesWithNothingToDrawAreLeftOut) {
    auto doc = zt::newDocument();
    // Arrangement 10 has no axes, so the tick stage drops out, and without curves both the
    // calculation and the graph stage do too.
    doc->JikuStyle = 10;
    EXPECT_EQ(stagesOf(*doc, CanvasState{}),
              (std::vector<std::string>{"Cls", "用紙", "用紙の計算", "AutoRedraw"}));
    doc->JikuStyle = 3;
    // Two labels still give a single text stage: a stage is named once, not once per object.
    doc->Labelkazu = 2;
    EXPECT_EQ(stagesOf(*doc, CanvasState{}),
              (std::vector<std::string>{"Cls", "用紙", "用紙の計算", "目盛", "文字", "AutoRedraw"}));
}

TEST(RedrawSequence, PageOnAPrinterHasNoStatusTextsAndNoCanvasParts) {
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {0, 1000}, {0, 1000});
    zt::Recorded page = zt::recordPage(*doc);
    // No clearing and no paper outline: the frame of the plot area is the only rectangle.
    EXPECT_TRUE(page.named("PatBlt").empty());
    // On the screen the same kind of document gives two rectangles, the paper and then the frame.
    EXPECT_EQ(page.named("Rectangle").size(), 1u);
}

TEST(RedrawSequence, ScreenClearsAndDrawsThePaperOnePixelWide) {
    auto doc = zt::newDocument();
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    CanvasState state;
    redrawScreen(*doc, hdc, 0, state, RedrawSettings{}, nullptr);
    // The device goes away with its DC, so the recorded calls are read before DeleteDC.
    auto rects = device->named("Rectangle");
    ASSERT_EQ(rects.size(), 2u); // the paper, then the frame
    EXPECT_EQ(rects[0].pen.width, 1);
    EXPECT_EQ(rects[0].brush.color & 0xffffff, RGB(255, 255, 255));
    // Six sevenths of the canvas at the paper's proportion, centred.
    int w = rects[0].args[2] - rects[0].args[0], h = rects[0].args[3] - rects[0].args[1];
    // Two pixels of slack cover the rounding of both paper edges to whole device units.
    EXPECT_NEAR(w, state.view.width * 6.0 / 7, 2);
    EXPECT_NEAR(double(w) / h, 297.0 / 210, 0.01);
    DeleteDC(hdc);
}

// The clearing and the paper cover every pixel of the canvas once: the clearing leaves out the paper, at
// any scale and scroll position.
TEST(RedrawSequence, ClearingAndPaperCoverTheCanvasOnce) {
    struct Case {
        double scale;
        int hScroll, vScroll;
    };
    // The cases take in a paper smaller than the canvas, an enlarged one and scrolled ones, so the
    // strips left to clear differ in number and size, down to possibly none.
    for (const Case c :
         {Case{1, 0, 0}, Case{0.3, 0, 0}, Case{3, 0, 0}, Case{3, 400, 300}, Case{1.2, 50, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale << " scroll " << c.hScroll << "," << c.vScroll);
        auto doc = zt::newDocument();
        zp::RecordingDevice* device = nullptr;
        HDC hdc = zp::createRecordingDC(&device, 96);
        CanvasState state;
        state.view.width = 300;
        state.view.height = 200;
        state.view.scale = c.scale;
        state.view.hScroll = c.hScroll;
        state.view.vScroll = c.vScroll;
        redrawScreen(*doc, hdc, 0, state, RedrawSettings{}, nullptr);
        auto blits = device->named("PatBlt");
        auto rects = device->named("Rectangle");
        ASSERT_FALSE(rects.empty());
        // One counter per canvas pixel, stored row by row: 300 * 200 = 60000 of them.
        std::vector<int> covered(size_t(state.view.width) * size_t(state.view.height), 0);
        // Right and bottom are exclusive, as GDI fills them. Clipping to the canvas keeps an
        // enlarged or scrolled paper from indexing outside the counters.
        auto cover = [&](int l, int t, int r, int b) {
            for (int y = std::max(t, 0); y < std::min(b, state.view.height); ++y)
                for (int x = std::max(l, 0); x < std::min(r, state.view.width); ++x)
                    ++covered[size_t(y) * size_t(state.view.width) + size_t(x)];
        };
        // PatBlt records x, y, width and height, while Rectangle records two corners, so only the
        // blits need their size added to the origin.
        for (const auto& b : blits) cover(b.args[0], b.args[1], b.args[0] + b.args[2], b.args[1] + b.args[3]);
        cover(rects[0].args[0], rects[0].args[1], rects[0].args[2], rects[0].args[3]);
        // Each counter must be exactly 1: a 0 is a gap that keeps old pixels, a 2 is a pixel
        // painted by both.
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), std::ptrdiff_t(covered.size()));
        DeleteDC(hdc);
    }
}

TEST(RedrawSequence, SnapGridLinesAreLightGreyAtEveryPitch) {
    auto doc = zt::newDocument();
    // Without axes no tick lines are drawn, which leaves the snap grid as the source of the grey
    // lines counted below.
    doc->JikuStyle = 10;
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    CanvasState state;
    state.gridShown = true;
    // In millimetres. A line at 210 would fall on the paper's edge and is not drawn, so the 210 mm
    // side gives 20 lines and not 21.
    state.gridPitch = 10;
    redrawScreen(*doc, hdc, 0, state, RedrawSettings{}, nullptr);
    int grey = 0;
    for (const auto& c : device->named("Polyline"))
        if ((c.pen.color & 0xffffff) == RGB(192, 192, 192)) ++grey;
    // Horizontal lines at 10 .. 200 mm of 210, vertical ones at 10 .. 290 of 297.
    EXPECT_EQ(grey, 20 + 29);
    DeleteDC(hdc);
}

TEST(RedrawSequence, EveryCreatedObjectIsGoneAfterTheRedraw) {
    auto doc = zt::newDocument();
    // The five curves take colours 0 to 4, marks 9 to 13 and connections 0, 1, 2, 0, 1, so the
    // redraw has to create a variety of pens and brushes.
    for (int k = 0; k < 5; ++k) {
        int c = zt::addCurve(*doc, {0, 500, 1000}, {0, 800, 1000});
        doc->Gridata[c][kColor] = int16_t(k);
        doc->Gridata[c][kMarkKind] = int16_t(9 + k);
        doc->Gridata[c][kConnection] = int16_t(k % 3);
    }
    GetStockObject(BLACK_PEN); // the stock objects are made once, on first use, and stay
    int before = zp::handleCount();
    zt::Recorded r = zt::recordPage(*doc);
    // recordPage has deleted its DC by now, so the DC must be gone from the count as well as the
    // drawing objects.
    EXPECT_EQ(zp::handleCount(), before);
    // Shows that round marks really were drawn; an empty redraw would keep the count level too.
    EXPECT_FALSE(r.named("Ellipse").empty());
}

} // namespace
