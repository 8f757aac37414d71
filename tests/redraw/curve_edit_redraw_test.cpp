// The canvas while a curve is edited: its own stages, the edited curve's data points as black dots,
// the red curve through the control points in the editing kind and a red square on each of them; the
// other curves and the objects stay off the canvas.
#include "fake_uiport.h"
#include "handles.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zl;

namespace {

struct EditDrawing {
    std::vector<std::string> stages;
    zt::Recorded calls;
};

EditDrawing drawEditing(const Document& doc, const CurveEditor& ed, bool gridShown = false) {
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 96);
    zt::FakeUiPort ui;
    CanvasState state;
    state.gridShown = gridShown;
    redrawCurveEdit(doc, hdc, 0, state, ed, &ui);
    EditDrawing out{ui.statusTexts, {device->calls}};
    DeleteDC(hdc);
    return out;
}

std::vector<zp::RecordedCall> filled(const zt::Recorded& r, const char* name, COLORREF brush) {
    std::vector<zp::RecordedCall> out;
    for (const auto& c : r.named(name))
        if (c.brush.style == BS_SOLID && (c.brush.color & 0xffffff) == brush) out.push_back(c);
    return out;
}

std::vector<zp::RecordedCall> outlined(const zt::Recorded& r, const char* name, COLORREF pen) {
    std::vector<zp::RecordedCall> out;
    for (const auto& c : r.named(name))
        if (c.brush.style == BS_NULL && (c.pen.color & 0xffffff) == pen) out.push_back(c);
    return out;
}

struct CurveEditRedraw : ::testing::Test {
    std::unique_ptr<Document> doc = zt::newDocument();
    CurveEditor ed;
    void SetUp() override {
        doc->XScalemax = 10;
        doc->YScalemax = 100;
        zt::addCurve(*doc, {1, 2, 3, 4, 5}, {10, 20, 30, 40, 50});
        zt::addCurve(*doc, {6, 7}, {60, 70});
        doc->Labelkazu = doc->BoxKazu = doc->Honsu = doc->KigouKazu = 1;
        ASSERT_TRUE(beginCurveEdit(ed, *doc, 1));
        ed.points = {{1, 15}, {4, 45}, {9, 90}};
    }
};

TEST_F(CurveEditRedraw, ItsOwnStagesInOrder) {
    EXPECT_EQ(drawEditing(*doc, ed).stages,
              (std::vector<std::string>{"Cls", "用紙", "用紙の計算", "計算", "目盛", "実験のマーク",
                                        "曲線のマーク", "AutoRedraw"}));
    EXPECT_EQ(drawEditing(*doc, ed, true).stages[3], "格子");
    doc->JikuStyle = 10;
    EXPECT_EQ(drawEditing(*doc, ed).stages,
              (std::vector<std::string>{"Cls", "用紙", "用紙の計算", "計算", "実験のマーク", "曲線のマーク",
                                        "AutoRedraw"}));
}

TEST_F(CurveEditRedraw, DataDotsControlSquaresAndTheRedCurve) {
    const EditDrawing d = drawEditing(*doc, ed);
    // Five black dots: the edited curve's points only.
    EXPECT_EQ(filled(d.calls, "Ellipse", RGB(0, 0, 0)).size(), 5u);
    // A red square on every control point, 120 twips of the canvas (8 pixels) across.
    const auto squares = outlined(d.calls, "Rectangle", RGB(255, 0, 0));
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_EQ(squares[0].args[2] - squares[0].args[0], 9);
    EXPECT_FALSE(d.calls.polylines(RGB(255, 0, 0)).empty());
    // No marks of the curves, no free marks: the dots are the only circles.
    EXPECT_EQ(d.calls.named("Ellipse").size(), 5u);
}

TEST_F(CurveEditRedraw, OnePointDrawsItsSquareButNoCurve) {
    ed.points = {{3, 30}};
    const EditDrawing d = drawEditing(*doc, ed);
    EXPECT_EQ(outlined(d.calls, "Rectangle", RGB(255, 0, 0)).size(), 1u);
    EXPECT_TRUE(d.calls.polylines(RGB(255, 0, 0)).empty());
}

TEST_F(CurveEditRedraw, TheKindDecidesTheCurve) {
    const auto spline = drawEditing(*doc, ed).calls.polylines(RGB(255, 0, 0));
    ed.kind = 1;
    const auto akima = drawEditing(*doc, ed).calls.polylines(RGB(255, 0, 0));
    ASSERT_FALSE(spline.empty());
    ASSERT_FALSE(akima.empty());
    EXPECT_NE(spline[0].args, akima[0].args);
}

} // namespace
