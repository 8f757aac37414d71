/*
 * Measures a drawing by running it through a QPainter whose engine paints nothing. Each primitive
 * reaches the engine, is mapped to device pixels, widened by its pen, cut by clip and page, and
 * joined to one rectangle. That rectangle lives in the BoundsDevice, and the engine holds only a
 * pointer to it. A caller makes the DC with createBoundsDC, draws on it and then reads the result
 * with drawnBounds.
 */
#include "bounds_device.h"

#include "device_units.h"

#include <QPaintEngine>
#include <QPainterPath>

#include <cmath>

namespace zp {

namespace {

// Takes every primitive in the painter's coordinates and widens the box by what it covers on the page.
class BoundsPaintEngine final : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating transforms and the like, so shapes
    // arrive untransformed and the engine maps them itself.
    BoundsPaintEngine(QRectF page, QRect* drawn) : QPaintEngine(AllFeatures), page_(page), drawn_(drawn) {}

    bool begin(QPaintDevice*) override {
        setActive(true);
        return true;
    }
    bool end() override {
        setActive(false);
        return true;
    }
    Type type() const override { return QPaintEngine::User; }
    // No state is stored here: the drawing functions read pen, brush, transform and clip from the
    // painter when they run.
    void updateState(const QPaintEngineState&) override {}

    void drawPath(const QPainterPath& path) override {
        const QPainter* p = painter();
        const bool fill = p->brush().style() != Qt::NoBrush, stroke = p->pen().style() != Qt::NoPen;
        if (path.isEmpty() || !(fill || stroke)) return;
        // The path is mapped before its box is taken; under a rotation, mapping the box instead
        // would give a larger one.
        add(p->deviceTransform().map(path).boundingRect(), stroke);
    }
    void drawPolygon(const QPointF* pts, int n, PolygonDrawMode mode) override {
        if (n <= 0) return;
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(pts, pts + n)));
        const QPainter* p = painter();
        const bool stroke = p->pen().style() != Qt::NoPen;
        // An open polyline has no inside, so without a pen it covers nothing even when a brush is
        // set.
        const bool fill = mode != PolylineMode && p->brush().style() != Qt::NoBrush;
        if (!(fill || stroke)) return;
        add(p->deviceTransform().map(path).boundingRect(), stroke);
    }
    void drawPolygon(const QPoint* pts, int n, PolygonDrawMode mode) override {
        QList<QPointF> f;
        for (int i = 0; i < n; ++i) f.push_back(QPointF(pts[i]));
        drawPolygon(f.data(), n, mode);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { addImage(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        addImage(r);
    }
    // Text comes in as the outlines of its glyphs (the base class fills them as a path), so the box is
    // the ink's and not the cell's.
    void drawTextItem(const QPointF& at, const QTextItem& ti) override { QPaintEngine::drawTextItem(at, ti); }

private:
    void addImage(const QRectF& r) {
        if (r.isEmpty()) return;
        add(painter()->deviceTransform().mapRect(r), false);
    }

    // A shape's box in device pixels, widened by half the pen for an outline (round caps and joins
    // reach that far in every direction), cut by the clip and the page, to whole pixels.
    void add(QRectF box, bool stroked) {
        const QPainter* p = painter();
        if (stroked) {
            const QTransform& t = p->deviceTransform();
            double w = p->pen().widthF();
            // The root of the determinant is the mean scale: a pen of width 2 under a scale of 3
            // gives sqrt(9) = 3, a width of 6 and a margin of 3. A cosmetic pen is already in
            // device pixels.
            if (!p->pen().isCosmetic()) w *= std::sqrt(std::fabs(t.determinant()));
            // A pen of width 0 still draws a line one pixel wide, so the margin is at least 0.5.
            const double half = std::max(w, 1.0) / 2;
            box.adjust(-half, -half, half, half);
        }
        // The painter gives the clip in its own coordinates, so it is mapped as the shape was. A
        // clip that is not a rectangle counts by its box.
        if (p->hasClipping()) box &= p->deviceTransform().mapRect(p->clipBoundingRect());
        box &= page_;
        if (box.isEmpty() && !(box.width() > 0 || box.height() > 0)) return;
        // The corners of a QRect are both inclusive, hence the - 1: 9.5 to 20.5 covers pixels 9 to
        // 20, and 10 to 20 covers 10 to 19.
        const QRect px(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                       QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
        if (px.isValid()) *drawn_ |= px;
    }

    QRectF page_;
    QRect* drawn_;
};

class BoundsPaintDevice final : public QPaintDevice {
public:
    BoundsPaintDevice(int width, int height, int dpi, QRect* drawn)
        : width_(width), height_(height), dpi_(dpi), engine_(QRectF(0, 0, width, height), drawn) {}
    // Qt asks for a writable engine through a const function, so the const of the member is cast
    // away.
    QPaintEngine* paintEngine() const override { return const_cast<BoundsPaintEngine*>(&engine_); }

protected:
    int metric(PaintDeviceMetric m) const override {
        if (std::optional<int> v = pageDeviceMetric(m, width_, height_, dpi_)) return *v;
        return QPaintDevice::metric(m);
    }

private:
    int width_, height_, dpi_;
    BoundsPaintEngine engine_;
};

} // namespace

// DrawnBox is the first base, so the rectangle exists before the surface gets its address and
// outlasts the painter. The cast names the base's field, which the method drawn() would otherwise
// hide.
BoundsDevice::BoundsDevice(double widthMm, double heightMm, int dpi)
    : VectorPageDevice(std::make_unique<BoundsPaintDevice>(pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi),
                                                           dpi, &static_cast<DrawnBox*>(this)->drawn),
                       dpi, pixelsFor(widthMm, dpi), pixelsFor(heightMm, dpi)) {}

HDC createBoundsDC(double widthMm, double heightMm, int dpi) {
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
    if (!(widthMm > 0) || !(heightMm > 0) || dpi <= 0) return 0;
    auto device = std::make_unique<BoundsDevice>(widthMm, heightMm, dpi);
    if (!device->isOpen()) return 0;
    return createDC(std::move(device));
}

QRect drawnBounds(HDC hdc) {
    // The cast gives null for a DC over another kind of device, and the answer is then an empty
    // box.
    auto* device = dynamic_cast<BoundsDevice*>(dcDevice(hdc));
    return device ? device->drawn() : QRect();
}

} // namespace zp
