/*
 * Edits the least-squares settings of one curve and shows the fitted result while the form is
 * open. The entries are gathered into settings_ by collect(), the fitting functions work on the
 * curve styles passed in, and showResult() reads the result text back from those styles. The
 * styles, the document and the port are held by reference and must outlive the form.
 */
#include "llsq.h"

#include "modal.h"
#include "numentry.h"

#include <QCheckBox>
#include <QLabel>

namespace zg {

namespace {
constexpr double kRangeBound = 110000;
} // namespace

LlsqForm::LlsqForm(zl::CurveStyles& styles, int curve, const zl::Document& doc, zl::UiPort& ui,
                   QWidget* parent)
    : FormBase("Form15", tr("最小二乗直線"), 5148, 2568, parent), styles_(styles), doc_(doc), ui_(ui),
      settings_(zl::loadLeastSquares(styles, curve)) {
    setEnterActsAsOk(true);
    addLabel(tr("直線をひく範囲"), QPoint(240, 240));
    text1_ = addEntry("Text1", twips(240, 540, 2040, 330), -kRangeBound, kRangeBound);
    addLabel(tr("～"), QPoint(2400, 585));
    text2_ = addEntry("Text2", twips(2760, 540, 2040, 330), -kRangeBound, kRangeBound);
    check1_ = addCheck("Check1", tr("原点を通る直線"), QPoint(240, 1020));
    kekka_ = addLabel("KekkaLabel", QString(), twips(240, 1440, 4680, 300));
    addOkCancel(twips(1320, 1860, 1140, 390), twips(2700, 1860, 1140, 390));

    text1_->setText(QString::fromStdString(settings_.start));
    text2_->setText(QString::fromStdString(settings_.end));
    check1_->setChecked(settings_.throughOrigin);
    showResult();
    // Connected only after the controls are filled, so that setting the box from the stored value
    // does not run originToggled().
    connect(check1_, &QCheckBox::toggled, this, &LlsqForm::originToggled);
}

void LlsqForm::collect() {
    settings_.start = text1_->text().toStdString();
    settings_.end = text2_->text().toStdString();
    settings_.throughOrigin = check1_->isChecked();
}

// The range as typed is collected first, so that the switch works with it and not with the values
// loaded at the start. The label is refreshed last, from the changed styles.
void LlsqForm::originToggled() {
    collect();
    zl::switchThroughOrigin(settings_, styles_, doc_);
    showResult();
}

void LlsqForm::showResult() {
    kekka_->setText(QString::fromStdString(zl::leastSquaresResultText(styles_, settings_.curve)));
}

// A failed check keeps the form open and skips the apply step.
bool LlsqForm::acceptForm() {
    collect();
    if (!zl::checkLeastSquares(settings_, styles_, doc_, ui_)) return false;
    zl::applyLeastSquares(settings_, styles_, doc_);
    return true;
}

// The toggle works on the styles before OK is pressed, so closing alone would not be enough to
// cancel.
void LlsqForm::cancelForm() { zl::cancelLeastSquares(settings_, styles_); }

bool runLlsqForm(QWidget* parent, zl::CurveStyles& styles, int curve, const zl::Document& doc,
                 zl::UiPort& ui) {
    LlsqForm form(styles, curve, doc, ui, parent);
    return runModal(form) == QDialog::Accepted;
}

} // namespace zg
