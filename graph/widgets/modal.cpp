#include "modal.h"

#include <QDialog>

namespace zg {

namespace {
ModalAnswerer& answerer() {
    static ModalAnswerer a;
    return a;
}
} // namespace

int runModal(QDialog& dialog) {
    if (!answerer()) return dialog.exec();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    // The answerer may open further forms through runModal; take a copy so that they find it too.
    ModalAnswerer a = answerer();
    a(dialog);
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
}

void setModalAnswerer(ModalAnswerer a) { answerer() = std::move(a); }

} // namespace zg
