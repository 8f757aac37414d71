// The Windows metafile layout shared by the recorder and the player: the function numbers of the
// records, the 18-byte header, little-endian words, and the object behind a metafile handle.
//
// A metafile is a header of nine words (type, header size 9, version 0x300, total size in words,
// number of object table slots, largest record in words, 0) and then records: a 32-bit size in
// words, the 16-bit function number and the parameters, up to a record of function 0.
#pragma once
#include "handles.h"

#include <cstddef>
#include <vector>

namespace zp {

namespace meta {
enum Function : uint16_t {
    EOF_ = 0x0000,
    SAVEDC = 0x001E,
    REALIZEPALETTE = 0x0035,
    SETPALENTRIES = 0x0037,
    CREATEPALETTE = 0x00F7,
    SETBKMODE = 0x0102,
    SETMAPMODE = 0x0103,
    SETROP2 = 0x0104,
    SETRELABS = 0x0105,
    SETPOLYFILLMODE = 0x0106,
    SETSTRETCHBLTMODE = 0x0107,
    SETTEXTCHAREXTRA = 0x0108,
    RESTOREDC = 0x0127,
    INVERTREGION = 0x012A,
    PAINTREGION = 0x012B,
    SELECTCLIPREGION = 0x012C,
    SELECTOBJECT = 0x012D,
    SETTEXTALIGN = 0x012E,
    RESIZEPALETTE = 0x0139,
    DIBCREATEPATTERNBRUSH = 0x0142,
    DELETEOBJECT = 0x01F0,
    CREATEPATTERNBRUSH = 0x01F9,
    SETBKCOLOR = 0x0201,
    SETTEXTCOLOR = 0x0209,
    SETTEXTJUSTIFICATION = 0x020A,
    SETWINDOWORG = 0x020B,
    SETWINDOWEXT = 0x020C,
    SETVIEWPORTORG = 0x020D,
    SETVIEWPORTEXT = 0x020E,
    OFFSETWINDOWORG = 0x020F,
    OFFSETVIEWPORTORG = 0x0211,
    LINETO = 0x0213,
    MOVETO = 0x0214,
    OFFSETCLIPRGN = 0x0220,
    FILLREGION = 0x0228,
    SETMAPPERFLAGS = 0x0231,
    SELECTPALETTE = 0x0234,
    CREATEPENINDIRECT = 0x02FA,
    CREATEFONTINDIRECT = 0x02FB,
    CREATEBRUSHINDIRECT = 0x02FC,
    CREATEBITMAPINDIRECT = 0x02FD,
    POLYGON = 0x0324,
    POLYLINE = 0x0325,
    SCALEWINDOWEXT = 0x0410,
    SCALEVIEWPORTEXT = 0x0412,
    EXCLUDECLIPRECT = 0x0415,
    INTERSECTCLIPRECT = 0x0416,
    ELLIPSE = 0x0418,
    FLOODFILL = 0x0419,
    RECTANGLE = 0x041B,
    SETPIXEL = 0x041F,
    FRAMEREGION = 0x0429,
    ANIMATEPALETTE = 0x0436,
    TEXTOUT = 0x0521,
    POLYPOLYGON = 0x0538,
    EXTFLOODFILL = 0x0548,
    ROUNDRECT = 0x061C,
    PATBLT = 0x061D,
    ESCAPE = 0x0626,
    CREATEREGION = 0x06FF,
    CREATEBITMAP = 0x06FE,
    ARC = 0x0817,
    PIE = 0x081A,
    CHORD = 0x0830,
    BITBLT = 0x0922,
    DIBBITBLT = 0x0940,
    EXTTEXTOUT = 0x0A32,
    STRETCHBLT = 0x0B23,
    DIBSTRETCHBLT = 0x0B41,
    SETDIBTODEV = 0x0D33,
    STRETCHDIB = 0x0F43,
};

constexpr size_t HeaderBytes = 18;
constexpr uint16_t HeaderWords = 9;
constexpr uint16_t Version = 0x0300;
constexpr uint16_t MemoryType = 1, DiskType = 2;
constexpr size_t RecordHeadBytes = 6; // size (2 words) and function (1 word)

inline uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline int16_t s16(const uint8_t* p) { return int16_t(u16(p)); }
inline uint32_t u32(const uint8_t* p) { return uint32_t(u16(p)) | (uint32_t(u16(p + 2)) << 16); }
inline void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void put32(uint8_t* p, uint32_t v) {
    put16(p, uint16_t(v));
    put16(p + 2, uint16_t(v >> 16));
}
} // namespace meta

// What a metafile handle stands for: the complete metafile, header and records.
struct MetaFileObject final : HandleObject {
    static constexpr HandleKind Kind = HandleKind::MetaFile;
    HandleKind kind() const override { return Kind; }
    std::vector<uint8_t> bytes;
};

} // namespace zp
