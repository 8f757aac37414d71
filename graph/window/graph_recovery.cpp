// The recovery copy of the main window's graph: written a few seconds after the changes stop while
// the graph has unsaved changes, removed once it has none (saved, discarded, read anew) and at a clean
// end; the copies of windows that ended without cleaning up are offered at the start.
#include "graphwin.h"

#include "model/uiport.h"

#include <QTimer>

#include <ctime>

namespace zg {

void GraphWindow::enableRecovery(const std::string& folder, int delayMs) {
    recovery_ = std::make_unique<zl::RecoveryStore>(folder);
    if (!recoveryTimer_) {
        recoveryTimer_ = new QTimer(this);
        recoveryTimer_->setSingleShot(true);
        connect(recoveryTimer_, &QTimer::timeout, this, [this] { writeRecovery(); });
    }
    recoveryTimer_->setInterval(delayMs);
}

void GraphWindow::keepRecovery(bool changed) {
    if (!recovery_) return;
    if (!doc_->modified) {
        recoveryTimer_->stop();
        recovery_->remove();
        return;
    }
    // Each change starts the wait again, so that the copy is written once the changes stop.
    if (changed || (!recovery_->hasCopy() && !recoveryTimer_->isActive())) recoveryTimer_->start();
}

void GraphWindow::writeRecovery() {
    if (!recovery_ || !doc_->modified) return;
    if (recovery_->write(*doc_, std::int64_t(std::time(nullptr))) != 0)
        setStatus(tr("変更の控えを書き込めません（保存されていない変更は控えられていません）"));
}

void GraphWindow::offerRecovery() {
    for (const zl::RecoveryCopy& copy : recovery_->leftCopies()) {
        if (ui_->messageBox(zl::restoreQuestion(copy), zl::kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            recovery_->forget(copy);
            continue;
        }
        if (!zl::RecoveryStore::readCopy(copy, *doc_)) {
            const std::string aside = recovery_->setAside(copy);
            ui_->messageBox(zl::damagedCopyMessage(aside), zl::kCaption, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        if (copy.originalPath.empty())
            zl::setUntitled(*doc_);
        else
            zl::setCurrentFile(*doc_, copy.originalPath);
        documentReplaced();
        // The graph is not what its file holds: it is kept until saved, and copied again at once.
        doc_->modified = true;
        history_.markNoneSaved();
        captionChanged();
        redraw();
        writeRecovery();
        recovery_->forget(copy);
        // Any further copies are offered at the next start.
        return;
    }
}

} // namespace zg
