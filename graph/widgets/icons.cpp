/*
 * Draws the palette and toolbar pictures in code and paints the start-up logo straight into a
 * caller's painter. A requested index goes through a switch that paints on a transparent image,
 * and the public functions turn that image into a pixmap. Nothing is cached, so each call draws
 * again, and an index without a case gives a fully transparent picture. Picture coordinates are
 * pixels within the fixed sizes, while the logo takes twips and a scale. Pixmaps and text drawing
 * need the application object to exist first.
 */
#include "icons.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>

namespace zg {
namespace {

// A new QImage holds uninitialised memory, so the fill is what makes the unpainted part
// transparent.
QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// An arrow head at tip, pointing away from from.
void arrowHead(QPainter& p, QPointF from, QPointF tip, double len, double halfWidth) {
    QPointF d = tip - from;
    double n = std::hypot(d.x(), d.y());
    // Equal points give no direction, and the division below would be by zero.
    if (n == 0) return;
    // u runs along the arrow and v is u turned by a right angle. With from (6, 12), tip (11, 12),
    // len 4 and halfWidth 2.5 the base centre is (7, 12) and its corners are (7, 14.5) and (7,
    // 9.5).
    QPointF u = d / n, v(-u.y(), u.x());
    QPointF base = tip - u * len;
    QPolygonF head{tip, base + v * halfWidth, base - v * halfWidth};
    // The fill takes the pen's colour, and this brush stays set on the painter after the return.
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

// A turning arrow: three quarters of a circle that ends at the bottom in a head.
void turnArrow(QPainter& p, bool clockwise) {
    QRectF box(2.5, 2, 11, 10);
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::NoBrush);
    // Anticlockwise it starts at the right and runs over the top; clockwise at the left.
    p.drawArc(box, clockwise ? 180 * 16 : 0, clockwise ? -270 * 16 : 270 * 16);
    // Both arcs end here: Qt counts angles anticlockwise from the right in sixteenths of a degree,
    // and 0 + 270 and 180 - 270 are the same lowest point. QRectF gives top plus height, so y is
    // 12.
    const double y = box.bottom();
    // The head points the way the arc is travelling at the bottom: left when clockwise, right
    // otherwise.
    QPointF from = clockwise ? QPointF(10, y) : QPointF(6, y);
    QPointF tip = clockwise ? QPointF(5, y) : QPointF(11, y);
    p.setPen(QPen(Qt::black, 1));
    arrowHead(p, from, tip, 4, 2.5);
}

// The palette uses the same index for its names, tips and button ids, so a reordered case must be
// reordered there too.
QImage drawTool(int index) {
    QImage img = blank(kToolPictureW, kToolPictureH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (index) {
    case 0: { // pointer
        QPolygonF arrow{{13, 2}, {13, 19}, {17, 15.5}, {20, 22}, {22.5, 21}, {19.5, 14.5}, {24.5, 14.5}};
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawPolygon(arrow);
        break;
    }
    case 1: { // magnifier
        // The handle comes first, so that the lens covers its inner end.
        p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21, 14), QPointF(27, 20));
        p.setPen(QPen(Qt::black, 1.8));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(16, 10), 6.5, 6.5);
        break;
    }
    case 2: // slanted line
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 20), QPointF(29, 4));
        break;
    case 3: // arrow
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
        // The shaft stops short of the tip at (30, 3.5), or its blunt end would show beside the
        // point. The head's base lies near (23.5, 8.2), so the shaft's end at (25, 7) is hidden
        // inside it.
        p.drawLine(QPointF(7, 20), QPointF(25, 7));
        p.setPen(QPen(Qt::black, 1));
        arrowHead(p, QPointF(7, 20), QPointF(30, 3.5), 8, 4);
        break;
    case 4: // square and circle
        p.setPen(QPen(Qt::black, 1.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 6.5, 11, 11));
        p.drawEllipse(QPointF(25, 12), 6, 6);
        break;
    case 5: { // letter A
        QFont f("Liberation Serif");
        f.setPixelSize(21);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, kToolPictureW, kToolPictureH), Qt::AlignCenter, "A");
        break;
    }
    case 6: // rectangle
        // Without smoothing the upright and level edges stay sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(7, 5, 22, 14));
        break;
    default: break;
    }
    return img;
}

