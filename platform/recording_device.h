// A device that draws nothing and remembers every call made on its DC, for tests that look at what a
// drawing does through GDI.
#pragma once
#include "device.h"

#include <string>
#include <vector>

namespace zp {

struct RecordedCall {
    std::string name;      // "Polyline", "Rectangle", "TextOut", "SelectObject", "SetMapMode", ...
    std::vector<int> args; // the call's integer arguments (for Polyline: x0, y0, x1, y1, ...)
    std::string text;      // TextOut bytes (code page 932)
    LOGPEN pen{};          // pen, brush and font selected when a drawing call was made
    LOGBRUSH brush{};
    LOGFONT font{};
    HGDIOBJ object = 0; // SelectObject / DeleteObject: the handle
};

class RecordingDevice final : public Device {
public:
    explicit RecordingDevice(int dpi = 96, int width = 1123, int height = 794, int technology = DT_RASDISPLAY)
        : dpi_(dpi), width_(width), height_(height), technology_(technology) {}
    std::vector<RecordedCall> calls;

    int caps(int index) const override;
    void stateChanged(const DcState&, StateOp, const int* args, int nargs) override;
    void objectDeleted(HGDIOBJ obj) override;
    void polyline(const DcState&, const POINT* pts, int n) override;
    void lineTo(const DcState& st, int x, int y) override;
    void polygon(const DcState&, const POINT* pts, int n) override;
    void polyPolygon(const DcState&, const POINT* pts, const int16_t* counts, int npolys) override;
    void rectangle(const DcState&, int l, int t, int r, int b) override;
    void roundRect(const DcState&, int l, int t, int r, int b, int w, int h) override;
    void ellipse(const DcState&, int l, int t, int r, int b) override;
    void arc(const DcState&, ArcKind, int l, int t, int r, int b, int x1, int y1, int x2, int y2) override;
    void setPixel(const DcState&, int x, int y, COLORREF c) override;
    void patBlt(const DcState&, int x, int y, int w, int h, DWORD rop) override;
    void textOut(const DcState&, int x, int y, UINT options, const RECT* rc, const char* s, int len,
                 const int16_t* dx) override;
    // A fixed extent, so tests do not depend on installed fonts: every byte is half the font height wide.
    DWORD textExtent(const DcState&, const char* s, int len) override;

    // The calls of one name, in order.
    std::vector<RecordedCall> named(const std::string& name) const;

private:
    void add(const DcState& st, std::string name, std::vector<int> args);
    int dpi_, width_, height_, technology_;
};

// A DC over a new recording device; the device stays owned by the DC.
HDC createRecordingDC(RecordingDevice** device, int dpi = 96);

} // namespace zp
