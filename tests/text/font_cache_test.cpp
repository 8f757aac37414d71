// The three-entry font cache: keys, recency numbers, replacement, and what opening and closing do to
// the DC.
#include "text_support.h"

#include "handles.h"

using namespace texttest;
using zepdll::fontentry;

namespace {

// Measures a one-letter text, which makes the cache find or create the font for this key. Only the
// effect on the cache matters to most callers; the default size of 240 twips is 12 points.
int32_t measure(HDC dc, const char* face, int16_t bold = 0, int16_t size = 240, int16_t angle = 0) {
    int32_t h = 0;
    return gettextsizeCD(dc, cs("x"), cs(face), bold, size, angle, &h);
}

class FontCache : public TextEngine {};

// The newest entry has the highest number and a free one has 0. Using an entry again gives it the
// top number and moves down those that were above it. After A, B, C, A the numbers are 3, 1, 2, so
// D replaces B, and the result is 2, 3, 1.
TEST_F(FontCache, RecencyNumbersAndReplacementFollowTheOrderOfUse) {
    struct Case {
        std::vector<const char*> requests;
        std::vector<std::string> faces; // per entry, "" for a free one
        std::vector<int> numbers;
        int selected;
    } cases[] = {
        {{"A"}, {"A", "", ""}, {1, 0, 0}, 0},
        {{"A", "B"}, {"A", "B", ""}, {1, 2, 0}, 1},
        {{"A", "B", "A"}, {"A", "B", ""}, {2, 1, 0}, 0},
        {{"A", "B", "C", "B"}, {"A", "B", "C"}, {1, 3, 2}, 1},
        {{"A", "B", "C", "A", "D"},
         {"A", "D", "C"},
         {2, 3, 1},
         1}, // A was used again after C: D takes B's place
        {{"A", "B", "C", "D", "E"}, {"D", "E", "C"}, {2, 3, 1}, 1},
        {{"A", "B", "C", "C", "C"}, {"A", "B", "C"}, {1, 2, 3}, 2},
    };
    for (const Case& c : cases) {
        RecordingDc dc;
        // Opening empties the cache, so each case starts with three free entries.
        printstrCinit(dc.h, 0, 0);
        std::string seq;
        for (const char* r : c.requests) {
            measure(dc.h, r);
            seq += r;
        }
        for (int k = 0; k < zepdll::FontCacheSize; ++k) {
            // A free entry is recognised by its zero handle; the stored name is read only when
            // there is a font.
            EXPECT_EQ(fontentry[k].hFontA != 0 ? std::string(fontentry[k].afontnameA) : "", c.faces[k])
                << seq << " entry " << k;
            EXPECT_EQ(fontentry[k].fontNum, c.numbers[k]) << seq << " entry " << k;
        }
        // The entry used last must also be the one whose font is selected in the DC.
        EXPECT_EQ(zepdll::selfont, c.selected) << seq;
        EXPECT_EQ(dc.font(), fontentry[c.selected].hFontA) << seq;
        printstrCend();
    }
}

TEST_F(FontCache, ReplacementSelectsTheFirstFontBackBeforeDeleting) {
    RecordingDc dc;
    HFONT before = CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Before");
    SelectObject(dc.h, before);
    printstrCinit(dc.h, 0, 0);
    // The second use of A leaves B as the oldest entry, so D will replace entry 1.
    for (const char* f : {"A", "B", "C", "A"}) measure(dc.h, f);
    const HFONT b = fontentry[1].hFontA;
    EXPECT_EQ(zepdll::hOldFont, before);
    // Clearing the record makes the replacement's own calls start at index 0. A font must not be
    // deleted while a DC has it selected, so the order is: select the original font, delete the
    // old one, select the new one.
    dc.dev->calls.clear();
    measure(dc.h, "D");
    ASSERT_GE(dc.dev->calls.size(), 3u);
    EXPECT_EQ(dc.dev->calls[0].name, "SelectObject");
    EXPECT_EQ(dc.dev->calls[0].object, before);
    EXPECT_EQ(dc.dev->calls[1].name, "DeleteObject");
    EXPECT_EQ(dc.dev->calls[1].object, b);
    EXPECT_EQ(dc.dev->calls[2].name, "SelectObject");
    EXPECT_EQ(dc.dev->calls[2].object, fontentry[1].hFontA);
    printstrCend();
    EXPECT_EQ(dc.font(), before);
    DeleteObject(before);
}

TEST_F(FontCache, AHitSelectsOnlyWhenAnotherFontIsSelectedAndCreatesNothing) {
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    measure(dc.h, "Arial");
    measure(dc.h, "Arial");
    // The second request finds Arial cached and still selected, so only the first one reached
    // SelectObject.
    EXPECT_EQ(dc.named("SelectObject").size(), 1u);
    measure(dc.h, "Times New Roman");
    const int handles = zp::handleCount();
    dc.dev->calls.clear();
    measure(dc.h, "Arial");
    auto selects = dc.named("SelectObject");
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].object, fontentry[0].hFontA);
    // An unchanged handle count shows that switching back to a cached font created nothing.
    EXPECT_EQ(zp::handleCount(), handles);
    EXPECT_TRUE(dc.named("DeleteObject").empty());
    printstrCend();
}

