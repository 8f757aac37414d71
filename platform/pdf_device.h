// The PDF device: a DC over QPdfWriter, one page of a given size in millimetres, drawn in device pixels
// at the given resolution. It stands where the printer stands: its technology is DT_RASPRINTER. The
// document is kept until the page is finished, then goes through the finishing pass of pdf_finish.h.
#pragma once
#include "deflate_entry.h"
#include "vector_page_device.h"

#include <QBuffer>
#include <QSizeF>

#include <optional>

class QIODevice;

namespace zp {

// The document as QPdfWriter writes it, before the finishing pass: made before the writer, gone after it.
// Its streams are left stored until the writer ends: the pass compresses each of them once.
struct PdfDraft {
    PdfDraft();
    QByteArray bytes;
    QBuffer buffer;
    StoredDeflate stored;
};

class PdfDevice final : private PdfDraft, public VectorPageDevice {
public:
    // Writes to out, which must stay open for the life of the device.
    PdfDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
              const QString& author = {}, bool exactPage = false);
    ~PdfDevice() override;
    // Ends the page and writes the finished document to out; false when the output failed.
    bool finish();

private:
    QIODevice* out_;
    QString author_;
    std::optional<QSizeF> exactPoints_;
};

// A DC that draws one PDF page of widthMm x heightMm at dpi into out; 0 when the writer cannot start.
// The document information names the title and, when given, the author. The page is a sheet in the
// whole points QPdfWriter gives it (595 x 842 for A4), or with exactPage (a figure cut to its drawing)
// exactly widthMm x heightMm.
HDC createPdfDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title = {},
                const QString& author = {}, bool exactPage = false);
// Finishes the document and deletes the DC; false when the PDF could not be completed.
bool closePdfDC(HDC hdc);

} // namespace zp
