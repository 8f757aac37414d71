// Rewriting a figure's records to its place on a metafile being recorded.
#include "figure_support.h"
#include "gdi.h"
#include "metafile.h"

#include <gtest/gtest.h>

using namespace zt;
using namespace zp::meta;

namespace {

// Builds small metafiles record by record, has zl::rewriteFigureRecords move them into a target
// rectangle, and reads the result back. The rewriting works in place on the caller's bytes: window
// records set the mapping for the records after them, coordinates are shifted and scaled, lengths
// are only scaled, and palette records drop out so that later ones move down. The returned size
// says how many bytes still count, and the header must agree with it. Further tests feed in
// damaged bytes, and the last one also plays the results.
std::vector<uint8_t> textBytes(const char* s, size_t n) { return std::vector<uint8_t>(s, s + n); }

struct Rewritten {
    zl::FigureRewrite result;
    std::vector<uint8_t> bytes; // the metafile cut to its new size
};

// Takes the metafile by value because the rewriting overwrites its bytes, so a caller can use its
// own copy again. The new size must not exceed the old one, so resize only cuts off what is left
// behind the end.
Rewritten rewrite(std::vector<uint8_t> mf, int left, int top, int w, int h) {
    Rewritten r;
    r.result = zl::rewriteFigureRecords(mf.data(), mf.size(), left, top, w, h);
    mf.resize(r.result.size);
    r.bytes = std::move(mf);
    return r;
}

} // namespace

