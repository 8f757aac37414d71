// Device contexts: creation, the state that SaveDC keeps, mapping modes, and the drawing calls, which
// are handed to the DC's device.
#include "device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zp {
// The list of open DCs: createDC adds to it, DeleteDC takes from it, and DeleteObject walks it to
// tell each device of a deletion.
std::vector<HDC>& liveDcs();

// Builds the logical to device matrix for drawing. With windowOrgX 10, viewportOrgX 5 and a scale
// of 2, the offset is 5 - 20 + 0.5 = -14.5, so x = 12 maps to 9.5, the centre of pixel 9. Code
// that wants whole pixel edges has to take the half off again, as deviceRect does.
QTransform DcState::toDevice() const {
    double sx = scaleX(), sy = scaleY();
    // x' = (x - wox) * sx + vox; pixel centres lie half a unit inside each pixel
    return QTransform(sx, 0, 0, sy, viewportOrgX - windowOrgX * sx + 0.5,
                      viewportOrgY - windowOrgY * sy + 0.5);
}

DcObject* dcObject(HDC hdc) { return handleAs<DcObject>(hdc); }
Device* dcDevice(HDC hdc) {
    DcObject* dc = dcObject(hdc);
    return dc ? dc->device.get() : nullptr;
}

namespace {

// Puts the handle and a copy of the object's attributes in the state slot of its kind. handleAs
// gives null for a wrong kind, so at most one branch runs, and a handle of some other kind leaves
// the state as it was.
void selectInto(DcState& st, HGDIOBJ obj) {
    if (auto* p = handleAs<PenObject>(obj)) {
        st.pen = obj;
        st.penAttr = p->lp;
    } else if (auto* b = handleAs<BrushObject>(obj)) {
        st.brush = obj;
        st.brushAttr = b->lb;
    } else if (auto* f = handleAs<FontObject>(obj)) {
        st.font = obj;
        st.fontAttr = f->lf;
    }
}

// Reports a state change after the state holds its new values, since the device is handed that
// state with the operation. The argument array lives only as long as the call, so a device that
// needs the values later must copy them.
void changed(DcObject* dc, StateOp op, std::initializer_list<int> args) {
    ++dc->state.generation;
    dc->device->stateChanged(dc->state, op, args.begin(), int(args.size()));
}

// Fixed mapping modes scale from the device's logical resolution.
void setFixedExtents(DcObject* dc, int mode) {
    DcState& st = dc->state;
    int dpiX = dc->device->caps(LOGPIXELSX), dpiY = dc->device->caps(LOGPIXELSY);
    int units = 0;
    // Each number is the count of logical units in one inch, so a window extent of that size
    // against a viewport extent of the DPI gives true lengths. In MM_LOENGLISH at 96 DPI, 50 units
    // become 50 * 96 / 100 = 48 pixels.
    switch (mode) {
    case MM_LOMETRIC: units = 254; break;
    case MM_HIMETRIC: units = 2540; break;
    case MM_LOENGLISH: units = 100; break;
    case MM_HIENGLISH: units = 1000; break;
    case MM_TWIPS: units = 1440; break;
    default: break;
    }
    if (mode == MM_TEXT) {
        st.windowExtX = st.windowExtY = st.viewportExtX = st.viewportExtY = 1;
    } else if (units) {
        st.windowExtX = st.windowExtY = units;
        st.viewportExtX = dpiX;
        // Negative because y grows upwards in the fixed modes, while device rows count downwards.
        st.viewportExtY = -dpiY;
    } else if (mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC) {
        // Entering a scalable mode keeps the current scale; from MM_TEXT it is one to one.
    }
}

// In the isotropic mode one unit is as long on both axes: the viewport extent that would stretch
// the more is shrunk to the other's scale, keeping its sign.
void fixIsotropic(DcState& st) {
    // A zero window extent would divide by zero in the scales below.
    if (st.mapMode != MM_ISOTROPIC || st.windowExtX == 0 || st.windowExtY == 0) return;
    double sx = std::fabs(double(st.viewportExtX) / st.windowExtX);
    double sy = std::fabs(double(st.viewportExtY) / st.windowExtY);
    // Only the viewport extent is ever changed. With a window of 100 by 100 and a viewport of 300
    // by 200 the scales are 3 and 2, so viewportExtX becomes 2 * 100 = 200.
    if (sx > sy) {
        int v = int(std::lround(sy * std::abs(st.windowExtX)));
        st.viewportExtX = st.viewportExtX < 0 ? -v : v;
    } else if (sy > sx) {
        int v = int(std::lround(sx * std::abs(st.windowExtY)));
        st.viewportExtY = st.viewportExtY < 0 ? -v : v;
    }
}

bool scalable(const DcState& st) { return st.mapMode == MM_ISOTROPIC || st.mapMode == MM_ANISOTROPIC; }
// A metafile DC records the extents whatever its own mode: the DC that plays the metafile decides.
bool takesExtents(DcObject* dc) { return scalable(dc->state) || dc->device->isMetafile(); }

} // namespace

