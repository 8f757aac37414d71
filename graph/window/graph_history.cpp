// The undo history of the main window. A step ends wherever the document may have been changed: around
// every command, at each press, release and key on the canvas, as the edit menu drops down and after
// an in-place entry is finished; whatever changed since the step before becomes one step. So no form
// and no gesture has to know about the history.
#include "graphwin.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace zg {

void GraphWindow::recordStep() {
    // A label being typed is not done yet: its creation and its text are one step.
    if (textEntryOpen()) return;
    bool changed = false;
    if (!settled_) {
        settled_ = std::make_unique<zl::Document>(*doc_);
    } else if (!zl::sameContent(*settled_, *doc_)) {
        history_.record(*settled_);
        zl::copyContent(*settled_, *doc_);
        changed = true;
        if (history_.droppedOldest())
            setStatus(tr("元に戻せる変更は %1 回までです（それより前の変更は元に戻せません）")
                          .arg(history_.undoSteps()));
    }
    // An unmodified document that has not just changed is what its file holds (after a save).
    if (!doc_->modified && !changed) history_.markSaved();
    updateUndoCommands();
    keepRecovery(changed);
}

void GraphWindow::resetHistory() {
    history_.reset();
    settled_ = std::make_unique<zl::Document>(*doc_);
    updateUndoCommands();
}

void GraphWindow::undo() { stepHistory(true); }
void GraphWindow::redo() { stepHistory(false); }

void GraphWindow::stepHistory(bool back) {
    // The curve being edited keeps its points while its menu is up.
    if (curveEditing()) return;
    recordStep();
    if (!(back ? history_.undo(*doc_) : history_.redo(*doc_))) return;
    zl::copyContent(*settled_, *doc_);
    setSelection({});
    updateUndoCommands();
    redraw();
}

void GraphWindow::updateUndoCommands() {
    if (QAction* a = command("Undo")) a->setEnabled(history_.canUndo());
    if (QAction* a = command("Redo")) a->setEnabled(history_.canRedo());
}

} // namespace zg
