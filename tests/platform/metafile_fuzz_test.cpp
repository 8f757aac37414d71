// Damaged metafiles of every kind: recorded ones with random mutations, and random bytes. Each is played
// from a block of exactly its size (so the sanitizers see any read past it) onto a test recorder, a
// raster DC and a metafile DC; the DC must come back as it was, with no object left behind, and what the
// metafile DC recorded of it must itself be a sound metafile.
#include "device.h"
#include "gdi.h"
#include "handles.h"
#include "metafile.h"
#include "metafile_builder.h"
#include "painter_device.h"
#include "recording_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

using namespace zp::meta;
using wmftest::Builder;

// Damages two valid seed metafiles, or makes up random ones, and plays each on one of three kinds
// of DC. recordedSeed goes through the GDI calls and handMadeSeed through records written
// directly; mutate changes a copy, and playEverywhere plays it and checks the DC's save stack and
// the handle count. Both tests use fixed random seeds, so a round number in a failure message
// identifies the same input on every run. The stock objects have to exist before the first round,
// or creating them would look like a leak.
std::vector<uint8_t> recordedSeed() {
    HDC h = CreateMetaFile(nullptr);
    SetMapMode(h, MM_ANISOTROPIC);
    SetWindowExt(h, 400, 300);
    SetViewportExt(h, 40, 30);
    SaveDC(h);
    HPEN pen = CreatePen(PS_DASH, 2, RGB(10, 20, 30));
    HBRUSH brush = CreateSolidBrush(RGB(200, 100, 0));
    HFONT font = CreateFont(-40, 0, 900, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "System");
    SelectObject(h, pen);
    SelectObject(h, brush);
    SelectObject(h, font);
    // One array serves three calls: Polyline takes all five points, Polygon the first four, and
    // PolyPolygon splits the five into 3 and 2.
    POINT pts[5] = {{0, 0}, {100, 20}, {50, 200}, {300, 250}, {10, 290}};
    int16_t counts[2] = {3, 2};
    Polyline(h, pts, 5);
    Polygon(h, pts, 4);
    PolyPolygon(h, pts, counts, 2);
    Rectangle(h, 10, 10, 100, 80);
    RoundRect(h, 20, 20, 120, 90, 10, 10);
    Ellipse(h, 30, 30, 130, 100);
    Arc(h, 0, 0, 100, 100, 100, 50, 0, 50);
    Pie(h, 0, 0, 100, 100, 100, 50, 0, 50);
    Chord(h, 0, 0, 100, 100, 100, 50, 0, 50);
    MoveTo(h, 5, 5);
    LineTo(h, 200, 200);
    TextOut(h, 50, 50, "\x83\x4f\x83\x89\x83\x74", 6);
    RECT rc{0, 0, 200, 100};
    // One advance for each of the three characters of "abc".
    int16_t dx[3] = {10, 10, 10};
    ExtTextOut(h, 60, 60, ETO_OPAQUE | ETO_CLIPPED, &rc, "abc", 3, dx);
    SetPixel(h, 3, 3, RGB(1, 2, 3));
    PatBlt(h, 0, 0, 30, 30, PATCOPY);
    IntersectClipRect(h, 0, 0, 300, 200);
    ExcludeClipRect(h, 10, 10, 20, 20);
    OffsetClipRgn(h, 1, 1);
    std::vector<uint8_t> dib = wmftest::makeDib(3, 3, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    StretchDIBPacked(h, 0, 0, 60, 60, 0, 0, 3, 3, dib.data(), DWORD(dib.size()), SRCCOPY);
    RestoreDC(h, -1);
    // Stock objects replace the three created ones, so none of those is still selected when it is
    // deleted.
    SelectObject(h, GetStockObject(BLACK_PEN));
    SelectObject(h, GetStockObject(WHITE_BRUSH));
    SelectObject(h, GetStockObject(SYSTEM_FONT));
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
    HMETAFILE mf = CloseMetaFile(h);
    // Copied out, since the bytes belong to the metafile that is deleted next.
    std::vector<uint8_t> bytes = *zp::metaFileBytes(mf);
    DeleteMetaFile(mf);
    return bytes;
}

// The records the recorder never writes, made by hand.
std::vector<uint8_t> handMadeSeed() {
    Builder b;
    // Only two of the four slots get filled, by the palette (0) and the pattern brush (1), so a
    // mutated index can also hit an empty slot.
    b.objects = 4;
    std::vector<uint8_t> dib = wmftest::makeDib(2, 2, 24, {0xff0000, 0x00ff00, 0x0000ff, 0xffffff});
    // Writes a bare record head, then appends parameters and bitmap by hand and corrects the size,
    // which record() had computed for the head alone. Nothing is padded here, so the bitmap must
    // have an even number of bytes.
    auto withDib = [&](uint16_t function, std::vector<int> params) {
        size_t start = b.bytes.size();
        b.record(function, {});
        b.bytes.resize(start + RecordHeadBytes);
        for (int v : params) b.word(v);
        b.bytes.insert(b.bytes.end(), dib.begin(), dib.end());
        put32(b.bytes.data() + start, uint32_t((b.bytes.size() - start) / 2));
    };
    b.record(CREATEPALETTE, {0x300, 1, 0, 0});
    withDib(DIBCREATEPATTERNBRUSH, {5, 0});
    b.record(SELECTOBJECT, {1});
    b.record(SELECTPALETTE, {0});
    b.record(REALIZEPALETTE, {});
    // The raster operation comes low word first: 0x0020, 0x00CC is 0x00CC0020, SRCCOPY. Source
    // height, width, y, x and the same four for the destination follow.
    withDib(DIBSTRETCHBLT, {0x0020, 0x00CC, 2, 2, 0, 0, 20, 20, 0, 0});
    withDib(DIBBITBLT, {0x0020, 0x00CC, 0, 0, 2, 2, 5, 5});
    withDib(SETDIBTODEV, {0, 2, 0, 0, 0, 2, 2, 7, 7});
    // Without a bitmap there is a reserved word between the source and destination fields, making
    // 11 parameter words instead of 10.
    b.record(DIBSTRETCHBLT, {0x0042, 0x0000, 0, 0, 0, 0, 0, 10, 10, 5, 5});
    b.record(STRETCHBLT, {0x0062, 0x00FF, 0, 0, 0, 0, 0, 10, 10, 5, 5});
    b.record(SCALEVIEWPORTEXT, {1, 2, 1, 2});
    b.record(SETTEXTJUSTIFICATION, {1, 4});
    b.record(SAVEDC, {});
    b.record(RESTOREDC, {1});
    b.record(DELETEOBJECT, {0});
    b.record(DELETEOBJECT, {1});
    b.record(ESCAPE, {15, 0});
    return b.finish();
}

// Values at the edges of what a field can mean: 0 to 2 are below the smallest record size of 3
// words, 0x7fff and 0x8000 are the ends of the signed range, 0xffff and 0xfffe read as -1 and -2,
// and 9 and 0x0300 are values the builder puts in the header.
const uint16_t Interesting[] = {0, 1, 2, 3, 0x7fff, 0x8000, 0xffff, 0xfffe, 9, 0x0300};

// Applies one to four random changes to its own copy, so the seed stays intact for later rounds.
std::vector<uint8_t> mutate(std::vector<uint8_t> m, std::mt19937& rng) {
    // Gives an index below n, and 0 for n = 0 instead of dividing by zero.
    auto pick = [&](size_t n) { return n ? size_t(rng() % n) : 0; };
    int steps = 1 + int(rng() % 4);
    // A truncation can leave nothing, and then index 0 would already be out of range, so the loop
    // ends there.
    for (int s = 0; s < steps && !m.empty(); ++s) {
        switch (rng() % 6) {
        case 0: m[pick(m.size())] ^= uint8_t(1u << (rng() % 8)); break;
        case 1: m[pick(m.size())] = uint8_t(rng()); break;
        case 2:
            // Choosing below size - 1 leaves room for the second byte of the word.
            if (m.size() >= 2) put16(&m[pick(m.size() - 1)], Interesting[rng() % std::size(Interesting)]);
            break;
        // Cuts to any length from 0 to the current size.
        case 3: m.resize(pick(m.size() + 1)); break;
        case 4: {
            size_t at = pick(m.size()), len = pick(std::min<size_t>(64, m.size() - at) + 1);
            // The piece is copied first, because a vector cannot insert a range of its own
            // elements. It holds at most 64 bytes and may be empty.
            std::vector<uint8_t> piece(m.begin() + long(at), m.begin() + long(at + len));
            m.insert(m.begin() + long(pick(m.size() + 1)), piece.begin(), piece.end());
            break;
        }
        default: {
            // A record's size or function, where a record starts.
            size_t pos = HeaderBytes;
            size_t target = pick(16);
            // Steps over up to 15 records, and stops early at one whose size is unusable, so pos
            // stays at a record start that the sizes lead to.
            while (target-- && pos + 6 <= m.size()) {
                uint32_t w = u32(&m[pos]);
                if (w < 3 || pos + size_t(w) * 2 > m.size()) break;
                pos += size_t(w) * 2;
            }
            // Hits either the low word of the size (offset 0) or the function (offset 4), provided
            // a whole record head is left at pos.
            if (pos + 6 <= m.size())
                put16(&m[pos + (rng() % 2 ? 0 : 4)], Interesting[rng() % std::size(Interesting)]);
            break;
        }
        }
    }
    return m;
}

// Plays the bytes from a block of exactly their size onto each kind of DC.
void playEverywhere(const std::vector<uint8_t>& bytes, int round) {
    std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), block.get());
    const uint8_t* data = block.get();
    // Taken before the DC is made, so the DC itself must also be gone by the final comparison.
    int handles = zp::handleCount();

    HDC target = 0;
    switch (round % 3) {
    case 0: target = zp::createRecordingDC(nullptr); break;
    case 1: target = zp::createMemoryDC(48, 48, 96); break;
    default: target = CreateMetaFile(nullptr); break;
    }
    // The result is ignored, because damaged input may rightly be refused; what counts is the
    // state left behind.
    zp::playMetaFileBytes(target, data, bytes.size());
    // The DC is new and had no saved states, so anything on the stack was left by the play.
    ASSERT_TRUE(zp::dcObject(target)->saved.empty()) << "round " << round;
    // CloseMetaFile ends the metafile DC, so this branch has no DeleteDC. The rerecorded bytes are
    // a reference into the metafile and are used up before it is deleted.
    if (round % 3 == 2) {
        HMETAFILE again = CloseMetaFile(target);
        ASSERT_NE(again, 0);
        const std::vector<uint8_t>& rerecorded = *zp::metaFileBytes(again);
        HDC check = zp::createRecordingDC(nullptr);
        EXPECT_TRUE(zp::playMetaFileBytes(check, rerecorded.data(), rerecorded.size())) << "round " << round;
        DeleteDC(check);
        DeleteMetaFile(again);
    } else {
        DeleteDC(target);
    }
    ASSERT_EQ(zp::handleCount(), handles) << "round " << round;
}

