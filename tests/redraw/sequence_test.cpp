// The redraw sequence: its stages in order with their names, and what the screen adds to the page.
#include "fake_uiport.h"
#include "handles.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zl;

namespace {

std::vector<std::string> stagesOf(const Document& doc, const CanvasState& state) {
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    zt::FakeUiPort ui;
    redrawScreen(doc, hdc, 0, state, RedrawSettings{}, &ui);
    DeleteDC(hdc);
    return ui.statusTexts;
}

void addEveryObject(Document& doc) {
    doc.BoxKazu = doc.Labelkazu = doc.Honsu = doc.KigouKazu = 1;
}

TEST(RedrawSequence, StagesRunInOrderWithTheirNames) {
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {0, 1000}, {0, 1000});
    addEveryObject(*doc);
    CanvasState state;
    EXPECT_EQ(stagesOf(*doc, state), (std::vector<std::string>{"Cls", "用紙", "用紙の計算", "目盛", "計算", "ｸﾞﾗﾌ", "枠",
                                                               "文字", "線･矢印", "記号", "AutoRedraw"}));
    state.gridShown = true;
    auto withGrid = stagesOf(*doc, state);
    ASSERT_GE(withGrid.size(), 4u);
    EXPECT_EQ(withGrid[3], "格子");
}

TEST(RedrawSequence, StagesWithNothingToDrawAreLeftOut) {
    auto doc = zt::newDocument();
    doc->JikuStyle = 10;
    EXPECT_EQ(stagesOf(*doc, CanvasState{}), (std::vector<std::string>{"Cls", "用紙", "用紙の計算", "AutoRedraw"}));
    doc->JikuStyle = 3;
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
    EXPECT_EQ(page.named("Rectangle").size(), 1u);
}

TEST(RedrawSequence, ScreenClearsAndDrawsThePaperOnePixelWide) {
    auto doc = zt::newDocument();
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    CanvasState state;
    redrawScreen(*doc, hdc, 0, state, RedrawSettings{}, nullptr);
    auto blits = device->named("PatBlt");
    auto rects = device->named("Rectangle");
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].args[2], state.view.width);
    EXPECT_EQ(blits[0].args[3], state.view.height);
    ASSERT_EQ(rects.size(), 2u); // the paper, then the frame
    EXPECT_EQ(rects[0].pen.width, 1);
    EXPECT_EQ(rects[0].brush.color & 0xffffff, RGB(255, 255, 255));
    // Six sevenths of the canvas at the paper's proportion, centred.
    int w = rects[0].args[2] - rects[0].args[0], h = rects[0].args[3] - rects[0].args[1];
    EXPECT_NEAR(w, state.view.width * 6.0 / 7, 2);
    EXPECT_NEAR(double(w) / h, 297.0 / 210, 0.01);
    DeleteDC(hdc);
}

TEST(RedrawSequence, SnapGridLinesAreLightGreyAtEveryPitch) {
    auto doc = zt::newDocument();
    doc->JikuStyle = 10;
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    CanvasState state;
    state.gridShown = true;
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
    for (int k = 0; k < 5; ++k) {
        int c = zt::addCurve(*doc, {0, 500, 1000}, {0, 800, 1000});
        doc->Gridata[c][kColor] = int16_t(k);
        doc->Gridata[c][kMarkKind] = int16_t(9 + k);
        doc->Gridata[c][kConnection] = int16_t(k % 3);
    }
    GetStockObject(BLACK_PEN); // the stock objects are made once, on first use, and stay
    int before = zp::handleCount();
    zt::Recorded r = zt::recordPage(*doc);
    EXPECT_EQ(zp::handleCount(), before);
    EXPECT_FALSE(r.named("Ellipse").empty());
}

} // namespace
