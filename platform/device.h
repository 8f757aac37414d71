// What a DC holds and the interface through which it draws. Each kind of output (raster, printer, PDF,
// SVG, metafile recorder, test recorder) is one Device; GDI keeps the state and hands every call on.
#pragma once
#include "gdi.h"
#include "handles.h"

#include <QRegion>
#include <QTransform>

#include <memory>
#include <vector>

namespace zp {

struct PenObject final : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Pen;
    HandleKind kind() const override { return Kind; }
    LOGPEN lp{};
    bool stock = false;
};
struct BrushObject final : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Brush;
    HandleKind kind() const override { return Kind; }
    LOGBRUSH lb{};
    bool stock = false;
};
struct FontObject final : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Font;
    HandleKind kind() const override { return Kind; }
    LOGFONT lf{};
    bool stock = false;
};

// Everything SaveDC keeps. Selected objects are held as handles and as copies of their attributes, so
// a DC still draws soundly when a caller deletes an object that is selected.
struct DcState {
    HPEN pen = 0;
    LOGPEN penAttr{PS_SOLID, 0, 0};
    HBRUSH brush = 0;
    LOGBRUSH brushAttr{BS_SOLID, 0xffffff, 0};
    HFONT font = 0;
    LOGFONT fontAttr{};
    COLORREF textColor = 0;
    COLORREF bkColor = 0xffffff;
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    DWORD mapperFlags = 0;
    int charExtra = 0;
    int mapMode = MM_TEXT;
    int windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
    int viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
    int curX = 0, curY = 0;
    bool clipped = false;
    QRegion clip;            // in device pixels, when clipped
    uint32_t generation = 0; // changes with every state change, so devices can cache derived things

    // Logical to device coordinates (device pixel (x, y) covers [x, x + 1) x [y, y + 1)).
    QTransform toDevice() const;
    double scaleX() const { return double(viewportExtX) / windowExtX; }
    double scaleY() const { return double(viewportExtY) / windowExtY; }
};

// The calls that change state, handed to the device after the DC state has changed. args holds the
// call's own arguments (for SelectObject the handle, for RestoreDC the level as given, ...).
enum class StateOp {
    SelectObject,
    SaveDC,
    RestoreDC,
    MapMode,
    WindowOrg,
    WindowExt,
    ViewportOrg,
    ViewportExt,
    OffsetWindowOrg,
    OffsetViewportOrg,
    ScaleWindowExt,
    ScaleViewportExt,
    TextColor,
    BkColor,
    BkMode,
    TextAlign,
    PolyFillMode,
    Rop2,
    StretchMode,
    MapperFlags,
    CharExtra,
    TextJustification,
    MoveTo,
    IntersectClip,
    ExcludeClip,
    OffsetClip
};

enum class ArcKind { Arc, Chord, Pie };

class Device {
public:
    virtual ~Device() = default;
    virtual int caps(int index) const = 0;
    virtual bool isMetafile() const { return false; }

    virtual void stateChanged(const DcState&, StateOp, const int* /*args*/, int /*nargs*/) {}
    virtual void objectDeleted(HGDIOBJ) {}

    virtual void polyline(const DcState&, const POINT* pts, int n) = 0;
    virtual void lineTo(const DcState& st, int x, int y) {
        POINT p[2] = {{int16_t(st.curX), int16_t(st.curY)}, {int16_t(x), int16_t(y)}};
        polyline(st, p, 2);
    }
    virtual void polygon(const DcState&, const POINT* pts, int n) = 0;
    virtual void polyPolygon(const DcState&, const POINT* pts, const int16_t* counts, int npolys) = 0;
    virtual void rectangle(const DcState&, int l, int t, int r, int b) = 0;
    virtual void roundRect(const DcState&, int l, int t, int r, int b, int w, int h) = 0;
    virtual void ellipse(const DcState&, int l, int t, int r, int b) = 0;
    virtual void arc(const DcState&, ArcKind, int l, int t, int r, int b, int x1, int y1, int x2, int y2) = 0;
    virtual void setPixel(const DcState&, int x, int y, COLORREF c) = 0;
    virtual void patBlt(const DcState&, int x, int y, int w, int h, DWORD rop) = 0;
    virtual void textOut(const DcState&, int x, int y, UINT options, const RECT* rc, const char* s, int len,
                         const int16_t* dx) = 0;
    // Width in the low word, height in the high word, in logical units.
    virtual DWORD textExtent(const DcState&, const char* s, int len) = 0;
    // A packed device-independent bitmap of size bytes (header, colour table, rows; see dib.h), its
    // source rectangle in bitmap pixels as the DIB calls count them (from the bottom row of a bottom-up
    // bitmap) stretched over the destination rectangle in logical units. Devices that show no pictures
    // leave it out.
    virtual void drawDib(const DcState&, int /*x*/, int /*y*/, int /*w*/, int /*h*/, int /*srcX*/,
                         int /*srcY*/, int /*srcW*/, int /*srcH*/, const uint8_t* /*dib*/, size_t /*size*/,
                         DWORD /*rop*/) {}
};

struct DcObject final : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Dc;
    HandleKind kind() const override { return Kind; }
    DcState state;
    std::vector<DcState> saved;
    std::unique_ptr<Device> device;
};

// Makes a DC that draws on the given device, with the stock objects selected.
HDC createDC(std::unique_ptr<Device> device);
DcObject* dcObject(HDC hdc);
Device* dcDevice(HDC hdc);

} // namespace zp
