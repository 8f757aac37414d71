// The metafile DC: the exact records of the public format, the object table and the header.
#include "device.h"
#include "gdi.h"
#include "handles.h"
#include "kernel.h"
#include "metafile.h"
#include "metafile_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using wmftest::words;

// Records a drawing and gives the finished metafile's bytes.
std::vector<uint8_t> recordBytes(const std::function<void(HDC)>& draw) {
    // A null name asks for a metafile in memory, so no test here touches the disk. Each call
    // starts a new metafile, so slots and state set by one drawing don't reach the next.
    HDC dc = CreateMetaFile(nullptr);
    EXPECT_NE(dc, 0);
    draw(dc);
    HMETAFILE mf = CloseMetaFile(dc);
    EXPECT_NE(mf, 0);
    // The bytes are copied out by value, since the metafile they belong to is deleted on the next
    // line.
    std::vector<uint8_t> bytes = *zp::metaFileBytes(mf);
    DeleteMetaFile(mf);
    return bytes;
}

// The words of the records between the header and the end record.
std::vector<uint16_t> recordWords(const std::function<void(HDC)>& draw) {
    std::vector<uint8_t> b = recordBytes(draw);
    // The header takes 18 bytes and the end record 6. Anything shorter must stop here, because the
    // unsigned subtraction below would wrap round to a huge length.
    if (b.size() < 24) return {};
    // A lone Rectangle gives 18 + 14 + 6 = 38 bytes, so 14 bytes, or 7 words, are returned from
    // offset 18.
    return words(b.data() + 18, b.size() - 24);
}

// Gives a negative coordinate as the 16-bit word that is stored, so W(-6) is 0xFFFA. Without the
// cast a negative constant in the braces of a uint16_t list would be a narrowing error.
constexpr uint16_t W(int v) { return uint16_t(v); }

struct RecordCase {
    const char* name;
    std::function<void(HDC)> draw;
    std::vector<uint16_t> expected; // size (two words), function, parameters
};

