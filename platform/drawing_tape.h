// A device that keeps the drawing calls made on its DC and draws them later on another device, a band
// of rows at a time: the drawing is worked out once (curves, their clipping, text layout) and only the
// painting is done again for each band. What the DC asks (capabilities, text extents) is answered by
// the device it is to be drawn on, so the calls are those a DC over that device would have received.
#pragma once
#include "device.h"
#include "painter_device.h"

#include <vector>

namespace zp {

class DrawingTape final : public Device {
public:
    // target must outlive the tape.
    explicit DrawingTape(PainterDevice& target) : target_(target) {}

    int caps(int index) const override { return target_.caps(index); }
    void polyline(const DcState&, const POINT* pts, int n) override;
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
    DWORD textExtent(const DcState& st, const char* s, int len) override {
        return target_.textExtent(st, s, len);
    }
    void drawDib(const DcState&, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                 const uint8_t* dib, size_t size, DWORD rop) override;

    // Every call again on the target, painting only rows top .. bottom: they come out as they would
    // from the calls made on the target itself.
    void play(int top, int bottom);

private:
    enum class Kind : uint8_t {
        Polyline,
        Polygon,
        PolyPolygon,
        Rectangle,
        RoundRect,
        Ellipse,
        Arc,
        SetPixel,
        PatBlt,
        TextOut,
        DrawDib
    };
    struct Call {
        Kind kind;
        uint32_t state;  // into states_
        int args[10];    // the call's numbers, as many as it has
        uint32_t at = 0; // where its points, texts or bitmap begin in their store
        uint32_t count = 0;
        uint32_t extraAt = 0; // polygon counts or text advances, in shorts_
        uint32_t extraCount = 0;
        // The rows of the device a polyline may paint, pen and all; every row for the other calls.
        double rowLo = -1e300, rowHi = 1e300;
    };
    Call& add(const DcState& st, Kind kind);

    PainterDevice& target_;
    std::vector<DcState> states_; // the DC's state at each call, once for each state it had
    const DcState* lastState_ = nullptr;
    uint32_t lastGeneration_ = 0;
    std::vector<Call> calls_;
    std::vector<POINT> points_;
    std::vector<int16_t> shorts_;
    std::vector<uint8_t> bytes_; // texts and bitmaps
};

// A DC over a new tape for target; the tape stays owned by the DC.
HDC createTapeDC(PainterDevice& target, DrawingTape** tape);

} // namespace zp