// Takes ownership of the device and returns 0 for a null one. The default pen, brush and font go
// in through selectInto and not changed(), so the device gets no report of them. If the handle
// table is full, the DC and its device are destroyed inside handleAdd.
HDC createDC(std::unique_ptr<Device> device) {
    if (!device) return 0;
    auto dc = std::make_unique<DcObject>();
    dc->device = std::move(device);
    selectInto(dc->state, GetStockObject(BLACK_PEN));
    selectInto(dc->state, GetStockObject(WHITE_BRUSH));
    selectInto(dc->state, GetStockObject(SYSTEM_FONT));
    HDC h = handleAdd(std::move(dc));
    // Listed only with a valid handle, as the deletion notices look each entry up by its handle.
    if (h) liveDcs().push_back(h);
    return h;
}

} // namespace zp

using namespace zp;

// Opens a DC function: it looks up the parameter, which must be called hdc, returns ret if that is
// no DC, and declares dc and st for the rest of the body. The cast to void quiets the warning
// where st is not used.
#define DC_OR(ret)                                                                                           \
    DcObject* dc = dcObject(hdc);                                                                            \
    if (!dc) return ret;                                                                                     \
    DcState& st = dc->state;                                                                                 \
    (void)st

BOOL DeleteDC(HDC hdc) {
    if (!dcObject(hdc)) return 0;
    auto& live = liveDcs();
    // The entry must go along with the handle. handleAdd reuses freed numbers, so a stale entry
    // could later match a new DC, which would then be listed twice and hear of each deletion
    // twice.
    live.erase(std::remove(live.begin(), live.end(), hdc), live.end());
    handleRemove(hdc);
    return 1;
}

// Swaps in a pen, brush or font and returns the previous handle of the same kind, which the caller
// can select again later. Other kinds and unknown handles return 0 and change nothing.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
    DC_OR(0);
    HGDIOBJ old = 0;
    switch (handleKind(obj)) {
    case HandleKind::Pen: old = st.pen; break;
    case HandleKind::Brush: old = st.brush; break;
    case HandleKind::Font: old = st.font; break;
    default: return 0;
    }
    selectInto(st, obj);
    changed(dc, StateOp::SelectObject, {obj});
    // If the slot held no handle, the new one is returned, so that 0 still means failure.
    return old ? old : obj;
}

// Pushes a copy of the whole state and returns the new depth, counted from 1, which RestoreDC
// accepts as a level.
int SaveDC(HDC hdc) {
    DC_OR(0);
    dc->saved.push_back(st);
    changed(dc, StateOp::SaveDC, {});
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
    DC_OR(0);
    // A negative number counts back from the top: with three saved states, -1 gives 3 - 1 + 1 = 3,
    // the latest. A positive one names the level itself. Zero, or a level beyond the depth, fails
    // in the next test.
    int level = saved < 0 ? int(dc->saved.size()) + saved + 1 : saved;
    if (level < 1 || level > int(dc->saved.size())) return 0;
    // The current generation outlives the restore. Taking the saved one would turn the counter
    // back, and a number already used could then stand for a different state.
    uint32_t gen = st.generation;
    st = dc->saved[level - 1];
    // Drops the restored level and those above it, so each saved state can be restored only once.
    dc->saved.resize(level - 1);
    st.generation = gen;
    changed(dc, StateOp::RestoreDC, {saved});
    return 1;
}

