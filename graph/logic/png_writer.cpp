#include "png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zl {
namespace {

void put32(QByteArray& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// A chunk: length, type, data, and the CRC over type and data.
void chunk(QByteArray& out, const char type[4], const uint8_t* data, size_t size) {
    put32(out, uint32_t(size));
    qsizetype start = out.size();
    out.append(type, 4);
    if (size) out.append(reinterpret_cast<const char*>(data), qsizetype(size));
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + start), uInt(size + 4));
    put32(out, uint32_t(crc));
}

// Big-endian 32-bit values into a chunk body.
void be32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

constexpr size_t kIdatPiece = 1 << 20;

} // namespace

std::optional<QByteArray> encodePng(const QImage& source) {
    if (source.isNull()) return std::nullopt;
    const QImage image =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    const uint32_t w = uint32_t(image.width()), h = uint32_t(image.height());

    QByteArray out;
    out.append("\x89PNG\r\n\x1a\n", 8);
    uint8_t ihdr[13];
    be32(ihdr, w);
    be32(ihdr + 4, h);
    ihdr[8] = 8;  // bits per sample
    ihdr[9] = 2;  // RGB
    ihdr[10] = 0; // deflate
    ihdr[11] = 0; // adaptive filtering
    ihdr[12] = 0; // no interlace
    chunk(out, "IHDR", ihdr, sizeof ihdr);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        uint8_t phys[9];
        be32(phys, uint32_t(image.dotsPerMeterX()));
        be32(phys + 4, uint32_t(image.dotsPerMeterY()));
        phys[8] = 1; // per metre
        chunk(out, "pHYs", phys, sizeof phys);
    }

    z_stream z{};
    // Run-length matching is all a page needs: its filtered rows are long runs of zeros.
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return std::nullopt;
    std::vector<uint8_t> row(size_t(w) * 3 + 1);
    std::vector<uint8_t> packed(kIdatPiece);
    bool ok = true;
    auto drain = [&](int flush) {
        do {
            z.next_out = packed.data();
            z.avail_out = uInt(packed.size());
            int r = deflate(&z, flush);
            if (r == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
            size_t have = packed.size() - z.avail_out;
            if (have) chunk(out, "IDAT", packed.data(), have);
        } while (z.avail_out == 0);
    };
    const std::vector<QRgb> zeros(w, 0);
    const QRgb* above = zeros.data(); // the row above the first counts as zeros
    for (uint32_t y = 0; y < h && ok; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
        // Filter "Up": what changes from the row above; the white of the page becomes runs of zeros.
        row[0] = 2;
        uint8_t* d = row.data() + 1;
        for (uint32_t x = 0; x < w; ++x, d += 3) {
            const QRgb a = px[x], b = above[x];
            d[0] = uint8_t((a >> 16) - (b >> 16));
            d[1] = uint8_t((a >> 8) - (b >> 8));
            d[2] = uint8_t(a - b);
        }
        above = px;
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        drain(Z_NO_FLUSH);
    }
    if (ok) drain(Z_FINISH);
    deflateEnd(&z);
    if (!ok) return std::nullopt;
    chunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace zl
