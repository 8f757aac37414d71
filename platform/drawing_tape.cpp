/*
 * Records each drawing call made on a DC and replays the calls on a painter device, one band of
 * rows at a time. A recording method takes its entry from add, which ties it to a copy of the DC
 * state, and appends points, counts, text or bitmap bytes to shared stores. Entries hold offsets
 * rather than pointers, since the stores move as they grow. Polylines and most texts also note the
 * rows they may touch, so play can pass over them.
 */
#include "drawing_tape.h"

#include <algorithm>
#include <cmath>

namespace zp {

// The state is copied only when the DC or its generation differs from the last call's, so a
// hundred lines drawn with one pen share one copy. lastState_ is only compared, never read
// through. The returned reference holds until the next add, which may move calls_.
DrawingTape::Call& DrawingTape::add(const DcState& st, Kind kind) {
    if (states_.empty() || &st != lastState_ || st.generation != lastGeneration_) {
        states_.push_back(st);
        lastState_ = &st;
        lastGeneration_ = st.generation;
    }
    Call& c = calls_.emplace_back();
    c.kind = kind;
    c.state = uint32_t(states_.size() - 1);
    return c;
}

// n must be at least 1, because the first point is read to start the range.
void DrawingTape::polyline(const DcState& st, const POINT* pts, int n) {
    Call& c = add(st, Kind::Polyline);
    c.at = uint32_t(points_.size());
    c.count = uint32_t(n);
    points_.insert(points_.end(), pts, pts + n);
    // A band that it does not come near is left out: no pen reaches farther than its width and a few
    // pixels of smoothing from the line.
    int lo = pts[0].y, hi = pts[0].y;
    for (int i = 1; i < n; ++i) {
        lo = std::min<int>(lo, pts[i].y);
        hi = std::max<int>(hi, pts[i].y);
    }
    // The row of y is y * m22 + dy, which takes a mapping without rotation or shear.
    const QTransform m = st.toDevice();
    // A mapping that flips y puts lo below hi, hence the min and max that follow. With m22 -0.5,
    // dy 100, lo 20 and hi 60, a is 90 and b is 70; a pen of width 4 at scale 0.5 reaches 6,
    // giving rows 64 to 96.
    const double a = lo * m.m22() + m.dy(), b = hi * m.m22() + m.dy();
    const double reach = std::fabs(st.penAttr.width * st.scaleX()) + 4;
    c.rowLo = std::min(a, b) - reach;
    c.rowHi = std::max(a, b) + reach;
}

// The row range keeps its default, so a polygon is replayed in every band.
void DrawingTape::polygon(const DcState& st, const POINT* pts, int n) {
    Call& c = add(st, Kind::Polygon);
    c.at = uint32_t(points_.size());
    c.count = uint32_t(n);
    points_.insert(points_.end(), pts, pts + n);
}

void DrawingTape::polyPolygon(const DcState& st, const POINT* pts, const int16_t* counts, int npolys) {
    Call& c = add(st, Kind::PolyPolygon);
    size_t total = 0;
    // Counts 4 and 3 store 7 points and 2 counts. A negative count adds no points but is itself
    // kept as given.
    for (int i = 0; i < npolys; ++i) total += size_t(std::max<int16_t>(0, counts[i]));
    c.at = uint32_t(points_.size());
    c.count = uint32_t(total);
    c.extraAt = uint32_t(shorts_.size());
    c.extraCount = uint32_t(npolys);
    points_.insert(points_.end(), pts, pts + total);
    shorts_.insert(shorts_.end(), counts, counts + npolys);
}

void DrawingTape::rectangle(const DcState& st, int l, int t, int r, int b) {
    Call& c = add(st, Kind::Rectangle);
    const int a[] = {l, t, r, b};
    std::copy(std::begin(a), std::end(a), c.args);
}

void DrawingTape::roundRect(const DcState& st, int l, int t, int r, int b, int w, int h) {
    Call& c = add(st, Kind::RoundRect);
    const int a[] = {l, t, r, b, w, h};
    std::copy(std::begin(a), std::end(a), c.args);
}

void DrawingTape::ellipse(const DcState& st, int l, int t, int r, int b) {
    Call& c = add(st, Kind::Ellipse);
    const int a[] = {l, t, r, b};
    std::copy(std::begin(a), std::end(a), c.args);
}

void DrawingTape::arc(const DcState& st, ArcKind kind, int l, int t, int r, int b, int x1, int y1, int x2,
                      int y2) {
    Call& c = add(st, Kind::Arc);
    // The arc kind takes the first slot, so the coordinates sit one place later than in the other
    // shapes; play reads them in this same order.
    const int a[] = {int(kind), l, t, r, b, x1, y1, x2, y2};
    std::copy(std::begin(a), std::end(a), c.args);
}

void DrawingTape::setPixel(const DcState& st, int x, int y, COLORREF colour) {
    Call& c = add(st, Kind::SetPixel);
    c.args[0] = x;
    c.args[1] = y;
    c.args[2] = int(colour);
}

void DrawingTape::patBlt(const DcState& st, int x, int y, int w, int h, DWORD rop) {
    Call& c = add(st, Kind::PatBlt);
    const int a[] = {x, y, w, h, int(rop)};
    std::copy(std::begin(a), std::end(a), c.args);
}

void DrawingTape::textOut(const DcState& st, int x, int y, UINT options, const RECT* rc, const char* s,
                          int len, const int16_t* dx) {
    Call& c = add(st, Kind::TextOut);
    // The flags in slots 3 and 8 record whether rc and dx were given, so that play can pass null
    // again where the caller did.
    const int a[] = {x,
                     y,
                     int(options),
                     rc ? 1 : 0,
                     rc ? rc->left : 0,
                     rc ? rc->top : 0,
                     rc ? rc->right : 0,
                     rc ? rc->bottom : 0,
                     dx ? 1 : 0,
                     len};
    std::copy(std::begin(a), std::end(a), c.args);
    // A negative len stores no bytes, yet slot 9 hands it on unchanged.
    const size_t n = size_t(std::max(0, len));
    c.at = uint32_t(bytes_.size());
    c.count = uint32_t(n);
    bytes_.insert(bytes_.end(), s, s + n);
    if (dx) {
        c.extraAt = uint32_t(shorts_.size());
        c.extraCount = uint32_t(n);
        shorts_.insert(shorts_.end(), dx, dx + n);
    }
    // Turned or upright, no text of a font of known size reaches farther from its point than a cell for
    // each of its bytes and two more, nor beyond its opaque box. Other texts go into every band.
    if (st.fontAttr.height == 0 || dx) return;
    const QTransform m = st.toDevice();
    const double cell = std::max(std::abs(int(st.fontAttr.height)), std::abs(int(st.fontAttr.width))) +
                        std::abs(st.charExtra);
    // The larger scale serves because turned text may run down the page. Height -20, extra 2,
    // scale 0.5 and 10 bytes give (22 * 0.5 + 2) * 12 + 4 = 160 rows either side of the point.
    const double reach =
        (cell * std::max(std::fabs(st.scaleX()), std::fabs(st.scaleY())) + 2) * (double(n) + 2) + 4;
    const double at = y * m.m22() + m.dy();
    c.rowLo = at - reach;
    c.rowHi = at + reach;
    if (rc) {
        const double a = rc->top * m.m22() + m.dy(), b = rc->bottom * m.m22() + m.dy();
        c.rowLo = std::min({c.rowLo, a - 2, b - 2});
        c.rowHi = std::max({c.rowHi, a + 2, b + 2});
    }
}

void DrawingTape::drawDib(const DcState& st, int x, int y, int w, int h, int srcX, int srcY, int srcW,
                          int srcH, const uint8_t* dib, size_t size, DWORD rop) {
    Call& c = add(st, Kind::DrawDib);
    const int a[] = {x, y, w, h, srcX, srcY, srcW, srcH, int(rop)};
    std::copy(std::begin(a), std::end(a), c.args);
    c.at = uint32_t(bytes_.size());
    // A null bitmap is kept as a call of size 0.
    c.count = dib ? uint32_t(size) : 0;
    if (dib) bytes_.insert(bytes_.end(), dib, dib + size);
}

// Calls run in the order recorded, so later ones paint over earlier ones as they did on the DC.
// Nothing is used up, and the tape can be played again for the next band.
void DrawingTape::play(int top, int bottom) {
    target_.setRows(top, bottom);
    for (const Call& c : calls_) {
        // Row bottom extends to bottom + 1. For rows 100 to 199, a call ending at 99.5 is skipped
        // and one starting at 200 is still drawn.
        if (c.rowHi < top || c.rowLo > bottom + 1) continue;
        const DcState& st = states_[c.state];
        const int* a = c.args;
        const POINT* pts = points_.data() + c.at;
        switch (c.kind) {
        case Kind::Polyline: target_.polyline(st, pts, int(c.count)); break;
        case Kind::Polygon: target_.polygon(st, pts, int(c.count)); break;
        case Kind::PolyPolygon:
            target_.polyPolygon(st, pts, shorts_.data() + c.extraAt, int(c.extraCount));
            break;
        case Kind::Rectangle: target_.rectangle(st, a[0], a[1], a[2], a[3]); break;
        case Kind::RoundRect: target_.roundRect(st, a[0], a[1], a[2], a[3], a[4], a[5]); break;
        case Kind::Ellipse: target_.ellipse(st, a[0], a[1], a[2], a[3]); break;
        case Kind::Arc: target_.arc(st, ArcKind(a[0]), a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
        case Kind::SetPixel: target_.setPixel(st, a[0], a[1], COLORREF(a[2])); break;
        case Kind::PatBlt: target_.patBlt(st, a[0], a[1], a[2], a[3], DWORD(a[4])); break;
        case Kind::TextOut: {
            const RECT rc{int16_t(a[4]), int16_t(a[5]), int16_t(a[6]), int16_t(a[7])};
            target_.textOut(st, a[0], a[1], UINT(a[2]), a[3] ? &rc : nullptr,
                            reinterpret_cast<const char*>(bytes_.data() + c.at), a[9],
                            a[8] ? shorts_.data() + c.extraAt : nullptr);
            break;
        }
        case Kind::DrawDib:
            target_.drawDib(st, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], bytes_.data() + c.at, c.count,
                            DWORD(a[8]));
            break;
        }
    }
}

HDC createTapeDC(PainterDevice& target, DrawingTape** tape) {
    auto device = std::make_unique<DrawingTape>(target);
    // The plain pointer is taken before ownership moves to the DC. It is good only while that DC
    // lives, and the caller gets null when no DC was made.
    DrawingTape* raw = device.get();
    HDC hdc = createDC(std::move(device));
    if (tape) *tape = hdc ? raw : nullptr;
    return hdc;
}

} // namespace zp
