/*
 * Squeezes a text horizontally when it is wider than the label's contents, and otherwise leaves
 * the painting to QLabel.
 */
#include "fitting_label.h"

#include <QPainter>

namespace zg {

int FittingLabel::textWidth() const { return fontMetrics().horizontalAdvance(text()); }

bool FittingLabel::narrowed() const { return textWidth() > contentsRect().width(); }

void FittingLabel::paintEvent(QPaintEvent* e) {
    if (!narrowed()) {
        QLabel::paintEvent(e);
        return;
    }
    const QRect r = contentsRect();
    const int w = textWidth();
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.translate(r.left(), 0);
    // A text of 200 pixels in 150 is scaled by 0.75. Here w exceeds the width, so it is not zero.
    p.scale(double(r.width()) / w, 1);
    p.drawText(QRect(0, r.top(), w, r.height()), int(alignment()), text());
}

} // namespace zg
