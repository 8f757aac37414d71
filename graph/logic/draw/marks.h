// The thirteen marks, drawn on a data curve's points and as free marks on the paper.
#pragma once
#include "draw/redraw_target.h"
#include "wintypes.h"

#include <cstdint>

namespace zl {

// The mark size table: Gridata(i,5) of a curve, KigouSize of a free mark; 0.5 .. 4.0 mm.
double markRadiusMm(int16_t index);
// A mark of kind 1..13 (0 and others draw nothing) centred on the device point (x, y), of radius r
// device units, its outline penWidth wide in color.
void drawMark(RedrawTarget& target, int16_t kind, int x, int y, int r, COLORREF color, int16_t penWidth);
// A mark of the kind, size index and colour index at a paper position (mm), as free marks are drawn.
void drawMarkAt(RedrawTarget& target, int16_t kind, int16_t sizeIndex, int16_t colorIndex, double xMm,
                double yMm);

} // namespace zl
