/*
 * Gives dialogs a fixed size, a grey background and helpers that create controls from positions in
 * twips. OK closes the form only when acceptForm returns true, and reject runs cancelForm before
 * the dialog closes. Enter works through the entries, not through a default button: an entry
 * created while enterOk_ is set sends it to the OK path, and an Enter that reaches the form is
 * swallowed. New controls belong to the given parent, or to the form without one, and Qt deletes
 * them with it.
 */
#include "formbase.h"

#include "fixed_frame.h"
#include "numentry.h"
#include "panel3d.h"
#include "twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zg {

namespace {
// The rectangles handed to the helpers hold twips although their type is QRect; this is where they
// become pixels.
QRect px(QRect t) { return twRect(t.x(), t.y(), t.width(), t.height()); }
} // namespace

FormBase::FormBase(const char* objectName, const QString& title, int widthTwips, int heightTwips,
                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(tw(widthTwips), tw(heightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, windowGrey());
    setPalette(pal);
    setAutoFillBackground(true);
}

void FormBase::clickOk() {
    if (acceptForm()) accept();
}

// QDialog also calls this for the window's close button, so cancelForm runs then too.
void FormBase::reject() {
    cancelForm();
    QDialog::reject();
}

QPushButton* FormBase::addButton(const char* name, const QString& caption, QRect t, QWidget* parent) {
    auto* b = new QPushButton(caption, parent ? parent : this);
    b->setObjectName(name);
    b->setGeometry(px(t));
    // Push buttons in a QDialog are auto-default from the start; left so, Enter in another control
    // could press one.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void FormBase::addOkCancel(QRect okTwips, QRect cancelTwips, const char* okName, const char* cancelName) {
    ok_ = addButton(okName, tr("OK"), okTwips);
    cancel_ = addButton(cancelName, tr("ｷｬﾝｾﾙ"), cancelTwips);
    connect(ok_, &QPushButton::clicked, this, &FormBase::clickOk);
    connect(cancel_, &QPushButton::clicked, this, &FormBase::clickCancel);
}

NumEntry* FormBase::addEntry(const char* name, QRect t, double low, double high, QWidget* parent) {
    auto* e = new NumEntry(low, high, parent ? parent : this);
    e->setObjectName(name);
    e->setGeometry(px(t));
    // The flag is read while the entry is made, so a form has to set it before adding its entries.
    if (enterOk_) connect(e, &QLineEdit::returnPressed, this, &FormBase::clickOk);
    return e;
}

QLabel* FormBase::addLabel(const QString& text, QPoint t, QWidget* parent) {
    auto* l = new QLabel(text, parent ? parent : this);
    l->move(tw(t.x()), tw(t.y()));
    // The size is taken from the text once; a longer text set later needs another adjustSize.
    l->adjustSize();
    return l;
}

QLabel* FormBase::addLabel(const char* name, const QString& text, QRect t, QWidget* parent) {
    auto* l = new QLabel(text, parent ? parent : this);
    l->setObjectName(name);
    l->setGeometry(px(t));
    return l;
}

QGroupBox* FormBase::addGroup(const QString& caption, QRect t, QWidget* parent) {
    auto* g = new QGroupBox(caption, parent ? parent : this);
    g->setGeometry(px(t));
    return g;
}

QCheckBox* FormBase::addCheck(const char* name, const QString& caption, QPoint t, QWidget* parent) {
    auto* c = new QCheckBox(caption, parent ? parent : this);
    c->setObjectName(name);
    c->move(tw(t.x()), tw(t.y()));
    c->adjustSize();
    return c;
}

QRadioButton* FormBase::addOption(const char* name, const QString& caption, QPoint t, QWidget* parent) {
    auto* o = new QRadioButton(caption, parent ? parent : this);
    o->setObjectName(name);
    o->move(tw(t.x()), tw(t.y()));
    o->adjustSize();
    return o;
}

// A form shown again writes the hints again, which replaces the property with the same values.
void FormBase::showEvent(QShowEvent* e) {
    // The native window exists now and is not yet mapped: the window manager learns at once that the
    // form keeps its size.
    markFixedSize(this);
    QDialog::showEvent(e);
}

void FormBase::keyPressEvent(QKeyEvent* e) {
    // Escape takes the same way as the cancel button. With a modifier held it goes on to QDialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        clickCancel();
        e->accept();
        return;
    }
    // Enter reaches the form only when no control took it: it presses no default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepted and returned here, so that neither QDialog's own key handling nor a parent
        // widget sees it.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace zg
