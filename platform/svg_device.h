// The SVG device: a DC over our own SVG writer, one drawing of a given size in millimetres, drawn in
// device pixels at the given resolution; the drawing's own units are CSS pixels (96 to the inch).
#pragma once
#include "vector_page_device.h"

class QIODevice;

namespace zp {

class SvgDevice final : public VectorPageDevice {
public:
    // Writes to out, which must stay open for the life of the device. The drawing states its size as
    // scale times the paper's (a reduced copy) and is drawn alike.
    SvgDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
              double scale = 1);
};

// A DC that draws an SVG of widthMm x heightMm at dpi into out, stated as scale times that size; 0 for
// a bad argument or when the output cannot start.
HDC createSvgDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title = {},
                double scale = 1);
// Finishes the document and deletes the DC; false when the SVG could not be completed.
bool closeSvgDC(HDC hdc);

} // namespace zp
