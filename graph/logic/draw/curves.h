// The data curves: the point store mapped to the page, and each curve drawn with its line, error bars
// and marks.
#pragma once
#include "draw/redraw_target.h"
#include "model/document.h"
#include "model/page_map.h"

#include <optional>
#include <vector>

namespace zl {

// The points of the point store mapped to page twips, parallel to Xdata and Ydata (index 1..DataKosu).
// A point that no page position stands for is NaN.
struct MappedPoints {
    std::vector<float> x, y;
    AxisMap mx, my; // the main axes they were mapped on
};
MappedPoints mapPoints(const Document& doc, const PageGeometry& page);
// One data value pair on the main axes, in page twips (NaN where it cannot be mapped).
void mapPoint(const AxisMap& mx, const AxisMap& my, double vx, double vy, float& xTwips, float& yTwips);

// One data curve i (1..Nseries) with its line, error bars and marks; color replaces the curve's own
// (a dialog shows the chosen curve red this way).
void drawDataCurve(const Document& doc, RedrawTarget& target, const MappedPoints& points, int i,
                   std::optional<COLORREF> color = std::nullopt);

// A curve through points already in page twips (algo 0 spline, 1 quasi-Hermite), solid, width device
// units wide, in a drawing pass of its own that hands at most polylineLimit points to one polyline.
void drawFittedCurve(RedrawTarget& target, const std::vector<float>& x, const std::vector<float>& y,
                     int16_t algo, COLORREF color, int16_t width, int16_t polylineLimit);

// The curve style table of line widths (the mark sizes are in marks.h).
double curveLineWidthMm(int16_t index); // Gridata(i,2): 0.3 .. 1.5 mm
// Every how many points a curve is drawn: at display speed 2 on the screen, curves of connection 0 or 3
// with more than 500 points are thinned; otherwise 1.
int displayStep(const RedrawTarget& target, int16_t connection, int points);

} // namespace zl
