// The font cache of the text engine: three fonts for the current DC, reused by key and replaced least
// recently used first; the rule by which a font is made from a face, style bits, twips and an angle
// code; and the exports that open and close the cache.
#include "gdi.h"
#include "shared_state.h"
#include "text_internal.h"
#include "zepdll.h"

#include <cstring>

namespace zepdll {

int16_t textsizerev = 0;
FontEntry fontentry[FontCacheSize] = {};
int16_t selfont = -1;
HFONT hOldFont = 0;

namespace {

// The faces that take the Shift-JIS character set, in code page 932: "ＭＳ 明朝", "ＭＳ ゴシック", "System".
constexpr const char* ShiftJisFaces[] = {"\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9",
                                         "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", "System"};

constexpr size_t MaxFaceBytes = 49; // the face handed to CreateFont, "@" included

void clearEntries() {
    for (FontEntry& e : fontentry) e = FontEntry{};
}

// The entry takes the highest recency number; those above its old number move down by one.
void markRecent(int k) {
    const int16_t r = fontentry[k].fontNum;
    int16_t others = 0;
    for (int i = 0; i < FontCacheSize; ++i) {
        if (i == k || fontentry[i].hFontA == 0) continue;
        ++others;
        if (r > 0 && fontentry[i].fontNum > r) --fontentry[i].fontNum;
    }
    fontentry[k].fontNum = int16_t(others + 1);
}

bool sameKey(const FontEntry& e, const char* name, int16_t bold, int16_t size, int16_t angle) {
    return e.hFontA != 0 && std::strcmp(e.afontnameA, name) == 0 && e.afontboldA == bold &&
           e.afontsizeA == size && e.angleA == angle;
}

// The entry to refill when all are in use: the least recently used one.
int leastRecent() {
    int k = 0;
    for (int i = 1; i < FontCacheSize; ++i)
        if (fontentry[i].fontNum < fontentry[k].fontNum) k = i;
    return k;
}

} // namespace

int16_t xGetDeviceCaps(HDC dc, int16_t index) {
    if (index == LOGPIXELSX && prtflag == 2) return 576;
    return int16_t(GetDeviceCaps(dc, index));
}

HFONT createTextFont(HDC dc, const char* afontname, int16_t afontbold, int16_t afontsize, int16_t angle) {
    const char* name = afontname ? afontname : "";
    const int32_t pixelperinch = xGetDeviceCaps(dc, LOGPIXELSX);
    // The cell height, internal leading included: a positive height.
    const int16_t height = int16_t(int32_t(afontsize) * pixelperinch / 1440);
    const int weight = (afontbold & 1) ? FW_BOLD : FW_NORMAL;
    const uint8_t italic = (afontbold & 2) ? 1 : 0;
    uint8_t charSet = ANSI_CHARSET;
    for (const char* face : ShiftJisFaces)
        if (std::strcmp(name, face) == 0) charSet = SHIFTJIS_CHARSET;
    int escapement = (angle & 3) * 900;
    char face[MaxFaceBytes + 1] = {};
    if (angle & 4) {
        // The '@' form of a face writes vertically; its baseline turns a further three quarters.
        escapement = (escapement + 2700) % 3600;
        face[0] = '@';
        std::strncpy(face + 1, name, MaxFaceBytes - 1);
    } else {
        std::strncpy(face, name, MaxFaceBytes);
    }
    return CreateFont(height, 0, escapement, escapement, weight, italic, 0, 0, charSet, 0, 0, 0, 0, face);
}

int16_t searchcreselfont(const char* afontname, int16_t afontbold, int16_t afontsize, int16_t angle) {
    const char* name = afontname ? afontname : "";
    for (int k = 0; k < FontCacheSize; ++k) {
        if (!sameKey(fontentry[k], name, afontbold, afontsize, angle)) continue;
        if (k != selfont) {
            SelectObject(ahDC, fontentry[k].hFontA);
            selfont = int16_t(k);
        }
        markRecent(k);
        return int16_t(k);
    }
    int k = 0;
    while (k < FontCacheSize && fontentry[k].hFontA != 0) ++k;
    if (k == FontCacheSize) {
        // No cached font may stay selected while one of them is deleted.
        select_sub(ahDC, hOldFont, SYSTEM_FONT);
        k = leastRecent();
        DeleteObject(fontentry[k].hFontA);
        fontentry[k].hFontA = 0;
        selfont = -1;
    }
    FontEntry& e = fontentry[k];
    e.hFontA = createTextFont(ahDC, name, afontbold, afontsize, angle);
    HGDIOBJ displaced = SelectObject(ahDC, e.hFontA);
    if (hOldFont == 0) hOldFont = displaced;
    // A longer name is kept cut short, so it never matches and is made afresh on each use.
    std::strncpy(e.afontnameA, name, FontNameSize - 1);
    e.afontnameA[FontNameSize - 1] = 0;
    e.afontboldA = afontbold;
    e.afontsizeA = afontsize;
    e.angleA = angle;
    selfont = int16_t(k);
    markRecent(k);
    return int16_t(k);
}

} // namespace zepdll

using namespace zepdll;

int16_t PRINTSTRCINIT(int16_t ahDC0, int16_t prtflag0, int16_t textsizerev0) {
    ahDC = ahDC0;
    prtflag = prtflag0;
    textsizerev = textsizerev0;
    clearEntries();
    selfont = -1;
    hOldFont = 0;
    return 0;
}
ZEPDLL_ALIAS(PRINTSTRCINIT, printstrCinit)

int16_t PRINTSTRCEND(void) {
    if (hOldFont != 0) select_sub(ahDC, hOldFont, SYSTEM_FONT);
    for (FontEntry& e : fontentry)
        if (e.hFontA != 0) DeleteObject(e.hFontA);
    clearEntries();
    selfont = -1;
    hOldFont = 0;
    prtflag = 0;
    textsizerev = 0;
    return 0;
}
ZEPDLL_ALIAS(PRINTSTRCEND, printstrCend)
