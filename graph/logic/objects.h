// The free objects of the page (boxes, text labels, line items, free marks), the pasted figures and the
// selection handles, each drawn in its stage of the redraw sequence on the redraw's target.
#pragma once
#include "document.h"

namespace zl {

class RedrawTarget;

// The object selected for editing on the canvas: its kind and its number (1-based) in the document.
struct ObjectSelection {
    enum Kind { None, Label, LineItem, Mark, Box, Figure };
    Kind kind = None;
    int index = 0;
};

// Stages 9 to 12: each draws every object of its kind, in document order.
void drawBoxes(const Document& doc, RedrawTarget& target);
void drawLabels(const Document& doc, RedrawTarget& target);
void drawLineItems(const Document& doc, RedrawTarget& target);
void drawFreeMarks(const Document& doc, RedrawTarget& target);
// Stage 14: the pasted figures.
void drawFigures(const Document& doc, RedrawTarget& target);
// Stage 15, on the screen only: the handles of the selected object.
void drawSelectionHandles(const Document& doc, RedrawTarget& target, const ObjectSelection& selection);

} // namespace zl
