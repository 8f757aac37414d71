/*
 * Checks the header of a packed bitmap against its byte count and turns the pixels into a 32-bit
 * image. readLayout does the checking and leaves offsets, table size and masks in a Layout;
 * readDibInfo hands out part of it, and decodeDib reads the table and rows by it without testing
 * size again. A new read in decodeDib therefore needs its bytes counted in readLayout first. No
 * state is kept between calls.
 */
#include "dib.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace zp {

namespace {

// Bytes are joined one at a time, low byte first, so the data need not be aligned and the host's
// byte order does not matter.
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// A picture larger than this cannot come from a 16-bit program and would only cost memory.
constexpr uint64_t MaxPixels = uint64_t(1) << 25;
// A picture must pass both limits: 32767 x 1024 is let through, while 32767 x 1025 has 33586175
// pixels, more than 33554432, and is refused.
constexpr int MaxSide = 32767;

struct Layout {
    DibInfo info;
    size_t tableOffset = 0;
    size_t tableEntries = 0;
    int entrySize = 4;
    uint32_t masks[3] = {0, 0, 0};
};

bool readLayout(const uint8_t* dib, size_t size, Layout* out) {
    // Twelve bytes cover the shorter header whole; the longer one is read only once its stated
    // size is known to fit.
    if (!dib || size < 12) return false;
    Layout l;
    uint32_t headerSize = u32(dib);
    // In 64 bits, negating the lowest 32-bit height cannot overflow.
    int64_t width = 0, height = 0;
    uint32_t compression = BI_RGB, colorsUsed = 0;
    if (headerSize == 12) {
        width = u16(dib + 4);
        height = u16(dib + 6);
        l.info.bitCount = u16(dib + 10);
        l.entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= size) {
        width = int32_t(u32(dib + 4));
        height = int32_t(u32(dib + 8));
        l.info.bitCount = u16(dib + 14);
        compression = u32(dib + 16);
        colorsUsed = u32(dib + 32);
    } else {
        return false;
    }
    int bpp = l.info.bitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (compression != BI_RGB && !(compression == BI_BITFIELDS && (bpp == 16 || bpp == 32))) return false;
    l.info.topDown = height < 0;
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) return false;
    if (uint64_t(width) * uint64_t(height) > MaxPixels) return false;
    l.info.width = int(width);
    l.info.height = int(height);

    uint64_t pos = headerSize;
    if (compression == BI_BITFIELDS) {
        // The masks follow a plain info header; the later header versions hold them inside.
        uint64_t at = headerSize == 40 ? pos : 40;
        if (at + 12 > size) return false;
        for (int i = 0; i < 3; ++i) l.masks[i] = u32(dib + at + 4 * i);
        if (headerSize == 40) pos += 12;
    }
    // A count of 0 means the full table, 2 to 256 entries. Above 8 bits per pixel a table's bytes
    // are skipped, but tableEntries stays 0 because the pixels carry their own colour.
    uint64_t entries = bpp <= 8 ? (colorsUsed ? colorsUsed : (1u << bpp)) : colorsUsed;
    if (headerSize == 12) entries = bpp <= 8 ? (1u << bpp) : 0;
    l.tableOffset = size_t(pos);
    uint64_t tableBytes = entries * uint64_t(l.entrySize);
    if (pos + tableBytes > size) return false;
    l.tableEntries = bpp <= 8 ? size_t(entries) : 0;
    pos += tableBytes;

    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, so stride is 16 while lastRow
    // is 15.
    uint64_t stride = ((uint64_t(width) * bpp + 31) / 32) * 4;
    // The last row's padding is often left out.
    uint64_t lastRow = (uint64_t(width) * bpp + 7) / 8;
    uint64_t needed = pos + stride * uint64_t(height - 1) + lastRow;
    if (needed > size) return false;
    l.info.bitsOffset = size_t(pos);
    l.info.bytesNeeded = size_t(needed);
    *out = l;
    return true;
}

// A colour channel taken out through its mask and widened to eight bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0, bits = 0;
    // Wide masks keep their top eight bits: 0x3ff00000 gives shift 20 and bits 10, then shift 22
    // and bits 8.
    explicit Channel(uint32_t m) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
        if (bits > 8) {
            shift += bits - 8;
            bits = 8;
        }
    }
    int get(uint32_t v) const {
        if (!bits) return 0;
        uint32_t c = (v & mask) >> shift;
        c &= (1u << bits) - 1;
        // Full scale maps to 255: with 5 bits, 31 gives 255 and 16 gives 4080 / 31 = 131.
        return int(c * 255 / ((1u << bits) - 1));
    }
};

} // namespace

// info is written only on success and may be null when just the check is wanted.
bool readDibInfo(const uint8_t* dib, size_t size, DibInfo* info) {
    Layout l;
    if (!readLayout(dib, size, &l)) return false;
    if (info) *info = l.info;
    return true;
}

QImage decodeDib(const uint8_t* dib, size_t size) {
    Layout l;
    if (!readLayout(dib, size, &l)) return QImage();
    const DibInfo& in = l.info;
    QImage img(in.width, in.height, QImage::Format_RGB32);
    if (img.isNull()) return img;

    std::vector<QRgb> palette(l.tableEntries);
    for (size_t i = 0; i < l.tableEntries; ++i) {
        const uint8_t* e = dib + l.tableOffset + i * l.entrySize;
        palette[i] = qRgb(e[2], e[1], e[0]);
    }
    // A table may be shorter than the bit depth allows; an index past its end gives black instead
    // of a read outside palette.
    auto indexed = [&](uint32_t i) { return i < palette.size() ? palette[i] : qRgb(0, 0, 0); };

    uint32_t defaultMasks16[3] = {0x7c00, 0x03e0, 0x001f}, defaultMasks32[3] = {0xff0000, 0xff00, 0xff};
    // All-zero masks, as BI_RGB leaves them, select 5-5-5 for 16 bits and 8-8-8 for 32.
    const uint32_t* masks = l.masks[0] | l.masks[1] | l.masks[2] ? l.masks
                            : in.bitCount == 16                  ? defaultMasks16
                                                                 : defaultMasks32;
    Channel r(masks[0]), g(masks[1]), b(masks[2]);

    const size_t stride = ((size_t(in.width) * in.bitCount + 31) / 32) * 4;
    for (int row = 0; row < in.height; ++row) {
        const uint8_t* src = dib + in.bitsOffset + size_t(row) * stride;
        int y = in.topDown ? row : in.height - 1 - row;
        auto* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < in.width; ++x) {
            switch (in.bitCount) {
            // The leftmost pixel sits in the highest bits: at 1 bit, pixel 10 is bit 5 of byte 1.
            case 1: dst[x] = indexed((src[x >> 3] >> (7 - (x & 7))) & 1); break;
            case 4: dst[x] = indexed((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15); break;
            case 8: dst[x] = indexed(src[x]); break;
            case 16: {
                uint32_t v = u16(src + 2 * x);
                dst[x] = qRgb(r.get(v), g.get(v), b.get(v));
                break;
            }
            case 24: dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            default: {
                uint32_t v = u32(src + 4 * x);
                dst[x] = qRgb(r.get(v), g.get(v), b.get(v));
                break;
            }
            }
        }
    }
    return img;
}

} // namespace zp
