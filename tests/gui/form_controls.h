// The controls of an open form, found by their names; a missing one ends the run with its name.
#pragma once
#include "numentry.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace gt {

template <typename T = zg::NumEntry> T* control(QDialog& d, const char* name) {
    T* c = d.findChild<T*>(QString::fromUtf8(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// Clicks the named push button of the form.
inline void click(QDialog& d, const char* name) { control<QPushButton>(d, name)->click(); }

// Replaces a numeric entry's text by typing, as a user does once the focus has selected it.
inline void retype(QDialog& d, const char* name, const QString& text) {
    zg::NumEntry* e = control(d, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

} // namespace gt