// Each second request differs from the first in one part only and must therefore land in entry 1
// with a font of its own.
TEST_F(FontCache, EveryPartOfTheKeyCounts) {
    struct Case {
        const char* face;
        int16_t bold, size, angle;
    } second[] = {
        {"arial", 0, 240, 0}, // names compare with case
        {"Arial", 1, 240, 0},
        {"Arial", 0, 241, 0},
        {"Arial", 0, 240, 8}, // bits above bit 2 change no font but are part of the key
    };
    for (const Case& c : second) {
        RecordingDc dc;
        printstrCinit(dc.h, 0, 0);
        measure(dc.h, "Arial");
        measure(dc.h, c.face, c.bold, c.size, c.angle);
        EXPECT_NE(fontentry[1].hFontA, 0) << c.face << c.bold << c.size << c.angle;
        EXPECT_NE(fontentry[1].hFontA, fontentry[0].hFontA);
        printstrCend();
    }
    // Angle codes 0 and 8 take two entries, yet the text must be drawn with the same direction and
    // face.
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    printstrCD(dc.h, cs("a"), 0, 0, cs("Arial"), 0, 240, 0);
    printstrCD(dc.h, cs("b"), 0, 0, cs("Arial"), 0, 240, 8);
    auto outs = dc.named("TextOut");
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].font.escapement, outs[1].font.escapement);
    EXPECT_EQ(faceOf(outs[0].font), faceOf(outs[1].font));
    printstrCend();
}

// An entry keeps 29 characters of the name, but a request is compared in full. The 40-letter name
// therefore misses even right after it was stored and takes a second entry.
TEST_F(FontCache, LongFaceNamesAreCutInTheEntryAndNeverMatch) {
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    const std::string longName(40, 'L');
    measure(dc.h, longName.c_str());
    EXPECT_EQ(std::string(fontentry[0].afontnameA), std::string(29, 'L'));
    measure(dc.h, longName.c_str());
    EXPECT_NE(fontentry[1].hFontA, 0); // a miss: the name differs from the cut one
    const std::string exact(29, 'E');
    measure(dc.h, exact.c_str());
    measure(dc.h, exact.c_str());
    // A name of exactly 29 letters is stored whole, so its second request is a hit and entry 2
    // keeps the top number. A miss would have replaced entry 0 and lowered this number to 2.
    EXPECT_EQ(fontentry[2].fontNum, 3);
    EXPECT_EQ(std::string(fontentry[2].afontnameA), exact);
    printstrCend();
}

