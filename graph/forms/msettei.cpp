/*
 * Edits a private copy of the axis settings in a modal form and hands it back only when OK passes
 * the checks. The controls are filled once, in the constructor; takeControls() reads them back
 * into s_ before a kind is chosen, the tick form opens, OK is checked or value() answers. What the
 * tick and detail forms return goes into s_ too, so it lasts only if this form is accepted as
 * well. runMsetteiForm() puts the dialog round a caller's settings, and the Msettei command loads
 * those from the document, applies them and redraws.
 */
#include "msettei.h"

#include "axis_pictures.h"
#include "detail.h"
#include "entry_ascii.h"
#include "graphwin.h"
#include "modal.h"
#include "msettei2.h"
#include "numentry.h"
#include "twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace zg {

namespace {

constexpr double kLimit = zl::kEntryLimit;
constexpr int kPictureTwips = 1095;
constexpr int kPictureStep = 1110;

} // namespace

MsetteiForm::MsetteiForm(const zl::AxisSettings& s, zl::UiPort& ui, QWidget* parent)
    : FormBase("Form2", tr("軸の設定"), 8664, 4836, parent), s_(s), ui_(ui) {

    QGroupBox* logic = addGroup(tr("論理座標"), twips(120, 60, 4080, 1260));
    addLabel(tr("Ｘ軸"), QPoint(180, 390), logic);
    logicX1_ = addEntry("LogicX1", twips(720, 330, 1380, 330), -kLimit, kLimit, logic);
    addLabel(tr("～"), QPoint(2190, 390), logic);
    logicX2_ = addEntry("LogicX2", twips(2550, 330, 1380, 330), -kLimit, kLimit, logic);
    addLabel(tr("Ｙ軸"), QPoint(180, 810), logic);
    logicY1_ = addEntry("LogicY1", twips(720, 750, 1380, 330), -kLimit, kLimit, logic);
    addLabel(tr("～"), QPoint(2190, 810), logic);
    logicY2_ = addEntry("LogicY2", twips(2550, 750, 1380, 330), -kLimit, kLimit, logic);

    QGroupBox* grid = addGroup(tr("格子の設定"), twips(4320, 60, 4224, 1260));
    addLabel(tr("Ｘ軸"), QPoint(180, 390), grid);
    koushiX_ = addEntry("KoushiXTxt", twips(720, 330, 1200, 330), -kLimit, kLimit, grid);
    addLabel(tr("毎"), QPoint(2010, 390), grid);
    koushiXFlag_ = addCheck("KoushiXFlag", tr("描く (Ｘ軸)"), QPoint(2460, 375), grid);
    addLabel(tr("Ｙ軸"), QPoint(180, 810), grid);
    koushiY_ = addEntry("KoushiYTxt", twips(720, 750, 1200, 330), -kLimit, kLimit, grid);
    addLabel(tr("毎"), QPoint(2010, 810), grid);
    koushiYFlag_ = addCheck("KoushiYFlag", tr("描く (Ｙ軸)"), QPoint(2460, 795), grid);

    // Kinds 0, 2, ... 10 in the upper row, 1, 3, ... 9 below them.
    QGroupBox* kinds = addGroup(tr("軸の種類"), twips(120, 1440, 6900, 2700));
    for (int k = 0; k < zl::kAxisKinds; ++k) {
        auto* pic = new AxisKindPicture(k, kinds);
        // Kind 5 stands in column 5 / 2 = 2 and row 5 % 2 = 1, so at 120 + 2 * 1110 = 2340 and 330
        // + 1110 = 1440 twips. The step is 15 twips more than the picture's side, which leaves
        // that much between neighbours.
        pic->setGeometry(
            twRect(120 + (k / 2) * kPictureStep, 330 + (k % 2) * kPictureStep, kPictureTwips, kPictureTwips));
        pic->onClick = [this, k] { chooseKind(k); };
        // The kind is chosen first, so that runTicks() works on the kind just clicked and not on
        // the one before it.
        pic->onDoubleClick = [this, k] {
            chooseKind(k);
            if (k != zl::kNoAxesKind) runTicks();
        };
        kinds_[size_t(k)] = pic;
    }

    memori_ = addButton("MemoriButton", tr("目盛設定(&G)..."), twips(7140, 1530, 1404, 372));
    QPushButton* detail = addButton("DetailButton", tr("詳細設定"), twips(7140, 2010, 1404, 372));
    addOkCancel(twips(7140, 3030, 1404, 372), twips(7140, 3510, 1404, 372));
    connect(memori_, &QPushButton::clicked, this, &MsetteiForm::runTicks);
    connect(detail, &QPushButton::clicked, this, &MsetteiForm::runDetails);

    setEntryText(logicX1_, s_.logicX1);
    setEntryText(logicX2_, s_.logicX2);
    setEntryText(logicY1_, s_.logicY1);
    setEntryText(logicY2_, s_.logicY2);
    setEntryText(koushiX_, s_.koushiX);
    setEntryText(koushiY_, s_.koushiY);
    koushiXFlag_->setChecked(s_.koushiXFlag);
    koushiYFlag_->setChecked(s_.koushiYFlag);
    showKind();
}