QImage drawToolbar(int index) {
    QImage img = blank(kToolbarPictureW, kToolbarPictureH);
    QPainter p(&img);
    // Lines at whole coordinates then fill whole pixels; the chart's curve and the turning arrows
    // switch smoothing on for themselves.
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (index) {
    case 0: { // new: a sheet with a folded corner
        QPolygon sheet{{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}};
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPolygon(sheet);
        p.drawLine(10, 1, 10, 4);
        p.drawLine(10, 4, 13, 4);
        break;
    }
    case 1: { // open: a yellow folder, opened
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 0));
        p.drawPolygon(QPolygon{{1, 3}, {5, 3}, {6, 4}, {12, 4}, {12, 13}, {1, 13}});
        p.setBrush(QColor(192, 160, 0));
        p.drawPolygon(QPolygon{{3, 7}, {15, 7}, {12, 13}, {1, 13}});
        break;
    }
    case 2: { // save: a floppy disk
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 0, 128));
        // With a one-pixel pen drawRect covers one pixel more than its size each way: 13 by 12
        // from (1, 1) fills columns 1 to 14 and rows 1 to 13.
        p.drawRect(1, 1, 13, 12);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(4, 9, 7, 4);
        p.fillRect(9, 10, 1, 2, Qt::black);
        break;
    }
    case 3: { // print: a printer with a sheet
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 6, 13, 5);
        p.setBrush(Qt::white);
        p.drawRect(3, 10, 9, 4);
        p.fillRect(11, 7, 2, 1, QColor(0, 160, 0));
        break;
    }
    case 4:
    case 5: { // bold B, italic I
        QFont f("Liberation Serif");
        f.setPixelSize(14);
        f.setBold(index == 4);
        f.setItalic(index == 5);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, kToolbarPictureW, kToolbarPictureH), Qt::AlignCenter, index == 4 ? "B" : "I");
        break;
    }
    case 6: { // line chart: axes and a zig-zag curve
        p.setPen(Qt::black);
        p.drawLine(1, 1, 1, 13);
        p.drawLine(1, 13, 15, 13);
        // Switched on only after the axes, which stay sharp.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(255, 0, 0), 1.3));
        p.drawPolyline(QPolygonF{{3, 11}, {6, 6}, {9, 9}, {14, 2}});
        p.setPen(QPen(QColor(0, 0, 255), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(6, 6), 1.5, 1.5);
        p.drawEllipse(QPointF(9, 9), 1.5, 1.5);
        break;
    }
    case 7:
    case 8:
        p.setRenderHint(QPainter::Antialiasing, true);
        turnArrow(p, index == 8);
        break;
    case 9: // left-right arrows
        p.setPen(Qt::black);
        p.drawLine(3, 7, 12, 7);
        p.setBrush(Qt::black);
        // The tips at columns 0 and 15 use the full picture width, and the shaft from 3 to 12 ends
        // inside both heads.
        p.drawPolygon(QPolygon{{0, 7}, {4, 3}, {4, 11}});
        p.drawPolygon(QPolygon{{15, 7}, {11, 3}, {11, 11}});
        break;
    case 10: // up-down arrows
        p.setPen(Qt::black);
        p.drawLine(7, 3, 7, 11);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon{{7, 0}, {3, 4}, {11, 4}});
        p.drawPolygon(QPolygon{{7, 14}, {3, 10}, {11, 10}});
        break;
    case 11: { // clipboard
        p.setPen(Qt::black);
        p.setBrush(QColor(160, 96, 32));
        p.drawRect(2, 2, 11, 12);
        p.setBrush(Qt::white);
        p.drawRect(4, 4, 7, 8);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(5, 0, 5, 3);
        p.drawLine(5, 7, 9, 7);
        p.drawLine(5, 9, 9, 9);
        break;
    }
    default: break;
    }
    return img;
}

} // namespace

// k is pixels per twip. It scales positions and marker sizes but not pen widths, which stay in
// pixels at any scale.
void paintLogo(QPainter& p, double k) {
    struct Marker {
        double x, y;
        QColor color;
        bool circle;
    };
    // x and y are the upper left corner of a marker's box. The order matters, since each marker is
    // joined to the next.
    const Marker markers[] = {{240, 1440, QColor(255, 255, 0), true},
                              {660, 708, QColor(255, 0, 0), false},
                              {1176, 1200, QColor(0, 0, 255), true},
                              {1452, 444, QColor(0, 255, 0), false}};
    const double side = 252, lineWidths[] = {1, 3, 2};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Four markers make three joins, from centre to centre. At k = 1/15 the first centre is ((240
    // + 126) / 15, (1440 + 126) / 15) = (24.4, 104.4).
    for (int i = 0; i < 3; ++i) {
        const Marker& a = markers[i];
        const Marker& b = markers[i + 1];
        p.setPen(QPen(Qt::black, lineWidths[i], Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF((a.x + side / 2) * k, (a.y + side / 2) * k),
                   QPointF((b.x + side / 2) * k, (b.y + side / 2) * k));
    }
    // Painted after the lines, so that the markers cover the line ends.
    for (const Marker& m : markers) {
        QRectF box(m.x * k, m.y * k, side * k, side * k);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(m.color);
        if (m.circle)
            p.drawEllipse(box);
        else
            p.drawRect(box);
    }
    p.restore();
}

QPixmap toolPicture(int index) { return QPixmap::fromImage(drawTool(index)); }
QPixmap toolbarPicture(int index) { return QPixmap::fromImage(drawToolbar(index)); }

} // namespace zg
