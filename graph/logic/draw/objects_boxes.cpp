// Boxes: rectangles, round-cornered rectangles, ellipses and the two double wavy shapes, with their
// shadows in the stock grey brushes. Each box selects its own pen and brushes and gives the DC back what
// it held (on a metafile, which cannot tell, the stock black pen and null brush).
#include "draw/objects.h"

#include "draw/redraw_target.h"
#include "gdi.h"

#include <algorithm>
#include <cmath>

namespace zl {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWaveSteps = 16;

enum BoxShape { kRect, kRound, kEllipse, kWavyAcross, kWavyUpright };

BoxShape shapeOf(float corner) {
    if (corner > 0) return kRound;
    switch (int(std::lround(corner))) {
    case -1: return kEllipse;
    case -2: return kWavyAcross;
    case -3: return kWavyUpright;
    default: return kRect;
    }
}

// The two wavy edges of a box, 17 points each: across, the upper edge left to right and the lower one
// right to left; upright, the left edge top to bottom and the right one bottom to top.
void wavyEdges(BoxShape shape, int l, int t, int r, int b, POINT* first, POINT* second) {
    bool across = shape == kWavyAcross;
    double length = across ? r - l : b - t;
    double a = length / 4;
    double shift = across ? (b - t) - a : (r - l) - a;
    for (int k = 0; k <= kWaveSteps; ++k) {
        double along = (across ? l : t) + length * k / kWaveSteps;
        double off = (across ? t : l) + a / 2 - std::sin(2 * kPi * k / kWaveSteps) * a / 2;
        POINT p = across ? POINT{deviceCoord(along), deviceCoord(off)}
                         : POINT{deviceCoord(off), deviceCoord(along)};
        POINT q = across ? POINT{p.x, deviceCoord(off + shift)} : POINT{deviceCoord(off + shift), p.y};
        first[k] = p;
        second[kWaveSteps - k] = q;
    }
}

class BoxPainter {
public:
    explicit BoxPainter(RedrawTarget& t) : t_(t), hdc_(t.hdc()) {}

    void draw(const Document& doc, int i) {
        const float x = doc.BoxX[i], y = doc.BoxY[i], w = doc.BoxXsize[i], h = doc.BoxYsize[i];
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
        const int l = t_.devX(x), t = t_.devY(y), r = t_.devX(x + w), b = t_.devY(y - h);
        const int pen = t_.penWidth(doc.BoxWaku[i]);
        const BoxShape shape = shapeOf(doc.BoxCorner[i]);
        const int corner = shape == kRound ? 2 * t_.units(doc.BoxCorner[i]) : 0;
        const bool shadow = doc.BoxShadow[i] > 0;
        POINT upper[kWaveSteps + 1], lower[kWaveSteps + 1];
        if (shape == kWavyAcross || shape == kWavyUpright) wavyEdges(shape, l, t, r, b, upper, lower);

        if (shadow) {
            const int d = t_.units(doc.BoxShadowW[i]);
            select(GetStockObject(NULL_PEN), GetStockObject(shadowStockBrush(doc.BoxShadow[i])));
            switch (shape) {
            case kRect:
                // An L along the right and lower sides, from under the frame's outer half.
                Rectangle(hdc_, r + pen / 2 - 1, t + d, r + d, b + d);
                Rectangle(hdc_, l + d, b + pen / 2 - 1, r + d, b + d);
                break;
            case kRound: RoundRect(hdc_, l + d, t + d, r + d, b + d, corner, corner); break;
            default: Ellipse(hdc_, l + d, t + d, r + d, b + d); break;
            }
        }

        HPEN outline = CreatePen(PS_SOLID, pen, RGB(0, 0, 0));
        bool filled = (shadow && shape != kRect) || shape == kWavyAcross || shape == kWavyUpright;
        switch (shape) {
        case kRect:
            select(outline, GetStockObject(filled ? WHITE_BRUSH : NULL_BRUSH));
            Rectangle(hdc_, l, t, r, b);
            break;
        case kRound:
            select(outline, GetStockObject(filled ? WHITE_BRUSH : NULL_BRUSH));
            RoundRect(hdc_, l, t, r, b, corner, corner);
            break;
        case kEllipse:
            select(outline, GetStockObject(filled ? WHITE_BRUSH : NULL_BRUSH));
            Ellipse(hdc_, l, t, r, b);
            break;
        case kWavyAcross:
        case kWavyUpright: {
            // The area between the waves is white without outline; the ends stay open.
            POINT area[2 * (kWaveSteps + 1)];
            std::copy(upper, upper + kWaveSteps + 1, area);
            std::copy(lower, lower + kWaveSteps + 1, area + kWaveSteps + 1);
            select(GetStockObject(NULL_PEN), GetStockObject(WHITE_BRUSH));
            Polygon(hdc_, area, 2 * (kWaveSteps + 1));
            select(outline, GetStockObject(WHITE_BRUSH));
            Polyline(hdc_, upper, kWaveSteps + 1);
            Polyline(hdc_, lower, kWaveSteps + 1);
            break;
        }
        }
        restore();
        if (outline) DeleteObject(outline);
    }

private:
    void select(HGDIOBJ pen, HGDIOBJ brush) {
        HGDIOBJ oldPen = pen ? SelectObject(hdc_, pen) : 0;
        HGDIOBJ oldBrush = brush ? SelectObject(hdc_, brush) : 0;
        if (!saved_) {
            oldPen_ = oldPen;
            oldBrush_ = oldBrush;
            saved_ = true;
        }
    }

    void restore() {
        if (!saved_) return;
        if (t_.code() == kTargetMetafile) {
            SelectObject(hdc_, GetStockObject(NULL_BRUSH));
            SelectObject(hdc_, GetStockObject(BLACK_PEN));
        } else {
            if (oldBrush_) SelectObject(hdc_, oldBrush_);
            if (oldPen_) SelectObject(hdc_, oldPen_);
        }
        saved_ = false;
        oldPen_ = oldBrush_ = 0;
        // What the target believed selected is no longer so.
        t_.forgetSelection();
    }

    RedrawTarget& t_;
    HDC hdc_;
    bool saved_ = false;
    HGDIOBJ oldPen_ = 0, oldBrush_ = 0;
};

} // namespace

int shadowStockBrush(int16_t percent) {
    if (percent < 37.5) return LTGRAY_BRUSH;
    if (percent < 62.5) return GRAY_BRUSH;
    if (percent < 87.5) return DKGRAY_BRUSH;
    return BLACK_BRUSH;
}

void drawBoxes(const Document& doc, RedrawTarget& t) {
    const int n = std::min<int>(doc.BoxKazu, kMaxObjects);
    BoxPainter painter(t);
    for (int i = 1; i <= n; ++i) painter.draw(doc, i);
}

} // namespace zl
