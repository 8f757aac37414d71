#include "svg_device.h"

#include <algorithm>
#include <cmath>

namespace zp {
namespace {
int pixelsFor(double mm, int dpi) { return std::max(1, int(std::lround(mm / 25.4 * dpi))); }
} // namespace

SvgDevice::SvgDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title)
    : PainterDevice(&painterStorage_, dpi, dpi, pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi), DT_RASPRINTER) {
    generator_.setOutputDevice(out);
    generator_.setResolution(dpi);
    // The size in pixels at the resolution makes the document's width and height come out in millimetres.
    generator_.setSize(QSize(width_, height_));
    generator_.setViewBox(QRect(0, 0, width_, height_));
    generator_.setTitle(title);
    generator_.setDescription("Zep-Graph");
    painterStorage_.begin(&generator_);
}

SvgDevice::~SvgDevice() { finish(); }

bool SvgDevice::finish() {
    if (!painterStorage_.isActive()) return false;
    return painterStorage_.end();
}

HDC createSvgDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title) {
    if (!out || widthMm <= 0 || heightMm <= 0 || dpi <= 0) return 0;
    auto device = std::make_unique<SvgDevice>(out, widthMm, heightMm, dpi, title);
    if (!device->isOpen()) return 0;
    return createDC(std::move(device));
}

bool closeSvgDC(HDC hdc) {
    auto* device = dynamic_cast<SvgDevice*>(dcDevice(hdc));
    if (!device) return false;
    bool ok = device->finish();
    DeleteDC(hdc);
    return ok;
}

} // namespace zp
