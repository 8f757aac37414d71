/*
 * Stacks two arrow buttons and forwards their clicks, and the Up and Down keys, as the same two
 * signals, so a listener cannot tell mouse from keyboard.
 */
#include "spinbutton.h"

#include <QKeyEvent>
#include <QToolButton>

namespace zg {

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    // Clicking an arrow leaves the focus where it was; the control itself takes it only by Tab.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow, "SpinUp")),
      down_(arrowButton(this, Qt::DownArrow, "SpinDown")) {
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    // The two arrows share the height, the upper one taking the odd pixel.
    const int upper = (height() + 1) / 2;
    // A height of 21 gives 11 above and 10 below, with no gap.
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

void SpinButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up) {
        emit upClicked();
    } else if (e->key() == Qt::Key_Down) {
        emit downClicked();
    } else {
        // The base class ignores other keys, so they reach the parent; accepting them here would
        // swallow them.
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

} // namespace zg
