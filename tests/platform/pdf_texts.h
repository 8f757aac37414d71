// Texts for the PDF tests: a Western one in Times New Roman and 時間 t (s) in ＭＳ 明朝, 120 units
// high, so that a page embeds a subset of each face.
#pragma once
#include "gdi.h"

#include <cstring>

inline void textsInTwoFaces(HDC hdc, int x, int yLatin, int yJapanese, const char* latin) {
    HFONT serif = CreateFont(-120, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ old = SelectObject(hdc, serif);
    TextOut(hdc, x, yLatin, latin, int(std::strlen(latin)));
    HFONT mincho =
        CreateFont(-120, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, "\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
    SelectObject(hdc, mincho);
    const char japanese[] = "\x8e\x9e\x8a\xd4 t (s)"; // 時間 t (s)
    TextOut(hdc, x, yJapanese, japanese, int(sizeof japanese - 1));
    SelectObject(hdc, old);
    DeleteObject(serif);
    DeleteObject(mincho);
}
