// The 22-byte header that a metafile file carries in front of the metafile: a key, the picture's
// bounding box in metafile units, the units per inch, and a checksum over the ten words before it.
#pragma once
#include "wintypes.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zp {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr size_t PlaceableHeaderBytes = 22;

struct PlaceableHeader {
    RECT box{}; // left, top, right, bottom in metafile units
    uint16_t unitsPerInch = 0;
    bool checksumOk = false; // a wrong checksum is read all the same, as readers commonly do
};

// The header for a picture of the given box, with its checksum.
std::array<uint8_t, PlaceableHeaderBytes> makePlaceableHeader(const RECT& box, uint16_t unitsPerInch);
// The XOR of the ten 16-bit words in front of the checksum.
uint16_t placeableChecksum(const uint8_t* header);
// The header at the start of the bytes, when they begin with the key.
std::optional<PlaceableHeader> readPlaceableHeader(const uint8_t* data, size_t size);
// The bytes behind a placeable header, or all of them when there is none; *size is set to the rest.
const uint8_t* stripPlaceableHeader(const uint8_t* data, size_t* size);

} // namespace zp
