// Device-independent bitmaps as metafiles and the clipboard carry them: a packed DIB is a
// BITMAPINFOHEADER (or the older BITMAPCOREHEADER), its colour table and the pixel rows, bottom row
// first unless the height is negative.
#pragma once
#include "wintypes.h"

#include <QImage>

#include <cstddef>

namespace zp {

constexpr UINT DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1;
constexpr DWORD BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;

struct DibInfo {
    int width = 0, height = 0; // height positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    size_t bitsOffset = 0;  // from the start of the packed DIB
    size_t bytesNeeded = 0; // header, colour table and all rows
};

// Reads and checks the header of a packed DIB of size bytes: uncompressed 1, 4, 8, 16, 24 or 32 bits
// per pixel (16 and 32 also with bit field masks), no larger than the pictures a figure can hold.
// False when the header is of another kind or the bytes do not hold every row.
bool readDibInfo(const uint8_t* dib, size_t size, DibInfo* info);

// The picture of a packed DIB with explicit colours, top row first; a null image when unsound.
QImage decodeDib(const uint8_t* dib, size_t size);

// Whether a ternary raster operation reads the source bitmap.
constexpr bool ropUsesSource(DWORD rop) { return (((rop >> 2) ^ rop) & 0x00330000) != 0; }

} // namespace zp
