// The PDF device: a DC over QPdfWriter, one page of a given size in millimetres, drawn in device pixels
// at the given resolution. It stands where the printer stands: its technology is DT_RASPRINTER.
#pragma once
#include "vector_page_device.h"

class QIODevice;

namespace zp {

class PdfDevice final : public VectorPageDevice {
public:
    // Writes to out, which must stay open for the life of the device.
    PdfDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title);
};

// A DC that draws one PDF page of widthMm x heightMm at dpi into out; 0 when the writer cannot start.
HDC createPdfDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title = {});
// Finishes the document and deletes the DC; false when the PDF could not be completed.
bool closePdfDC(HDC hdc);

} // namespace zp
