#include "pdf_device.h"

#include "device_units.h"
#include "pdf_finish.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zp {
namespace {

// The page as QPageLayout wants it: the portrait size of the sheet and the orientation it lies in.
QPageLayout layoutFor(double widthMm, double heightMm) {
    // The shorter side goes in as the width and the orientation turns the sheet: 297 x 210 mm
    // becomes a 210 x 297 sheet in Landscape, while a square page stays Portrait.
    QSizeF portrait(std::min(widthMm, heightMm), std::max(widthMm, heightMm));
    QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, widthMm > heightMm ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

std::unique_ptr<QPaintDevice> pdfWriter(QIODevice* out, double widthMm, double heightMm, int dpi,
                                        const QString& title) {
    auto writer = std::make_unique<QPdfWriter>(out);
    writer->setResolution(dpi);
    writer->setPageLayout(layoutFor(widthMm, heightMm));
    writer->setTitle(title);
    writer->setCreator("Zep-Graph");
    return writer;
}

} // namespace

PdfDraft::PdfDraft() : buffer(&bytes) { buffer.open(QIODevice::WriteOnly); }

PdfDevice::PdfDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                     const QString& author, bool exactPage)
    : VectorPageDevice(pdfWriter(&buffer, widthMm, heightMm, dpi, title), dpi, pixelsFor(widthMm, dpi),
                       pixelsFor(heightMm, dpi)),
      out_(out), author_(author) {
    if (exactPage) exactPoints_ = QSizeF(widthMm / 25.4 * 72, heightMm / 25.4 * 72);
}

// A DC deleted without being closed still writes its document, as the writer alone would have.
PdfDevice::~PdfDevice() { finish(); }

bool PdfDevice::finish() {
#ifdef __GLIBC__
    // What the drawing freed goes back to the system before the writer's end makes its buffers, the
    // whole page several times over, on top of it.
    if (isOpen()) malloc_trim(0);
#endif
    const bool ended = VectorPageDevice::finish();
    stored.end();
    if (!ended) return false;
    // A document the pass cannot read goes out as Qt wrote it.
    const QByteArray finished = finishQtPdf(bytes, author_, exactPoints_).value_or(bytes);
    bytes.clear();
    return out_->write(finished) == finished.size();
}

HDC createPdfDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                const QString& author, bool exactPage) {
    return createVectorPageDC<PdfDevice>(out, widthMm, heightMm, dpi, title, author, exactPage);
}

bool closePdfDC(HDC hdc) { return closeVectorPageDC<PdfDevice>(hdc); }

} // namespace zp
