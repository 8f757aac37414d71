// PlayMetaFile on hand-made metafiles: the object table, the DC state around the play, bitmaps, and
// damaged metafiles that are played as far as they are sound.
#include "device.h"
#include "dib.h"
#include "gdi.h"
#include "handles.h"
#include "metafile.h"
#include "metafile_builder.h"
#include "painter_device.h"
#include "recording_device.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace zp::meta;
using wmftest::Builder;
using zp::BI_RLE8;
using zp::DIB_PAL_COLORS;
using zp::DIB_RGB_COLORS;

// Plays metafiles built word by word and checks what reaches the DC. playOnRecorder returns the
// result and the recorded calls, each with the pen, brush and font in use, while playOnRaster
// returns the image for tests that look at pixels. withTail builds the records that carry a
// bitmap. The tests cover object slots, saved states, mapping, damaged records and the bitmap
// transfers; for damaged ones, the number of rectangles drawn shows how far the play got.
struct Played {
    bool ok = false;
    std::vector<zp::RecordedCall> calls;
    std::vector<zp::RecordedCall> named(const std::string& n) const {
        std::vector<zp::RecordedCall> out;
        for (const auto& c : calls)
            if (c.name == n) out.push_back(c);
        return out;
    }
};

// The calls are copied before the DC is deleted, and they include those the player makes for
// itself, such as its closing RestoreDC.
Played playOnRecorder(const std::vector<uint8_t>& bytes) {
    zp::RecordingDevice* dev = nullptr;
    HDC h = zp::createRecordingDC(&dev);
    Played p;
    p.ok = zp::playMetaFileBytes(h, bytes.data(), bytes.size());
    p.calls = dev->calls;
    DeleteDC(h);
    return p;
}

// Splits a 32-bit colour or raster operation into the two words a record stores, low word first:
// 0xff0000 gives 0 and 0xff.
constexpr int Lo(COLORREF c) { return int(c & 0xffff); }
constexpr int Hi(COLORREF c) { return int(c >> 16); }

