// The Enhanced Metafile device: a DC that draws one page of a given size in millimetres, in device
// pixels at the given resolution, into an Enhanced Metafile with Unicode text, so that programs that
// read no code page 932 metafile still show the Japanese text. It stands where the printer stands.
#pragma once
#include "vector_page_device.h"

class QIODevice;

namespace zp {

class EmfDevice final : public VectorPageDevice {
public:
    // Writes to out, which must stay open for the life of the device.
    EmfDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
              double scale = 1);
};

// A DC that draws an EMF page of widthMm x heightMm at dpi into out, its stated size scale times the
// page's; 0 for a bad argument.
HDC createEmfDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title = {},
                double scale = 1);
// Finishes the metafile, writes it and deletes the DC; false when it could not be written.
bool closeEmfDC(HDC hdc);

} // namespace zp
