// A paint device whose painting becomes an Enhanced Metafile: device pixels at a resolution become the
// metafile's units (the reference device is the page itself), shapes become polygons and polylines
// with geometric pens and solid brushes, text becomes Unicode text records in the font's family, and
// images become device-independent bitmaps. The metafile is written to the output when the painter
// ends.
#pragma once
#include <QIODevice>
#include <QPaintDevice>

#include <memory>

namespace zp {

class EmfPaintEngine;

class EmfPaintDevice final : public QPaintDevice {
public:
    // A page of widthMm x heightMm drawn in device pixels at dpi, stated as scale times its size (a
    // reduced copy); out must stay open until the painter ends.
    EmfPaintDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                   double scale = 1);
    ~EmfPaintDevice() override;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    int widthPx_, heightPx_, dpi_;
    std::unique_ptr<EmfPaintEngine> engine_;
};

// Record types and constants of the format that the writer uses and its readers look for.
namespace emf {
enum : uint32_t {
    HEADER = 1,
    POLYGON = 3,
    POLYLINE = 4,
    POLYPOLYGON = 8,
    EOF_ = 14,
    SETMAPMODE = 17,
    SETBKMODE = 18,
    SETPOLYFILLMODE = 19,
    SETTEXTALIGN = 22,
    SETTEXTCOLOR = 24,
    INTERSECTCLIPRECT = 30,
    SAVEDC = 33,
    RESTOREDC = 34,
    SELECTOBJECT = 37,
    CREATEBRUSHINDIRECT = 39,
    DELETEOBJECT = 40,
    STRETCHDIBITS = 81,
    EXTCREATEFONTINDIRECTW = 82,
    EXTTEXTOUTW = 84,
    EXTCREATEPEN = 95,
};
constexpr uint32_t Signature = 0x464D4520; // " EMF"
constexpr uint32_t StockNullBrush = 0x80000005;
constexpr uint32_t StockNullPen = 0x80000008;
} // namespace emf

} // namespace zp
