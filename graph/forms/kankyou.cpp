/*
 * Lets the user edit the window's limit on points per polyline. The value travels as text: fill()
 * puts it into the field, acceptForm() has it checked on OK, and only after that does
 * runKankyouForm convert it to a limit and redraw.
 */
#include "kankyou.h"

#include "graphwin.h"
#include "modal.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zg {

KankyouForm::KankyouForm(zl::UiPort& ui, QWidget* parent)
    : FormBase("Form24", tr("動作環境"), 6900, 1704, parent), ui_(ui) {
    addLabel("Label1", tr("折れ線を一度に引くときの最大点数"), twips(240, 270, 3900, 300));
    limit_ = new QLineEdit(this);
    limit_->setObjectName("Text1");
    limit_->setGeometry(twRect(4200, 240, 1080, 360));
    // Return in the field takes the same path as the OK button, including the check.
    connect(limit_, &QLineEdit::returnPressed, this, &FormBase::clickOk);
    QPushButton* explain = addButton("Setsumei1Button", tr("説明"), twips(5400, 240, 1260, 372));
    connect(explain, &QPushButton::clicked, this, [this] { zl::explainPolylineLimit(ui_); });
    addOkCancel(twips(1920, 1080, 1452, 372), twips(3720, 1080, 1452, 372));
}

void KankyouForm::fill(const zl::PolylineSettings& s) { limit_->setText(QString::fromStdString(s.limit)); }

zl::PolylineSettings KankyouForm::settings() const { return {limit_->text().toStdString()}; }

// Returning false keeps the form open with the text as typed.
bool KankyouForm::acceptForm() { return zl::checkPolylineSettings(settings(), ui_); }

// Selects the old value each time the form appears, so that typing replaces it.
void KankyouForm::showEvent(QShowEvent* e) {
    FormBase::showEvent(e);
    limit_->setFocus(Qt::OtherFocusReason);
    limit_->selectAll();
}

bool runKankyouForm(GraphWindow& w) {
    KankyouForm form(w.ui(), &w);
    form.fill(zl::loadPolylineSettings(w.polylineLimit()));
    if (runModal(form) != QDialog::Accepted) return false;
    w.setPolylineLimit(zl::polylineLimitOf(form.settings()));
    w.redraw();
    return true;
}

void bindKankyouCommands(GraphWindow& w) {
    w.setCommand("DousaMenu", [&w] { runKankyouForm(w); });
}

} // namespace zg
