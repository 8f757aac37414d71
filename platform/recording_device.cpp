/*
 * Turns each drawing, state and deletion callback into a RecordedCall at the end of calls, so the
 * vector's order is the order in which the callbacks came. Calls that carry a DcState go through
 * add, which stores the selected pen, brush and font with them. Capabilities and text extents are
 * worked out from the constructor's numbers and the font height, without asking a screen or a
 * font.
 */
#include "recording_device.h"

#include <cstdlib>

namespace zp {

namespace {
// These strings are what named() is matched against, so changing one changes which calls a lookup
// finds. A value outside the listed cases gives "?".
const char* stateName(StateOp op) {
    switch (op) {
    case StateOp::SelectObject: return "SelectObject";
    case StateOp::SaveDC: return "SaveDC";
    case StateOp::RestoreDC: return "RestoreDC";
    case StateOp::MapMode: return "SetMapMode";
    case StateOp::WindowOrg: return "SetWindowOrg";
    case StateOp::WindowExt: return "SetWindowExt";
    case StateOp::ViewportOrg: return "SetViewportOrg";
    case StateOp::ViewportExt: return "SetViewportExt";
    case StateOp::OffsetWindowOrg: return "OffsetWindowOrg";
    case StateOp::OffsetViewportOrg: return "OffsetViewportOrg";
    case StateOp::ScaleWindowExt: return "ScaleWindowExt";
    case StateOp::ScaleViewportExt: return "ScaleViewportExt";
    case StateOp::TextColor: return "SetTextColor";
    case StateOp::BkColor: return "SetBkColor";
    case StateOp::BkMode: return "SetBkMode";
    case StateOp::TextAlign: return "SetTextAlign";
    case StateOp::PolyFillMode: return "SetPolyFillMode";
    case StateOp::Rop2: return "SetROP2";
    case StateOp::StretchMode: return "SetStretchBltMode";
    case StateOp::MapperFlags: return "SetMapperFlags";
    case StateOp::CharExtra: return "SetTextCharacterExtra";
    case StateOp::TextJustification: return "SetTextJustification";
    case StateOp::MoveTo: return "MoveTo";
    case StateOp::IntersectClip: return "IntersectClipRect";
    case StateOp::ExcludeClip: return "ExcludeClipRect";
    case StateOp::OffsetClip: return "OffsetClipRgn";
    }
    return "?";
}
} // namespace

int RecordingDevice::caps(int index) const {
    switch (index) {
    case TECHNOLOGY: return technology_;
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi_;
    case HORZRES: return width_;
    case VERTRES: return height_;
    // Pixels to millimetres, rounded to nearest: 1123 pixels at 96 dpi are 297.13 mm, returned as
    // 297.
    case HORZSIZE: return int(width_ * 25.4 / dpi_ + 0.5);
    case VERTSIZE: return int(height_ * 25.4 / dpi_ + 0.5);
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case ASPECTX:
    case ASPECTY: return 36;
    // The diagonal of a 36 x 36 pixel, 50.9, rounded up.
    case ASPECTXY: return 51;
    default: return 0;
    }
}

// The attributes are copied by value, so selecting another pen later leaves earlier records as
// they were.
void RecordingDevice::add(const DcState& st, std::string name, std::vector<int> args) {
    RecordedCall c;
    c.name = std::move(name);
    c.args = std::move(args);
    c.pen = st.penAttr;
    c.brush = st.brushAttr;
    c.font = st.fontAttr;
    calls.push_back(std::move(c));
}

void RecordingDevice::stateChanged(const DcState& st, StateOp op, const int* args, int nargs) {
    add(st, stateName(op), std::vector<int>(args, args + nargs));
    // For a selection the first argument is the handle; add has just appended the record, so
    // back() is the one to complete.
    if (op == StateOp::SelectObject && nargs > 0) calls.back().object = HGDIOBJ(args[0]);
}

// No DcState comes with a deletion, so this bypasses add and leaves pen, brush and font at their
// defaults.
void RecordingDevice::objectDeleted(HGDIOBJ obj) {
    RecordedCall c;
    c.name = "DeleteObject";
    c.object = obj;
    c.args = {obj};
    calls.push_back(std::move(c));
}

void RecordingDevice::polyline(const DcState& st, const POINT* pts, int n) {
    std::vector<int> a;
    a.reserve(size_t(n) * 2);
    for (int i = 0; i < n; ++i) {
        a.push_back(pts[i].x);
        a.push_back(pts[i].y);
    }
    add(st, "Polyline", std::move(a));
}

void RecordingDevice::lineTo(const DcState& st, int x, int y) { add(st, "LineTo", {x, y}); }

void RecordingDevice::polygon(const DcState& st, const POINT* pts, int n) {
    std::vector<int> a;
    for (int i = 0; i < n; ++i) {
        a.push_back(pts[i].x);
        a.push_back(pts[i].y);
    }
    add(st, "Polygon", std::move(a));
}

void RecordingDevice::polyPolygon(const DcState& st, const POINT* pts, const int16_t* counts, int npolys) {
    // The list holds the number of polygons, then the point count of each, then all coordinates in
    // one sequence. A triangle and a quadrilateral give 2, 3, 4 and fourteen coordinates, 17
    // values in all.
    std::vector<int> a{npolys};
    int total = 0;
    for (int i = 0; i < npolys; ++i) {
        a.push_back(counts[i]);
        total += counts[i];
    }
    for (int i = 0; i < total; ++i) {
        a.push_back(pts[i].x);
        a.push_back(pts[i].y);
    }
    add(st, "PolyPolygon", std::move(a));
}

void RecordingDevice::rectangle(const DcState& st, int l, int t, int r, int b) {
    add(st, "Rectangle", {l, t, r, b});
}
void RecordingDevice::roundRect(const DcState& st, int l, int t, int r, int b, int w, int h) {
    add(st, "RoundRect", {l, t, r, b, w, h});
}
void RecordingDevice::ellipse(const DcState& st, int l, int t, int r, int b) {
    add(st, "Ellipse", {l, t, r, b});
}
void RecordingDevice::arc(const DcState& st, ArcKind k, int l, int t, int r, int b, int x1, int y1, int x2,
                          int y2) {
    add(st, k == ArcKind::Arc ? "Arc" : k == ArcKind::Chord ? "Chord" : "Pie", {l, t, r, b, x1, y1, x2, y2});
}
void RecordingDevice::setPixel(const DcState& st, int x, int y, COLORREF c) {
    add(st, "SetPixel", {x, y, int(c)});
}
void RecordingDevice::patBlt(const DcState& st, int x, int y, int w, int h, DWORD rop) {
    add(st, "PatBlt", {x, y, w, h, int(rop)});
}
// The clipping rectangle and the character spacing array are not recorded, only the position,
// options and bytes.
void RecordingDevice::textOut(const DcState& st, int x, int y, UINT options, const RECT*, const char* s,
                              int len, const int16_t*) {
    add(st, "TextOut", {x, y, int(options)});
    // Takes exactly len bytes, so the string needs no terminator; a null pointer gives empty text
    // whatever len says.
    calls.back().text.assign(s ? s : "", s ? size_t(len) : 0);
}

DWORD RecordingDevice::textExtent(const DcState& st, const char*, int len) {
    // A LOGFONT height may be negative, so the sign is dropped; a height of 0 is taken as 16.
    int h = std::abs(st.fontAttr.height);
    if (h == 0) h = 16;
    // Width goes in the low word and height in the high word. Multiplying before halving keeps odd
    // heights accurate: 3 bytes at height 15 are 22 wide, not 21.
    return MAKELONG(len * h / 2, h);
}

// Returns copies, so the result stays valid while further calls are recorded but does not grow
// with them.
std::vector<RecordedCall> RecordingDevice::named(const std::string& name) const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

HDC createRecordingDC(RecordingDevice** device, int dpi) {
    auto d = std::make_unique<RecordingDevice>(dpi);
    // The raw pointer is taken before the move, which leaves d empty.
    if (device) *device = d.get();
    return createDC(std::move(d));
}

} // namespace zp