int GetDeviceCaps(HDC hdc, int index) {
    Device* d = dcDevice(hdc);
    return d ? d->caps(index) : 0;
}

int SetMapMode(HDC hdc, int mode) {
    DC_OR(0);
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    int old = st.mapMode;
    // The mode is stored first because fixIsotropic reads it from the state. That call is needed
    // after setFixedExtents, as entering MM_ISOTROPIC keeps the old extents, whose two scales may
    // differ.
    st.mapMode = mode;
    setFixedExtents(dc, mode);
    fixIsotropic(st);
    changed(dc, StateOp::MapMode, {mode});
    return old;
}

int GetMapMode(HDC hdc) {
    DC_OR(0);
    return st.mapMode;
}

// Returns the old origin with x in the low word and y in the high word. The new one is cut to 16
// bits for the state, while the device is told the values as passed.
DWORD SetWindowOrg(HDC hdc, int x, int y) {
    DC_OR(0);
    DWORD old = MAKELONG(st.windowOrgX, st.windowOrgY);
    st.windowOrgX = int16_t(x);
    st.windowOrgY = int16_t(y);
    changed(dc, StateOp::WindowOrg, {x, y});
    return old;
}

DWORD SetViewportOrg(HDC hdc, int x, int y) {
    DC_OR(0);
    DWORD old = MAKELONG(st.viewportOrgX, st.viewportOrgY);
    st.viewportOrgX = int16_t(x);
    st.viewportOrgY = int16_t(y);
    changed(dc, StateOp::ViewportOrg, {x, y});
    return old;
}

// In a fixed mode the call is ignored and the current extents are returned, so a result other than
// 0 does not prove a change. In MM_ISOTROPIC set the window extent before the viewport extent,
// because fixIsotropic adapts the viewport to the window: a viewport of 200 by 200 with a new
// window of 200 by 100 shrinks to 200 by 100.
DWORD SetWindowExt(HDC hdc, int x, int y) {
    DC_OR(0);
    DWORD old = MAKELONG(st.windowExtX, st.windowExtY);
    if (!takesExtents(dc)) return old;
    // The extents are the two parts of a scale, so a zero argument is refused before anything is
    // stored.
    if (x == 0 || y == 0) return 0;
    st.windowExtX = int16_t(x);
    st.windowExtY = int16_t(y);
    fixIsotropic(st);
    changed(dc, StateOp::WindowExt, {x, y});
    return old;
}

DWORD SetViewportExt(HDC hdc, int x, int y) {
    DC_OR(0);
    DWORD old = MAKELONG(st.viewportExtX, st.viewportExtY);
    if (!takesExtents(dc)) return old;
    if (x == 0 || y == 0) return 0;
    st.viewportExtX = int16_t(x);
    st.viewportExtY = int16_t(y);
    fixIsotropic(st);
    changed(dc, StateOp::ViewportExt, {x, y});
    return old;
}

DWORD GetWindowOrg(HDC hdc) {
    DC_OR(0);
    return MAKELONG(st.windowOrgX, st.windowOrgY);
}
DWORD GetWindowExt(HDC hdc) {
    DC_OR(0);
    return MAKELONG(st.windowExtX, st.windowExtY);
}
DWORD GetViewportOrg(HDC hdc) {
    DC_OR(0);
    return MAKELONG(st.viewportOrgX, st.viewportOrgY);
}
DWORD GetViewportExt(HDC hdc) {
    DC_OR(0);
    return MAKELONG(st.viewportExtX, st.viewportExtY);
}

