#include "canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace zg {

QColor canvasGrey() { return QColor(224, 224, 224); }

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setFocusPolicy(Qt::ClickFocus);
    // Every pixel comes from the image: Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The image has the screen's own pixels: on a screen of more than one pixel to the point the graph is
// drawn at that resolution, not drawn small and blown up.
QSize Canvas::pixelSize() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(std::max(1, int(std::ceil(width() * ratio))), std::max(1, int(std::ceil(height() * ratio))));
}

QImage Canvas::fresh(bool inPaint) const {
    QImage img(pixelSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(devicePixelRatioF());
    img.fill(canvasGrey());
    if (render_) render_(img, inPaint);
    return img;
}

QImage Canvas::snapshot() { return fresh(false); }

void Canvas::redraw() {
    if (keepsImage_) image_ = fresh(false);
    update();
}

void Canvas::setKeepsImage(bool keep) {
    keepsImage_ = keep;
    if (!keep) image_ = QImage();
}

void Canvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!keepsImage_) {
        p.drawImage(QPointF(0, 0), fresh(true));
        return;
    }
    if (image_.size() != pixelSize() || image_.devicePixelRatio() != devicePixelRatioF())
        image_ = fresh(true);
    const qreal ratio = image_.devicePixelRatio();
    const QRectF r = e->rect();
    p.drawImage(r, image_, QRectF(r.topLeft() * ratio, r.size() * ratio));
}

} // namespace zg
