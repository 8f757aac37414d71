/*
 * Builds bitmaps in memory for tests, from plain pixel values to the packed bytes of a
 * device-independent bitmap: header, then colour table, then rows.
 */
#include "metafile_builder.h"

#include <algorithm>

namespace wmftest {

using zp::meta::put16;
using zp::meta::put32;

// Takes w * h colours as 0xRRGGBB, top row first. Up to 8 bits per pixel the table is gathered
// from the colours in order of first appearance, so there may be at most 2^bpp different ones.
std::vector<uint8_t> makeDib(int w, int h, int bpp, const std::vector<uint32_t>& rgb, bool topDown,
                             bool coreHeader) {
    std::vector<uint32_t> palette;
    if (bpp <= 8)
        for (uint32_t c : rgb)
            if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    // The 12-byte header has no field for the number of colours, so its table must have the full
    // 2^bpp entries; the added ones are black.
    if (bpp <= 8 && coreHeader) palette.resize(size_t(1) << bpp);

    size_t headerSize = coreHeader ? 12 : 40;
    size_t entry = coreHeader ? 3 : 4;
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, giving 12 bytes.
    size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
    // The buffer starts zeroed, which the |= packing below, the row padding and the unwritten
    // header fields rely on.
    std::vector<uint8_t> d(headerSize + palette.size() * entry + stride * size_t(h));
    put32(d.data(), uint32_t(headerSize));
    if (coreHeader) {
        put16(d.data() + 4, uint16_t(w));
        put16(d.data() + 6, uint16_t(h));
        put16(d.data() + 8, 1);
        put16(d.data() + 10, uint16_t(bpp));
    } else {
        put32(d.data() + 4, uint32_t(w));
        // A negative height marks rows stored from the top down.
        put32(d.data() + 8, uint32_t(topDown ? -h : h));
        put16(d.data() + 12, 1);
        put16(d.data() + 14, uint16_t(bpp));
        put32(d.data() + 32, uint32_t(palette.size()));
    }
    for (size_t i = 0; i < palette.size(); ++i) {
        uint8_t* e = d.data() + headerSize + i * entry;
        e[0] = uint8_t(palette[i]);       // blue
        e[1] = uint8_t(palette[i] >> 8);  // green
        e[2] = uint8_t(palette[i] >> 16); // red
    }
    uint8_t* bits = d.data() + headerSize + palette.size() * entry;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = bits + size_t(topDown ? y : h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t c = rgb[size_t(y) * w + x];
            uint32_t index = uint32_t(std::find(palette.begin(), palette.end(), c) - palette.begin());
            uint8_t r = uint8_t(c >> 16), g = uint8_t(c >> 8), b = uint8_t(c);
            switch (bpp) {
            // The leftmost pixel takes the highest bits: x = 0 shifts by 7 here, and by 4 in the
            // next case.
            case 1: row[x / 8] |= uint8_t(index << (7 - x % 8)); break;
            case 4: row[x / 2] |= uint8_t(index << (x % 2 ? 0 : 4)); break;
            case 8: row[x] = uint8_t(index); break;
            case 16: put16(row + 2 * x, uint16_t(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3))); break;
            case 24:
                row[3 * x] = b;
                row[3 * x + 1] = g;
                row[3 * x + 2] = r;
                break;
            default: put32(row + 4 * x, c); break;
            }
        }
    }
    return d;
}

} // namespace wmftest