DWORD OffsetWindowOrg(HDC hdc, int dx, int dy) {
    DC_OR(0);
    DWORD old = MAKELONG(st.windowOrgX, st.windowOrgY);
    // The sum is taken as an int and then cut to 16 bits, so 32767 + 1 wraps to -32768.
    st.windowOrgX = int16_t(st.windowOrgX + dx);
    st.windowOrgY = int16_t(st.windowOrgY + dy);
    changed(dc, StateOp::OffsetWindowOrg, {dx, dy});
    return old;
}

DWORD OffsetViewportOrg(HDC hdc, int dx, int dy) {
    DC_OR(0);
    DWORD old = MAKELONG(st.viewportOrgX, st.viewportOrgY);
    st.viewportOrgX = int16_t(st.viewportOrgX + dx);
    st.viewportOrgY = int16_t(st.viewportOrgY + dy);
    changed(dc, StateOp::OffsetViewportOrg, {dx, dy});
    return old;
}

namespace {
// Shared by both Scale calls. ex and ey must refer to extents inside dc's own state, since
// fixIsotropic and the device read the result from there.
DWORD scaleExt(DcObject* dc, int& ex, int& ey, int xn, int xd, int yn, int yd, StateOp op) {
    DcState& st = dc->state;
    DWORD old = MAKELONG(ex, ey);
    if (!takesExtents(dc)) return old;
    if (xd == 0 || yd == 0) return 0;
    // The 64-bit product cannot overflow before the division. The quotient is cut towards zero:
    // 100 * 1 / 3 gives 33, while 1 * 1 / 2 gives 0, which is refused with both extents left as
    // they were.
    int nx = int(int64_t(ex) * xn / xd), ny = int(int64_t(ey) * yn / yd);
    if (nx == 0 || ny == 0) return 0;
    ex = int16_t(nx);
    ey = int16_t(ny);
    fixIsotropic(st);
    changed(dc, op, {xn, xd, yn, yd});
    return old;
}
} // namespace

DWORD ScaleWindowExt(HDC hdc, int xnum, int xdenom, int ynum, int ydenom) {
    DC_OR(0);
    return scaleExt(dc, st.windowExtX, st.windowExtY, xnum, xdenom, ynum, ydenom, StateOp::ScaleWindowExt);
}

DWORD ScaleViewportExt(HDC hdc, int xnum, int xdenom, int ynum, int ydenom) {
    DC_OR(0);
    return scaleExt(dc, st.viewportExtX, st.viewportExtY, xnum, xdenom, ynum, ydenom,
                    StateOp::ScaleViewportExt);
}

// Converts the points in place by the formula of toDevice, but without its half pixel, because the
// results are whole pixel numbers. A count of 0 succeeds.
BOOL LPtoDP(HDC hdc, POINT* pts, int n) {
    DC_OR(0);
    if (!pts || n < 0) return 0;
    double sx = st.scaleX(), sy = st.scaleY();
    for (int i = 0; i < n; ++i) {
        pts[i].x = int16_t(std::lround((pts[i].x - st.windowOrgX) * sx + st.viewportOrgX));
        pts[i].y = int16_t(std::lround((pts[i].y - st.windowOrgY) * sy + st.viewportOrgY));
    }
    return 1;
}

// The inverse of LPtoDP, though rounding can keep a round trip from being exact: at a scale of
// 0.5, logical 3 maps to 1.5, rounds to 2 and comes back as 4.
BOOL DPtoLP(HDC hdc, POINT* pts, int n) {
    DC_OR(0);
    if (!pts || n < 0) return 0;
    double sx = st.scaleX(), sy = st.scaleY();
    for (int i = 0; i < n; ++i) {
        pts[i].x = int16_t(std::lround((pts[i].x - st.viewportOrgX) / sx + st.windowOrgX));
        pts[i].y = int16_t(std::lround((pts[i].y - st.viewportOrgY) / sy + st.windowOrgY));
    }
    return 1;
}

// Defines a setter that stores any value, reports it and returns the old one. Setters that check a
// range or split their value are written out in full.
#define SETTER(Name, Type, field, op)                                                                        \
    Type Name(HDC hdc, Type v) {                                                                             \
        DC_OR(0);                                                                                            \
        Type old = Type(st.field);                                                                           \
        st.field = v;                                                                                        \
        changed(dc, StateOp::op, {int(v)});                                                                  \
        return old;                                                                                          \
    }