// Window origin (10, 20) and extent 100 x 200 onto a rectangle at (1000, 2000) of 500 x 1000: every
// unit becomes five.
TEST(FigureRewrite, EveryDrawingRecordLandsInTheFiguresRectangle) {
    const std::vector<uint8_t> dib = wmftest::makeDib(2, 2, 24, {0xff0000, 0x00ff00, 0x0000ff, 0xffffff});
    wmftest::Builder b;
    // Window and shape records hold their values in reverse, y before x and bottom right before
    // top left, so this is origin x 10, y 20. The poly records below give their counts first and
    // then x before y.
    b.record(SETWINDOWORG, {20, 10});
    b.record(SETWINDOWEXT, {200, 100});
    b.record(RECTANGLE, {60, 30, 40, 20});
    b.record(ELLIPSE, {60, 30, 40, 20});
    b.record(POLYLINE, {2, 10, 20, 30, 40});
    b.record(POLYPOLYGON, {2, 1, 2, 10, 20, 20, 30, 30, 40});
    // Records with words behind their text.
    auto withText = [&](uint16_t f, std::initializer_list<int> head, const char* text, size_t n,
                        std::initializer_list<int> tail) {
        size_t start = b.bytes.size();
        b.record(f, head, textBytes(text, n));
        for (int v : tail) b.word(v);
        // The words appended behind the text are not in the size that record() wrote, so it is set
        // again, in words. TEXTOUT with "abc" comes to 8: 3 for size and function, 1 for the
        // count, 2 for the text and 2 for the position.
        put32(b.bytes.data() + start, uint32_t((b.bytes.size() - start) / 2));
    };
    withText(TEXTOUT, {3}, "abc", 3, {30, 20});
    // The clip option puts a rectangle between options and text; the record below has no option
    // and so no rectangle. The words behind the text are character spacings, lengths that scale: 3
    // becomes 15.
    withText(EXTTEXTOUT, {30, 20, 2, ETO_CLIPPED, 10, 20, 30, 40}, "ab", 2, {3, 0});
    withText(EXTTEXTOUT, {30, 20, 1, 0}, "a", 1, {2});
    b.record(CREATEFONTINDIRECT, {-12, 3, 0, 0, 400, 0, 0, 0, 0});
    b.record(CREATEPENINDIRECT, {0, 1, 0, 0, 0});
    // The corner sizes 4 and 2 are lengths and become 20 and 10, without the shift by the origin.
    b.record(ROUNDRECT, {4, 2, 60, 30, 40, 20});
    b.record(ARC, {20, 10, 30, 20, 60, 30, 40, 20});
    b.record(LINETO, {40, 30});
    b.record(MOVETO, {20, 10});
    b.record(INTERSECTCLIPRECT, {60, 30, 40, 20});
    b.record(CREATEPALETTE, {0x300, 0});
    // The source size of 2 x 2 counts bitmap pixels and stays, while the target size of 4 x 6
    // becomes 20 x 30. The two bitmap records below carry a single size, in pixels, which stays
    // too.
    b.record(STRETCHDIB, {0x20, 0xCC, 0, 2, 2, 0, 0, 4, 6, 30, 20}, dib);
    b.record(SETDIBTODEV, {0, 2, 0, 0, 0, 2, 2, 30, 20}, dib);
    b.record(DIBBITBLT, {0x20, 0xCC, 0, 0, 2, 2, 30, 20}, dib);
    b.record(PATBLT, {0x21, 0xF0, 4, 6, 30, 20});
    // A function number the rewriting does not know must pass through unchanged.
    b.record(0x0999, {7, 8});
    b.record(SELECTPALETTE, {0});
    b.record(REALIZEPALETTE, {});
    std::vector<uint8_t> mf = b.finish();

    Rewritten r = rewrite(mf, 1000, 2000, 500, 1000);
    EXPECT_FALSE(r.result.damaged);
    EXPECT_EQ(u32(r.bytes.data() + 6) * 2, r.result.size); // the header counts what is left
    std::vector<Record> recs = recordsOf(r.bytes);
    // X(30) is (30 - 10) * 5 + 1000 = 1100, and Y(60) is (60 - 20) * 5 + 2000 = 2200.
    auto X = [](int x) { return int16_t((x - 10) * 5 + 1000); };
    auto Y = [](int y) { return int16_t((y - 20) * 5 + 2000); };
    struct Expected {
        uint16_t function;
        std::vector<int16_t> first; // the leading parameters
    };
    // The two window records come back as MOVETO 0, 0 of the same length, so the figure cannot
    // change the window of the metafile it is played on. The three palette records are gone, which
    // leaves 22 of 25.
    const std::vector<Expected> expected = {
        {MOVETO, {0, 0}},
        {MOVETO, {0, 0}},
        {RECTANGLE, {Y(60), X(30), Y(40), X(20)}},
        {ELLIPSE, {Y(60), X(30), Y(40), X(20)}},
        {POLYLINE, {2, X(10), Y(20), X(30), Y(40)}},
        {POLYPOLYGON, {2, 1, 2, X(10), Y(20), X(20), Y(30), X(30), Y(40)}},
        {TEXTOUT, {3, 'a' | 'b' << 8, 'c', Y(30), X(20)}},
        {EXTTEXTOUT, {Y(30), X(20), 2, ETO_CLIPPED, X(10), Y(20), X(30), Y(40), 'a' | 'b' << 8, 15, 0}},
        {EXTTEXTOUT, {Y(30), X(20), 1, 0, 'a', 10}},
        {CREATEFONTINDIRECT, {-60, 15, 0, 0, 400}},
        {CREATEPENINDIRECT, {0, 5, 0}},
        {ROUNDRECT, {20, 10, Y(60), X(30), Y(40), X(20)}},
        {ARC, {Y(20), X(10), Y(30), X(20), Y(60), X(30), Y(40), X(20)}},
        {LINETO, {Y(40), X(30)}},
        {MOVETO, {Y(20), X(10)}},
        {INTERSECTCLIPRECT, {Y(60), X(30), Y(40), X(20)}},
        {STRETCHDIB, {0x20, 0xCC, 0, 2, 2, 0, 0, 20, 30, Y(30), X(20)}},
        {SETDIBTODEV, {0, 2, 0, 0, 0, 2, 2, Y(30), X(20)}},
        {DIBBITBLT, {0x20, 0xCC, 0, 0, 2, 2, Y(30), X(20)}},
        {PATBLT, {0x21, int16_t(0xF0), 20, 30, Y(30), X(20)}},
        {0x0999, {7, 8}},
        {EOF_, {}},
    };
    ASSERT_EQ(recs.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(recs[k].function, expected[k].function);
        // Checked first, since the iterator range below would otherwise run past the parameters.
        ASSERT_GE(recs[k].params.size(), expected[k].first.size());
        EXPECT_EQ(
            std::vector<int16_t>(recs[k].params.begin(), recs[k].params.begin() + expected[k].first.size()),
            expected[k].first);
    }
    // The bitmaps travel untouched.
    // (behind the DIBBITBLT's bitmap: PATBLT 18 bytes, the unknown record 10, the end record 6)
    EXPECT_EQ(std::vector<uint8_t>(r.bytes.end() - 34 - dib.size(), r.bytes.end() - 34), dib);
}