void MsetteiForm::takeControls() {
    // The kind, the ticks and opval are left alone: no entry here holds them, and the clicks and
    // the subforms change them in s_ themselves.
    s_.logicX1 = entryText(logicX1_);
    s_.logicX2 = entryText(logicX2_);
    s_.logicY1 = entryText(logicY1_);
    s_.logicY2 = entryText(logicY2_);
    s_.koushiX = entryText(koushiX_);
    s_.koushiY = entryText(koushiY_);
    s_.koushiXFlag = koushiXFlag_->isChecked();
    s_.koushiYFlag = koushiYFlag_->isChecked();
}

zl::AxisSettings MsetteiForm::value() {
    takeControls();
    return s_;
}

void MsetteiForm::showKind() {
    // At most one picture ends up marked; a jikuStyle that matches no picture marks none.
    for (AxisKindPicture* pic : kinds_) pic->setChosen(pic->kind() == s_.jikuStyle);
    memori_->setEnabled(s_.jikuStyle != zl::kNoAxesKind);
}

void MsetteiForm::chooseKind(int kind) {
    // The middles are those of the ranges as typed.
    takeControls();
    zl::chooseAxisKind(s_, int16_t(kind));
    showKind();
}

void MsetteiForm::runTicks() {
    if (s_.jikuStyle == zl::kNoAxesKind) return;
    takeControls();
    // openTickSettings() builds the tick form's values from s_, so the ranges as typed must pass
    // first. The form's result needs no test here: it has already written to s_ whatever is to be
    // kept.
    if (!zl::checkRangesForTicks(s_, ui_)) return;
    runMsettei2Form(this, s_, ui_);
}

void MsetteiForm::runDetails() {
    // The details form works on this copy, which is dropped unless it returns true. The controls
    // need not be read first, since only opval is touched.
    zl::OpvalValues opval = s_.opval;
    if (runDetailForm(this, opval, ui_)) s_.opval = opval;
}

bool MsetteiForm::acceptForm() {
    // The check reads s_, not the controls, so without this line it would judge the values of the
    // last time they were taken.
    takeControls();
    return zl::checkAxisSettings(s_, ui_);
}

bool runMsetteiForm(QWidget* parent, zl::AxisSettings& s, zl::UiPort& ui) {
    MsetteiForm form(s, ui, parent);
    if (runModal(form) != QDialog::Accepted) return false;
    s = form.value();
    return true;
}

void bindMsetteiCommands(GraphWindow& w) {
    w.setCommand("Msettei", [&w] {
        // s is loaded afresh on each run and is the only thing the form changes, so a cancelled
        // form returns before the document is written.
        zl::AxisSettings s = zl::loadAxisSettings(w.document());
        if (!runMsetteiForm(&w, s, w.ui())) return;
        zl::axisDialogAccepted(w.document(), s, w.ui(), w.readingState().scaleState);
        w.redraw();
    });
}

} // namespace zg
