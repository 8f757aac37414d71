#include "svg_device.h"

#include "device_units.h"

#include <QSvgGenerator>

namespace zp {
namespace {

std::unique_ptr<QPaintDevice> svgGenerator(QIODevice* out, int widthPx, int heightPx, int dpi,
                                           const QString& title) {
    auto generator = std::make_unique<QSvgGenerator>();
    generator->setOutputDevice(out);
    generator->setResolution(dpi);
    // The size in pixels at the resolution makes the document's width and height come out in millimetres.
    generator->setSize(QSize(widthPx, heightPx));
    generator->setViewBox(QRect(0, 0, widthPx, heightPx));
    generator->setTitle(title);
    generator->setDescription("Zep-Graph");
    return generator;
}

} // namespace

SvgDevice::SvgDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title)
    : VectorPageDevice(svgGenerator(out, pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi), dpi, title), dpi,
                       pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi)) {}

HDC createSvgDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title) {
    return createVectorPageDC<SvgDevice>(out, widthMm, heightMm, dpi, title);
}

bool closeSvgDC(HDC hdc) { return closeVectorPageDC<SvgDevice>(hdc); }

} // namespace zp
