// The graph as a page of its own: the paper of the document's size and orientation drawn by the printer
// path of the redraw (full line widths, no thinning) into a PNG image, a PDF page or an SVG drawing.
#pragma once
#include "io/page_area.h"
#include "model/document.h"
#include "model/uiport.h"

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string>

namespace zl {

enum class RenderFormat { Png, Pdf, Svg, Emf };

constexpr int kPngDefaultDpi = 150;
constexpr int kPdfDpi = 600;
constexpr int kSvgDefaultDpi = 600;
constexpr int kEmfDpi = 600;
constexpr int kRenderMinDpi = 10;
constexpr int kRenderMaxDpi = 1200;

// The format a file name asks for by its extension (.png, .pdf, .svg, .emf in any case).
std::optional<RenderFormat> renderFormatFor(const std::string& path);
// The resolution a format is drawn at when none is asked for: PNG 150, PDF, SVG and EMF 600 dpi.
int defaultRenderDpi(RenderFormat format);

// Every page output takes FigureOptions: the sheet or only what is drawn (page_area.h), and for PNG a
// transparent ground.

// The page as an image at dpi (white paper); a null image when the memory is refused.
QImage renderPageImage(const Document& doc, int dpi = kPngDefaultDpi, const FigureOptions& options = {});
// The page as the bytes of a file of the format; nothing when it could not be made. An opaque PNG is
// drawn a band of rows at a time (pngPageInBands), so that a page at a high resolution never has all
// its pixels in memory; the file is byte for byte that of the whole page's image.
std::optional<QByteArray> renderPageBytes(const Document& doc, RenderFormat format, int dpi,
                                          const FigureOptions& options = {});
// The PNG of the page drawn in bands of bandRows rows (an opaque page only; nothing otherwise or when
// the memory is refused), and the band height taken without bandRows for a page of width x height
// pixels: about kPngBandBytes of pixels, or a kPngMaxBands-th of the page when that is more, in a
// multiple of four rows, the bands that cost least. Every band paints the whole drawing again, so a
// band is as large as the memory allows: an A4 page at 100 dpi goes in three bands, and a page at a
// high resolution in sixteen.
constexpr size_t kPngBandBytes = size_t(5) << 18; // 1.25 MiB
constexpr int kPngMaxBands = 16;
std::optional<QByteArray> pngPageInBands(const Document& doc, int dpi, std::optional<int> bandRows,
                                         const FigureOptions& options = {});
int pngBandRows(int width, int height);
// The author the PDF pages name in their document information from now on (UTF-8); none when empty,
// as at the start.
void setPdfAuthor(const std::string& utf8);
// The page as an SVG drawn at dpi whose stated size is the paper's (or the area's) times scale.
std::optional<QByteArray> scaledSvgPage(const Document& doc, int dpi, double scale,
                                        const FigureOptions& options = {});

// The page as an Enhanced Metafile drawn at dpi whose stated size is the paper's times scale.
std::optional<QByteArray> scaledEmfPage(const Document& doc, int dpi, double scale,
                                        const FigureOptions& options = {});

// Writes the page to path in the format at dpi (0: the format's default). The file is written beside
// the target and renamed over it only when complete, so a failure leaves what was there. A resolution
// outside 10 .. 1200 dpi, a page that cannot be made, and a file that cannot be written are told through
// ui; the result is true only when the file is written.
bool renderToFile(const Document& doc, const std::string& path, RenderFormat format, int dpi, UiPort& ui,
                  const FigureOptions& options = {});

// The message for a resolution out of range.
extern const char* const kRenderDpiMessage;
// The message for a page that could not be made (memory refused).
extern const char* const kRenderMemoryMessage;

} // namespace zl
