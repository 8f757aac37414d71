// Where a page draws: the box of the ink of the printer path of the redraw, measured on the measuring
// device (glyph outlines, pen widths, the page's clip), for the outputs cut to what is drawn and for
// placing objects beside others.
#pragma once
#include "model/document.h"

#include <QRect>

#include <optional>

namespace zl {

// The device pixels at dpi, from the paper's top-left corner, that the page draws on; nothing when it
// draws nothing.
std::optional<QRect> drawnPixels(const Document& doc, int dpi);

} // namespace zl
