// The common part of the devices that draw one page into a vector document (PDF, SVG): a painter over
// the document's paint device, begun at construction and ended by finish() or at the end of the
// device, and the DC functions that make and close such a device.
#pragma once
#include "painter_device.h"

#include <QPaintDevice>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

class QIODevice;

namespace zp {

class VectorPageDevice : public PainterDevice {
public:
    ~VectorPageDevice() override;
    bool isOpen() const { return painterStorage_.isActive(); }
    // Ends the page and the document; false when the output failed.
    bool finish();

protected:
    // Draws into output, a page of widthPx x heightPx at dpi, already set up by the device. With an
    // outputScale other than 1 the output's own units are that many device pixels (a document whose
    // units are not the device's pixels).
    VectorPageDevice(std::unique_ptr<QPaintDevice> output, int dpi, int widthPx, int heightPx,
                     double outputScale = 1);

private:
    std::unique_ptr<QPaintDevice> output_;
    QPainter painterStorage_;
};

// The metrics of a page device of width x height pixels at dpi that QPainter asks for; nothing for
// the others, which QPaintDevice answers.
inline std::optional<int> pageDeviceMetric(QPaintDevice::PaintDeviceMetric m, int width, int height,
                                           int dpi) {
    switch (m) {
    case QPaintDevice::PdmWidth: return width;
    case QPaintDevice::PdmHeight: return height;
    case QPaintDevice::PdmWidthMM: return int(std::lround(width * 25.4 / dpi));
    case QPaintDevice::PdmHeightMM: return int(std::lround(height * 25.4 / dpi));
    case QPaintDevice::PdmNumColors: return INT_MAX;
    case QPaintDevice::PdmDepth: return 32;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY: return dpi;
    case QPaintDevice::PdmDevicePixelRatio: return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return std::nullopt;
    }
}

// A DC over a new Device(out, widthMm, heightMm, dpi, title, extra...); 0 for a bad argument or when the
// output cannot start.
template <class Device, class... Extra>
HDC createVectorPageDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                       Extra... extra) {
    if (!out || widthMm <= 0 || heightMm <= 0 || dpi <= 0) return 0;
    auto device = std::make_unique<Device>(out, widthMm, heightMm, dpi, title, extra...);
    if (!device->isOpen()) return 0;
    return createDC(std::move(device));
}

// Finishes the document of a DC made by createVectorPageDC<Device> and deletes the DC; false when it
// is no such DC or the document could not be completed.
template <class Device> bool closeVectorPageDC(HDC hdc) {
    auto* device = dynamic_cast<Device*>(dcDevice(hdc));
    if (!device) return false;
    bool ok = device->finish();
    DeleteDC(hdc);
    return ok;
}

} // namespace zp
