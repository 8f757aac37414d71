// The statics that the curve engine and the text engine share: the device context that whichever of
// drawCinit and printstrCinit ran last has set, the device kind, and the routine that selects an object
// back after a call.
#pragma once
#include "wintypes.h"

namespace zepdll {

extern int16_t ahDC;    // target of all drawing, curve and text engine alike
extern int16_t prtflag; // device kind: 0 screen, 1 printer, 2 metafile

// Selects obj into dc and returns the object it displaced; on a metafile, which does not report the
// displaced object, it selects the stock object of the given number instead.
HGDIOBJ select_sub(HDC dc, HGDIOBJ obj, int stockIndex);

} // namespace zepdll
