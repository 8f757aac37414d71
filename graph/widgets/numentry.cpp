#include "numentry.h"

#include "model/number_entry_rule.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace zg {

NumEntry::NumEntry(double low, double high, QWidget* parent) : QLineEdit(parent), low_(low), high_(high) {
    setDragEnabled(false);
    setAcceptDrops(false);
}

double NumEntry::value() const { return zl::entryValue(text().toStdString()); }

void NumEntry::setValue(float v) { setText(QString::fromStdString(zl::entryText(v))); }

bool NumEntry::typeOne(QChar c) {
    // The rule reads bytes; a character outside ASCII (only a loaded text can hold one) stands as a byte
    // that is no part of a number, so that positions keep counting characters.
    std::string t;
    t.reserve(size_t(text().size()));
    for (QChar ch : text()) t += ch.unicode() < 128 ? char(ch.unicode()) : '?';
    zl::TextSelection sel{cursorPosition(), 0};
    if (hasSelectedText()) sel = {selectionStart(), int(selectedText().size())};
    if (!zl::acceptsKey(t, sel, c.unicode(), low_, high_)) return false;
    insert(QString(c));
    return true;
}

void NumEntry::typeFiltered(const QString& s) {
    for (QChar c : s) typeOne(c);
}

void NumEntry::pasteFiltered() {
    if (isReadOnly()) return;
    typeFiltered(QApplication::clipboard()->text());
}

void NumEntry::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        pasteFiltered();
        return;
    }
    const QString t = e->text();
    const bool printable = t.size() == 1 && t[0].isPrint();
    if (printable && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Of the characters with a modifier only the editing shortcuts work; the rest (an Alt+letter
        // that no button takes, say) are no typing and go to the form.
        const QKeySequence::StandardKey editing[] = {QKeySequence::Copy, QKeySequence::Cut,
                                                     QKeySequence::SelectAll, QKeySequence::Undo,
                                                     QKeySequence::Redo};
        for (QKeySequence::StandardKey k : editing)
            if (e->matches(k)) return QLineEdit::keyPressEvent(e);
        e->ignore();
        return;
    }
    if (printable) {
        if (!isReadOnly()) typeOne(t[0]);
        e->accept();
        return;
    }
    // Backspace, Delete, the caret keys and Enter work as in any entry.
    QLineEdit::keyPressEvent(e);
}

void NumEntry::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // After a click the press would place the caret and undo the selection: select once it is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
    selectAll();
}

void NumEntry::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste")) continue;
        a->disconnect();
        connect(a, &QAction::triggered, this, &NumEntry::pasteFiltered);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

} // namespace zg
