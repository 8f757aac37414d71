// The free objects of the page (boxes, text labels, line items, free marks), the pasted figures and the
// selection handles, each drawn in its stage of the redraw sequence on the redraw's target.
#pragma once
#include "model/document.h"
#include "wintypes.h"

#include <vector>

namespace zl {

class RedrawTarget;

// The object selected for editing on the canvas: its kind and its number (1-based) in the document.
struct ObjectSelection {
    enum Kind { None, Label, LineItem, Mark, Box, Figure };
    Kind kind = None;
    int index = 0;
};

// What a label's text occupies, measured as it is written: the sum of the advances along its
// direction and the height of its last run, in millimetres of paper (so that it holds at every zoom).
// The rectangle lies along the direction from the label's anchor, turned by its angle code.
struct LabelExtent {
    double width = 0, height = 0;
};

// Stages 9 to 12: each draws every object of its kind, in document order.
void drawBoxes(const Document& doc, RedrawTarget& target);
// Labels go through the library's text output, which must be open on the target's DC (the redraw opens
// it). extents, when given, gets one entry per label (index 0 unused), for the hit test of the canvas.
void drawLabels(const Document& doc, RedrawTarget& target, std::vector<LabelExtent>* extents = nullptr);
void drawLineItems(const Document& doc, RedrawTarget& target);
void drawFreeMarks(const Document& doc, RedrawTarget& target);
// Stage 14: the pasted figures.
void drawFigures(const Document& doc, RedrawTarget& target);
// Stage 15, on the screen only: the handles of the selected object.
void drawSelectionHandles(const Document& doc, RedrawTarget& target, const ObjectSelection& selection);

// The stock brush of a box shadow by its grey level in percent: light grey below 37.5, grey below
// 62.5, dark grey below 87.5, black above.
int shadowStockBrush(int16_t percent);

// The arrowhead rule: the wing ends of heads of length h at P2 (p3, p4) and at P1 (p5, p6), turned by
// 20 degrees either way from the line, in paper coordinates (mm, Y upwards).
struct ArrowWings {
    double x3, y3, x4, y4, x5, y5, x6, y6;
};
ArrowWings arrowWings(double x1, double y1, double x2, double y2, double h);
// Recomputes P3..P6 of line item i (1..Honsu) from P1, P2 and pArrowheadlen(i); after moving an end,
// turning, mirroring or changing the head length.
void updateArrowhead(Document& doc, int i);

// The lengths of one cycle of line kind 0..4 (dash, gap, dash, gap, ...) with the document's dash
// lengths, mm; empty for solid.
std::vector<double> patternCycle(const Document& doc, int16_t kind);

// The stretches of one segment of a line item in line kind 0..4 with the document's dash lengths
// (mm), as device points from (ax, ay) to (bx, by): every pair of points is one stretch to draw.
// unitsPerMm converts the lengths; round takes the stretch ends to the nearest whole unit (the screen),
// otherwise they are truncated as every device coordinate is.
std::vector<POINT> lineStretches(const Document& doc, int16_t lineKind, double unitsPerMm, bool round,
                                 double ax, double ay, double bx, double by);

} // namespace zl
