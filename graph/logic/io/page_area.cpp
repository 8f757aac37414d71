/*
 * Chooses the rectangle of device pixels an output shows and the transform that brings its corner
 * to the device origin. Area and transform must use the same dpi, which PageArea therefore
 * carries.
 */
#include "io/page_area.h"

#include "device_units.h"
#include "draw/drawn_box.h"

#include <algorithm>
#include <cmath>

namespace zl {

PageArea wholePageArea(const Document& doc, int dpi) {
    const PageGeometry page = pageGeometry(doc);
    PageArea a;
    a.dpi = dpi;
    a.width = zp::pixelsFor(page.paperWidth, dpi);
    a.height = zp::pixelsFor(page.paperHeight, dpi);
    // Stated from the paper, because whole pixels cannot give it back: 210 mm at 96 dpi is 793.7
    // pixels.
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
    std::optional<QRect> drawn = drawnPixels(doc, dpi);
    if (!drawn) return std::nullopt;
    const QRect box = *drawn;
    // The stated size stays 0, so widthMm and heightMm count it from the pixels.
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
    // 2 mm at 600 dpi is 47.2 pixels, so 47 + 1 = 48 on each side and 96 in width.
    const int margin = int(std::lround(mm / 25.4 * dpi)) + 1;
    PageArea a = *drawn;
    a.left -= margin;
    a.top -= margin;
    a.width += 2 * margin;
    a.height += 2 * margin;
    return a;
}

} // namespace zl
