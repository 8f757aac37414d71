#include "draw/redraw.h"

#include "draw/axes.h"
#include "draw/curves.h"
#include "gdi.h"
#include "zepbind.h"

#include <algorithm>
#include <cmath>

namespace zl {
namespace {

constexpr COLORREF kCanvasBackground = RGB(0xE0, 0xE0, 0xE0);
constexpr COLORREF kSnapGrid = RGB(192, 192, 192);
constexpr int kMaxSnapLines = 10000;

void showStage(UiPort* ui, const char* name) {
    if (ui) ui->status(uiText("zl::Redraw", name));
}

// Stages 5 to 14, shared by every target; stage names go to ui when there is one. The curve
// highlighted (1..Nseries) is drawn red; the labels' extents go to extents when given.
void drawGraph(const Document& doc, RedrawTarget& t, UiPort* ui, int highlighted = 0,
               std::vector<LabelExtent>* extents = nullptr) {
    const PageGeometry page = pageGeometry(doc);
    HDC hdc = t.hdc();
    // Texts are laid over what lies beneath them, and the marks' polygons fill by the winding rule.
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    SetPolyFillMode(hdc, WINDING);

    zb::printstrCinit(hdc, t.code(), t.textSizeRev());
    if (doc.JikuStyle != 10) {
        showStage(ui, stage::kTicks);
        drawAxes(doc, t, page);
        drawGridLines(doc, t, page);
    }
    if (doc.Nseries > 0) {
        showStage(ui, stage::kCalc);
        const MappedPoints points = mapPoints(doc, page);
        showStage(ui, stage::kGraph);
        for (int i = 1; i <= std::min<int>(doc.Nseries, kMaxCurves); ++i)
            drawDataCurve(doc, t, points, i,
                          i == highlighted ? std::optional<COLORREF>(RGB(255, 0, 0)) : std::nullopt);
    }
    if (doc.BoxKazu > 0) {
        showStage(ui, stage::kBoxes);
        drawBoxes(doc, t);
    }
    if (doc.Labelkazu > 0) {
        showStage(ui, stage::kText);
        drawLabels(doc, t, extents);
    } else if (extents) {
        extents->clear();
    }
    if (doc.Honsu > 0) {
        showStage(ui, stage::kLines);
        drawLineItems(doc, t);
    }
    if (doc.KigouKazu > 0) {
        showStage(ui, stage::kMarks);
        drawFreeMarks(doc, t);
    }
    zb::printstrCend();
    drawFigures(doc, t);
}

// Light grey lines over the paper at every multiple of the snap pitch, short of the far paper edges.
void drawSnapGrid(RedrawTarget& t, const PageGeometry& page, double pitch) {
    if (!(pitch > 0)) return;
    t.setPen(kSnapGrid, 1);
    int16_t left = t.devX(0), right = t.devX(page.paperWidth);
    int16_t bottom = t.devY(0), top = t.devY(page.paperHeight);
    for (int k = 1; k < kMaxSnapLines && k * pitch < page.paperHeight - 0.5; ++k) {
        int16_t y = t.devY(k * pitch);
        t.line(left, y, right, y);
    }
    for (int k = 1; k < kMaxSnapLines && k * pitch < page.paperWidth - 0.5; ++k) {
        int16_t x = t.devX(k * pitch);
        t.line(x, bottom, x, top);
    }
}

// Clears the canvas of width x height to the brush, but for the box [left, right) x [top, bottom) that the
// paper is about to cover: a full page is millions of pixels, and painting them twice costs a good part
// of a redraw.
void clearAround(HDC canvas, int width, int height, int left, int top, int right, int bottom) {
    const int l = std::clamp(left, 0, width), r = std::clamp(right, 0, width);
    const int t = std::clamp(top, 0, height), b = std::clamp(bottom, 0, height);
    if (l >= r || t >= b) {
        PatBlt(canvas, 0, 0, width, height, PATCOPY);
        return;
    }
    if (t > 0) PatBlt(canvas, 0, 0, width, t, PATCOPY);
    if (b < height) PatBlt(canvas, 0, b, width, height - b, PATCOPY);
    if (l > 0) PatBlt(canvas, 0, t, l, b - t, PATCOPY);
    if (r < width) PatBlt(canvas, r, t, width - r, b - t, PATCOPY);
}

// Stages 1 to 4 of the screen: the canvas cleared, the paper, its geometry and the snap grid.
void drawPaper(RedrawTarget& t, const PageGeometry& page, const CanvasState& state, UiPort* ui) {
    HDC canvas = t.hdc();
    // The paper covers [left, right) x [top, bottom) of the canvas, outline and all.
    const int left = t.devX(0), top = t.devY(page.paperHeight), right = t.devX(page.paperWidth) + 1,
              bottom = t.devY(0) + 1;
    showStage(ui, stage::kCls);
    t.setBrush(kCanvasBackground);
    clearAround(canvas, state.view.width, state.view.height, left, top, right, bottom);

    showStage(ui, stage::kPaper);
    t.setPen(RGB(0, 0, 0), 1);
    t.setBrush(RGB(255, 255, 255));
    t.rectangle(left, top, right, bottom);

    showStage(ui, stage::kPaperCalc);
    if (state.gridShown) {
        showStage(ui, stage::kGrid);
        drawSnapGrid(t, page, state.gridPitch);
    }
}

// The marks of curve editing: a filled circle of radius r or a square outline of half side r about a
// page position in twips, r in device units.
void dotAt(RedrawTarget& t, float x, float y, int r) {
    const int cx = deviceCoord(t.transform().x(x)), cy = deviceCoord(t.transform().y(y));
    t.ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
}
void squareAt(RedrawTarget& t, float x, float y, int r) {
    const int cx = deviceCoord(t.transform().x(x)), cy = deviceCoord(t.transform().y(y));
    t.rectangle(cx - r, cy - r, cx + r + 1, cy + r + 1);
}

} // namespace

void redrawScreen(const Document& doc, HDC canvas, HWND canvasWindow, const CanvasState& state,
                  const RedrawSettings& settings, UiPort* ui) {
    const PageGeometry page = pageGeometry(doc);
    RedrawTarget t(kTargetScreen, canvas, canvasWindow, screenTransform(state.view, page));
    t.setDisplaySpeed(settings.displaySpeed);
    t.setPolylineLimit(settings.polylineLimit);
    drawPaper(t, page, state, ui);
    drawGraph(doc, t, ui, state.highlightedCurve, state.labelExtents);
    if (state.selection.kind != ObjectSelection::None) drawSelectionHandles(doc, t, state.selection);
    showStage(ui, stage::kAutoRedraw);
}

void redrawCurveEdit(const Document& doc, HDC canvas, HWND canvasWindow, const CanvasState& state,
                     const CurveEditor& ed, UiPort* ui) {
    const PageGeometry page = pageGeometry(doc);
    RedrawTarget t(kTargetScreen, canvas, canvasWindow, screenTransform(state.view, page));
    drawPaper(t, page, state, ui);
    showStage(ui, stage::kCalc);
    const MappedPoints points = mapPoints(doc, page);

    SetBkMode(canvas, TRANSPARENT);
    SetTextColor(canvas, RGB(0, 0, 0));
    zb::printstrCinit(canvas, t.code(), t.textSizeRev());
    if (doc.JikuStyle != 10) {
        showStage(ui, stage::kTicks);
        drawAxes(doc, t, page);
        drawGridLines(doc, t, page);
    }
    // Sizes given in twips of the canvas, whatever the view scale.
    const double twipsPerPixel = kTwipsPerInch / (state.view.dpi > 0 ? state.view.dpi : 96);
    auto canvasUnits = [&](double twips) { return std::max(1, int(std::lround(twips / twipsPerPixel))); };

    showStage(ui, stage::kDataMarks);
    const int i = ed.curve;
    if (i >= 1 && i <= std::min<int>(doc.Nseries, kMaxCurves)) {
        const int first = curveFirstPoint(doc, i), n = doc.Ndata[i];
        t.setPen(RGB(0, 0, 0), 1);
        t.setBrush(RGB(0, 0, 0));
        for (int k = first; k < first + n && k >= 1 && k < int(points.x.size()); ++k)
            if (std::isfinite(points.x[size_t(k)]) && std::isfinite(points.y[size_t(k)]))
                dotAt(t, points.x[size_t(k)], points.y[size_t(k)], canvasUnits(20));
    }

    // The control points on the page; those the axes cannot place are left out.
    std::vector<float> cx, cy;
    for (const ControlPoint& p : ed.points) {
        float x, y;
        mapPoint(points.mx, points.my, p.x, p.y, x, y);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        cx.push_back(x);
        cy.push_back(y);
    }
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr int16_t kEditPolylineLimit = 2000;
    drawFittedCurve(t, cx, cy, int16_t(ed.kind == 1 ? 1 : 0), kRed, 1, kEditPolylineLimit);

    showStage(ui, stage::kControlMarks);
    t.setPen(kRed, 1);
    t.setNullBrush();
    for (size_t k = 0; k < cx.size(); ++k) squareAt(t, cx[k], cy[k], canvasUnits(60));
    zb::printstrCend();
    showStage(ui, stage::kAutoRedraw);
}

void redrawPage(const Document& doc, RedrawTarget& target) { drawGraph(doc, target, nullptr); }

} // namespace zl
