/*
 * Draws on a device context through a small cache of selected objects, with sizes converted from
 * paper millimetres to device units and on to the twips the text output takes. The pen and brush
 * setters compare a request with what is selected and what was made last, and the shape calls then
 * draw with whatever is current. The first object displaced is remembered so that the destructor
 * can put it back, which means the DC must outlive the target. Text calls depend on the library's
 * text output having been opened on the same DC.
 */
#include "draw/redraw_target.h"

#include "gdi.h"
#include "zepbind.h"

#include <algorithm>
#include <vector>

namespace zl {
namespace {

// The library takes texts as writable buffers; these hold a copy for one call.
struct TextArg {
    // The added terminator makes even an empty text a valid one-byte buffer.
    explicit TextArg(const std::string& s) : bytes(s.begin(), s.end()) { bytes.push_back('\0'); }
    char* get() { return bytes.data(); }
    std::vector<char> bytes;
};

// A device position handed to the text output, which truncates: the small lift keeps a whole unit from
// coming back one less after the round trip through twips.
constexpr double kTextLift = 1e-3;

} // namespace

// A device that reports no resolution is taken as 96 units per inch, which makes one unit 15
// twips.
RedrawTarget::RedrawTarget(TargetCode code, HDC hdc, HWND hwnd, const DeviceTransform& transform)
    : code_(code), hdc_(hdc), hwnd_(hwnd), tr_(transform) {
    int ppi = code == kTargetMetafile ? int(kMetafileUnitsPerInch) : GetDeviceCaps(hdc, LOGPIXELSX);
    twipsPerUnit_ = kTwipsPerInch / (ppi > 0 ? ppi : 96);
}

// The own pen and brush must leave the DC before they are deleted, since GDI does not free an
// object that is still selected.
RedrawTarget::~RedrawTarget() {
    if (code_ == kTargetMetafile) {
        if (ownPen_) SelectObject(hdc_, GetStockObject(BLACK_PEN));
        if (ownBrush_) SelectObject(hdc_, GetStockObject(NULL_BRUSH));
    } else {
        if (originalPen_) SelectObject(hdc_, originalPen_);
        if (originalBrush_) SelectObject(hdc_, originalBrush_);
    }
    if (ownPen_) DeleteObject(ownPen_);
    if (ownBrush_) DeleteObject(ownBrush_);
}

// The lower bound also keeps polyline() moving: it advances by limit - 1 points a piece, so a
// limit of 1 would loop for good.
void RedrawTarget::setPolylineLimit(int16_t limit) { polylineLimit_ = std::clamp<int16_t>(limit, 4, 4000); }

// Clamping comes before rounding so that a huge length still fits the integer; a length that is
// not finite counts as 0.
int RedrawTarget::units(double mm) const {
    double u = mm * tr_.unitsPerMm();
    if (!std::isfinite(u)) return 0;
    return int(std::lround(std::clamp(u, -kDeviceLimit, kDeviceLimit)));
}

int16_t RedrawTarget::penWidth(double mm) const { return int16_t(std::clamp(units(mm), 1, 32767)); }

// Only the first displaced pen is kept as the original; later calls displace pens this target
// selected itself.
void RedrawTarget::selectPen(HGDIOBJ pen) {
    HGDIOBJ old = SelectObject(hdc_, pen);
    if (!originalPen_) originalPen_ = old;
    currentPen_ = pen;
}

void RedrawTarget::selectBrush(HGDIOBJ brush) {
    HGDIOBJ old = SelectObject(hdc_, brush);
    if (!originalBrush_) originalBrush_ = old;
    currentBrush_ = brush;
}

// Keeps one own pen, so alternating between two colours creates a pen at each change. If creation
// fails, the previous pen stays selected and recorded.
void RedrawTarget::setPen(COLORREF color, int16_t width) {
    color &= 0x00ffffff;
    if (ownPen_ && penAttr_.style == PS_SOLID && penAttr_.width == width && penAttr_.color == color) {
        if (currentPen_ != ownPen_) selectPen(ownPen_);
        return;
    }
    HPEN pen = CreatePen(PS_SOLID, width, color);
    if (!pen) return;
    selectPen(pen);
    // The replaced pen goes only once the new one is in the DC.
    if (ownPen_) DeleteObject(ownPen_);
    ownPen_ = pen;
    penAttr_ = {PS_SOLID, width, color};
}

void RedrawTarget::setBrush(COLORREF color) {
    color &= 0x00ffffff;
    // The stock white brush is not owned and leaves ownBrush_ alone: red, white, red creates the
    // red brush once.
    if (color == RGB(255, 255, 255)) {
        HGDIOBJ white = GetStockObject(WHITE_BRUSH);
        if (currentBrush_ != white) selectBrush(white);
        return;
    }
    if (ownBrush_ && brushColor_ == color) {
        if (currentBrush_ != ownBrush_) selectBrush(ownBrush_);
        return;
    }
    HBRUSH brush = CreateSolidBrush(color);
    if (!brush) return;
    selectBrush(brush);
    if (ownBrush_) DeleteObject(ownBrush_);
    ownBrush_ = brush;
    brushColor_ = color;
}

void RedrawTarget::setNullBrush() {
    HGDIOBJ none = GetStockObject(NULL_BRUSH);
    if (currentBrush_ != none) selectBrush(none);
}

// Zero matches no real handle, so the next request selects again. The own objects and the
// remembered originals stay, so an unchanged pen is reselected without being remade.
void RedrawTarget::forgetSelection() {
    currentPen_ = 0;
    currentBrush_ = 0;
}

// Coordinates must already fit 16 bits, as devX() and devY() return them, because the casts do not
// clamp.
void RedrawTarget::line(int x1, int y1, int x2, int y2) {
    POINT p[2] = {{int16_t(x1), int16_t(y1)}, {int16_t(x2), int16_t(y2)}};
    Polyline(hdc_, p, 2);
}

void RedrawTarget::polyline(const POINT* pts, int n) {
    // Long outlines go out in pieces of the polyline limit that share their joining points.
    int limit = polylineLimit_;
    // With a limit of 4, ten points go out as 0-3, 3-6 and 6-9. A split leaves at least two points
    // over, so the test after the loop only drops inputs of fewer than two.
    while (n > limit) {
        Polyline(hdc_, pts, limit);
        pts += limit - 1;
        n -= limit - 1;
    }
    if (n >= 2) Polyline(hdc_, pts, n);
}

void RedrawTarget::polygon(const POINT* pts, int n) { Polygon(hdc_, pts, n); }

// GDI leaves out the right and bottom edges, so callers pass one more than the last unit to be
// covered.
void RedrawTarget::rectangle(int l, int t, int r, int b) { Rectangle(hdc_, l, t, r, b); }

void RedrawTarget::ellipse(int l, int t, int r, int b) { Ellipse(hdc_, l, t, r, b); }

// Going through device units carries the view's scale into the font size. At 96 units per inch, 10
// mm gives 566.9 and is cut to 566 twips.
int16_t RedrawTarget::fontTwips(double sizeMm) const {
    double tw = sizeMm * tr_.unitsPerMm() * twipsPerUnit_;
    if (!std::isfinite(tw)) return 1;
    return int16_t(std::clamp(tw, 1.0, 32767.0));
}

void RedrawTarget::text(double x, double y, const std::string& cp932, const TextFont& font) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    x = std::clamp(x, -kDeviceLimit, kDeviceLimit);
    y = std::clamp(y, -kDeviceLimit, kDeviceLimit);
    TextArg t(cp932), face(font.face);
    zb::printstrCD(hdc_, t.get(), float((x + kTextLift) * twipsPerUnit_),
                   float((y + kTextLift) * twipsPerUnit_), face.get(), font.style, fontTwips(font.sizeMm), 0);
}

// The library answers in twips, and dividing by twipsPerUnit_ brings both sizes back to the device
// units text() takes for its position.
TextExtent RedrawTarget::measure(const std::string& cp932, const TextFont& font) {
    TextArg t(cp932), face(font.face);
    int32_t height = 0;
    int32_t width =
        zb::gettextsizeCD(hdc_, t.get(), face.get(), font.style, fontTwips(font.sizeMm), 0, &height);
    return {width / twipsPerUnit_, height / twipsPerUnit_};
}

} // namespace zl