// Draws each case into a metafile of its own and compares the whole run of words, so a missing,
// extra or reordered record fails as surely as a wrong parameter.
TEST(MetafileRecorder, RecordsTheCallsInTheOrderOfTheFormat) {
    const int16_t dx[2] = {7, 9};
    const RECT rc{1, 2, 30, 40};
    const POINT tri[3] = {{1, 2}, {3, 4}, {5, -6}};
    // The points of both polygons stand in one run: with the counts below, the first three are one
    // polygon and the last two the other.
    const POINT two[5] = {{0, 0}, {1, 0}, {0, 1}, {5, 5}, {6, 6}};
    const int16_t counts[2] = {3, 2};
    // The size comes low word first and counts itself and the function word, so Rectangle is 2 + 1
    // + 4 = 7. Scalar parameters mostly run backwards from the call, while point lists keep their
    // order. PolyPolygon has 3 words, the number of polygons, 2 counts and 10 coordinates, 16 in
    // all. ExtTextOut stores its four rectangle words only when the options ask for them: 3 + 4 +
    // 4 + 1 text word + 2 spacings = 14. With no rectangle the option is recorded as 0, which
    // leaves 3 + 4 + 1 + 1 = 9.
    RecordCase cases[] = {
        {"Rectangle", [](HDC h) { Rectangle(h, 10, 20, 30, 40); }, {7, 0, 0x041B, 40, 30, 20, 10}},
        {"Ellipse", [](HDC h) { Ellipse(h, -1, 2, 3, 4); }, {7, 0, 0x0418, 4, 3, 2, W(-1)}},
        {"RoundRect", [](HDC h) { RoundRect(h, 1, 2, 3, 4, 5, 6); }, {9, 0, 0x061C, 6, 5, 4, 3, 2, 1}},
        {"Arc", [](HDC h) { Arc(h, 1, 2, 3, 4, 5, 6, 7, 8); }, {11, 0, 0x0817, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"Chord", [](HDC h) { Chord(h, 1, 2, 3, 4, 5, 6, 7, 8); }, {11, 0, 0x0830, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"Pie", [](HDC h) { Pie(h, 1, 2, 3, 4, 5, 6, 7, 8); }, {11, 0, 0x081A, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"MoveTo LineTo",
         [](HDC h) { MoveTo(h, 3, 4), LineTo(h, 5, 6); },
         {5, 0, 0x0214, 4, 3, 5, 0, 0x0213, 6, 5}},
        {"Polyline", [&](HDC h) { Polyline(h, tri, 3); }, {10, 0, 0x0325, 3, 1, 2, 3, 4, 5, W(-6)}},
        {"Polygon", [&](HDC h) { Polygon(h, tri, 3); }, {10, 0, 0x0324, 3, 1, 2, 3, 4, 5, W(-6)}},
        {"PolyPolygon",
         [&](HDC h) { PolyPolygon(h, two, counts, 2); },
         {16, 0, 0x0538, 2, 3, 2, 0, 0, 1, 0, 0, 1, 5, 5, 6, 6}},
        {"SetPixel", [](HDC h) { SetPixel(h, 1, 2, RGB(1, 2, 3)); }, {7, 0, 0x041F, 0x0201, 0x0003, 2, 1}},
        {"PatBlt", [](HDC h) { PatBlt(h, 1, 2, 3, 4, PATCOPY); }, {9, 0, 0x061D, 0x0021, 0x00F0, 4, 3, 2, 1}},
        {"TextOut, odd length padded",
         [](HDC h) { TextOut(h, 7, 8, "abc", 3); },
         {8, 0, 0x0521, 3, 'a' | ('b' << 8), 'c', 8, 7}},
        {"ExtTextOut with rectangle and spacing",
         [&](HDC h) { ExtTextOut(h, 5, 6, ETO_CLIPPED, &rc, "ab", 2, dx); },
         {14, 0, 0x0A32, 6, 5, 2, 4, 1, 2, 30, 40, 'a' | ('b' << 8), 7, 9}},
        {"ExtTextOut options without a rectangle",
         [&](HDC h) { ExtTextOut(h, 5, 6, ETO_OPAQUE, nullptr, "a", 1, dx); },
         {9, 0, 0x0A32, 6, 5, 1, 0, 'a', 7}},
        {"SetWindowOrg", [](HDC h) { SetWindowOrg(h, 5, -6); }, {5, 0, 0x020B, W(-6), 5}},
        {"SetWindowExt before any mapping mode",
         [](HDC h) { SetWindowExt(h, 100, 200); },
         {5, 0, 0x020C, 200, 100}},
        {"SetViewportOrg", [](HDC h) { SetViewportOrg(h, 1, 2); }, {5, 0, 0x020D, 2, 1}},
        {"SetViewportExt", [](HDC h) { SetViewportExt(h, 3, 4); }, {5, 0, 0x020E, 4, 3}},
        {"OffsetWindowOrg", [](HDC h) { OffsetWindowOrg(h, 1, 2); }, {5, 0, 0x020F, 2, 1}},
        {"OffsetViewportOrg", [](HDC h) { OffsetViewportOrg(h, 1, 2); }, {5, 0, 0x0211, 2, 1}},
        {"ScaleWindowExt", [](HDC h) { ScaleWindowExt(h, 4, 2, 6, 3); }, {7, 0, 0x0410, 3, 6, 2, 4}},
        {"ScaleViewportExt", [](HDC h) { ScaleViewportExt(h, 4, 2, 6, 3); }, {7, 0, 0x0412, 3, 6, 2, 4}},
        {"SetMapMode", [](HDC h) { SetMapMode(h, MM_ANISOTROPIC); }, {4, 0, 0x0103, 8}},
        {"SaveDC RestoreDC", [](HDC h) { SaveDC(h), RestoreDC(h, -1); }, {3, 0, 0x001E, 4, 0, 0x0127, W(-1)}},
        {"SetTextColor", [](HDC h) { SetTextColor(h, RGB(1, 2, 3)); }, {5, 0, 0x0209, 0x0201, 0x0003}},
        {"SetBkColor", [](HDC h) { SetBkColor(h, RGB(255, 255, 255)); }, {5, 0, 0x0201, 0xFFFF, 0x00FF}},
        {"SetBkMode", [](HDC h) { SetBkMode(h, TRANSPARENT); }, {4, 0, 0x0102, 1}},
        {"SetTextAlign", [](HDC h) { SetTextAlign(h, TA_CENTER | TA_BASELINE); }, {4, 0, 0x012E, 30}},
        {"SetPolyFillMode", [](HDC h) { SetPolyFillMode(h, WINDING); }, {4, 0, 0x0106, 2}},
        {"SetROP2", [](HDC h) { SetROP2(h, R2_XORPEN); }, {4, 0, 0x0104, 7}},
        {"SetStretchBltMode", [](HDC h) { SetStretchBltMode(h, COLORONCOLOR); }, {4, 0, 0x0107, 3}},
        {"SetMapperFlags", [](HDC h) { SetMapperFlags(h, 1); }, {5, 0, 0x0231, 1, 0}},
        {"SetTextCharacterExtra", [](HDC h) { SetTextCharacterExtra(h, 2); }, {4, 0, 0x0108, 2}},
        {"SetTextJustification", [](HDC h) { SetTextJustification(h, 5, 2); }, {5, 0, 0x020A, 2, 5}},
        {"IntersectClipRect", [](HDC h) { IntersectClipRect(h, 1, 2, 3, 4); }, {7, 0, 0x0416, 4, 3, 2, 1}},
        {"ExcludeClipRect", [](HDC h) { ExcludeClipRect(h, 1, 2, 3, 4); }, {7, 0, 0x0415, 4, 3, 2, 1}},
        {"OffsetClipRgn", [](HDC h) { OffsetClipRgn(h, 1, 2); }, {5, 0, 0x0220, 2, 1}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which one failed.
    for (const RecordCase& c : cases) EXPECT_EQ(recordWords(c.draw), c.expected) << c.name;
}

TEST(MetafileRecorder, HeaderCountsWordsObjectsAndTheLargestRecord) {
    // A hundred points make the polyline by far the longest record, so the header's maximum can't
    // come from a pen, brush or selection record.
    std::vector<POINT> line(100);
    for (int i = 0; i < 100; ++i) line[i] = {int16_t(i), int16_t(2 * i)};
    std::vector<uint8_t> b = recordBytes([&](HDC h) {
        HPEN pen = CreatePen(PS_SOLID, 1, 0);
        HBRUSH brush = CreateSolidBrush(0);
        SelectObject(h, pen);
        SelectObject(h, brush);
        Polyline(h, line.data(), 100);
        // Selecting the stock pen while both other objects still hold their slots forces a third
        // slot. Deleting them first would free slots 0 and 1, and the expected object count would
        // no longer hold.
        SelectObject(h, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
        DeleteObject(brush);
    });
    // The reads below take 18 bytes from the front and 6 from the back, so a shorter buffer has to
    // end the test here.
    ASSERT_GE(b.size(), 24u);
    std::vector<uint16_t> h = words(b.data(), 18);
    EXPECT_EQ(h[0], 1);     // memory metafile
    EXPECT_EQ(h[1], 9);     // header words
    EXPECT_EQ(h[2], 0x300); // version
    // The total size is a 32-bit number of words, split over two header words with the low one
    // first, and it includes the header and the end record.
    EXPECT_EQ(uint32_t(h[3] | (h[4] << 16)), b.size() / 2);
    EXPECT_EQ(h[5], 3); // pen, brush, stock pen: the deletions come after the stock pen took slot 2
    // Size and function take 3 words, the point count 1 and the 100 points 200, so the largest
    // record is 204 words.
    EXPECT_EQ(uint32_t(h[6] | (h[7] << 16)), 3u + 1 + 200);
    EXPECT_EQ(h[8], 0);
    // The end record is only a size of 3 words and function 0.
    EXPECT_EQ(words(b.data() + b.size() - 6, 6), (std::vector<uint16_t>{3, 0, 0}));
}

TEST(MetafileRecorder, EmptyMetafileIsHeaderAndEndRecord) {
    std::vector<uint8_t> b = recordBytes([](HDC) {});
    // The total is 12 words, 9 of header and 3 of end record. The object count is 0, and the
    // largest record is 3 words because the end record counts too.
    const uint8_t expected[24] = {1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0};
    ASSERT_EQ(b.size(), 24u);
    EXPECT_EQ(std::memcmp(b.data(), expected, 24), 0);
}

// Creating an object writes nothing by itself. The create record appears at the first selection,
// just before the select record, and a delete record appears only for an object that has a slot.
TEST(MetafileRecorder, ObjectsAreCreatedWhenFirstSelectedAndDeletedWithTheirSlot) {
    std::vector<uint16_t> w = recordWords([](HDC h) {
        HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
        HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
        HBRUSH unused = CreateSolidBrush(RGB(7, 8, 9));
        SelectObject(h, pen);
        SelectObject(h, brush);
        SelectObject(h, pen); // already in the table: selected again without a new record
        DeleteObject(unused); // never recorded: nothing
        DeleteObject(pen);    // frees slot 0
        // This pen is created after slot 0 was freed while the brush still holds slot 1, so it
        // shows that the lowest free slot is reused rather than a new one added.
        HPEN second = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
        SelectObject(h, second); // takes slot 0 again
        DeleteObject(second);
        DeleteObject(brush);
    });
    // The third selection has no create record before it, and the unused brush leaves no trace at
    // all. The pen's create record is 3 words of head and 5 of parameters, the width being stored
    // as a point with y 0.
    std::vector<uint16_t> expected = {
        8, 0, 0x02FA, 1, 3,      0,      0x0201, 0x0003, // CreatePenIndirect: style, width (x, y), colour
        4, 0, 0x012D, 0,                                 // SelectObject slot 0
        7, 0, 0x02FC, 0, 0x0504, 0x0006, 0,              // CreateBrushIndirect: style, colour, hatch
        4, 0, 0x012D, 1,                                 //
        4, 0, 0x012D, 0,                                 //
        4, 0, 0x01F0, 0,                                 // DeleteObject slot 0
        8, 0, 0x02FA, 0, 0,      0,      0x00FF, 0,      //
        4, 0, 0x012D, 0,                                 //
        4, 0, 0x01F0, 0,                                 //
        4, 0, 0x01F0, 1,                                 //
    };
    EXPECT_EQ(w, expected);
}

TEST(MetafileRecorder, FontRecordHoldsTheWholeLogFont) {
    std::vector<uint8_t> b = recordBytes([](HDC h) {
        HFONT f = CreateFont(-96, 10, 900, 0, FW_BOLD, 1, 0, 1, SHIFTJIS_CHARSET, 2, 3, 4, 0x31,
                             "\x82\x6c\x82\x72 \x96\xbe\x92\xa9"); // ＭＳ 明朝
        SelectObject(h, f);
        SelectObject(h, GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    });
    const uint8_t* r = b.data() + 18;
    // The font data is 5 numbers (10 bytes), 8 single-byte fields and a 32-byte face name, 50
    // bytes together. With the 6 bytes of size and function that makes 56 bytes, or 28 words, and
    // the fixed offsets below depend on it.
    ASSERT_EQ(zp::meta::u32(r), 28u);
    EXPECT_EQ(zp::meta::u16(r + 4), 0x02FB);
    EXPECT_EQ(words(r + 6, 10), (std::vector<uint16_t>{W(-96), 10, 900, 0, 700}));
    // In order: italic, underline, strikeout, character set (128 is SHIFTJIS_CHARSET), output
    // precision, clip precision, quality, and pitch and family.
    const uint8_t flags[8] = {1, 0, 1, 128, 2, 3, 4, 0x31};
    EXPECT_EQ(std::memcmp(r + 16, flags, 8), 0);
    char face[32] = {};
    // The name starts at 6 + 10 + 8 = 24. The copy overwrites the whole array, so the zero that
    // ends the string has to come from the record itself.
    std::memcpy(face, r + 24, 32);
    EXPECT_STREQ(face, "\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
}

TEST(MetafileRecorder, StockObjectsTakeASlotLikeAnyOther) {
    // The stock brush is written out as an ordinary brush record, here with style 1 for a hollow
    // brush, and then selected from slot 0.
    std::vector<uint16_t> w = recordWords([](HDC h) { SelectObject(h, GetStockObject(NULL_BRUSH)); });
    EXPECT_EQ(w, (std::vector<uint16_t>{7, 0, 0x02FC, 1, 0, 0, 0, 4, 0, 0x012D, 0}));
}

TEST(MetafileRecorder, LongPolylineGoesOutInPiecesThatShareTheirEnds) {
    // The point count of a record is a 16-bit word, and the recorder puts at most 32767 points in
    // one piece, so 40000 points need two.
    std::vector<POINT> line(40000);
    // Neighbouring points differ, so a split that is off by one shows in the coordinates: point
    // 32766 is (766, 32).
    for (size_t i = 0; i < line.size(); ++i) line[i] = {int16_t(i % 1000), int16_t(i / 1000)};
    std::vector<uint8_t> b = recordBytes([&](HDC h) { Polyline(h, line.data(), int(line.size())); });
    const uint8_t* r = b.data() + 18;
    EXPECT_EQ(zp::meta::u16(r + 6), 32767);
    // Sizes are in words, hence the doubling. The first piece has 4 + 2 * 32767 = 65538 words,
    // which no longer fits 16 bits, so the full 32-bit size must be read.
    const uint8_t* r2 = r + 2 * zp::meta::u32(r);
    EXPECT_EQ(zp::meta::u16(r2 + 4), 0x0325);
    // The second piece starts again at point 32766, the last one of the first piece, and so holds
    // 7234 points. Without the shared point the segment between the pieces would be missing.
    EXPECT_EQ(zp::meta::u16(r2 + 6), 40000 - 32766);
    EXPECT_EQ(zp::meta::s16(r2 + 8), line[32766].x);
    EXPECT_EQ(zp::meta::s16(r2 + 10), line[32766].y);
}

TEST(MetafileRecorder, MetafileDcReportsItsTechnology) {
    HDC h = CreateMetaFile(nullptr);
    EXPECT_EQ(GetDeviceCaps(h, TECHNOLOGY), DT_METAFILE);
    EXPECT_EQ(GetDeviceCaps(h, LOGPIXELSX), 96);
    // Closing ends the DC and yields the metafile handle, which must be deleted in turn or it
    // would outlive the test.
    DeleteMetaFile(CloseMetaFile(h));
}

TEST(MetafileHandles, CreateAndCloseRefuseWhatTheyCannotDo) {
    // A file name is refused with a null handle: only metafiles in memory can be created.
    EXPECT_EQ(CreateMetaFile("figure.wmf"), 0);
    HDC screen = CreateCompatibleDC(0);
    EXPECT_EQ(CloseMetaFile(screen), 0);
    EXPECT_EQ(zp::handleKind(screen), zp::HandleKind::Dc); // not a metafile DC: left alone
    DeleteDC(screen);
    EXPECT_EQ(CloseMetaFile(0), 0);
    HDC h = CreateMetaFile(nullptr);
    HMETAFILE mf = CloseMetaFile(h);
    EXPECT_EQ(zp::handleKind(mf), zp::HandleKind::MetaFile);
    EXPECT_EQ(zp::dcObject(h), nullptr); // the DC is gone (its handle may be the metafile's now)
    EXPECT_TRUE(DeleteMetaFile(mf));
    // A second delete of the same handle reports failure, since the first one ended it.
    EXPECT_FALSE(DeleteMetaFile(mf));
}

TEST(MetafileHandles, BitsTravelBetweenMetafileAndMemoryBlock) {
    HDC h = CreateMetaFile(nullptr);
    Rectangle(h, 1, 2, 3, 4);
    HMETAFILE mf = CloseMetaFile(h);
    // Keeps a copy to compare with, because the metafile handle doesn't survive GetMetaFileBits.
    std::vector<uint8_t> original = *zp::metaFileBytes(mf);

    HGLOBAL mem = GetMetaFileBits(mf);
    ASSERT_NE(mem, 0);
    EXPECT_EQ(zp::metaFileBytes(mf), nullptr); // the metafile handle is gone
    HDC screen = CreateCompatibleDC(0);
    EXPECT_FALSE(PlayMetaFile(screen, mf));
    DeleteDC(screen);
    // The block is exactly as long as the metafile, with no rounding up, so its size can serve as
    // the length of the data.
    ASSERT_EQ(GlobalSize(mem), original.size());
    EXPECT_EQ(std::memcmp(GlobalLock(mem), original.data(), original.size()), 0);
    GlobalUnlock(mem);

    HMETAFILE back = SetMetaFileBits(mem);
    ASSERT_NE(back, 0);
    EXPECT_EQ(GlobalSize(mem), 0u); // the block now belongs to the metafile
    // Both ways together must keep every byte, header included.
    EXPECT_EQ(*zp::metaFileBytes(back), original);
    DeleteMetaFile(back);
}

TEST(MetafileHandles, RefusedMemoryLeavesEverythingAsItWas) {
    HDC h = CreateMetaFile(nullptr);
    Rectangle(h, 1, 2, 3, 4);
    HMETAFILE mf = CloseMetaFile(h);

    // Setting the limit to what is already in use makes the next allocation fail, so
    // GetMetaFileBits can't get its block and must leave the metafile as it is.
    zp::kernelSetAllocationLimit(zp::kernelBytesOutstanding());
    EXPECT_EQ(GetMetaFileBits(mf), 0);
    // The limit is lifted before going on, because the same metafile is now converted for real.
    zp::kernelSetAllocationLimit(-1);
    EXPECT_NE(zp::metaFileBytes(mf), nullptr);

    HGLOBAL mem = GetMetaFileBits(mf);
    // The block itself is sound here and only locking fails, which SetMetaFileBits must report
    // without taking the block over.
    zp::kernelSetLockFailure(true);
    EXPECT_EQ(SetMetaFileBits(mem), 0);
    zp::kernelSetLockFailure(false);
    EXPECT_GT(GlobalSize(mem), 0u); // still the caller's
    EXPECT_EQ(SetMetaFileBits(0), 0);
    // The block that was refused a moment ago converts normally now, and deleting the resulting
    // metafile also disposes of the block it took over.
    DeleteMetaFile(SetMetaFileBits(mem));
}

} // namespace

namespace {

// A reader decodes text in the character set of the selected font, and ours are code page 932.
TEST(MetafileRecorder, TextBeyondAsciiInAWesternFontGoesOutInAJapaneseTwin) {
    // The expected order is: create and select the font, first text, create and select the twin,
    // second text, select the font again, delete the twin.
    std::vector<uint8_t> b = recordBytes([](HDC h) {
        HFONT f = CreateFont(100, 0, 0, 0, FW_NORMAL, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
        SelectObject(h, f);
        TextOut(h, 1, 2, "ab", 2);        // ASCII: the font as it is
        TextOut(h, 3, 4, "2\x83\xce", 3); // 2π
        SelectObject(h, GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    });
    const uint8_t* r = b.data() + 18;
    // Steps over one whole record, whatever its kind, so the checks below follow the order in
    // which the records were written.
    auto next = [&] { r += 2 * zp::meta::u32(r); };
    auto function = [&] { return zp::meta::u16(r + 4); };
    ASSERT_EQ(function(), 0x02FB);
    // The character set is byte 13 of the font data, after five 16-bit numbers and the three style
    // flags. The 6 skips the record's size and function.
    EXPECT_EQ(r[6 + 13], ANSI_CHARSET);
    std::vector<uint8_t> home(r + 6, r + 6 + 50);
    next();
    EXPECT_EQ(words(r, 8), (std::vector<uint16_t>{4, 0, 0x012D, 0}));
    next();
    EXPECT_EQ(function(), 0x0521);
    next();
    // The twin: the same font in the Japanese set, in the next free slot, for the one text.
    ASSERT_EQ(function(), 0x02FB);
    std::vector<uint8_t> twin(r + 6, r + 6 + 50);
    EXPECT_EQ(twin[13], SHIFTJIS_CHARSET);
    // With the one byte that should differ set back, comparing all 50 bytes proves that size,
    // weight, face name and the rest were carried over unchanged.
    twin[13] = ANSI_CHARSET;
    EXPECT_EQ(twin, home);
    next();
    EXPECT_EQ(words(r, 8), (std::vector<uint16_t>{4, 0, 0x012D, 1}));
    next();
    // Three text bytes fill two words: 0x32 and 0x83 make 0x8332, and 0xCE with a zero pad makes
    // 0x00CE. The count stays 3, so the pad isn't part of the text.
    EXPECT_EQ(words(r, 16), (std::vector<uint16_t>{8, 0, 0x0521, 3, 0x8332, 0x00ce, 4, 3}));
    next();
    // The original font is selected again before the twin is deleted, so later text finds the font
    // the program chose and slot 1 is free for reuse.
    EXPECT_EQ(words(r, 8), (std::vector<uint16_t>{4, 0, 0x012D, 0}));
    next();
    EXPECT_EQ(words(r, 8), (std::vector<uint16_t>{4, 0, 0x01F0, 1}));
    // The header counts the twin's slot.
    EXPECT_GE(zp::meta::u16(b.data() + 10), 2);
}

TEST(MetafileRecorder, JapaneseFontsAndAsciiTextsNeedNoTwin) {
    // Returns how many font creation records one drawing leaves, with the text put out once by
    // TextOut and once by ExtTextOut so that both paths are covered.
    auto fontRecords = [](int charset, const char* text) {
        std::vector<uint8_t> b = recordBytes([&](HDC h) {
            HFONT f = CreateFont(100, 0, 0, 0, FW_NORMAL, 0, 0, 0, uint8_t(charset), 0, 0, 0, 0, "Arial");
            SelectObject(h, f);
            TextOut(h, 0, 0, text, int(std::strlen(text)));
            ExtTextOut(h, 0, 0, 0, nullptr, text, int(std::strlen(text)), nullptr);
            SelectObject(h, GetStockObject(SYSTEM_FONT));
            DeleteObject(f);
        });
        int n = 0;
        // Walks the records by their own sizes from the end of the header. A size below 3 words
        // can't be a record and stops the walk, as a size of 0 would otherwise loop for ever.
        for (size_t pos = 18; pos + 6 <= b.size() && zp::meta::u32(b.data() + pos) >= 3;
             pos += 2 * zp::meta::u32(b.data() + pos))
            n += zp::meta::u16(b.data() + pos + 4) == 0x02FB;
        return n;
    };
    EXPECT_EQ(fontRecords(SHIFTJIS_CHARSET, "\x83\xce"), 2); // the font and the stock font
    EXPECT_EQ(fontRecords(ANSI_CHARSET, "plain"), 2);
    // The four are the font, one twin for TextOut, one for ExtTextOut and the stock font. A twin
    // lasts for a single text and isn't kept for the next.
    EXPECT_EQ(fontRecords(ANSI_CHARSET, "\xb1"), 4); // a twin per text
}

} // namespace
