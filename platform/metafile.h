// Windows metafiles: the metafile DC that records the GDI calls made on it as standard metafile
// records, the handles of finished metafiles with their bytes, and the player that draws a metafile
// on any DC.
#pragma once
#include "wintypes.h"

#include <cstddef>
#include <vector>

// A memory metafile DC for a null file name; disk metafiles are not made here (0).
HDC CreateMetaFile(const char* fileName);
// Finishes the recording: the DC is gone afterwards, its metafile is the result (0 on failure).
HMETAFILE CloseMetaFile(HDC hdc);
// Turns the metafile into a new moveable memory block of its bytes; the metafile handle is invalid
// afterwards. 0 (the metafile kept) when the memory is refused.
HGLOBAL GetMetaFileBits(HMETAFILE hmf);
// The reverse: the block's bytes become a metafile, and the block belongs to it (it is freed). 0, the
// block left to the caller, when it cannot be locked.
HMETAFILE SetMetaFileBits(HGLOBAL hmem);
BOOL DeleteMetaFile(HMETAFILE hmf);
// Draws the metafile on the DC in the DC's current mapping. The DC's state comes back as it was and
// the objects the metafile creates are deleted. A damaged metafile draws what is sound in it and gives
// FALSE; nothing outside its bytes is read.
BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf);

namespace zp {
// The bytes of a metafile, or nullptr for a handle that is not one.
const std::vector<uint8_t>* metaFileBytes(HMETAFILE hmf);
// A metafile handle over a copy of the bytes (0 when the handle table is full).
HMETAFILE metaFileFromBytes(const uint8_t* data, size_t size);
// PlayMetaFile on bytes the caller holds.
bool playMetaFileBytes(HDC hdc, const uint8_t* data, size_t size);
} // namespace zp