#define GETTER(Name, Type, field)                                                                            \
    Type Name(HDC hdc) {                                                                                     \
        DC_OR(0);                                                                                            \
        return Type(st.field);                                                                               \
    }

// Keeps the low 24 bits. The report carries the colour as two 16-bit halves, low word first:
// 0x0080ff goes out as 0x80ff and 0.
COLORREF SetTextColor(HDC hdc, COLORREF c) {
    DC_OR(0);
    COLORREF old = st.textColor;
    st.textColor = c & 0x00ffffff;
    changed(dc, StateOp::TextColor, {int(c & 0xffff), int(c >> 16)});
    return old;
}
COLORREF SetBkColor(HDC hdc, COLORREF c) {
    DC_OR(0);
    COLORREF old = st.bkColor;
    st.bkColor = c & 0x00ffffff;
    changed(dc, StateOp::BkColor, {int(c & 0xffff), int(c >> 16)});
    return old;
}
// An unknown DC reads as 0, which is also black, so the result alone cannot tell the two apart.
GETTER(GetTextColor, COLORREF, textColor)
GETTER(GetBkColor, COLORREF, bkColor)

int SetBkMode(HDC hdc, int mode) {
    DC_OR(0);
    // Both accepted modes are nonzero, so a returned 0 marks a bad mode or DC.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    int old = st.bkMode;
    st.bkMode = mode;
    changed(dc, StateOp::BkMode, {mode});
    return old;
}
GETTER(GetBkMode, int, bkMode)
SETTER(SetTextAlign, UINT, textAlign, TextAlign)
GETTER(GetTextAlign, UINT, textAlign)

int SetPolyFillMode(HDC hdc, int mode) {
    DC_OR(0);
    if (mode != ALTERNATE && mode != WINDING) return 0;
    int old = st.polyFillMode;
    st.polyFillMode = mode;
    changed(dc, StateOp::PolyFillMode, {mode});
    return old;
}
GETTER(GetPolyFillMode, int, polyFillMode)

int SetROP2(HDC hdc, int mode) {
    DC_OR(0);
    // The raster operations are numbered without gaps from R2_BLACK to R2_WHITE, so one range test
    // covers them.
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    int old = st.rop2;
    st.rop2 = mode;
    changed(dc, StateOp::Rop2, {mode});
    return old;
}
GETTER(GetROP2, int, rop2)

int SetStretchBltMode(HDC hdc, int mode) {
    DC_OR(0);
    int old = st.stretchMode;
    st.stretchMode = mode;
    changed(dc, StateOp::StretchMode, {mode});
    return old;
}
GETTER(GetStretchBltMode, int, stretchMode)

DWORD SetMapperFlags(HDC hdc, DWORD flags) {
    DC_OR(0);
    DWORD old = st.mapperFlags;
    st.mapperFlags = flags;
    // The 32 bits are reported as two words, low word first, like the colours.
    changed(dc, StateOp::MapperFlags, {int(flags & 0xffff), int(flags >> 16)});
    return old;
}

DWORD GetAspectRatioFilter(HDC hdc) {
    DC_OR(0);
    return MAKELONG(1, 1);
}

COLORREF GetNearestColor(HDC hdc, COLORREF c) {
    DC_OR(0);
    return c & 0x00ffffff; // every device here shows full colour
}

int SetTextCharacterExtra(HDC hdc, int extra) {
    DC_OR(0);
    int old = st.charExtra;
    st.charExtra = extra;
    changed(dc, StateOp::CharExtra, {extra});
    return old;
}

int SetTextJustification(HDC hdc, int extra, int count) {
    DC_OR(0);
    changed(dc, StateOp::TextJustification, {extra, count});
    return 1;
}

