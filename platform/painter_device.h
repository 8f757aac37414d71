// A device that paints with QPainter: the base of the raster, printer, PDF and SVG devices.
#pragma once
#include "device.h"
#include "stroke_raster.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace zp {

class PainterDevice : public Device {
public:
    // The painter must be active on its paint device for the device's whole life.
    PainterDevice(QPainter* painter, int dpiX, int dpiY, int widthPx, int heightPx, int technology);
    ~PainterDevice() override;

    int caps(int index) const override;
    void stateChanged(const DcState&, StateOp, const int*, int) override {}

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
    DWORD textExtent(const DcState&, const char* s, int len) override;
    void drawDib(const DcState&, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                 const uint8_t* dib, size_t size, DWORD rop) override;

    QPainter* painter() const { return painter_; }
    void setAntialiasing(bool on);
    // Only rows top .. bottom of the device are painted from now on, each as when all are.
    void setRows(int top, int bottom);

protected:
    // Brings the painter's pen, brush, clip and composition into line with the DC state.
    void sync(const DcState& st);
    void applyPen(const DcState& st);
    void applyBrush(const DcState& st);
    const QPointF* mapPoints(const DcState& st, const POINT* pts, int n);
    QRectF mapRect(const DcState& st, int l, int t, int r, int b) const;

    // Whether the current pen strokes straight into the image rather than through the painter.
    bool strokesDirect() const { return direct_ && widePen_ && painter_->worldTransform().isIdentity(); }
    bool fillsDirect() const { return direct_ && painter_->worldTransform().isIdentity(); }
    // Whether the current pen draws one-pixel lines straight into the image.
    bool thinDirect() const { return direct_ && thinPen_ && painter_->worldTransform().isIdentity(); }
    // Whether the outlines of shapes go straight into the image (or there are none), when they are filled so.
    bool outlinesDirect() const { return noPen_ || widePen_ || thinPen_; }
    // The closed outline through n points in the current pen, straight into the image.
    void drawOutline(const QPointF* pts, int n);
    // Fills with the painter alone, the pen set aside for the call.
    template <class Fill> void fillWithoutPen(Fill fill);

    QPainter* painter_;
    int dpiX_, dpiY_, width_, height_, technology_;
    bool antialias_ = true;
    bool someRows_ = false;
    QRect rows_;
    uint32_t syncedGeneration_ = ~0u;
    const DcState* syncedState_ = nullptr;
    QTransform toDevice_;
    std::vector<QPointF> mapped_;

    // Solid pens and plain fills on a 32-bit image go straight into its pixels, when the state allows.
    QImage* direct_ = nullptr; // the image, while the state draws antialiased, copying, in one clip rect
    QRect directClip_;
    QPen pen_;
    QBrush brush_;
    bool widePen_ = false; // a solid pen wider than a pixel
    bool thinPen_ = false; // a solid pen one pixel wide
    bool noPen_ = false;
    bool solidBrush_ = false; // a plain brush, or none
    bool noBrush_ = false;
    QRgb penColor_ = 0, brushColor_ = 0;
    double penWidth_ = 1;
    StrokeRaster raster_;
    std::vector<QPointF> outline_;
};

// The raster device: a DC over a QImage.
class RasterDevice final : public PainterDevice {
public:
    // Paints on an image the caller keeps alive for the life of the DC.
    RasterDevice(QImage* image, int dpiX, int dpiY);
    // Owns an image of the given size, cleared to white.
    RasterDevice(int width, int height, int dpiX, int dpiY);
    ~RasterDevice() override;
    QImage* image() const { return image_; }

private:
    QImage owned_;
    QImage* image_;
    QPainter painterStorage_;
};

// A DC over the caller's image, which must outlive the DC.
HDC createRasterDC(QImage* image, int dpiX, int dpiY);
// A memory DC over an image of its own, white, with the given size and resolution.
HDC createMemoryDC(int width, int height, int dpi);
// The image behind a raster DC, or nullptr.
QImage* rasterImage(HDC hdc);

QColor toQColor(COLORREF c);

} // namespace zp