TEST(MetafilePlayer, ObjectsComeFromTheTableAndAreDeletedAtTheEnd) {
    Builder b;
    b.objects = 3;
    b.record(CREATEPALETTE, {0x300, 1, 0, 0}); // slot 0: not drawn, still a slot
    b.record(CREATEPENINDIRECT, {PS_DASH, 5, 0, Lo(0x0000ff), Hi(0x0000ff)});   // slot 1
    b.record(CREATEBRUSHINDIRECT, {BS_HATCHED, Lo(0x00ff00), Hi(0x00ff00), 3}); // slot 2
    // The palette can be named in a selection without failing the play, since the result is
    // expected to be true.
    b.record(SELECTOBJECT, {0});
    b.record(SELECTOBJECT, {1});
    b.record(SELECTOBJECT, {2});
    // Record parameters run backwards: bottom, right, top, left, so the call arrives as 10, 20,
    // 30, 40.
    b.record(RECTANGLE, {40, 30, 20, 10});
    // Frees slot 1 while its pen is still selected. Slots 0 and 2 stay taken, so the next created
    // object lands in slot 1 again.
    b.record(DELETEOBJECT, {1});
    b.record(CREATEPENINDIRECT, {PS_SOLID, 1, 0, Lo(0xff0000), Hi(0xff0000)}); // slot 1 again
    b.record(SELECTOBJECT, {1});
    b.record(ELLIPSE, {4, 3, 2, 1});
    std::vector<uint8_t> mf = b.finish();

    GetStockObject(WHITE_BRUSH); // the stock objects are made on first use
    // Counted after the stock objects exist, so a difference at the end means an object or DC was
    // left behind.
    int handles = zp::handleCount();
    Played p = playOnRecorder(mf);
    EXPECT_TRUE(p.ok);
    auto rects = p.named("Rectangle");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(rects[0].pen.style, PS_DASH);
    EXPECT_EQ(rects[0].pen.width, 5);
    EXPECT_EQ(rects[0].pen.color, 0x0000ffu);
    EXPECT_EQ(rects[0].brush.style, BS_HATCHED);
    EXPECT_EQ(rects[0].brush.hatch, 3);
    auto ellipses = p.named("Ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].pen.color, 0xff0000u);
    EXPECT_EQ(p.named("DeleteObject").size(), 3u); // the first pen, then the second pen and the brush
    EXPECT_EQ(zp::handleCount(), handles);
}

TEST(MetafilePlayer, FontRecordWithAShortFaceName) {
    Builder b;
    b.objects = 1;
    // The face name takes 6 bytes here instead of the 32 of a full font structure. Byte 13 of the
    // font, the fourth one here, is the character set 128.
    std::vector<uint8_t> tail = {0, 0, 0, 128, 0, 0, 0, 0, 'A', 'r', 'i', 'a', 'l', 0};
    b.record(CREATEFONTINDIRECT, {-50, 0, 0, 0, 700}, tail);
    b.record(SELECTOBJECT, {0});
    // Length, the two characters in one word with the first in the low byte, then y and x.
    b.record(TEXTOUT, {2, 'h' | ('i' << 8), 20, 10});
    Played p = playOnRecorder(b.finish());
    EXPECT_TRUE(p.ok);
    auto texts = p.named("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "hi");
    EXPECT_EQ(texts[0].args[0], 10);
    EXPECT_EQ(texts[0].args[1], 20);
    EXPECT_EQ(texts[0].font.height, -50);
    EXPECT_EQ(texts[0].font.weight, 700);
    EXPECT_EQ(texts[0].font.charSet, 128);
    EXPECT_STREQ(texts[0].font.faceName, "Arial");
}

TEST(MetafilePlayer, ExtTextOutWithRectangleAndSpacing) {
    Builder b;
    // y, x, length and options come first, then four words of rectangle because ETO_OPAQUE is set,
    // then the text padded to two words, then one advance per character.
    b.record(EXTTEXTOUT, {20, 10, 3, ETO_OPAQUE, 1, 2, 3, 4, 'a' | ('b' << 8), 'c', 5, 6, 7});
    b.record(EXTTEXTOUT, {40, 30, 1, 0, 'z'}); // no rectangle, no spacing
    Played p = playOnRecorder(b.finish());
    EXPECT_TRUE(p.ok);
    auto texts = p.named("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args, (std::vector<int>{10, 20, ETO_OPAQUE}));
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(texts[1].args, (std::vector<int>{30, 40, 0}));
    EXPECT_EQ(texts[1].text, "z");
}

TEST(MetafilePlayer, DcStateComesBackAsItWas) {
    HDC h = zp::createMemoryDC(50, 50, 96);
    SetMapMode(h, MM_ANISOTROPIC);
    SetWindowExt(h, 100, 100);
    SetViewportExt(h, 50, 50);
    SetTextColor(h, RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(9, 9, 9));
    SelectObject(h, pen);
    SaveDC(h);

    Builder b;
    b.objects = 1;
    b.record(SETMAPMODE, {MM_TEXT});
    b.record(SETTEXTCOLOR, {0x00ff, 0});
    b.record(CREATEPENINDIRECT, {PS_DOT, 0, 0, 0, 0});
    b.record(SELECTOBJECT, {0});
    b.record(SAVEDC, {});
    b.record(SAVEDC, {}); // left unrestored
    // Clips inside the metafile, so the check below that the DC is not clipped shows the clip
    // region came back too.
    b.record(INTERSECTCLIPRECT, {10, 10, 0, 0});
    EXPECT_TRUE(zp::playMetaFileBytes(h, b.finish().data(), b.bytes.size()));

    zp::DcObject* dc = zp::dcObject(h);
    // The caller's one save must remain: the two left open by the metafile are gone, and so is
    // whatever the player saved.
    EXPECT_EQ(dc->saved.size(), 1u);
    EXPECT_EQ(GetMapMode(h), MM_ANISOTROPIC);
    EXPECT_EQ(GetWindowExt(h), MAKELONG(100, 100));
    EXPECT_EQ(GetTextColor(h), RGB(1, 2, 3));
    // The caller's pen is selected again, not the one made from the metafile's record.
    EXPECT_EQ(dc->state.pen, pen);
    EXPECT_FALSE(dc->state.clipped);
    DeleteDC(h);
    // Deleted after the DC, in which it is still selected.
    DeleteObject(pen);
}

TEST(MetafilePlayer, RestoresNeverReachStatesSavedBeforeThePlay) {
    HDC h = zp::createMemoryDC(10, 10, 96);
    SetTextColor(h, RGB(1, 1, 1));
    SaveDC(h);
    SetTextColor(h, RGB(2, 2, 2));

    Builder b;
    b.record(SAVEDC, {});
    b.record(SETTEXTCOLOR, {0x0303, 0x03});
    b.record(SAVEDC, {});
    b.record(SETTEXTCOLOR, {0x0404, 0x04});
    // Two of the metafile's saves are open at this point, so its level 1 lies two back and reaches
    // the DC as -2. That uses up both saves, and each of the next two restores is refused and
    // makes the result false.
    b.record(RESTOREDC, {1});  // the metafile's own first save
    b.record(RESTOREDC, {-1}); // nothing of the metafile's left: refused
    b.record(RESTOREDC, {-3});
    std::vector<uint8_t> mf = b.finish();

    zp::RecordingDevice* dev = nullptr;
    HDC rec = zp::createRecordingDC(&dev);
    EXPECT_FALSE(zp::playMetaFileBytes(rec, mf.data(), mf.size()));
    auto restores = dev->named("RestoreDC");
    ASSERT_EQ(restores.size(), 2u);                      // the metafile's one, then the player's own
    EXPECT_EQ(restores[0].args, (std::vector<int>{-2})); // its level 1 counted from the play
    DeleteDC(rec);

    // The same metafile on a DC with a save of its own: the caller's colour and its single saved
    // state must survive the refused restores.
    EXPECT_FALSE(zp::playMetaFileBytes(h, mf.data(), mf.size()));
    EXPECT_EQ(GetTextColor(h), RGB(2, 2, 2));
    EXPECT_EQ(zp::dcObject(h)->saved.size(), 1u);
    DeleteDC(h);
}

TEST(MetafilePlayer, PlaysInTheMappingOfTheDc) {
    // A figure drawn as the program draws it: its own window, the caller's viewport.
    Builder b;
    b.objects = 1;
    b.record(SETWINDOWORG, {0, 0});
    b.record(SETWINDOWEXT, {1000, 1000});
    b.record(CREATEBRUSHINDIRECT, {BS_SOLID, 0, 0, 0});
    b.record(SELECTOBJECT, {0});
    b.record(RECTANGLE, {500, 500, 0, 0});
    std::vector<uint8_t> mf = b.finish();

    HDC h = zp::createMemoryDC(100, 100, 96);
    SaveDC(h);
    SetMapMode(h, MM_ANISOTROPIC);
    // The metafile sets its own window extent of 1000, which replaces this 70, while the viewport
    // stays the caller's. The 500-unit square becomes 500 * 40 / 1000 = 20 pixels and covers 50 to
    // 70.
    SetWindowExt(h, 70, 70);
    SetViewportExt(h, 40, 40);
    SetViewportOrg(h, 50, 50);
    EXPECT_TRUE(zp::playMetaFileBytes(h, mf.data(), mf.size()));
    RestoreDC(h, -1);
    const QImage& img = *zp::rasterImage(h);
    EXPECT_EQ(img.pixel(60, 60), qRgb(0, 0, 0));       // inside the figure's top-left quarter
    EXPECT_EQ(img.pixel(80, 80), qRgb(255, 255, 255)); // outside it
    EXPECT_EQ(img.pixel(40, 40), qRgb(255, 255, 255)); // the figure starts at the viewport origin
    DeleteDC(h);
}

TEST(MetafilePlayer, BadHeadersPlayNothing) {
    std::vector<uint8_t> good = Builder().record(RECTANGLE, {1, 1, 0, 0}).finish();
    struct Case {
        const char* name;
        size_t offset;
        uint16_t value;
    } cases[] = {{"type 3", 0, 3}, {"header size 8", 2, 8}, {"header size 0", 2, 0}};
    for (const Case& c : cases) {
        std::vector<uint8_t> mf = good;
        // Offset 0 holds the type and offset 2 the header size in words, which is 9 in a sound
        // metafile.
        put16(mf.data() + c.offset, c.value);
        Played p = playOnRecorder(mf);
        EXPECT_FALSE(p.ok) << c.name;
        // The header is checked before the DC is touched, so not even a SaveDC is recorded.
        EXPECT_TRUE(p.calls.empty()) << c.name;
    }
    // One byte less than the 18-byte header.
    Played shortOne = playOnRecorder(std::vector<uint8_t>(good.begin(), good.begin() + 17));
    EXPECT_FALSE(shortOne.ok);
    EXPECT_TRUE(shortOne.calls.empty());
    EXPECT_FALSE(zp::playMetaFileBytes(0, good.data(), good.size()));
}

// Damaged metafiles: the rectangles before the damage are drawn, and those after it when the damaged
// record could be stepped over.
TEST(MetafilePlayer, DamagedRecordsArePlayedAsFarAsTheyAreSound) {
    // Puts the bad record between two good rectangles: a count of 1 means the play stopped at the
    // damage, 2 that it went on behind it.
    auto withBad = [](auto addBad, uint16_t objects = 0) {
        Builder b;
        b.objects = objects;
        b.record(RECTANGLE, {1, 1, 0, 0});
        addBad(b);
        b.record(RECTANGLE, {2, 2, 0, 0});
        return b.finish();
    };
    // A record with a raw size field: size words in the header, then what follows.
    auto rawRecord = [](Builder& b, uint32_t sizeWords, uint16_t function,
                        std::initializer_list<int> params) {
        size_t start = b.bytes.size();
        b.record(function, params);
        // Overwrites the correct size that record() has just written, leaving the parameters in
        // place.
        put32(b.bytes.data() + start, sizeWords);
    };
    // The first four cases damage the size itself, so the start of the next record is unknown and
    // the play has to stop. In the others the size is right and just the contents are bad, so the
    // record is left out and the next one is still found.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t rectangles;
    } cases[] = {
        {"record size 0", withBad([&](Builder& b) {
             // Stepping by 0 words would stay on the same record forever.
             rawRecord(b, 0, RECTANGLE, {9, 9, 0, 0});
         }),
         1},
        {"record size 2", withBad([&](Builder& b) {
             // Less than the 3 words of the record head.
             rawRecord(b, 2, RECTANGLE, {9, 9, 0, 0});
         }),
         1},
        {"record size past the end", withBad([&](Builder& b) {
             rawRecord(b, 0x7fffffff, RECTANGLE, {9, 9, 0, 0});
         }),
         1},
        {"record size 2^31 words", withBad([&](Builder& b) { rawRecord(b, 0x80000000u, RECTANGLE, {}); }), 1},
        {"rectangle without its parameters", withBad([](Builder& b) {
             b.record(RECTANGLE, {1, 2});
         }),
         2},
        {"selection of a slot the table lacks", withBad([](Builder& b) { b.record(SELECTOBJECT, {7}); }, 1),
         2},
        {"selection of an empty slot", withBad([](Builder& b) { b.record(SELECTOBJECT, {0}); }, 1), 2},
        {"deletion of a slot the table lacks", withBad([](Builder& b) { b.record(DELETEOBJECT, {0xffff}); }),
         2},
        {"more objects than slots",
         withBad(
             [](Builder& b) {
                 // The header announces no slots, so the very first creation has nowhere to go.
                 b.record(CREATEBRUSHINDIRECT, {0, 0, 0, 0});
             },
             0),
         2},
        {"polyline counting more points than it holds", withBad([](Builder& b) {
             // 30000 points need 60000 words, and the record has four.
             b.record(POLYLINE, {30000, 1, 2, 3, 4});
         }),
         2},
        {"polygon with a negative count", withBad([](Builder& b) {
             b.record(POLYGON, {-2, 1, 2, 3, 4});
         }),
         2},
        {"polypolygon counting more polygons than it holds", withBad([](Builder& b) {
             b.record(POLYPOLYGON, {32767, 3});
         }),
         2},
        {"polypolygon counting more points than it holds", withBad([](Builder& b) {
             // The polygon counts fit in the record, but they add up to 32003 points where three
             // are present.
             b.record(POLYPOLYGON, {2, 3, 32000, 0, 0, 1, 1, 2, 2});
         }),
         2},
        {"polypolygon with a negative count", withBad([](Builder& b) {
             // The counts add up to 2, fewer than the three points present, so checking the sum
             // alone would let the -1 through.
             b.record(POLYPOLYGON, {2, 3, -1, 0, 0, 1, 1, 2, 2});
         }),
         2},
        {"text longer than its record", withBad([](Builder& b) {
             b.record(TEXTOUT, {1000, 'a', 1, 2});
         }),
         2},
        {"text of negative length", withBad([](Builder& b) {
             b.record(TEXTOUT, {-1, 'a', 1, 2});
         }),
         2},
        {"ExtTextOut text longer than its record", withBad([](Builder& b) {
             b.record(EXTTEXTOUT, {1, 2, 9999, 0, 'a'});
         }),
         2},
        {"ExtTextOut options without room for the rectangle", withBad([](Builder& b) {
             // ETO_CLIPPED calls for four words of rectangle before the text, but one word is
             // left.
             b.record(EXTTEXTOUT, {1, 2, 1, ETO_CLIPPED, 'a'});
         }),
         2},
        {"font record shorter than a font",
         withBad(
             [](Builder& b) {
                 // Three words, where the part of a font before its name already takes nine.
                 b.record(CREATEFONTINDIRECT, {10, 0, 0});
             },
             1),
         2},
        {"bitmap with a header larger than the record", withBad([](Builder& b) {
             // The bitmap starts after eleven parameter words and gives its header as 40 bytes,
             // but only 8 bytes are there.
             b.record(STRETCHDIB, {Lo(SRCCOPY), Hi(SRCCOPY), 0, 1, 1, 0, 0, 10, 10, 0, 0, 40, 0, 1, 0});
         }),
         2},
    };
    for (const Case& c : cases) {
        Played p = playOnRecorder(c.bytes);
        // A record that is stepped over still makes the whole play report failure.
        EXPECT_FALSE(p.ok) << c.name;
        EXPECT_EQ(p.named("Rectangle").size(), c.rectangles) << c.name;
    }
}

TEST(MetafilePlayer, SizesOfTheHeaderAndTheDataBoundTheRecords) {
    Builder b;
    b.record(RECTANGLE, {1, 1, 0, 0});
    b.record(RECTANGLE, {2, 2, 0, 0});
    std::vector<uint8_t> mf = b.finish();

    // A block larger than its metafile: what lies behind the header's size is not played.
    std::vector<uint8_t> larger = mf;
    // The header plus one rectangle record of 7 words: 18 + 14 = 32 bytes, or 16 words.
    put32(larger.data() + 6, uint32_t((18 + 14) / 2));
    larger.insert(larger.end(), {7, 0, 0, 0, 0x1B, 0x04, 3, 0, 3, 0, 0, 0, 0, 0});
    // The limit falls exactly between two records, so the play succeeds although no end record
    // lies within it.
    Played p1 = playOnRecorder(larger);
    EXPECT_TRUE(p1.ok);
    EXPECT_EQ(p1.named("Rectangle").size(), 1u);

    // A header that claims more than there is: the data's end ends the play, in the middle of a record.
    std::vector<uint8_t> cut(mf.begin(), mf.begin() + 18 + 14 + 8);
    Played p2 = playOnRecorder(cut);
    EXPECT_FALSE(p2.ok);
    EXPECT_EQ(p2.named("Rectangle").size(), 1u);

    // A whole record and no end record: everything there is gets played.
    std::vector<uint8_t> noEnd(mf.begin(), mf.begin() + 18 + 28);
    // The header still counts the 6 bytes of the missing end record; running out of data at a
    // record boundary is no failure.
    Played p3 = playOnRecorder(noEnd);
    EXPECT_TRUE(p3.ok);
    EXPECT_EQ(p3.named("Rectangle").size(), 2u);
}

// Bitmaps: 2 x 2 pixels, blue and white on top, red and green below, stretched over 20 x 20 pixels.
constexpr uint32_t Blue = 0x0000ff, White = 0xffffff, Red = 0xff0000, Green = 0x00ff00;
const std::vector<uint32_t> Quad = {Blue, White, Red, Green};

// Colours in these tests have red in the high byte, the reverse of COLORREF, so they must not be
// passed to Lo and Hi as record colours.
QRgb rgb(uint32_t c) { return qRgb(int(c >> 16) & 255, int(c >> 8) & 255, int(c) & 255); }

// Like Builder::record, but takes its parameters as a vector and puts the bitmap behind them. The
// size is set last, once the padding byte for an odd bitmap is in.
Builder& withTail(Builder& b, uint16_t function, const std::vector<int>& params,
                  const std::vector<uint8_t>& dib) {
    size_t start = b.bytes.size();
    b.record(function, {});
    b.bytes.resize(start + RecordHeadBytes);
    for (int v : params) b.word(v);
    b.bytes.insert(b.bytes.end(), dib.begin(), dib.end());
    if (dib.size() & 1) b.bytes.push_back(0);
    put32(b.bytes.data() + start, uint32_t((b.bytes.size() - start) / 2));
    return b;
}

// Returns a copy of the image, since the DC that holds the original is deleted here.
QImage playOnRaster(const std::vector<uint8_t>& mf, bool* ok = nullptr) {
    HDC h = zp::createMemoryDC(40, 40, 96);
    bool played = zp::playMetaFileBytes(h, mf.data(), mf.size());
    if (ok) *ok = played;
    QImage img = *zp::rasterImage(h);
    DeleteDC(h);
    return img;
}

// Looks at the middle of each 10 x 10 quarter, away from the edges where scaling could mix
// colours. The colours run top left, top right, bottom left, bottom right.
void expectQuad(const QImage& img, int x0, int y0, const std::vector<uint32_t>& c, const char* name) {
    EXPECT_EQ(img.pixel(x0 + 5, y0 + 5), rgb(c[0])) << name;
    EXPECT_EQ(img.pixel(x0 + 15, y0 + 5), rgb(c[1])) << name;
    EXPECT_EQ(img.pixel(x0 + 5, y0 + 15), rgb(c[2])) << name;
    EXPECT_EQ(img.pixel(x0 + 15, y0 + 15), rgb(c[3])) << name;
}

TEST(MetafileBitmaps, EveryDepthDrawsTheSamePicture) {
    struct Case {
        const char* name;
        std::vector<uint8_t> dib;
    } cases[] = {
        {"1 bit", wmftest::makeDib(2, 2, 1, {Blue, White, White, Blue})},
        {"4 bits", wmftest::makeDib(2, 2, 4, Quad)},
        {"8 bits", wmftest::makeDib(2, 2, 8, Quad)},
        {"16 bits", wmftest::makeDib(2, 2, 16, Quad)},
        {"24 bits", wmftest::makeDib(2, 2, 24, Quad)},
        {"32 bits", wmftest::makeDib(2, 2, 32, Quad)},
        {"top-down rows", wmftest::makeDib(2, 2, 24, Quad, true)},
        {"core header", wmftest::makeDib(2, 2, 8, Quad, false, true)},
    };
    for (const Case& c : cases) {
        Builder b;
        // After the operation and colour usage come source height, width, y, x, then destination
        // height, width, y, x: 2 x 2 pixels go to a 20 x 20 square at (10, 10).
        withTail(b, STRETCHDIB, {Lo(SRCCOPY), Hi(SRCCOPY), DIB_RGB_COLORS, 2, 2, 0, 0, 20, 20, 10, 10},
                 c.dib);
        bool ok = false;
        QImage img = playOnRaster(b.finish(), &ok);
        EXPECT_TRUE(ok) << c.name;
        // One bit leaves room for two colours, so that case has a picture of its own.
        const std::vector<uint32_t>& expected =
            std::string(c.name) == "1 bit" ? std::vector<uint32_t>{Blue, White, White, Blue} : Quad;
        expectQuad(img, 10, 10, expected, c.name);
        EXPECT_EQ(img.pixel(5, 5), qRgb(255, 255, 255)) << c.name; // nothing outside the destination
    }
}

TEST(MetafileBitmaps, TheBlockTransfersPlaceTheirBitmaps) {
    std::vector<uint8_t> dib = wmftest::makeDib(2, 2, 24, Quad);
    {
        Builder b; // DIBSTRETCHBLT: rop, source height, width, y, x, destination height, width, y, x
        withTail(b, DIBSTRETCHBLT, {Lo(SRCCOPY), Hi(SRCCOPY), 2, 2, 0, 0, 20, 20, 0, 0}, dib);
        expectQuad(playOnRaster(b.finish()), 0, 0, Quad, "DIBSTRETCHBLT");
    }
    {
        Builder b; // DIBBITBLT: rop, source y, x, height, width, destination y, x; one pixel per unit here
        b.record(SETMAPMODE, {MM_ANISOTROPIC});
        // One unit becomes 10 pixels, so the 2 x 2 bitmap at (1, 1) covers 20 x 20 pixels from
        // (10, 10).
        b.record(SETVIEWPORTEXT, {10, 10});
        withTail(b, DIBBITBLT, {Lo(SRCCOPY), Hi(SRCCOPY), 0, 0, 2, 2, 1, 1}, dib);
        expectQuad(playOnRaster(b.finish()), 10, 10, Quad, "DIBBITBLT");
    }
    {
        Builder b; // SETDIBTODEV: pixel for pixel at the destination, whatever the mapping
        b.record(SETMAPMODE, {MM_ANISOTROPIC});
        // Ten units make one pixel, so position 100 lands on pixel 10, while the bitmap keeps its
        // size of 2 x 2 pixels.
        b.record(SETWINDOWEXT, {10, 10});
        withTail(b, SETDIBTODEV, {DIB_RGB_COLORS, 2, 0, 0, 0, 2, 2, 100, 100}, dib);
        QImage img = playOnRaster(b.finish());
        EXPECT_EQ(img.pixel(10, 10), rgb(Blue));
        EXPECT_EQ(img.pixel(11, 10), rgb(White));
        EXPECT_EQ(img.pixel(10, 11), rgb(Red));
        EXPECT_EQ(img.pixel(11, 11), rgb(Green));
        EXPECT_EQ(img.pixel(12, 12), qRgb(255, 255, 255));
    }
    {
        Builder b; // the source rectangle counts rows from the bottom of a bottom-up bitmap
        // A 1 x 1 source at y 0, x 1 is the right pixel of the bottom row, green, which fills the
        // whole destination.
        withTail(b, STRETCHDIB, {Lo(SRCCOPY), Hi(SRCCOPY), DIB_RGB_COLORS, 1, 1, 0, 1, 20, 20, 0, 0}, dib);
        QImage img = playOnRaster(b.finish());
        EXPECT_EQ(img.pixel(2, 2), rgb(Green));
        EXPECT_EQ(img.pixel(18, 18), rgb(Green));
    }
    {
        Builder b; // a negative destination width mirrors
        // Starting at x 20 with a width of -20 covers 0 to 20 again, with left and right
        // exchanged.
        withTail(b, STRETCHDIB, {Lo(SRCCOPY), Hi(SRCCOPY), DIB_RGB_COLORS, 2, 2, 0, 0, 20, -20, 0, 20}, dib);
        expectQuad(playOnRaster(b.finish()), 0, 0, {White, Blue, Green, Red}, "mirrored");
    }
}

TEST(MetafileBitmaps, TransfersWithoutABitmapFillWithTheirOperation) {
    Builder b; // DIBSTRETCHBLT without a bitmap: rop, source h, w, y, x, reserved, destination h, w, y, x
    b.record(DIBSTRETCHBLT, {Lo(BLACKNESS), Hi(BLACKNESS), 0, 0, 0, 0, 0, 10, 10, 5, 5});
    b.record(DIBBITBLT, {Lo(BLACKNESS), Hi(BLACKNESS), 0, 0, 0, 10, 10, 25, 25});
    // Left out without counting as damage: the result stays true and the area at (5, 25) stays
    // white.
    b.record(DIBBITBLT, {Lo(SRCCOPY), Hi(SRCCOPY), 0, 0, 0, 10, 10, 25, 5}); // needs a source it lacks
    bool ok = false;
    QImage img = playOnRaster(b.finish(), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(img.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(30, 30), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(10, 30), qRgb(255, 255, 255));
}

TEST(MetafileBitmaps, UnsupportedBitmapsAreLeftOut) {
    std::vector<uint8_t> dib = wmftest::makeDib(2, 2, 8, Quad);
    std::vector<uint8_t> rle = dib;
    // Marks the copy as run-length encoded in the compression field, at byte 16 of the bitmap
    // header; the pixel data stays as it was.
    put32(rle.data() + 16, BI_RLE8);
    Builder b;
    // Here the colour table would hold palette indices instead of colours. The two bitmaps go to
    // separate corners so that each can be checked alone.
    withTail(b, STRETCHDIB, {Lo(SRCCOPY), Hi(SRCCOPY), DIB_PAL_COLORS, 2, 2, 0, 0, 20, 20, 0, 0}, dib);
    withTail(b, STRETCHDIB, {Lo(SRCCOPY), Hi(SRCCOPY), DIB_RGB_COLORS, 2, 2, 0, 0, 20, 20, 20, 20}, rle);
    QImage img = playOnRaster(b.finish());
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(25, 25), qRgb(255, 255, 255));
}

TEST(MetafileBitmaps, PatternBrushFillsWithThePatternsMeanColour) {
    std::vector<uint8_t> pattern = wmftest::makeDib(2, 1, 24, {0x000000, 0xfefefe});
    Builder b;
    b.objects = 1;
    withTail(b, DIBCREATEPATTERNBRUSH, {5, DIB_RGB_COLORS}, pattern);
    b.record(SELECTOBJECT, {0});
    b.record(PATBLT, {Lo(PATCOPY), Hi(PATCOPY), 10, 10, 0, 0});
    QImage img = playOnRaster(b.finish());
    // The mean of 0 and 0xfe (254) is 127 in each channel.
    EXPECT_EQ(img.pixel(5, 5), qRgb(127, 127, 127));
}

TEST(MetafileBitmaps, BitmapSurvivesBeingRecordedAgain) {
    std::vector<uint8_t> dib = wmftest::makeDib(3, 2, 24, {Blue, White, Red, Green, Blue, White});
    std::vector<int> params = {Lo(SRCCOPY), Hi(SRCCOPY), DIB_RGB_COLORS, 2, 3, 0, 0, 200, 300, 10, 20};
    Builder b;
    withTail(b, STRETCHDIB, params, dib);
    std::vector<uint8_t> original = b.finish();
    // Cuts away the 18-byte header and the 6-byte end record, leaving the bitmap record alone.
    std::vector<uint8_t> record(original.begin() + 18, original.end() - 6);

    HDC mdc = CreateMetaFile(nullptr);
    ASSERT_TRUE(zp::playMetaFileBytes(mdc, original.data(), original.size()));
    HMETAFILE again = CloseMetaFile(mdc);
    const std::vector<uint8_t>& bytes = *zp::metaFileBytes(again);
    // SaveDC, the bitmap record, RestoreDC, end.
    ASSERT_EQ(bytes.size(), 18 + 6 + record.size() + 8 + 6);
    // The record starts at 24, behind the header and the 6-byte SaveDC record, and must match byte
    // for byte, size and parameters included.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 24, bytes.begin() + 24 + long(record.size())), record);
    DeleteMetaFile(again);
}

} // namespace
