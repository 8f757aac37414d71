/*
 * Keeps the shared drawing target and device kind, which steers reselection.
 */
#include "shared_state.h"

#include "gdi.h"

namespace zepdll {

int16_t ahDC = 0;
int16_t prtflag = 0;

HGDIOBJ select_sub(HDC dc, HGDIOBJ obj, int stockIndex) {
    // On a metafile obj is ignored, even when nonzero.
    if (prtflag == 2) return SelectObject(dc, GetStockObject(stockIndex));
    return SelectObject(dc, obj);
}

} // namespace zepdll
