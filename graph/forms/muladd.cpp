/*
 * Takes a multiplier and a shift for each coordinate as free text. fill() puts the four texts of
 * the settings into the entries and settings() reads them back in the same order; turning them
 * into numbers is left to applyMulAddSettings(), so nothing typed is refused here. runMuladdForm()
 * joins these steps round the modal dialog and writes the caller's values on OK only.
 */
#include "muladd.h"

#include "modal.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zg {

namespace {

constexpr int kFrameWidth = 3012, kFrameHeight = 1572;
constexpr int kFrameLefts[2] = {360, 3600};
constexpr int kFrameTop = 720;
constexpr int kRowTops[2] = {420, 960};
constexpr int kEntryLeft = 1440, kEntryWidth = 1332, kEntryHeight = 330;

} // namespace

MuladdForm::MuladdForm(QWidget* parent) : FormBase("Form23", tr("乗数とシフト量の設定"), 6948, 3780, parent) {
    QLabel* top = addLabel(
        "", tr("データをファイルまたはクリップボードから読み込むとき、一定の数を掛けたり、加えたりします。"),
        twips(240, 120, 6492, 540));
    top->setWordWrap(true);
    const char* const frames[2] = {QT_TR_NOOP("Ｘ座標"), QT_TR_NOOP("Ｙ座標")};
    const char* const rows[2] = {QT_TR_NOOP("乗数"), QT_TR_NOOP("加える数")};
    for (int f = 0; f < 2; ++f) {
        QGroupBox* box = addGroup(tr(frames[f]), twips(kFrameLefts[f], kFrameTop, kFrameWidth, kFrameHeight));
        for (int r = 0; r < 2; ++r) {
            // Numbers the entries frame by frame, the multiplier before the shift: 0 and 1 for X,
            // 2 and 3 for Y. The shift of Y has f = 1 and r = 1, so k = 3 and the name Text4.
            // fill() and settings() use k as the index into texts, so this order must match the
            // settings.
            const int k = 2 * f + r;
            addLabel("", tr(rows[r]), twips(240, kRowTops[r], kEntryLeft - 300, kEntryHeight), box);
            auto* e = new QLineEdit(box);
            e->setObjectName(QString("Text%1").arg(k + 1));
            e->setGeometry(twRect(kEntryLeft, kRowTops[r], kEntryWidth, kEntryHeight));
            // Every entry takes any text; Enter in one runs OK.
            connect(e, &QLineEdit::returnPressed, this, &FormBase::clickOk);
            entries_[k] = e;
        }
    }
    QLabel* note = addLabel(
        "", tr("乗数とシフト量(加える数)の両方を指定した場合は、乗数を掛けてから、シフト量を加えます。"),
        twips(240, 2400, 6492, 720));
    note->setWordWrap(true);
    addOkCancel(twips(1680, 3240, 1692, 372), twips(3600, 3240, 1692, 372));
}

void MuladdForm::fill(const zl::MulAddSettings& s) {
    for (int k = 0; k < 4; ++k) entries_[k]->setText(QString::fromStdString(s.texts[k]));
}

zl::MulAddSettings MuladdForm::settings() const {
    zl::MulAddSettings s;
    // A text that is no number counts as 0, so anything outside ASCII can go as it is.
    for (int k = 0; k < 4; ++k) s.texts[k] = entries_[k]->text().toStdString();
    return s;
}

bool runMuladdForm(QWidget* parent, zl::MulAdd& m) {
    MuladdForm form(parent);
    form.fill(zl::loadMulAddSettings(m));
    if (runModal(form) != QDialog::Accepted) return false;
    m = zl::applyMulAddSettings(form.settings());
    return true;
}

} // namespace zg