TEST_F(FontCache, CloseRestoresTheFirstFontAndDeletesEveryCachedFont) {
    RecordingDc dc;
    HFONT before = CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Before");
    SelectObject(dc.h, before);
    printstrCinit(dc.h, 1, 1);
    EXPECT_EQ(zepdll::ahDC, dc.h);
    EXPECT_EQ(zepdll::prtflag, 1);
    EXPECT_EQ(zepdll::textsizerev, 1);
    measure(dc.h, "A");
    measure(dc.h, "B");
    // The handles are copied first because closing sets the entries to 0, and they are needed
    // afterwards to check that the fonts are gone.
    std::vector<HFONT> cached{fontentry[0].hFontA, fontentry[1].hFontA};
    dc.dev->calls.clear();
    printstrCend();
    auto selects = dc.named("SelectObject");
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].object, before);
    // The third entry was never filled, so only two fonts are deleted, after a single selection of
    // the original font.
    EXPECT_EQ(dc.named("DeleteObject").size(), 2u);
    for (HFONT f : cached) EXPECT_EQ(zp::handleKind(f), zp::HandleKind::Free);
    EXPECT_EQ(dc.font(), before);
    EXPECT_EQ(zepdll::prtflag, 0);
    EXPECT_EQ(zepdll::textsizerev, 0);
    EXPECT_EQ(zepdll::selfont, -1);
    EXPECT_EQ(zepdll::hOldFont, 0);
    for (const auto& e : fontentry) {
        EXPECT_EQ(e.hFontA, 0);
        EXPECT_EQ(e.fontNum, 0);
    }
    DeleteObject(before);
}

// Without a request no font was selected, so closing has nothing to select back and must not touch
// the DC.
TEST_F(FontCache, CloseWithoutFontsRestoresAndDeletesNothing) {
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    printstrCend();
    EXPECT_TRUE(dc.dev->calls.empty());
}

TEST_F(FontCache, OnAMetafileTheStockSystemFontIsSelectedBack) {
    RecordingDc dc;
    // Device kind 2 is a metafile. There the stock font is what gets selected before a replaced
    // font is deleted, and again on closing.
    printstrCinit(dc.h, 2, 0);
    for (const char* f : {"A", "B", "C"}) measure(dc.h, f);
    dc.dev->calls.clear();
    measure(dc.h, "D"); // replaces A
    ASSERT_FALSE(dc.dev->calls.empty());
    EXPECT_EQ(dc.dev->calls[0].object, GetStockObject(SYSTEM_FONT));
    printstrCend();
    EXPECT_EQ(dc.font(), GetStockObject(SYSTEM_FONT));
}

TEST_F(FontCache, OpeningForgetsCachedFontsWithoutDeletingThem) {
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    measure(dc.h, "A");
    const HFONT a = fontentry[0].hFontA;
    dc.dev->calls.clear();
    // Opening again without closing only clears the bookkeeping. Font A stays alive and selected
    // in the DC, so from here on the test has to release it.
    printstrCinit(dc.h, 0, 0);
    EXPECT_TRUE(dc.dev->calls.empty());
    EXPECT_EQ(zp::handleKind(a), zp::HandleKind::Font);
    EXPECT_EQ(fontentry[0].hFontA, 0);
    EXPECT_EQ(zepdll::selfont, -1);
    EXPECT_EQ(zepdll::hOldFont, 0);
    printstrCend();
    // The font is taken out of the DC before it is deleted, since the cache no longer knows about
    // it.
    SelectObject(dc.h, GetStockObject(SYSTEM_FONT));
    DeleteObject(a);
}

TEST_F(FontCache, AFontThatCannotBeMadeLeavesAFreeEntry) {
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    // Pens are created until no handle is left, so the next attempt to create a font must fail.
    std::vector<HPEN> filler;
    while (HPEN p = CreatePen(PS_SOLID, 1, 0)) filler.push_back(p);
    int32_t h = -1;
    gettextsizeCD(dc.h, cs("x"), cs("A"), 0, 240, 0, &h);
    printstrCD(dc.h, cs("x"), 0, 0, cs("A"), 0, 240, 0);
    // Neither measuring nor drawing may record a failed font: the entry stays free and no original
    // font is remembered.
    EXPECT_EQ(fontentry[0].hFontA, 0);
    EXPECT_EQ(zepdll::hOldFont, 0);
    for (HPEN p : filler) DeleteObject(p);
    // Once handles are available again, the same request succeeds and takes the first entry with
    // number 1, as in a new cache.
    measure(dc.h, "A");
    EXPECT_NE(fontentry[0].hFontA, 0);
    EXPECT_EQ(fontentry[0].fontNum, 1);
    EXPECT_EQ(zepdll::hOldFont, GetStockObject(SYSTEM_FONT));
    printstrCend();
    EXPECT_EQ(dc.font(), GetStockObject(SYSTEM_FONT));
}

} // namespace
