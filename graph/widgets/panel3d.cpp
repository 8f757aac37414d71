/*
 * Paints the panel in layers: grey over the whole area, then bevel rings from the edge inwards,
 * then the caption on top. The setters only store a value and ask for a repaint.
 */
#include "panel3d.h"

#include <QPainter>

namespace zg {

QColor windowGrey() { return QColor(192, 192, 192); }

Panel3D::Panel3D(QWidget* parent, Bevel outer, int bevelWidth)
    : QWidget(parent), outer_(outer), width_(bevelWidth) {
    setAutoFillBackground(false);
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), windowGrey());
    if (outer_ != Bevel::None) {
        QColor light = outer_ == Bevel::Raised ? Qt::white : QColor(128, 128, 128);
        QColor dark = outer_ == Bevel::Raised ? QColor(128, 128, 128) : Qt::white;
        for (int i = 0; i < width_; ++i) {
            // The last pixel is at size minus one. Dark lines come second and so own the two
            // corners they share with the light ones.
            int r = width() - 1 - i, b = height() - 1 - i;
            p.setPen(light);
            p.drawLine(i, i, r, i);
            p.drawLine(i, i, i, b);
            p.setPen(dark);
            p.drawLine(i, b, r, b);
            p.drawLine(r, i, r, b);
        }
    }
    if (!caption_.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

} // namespace zg
