// The part of the paper a page output shows: the whole sheet, or the box of what the page draws (axes,
// tick numbers, labels, curves on the paper, objects, figures) with a margin of white around it, so that
// a figure goes into a paper without a sheet's empty margins. The box is measured on the printer path of
// the redraw at the output's own resolution, in whole device pixels, so the output is the same drawing
// moved and not redrawn in other units.
#pragma once
#include "model/document.h"
#include "model/page_map.h"

#include <optional>

namespace zl {

// The margin zepbatch and the dialogs propose, and the largest one taken.
constexpr double kCropDefaultMarginMm = 2;
constexpr double kCropMaxMarginMm = 50;

// What a page output is made with beyond its format and resolution.
struct FigureOptions {
    std::optional<double> cropMarginMm; // cut to what is drawn plus this margin (mm); nothing: the sheet
    bool transparent = false;           // PNG: no white under the drawing
};

// A rectangle of the paper in device pixels at dpi, from the paper's top-left corner, and the size an
// output states for it: the paper's own for the sheet, the pixels' for a cut.
struct PageArea {
    int left = 0, top = 0, width = 1, height = 1;
    int dpi = 96;
    double sizeWidthMm = 0, sizeHeightMm = 0;
    double widthMm() const { return sizeWidthMm > 0 ? sizeWidthMm : width * 25.4 / dpi; }
    double heightMm() const { return sizeHeightMm > 0 ? sizeHeightMm : height * 25.4 / dpi; }
};

// The whole sheet at dpi.
PageArea wholePageArea(const Document& doc, int dpi);
// The pixels the page draws at dpi (nothing when it draws nothing), as the page devices draw them.
std::optional<PageArea> drawnPageArea(const Document& doc, int dpi);
// The area an output at dpi shows: the sheet, or with a crop margin what is drawn widened by the margin
// on every side (and by one pixel more, for the raster's glyph placement, which may differ from the
// outlines' by part of a pixel). A page that draws nothing keeps the sheet.
PageArea outputArea(const Document& doc, int dpi, const FigureOptions& options);
// The printer path's transform for a page whose device shows only area: the drawing moved by whole
// pixels so that the area's corner is the device's origin.
DeviceTransform areaTransform(const Document& doc, const PageArea& area);

} // namespace zl