TEST(FigureRewrite, SmallLengthsStayVisibleAndFlippedWindowsKeepSizes) {
    wmftest::Builder b;
    b.record(SETWINDOWEXT, {-1000, 1000}); // Y runs upwards
    b.record(CREATEPENINDIRECT, {0, 3, 0, 0, 0});
    // The flipped y axis has a negative factor, which must not turn the font height positive: its
    // sign tells whether character or cell height is meant.
    b.record(CREATEFONTINDIRECT, {-20, 0, 0, 0, 400, 0, 0, 0, 0});
    // Half the window each way: y is 200 + (-500 / -1000) * 10 = 205, and x is 100 + (500 / 1000)
    // * 10 = 105.
    b.record(LINETO, {-500, 500});
    b.record(SETWINDOWEXT, {0, 0}); // refused: the extent stays
    b.record(LINETO, {-1000, 1000});
    Rewritten r = rewrite(b.finish(), 100, 200, 10, 10);
    std::vector<Record> recs = recordsOf(r.bytes);
    ASSERT_EQ(recs.size(), 7u);
    EXPECT_EQ(recs[1].params[1], 1);  // 0.03 units of pen stay one
    EXPECT_EQ(recs[2].params[0], -1); // and a font of -0.2 units one too, of its sign
    EXPECT_EQ(recs[3].params, (std::vector<int16_t>{205, 105}));
    EXPECT_EQ(recs[5].params, (std::vector<int16_t>{210, 110}));
}

TEST(FigureRewrite, OversizedRecordEndsTheWalkWithItsMessage) {
    wmftest::Builder b;
    b.record(RECTANGLE, {4, 3, 2, 1});
    b.record(CREATEPALETTE, {0x300, 0}); // dropped: the write position falls behind
    b.record(MOVETO, {6, 5});
    b.record(LINETO, {8, 7});
    std::vector<uint8_t> mf = b.finish();
    // Start of the LINETO in the input, byte 52: the header, the RECTANGLE of 14 bytes, then
    // palette and MOVETO of 10 each.
    size_t bad = HeaderBytes + 14 + 10 + 10;
    ASSERT_LT(bad + 4, mf.size());
    const uint8_t claim[4] = {0xE8, 0x03, 0, 0}; // LINETO claims 1000 words
    std::copy(claim, claim + 4, mf.begin() + long(bad));
    Rewritten r = rewrite(mf, 0, 0, 1, 1);
    EXPECT_TRUE(r.result.damaged);
    // The record number counts the dropped palette record too, while the position is where the
    // next record would be written: 18 + 14 + 10 = 42, not the 52 it is read from. The function
    // number is in hexadecimal.
    EXPECT_EQ(r.result.message,
              "Metafile recordが異常に大きいです。\nrecord no.4\nposition(ii)=" +
                  std::to_string(HeaderBytes + 14 + 10) +
                  "\nrecordsize=2000\nfunction=213\nmetasize2=" + std::to_string(mf.size()));
    // What was rewritten stands, closed by an end record, and the header says so.
    std::vector<Record> recs = recordsOf(r.bytes);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].function, RECTANGLE);
    EXPECT_EQ(recs[1].function, MOVETO);
    EXPECT_EQ(recs[2].function, EOF_);
    // The 6-byte end record takes the place of the LINETO, giving 48 bytes or 24 words.
    EXPECT_EQ(r.result.size, HeaderBytes + 14 + 10 + 6);
    EXPECT_EQ(u32(r.bytes.data() + 6), r.result.size / 2);
}

