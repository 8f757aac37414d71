#include "twips.h"

#include "text_render.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace zg {

double screenDpi() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

int tw(int twips) { return int(std::lround(twips * screenDpi() / 1440.0)); }
int toTwips(int pixels) { return int(std::lround(pixels * 1440.0 / screenDpi())); }

QRect twRect(int x, int y, int w, int h) {
    // The right and bottom edges are rounded on their own, so that parts laid edge to edge stay so.
    int l = tw(x), t = tw(y);
    return QRect(l, t, tw(x + w) - l, tw(y + h) - t);
}

QFont faceFont(const char* faceUtf8, double points) {
    QFont f(zp::familyForFace(QString::fromUtf8(faceUtf8)));
    f.setPointSizeF(points);
    return f;
}

} // namespace zg
