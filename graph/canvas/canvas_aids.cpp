/*
 * Paints the simple widgets laid over the canvas during editing; the line and the frame let mouse
 * events through to what lies below them.
 */
#include "canvas_aids.h"

#include <QPainter>

namespace zg {

LineAid::LineAid(QWidget* parent, QColor color) : QWidget(parent), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void LineAid::setLine(QPoint from, QPoint to) {
    from_ = from;
    to_ = to;
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
    update();
}

void LineAid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(color_);
    // The points are in the parent's coordinates; subtracting pos() makes them this widget's own.
    p.drawLine(from_ - pos(), to_ - pos());
}

FrameAid::FrameAid(QWidget* parent, QColor color) : QWidget(parent), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FrameAid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(color_);
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, so it is shrunk to
    // fit.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

HandleAid::HandleAid(QWidget* parent) : QWidget(parent) { hide(); }

void HandleAid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    // A white handle needs an edge to be seen on white paper.
    if (color_ == Qt::white) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace zg