namespace {
// Maps a logical rectangle to device pixels, with right and bottom exclusive. It is normalized
// first, so the corners may come in either order, and the shift by -0.5 undoes the half pixel of
// toDevice.
QRect deviceRect(const DcState& st, int l, int t, int r, int b) {
    QTransform m = st.toDevice();
    QRectF f = m.mapRect(QRectF(QPointF(l, t), QPointF(r, b)).normalized()).translated(-0.5, -0.5);
    // This QRect constructor takes the last pixel inside, hence the - 1. At scale 1, edges 10 and
    // 20 give pixels 10 to 19, and equal edges give an empty rectangle.
    return QRect(QPoint(int(std::lround(f.left())), int(std::lround(f.top()))),
                 QPoint(int(std::lround(f.right())) - 1, int(std::lround(f.bottom())) - 1));
}
// A DC without a clip counts as simple, as its whole surface is one rectangle. A clip that is set
// but empty means nothing can show.
int regionKind(const DcState& st) {
    if (!st.clipped) return SIMPLEREGION;
    if (st.clip.isEmpty()) return NULLREGION;
    return st.clip.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
// The region to start from when no clip is set yet: the device surface, at least one pixel each
// way, within the range of 16-bit coordinates.
QRegion fullClip(DcObject* dc) {
    Device* d = dc->device.get();
    return QRegion(-32768, -32768, 65536, 65536)
        .intersected(QRegion(0, 0, std::max(1, d->caps(HORZRES)), std::max(1, d->caps(VERTRES))));
}
} // namespace

int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    DC_OR(ERROR_REGION);
    QRegion base = st.clipped ? st.clip : fullClip(dc);
    // The clip is kept in device pixels, so a later change of origin or scale does not move it.
    st.clip = base.intersected(deviceRect(st, l, t, r, b));
    // Set even if the result is empty, since this flag is what separates a clip that hides
    // everything from no clip at all.
    st.clipped = true;
    changed(dc, StateOp::IntersectClip, {l, t, r, b});
    return regionKind(st);
}

// Works like IntersectClipRect but cuts the rectangle out. A hole in the middle leaves several
// rectangles, which is reported as COMPLEXREGION.
int ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
    DC_OR(ERROR_REGION);
    QRegion base = st.clipped ? st.clip : fullClip(dc);
    st.clip = base.subtracted(deviceRect(st, l, t, r, b));
    st.clipped = true;
    changed(dc, StateOp::ExcludeClip, {l, t, r, b});
    return regionKind(st);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
    DC_OR(ERROR_REGION);
    if (st.clipped) {
        QTransform m = st.toDevice();
        // Mapping two points and subtracting leaves the distance alone, because the origins and
        // the half pixel cancel out. At a scale of 2, a dx of 5 moves the clip by 10 pixels.
        QPointF d = m.map(QPointF(dx, dy)) - m.map(QPointF(0, 0));
        st.clip.translate(int(std::lround(d.x())), int(std::lround(d.y())));
    }
    changed(dc, StateOp::OffsetClip, {dx, dy});
    return regionKind(st);
}

DWORD MoveTo(HDC hdc, int x, int y) {
    DC_OR(0);
    DWORD old = MAKELONG(st.curX, st.curY);
    st.curX = int16_t(x);
    st.curY = int16_t(y);
    changed(dc, StateOp::MoveTo, {x, y});
    return old;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DC_OR(0);
    // The device gets only the end point and has to take the start from st, so the current
    // position may move only after this call.
    dc->device->lineTo(st, int16_t(x), int16_t(y));
    st.curX = int16_t(x);
    st.curY = int16_t(y);
    return 1;
}

BOOL Polyline(HDC hdc, const POINT* pts, int n) {
    DC_OR(0);
    if (!pts || n < 2) return 0;
    dc->device->polyline(st, pts, n);
    return 1;
}

BOOL Polygon(HDC hdc, const POINT* pts, int n) {
    DC_OR(0);
    if (!pts || n < 2) return 0;
    dc->device->polygon(st, pts, n);
    return 1;
}

