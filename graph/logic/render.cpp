/*
 * Draws one document page through the printer path of the redraw and hands it back as PNG, PDF,
 * SVG or EMF bytes, or writes it to a file. PNG goes through a raster image that is then encoded,
 * while the vector formats draw on a device that writes into a memory buffer. Both ways meet in
 * drawPage, so they share the same stages and the same page transform. Failures travel up as an
 * empty optional or a null image, and only renderToFile turns them into messages for the user.
 */
#include "render.h"

#include "cp932.h"
#include "device_units.h"
#include "emf_device.h"
#include "file_io.h"
#include "file_names.h"
#include "gdi.h"
#include "painter_device.h"
#include "pdf_device.h"
#include "png_writer.h"
#include "redraw.h"
#include "svg_device.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace zl {

const char* const kRenderDpiMessage = "解像度は 10 ～ 1200 dpi にしてください";
const char* const kRenderMemoryMessage = "メモリーが不足しているため、図を作成できません";

namespace {

// The printer path of the redraw on a DC whose pixels are dpi to the inch, the paper filling it.
void drawPage(const Document& doc, HDC hdc, int dpi) {
    const PageGeometry page = pageGeometry(doc);
    RedrawTarget target(kTargetPrinter, hdc, 0, printerTransform(page.paperHeight * kTwipsPerMm, dpi));
    redrawPage(doc, target);
}

// The graph's name: its file's name without the folders and the extension the path was given with.
QString titleOf(const Document& doc) { return QFileInfo(zp::fromCp932(doc.fileName)).completeBaseName(); }

// The scale reaches the EMF and SVG devices only; a PDF page is made without it.
std::optional<QByteArray> vectorPage(const Document& doc, RenderFormat format, int dpi, double scale) {
    const PageGeometry page = pageGeometry(doc);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    HDC hdc = 0;
    switch (format) {
    case RenderFormat::Pdf:
        hdc = zp::createPdfDC(&buffer, page.paperWidth, page.paperHeight, dpi, titleOf(doc));
        break;
    case RenderFormat::Emf:
        hdc = zp::createEmfDC(&buffer, page.paperWidth, page.paperHeight, dpi, titleOf(doc), scale);
        break;
    default:
        hdc = zp::createSvgDC(&buffer, page.paperWidth, page.paperHeight, dpi, titleOf(doc), scale);
        break;
    }
    // No device means nothing to draw on or to close, so this return comes before both.
    if (!hdc) return std::nullopt;
    drawPage(doc, hdc, dpi);
    // Each kind of DC has its own closing function, and the bytes are looked at only after it has
    // run and told whether it succeeded.
    bool ok = format == RenderFormat::Pdf   ? zp::closePdfDC(hdc)
              : format == RenderFormat::Emf ? zp::closeEmfDC(hdc)
                                            : zp::closeSvgDC(hdc);
    if (!ok || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> scaledSvgPage(const Document& doc, int dpi, double scale) {
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) return std::nullopt;
    return vectorPage(doc, RenderFormat::Svg, dpi, scale);
}

std::optional<QByteArray> scaledEmfPage(const Document& doc, int dpi, double scale) {
    if (!(scale > 0)) return std::nullopt;
    return vectorPage(doc, RenderFormat::Emf, dpi, scale);
}

std::optional<RenderFormat> renderFormatFor(const std::string& path) {
    std::string ext = lowerExtension(path);
    if (ext == ".png") return RenderFormat::Png;
    if (ext == ".pdf") return RenderFormat::Pdf;
    if (ext == ".svg") return RenderFormat::Svg;
    if (ext == ".emf") return RenderFormat::Emf;
    // Any other extension, or none, gives no format, and the caller decides what that means.
    return std::nullopt;
}

int defaultRenderDpi(RenderFormat format) {
    switch (format) {
    case RenderFormat::Png: return kPngDefaultDpi;
    case RenderFormat::Pdf: return kPdfDpi;
    case RenderFormat::Svg: return kSvgDefaultDpi;
    case RenderFormat::Emf: return kEmfDpi;
    }
    return kPngDefaultDpi;
}

QImage renderPageImage(const Document& doc, int dpi) {
    const PageGeometry page = pageGeometry(doc);
    QImage image(zp::pixelsFor(page.paperWidth, dpi), zp::pixelsFor(page.paperHeight, dpi),
                 QImage::Format_RGB32);
    if (image.isNull()) return image;
    // A new QImage holds uninitialised pixels, so the paper has to be painted before the drawing.
    image.fill(Qt::white);
    // PNG resolution is counted per metre: 300 dpi gives 300 / 0.0254 = 11811.02, stored as 11811.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    HDC hdc = zp::createRasterDC(&image, dpi, dpi);
    // A null image, so that callers test one condition for a failed allocation and a failed DC
    // alike.
    if (!hdc) return QImage();
    drawPage(doc, hdc, dpi);
    DeleteDC(hdc);
    return image;
}

std::optional<QByteArray> renderPageBytes(const Document& doc, RenderFormat format, int dpi) {
    if (format != RenderFormat::Png) return vectorPage(doc, format, dpi, 1);
    QImage image = renderPageImage(doc, dpi);
    if (image.isNull()) return std::nullopt;
    return encodePng(image);
}

bool renderToFile(const Document& doc, const std::string& path, RenderFormat format, int dpi, UiPort& ui) {
    // Zero asks for the format's default and is replaced before the range check, which would
    // otherwise refuse it.
    if (dpi == 0) dpi = defaultRenderDpi(format);
    if (dpi < kRenderMinDpi || dpi > kRenderMaxDpi) {
        ui.messageBox(kRenderDpiMessage, "Zep-Graph", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    WaitCursor wait(ui);
    std::optional<QByteArray> bytes = renderPageBytes(doc, format, dpi);
    // Every failure of rendering or encoding arrives here as the same empty result and gets the
    // memory message.
    if (!bytes) {
        ui.messageBox(kRenderMemoryMessage, "Zep-Graph", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // A nonzero result is the error code, which is shown to the user as a file error.
    if (int err = writeFileReplacing(path, std::string_view(bytes->constData(), size_t(bytes->size())))) {
        showFileError(ui, err);
        return false;
    }
    return true;
}

} // namespace zl
