// Shared pieces of the figure tests: small metafiles, and a walk over the records of a recorded
// metafile.
#pragma once
#include "../platform/metafile_builder.h"
#include "doc_fixture.h"
#include "draw/figures.h"
#include "fake_uiport.h"
#include "metafile_codec.h"
#include "model/document.h"

#include <memory>
#include <string>
#include <vector>

namespace zt {

// A metafile whose window is ex x ey units and that fills it with one rectangle; extra records go
// between the window and the rectangle.
inline std::vector<uint8_t> windowMetafile(int ex, int ey, int extraObjects = 0) {
    wmftest::Builder b;
    b.objects = uint16_t(1 + extraObjects);
    b.record(zp::meta::SETWINDOWORG, {0, 0});
    b.record(zp::meta::SETWINDOWEXT, {ey, ex});
    b.record(zp::meta::CREATEBRUSHINDIRECT, {0, 0, 0, 0}); // solid black
    b.record(zp::meta::SELECTOBJECT, {0});
    b.record(zp::meta::RECTANGLE, {ey, ex, 0, 0});
    return b.finish();
}

// A picture as the clipboard hands it over.
inline zl::MetafilePicture picture(int32_t xExt, int32_t yExt,
                                   std::vector<uint8_t> bytes = windowMetafile(100, 50)) {
    zl::MetafilePicture p;
    p.mapMode = 8;
    p.xExt = xExt;
    p.yExt = yExt;
    p.bytes = std::move(bytes);
    return p;
}

// One record of a metafile: function and parameter words.
struct Record {
    uint16_t function;
    std::vector<int16_t> params;
};

// The records of a metafile up to its end record (included), stopping at anything unsound.
inline std::vector<Record> recordsOf(const uint8_t* p, size_t n) {
    std::vector<Record> out;
    size_t pos = zp::meta::HeaderBytes;
    while (pos + 6 <= n) {
        size_t bytes = size_t(zp::meta::u32(p + pos)) * 2;
        if (bytes < 6 || bytes > n - pos) break;
        Record r{zp::meta::u16(p + pos + 4), {}};
        for (size_t k = 6; k + 2 <= bytes; k += 2) r.params.push_back(zp::meta::s16(p + pos + k));
        out.push_back(r);
        pos += bytes;
        if (r.function == 0) break;
    }
    return out;
}
inline std::vector<Record> recordsOf(const std::vector<uint8_t>& mf) {
    return recordsOf(mf.data(), mf.size());
}

// The figure store's bytes of figure i.
inline std::vector<uint8_t> figureBytes(zl::Document& doc, int i) {
    const uint8_t* s = doc.figures.lock();
    std::vector<uint8_t> out(s + doc.OffsetMetaPic[i], s + doc.OffsetMetaPic[i] + doc.SizeMetaPic[i]);
    doc.figures.unlock();
    return out;
}

} // namespace zt
