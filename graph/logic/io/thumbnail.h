// The page of a graph as a file manager's thumbnail: the whole paper, its longer side a given number
// of pixels, drawn at twice that and scaled down smoothly so that thin lines still show.
#pragma once
#include "model/document.h"

#include <QImage>

namespace zl {

// A null image when the memory is refused or size is not positive.
QImage pageThumbnail(const Document& doc, int size);

} // namespace zl
