// Texts of metafiles from other programs are written in the character set of their font: they draw as
// code page 932 on our DCs and are recorded again as they came.
#include "gdi.h"
#include "metafile.h"
#include "metafile_builder.h"
#include "metafile_charset.h"
#include "metafile_codec.h"
#include "recording_device.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zp::meta;
using wmftest::Builder;

// Runs text in a font's character set through conversion to code page 932, first directly with
// codePageOfCharset and textToCp932, then by playing metafiles. textMetafile builds a metafile
// with one font and one text, and textsPlayed plays it on a recording DC and returns the strings
// that reached TextOut. The last test plays onto a metafile DC, where the bytes and the font must
// stay as they came, and conversion happens when the result is drawn.
TEST(MetafileCharset, TextsBecomeCodePage932WithTheirAdvances) {
    // Advances go by byte, so a character that grows to two bytes keeps its advance on the first
    // and gets 0 on the second: the degree sign's 4 becomes 4, 0 and the total width stays the
    // same.
    struct Case {
        const char* name;
        int charSet;
        std::string in;
        std::vector<int16_t> dx;
        std::string out;
        std::vector<int16_t> outDx;
    } cases[] = {
        {"Western degree sign",
         ANSI_CHARSET,
         "25 \xb0"
         "C",
         {1, 2, 3, 4, 5},
         "25 \x81\x8b"
         "C",
         {1, 2, 3, 4, 0, 5}},
        {"Western letter without a form", ANSI_CHARSET, "M\xfcller", {}, "M?ller", {}},
        {"simplified Chinese pairs",
         134,
         "\xc8\xd5\xb1\xbe",
         {10, 0, 12, 0},
         "\x93\xfa\x96\x7b",
         {10, 0, 12, 0}},
        {"lead byte at the end", 134, "a\xc8", {}, "a?", {}},
        {"Greek", 161, "\xe1", {7}, "\x83\xbf", {7, 0}},
        {"Cyrillic", 204, "\xc4", {}, "\x84\x44", {}},
    };
    for (const Case& c : cases) {
        const char* cp = zp::codePageOfCharset(c.charSet);
        ASSERT_NE(cp, nullptr) << c.name;
        // A case without advances passes null and expects an empty dx back.
        zp::Cp932Text t =
            zp::textToCp932(cp, c.in.data(), int(c.in.size()), c.dx.empty() ? nullptr : c.dx.data());
        EXPECT_EQ(t.bytes, c.out) << c.name;
        EXPECT_EQ(t.dx, c.outDx) << c.name;
    }
    // Ours already, or no code page at all.
    for (int charSet : {SHIFTJIS_CHARSET, DEFAULT_CHARSET, 2, 255})
        EXPECT_EQ(zp::codePageOfCharset(charSet), nullptr);
}

// A font of the given character set, and a text in it.
std::vector<uint8_t> textMetafile(int charSet, const std::string& text) {
    Builder b;
    b.objects = 1;
    // These bytes follow five parameter words (10 bytes), which puts the character set at byte 13
    // of the font.
    std::vector<uint8_t> tail = {0, 0, 0, uint8_t(charSet), 0, 0, 0, 0, 'A', 'r', 'i', 'a', 'l', 0};
    b.record(CREATEFONTINDIRECT, {-50, 0, 0, 0, 400}, tail);
    b.record(SELECTOBJECT, {0});
    // length, the text padded to whole words, y, x
    std::vector<uint8_t> params = {uint8_t(text.size()), 0};
    // The length was stored in a single byte above, so the text must stay below 256 bytes.
    params.insert(params.end(), text.begin(), text.end());
    if (text.size() & 1) params.push_back(0);
    params.insert(params.end(), {20, 0, 10, 0});
    b.record(TEXTOUT, {}, params);
    return b.finish();
}

std::vector<std::string> textsPlayed(const std::vector<uint8_t>& mf) {
    zp::RecordingDevice* dev = nullptr;
    HDC h = zp::createRecordingDC(&dev);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(zp::playMetaFileBytes(h, mf.data(), mf.size()));
    std::vector<std::string> out;
    for (const auto& c : dev->calls)
        if (c.name == "TextOut") out.push_back(c.text);
    DeleteDC(h);
    return out;
}

TEST(MetafileCharset, PlayedTextsDrawInCodePage932) {
    EXPECT_EQ(textsPlayed(textMetafile(134, "\xc8\xd5\xb1\xbe")),
              std::vector<std::string>{"\x93\xfa\x96\x7b"});
    EXPECT_EQ(textsPlayed(textMetafile(ANSI_CHARSET, "\xb0"
                                                     "C")),
              std::vector<std::string>{"\x81\x8b"
                                       "C"});
    // For Shift-JIS and character set 2 codePageOfCharset gives null, and the bytes reach TextOut
    // unchanged.
    EXPECT_EQ(textsPlayed(textMetafile(SHIFTJIS_CHARSET, "\x93\xfa")), std::vector<std::string>{"\x93\xfa"});
    EXPECT_EQ(textsPlayed(textMetafile(2, "\xb0")), std::vector<std::string>{"\xb0"}); // symbol font
}

TEST(MetafileCharset, PlayedOnAMetafileTheTextKeepsItsBytesAndFont) {
    const std::vector<uint8_t> foreign = textMetafile(ANSI_CHARSET, "M\xfcller");
    HDC h = CreateMetaFile(nullptr);
    ASSERT_TRUE(zp::playMetaFileBytes(h, foreign.data(), foreign.size()));
    HMETAFILE mf = CloseMetaFile(h);
    std::vector<uint8_t> again = *zp::metaFileBytes(mf);
    DeleteMetaFile(mf);
    int fonts = 0;
    std::string text;
    // Steps from record to record by the size in words; a size below 3 would not even cover the
    // 6-byte head, and 0 would loop forever.
    for (size_t pos = 18; pos + 6 <= again.size() && u32(again.data() + pos) >= 3;
         pos += 2 * u32(again.data() + pos)) {
        const uint8_t* r = again.data() + pos;
        if (u16(r + 4) == CREATEFONTINDIRECT) {
            ++fonts;
            // Byte 13 of the font, behind the 6-byte record head.
            EXPECT_EQ(r[6 + 13], ANSI_CHARSET);
        }
        if (u16(r + 4) == TEXTOUT) text.assign(reinterpret_cast<const char*>(r + 8), u16(r + 6));
    }
    EXPECT_EQ(fonts, 1); // no Japanese twin
    EXPECT_EQ(text, "M\xfcller");
    // and it still draws as it did
    EXPECT_EQ(textsPlayed(again), std::vector<std::string>{"M?ller"});
}

} // namespace
