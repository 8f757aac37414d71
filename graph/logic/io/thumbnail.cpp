/*
 * Renders the page through renderPageImage() and shrinks it to fit a square of the given size.
 */
#include "io/thumbnail.h"

#include "io/render.h"
#include "model/page_map.h"

#include <algorithm>
#include <cmath>

namespace zl {

QImage pageThumbnail(const Document& doc, int size) {
    if (size < 1) return QImage();
    const PageGeometry page = pageGeometry(doc);
    const double longerMm = std::max(page.paperWidth, page.paperHeight);
    // For size 256 and paper 297 mm long, 2 * 256 * 25.4 / 297 = 43.8, so 44 dpi.
    const int dpi = std::clamp(int(std::ceil(2 * size * 25.4 / longerMm)), 1, kRenderMaxDpi);
    const QImage page2 = renderPageImage(doc, dpi);
    if (page2.isNull()) return page2;
    QImage small = page2.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return small.convertToFormat(QImage::Format_RGB32);
}

} // namespace zl
