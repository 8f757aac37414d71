/*
 * Joins an EMF paint device to the shared vector page device and wraps the result in a DC, which
 * closeEmfDC ends.
 */
#include "emf_device.h"

#include "device_units.h"
#include "emf_paint.h"

namespace zp {

EmfDevice::EmfDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                     double scale)
    : VectorPageDevice(std::make_unique<EmfPaintDevice>(out, widthMm, heightMm, dpi, title, scale), dpi,
                       pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi)) {}

HDC createEmfDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                double scale) {
    // Written as !(scale > 0) so that a NaN scale is refused along with zero and negatives.
    if (!out || widthMm <= 0 || heightMm <= 0 || dpi <= 0 || !(scale > 0)) return 0;
    auto device = std::make_unique<EmfDevice>(out, widthMm, heightMm, dpi, title, scale);
    if (!device->isOpen()) return 0;
    return createDC(std::move(device));
}

bool closeEmfDC(HDC hdc) { return closeVectorPageDC<EmfDevice>(hdc); }

} // namespace zp
