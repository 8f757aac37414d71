// Every form is shown modally through runModal. The GUI tests install an answerer in place of the
// event loop: it gets the form already shown, fills its controls, clicks its buttons and returns, and
// runModal hands back the form's result, so a test answers a dialog without timers.
#pragma once
#include <functional>

class QDialog;

namespace zg {

using ModalAnswerer = std::function<void(QDialog&)>;

// Shows the dialog modally and returns its result (QDialog::Accepted or the value given to done()).
int runModal(QDialog& dialog);

// Installs the answerer for the forms opened from now on; an empty one restores the event loop. A
// dialog the answerer leaves open is closed as cancelled.
void setModalAnswerer(ModalAnswerer answerer);

} // namespace zg
