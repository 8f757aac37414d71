#include "io/render.h"

#include "cp932.h"
#include "device_units.h"
#include "draw/redraw.h"
#include "drawing_tape.h"
#include "emf_device.h"
#include "gdi.h"
#include "io/page_area.h"
#include "model/file_io.h"
#include "model/file_names.h"
#include "model/ui_text.h"
#include "painter_device.h"
#include "pdf_device.h"
#include "png_writer.h"
#include "svg_device.h"

#include <QBuffer>
#include <QFileInfo>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zl {

const char* const kRenderDpiMessage =
    QT_TRANSLATE_NOOP("zl::Render", "解像度は 10 ～ 1200 dpi にしてください");
const char* const kRenderMemoryMessage =
    QT_TRANSLATE_NOOP("zl::Render", "メモリーが不足しているため、図を作成できません");

namespace {

// The printer path of the redraw on a DC whose pixels are the area's, its corner at the DC's origin.
void drawPage(const Document& doc, HDC hdc, const PageArea& area) {
    RedrawTarget target(kTargetPrinter, hdc, 0, areaTransform(doc, area));
    redrawPage(doc, target);
}

// A page's pixels of its own mapping. A page of a few megabytes is asked for in 2 MB pages where the
// system offers them: the first stroke of white then costs two faults, not one for every 4 KB, which is
// a good part of a command-line run's drawing time. Elsewhere it is an ordinary image.
struct PageMapping {
    void* start;
    size_t length;
};

void unmapPage(void* info) {
    auto* m = static_cast<PageMapping*>(info);
    munmap(m->start, m->length);
    delete m;
}

QImage newPageImage(int width, int height) {
    constexpr size_t kHuge = size_t(2) << 20;
    const size_t bytesPerLine = size_t(width) * 4, size = bytesPerLine * size_t(height);
    if (width <= 0 || height <= 0 || size < kHuge || size / bytesPerLine != size_t(height))
        return QImage(width, height, QImage::Format_RGB32);
    const size_t length = (size + kHuge - 1) / kHuge * kHuge;
    // Twice the alignment more than needed, so that an aligned start lies inside; the rest goes back.
    void* raw = mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
    const uintptr_t at = reinterpret_cast<uintptr_t>(raw), aligned = (at + kHuge - 1) / kHuge * kHuge;
    if (aligned > at) munmap(raw, aligned - at);
    if (aligned + length < at + length + kHuge)
        munmap(reinterpret_cast<void*>(aligned + length), at + length + kHuge - (aligned + length));
    void* start = reinterpret_cast<void*>(aligned);
    madvise(start, length, MADV_HUGEPAGE);
    QImage image(static_cast<uchar*>(start), width, height, qsizetype(bytesPerLine), QImage::Format_RGB32,
                 unmapPage, new PageMapping{start, length});
    if (image.isNull()) munmap(start, length);
    return image;
}

// The rows of a page drawn a band at a time, in a mapping of the page's size of which only the band
// being drawn is ever in memory: the band is drawn at its place on the page, in the page's own device
// coordinates, so that its pixels are those of the whole page, and the pages of rows already written
// are handed back to the system.
class BandedPage {
public:
    BandedPage(int width, int height) : bytesPerLine_(size_t(width) * 4) {
        length_ = bytesPerLine_ * size_t(height);
        if (width <= 0 || height <= 0 || length_ / bytesPerLine_ != size_t(height)) return;
        void* start = mmap(nullptr, length_, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (start == MAP_FAILED) return;
        // Pages of 4 KB: a huge page would hold the rows of several bands at once.
        madvise(start, length_, MADV_NOHUGEPAGE);
        start_ = static_cast<uchar*>(start);
        image_ = QImage(start_, width, height, qsizetype(bytesPerLine_), QImage::Format_RGB32);
    }
    ~BandedPage() {
        image_ = QImage();
        if (start_) munmap(start_, length_);
    }
    BandedPage(const BandedPage&) = delete;
    BandedPage& operator=(const BandedPage&) = delete;

    QImage* image() { return image_.isNull() ? nullptr : &image_; }
    // Rows top .. bottom - 1 white, before their band is drawn.
    void clear(int top, int bottom) {
        // Qt's fill, which stores wide words, over the rows as an image of their own.
        QImage(start_ + size_t(top) * bytesPerLine_, image_.width(), bottom - top, qsizetype(bytesPerLine_),
               QImage::Format_RGB32)
            .fill(Qt::white);
    }
    // The memory of every row above bottom (all but the page it shares with the rows below) taken on to
    // the rows below it, up to next, where it is not yet wanted: the next band reuses it instead of
    // faulting in pages of its own. What is not moved goes back to the system; a hole left behind is
    // mapped anew, without memory, so that the page stays whole.
    void release(int bottom, int next) {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t end = size_t(bottom) * bytesPerLine_ / page * page;
        if (end <= released_) return;
        const size_t to = end + page, want = (size_t(next) * bytesPerLine_ + page - 1) / page * page;
        const size_t limit = std::min(want, (length_ + page - 1) / page * page); // the mapping's pages
        size_t moved = to < limit ? std::min(end - released_, limit - to) : 0;
        if (moved && mremap(start_ + end - moved, moved, moved, MREMAP_MAYMOVE | MREMAP_FIXED, start_ + to) ==
                         MAP_FAILED)
            moved = 0;
        const size_t from = end - moved;
        if (moved)
            mmap(start_ + from, moved, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1, 0);
        if (from > released_) madvise(start_ + released_, from - released_, MADV_DONTNEED);
        released_ = end;
    }

private:
    size_t bytesPerLine_, length_ = 0, released_ = 0;
    uchar* start_ = nullptr;
    QImage image_;
};

} // namespace

int pngBandRows(int width, int height) {
    const int rows = std::max(4, int(kPngBandBytes / (size_t(std::max(1, width)) * 4)) / 4 * 4);
    const int few = (std::max(1, height) + kPngMaxBands - 1) / kPngMaxBands;
    return std::max(rows, (few + 3) / 4 * 4);
}

// The page drawn once onto a tape and painted from it band by band into the encoder: the drawing is
// worked out once, and of the page's pixels only a band is in memory at a time.
std::optional<QByteArray> pngPageInBands(const Document& doc, int dpi, std::optional<int> rows,
                                         const FigureOptions& options) {
    if ((rows && *rows < 1) || options.transparent) return std::nullopt;
    // A cut page's area is measured by drawing it: once.
    const PageArea area = outputArea(doc, dpi, options);
    const int bandRows = rows ? *rows : pngBandRows(area.width, area.height);
    BandedPage page(area.width, area.height);
    QImage* image = page.image();
    if (!image) return std::nullopt;
    const int dpm = int(std::lround(dpi / 0.0254));
    image->setDotsPerMeterX(dpm);
    image->setDotsPerMeterY(dpm);
    HDC raster = zp::createRasterDC(image, dpi, dpi);
    if (!raster) return std::nullopt;
    auto* device = dynamic_cast<zp::PainterDevice*>(zp::dcDevice(raster));
    zp::DrawingTape* tape = nullptr;
    HDC hdc = device ? zp::createTapeDC(*device, &tape) : 0;
    if (!hdc) {
        DeleteDC(raster);
        return std::nullopt;
    }
    drawPage(doc, hdc, area);
    PngRowEncoder encoder(area.width, area.height, dpm, dpm);
    for (int top = 0; top < area.height; top += bandRows) {
        const int bottom = std::min(area.height, top + bandRows);
        page.clear(top, bottom);
        tape->play(top, bottom - 1);
        encoder.addRows(image->constScanLine(top), image->bytesPerLine(), bottom - top);
        page.release(bottom, std::min(area.height, bottom + bandRows));
    }
    DeleteDC(hdc);
    DeleteDC(raster);
    return encoder.finish();
}

namespace {

// The graph's name: its file's name without the folders and the extension the path was given with.
QString titleOf(const Document& doc) { return QFileInfo(zp::fromCp932(doc.fileName)).completeBaseName(); }

// The author a PDF names, when one is given: a figure for a manuscript under blind review must not
// carry the name of whoever drew it unless asked to.
QString& pdfAuthor() {
    static QString author;
    return author;
}

std::optional<QByteArray> vectorPage(const Document& doc, RenderFormat format, int dpi, double scale,
                                     const FigureOptions& options) {
    const PageArea area = outputArea(doc, dpi, options);
    const double width = area.widthMm(), height = area.heightMm();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    HDC hdc = 0;
    switch (format) {
    case RenderFormat::Pdf:
        // A sheet keeps the size readers know it by; a cut is its pixels' size to the point's part.
        hdc = zp::createPdfDC(&buffer, width, height, dpi, titleOf(doc), pdfAuthor(), area.sizeWidthMm <= 0);
        break;
    case RenderFormat::Emf: hdc = zp::createEmfDC(&buffer, width, height, dpi, titleOf(doc), scale); break;
    default: hdc = zp::createSvgDC(&buffer, width, height, dpi, titleOf(doc), scale); break;
    }
    if (!hdc) return std::nullopt;
    drawPage(doc, hdc, area);
    bool ok = format == RenderFormat::Pdf   ? zp::closePdfDC(hdc)
              : format == RenderFormat::Emf ? zp::closeEmfDC(hdc)
                                            : zp::closeSvgDC(hdc);
    if (!ok || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> scaledSvgPage(const Document& doc, int dpi, double scale,
                                        const FigureOptions& options) {
    if (!(scale > 0)) return std::nullopt;
    return vectorPage(doc, RenderFormat::Svg, dpi, scale, options);
}

std::optional<QByteArray> scaledEmfPage(const Document& doc, int dpi, double scale,
                                        const FigureOptions& options) {
    if (!(scale > 0)) return std::nullopt;
    return vectorPage(doc, RenderFormat::Emf, dpi, scale, options);
}

std::optional<RenderFormat> renderFormatFor(const std::string& path) {
    std::string ext = lowerExtension(path);
    if (ext == ".png") return RenderFormat::Png;
    if (ext == ".pdf") return RenderFormat::Pdf;
    if (ext == ".svg") return RenderFormat::Svg;
    if (ext == ".emf") return RenderFormat::Emf;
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

QImage renderPageImage(const Document& doc, int dpi, const FigureOptions& options) {
    const PageArea area = outputArea(doc, dpi, options);
    QImage image = options.transparent ? QImage(area.width, area.height, QImage::Format_ARGB32_Premultiplied)
                                       : newPageImage(area.width, area.height);
    if (image.isNull()) return image;
    image.fill(options.transparent ? Qt::transparent : Qt::white);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    HDC hdc = zp::createRasterDC(&image, dpi, dpi);
    if (!hdc) return QImage();
    drawPage(doc, hdc, area);
    DeleteDC(hdc);
    return image;
}

void setPdfAuthor(const std::string& utf8) { pdfAuthor() = QString::fromStdString(utf8); }

std::optional<QByteArray> renderPageBytes(const Document& doc, RenderFormat format, int dpi,
                                          const FigureOptions& options) {
    if (format != RenderFormat::Png) return vectorPage(doc, format, dpi, 1, options);
    if (!options.transparent) return pngPageInBands(doc, dpi, std::nullopt, options);
    QImage image = renderPageImage(doc, dpi, options);
    if (image.isNull()) return std::nullopt;
    // Our encoder writes opaque samples only; a page with a transparent ground goes through Qt's.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

bool renderToFile(const Document& doc, const std::string& path, RenderFormat format, int dpi, UiPort& ui,
                  const FigureOptions& options) {
    if (dpi == 0) dpi = defaultRenderDpi(format);
    if (dpi < kRenderMinDpi || dpi > kRenderMaxDpi) {
        ui.messageBox(uiText("zl::Render", kRenderDpiMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    WaitCursor wait(ui);
    std::optional<QByteArray> bytes = renderPageBytes(doc, format, dpi, options);
    if (!bytes) {
        ui.messageBox(uiText("zl::Render", kRenderMemoryMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (int err = writeFileReplacing(path, std::string_view(bytes->constData(), size_t(bytes->size())),
                                     figureDurability())) {
        showFileError(ui, err);
        return false;
    }
    return true;
}

} // namespace zl
