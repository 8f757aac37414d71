/*
 * Lets the user step through the document's curves and then carries out the action that the mode
 * stands for. The form keeps the current number in choice_, and showCurve() is the one place that
 * changes it together with its labels. runSenkesuForm() shows the dialog and has the main window
 * highlight the curve stepped to; chooseCurveAndAct() applies the accepted choice and does what
 * the outcome asks for. The three menu commands differ only in their mode.
 */
#include "senkesu.h"

#include "graphwin.h"
#include "modal.h"
#include "spinbutton.h"
#include "twips.h"
#include "ui_language.h"

#include <QAction>
#include <QLabel>

namespace zg {

namespace {

constexpr const char* kLabelFace = "ＭＳ ゴシック";
constexpr double kLabelPoints = 9.6;

} // namespace

SenkesuForm::SenkesuForm(const zl::Document& doc, const zl::CurveChoice& choice,
                         std::function<void(int)> highlight, QWidget* parent)
    : FormBase("Form5", tr("線の指定"), 4512, 1476, parent), doc_(doc), choice_(choice),
      highlight_(std::move(highlight)) {
    const QFont font = interfaceFont(kLabelFace, kLabelPoints);
    label1_ = addLabel("Label1", tr(zl::chooserPrompt(choice.mode)), twips(120, 96, 3000, 540));
    label2_ = addLabel("Label2", QString(), twips(240, 720, 1800, 300));
    label3_ = addLabel("Label3", QString(), twips(240, 1050, 1800, 300));
    for (QLabel* l : {label1_, label2_, label3_}) {
        l->setFont(font);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // This must follow the loop, which centres all three labels vertically; the prompt has a
    // taller box and starts at its top.
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    spin_ = new SpinButton(this);
    spin_->setObjectName("Spin1");
    spin_->setGeometry(twRect(2160, 816, 348, 432));
    connect(spin_, &SpinButton::downClicked, this, &SenkesuForm::stepDown);
    connect(spin_, &SpinButton::upClicked, this, &SenkesuForm::stepUp);

    addOkCancel(twips(3240, 240, 1152, 372), twips(3240, 780, 1152, 372));
    // The first curve is only labelled: highlight_ is called by the two step methods, not by
    // showCurve().
    showCurve(choice_.curve);
}

void SenkesuForm::showCurve(int curve) {
    choice_.curve = curve;
    label2_->setText(QString::fromStdString(zl::curveNumberLabel(curve)));
    label3_->setText(QString::fromStdString(zl::pointCountLabel(doc_, curve)));
}

void SenkesuForm::stepDown() {
    showCurve(zl::nextCurve(choice_.curve, doc_.Nseries));
    // The callback may be empty, and calling an empty std::function throws.
    if (highlight_) highlight_(choice_.curve);
}

void SenkesuForm::stepUp() {
    showCurve(zl::previousCurve(choice_.curve, doc_.Nseries));
    if (highlight_) highlight_(choice_.curve);
}

std::optional<zl::CurveChoice> runSenkesuForm(GraphWindow& w, zl::ChooserMode mode) {
    SenkesuForm form(
        w.document(), zl::loadCurveChoice(mode), [&w](int i) { w.setHighlightedCurve(i); }, &w);
    const int result = runModal(form);
    // Reset before the result is looked at, so that OK and Cancel alike end the highlighting.
    w.setHighlightedCurve(0);
    if (result != QDialog::Accepted) return std::nullopt;
    return form.choice();
}

void chooseCurveAndAct(GraphWindow& w, zl::ChooserMode mode, const DataEditorOpener& openEditor) {
    if (w.document().Nseries <= 0) return; // nothing to choose from
    std::optional<zl::CurveChoice> choice = runSenkesuForm(w, mode);
    if (!choice) return;
    const QAction* xFixed = w.command("XFixedMenu");
    // A missing XFixedMenu action counts as unchecked.
    const zl::ChoiceOutcome out =
        zl::applyCurveChoice(w.document(), *choice, w.ui(), xFixed && xFixed->isChecked());
    if (out.beginEdit) w.beginCurveEdit(out.beginEdit->curve, out.beginEdit->hermite, out.beginEdit->xFixed);
    if (out.openEditor && openEditor) openEditor(w, out.openEditor->curve, out.openEditor->viewOnly);
    // The redraw comes last, so that it follows the start of a curve edit or the opening of the
    // editor.
    if (out.redraw) w.redraw();
}

void bindSenkesuCommands(GraphWindow& w) {
    using zl::ChooserMode;
    w.setCommand("ECurveEditMenu", [&w] { chooseCurveAndAct(w, ChooserMode::CurveEdit); });
    w.setCommand("OneCopyMenu", [&w] { chooseCurveAndAct(w, ChooserMode::CopyOne); });
    w.setCommand("Ichibu", [&w] { chooseCurveAndAct(w, ChooserMode::EraseOne); });
}

} // namespace zg
