/*
 * Edits the limits and factors of a rescaled stretch of an axis in b_, the form's own copy.
 * takeControls reads the entries into b_ and loadControls writes them back; acceptForm does both
 * around the check. runBubunForm changes the caller's settings on acceptance only.
 */
#include "bubun.h"

#include "entry_ascii.h"
#include "modal.h"
#include "numentry.h"

namespace zg {

BubunForm::BubunForm(const zl::BubunSettings& b, zl::UiPort& ui, QWidget* parent)
    : FormBase("Form22", tr("部分拡大目盛の設定"), 5460, 2340, parent), b_(b), ui_(ui) {
    setEnterActsAsOk(true);
    constexpr double kLimit = zl::kEntryLimit;
    addLabel(tr("スケールを部分的に拡大または縮小します"), QPoint(240, 150));
    addLabel(tr("拡大／縮小する範囲"), QPoint(240, 600));
    from_ = addEntry("Text1", twips(2160, 540, 1260, 330), -kLimit, kLimit);
    addLabel(tr("～"), QPoint(3510, 600));
    to_ = addEntry("Text2", twips(3840, 540, 1260, 330), -kLimit, kLimit);
    addLabel(tr("拡大／縮小率"), QPoint(240, 1020));
    factor_ = addEntry("Text3", twips(2160, 960, 1260, 330), -kLimit, kLimit);
    addLabel(tr("倍"), QPoint(3510, 1020));
    addLabel(tr("目盛間隔の倍率"), QPoint(240, 1440));
    tickFactor_ = addEntry("Text4", twips(2160, 1380, 1260, 330), -kLimit, kLimit);
    addLabel(tr("倍"), QPoint(3510, 1440));
    addOkCancel(twips(1440, 1860, 1092, 372), twips(2760, 1860, 1092, 372));
    // The entry pointers have no initial value, so this must follow the last addEntry.
    loadControls();
}

void BubunForm::takeControls() {
    b_.from = entryText(from_);
    b_.to = entryText(to_);
    b_.factor = entryText(factor_);
    b_.tickFactor = entryText(tickFactor_);
}

void BubunForm::loadControls() {
    setEntryText(from_, b_.from);
    setEntryText(to_, b_.to);
    setEntryText(factor_, b_.factor);
    setEntryText(tickFactor_, b_.tickFactor);
}

zl::BubunSettings BubunForm::value() {
    takeControls();
    return b_;
}

bool BubunForm::acceptForm() {
    takeControls();
    const bool ok = zl::checkBubun(b_, ui_);
    // value reads the entries again after OK, so they must show the ordered limits: if 5 and 2
    // became 2 and 5 in b_ alone, value would bring back 5 and 2.
    loadControls(); // the stretch in order
    return ok;
}

bool runBubunForm(QWidget* parent, zl::BubunSettings& b, zl::UiPort& ui) {
    BubunForm form(b, ui, parent);
    if (runModal(form) != QDialog::Accepted) return false;
    b = form.value();
    return true;
}

} // namespace zg
