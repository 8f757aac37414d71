#include "svg_device.h"

#include "device_units.h"
#include "svg_paint.h"

namespace zp {
namespace {

// Every reader maps the drawing's units to its stated size alike when they are CSS pixels, 96 to the
// inch; the page is drawn in device pixels at dpi and scaled to them.
constexpr double kCssPixelsPerInch = 96;

} // namespace

SvgDevice::SvgDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                     double scale)
    : VectorPageDevice(
          std::make_unique<SvgPaintDevice>(out, widthMm, heightMm, kCssPixelsPerInch / dpi, title, scale),
          dpi, pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi), kCssPixelsPerInch / dpi) {}

HDC createSvgDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                double scale) {
    if (!(scale > 0)) return 0;
    return createVectorPageDC<SvgDevice>(out, widthMm, heightMm, dpi, title, scale);
}

bool closeSvgDC(HDC hdc) { return closeVectorPageDC<SvgDevice>(hdc); }

} // namespace zp
