// Text on QPainter devices: fonts from LOGFONT, code page 932 bytes to glyphs, alignment, direction.
#pragma once
#include "device.h"

#include <QFont>
#include <QPainter>

namespace zp {

// The installed family that stands for a Windows face name (without a leading '@').
QString familyForFace(const QString& face);
// The Qt font for the DC's selected font, sized in device pixels for the given transform.
QFont fontForState(const DcState& st, const QTransform& toDevice);

void paintText(QPainter& p, const DcState& st, const QTransform& toDevice, int dpiY, int x, int y, UINT options,
               const RECT* rc, const char* s, int len, const int16_t* dx);
// Width in the low word, height in the high word, in logical units.
DWORD measureText(const DcState& st, const QTransform& toDevice, int dpiY, const char* s, int len);

} // namespace zp
