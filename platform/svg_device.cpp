#include "svg_device.h"

#include "device_units.h"

#include <QSvgGenerator>

namespace zp {
namespace {

// Every reader maps the drawing's units to its stated size alike when they are CSS pixels, 96 to the
// inch; the page is drawn in device pixels at dpi and scaled to them.
constexpr double kCssPixelsPerInch = 96;

std::unique_ptr<QPaintDevice> svgGenerator(QIODevice* out, double widthMm, double heightMm,
                                           const QString& title) {
    auto generator = std::make_unique<QSvgGenerator>();
    generator->setOutputDevice(out);
    generator->setResolution(int(kCssPixelsPerInch));
    const QSizeF css(widthMm / 25.4 * kCssPixelsPerInch, heightMm / 25.4 * kCssPixelsPerInch);
    generator->setSize(css.toSize());
    generator->setViewBox(QRectF(QPointF(0, 0), css));
    generator->setTitle(title);
    generator->setDescription("Zep-Graph");
    return generator;
}

} // namespace

SvgDevice::SvgDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title)
    : VectorPageDevice(svgGenerator(out, widthMm, heightMm, title), dpi, pixelsFor(widthMm, dpi),
                       pixelsFor(heightMm, dpi), kCssPixelsPerInch / dpi) {}

HDC createSvgDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title) {
    return createVectorPageDC<SvgDevice>(out, widthMm, heightMm, dpi, title);
}

bool closeSvgDC(HDC hdc) { return closeVectorPageDC<SvgDevice>(hdc); }

} // namespace zp
