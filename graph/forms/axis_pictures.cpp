/*
 * Draws the small pictures of the axis forms and passes left clicks on them to callbacks. The
 * owner sets onClick and onDoubleClick, and the base class calls them from the mouse events. A
 * change of the chosen or marked state is stored and a repaint requested; the paint event then
 * picks colours and lines from that state.
 */
#include "axis_pictures.h"

#include "twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace zg {

// The palette is read at each call, so a changed palette shows at the next repaint.
QColor frameColor() { return QApplication::palette().color(QPalette::WindowText); }

// An unset callback is skipped, since calling an empty std::function throws. Other buttons are
// accepted as well, so no press goes on to the parent widget.
void ClickPicture::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && onClick) onClick();
    e->accept();
}

// Qt sends a normal press before the double click, so onClick has already run once when
// onDoubleClick is called.
void ClickPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
    e->accept();
}

AxisKindPicture::AxisKindPicture(int kind, QWidget* parent) : ClickPicture(parent), kind_(kind) {
    setObjectName(QString("JikuType%1").arg(kind));
}

void AxisKindPicture::setChosen(bool on) {
    chosen_ = on;
    update();
}

void AxisKindPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), chosen_ ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
    p.setPen(chosen_ ? QColor(Qt::white) : frameColor());
    const int side = tw(600);
    const QRect sq((width() - side) / 2, (height() - side) / 2, side, side);
    const int midX = sq.left() + side / 2, midY = sq.top() + side / 2;
    // Each kind is a set of lines: kind 4 is the left side with the horizontal middle, kind 7 the
    // full box with the vertical middle, kind 8 a bare cross. Kind 10 matches none of the tests
    // and stays an empty square.
    const bool box = kind_ == 3 || kind_ == 5 || kind_ == 7 || kind_ == 9;
    const bool bottom = box || kind_ == 0 || kind_ == 2 || kind_ == 6;
    const bool left = box || kind_ == 1 || kind_ == 2 || kind_ == 4;
    const bool hMiddle = kind_ == 4 || kind_ == 5 || kind_ == 8 || kind_ == 9;
    const bool vMiddle = kind_ == 6 || kind_ == 7 || kind_ == 8 || kind_ == 9;
    if (bottom) p.drawLine(sq.left(), sq.bottom(), sq.right(), sq.bottom());
    if (left) p.drawLine(sq.left(), sq.top(), sq.left(), sq.bottom());
    if (box) {
        p.drawLine(sq.left(), sq.top(), sq.right(), sq.top());
        p.drawLine(sq.right(), sq.top(), sq.right(), sq.bottom());
    }
    if (hMiddle) p.drawLine(sq.left(), midY, sq.right(), midY);
    if (vMiddle) p.drawLine(midX, sq.top(), midX, sq.bottom());
}

AxisSampleLine::AxisSampleLine(bool horizontal, QWidget* parent)
    : ClickPicture(parent), horizontal_(horizontal) {
    setCursor(Qt::PointingHandCursor);
}

void AxisSampleLine::setMarked(bool on) {
    marked_ = on;
    update();
}

QColor AxisSampleLine::lineColor() const { return marked_ ? QColor(0xFF, 0, 0) : frameColor(); }

void AxisSampleLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(lineColor(), 2));
    if (horizontal_)
        p.drawLine(0, height() / 2, width(), height() / 2);
    else
        p.drawLine(width() / 2, 0, width() / 2, height());
}

} // namespace zg
