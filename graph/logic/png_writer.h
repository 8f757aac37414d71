// A PNG encoder for the pages the program renders: 8-bit RGB, rows filtered against the row above and
// deflated at the fastest level, with the image's resolution. A page is mostly white, so this is small
// and several times faster than the general encoder.
#pragma once
#include <QByteArray>
#include <QImage>

#include <optional>

namespace zl {

// The image as the bytes of a PNG file; nothing when it is null or the compressor fails.
std::optional<QByteArray> encodePng(const QImage& image);

} // namespace zl
