// A PNG encoder for the pages the program renders: 8-bit grey for a page of greys only, an 8-bit
// palette for a page of at most 256 colours, 8-bit RGB otherwise; rows filtered against the row above
// and compressed as runs of one byte, with the image's resolution. A page is mostly white, so this is
// small and several times faster than a general encoder. Every pixel decodes to its colour.
#pragma once
#include <QByteArray>
#include <QImage>

#include <optional>

namespace zl {

// The image as the bytes of a PNG file; nothing when it is null or the compressor fails.
std::optional<QByteArray> encodePng(const QImage& image);

} // namespace zl
