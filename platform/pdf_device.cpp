#include "pdf_device.h"

#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cmath>

namespace zp {
namespace {

int pixelsFor(double mm, int dpi) { return std::max(1, int(std::lround(mm / 25.4 * dpi))); }

// The page as QPageLayout wants it: the portrait size of the sheet and the orientation it lies in.
QPageLayout layoutFor(double widthMm, double heightMm) {
    QSizeF portrait(std::min(widthMm, heightMm), std::max(widthMm, heightMm));
    QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, widthMm > heightMm ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

PdfDevice::PdfDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title)
    : PainterDevice(&painterStorage_, dpi, dpi, pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi), DT_RASPRINTER),
      writer_(out) {
    writer_.setResolution(dpi);
    writer_.setPageLayout(layoutFor(widthMm, heightMm));
    writer_.setTitle(title);
    writer_.setCreator("Zep-Graph");
    painterStorage_.begin(&writer_);
}

PdfDevice::~PdfDevice() { finish(); }

bool PdfDevice::finish() {
    if (!painterStorage_.isActive()) return false;
    return painterStorage_.end();
}

HDC createPdfDC(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title) {
    if (!out || widthMm <= 0 || heightMm <= 0 || dpi <= 0) return 0;
    auto device = std::make_unique<PdfDevice>(out, widthMm, heightMm, dpi, title);
    if (!device->isOpen()) return 0;
    return createDC(std::move(device));
}

bool closePdfDC(HDC hdc) {
    auto* device = dynamic_cast<PdfDevice*>(dcDevice(hdc));
    if (!device) return false;
    bool ok = device->finish();
    DeleteDC(hdc);
    return ok;
}

} // namespace zp