// The points of all polygons follow each other in pts, so it must hold the sum of the counts:
// counts of 3 and 4 need 7 points. Every count is checked before drawing, so one bad count draws
// nothing.
BOOL PolyPolygon(HDC hdc, const POINT* pts, const int16_t* counts, int npolys) {
    DC_OR(0);
    if (!pts || !counts || npolys < 1) return 0;
    for (int i = 0; i < npolys; ++i)
        if (counts[i] < 2) return 0;
    dc->device->polyPolygon(st, pts, counts, npolys);
    return 1;
}

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
    DC_OR(0);
    // Coordinates keep their low 16 bits as a signed value: 40000 reaches the device as -25536.
    dc->device->rectangle(st, int16_t(l), int16_t(t), int16_t(r), int16_t(b));
    return 1;
}

BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int w, int h) {
    DC_OR(0);
    dc->device->roundRect(st, int16_t(l), int16_t(t), int16_t(r), int16_t(b), int16_t(w), int16_t(h));
    return 1;
}

BOOL Ellipse(HDC hdc, int l, int t, int r, int b) {
    DC_OR(0);
    dc->device->ellipse(st, int16_t(l), int16_t(t), int16_t(r), int16_t(b));
    return 1;
}

// Arc, Chord and Pie share one device call and differ only in the ArcKind. The two extra points
// give the directions from the centre at which the curve starts and ends.
BOOL Arc(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    DC_OR(0);
    dc->device->arc(st, ArcKind::Arc, l, t, r, b, x1, y1, x2, y2);
    return 1;
}
BOOL Chord(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    DC_OR(0);
    dc->device->arc(st, ArcKind::Chord, l, t, r, b, x1, y1, x2, y2);
    return 1;
}
BOOL Pie(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    DC_OR(0);
    dc->device->arc(st, ArcKind::Pie, l, t, r, b, x1, y1, x2, y2);
    return 1;
}

// Returns the colour asked for, not one read back. The failure value has its top byte set, which a
// masked colour never has.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c) {
    DC_OR(COLORREF(-1));
    dc->device->setPixel(st, int16_t(x), int16_t(y), c & 0x00ffffff);
    return c & 0x00ffffff;
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    DC_OR(0);
    dc->device->patBlt(st, x, y, w, h, rop);
    return 1;
}

BOOL BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
    (void)src;
    (void)sx;
    (void)sy;
    // Without a source the operation is a pattern fill; DC-to-DC copies are not needed by the program.
    return PatBlt(dest, x, y, w, h, rop);
}

BOOL StretchDIBPacked(HDC hdc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                      const uint8_t* dib, DWORD size, DWORD rop) {
    DC_OR(0);
    if (!dib || size == 0) return 0;
    dc->device->drawDib(st, int16_t(x), int16_t(y), int16_t(w), int16_t(h), int16_t(srcX), int16_t(srcY),
                        int16_t(srcW), int16_t(srcH), dib, size, rop);
    return 1;
}

BOOL TextOut(HDC hdc, int x, int y, const char* s, int len) {
    return ExtTextOut(hdc, x, y, 0, nullptr, s, len, nullptr);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, const char* s, int len,
                const int16_t* dx) {
    DC_OR(0);
    // An empty string is accepted, even with a null pointer, so a call can serve for its rectangle
    // alone.
    if (len < 0 || (len > 0 && !s)) return 0;
    // With TA_UPDATECP the passed x and y are ignored and the text starts at the current position.
    if (st.textAlign & TA_UPDATECP) {
        x = st.curX;
        y = st.curY;
    }
    dc->device->textOut(st, int16_t(x), int16_t(y), options, rc, s, len, dx);
    if ((st.textAlign & TA_UPDATECP) && len > 0) {
        DWORD ext = dc->device->textExtent(st, s, len);
        // The low word of the extent is the width, so a position of 40 and a width of 25 give 65
        // for the next text. The y position stays.
        st.curX = int16_t(st.curX + int16_t(ext & 0xffff));
    }
    return 1;
}

DWORD GetTextExtent(HDC hdc, const char* s, int len) {
    DC_OR(0);
    if (len < 0 || (len > 0 && !s)) return 0;
    return dc->device->textExtent(st, s, len);
}
