// The drawing pass: its two memory blocks, the library's message boxes and the array transform that
// needs no pass.
#include "curve_internal.h"
#include "kernel.h"
#include "user.h"
#include "zepdll.h"

#include <cmath>
#include <cstdio>

namespace zepdll {

int16_t ahWnd = 0;
int16_t nmax1 = 0;
int16_t nmax2 = 0;
int16_t nmax3 = 0;
int16_t PrtFlag = 0;
int16_t errormesflag = 0;
HGLOBAL hGMem = 0;
POINT* linedata = nullptr;
HGLOBAL hcworkMem = 0;
float* cwork = nullptr;

int32_t color = 0;
int16_t linewidth = 0;
float xmul = 0, xadd = 0, ymul = 0, yadd = 0;
int16_t SkipLate = 0;
HPEN hPen = 0;
HGDIOBJ hOldPen = 0;

void setCallAttributes(int32_t color0, int16_t linewidth0, float xmul0, float xadd0, float ymul0,
                       float yadd0) {
    color = color0;
    linewidth = linewidth0;
    xmul = xmul0;
    xadd = xadd0;
    ymul = ymul0;
    yadd = yadd0;
}

void errormessage(const char* s) {
    if (errormesflag) MessageBox(ahWnd, s, nullptr, MB_OK);
}

void errormessage_n(const char* s, int16_t n) {
    char buf[60];
    std::snprintf(buf, sizeof buf, "%s %d", s, int(n));
    errormessage(buf);
}

namespace {

void unlockAndFree(HGLOBAL& h, bool locked) {
    if (!h) return;
    if (locked) GlobalUnlock(h);
    GlobalFree(h);
    h = 0;
}

void releasePass() {
    unlockAndFree(hcworkMem, cwork != nullptr);
    unlockAndFree(hGMem, linedata != nullptr);
    cwork = nullptr;
    linedata = nullptr;
    nwork = 0; // the fit went with its work area
}

int16_t refusePass() {
    releasePass();
    errormessage("Memory over in drawCinit");
    return 10;
}

} // namespace

} // namespace zepdll

using namespace zepdll;

int16_t DRAWCINIT(int16_t hWnd0, int16_t ahDC0, int16_t nmax10, int16_t nmax20, int16_t nmax30,
                  int16_t PrtFlag0, int16_t errormesflag0) {
    // A pass left open would keep its blocks for ever; it ends here.
    releasePass();
    ahWnd = hWnd0;
    ahDC = ahDC0;
    nmax1 = nmax10;
    nmax2 = nmax20;
    nmax3 = nmax30;
    PrtFlag = PrtFlag0;
    errormesflag = errormesflag0;

    // The work area's size is a 16-bit count of bytes; a larger one would be allocated short.
    if (nmax1 < 0 || nmax2 < 0 || nmax3 < 0 || nmax2 > WorkAreaMaxN2) return refusePass();

    hGMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, DWORD(int32_t(nmax1) + 1) * 4);
    if (!hGMem) return refusePass();
    linedata = static_cast<POINT*>(GlobalLock(hGMem));
    if (!linedata) return refusePass();
    if (nmax2 == 0) return 0;

    hcworkMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, uint16_t(20 * (nmax2 + 1)));
    if (!hcworkMem) return refusePass();
    cwork = static_cast<float*>(GlobalLock(hcworkMem));
    if (!cwork) return refusePass();
    return 0;
}
ZEPDLL_ALIAS(DRAWCINIT, drawCinit)

void DRAWCEND(void) {
    if (hGMem) releasePass();
}
ZEPDLL_ALIAS(DRAWCEND, drawCend)

void DRAWCCALC(float* xsrc, float* xdest, int16_t n, float xmul, float xadd) {
    for (int i = 0; i < n; ++i) xdest[i] = float(static_cast<long double>(xsrc[i]) * xmul + xadd);
}
ZEPDLL_ALIAS(DRAWCCALC, drawCcalc)
