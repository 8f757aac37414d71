#include "canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace zg {

QColor canvasGrey() { return QColor(224, 224, 224); }

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setFocusPolicy(Qt::ClickFocus);
    // Every pixel comes from the image: Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Canvas::fresh(bool inPaint) const {
    QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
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
        p.drawImage(0, 0, fresh(true));
        return;
    }
    if (image_.size() != size()) image_ = fresh(true);
    p.drawImage(e->rect(), image_, e->rect());
}

} // namespace zg
