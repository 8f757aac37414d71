// The redraw sequence: the whole document drawn in a fixed order of stages on the screen canvas, the
// printer or a metafile, and the data curves with their lines, error bars and marks.
#pragma once
#include "document.h"
#include "objects.h"
#include "page_map.h"
#include "redraw_target.h"
#include "uiport.h"

#include <optional>
#include <vector>

namespace zl {

// The names the status line shows while each stage runs.
namespace stage {
inline constexpr const char* kCls = "Cls";
inline constexpr const char* kPaper = "用紙";
inline constexpr const char* kPaperCalc = "用紙の計算";
inline constexpr const char* kGrid = "格子";
inline constexpr const char* kTicks = "目盛";
inline constexpr const char* kCalc = "計算";
inline constexpr const char* kGraph = "ｸﾞﾗﾌ";
inline constexpr const char* kBoxes = "枠";
inline constexpr const char* kText = "文字";
inline constexpr const char* kLines = "線･矢印";
inline constexpr const char* kMarks = "記号";
inline constexpr const char* kAutoRedraw = "AutoRedraw";
} // namespace stage

// Settings of the run that the drawing follows and that no file keeps.
struct RedrawSettings {
    int16_t displaySpeed = 0;     // 0 slow, 1 medium, 2 fast
    int16_t polylineLimit = 1000; // 4 .. 4000
};

// The screen canvas: the view, the snap grid shown on it and the object selected for editing.
struct CanvasState {
    ScreenView view;
    bool gridShown = false;
    double gridPitch = 5; // mm
    ObjectSelection selection;
    int highlightedCurve = 0; // a curve (1..Nseries) a dialog has chosen, drawn red; 0 none
};

// The points of the point store mapped to page twips, parallel to Xdata and Ydata (index 1..DataKosu).
// A point that no page position stands for is NaN.
struct MappedPoints {
    std::vector<float> x, y;
    AxisMap mx, my; // the main axes they were mapped on
};
MappedPoints mapPoints(const Document& doc, const PageGeometry& page);
// One data value pair on the main axes, in page twips (NaN where it cannot be mapped).
void mapPoint(const AxisMap& mx, const AxisMap& my, double vx, double vy, float& xTwips, float& yTwips);

// The full sequence on the screen canvas, stages 1 to 16, with the stage names in the status line.
void redrawScreen(const Document& doc, HDC canvas, HWND canvasWindow, const CanvasState& canvas_state,
                  const RedrawSettings& settings, UiPort* ui);
// The page on a printer or a metafile (or a page output drawn by the printer path): stages 5 to 14,
// without status texts; the target's transform carries the page height and the device units.
void redrawPage(const Document& doc, RedrawTarget& target);

// One data curve i (1..Nseries) with its line, error bars and marks; color replaces the curve's own
// (a dialog shows the chosen curve red this way).
void drawDataCurve(const Document& doc, RedrawTarget& target, const MappedPoints& points, int i,
                   std::optional<COLORREF> color = std::nullopt);

// Curve style tables.
double curveLineWidthMm(int16_t index); // Gridata(i,2): 0.3 .. 1.5 mm
double markRadiusMm(int16_t index);     // Gridata(i,5), KigouSize: 0.5 .. 4.0 mm
// Every how many points a curve is drawn: at display speed 2 on the screen, curves of connection 0 or 3
// with more than 500 points are thinned; otherwise 1.
int displayStep(const RedrawTarget& target, int16_t connection, int points);

// A mark of kind 1..13 (0 and others draw nothing) centred on the device point (x, y), of radius r
// device units, its outline penWidth wide in color.
void drawMark(RedrawTarget& target, int16_t kind, int x, int y, int r, COLORREF color, int16_t penWidth);
// A mark of the kind, size index and colour index at a paper position (mm), as free marks are drawn.
void drawMarkAt(RedrawTarget& target, int16_t kind, int16_t sizeIndex, int16_t colorIndex, double xMm,
                double yMm);

} // namespace zl
