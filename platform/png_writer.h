// A PNG encoder for the pages the program renders: 8-bit grey for a page of greys only, an 8-bit
// palette for a page of at most 256 colours, 8-bit RGB otherwise; rows filtered against the row above
// and compressed as runs of one byte, with the image's resolution. A page is mostly white, so this is
// small and several times faster than a general encoder. Every pixel decodes to its colour.
#pragma once
#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

namespace zl {

// The same file written as the rows come, top to bottom, for a page drawn a band of rows at a time:
// what it keeps is the compressed stream and a few rows, not the page.
class PngRowEncoder {
public:
    // A page of width x height pixels and its resolution (none when a value is 0).
    PngRowEncoder(int width, int height, int dotsPerMeterX, int dotsPerMeterY);
    ~PngRowEncoder();
    PngRowEncoder(const PngRowEncoder&) = delete;
    PngRowEncoder& operator=(const PngRowEncoder&) = delete;

    // The next count rows, bytesPerLine apart from first: width pixels each, RGB32 (the alpha byte is not
    // looked at). Rows past the height are left out.
    void addRows(const uchar* first, qsizetype bytesPerLine, int count);
    // The file's bytes once every row has come; nothing when the page is empty or rows are missing.
    std::optional<QByteArray> finish();

private:
    struct State;
    std::unique_ptr<State> s_;
};

// The image as the bytes of a PNG file; nothing when it is null or the compressor fails.
std::optional<QByteArray> encodePng(const QImage& image);

} // namespace zl
