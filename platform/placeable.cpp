/*
 * Writes, checks and skips the placeable header at fixed byte offsets. Reading and stripping share
 * one test, so they agree on what counts as a header.
 */
#include "placeable.h"

#include "metafile_codec.h"

namespace zp {

using meta::put16;
using meta::put32;
using meta::s16;
using meta::u16;
using meta::u32;

std::array<uint8_t, PlaceableHeaderBytes> makePlaceableHeader(const RECT& box, uint16_t unitsPerInch) {
    std::array<uint8_t, PlaceableHeaderBytes> h{};
    put32(h.data(), PlaceableKey);
    put16(h.data() + 4, 0); // no handle
    // Only the low 16 bits are stored, so each edge must fit a signed 16-bit value to be read back
    // unchanged.
    put16(h.data() + 6, uint16_t(box.left));
    put16(h.data() + 8, uint16_t(box.top));
    put16(h.data() + 10, uint16_t(box.right));
    put16(h.data() + 12, uint16_t(box.bottom));
    put16(h.data() + 14, unitsPerInch);
    put32(h.data() + 16, 0);
    // Comes last because the sum covers the twenty bytes filled in above.
    put16(h.data() + 20, placeableChecksum(h.data()));
    return h;
}

uint16_t placeableChecksum(const uint8_t* header) {
    uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= u16(header + 2 * i);
    return sum;
}

std::optional<PlaceableHeader> readPlaceableHeader(const uint8_t* data, size_t size) {
    if (!data || size < PlaceableHeaderBytes || u32(data) != PlaceableKey) return std::nullopt;
    PlaceableHeader h;
    h.box = {s16(data + 6), s16(data + 8), s16(data + 10), s16(data + 12)};
    h.unitsPerInch = u16(data + 14);
    h.checksumOk = placeableChecksum(data) == u16(data + 20);
    return h;
}

const uint8_t* stripPlaceableHeader(const uint8_t* data, size_t* size) {
    // A wrong checksum does not stop the strip: 100 bytes that begin with the key leave 78.
    if (!readPlaceableHeader(data, *size)) return data;
    *size -= PlaceableHeaderBytes;
    return data + PlaceableHeaderBytes;
}

} // namespace zp