TEST(FigureRewrite, DamagedMetafilesNeverLeaveTheirBytes) {
    // Records too short for their fields, a record of size 0 that would never move on, and cut data.
    wmftest::Builder b;
    b.record(POLYLINE, {30000, 1, 2}); // counts far more points than it holds
    b.record(TEXTOUT, {500});
    b.record(EXTTEXTOUT, {1, 2, 300, ETO_OPAQUE, 0});
    b.record(POLYPOLYGON, {30000, 1});
    b.record(STRETCHDIB, {1, 2});
    b.record(CREATEFONTINDIRECT, {});
    std::vector<uint8_t> mf = b.finish();
    Rewritten r = rewrite(mf, 5, 5, 10, 10);
    // Each record's own size still leads to the next one, so missing fields do not stop the walk;
    // the six records and the end record remain.
    EXPECT_FALSE(r.result.damaged);
    EXPECT_EQ(recordsOf(r.bytes).size(), 7u);

    std::vector<uint8_t> zero = mf;
    put32(zero.data() + HeaderBytes, 0);
    Rewritten z = rewrite(zero, 0, 0, 1, 1);
    EXPECT_TRUE(z.result.damaged);
    // The first record is already the bad one, so only header and end record are left, 24 bytes.
    EXPECT_EQ(z.result.size, HeaderBytes + 6);

    // Nothing at all, part of a header, a header alone, a record cut inside its size field, and an
    // end record without its last byte.
    for (size_t cut : {size_t(0), size_t(5), HeaderBytes, HeaderBytes + 3, mf.size() - 1}) {
        SCOPED_TRACE(cut);
        std::vector<uint8_t> part(mf.begin(), mf.begin() + cut);
        zl::FigureRewrite res = zl::rewriteFigureRecords(part.data(), part.size(), 0, 0, 1, 1);
        EXPECT_LE(res.size, cut);
    }
}

// Damaged figures, rewritten and then played on a metafile, never reach outside their bytes (the
// sanitizer build watches) and always leave a header that counts what is there.
TEST(FigureRewrite, MutatedFiguresAreRewrittenAndPlayedSafely) {
    wmftest::Builder b;
    b.objects = 2;
    b.record(SETWINDOWEXT, {100, 100});
    b.record(CREATEPENINDIRECT, {0, 2, 0, 0, 0});
    b.record(SELECTOBJECT, {0});
    b.record(POLYPOLYGON, {2, 2, 2, 0, 0, 10, 10, 20, 20, 30, 30});
    b.record(EXTTEXTOUT, {5, 5, 2, ETO_OPAQUE, 0, 0, 9, 9, 0x4241, 3, 3});
    b.record(STRETCHDIB, {0x20, 0xCC, 0, 1, 1, 0, 0, 5, 5, 1, 1}, wmftest::makeDib(1, 1, 24, {0x123456}));
    b.record(TEXTOUT, {2, 0x4443, 7, 7});
    const std::vector<uint8_t> good = b.finish();
    // A fixed seed gives the same 3000 inputs on each run, so a failing round can be repeated.
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps, and the shift drops the low 8 bits, which repeat quickly in this
    // kind of generator.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffffff; };
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> mf = good;
        int changes = 1 + int(next() % 6);
        for (int k = 0; k < changes; ++k) mf[next() % mf.size()] = uint8_t(next());
        // About one round in four also loses its tail, at the extreme down to no bytes.
        if (next() % 4 == 0) mf.resize(next() % mf.size());
        zl::FigureRewrite r = zl::rewriteFigureRecords(mf.data(), mf.size(), 10, 10, 300, 200);
        ASSERT_LE(r.size, mf.size());
        // Without a whole header there is no size to compare.
        if (mf.size() >= HeaderBytes) {
            ASSERT_EQ(u32(mf.data() + 6) * 2, r.size);
        }
        HDC hdc = CreateMetaFile(nullptr);
        // Plays r.size bytes and not the whole vector, as what lies behind them is left over from
        // the input.
        zp::playMetaFileBytes(hdc, mf.data(), r.size);
        // Closing turns the recording into a metafile handle, which has to be deleted or each
        // round would leave one behind.
        DeleteMetaFile(CloseMetaFile(hdc));
    }
}
