/*
 * Draws logical GDI-style shapes, text and bitmaps through a QPainter, or straight into the pixels
 * of a QImage where the result matches. The shape, text and blit calls go through sync, which
 * copies the DC state into the painter and caches the transform, pen, brush and the choice of
 * target. Coordinates are then mapped to device pixels and handed either to the painter or to the
 * stroke rasterizer. Drawing code that changes the painter afterwards must put it back, because
 * sync does nothing while the state is unchanged. RasterDevice adds the painter and the image to
 * this, and the functions at the end wrap it in DC handles.
 */
#include "painter_device.h"

#include "dib.h"
#include "qtapp.h"
#include "text_render.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace zp {

// A COLORREF keeps red in its lowest byte, so 0x0000FF becomes pure red; the macros take care of
// that order.
QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

PainterDevice::PainterDevice(QPainter* painter, int dpiX, int dpiY, int widthPx, int heightPx, int technology)
    : painter_(painter), dpiX_(dpiX), dpiY_(dpiY), width_(widthPx), height_(heightPx),
      technology_(technology) {}

PainterDevice::~PainterDevice() = default;

// The hint is set in sync, so the generation is overwritten to make the next drawing call apply
// the whole state again.
void PainterDevice::setAntialiasing(bool on) {
    antialias_ = on;
    syncedGeneration_ = ~0u;
}

// Limits drawing to the device rows top to bottom, both included: 10 and 19 give a height of 10.
// The painter gets the limit as a clip region in sync, while the direct rasterizer must be told
// separately because it does not look at the painter's clip.
void PainterDevice::setRows(int top, int bottom) {
    someRows_ = true;
    rows_ = QRect(0, top, std::max(1, width_), bottom - top + 1);
    raster_.setRows(top, bottom);
    syncedGeneration_ = ~0u;
}

int PainterDevice::caps(int index) const {
    switch (index) {
    case DRIVERVERSION: return 0x300;
    case TECHNOLOGY: return technology_;
    // Physical size in millimetres from pixels and resolution: 960 pixels at 96 dpi give 254. The
    // dpi must not be zero.
    case HORZSIZE: return int(std::lround(width_ * 25.4 / dpiX_));
    case VERTSIZE: return int(std::lround(height_ * 25.4 / dpiY_));
    case HORZRES: return width_;
    case VERTRES: return height_;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return -1;
    case ASPECTX: return 36;
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return dpiX_;
    case LOGPIXELSY: return dpiY_;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800; // bitblt, scaling, stretchblt
    case SIZEPALETTE: return 0;
    default: return 0;
    }
}

