// The text engine's own statics and the routines its two halves share: the font cache with the font
// creation rule (text_cache.cpp) and the drawing and measuring exports (text_out.cpp).
#pragma once
#include "wintypes.h"

namespace zepdll {

// 1: on a printer, the measured width and height of vertically running text change places.
extern int16_t textsizerev;

constexpr int FontCacheSize = 3;
constexpr int FontNameSize = 30; // 29 bytes of face name and the terminator

struct FontEntry {
    HFONT hFontA;                  // the created font; 0 marks a free entry
    char afontnameA[FontNameSize]; // the key: face name, style bits, size in twips, angle code
    int16_t afontboldA;
    int16_t afontsizeA;
    int16_t angleA;
    int16_t fontNum; // 1 least .. n most recently used; 0 when not filled since the cache was opened
};

extern FontEntry fontentry[FontCacheSize];
extern int16_t selfont; // the entry whose font ahDC holds, -1 none
extern HFONT hOldFont;  // what ahDC held before the first cached font went in, 0 none recorded

// GetDeviceCaps, except that a metafile has 576 logical pixels per inch across.
int16_t xGetDeviceCaps(HDC dc, int16_t index);

// Creates the font for dc from the text engine's font arguments (size in twips, angle code).
HFONT createTextFont(HDC dc, const char* afontname, int16_t afontbold, int16_t afontsize, int16_t angle);

// Makes the cached font of the key the selected font of ahDC, creating it when it is not cached, and
// returns its entry.
int16_t searchcreselfont(const char* afontname, int16_t afontbold, int16_t afontsize, int16_t angle);

} // namespace zepdll
