// The editing aids that lie hidden in the canvas until used: the black handle squares, the rubber-band
// lines and the grey frame that follow the pointer during a drag.
#pragma once
#include <QColor>
#include <QWidget>

namespace zg {

// A line between two points of its parent, drawn over the canvas; it covers their bounding box.
class LineAid : public QWidget {
    Q_OBJECT
public:
    explicit LineAid(QWidget* parent, QColor color = Qt::black);
    void setLine(QPoint from, QPoint to);
    void setColor(QColor c) {
        color_ = c;
        update();
    }
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    QColor color_;
};

// A rectangle outline over the canvas.
class FrameAid : public QWidget {
    Q_OBJECT
public:
    explicit FrameAid(QWidget* parent, QColor color = QColor(128, 128, 128));

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
};

// A filled handle square; its size and colour follow the settings menu.
class HandleAid : public QWidget {
    Q_OBJECT
public:
    explicit HandleAid(QWidget* parent);
    void setColor(QColor c) {
        color_ = c;
        update();
    }

signals:
    void pressed(QMouseEvent* e);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { emit pressed(e); }

private:
    QColor color_ = Qt::black;
};

} // namespace zg
