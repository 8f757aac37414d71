#include "png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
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

// PNG colour types.
constexpr uint8_t kGrey = 0, kRgb = 2, kPalette = 3;

// The colours of a page of few colours, each with its index, found by a small open-addressed table.
class Palette {
public:
    static constexpr int kMax = 256;

    // The index of c, added when new; -1 once the page has more colours than a palette holds.
    int indexOf(QRgb c) {
        c &= 0xffffff;
        uint32_t slot = hash(c);
        while (true) {
            Slot& s = slots_[slot];
            if (s.index < 0) {
                if (count_ == kMax) return -1;
                s.color = c;
                s.index = int16_t(count_);
                colors_[size_t(count_++)] = c;
                return s.index;
            }
            if (s.color == c) return s.index;
            slot = (slot + 1) & (kSlots - 1);
        }
    }
    int size() const { return count_; }
    QRgb color(int i) const { return colors_[size_t(i)]; }

private:
    static constexpr uint32_t kSlots = 1024; // at most a quarter full
    static uint32_t hash(QRgb c) { return (c * 2654435761u) >> 22; }
    struct Slot {
        QRgb color = 0;
        int16_t index = -1;
    };
    std::array<Slot, kSlots> slots_{};
    std::array<QRgb, kMax> colors_{};
    int count_ = 0;
};

bool allGrey(const QImage& image) {
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint32_t odd = 0;
        for (int x = 0; x < w; ++x) {
            const QRgb c = px[x];
            // Red, green and blue alike: the three bytes equal their neighbours.
            odd |= ((c >> 8) ^ c) & 0xffff;
        }
        if (odd) return false;
    }
    return true;
}

// A palette for the image when it has at most 256 colours.
bool fewColours(const QImage& image, Palette& palette) {
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Runs of one colour are looked up once; the row's first pixel always is.
        if (w > 0 && palette.indexOf(px[0]) < 0) return false;
        for (int x = 1; x < w; ++x)
            if (px[x] != px[x - 1] && palette.indexOf(px[x]) < 0) return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> encodePng(const QImage& source) {
    if (source.isNull()) return std::nullopt;
    const QImage image =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    const uint32_t w = uint32_t(image.width()), h = uint32_t(image.height());

    // The smallest sample layout that holds every pixel as it is: grey when red, green and blue are
    // alike everywhere, a palette for a page of at most 256 colours, else RGB.
    auto palette = std::make_unique<Palette>();
    const uint8_t colourType = allGrey(image) ? kGrey : fewColours(image, *palette) ? kPalette : kRgb;
    const size_t bytesPerPixel = colourType == kRgb ? 3 : 1;

    QByteArray out;
    out.append("\x89PNG\r\n\x1a\n", 8);
    uint8_t ihdr[13];
    be32(ihdr, w);
    be32(ihdr + 4, h);
    ihdr[8] = 8;          // bits per sample (or per palette index)
    ihdr[9] = colourType; // grey, RGB or palette
    ihdr[10] = 0;         // deflate
    ihdr[11] = 0;         // adaptive filtering
    ihdr[12] = 0;         // no interlace
    chunk(out, "IHDR", ihdr, sizeof ihdr);
    if (colourType == kPalette) {
        std::vector<uint8_t> plte(size_t(palette->size()) * 3);
        for (int i = 0; i < palette->size(); ++i) {
            const QRgb c = palette->color(i);
            plte[size_t(i) * 3] = uint8_t(qRed(c));
            plte[size_t(i) * 3 + 1] = uint8_t(qGreen(c));
            plte[size_t(i) * 3 + 2] = uint8_t(qBlue(c));
        }
        chunk(out, "PLTE", plte.data(), plte.size());
    }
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
    std::vector<uint8_t> row(size_t(w) * bytesPerPixel + 1);
    // The samples of the row above, unfiltered; the row above the first counts as zeros.
    std::vector<uint8_t> samples(size_t(w) * bytesPerPixel), above(size_t(w) * bytesPerPixel, 0);
    // Left uninitialised: only the part deflate writes into is ever touched, so a small page costs
    // no more memory than its compressed size.
    const auto packed = std::make_unique_for_overwrite<uint8_t[]>(kIdatPiece);
    bool ok = true;
    auto drain = [&](int flush) {
        do {
            z.next_out = packed.get();
            z.avail_out = uInt(kIdatPiece);
            int r = deflate(&z, flush);
            if (r == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
            size_t have = kIdatPiece - z.avail_out;
            if (have) chunk(out, "IDAT", packed.get(), have);
        } while (z.avail_out == 0);
    };
    for (uint32_t y = 0; y < h && ok; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
        uint8_t* s = samples.data();
        if (colourType == kRgb) {
            for (uint32_t x = 0; x < w; ++x, s += 3) {
                s[0] = uint8_t(px[x] >> 16);
                s[1] = uint8_t(px[x] >> 8);
                s[2] = uint8_t(px[x]);
            }
        } else if (colourType == kGrey) {
            for (uint32_t x = 0; x < w; ++x) s[x] = uint8_t(px[x]);
        } else {
            uint8_t index = 0;
            for (uint32_t x = 0; x < w; ++x) {
                if (x == 0 || px[x] != px[x - 1]) index = uint8_t(palette->indexOf(px[x]));
                s[x] = index;
            }
        }
        // Filter "Up": what changes from the row above; the white of the page becomes runs of zeros.
        row[0] = 2;
        for (size_t i = 0; i < samples.size(); ++i) row[i + 1] = uint8_t(samples[i] - above[i]);
        std::swap(samples, above);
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
