// Drawing and measuring one string in twips: with a font made for the call (printstrC, gettextsizeC)
// or through the font cache (printstrCD, gettextsizeCD); and the device kind (setprtflagC).
#include "gdi.h"
#include "shared_state.h"
#include "text_internal.h"
#include "zepdll.h"

#include <cmath>
#include <cstring>
#include <utility>

using namespace zepdll;

namespace {

// A position in twips as a device coordinate: truncated toward zero, the low 16 bits kept.
int16_t twipsToDevice(float v, int32_t pixelperinch) {
    double d = std::trunc(double(v) * pixelperinch / 1440.0);
    if (!std::isfinite(d)) return 0;
    return int16_t(uint16_t(int32_t(std::fmod(d, 65536.0))));
}

// A device length in twips, truncated toward zero; nothing to measure on a DC without a resolution.
int32_t deviceToTwips(uint16_t length, int32_t pixelperinch) {
    if (pixelperinch <= 0) return 0;
    return int32_t(length * 1440.0 / pixelperinch);
}

const char* textOf(const char* t) { return t ? t : ""; }
int textLength(const char* t) { return t ? int(std::strlen(t)) : 0; }

// The angle codes whose text runs up or down the page.
bool runsVertically(int16_t angle) { return angle == 1 || angle == 3 || angle == 4 || angle == 6; }

int32_t storeExtent(HDC dc, DWORD extent, int16_t angle, int32_t* resultheight) {
    const int32_t pixelperinch = xGetDeviceCaps(dc, LOGPIXELSX);
    int32_t height = deviceToTwips(uint16_t(extent >> 16), pixelperinch);
    int32_t width = deviceToTwips(uint16_t(extent & 0xffff), pixelperinch);
    if (prtflag == 1 && runsVertically(angle) && textsizerev == 1) std::swap(width, height);
    if (resultheight) *resultheight = height;
    return width;
}

} // namespace

int16_t PRINTSTRC(int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold,
                  int16_t afontsize, int16_t angle) {
    const int32_t pixelperinch = xGetDeviceCaps(ahDC, LOGPIXELSX);
    const int16_t dx = twipsToDevice(x, pixelperinch), dy = twipsToDevice(y, pixelperinch);
    HFONT font = createTextFont(ahDC, afontname, afontbold, afontsize, angle);
    HGDIOBJ displaced = SelectObject(ahDC, font);
    TextOut(ahDC, dx, dy, textOf(t), textLength(t));
    select_sub(ahDC, displaced, SYSTEM_FONT);
    DeleteObject(font);
    return 0;
}
ZEPDLL_ALIAS(PRINTSTRC, printstrC)

int16_t PRINTSTRCD(int16_t ahDC, char* t, float x, float y, char* afontname, int16_t afontbold,
                   int16_t afontsize, int16_t angle) {
    const int32_t pixelperinch = xGetDeviceCaps(ahDC, LOGPIXELSX);
    const int16_t dx = twipsToDevice(x, pixelperinch), dy = twipsToDevice(y, pixelperinch);
    searchcreselfont(afontname, afontbold, afontsize, angle);
    TextOut(ahDC, dx, dy, textOf(t), textLength(t));
    return 0;
}
ZEPDLL_ALIAS(PRINTSTRCD, printstrCD)

int32_t GETTEXTSIZEC(int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize,
                     int16_t angle, int32_t* resultheight) {
    HFONT font = createTextFont(ahDC, afontname, afontbold, afontsize, angle);
    HGDIOBJ displaced = SelectObject(ahDC, font);
    DWORD extent = GetTextExtent(ahDC, textOf(t), textLength(t));
    select_sub(ahDC, displaced, SYSTEM_FONT);
    DeleteObject(font);
    return storeExtent(ahDC, extent, angle, resultheight);
}
ZEPDLL_ALIAS(GETTEXTSIZEC, gettextsizeC)

int32_t GETTEXTSIZECD(int16_t ahDC, char* t, char* afontname, int16_t afontbold, int16_t afontsize,
                      int16_t angle, int32_t* resultheight) {
    searchcreselfont(afontname, afontbold, afontsize, angle);
    DWORD extent = GetTextExtent(ahDC, textOf(t), textLength(t));
    return storeExtent(ahDC, extent, angle, resultheight);
}
ZEPDLL_ALIAS(GETTEXTSIZECD, gettextsizeCD)

int16_t SETPRTFLAGC(int16_t prtflag0, int16_t textsizerev0) {
    prtflag = prtflag0;
    textsizerev = textsizerev0;
    return 0;
}
ZEPDLL_ALIAS(SETPRTFLAGC, setprtflagC)
