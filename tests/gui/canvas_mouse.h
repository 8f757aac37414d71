// Synthetic mouse gestures on a canvas widget: press, moves with the button held, release, drags and
// clicks, with modifier keys.
#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace gt {

struct CanvasMouse {
    QWidget* c = nullptr;

    void press(QPoint p, Qt::KeyboardModifiers m = {}) { QTest::mousePress(c, Qt::LeftButton, m, p); }
    void moveTo(QPoint p, Qt::KeyboardModifiers m = {}) {
        QMouseEvent e(QEvent::MouseMove, p, c->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, m);
        QApplication::sendEvent(c, &e);
    }
    void release(QPoint p, Qt::KeyboardModifiers m = {}) { QTest::mouseRelease(c, Qt::LeftButton, m, p); }
    // Press, two moves and release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {}) {
        press(from, m);
        moveTo((from + to) / 2, m);
        moveTo(to, m);
        release(to, m);
    }
    void click(QPoint p) {
        press(p);
        release(p);
    }
};

} // namespace gt
