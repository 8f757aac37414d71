// Text on QPainter devices: code page 932 bytes in the DC's selected font, aligned, turned by the
// escapement, written vertically in '@' faces, with the DC's text colour and background.
#pragma once
#include "device.h"
#include "fonts.h"

#include <QPainter>

namespace zp {

// Draws as ExtTextOut does: (x, y) in logical units is the reference point of the DC's text alignment;
// rc (logical units) is filled with the background colour under ETO_OPAQUE and clips under ETO_CLIPPED;
// dx, when given, holds the advance of each byte in logical units.
void paintText(QPainter& p, const DcState& st, const QTransform& toDevice, int dpiY, int x, int y,
               UINT options, const RECT* rc, const char* s, int len, const int16_t* dx);
// Width along the text in the low word, cell height in the high word, in logical units.
DWORD measureText(const DcState& st, const QTransform& toDevice, int dpiY, const char* s, int len);

} // namespace zp
