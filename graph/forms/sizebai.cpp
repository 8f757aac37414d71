/*
 * Shows a one-number dialog whose prompt, unit, starting text and target depend on a mode, and
 * stores what OK accepts. The run function loads the entry from the selection or the view scale,
 * acceptForm checks the typed text and keeps the number in value_, and the run function then reads
 * it from there. The view scale goes to the window; the other modes go into the document and are
 * followed by a redraw.
 */
#include "sizebai.h"

#include "entry_ascii.h"
#include "graphwin.h"
#include "modal.h"
#include "numentry.h"
#include "twips.h"

#include <QLabel>

namespace zg {

SizebaiForm::SizebaiForm(const zl::ValueEntry& e, zl::UiPort& ui, QWidget* parent)
    : FormBase("Form6", tr("設定"), 2532, 1296, parent), mode_(e.mode), ui_(ui) {
    setEnterActsAsOk(true);
    const zl::ValueEntryRule& rule = zl::valueEntryRule(e.mode);
    QLabel* prompt =
        addLabel("Label1", QString::fromStdString(zl::valueEntryPrompt(e.mode)), twips(132, 132, 1200, 300));
    text1_ = addEntry("Text1", twips(130, 504, 732, 330), -999, 999);
    // The prompt's mnemonic takes the focus to the entry.
    prompt->setBuddy(text1_);
    addLabel("Label2", QString::fromUtf8(rule.unit), twips(912, 540, 420, 330));
    addOkCancel(twips(1430, 130, 972, 420), twips(1430, 680, 972, 420));
    setEntryText(text1_, e.text);
    text1_->setFocus();
}

zl::ValueEntry SizebaiForm::entry() const { return {mode_, entryText(text1_)}; }

bool SizebaiForm::acceptForm() {
    // value_ changes only when the check yields a number, so value() means something only after an
    // accepted OK.
    std::optional<double> v = zl::checkValueEntry(entry(), ui_);
    if (!v) return false;
    value_ = *v;
    return true;
}

bool runSizebaiForm(GraphWindow& w, zl::ValueEntryMode mode) {
    zl::Document& doc = w.document();
    const zl::ObjectSelection sel = w.selection();
    if (!zl::valueEntryApplies(mode, doc, sel)) return false;
    SizebaiForm form(zl::loadValueEntry(mode, doc, sel, w.viewScale()), w.ui(), &w);
    if (runModal(form) != QDialog::Accepted) return false;
    if (mode == zl::ValueEntryMode::ViewScale) {
        // The dialog's number is divided by 100 to give the window's factor: 150 typed sets 1.5.
        w.setViewScale(form.value() / 100);
        return true;
    }
    zl::applyValueEntry(mode, form.value(), doc, sel);
    w.redraw();
    return true;
}

void bindSizebaiCommands(GraphWindow& w) {
    const std::pair<const char*, zl::ValueEntryMode> items[] = {
        {"BaiSonota", zl::ValueEntryMode::ViewScale},
        {"Moji_Size(10)", zl::ValueEntryMode::TextSize},
        {"Line_Width(10)", zl::ValueEntryMode::LineWidth},
        {"Line_Arrowheadlen(10)", zl::ValueEntryMode::ArrowheadLength},
    };
    // m = mode copies the mode into the command, which runs after the loop variable is gone.
    for (auto [name, mode] : items) w.setCommand(name, [&w, m = mode] { runSizebaiForm(w, m); });
}

} // namespace zg