TEST(MetafileFuzz, MutatedMetafilesArePlayedSafely) {
    GetStockObject(WHITE_BRUSH);
    const std::vector<uint8_t> seeds[] = {recordedSeed(), handMadeSeed()};
    std::mt19937 rng(20240611);
    // The seed alternates with round % 2 and the DC with round % 3, so each of the six
    // combinations gets 2000 rounds.
    for (int round = 0; round < 12000; ++round) {
        playEverywhere(mutate(seeds[round % 2], rng), round);
        // A failed ASSERT leaves just playEverywhere, so the test has to stop itself.
        if (HasFatalFailure()) return;
    }
}

TEST(MetafileFuzz, RandomBytesArePlayedSafely) {
    GetStockObject(WHITE_BRUSH);
    const uint16_t functions[] = {SAVEDC,
                                  CREATEPALETTE,
                                  SETBKMODE,
                                  SETMAPMODE,
                                  SETROP2,
                                  SETPOLYFILLMODE,
                                  SETSTRETCHBLTMODE,
                                  SETTEXTCHAREXTRA,
                                  RESTOREDC,
                                  SELECTOBJECT,
                                  SETTEXTALIGN,
                                  DIBCREATEPATTERNBRUSH,
                                  DELETEOBJECT,
                                  SETBKCOLOR,
                                  SETTEXTCOLOR,
                                  SETTEXTJUSTIFICATION,
                                  SETWINDOWORG,
                                  SETWINDOWEXT,
                                  SETVIEWPORTORG,
                                  SETVIEWPORTEXT,
                                  OFFSETWINDOWORG,
                                  OFFSETVIEWPORTORG,
                                  LINETO,
                                  MOVETO,
                                  OFFSETCLIPRGN,
                                  SETMAPPERFLAGS,
                                  CREATEPENINDIRECT,
                                  CREATEFONTINDIRECT,
                                  CREATEBRUSHINDIRECT,
                                  POLYGON,
                                  POLYLINE,
                                  SCALEWINDOWEXT,
                                  SCALEVIEWPORTEXT,
                                  EXCLUDECLIPRECT,
                                  INTERSECTCLIPRECT,
                                  ELLIPSE,
                                  RECTANGLE,
                                  SETPIXEL,
                                  TEXTOUT,
                                  POLYPOLYGON,
                                  ROUNDRECT,
                                  PATBLT,
                                  ARC,
                                  PIE,
                                  CHORD,
                                  BITBLT,
                                  DIBBITBLT,
                                  EXTTEXTOUT,
                                  STRETCHBLT,
                                  DIBSTRETCHBLT,
                                  SETDIBTODEV,
                                  STRETCHDIB,
                                  CREATEREGION};
    std::mt19937 rng(7);
    for (int round = 0; round < 4500; ++round) {
        std::vector<uint8_t> bytes;
        // The kind of input changes every three rounds while the DC changes every round, so each
        // kind meets all three DCs: rounds 0 to 2 are raw bytes, 3 to 8 are records, 9 to 11 raw
        // bytes again.
        if (round / 3 % 3 == 0) {
            bytes.resize(rng() % 400);
            for (uint8_t& b : bytes) b = uint8_t(rng());
        } else {
            // Records of known functions with random parameters, behind a sound header.
            Builder b;
            // At most 5 slots against up to 30 records, so creations can outnumber the slots.
            b.objects = uint16_t(rng() % 6);
            int records = 1 + int(rng() % 30);
            for (int r = 0; r < records; ++r) {
                size_t start = b.bytes.size();
                b.record(functions[rng() % std::size(functions)], {});
                int params = int(rng() % 40);
                for (int i = 0; i < params; ++i)
                    b.word(rng() % 3 ? int(rng() % 64) : int(Interesting[rng() % std::size(Interesting)]));
                // The words were added after record() set the size, so it is written again: 4
                // parameters make 3 + 4 = 7 words.
                put32(b.bytes.data() + start, uint32_t((b.bytes.size() - start) / 2));
            }
            bytes = b.finish();
        }
        playEverywhere(bytes, round);
        if (HasFatalFailure()) return;
    }
}

} // namespace
