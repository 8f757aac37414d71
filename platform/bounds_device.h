// The measuring device: a DC that draws one page of a given size like the page devices (PDF, SVG,
// EMF: the printer's technology, the same painter calls) but writes nothing; it keeps the box of what
// the drawing covers in device pixels, with text taken from the glyphs' outlines, pens with their width
// and every shape clipped to the page and to the DC's clipping. The outputs cut to what is drawn ask it
// first.
#pragma once
#include "vector_page_device.h"

#include <QRect>

namespace zp {

// The box the measuring surface widens; a base of its own so that it is there before the painter.
struct DrawnBox {
    QRect drawn;
};

class BoundsDevice final : private DrawnBox, public VectorPageDevice {
public:
    BoundsDevice(double widthMm, double heightMm, int dpi);
    // The pixels touched so far (an empty box when nothing was drawn).
    QRect drawn() const { return DrawnBox::drawn; }
};

// A DC that measures a page of widthMm x heightMm at dpi; 0 for a bad argument.
HDC createBoundsDC(double widthMm, double heightMm, int dpi);
// The box of what was drawn on a DC from createBoundsDC, in device pixels; empty when nothing was drawn
// or hdc is no such DC.
QRect drawnBounds(HDC hdc);

} // namespace zp
