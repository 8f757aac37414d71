/*
 * Defines the drawing stages for the page's objects and selection handles with empty bodies, so
 * calling them leaves the target unchanged.
 */
#include "objects.h"

#include "redraw_target.h"

namespace zl {

void drawBoxes(const Document&, RedrawTarget&) {}
void drawLabels(const Document&, RedrawTarget&) {}
void drawLineItems(const Document&, RedrawTarget&) {}
void drawFreeMarks(const Document&, RedrawTarget&) {}
void drawFigures(const Document&, RedrawTarget&) {}
void drawSelectionHandles(const Document&, RedrawTarget&, const ObjectSelection&) {}

} // namespace zl