namespace {

// R2_BLACK, R2_WHITE and R2_NOP also end in the default. They need no raster operation, since
// applyPen and applyBrush replace the colour for the first two and drop pen and brush for the
// third.
QPainter::CompositionMode compositionFor(int rop2) {
    switch (rop2) {
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

Qt::BrushStyle hatchStyle(int hatch) {
    switch (hatch) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    case 5: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

} // namespace

// Turns the pen of the DC into a QPen and into the flags and values the direct rasterizer uses. At
// most one of noPen_, widePen_ and thinPen_ is set; a dashed one-pixel pen sets none of them,
// which leaves it to the painter. With no pen, penWidth_ and penColor_ keep their old values, so
// check noPen_ before reading them.
void PainterDevice::applyPen(const DcState& st) {
    const LOGPEN& lp = st.penAttr;
    widePen_ = thinPen_ = false;
    noPen_ = lp.style == PS_NULL || st.rop2 == R2_NOP;
    if (noPen_) {
        pen_ = QPen(Qt::NoPen);
        painter_->setPen(pen_);
        return;
    }
    COLORREF c = st.rop2 == R2_BLACK ? 0 : st.rop2 == R2_WHITE ? 0xffffff : lp.color;
    double w = std::fabs(lp.width * st.scaleX());
    // Width 0, or a width scaled below a pixel such as 2 at scale 0.4, still draws one pixel.
    // After this, w <= 1 below means exactly 1.
    if (w < 1) w = 1;
    QPen pen(toQColor(c), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Styled lines exist only one pixel wide; wider pens always draw solid.
    if (w <= 1 && lp.style >= PS_DASH && lp.style <= PS_DASHDOTDOT) {
        // Lengths alternate dash and gap in units of the pen width, which is 1 here and so means
        // pixels. The order follows PS_DASH to PS_DASHDOTDOT, as the style is used as an index.
        // Flat caps are needed because round ones would extend each dash into its gap.
        static const QList<qreal> patterns[] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(patterns[lp.style - PS_DASH]);
    }
    widePen_ = w > 1;
    thinPen_ = !widePen_ && (lp.style == PS_SOLID || lp.style == PS_INSIDEFRAME);
    penWidth_ = w;
    penColor_ = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    pen_ = pen;
    painter_->setPen(pen);
}

void PainterDevice::applyBrush(const DcState& st) {
    const LOGBRUSH& lb = st.brushAttr;
    noBrush_ = lb.style == BS_NULL || st.rop2 == R2_NOP;
    // An absent brush counts as solid, so shapes with nothing to fill can still take the direct
    // path. Code on that path therefore tests noBrush_ before it uses brushColor_.
    solidBrush_ = noBrush_ || lb.style != BS_HATCHED;
    if (noBrush_) {
        brush_ = QBrush();
        painter_->setBrush(brush_);
        return;
    }
    COLORREF c = st.rop2 == R2_BLACK ? 0 : st.rop2 == R2_WHITE ? 0xffffff : lb.color;
    brushColor_ = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    brush_ = QBrush(toQColor(c), lb.style == BS_HATCHED ? hatchStyle(lb.hatch) : Qt::SolidPattern);
    painter_->setBrush(brush_);
}

// Brings the painter and the cached members in line with the DC state. It must run before
// toDevice_, pen_, brush_ or direct_ are used.
void PainterDevice::sync(const DcState& st) {
    // Both the generation and the address must match, since two states can carry the same
    // generation number. A change to a state has no effect here unless its generation changes too.
    if (st.generation == syncedGeneration_ && &st == syncedState_) return;
    syncedGeneration_ = st.generation;
    syncedState_ = &st;
    toDevice_ = st.toDevice();
    painter_->setRenderHint(QPainter::Antialiasing, antialias_ && st.rop2 == R2_COPYPEN);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    // Raster operations combine with pixels already there, so they are set only when the painter
    // draws on an image.
    if (painter_->device() && painter_->device()->devType() == QInternal::Image)
        painter_->setCompositionMode(compositionFor(st.rop2));
    if (someRows_)
        painter_->setClipRegion(st.clipped ? st.clip.intersected(rows_) : QRegion(rows_));
    else if (st.clipped)
        painter_->setClipRegion(st.clip);
    else
        painter_->setClipping(false);
    applyPen(st);
    applyBrush(st);
    // Straight into the pixels only where that looks the same as the painter: antialiased, copying the
    // pen, and inside one clip rectangle (or none).
    direct_ = nullptr;
    QPaintDevice* target = painter_->device();
    if (antialias_ && st.rop2 == R2_COPYPEN && target && target->devType() == QInternal::Image &&
        (!st.clipped || st.clip.rectCount() <= 1)) {
        auto* image = static_cast<QImage*>(target);
        if (StrokeRaster::handles(*image)) {
            // An empty clip region passes the test above with zero rectangles; its bounding
            // rectangle is empty too, so direct drawing then touches nothing. The row limit is not
            // part of this rectangle, because raster_ holds it.
            direct_ = image;
            directClip_ = st.clipped ? st.clip.boundingRect().intersected(image->rect()) : image->rect();
        }
    }
}

// Draws a closed outline into the image. It does nothing without a pen or with a dashed one, so
// callers handle dashed pens themselves.
void PainterDevice::drawOutline(const QPointF* pts, int n) {
    if (widePen_)
        raster_.stroke(*direct_, directClip_, pts, n, true, penWidth_, penColor_);
    else if (thinPen_)
        raster_.thinLine(*direct_, directClip_, pts, n, true, penColor_);
}

// Lets the painter fill a shape whose outline is drawn separately. The pen is put back because the
// next call with the same state skips sync and would otherwise draw without one.
template <class Fill> void PainterDevice::fillWithoutPen(Fill fill) {
    if (noBrush_) return;
    painter_->setPen(Qt::NoPen);
    fill();
    painter_->setPen(pen_);
}

// Maps points with scale and offset only, so toDevice_ must not rotate or shear. The result lives
// in a shared buffer that grows but never shrinks, and the next call overwrites it: use or copy
// the points before mapping more.
const QPointF* PainterDevice::mapPoints(const DcState& st, const POINT* pts, int n) {
    (void)st;
    if (int(mapped_.size()) < n) mapped_.resize(n);
    const double m11 = toDevice_.m11(), m22 = toDevice_.m22(), dx = toDevice_.dx(), dy = toDevice_.dy();
    for (int i = 0; i < n; ++i) mapped_[i] = QPointF(pts[i].x * m11 + dx, pts[i].y * m22 + dy);
    return mapped_.data();
}

// The box of a shape in device pixels: the outline runs through the pixels of the left and top edge and
// the pixels just inside the right and bottom edge.
QRectF PainterDevice::mapRect(const DcState&, int l, int t, int r, int b) const {
    // Normalizing first makes the shrink below apply to the right and bottom device edges even
    // when an axis is flipped. A box mapped to 0 to 10 becomes 0 to 9, and one narrower than a
    // pixel keeps its size.
    QRectF box = QRectF(toDevice_.map(QPointF(l, t)), toDevice_.map(QPointF(r, b))).normalized();
    if (box.width() >= 1) box.setRight(box.right() - 1);
    if (box.height() >= 1) box.setBottom(box.bottom() - 1);
    return box;
}

void PainterDevice::polyline(const DcState& st, const POINT* pts, int n) {
    sync(st);
    const QPointF* m = mapPoints(st, pts, n);
    if (strokesDirect())
        raster_.stroke(*direct_, directClip_, m, n, false, penWidth_, penColor_);
    else if (thinDirect())
        raster_.thinLine(*direct_, directClip_, m, n, false, penColor_);
    else
        painter_->drawPolyline(m, n);
}

void PainterDevice::polygon(const DcState& st, const POINT* pts, int n) {
    sync(st);
    const QPointF* m = mapPoints(st, pts, n);
    const Qt::FillRule rule = st.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    if (!fillsDirect() || !outlinesDirect()) {
        painter_->drawPolygon(m, n, rule);
        return;
    }
    // The rasterizer is tried first for a solid fill; when fillConvex returns false, or the brush
    // is hatched, the painter fills instead. The outline follows, so it lies on top of the fill.
    if (!noBrush_ && !(solidBrush_ && raster_.fillConvex(*direct_, directClip_, m, n, brushColor_)))
        fillWithoutPen([&] { painter_->drawPolygon(m, n, rule); });
    drawOutline(m, n);
}

void PainterDevice::polyPolygon(const DcState& st, const POINT* pts, const int16_t* counts, int npolys) {
    sync(st);
    // All polygons go into one path so that the fill rule works across them: with odd-even
    // filling, a polygon inside another leaves a hole. Drawing them one by one would fill it.
    QPainterPath path;
    path.setFillRule(st.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    int k = 0;
    for (int i = 0; i < npolys; ++i) {
        const QPointF* m = mapPoints(st, pts + k, counts[i]);
        // The points are copied into the path here, before the next mapPoints call reuses the
        // buffer.
        path.addPolygon(QPolygonF(QList<QPointF>(m, m + counts[i])));
        path.closeSubpath();
        // The polygons lie one after the other in pts: counts of 4 and 3 read points 0 to 3, then
        // 4 to 6.
        k += counts[i];
    }
    painter_->drawPath(path);
}

void PainterDevice::rectangle(const DcState& st, int l, int t, int r, int b) {
    sync(st);
    const QRectF box = mapRect(st, l, t, r, b);
    if (!fillsDirect() || !solidBrush_) {
        painter_->drawRect(box);
        return;
    }
    if (!noBrush_) raster_.fillRect(*direct_, directClip_, box, brushColor_);
    if (noPen_) return;
    if (!outlinesDirect()) { // styled pens stay the painter's
        // The interior is already filled, so the painter may draw only the outline. The brush is
        // restored because sync may be skipped next time.
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(box);
        painter_->setBrush(brush_);
        return;
    }
    const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    drawOutline(corners, 4);
}

void PainterDevice::roundRect(const DcState& st, int l, int t, int r, int b, int w, int h) {
    sync(st);
    // w and h are the full width and height of the corner ellipse, while Qt takes radii, hence the
    // halving.
    double rx = std::fabs(w * st.scaleX()) / 2, ry = std::fabs(h * st.scaleY()) / 2;
    painter_->drawRoundedRect(mapRect(st, l, t, r, b), rx, ry, Qt::AbsoluteSize);
}

void PainterDevice::ellipse(const DcState& st, int l, int t, int r, int b) {
    sync(st);
    const QRectF box = mapRect(st, l, t, r, b);
    if (!fillsDirect() || !solidBrush_ || !outlinesDirect()) {
        painter_->drawEllipse(box);
        return;
    }
    // A width of 0 stands for no outline, which also keeps a stale penWidth_ from being used.
    const double outline = noPen_ ? 0 : penWidth_;
    if (raster_.ellipse(*direct_, directClip_, box, outline, penColor_, !noBrush_, brushColor_)) return;
    // A sliver of an ellipse: filled by the painter, its outline through enough points that no chord
    // strays a twentieth of a pixel from the curve.
    fillWithoutPen([&] { painter_->drawEllipse(box); });
    if (noPen_) return;
    const double rx = box.width() / 2, ry = box.height() / 2;
    // A chord of n equal steps strays about r * pi^2 / (2 * n^2) from the curve, and solving that
    // for 1/20 gives pi * sqrt(10 * r). A radius of 40 needs 63 points. The lower limit of 8 keeps
    // tiny shapes round, and the upper one bounds the work for huge ones.
    const int n = std::clamp(int(std::ceil(M_PI * std::sqrt(10 * std::max(rx, ry)))), 8, 2000);
    if (int(outline_.size()) < n) outline_.resize(n);
    const QPointF c = box.center();
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        outline_[i] = QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
    }
    drawOutline(outline_.data(), n);
}

void PainterDevice::arc(const DcState& st, ArcKind kind, int l, int t, int r, int b, int x1, int y1, int x2,
                        int y2) {
    sync(st);
    QRectF box = mapRect(st, l, t, r, b);
    // mapRect takes a pixel off each side length, so a box one pixel wide or high arrives here
    // with a side of 0 and draws nothing.
    if (box.width() <= 0 || box.height() <= 0) return;
    QPointF c = box.center();
    double rx = box.width() / 2, ry = box.height() / 2;
    // The arc runs counter-clockwise on the page from the ray through the first point to the ray through
    // the second; Qt wants the ellipse's own parameter angles.
    auto paramAngle = [&](int x, int y) {
        QPointF p = toDevice_.map(QPointF(x, y)) - c;
        // y is negated because device rows grow downwards while Qt's angles run counter-clockwise.
        // Scaling by the other radius turns the ray into the parameter angle: with radii 20 and
        // 10, the offset (20, -10) gives 45 degrees, though the ray itself rises only about 27.
        return std::atan2(-p.y() * rx, p.x() * ry) * 180 / M_PI;
    };
    double a1 = paramAngle(x1, y1), a2 = paramAngle(x2, y2);
    // A negative span wraps round: from 90 to 0 degrees gives -90 and then 270. Two points on the
    // same ray give 0 and become 360, the full ellipse.
    double span = a2 - a1;
    while (span <= 0) span += 360;
    // Qt counts arc angles in sixteenths of a degree, so 270 degrees becomes 4320.
    int qa = int(std::lround(a1 * 16)), qs = int(std::lround(span * 16));
    switch (kind) {
    case ArcKind::Arc: painter_->drawArc(box, qa, qs); break;
    case ArcKind::Chord: painter_->drawChord(box, qa, qs); break;
    case ArcKind::Pie: painter_->drawPie(box, qa, qs); break;
    }
}

void PainterDevice::setPixel(const DcState& st, int x, int y, COLORREF c) {
    sync(st);
    QPointF p = toDevice_.map(QPointF(x, y));
    // Rounding down to whole coordinates makes the rectangle cover exactly one device pixel,
    // whatever the scale.
    painter_->fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), toQColor(c));
}

// Fills the whole mapped rectangle, without the one-pixel shrink of mapRect, and shifts it by half
// a pixel just as drawDib does, so that both cover the same area for the same arguments. Negative
// sizes are allowed, since the box is normalized.
void PainterDevice::patBlt(const DcState& st, int x, int y, int w, int h, DWORD rop) {
    sync(st);
    QRectF box = QRectF(toDevice_.map(QPointF(x, y)), toDevice_.map(QPointF(x + w, y + h)))
                     .normalized()
                     .translated(-0.5, -0.5);
    // The cases below change the composition mode, and the hint changes as well. Save and restore
    // keep the painter as sync left it, which its cache relies on.
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    switch (rop) {
    case 0x00000042: painter_->fillRect(box, Qt::black); break; // BLACKNESS
    case 0x00FF0062: painter_->fillRect(box, Qt::white); break; // WHITENESS
    case 0x00550009:                                            // DSTINVERT
        if (painter_->device() && painter_->device()->devType() == QInternal::Image) {
            painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
            painter_->fillRect(box, Qt::white);
        }
        break;
    case 0x005A0049: // PATINVERT
        if (painter_->device() && painter_->device()->devType() == QInternal::Image) {
            painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter_->fillRect(box, toQColor(st.brushAttr.color));
        }
        break;
    default: // PATCOPY and the rest
        if (st.brushAttr.style != BS_NULL) painter_->fillRect(box, painter_->brush());
        break;
    }
    painter_->restore();
}

void PainterDevice::textOut(const DcState& st, int x, int y, UINT options, const RECT* rc, const char* s,
                            int len, const int16_t* dx) {
    sync(st);
    paintText(*painter_, st, toDevice_, dpiY_, x, y, options, rc, s, len, dx);
}

// Draws part of a device-independent bitmap, scaled, mirrored and cut to the part that exists.
// Unreadable data and empty rectangles draw nothing.
void PainterDevice::drawDib(const DcState& st, int x, int y, int w, int h, int srcX, int srcY, int srcW,
                            int srcH, const uint8_t* dib, size_t size, DWORD rop) {
    // Some operations need no bitmap at all, so this test comes before dib is read.
    if (!ropUsesSource(rop)) {
        patBlt(st, x, y, w, h, rop);
        return;
    }
    DibInfo info;
    if (w == 0 || h == 0 || srcW == 0 || srcH == 0 || !readDibInfo(dib, size, &info)) return;
    QImage picture = decodeDib(dib, size);
    if (picture.isNull()) return;
    // The picture is mirrored where the source and the destination run opposite ways on the device.
    bool flipX = srcW < 0, flipY = srcH < 0;
    if (srcW < 0) {
        // A negative width runs left from srcX: 10 with width -4 becomes 6 with width 4, and flipX
        // remembers the direction.
        srcX += srcW;
        srcW = -srcW;
    }
    if (srcH < 0) {
        srcY += srcH;
        srcH = -srcH;
    }
    // The source rows of a bottom-up bitmap count from its bottom row.
    int top = info.topDown ? srcY : info.height - srcY - srcH;
    QRect source = QRect(srcX, top, srcW, srcH).intersected(picture.rect());
    if (source.isEmpty()) return;
    sync(st);
    QPointF a = toDevice_.map(QPointF(x, y)), b = toDevice_.map(QPointF(x + w, y + h));
    // Toggling rather than setting lets two reversals cancel out, so a source and a destination
    // that both run backwards draw unmirrored.
    if (a.x() > b.x()) flipX = !flipX;
    if (a.y() > b.y()) flipY = !flipY;
    QRectF target = QRectF(a, b).normalized().translated(-0.5, -0.5);
    // The part of the source rectangle that lies outside the bitmap draws nothing.
    double sx = target.width() / srcW, sy = target.height() / srcH;
    QRect wanted(srcX, top, srcW, srcH);
    // Shrinks the target by the same share as the source lost. With srcX -5, srcW 20 and a target
    // 40 wide, the scale is 2, so the picture starts 10 pixels in and is 30 wide.
    QRectF part(target.left() + (source.left() - wanted.left()) * sx,
                target.top() + (source.top() - wanted.top()) * sy, source.width() * sx, source.height() * sy);
    // When mirrored, the missing strip belongs on the opposite side. In a target from 0 to 40, a
    // part from 10 to 40 moves to 0 to 30.
    if (flipX) part.moveLeft(target.left() + target.right() - part.right());
    if (flipY) part.moveTop(target.top() + target.bottom() - part.bottom());
    QImage piece = picture.copy(source).mirrored(flipX, flipY);
    bool toImage = painter_->device() && painter_->device()->devType() == QInternal::Image;
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, st.stretchMode == 4); // HALFTONE
    painter_->setRenderHint(QPainter::Antialiasing, false);
    switch (rop) {
    case SRCPAINT:
        if (toImage) painter_->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    case SRCAND:
        if (toImage) painter_->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case SRCINVERT:
        if (toImage) painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    // piece is a separate copy, so inverting it and then copying it gives the inverted source. The
    // mode is set explicitly below because sync may have left a raster operation from rop2 in
    // place.
    case NOTSRCCOPY: piece.invertPixels(); [[fallthrough]];
    default: painter_->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
    painter_->drawImage(part, piece);
    painter_->restore();
}

DWORD PainterDevice::textExtent(const DcState& st, const char* s, int len) {
    // Measuring leaves the painter alone, so it skips sync and takes the transform from the state,
    // as toDevice_ may belong to another one.
    return measureText(st, st.toDevice(), dpiY_, s, len);
}

// Draws into an image the caller owns, which must not be null and must outlive the device. The
// base class only stores the painter's address, so painting begins in the body, once the members
// exist.
RasterDevice::RasterDevice(QImage* image, int dpiX, int dpiY)
    : PainterDevice(&painterStorage_, dpiX, dpiY, image->width(), image->height(), DT_RASDISPLAY),
      image_(image) {
    painterStorage_.begin(image_);
}

// Owns its image. Sizes below 1 are raised to 1, as an image without pixels cannot be painted on.
RasterDevice::RasterDevice(int width, int height, int dpiX, int dpiY)
    : PainterDevice(&painterStorage_, dpiX, dpiY, std::max(1, width), std::max(1, height), DT_RASDISPLAY),
      owned_(std::max(1, width), std::max(1, height), QImage::Format_RGB32), image_(&owned_) {
    // A new QImage has undefined pixels, so it is filled before painting begins.
    owned_.fill(Qt::white);
    // Qt stores resolution in dots per metre: 96 dpi becomes 3780.
    owned_.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
    owned_.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
    painterStorage_.begin(image_);
}

RasterDevice::~RasterDevice() {
    // A painter must stop before its image goes away. The destructor body runs before owned_ is
    // destroyed, which gives that order.
    if (painterStorage_.isActive()) painterStorage_.end();
}

HDC createRasterDC(QImage* image, int dpiX, int dpiY) {
    // The constructor reads the image's size straight away, so a null pointer has to be turned
    // away here; the caller gets a zero handle.
    if (!image || image->isNull()) return 0;
    return createDC(std::make_unique<RasterDevice>(image, dpiX, dpiY));
}

HDC createMemoryDC(int width, int height, int dpi) {
    return createDC(std::make_unique<RasterDevice>(width, height, dpi, dpi));
}

QImage* rasterImage(HDC hdc) {
    // Gives null for a DC whose device is not a RasterDevice, so callers must check the result.
    auto* d = dynamic_cast<RasterDevice*>(dcDevice(hdc));
    return d ? d->image() : nullptr;
}

} // namespace zp

HDC CreateCompatibleDC(HDC hdc) {
    // Only the resolution is taken over from hdc; the new DC starts with a bitmap of one pixel.
    // Without a DC, or with a resolution that is not positive, 96 dpi is used.
    int dpi = hdc ? GetDeviceCaps(hdc, LOGPIXELSX) : 96;
    return zp::createMemoryDC(1, 1, dpi > 0 ? dpi : 96);
}
