/*
 * Measures a page by redrawing it through the printer path onto a bounds device context, whose box
 * is read after the redraw target is gone and before the context is deleted.
 */
#include "draw/drawn_box.h"

#include "bounds_device.h"
#include "draw/redraw.h"
#include "gdi.h"

namespace zl {

std::optional<QRect> drawnPixels(const Document& doc, int dpi) {
    const PageGeometry page = pageGeometry(doc);
    HDC hdc = zp::createBoundsDC(page.paperWidth, page.paperHeight, dpi);
    if (!hdc) return std::nullopt;
    {
        RedrawTarget target(kTargetPrinter, hdc, 0, printerTransform(page.paperHeight * kTwipsPerMm, dpi));
        redrawPage(doc, target);
    }
    const QRect box = zp::drawnBounds(hdc);
    DeleteDC(hdc);
    if (box.isEmpty()) return std::nullopt;
    return box;
}

} // namespace zl
