// The thirteen marks of the data curves and the free marks: circle, square, diamond and the two
// triangles filled white (kinds 1 to 5) or in the mark's colour (9 to 13), and the three crosses.
#include "draw/marks.h"

#include "gdi.h"

#include <cmath>

namespace zl {
namespace {

constexpr double kSin60 = 0.86602540378443865;
constexpr double kMarkOutlineMm = 0.7;
constexpr COLORREF kWhite = RGB(255, 255, 255);

} // namespace

double markRadiusMm(int16_t index) {
    if (index < 0) index = 0;
    if (index > 7) index = 7;
    return 0.5 * (index + 1);
}

void drawMark(RedrawTarget& t, int16_t kind, int x, int y, int r, COLORREF color, int16_t penWidth) {
    if (kind < 1 || kind > 13) return;
    t.setPen(color, penWidth);
    int shape = kind > 8 ? kind - 8 : kind;
    if (shape <= 5) {
        if (kind > 8)
            t.setBrush(color);
        else
            t.setBrush(kWhite);
    }
    int hx = int(std::lround(r * kSin60)), hy = int(std::lround(r * 0.5));
    auto pt = [](int px, int py) { return POINT{int16_t(px), int16_t(py)}; };
    switch (shape) {
    case 1:
        // The box reaches one unit past the far edges, so the circle is centred on the point itself.
        t.ellipse(x - r, y - r, x + r + 1, y + r + 1);
        break;
    case 2: {
        POINT p[4] = {pt(x - r, y - r), pt(x + r, y - r), pt(x + r, y + r), pt(x - r, y + r)};
        t.polygon(p, 4);
        break;
    }
    case 3: {
        POINT p[4] = {pt(x, y - r), pt(x - r, y), pt(x, y + r), pt(x + r, y)};
        t.polygon(p, 4);
        break;
    }
    case 4: {
        POINT p[3] = {pt(x, y - r), pt(x - hx, y + hy), pt(x + hx, y + hy)};
        t.polygon(p, 3);
        break;
    }
    case 5: {
        POINT p[3] = {pt(x, y + r), pt(x - hx, y - hy), pt(x + hx, y - hy)};
        t.polygon(p, 3);
        break;
    }
    case 6:
        t.line(x - r, y - r, x + r, y + r);
        t.line(x - r, y + r, x + r, y - r);
        break;
    case 7:
        t.line(x - r, y, x + r, y);
        t.line(x, y - r, x, y + r);
        break;
    case 8:
        t.line(x - r, y - r, x + r, y + r);
        t.line(x - r, y + r, x + r, y - r);
        t.line(x - r, y, x + r, y);
        t.line(x, y - r, x, y + r);
        break;
    }
}

void drawMarkAt(RedrawTarget& t, int16_t kind, int16_t sizeIndex, int16_t colorIndex, double xMm,
                double yMm) {
    double x = t.xOf(xMm), y = t.yOf(yMm);
    if (!(std::fabs(x) <= kDeviceLimit && std::fabs(y) <= kDeviceLimit)) return;
    drawMark(t, kind, deviceCoord(x), deviceCoord(y), t.units(markRadiusMm(sizeIndex)), colorOf(colorIndex),
             t.curvePenWidth(kMarkOutlineMm));
}

} // namespace zl
