#include "vector_page_device.h"

namespace zp {

VectorPageDevice::VectorPageDevice(std::unique_ptr<QPaintDevice> output, int dpi, int widthPx, int heightPx,
                                   double outputScale)
    : PainterDevice(&painterStorage_, dpi, dpi, widthPx, heightPx, DT_RASPRINTER),
      output_(std::move(output)) {
    if (painterStorage_.begin(output_.get()) && outputScale != 1)
        painterStorage_.scale(outputScale, outputScale);
}

// The painter ends while the output it draws into is still there.
VectorPageDevice::~VectorPageDevice() { finish(); }

bool VectorPageDevice::finish() {
    if (!painterStorage_.isActive()) return false;
    return painterStorage_.end();
}

} // namespace zp
