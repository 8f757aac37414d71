#include "io/page_area.h"

#include "bounds_device.h"
#include "device_units.h"
#include "draw/redraw.h"
#include "gdi.h"

#include <algorithm>
#include <cmath>

namespace zl {

PageArea wholePageArea(const Document& doc, int dpi) {
    const PageGeometry page = pageGeometry(doc);
    PageArea a;
    a.dpi = dpi;
    a.width = zp::pixelsFor(page.paperWidth, dpi);
    a.height = zp::pixelsFor(page.paperHeight, dpi);
    a.sizeWidthMm = page.paperWidth;
    a.sizeHeightMm = page.paperHeight;
    return a;
}

DeviceTransform areaTransform(const Document& doc, const PageArea& area) {
    DeviceTransform t = printerTransform(pageGeometry(doc).paperHeight * kTwipsPerMm, area.dpi);
    t.xadd = float(double(t.xadd) - area.left);
    t.yadd = float(double(t.yadd) - area.top);
    return t;
}

std::optional<PageArea> drawnPageArea(const Document& doc, int dpi) {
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
    PageArea a;
    a.dpi = dpi;
    a.left = box.left();
    a.top = box.top();
    a.width = box.width();
    a.height = box.height();
    return a;
}

PageArea outputArea(const Document& doc, int dpi, const FigureOptions& options) {
    if (!options.cropMarginMm) return wholePageArea(doc, dpi);
    std::optional<PageArea> drawn = drawnPageArea(doc, dpi);
    if (!drawn) return wholePageArea(doc, dpi);
    const double mm = std::clamp(*options.cropMarginMm, 0.0, kCropMaxMarginMm);
    const int margin = int(std::lround(mm / 25.4 * dpi)) + 1;
    PageArea a = *drawn;
    a.left -= margin;
    a.top -= margin;
    a.width += 2 * margin;
    a.height += 2 * margin;
    return a;
}

} // namespace zl
