/*
 * Edits the snap grid as two flags and a spacing kept as text. The OK check and the later update
 * both read the form through settings(), so what is checked is what the window's grid receives.
 */
#include "picgrid.h"

#include "graphwin.h"
#include "modal.h"
#include "numentry.h"

#include <QCheckBox>
#include <QLabel>

namespace zg {

PicgridForm::PicgridForm(zl::UiPort& ui, QWidget* parent)
    : FormBase("Form13", tr("グリッドの設定"), 3996, 2604, parent), ui_(ui) {
    snap_ = addCheck("Check1", tr("グリッドへ配置"), QPoint(960, 360));
    shown_ = addCheck("Check2", tr("グリッドの表示"), QPoint(960, 720));
    addLabel("Label1", tr("グリッドの間隔"), twips(600, 1230, 1500, 300));
    setEnterActsAsOk(true);
    pitch_ = addEntry("Text1", twips(2160, 1200, 840, 330), -9999, 9999);
    addLabel("Label2", tr("mm"), twips(3060, 1230, 480, 300));
    addOkCancel(twips(480, 1800, 1332, 420), twips(2064, 1800, 1332, 420));
}

void PicgridForm::fill(const zl::GridSettings& s) {
    snap_->setChecked(s.snap);
    shown_->setChecked(s.shown);
    pitch_->setText(QString::fromStdString(s.pitch));
}

zl::GridSettings PicgridForm::settings() const {
    // The values follow the member order of GridSettings. The first two are both flags, so
    // swapping them would still compile.
    return {snap_->isChecked(), shown_->isChecked(), pitch_->text().toStdString()};
}

bool PicgridForm::acceptForm() { return zl::checkGridSettings(settings(), ui_); }

// Done on showing, after fill has set the text, so that the first key typed replaces the old
// spacing.
void PicgridForm::showEvent(QShowEvent* e) {
    FormBase::showEvent(e);
    pitch_->setFocus(Qt::OtherFocusReason);
    pitch_->selectAll();
}

bool runPicgridForm(GraphWindow& w) {
    PicgridForm form(w.ui(), &w);
    form.fill(zl::loadGridSettings(w.snapGrid()));
    if (runModal(form) != QDialog::Accepted) return false;
    // Starts from the window's present grid, so whatever applyGridSettings does not set keeps its
    // value.
    zl::SnapGrid grid = w.snapGrid();
    zl::applyGridSettings(form.settings(), grid);
    w.setSnapGrid(grid);
    return true;
}

void bindPicgridCommands(GraphWindow& w) {
    w.setCommand("GridMenu", [&w] { runPicgridForm(w); });
}

} // namespace zg
