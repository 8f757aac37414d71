/*
 * Serves one small number dialog in four modes: text size, view scale, line width and arrowhead
 * length. The mode picks the prompt, unit, range and refusal message from one table and the
 * document field to read or write. The usual path is valueEntryApplies, loadValueEntry,
 * checkValueEntry and then applyValueEntry with the checked number. The view scale is no document
 * value: it is passed in on loading, and applying it here does nothing.
 */
#include "settings/size_value_settings.h"

#include "model/number_entry_rule.h"
#include "model/number_text.h"
#include "model/ui_text.h"

#include <algorithm>

namespace zl {

// QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens in uiText, which must
// be given the same context, "zl::ValueEntry".
const char* const kValueNotNumberMessage =
    QT_TRANSLATE_NOOP("zl::ValueEntry", "正確に数値を入力してください");

namespace {

// Indexed by the mode's integer value, so the rows must keep the order of the ValueEntryMode
// values; a new mode needs its row at the matching place.
const ValueEntryRule kRules[] = {
    {QT_TRANSLATE_NOOP("zl::ValueEntry", "サイズ(&S):"), "mm", 1, 50,
     QT_TRANSLATE_NOOP("zl::ValueEntry", "文字列のサイズは１～ 50 mm にしてください")},
    {QT_TRANSLATE_NOOP("zl::ValueEntry", "倍率(&V):"), "%", 50, 500,
     QT_TRANSLATE_NOOP("zl::ValueEntry", "倍率は50～ 500 % にしてください")},
    {QT_TRANSLATE_NOOP("zl::ValueEntry", "太さ(&W):"), "mm", 0.1, 5,
     QT_TRANSLATE_NOOP("zl::ValueEntry", "線の太さは0.1～ 5 mm にしてください")},
    {QT_TRANSLATE_NOOP("zl::ValueEntry", "長さ(&L):"), "mm", 1, 30,
     QT_TRANSLATE_NOOP("zl::ValueEntry", "矢じりの長さはは１～ 30 mm にしてください")},
};

bool labelSelected(const Document& doc, const ObjectSelection& sel) {
    // The kind is tested as well because labels and line items are numbered separately: index 3
    // may name one of each.
    return sel.kind == ObjectSelection::Label && sel.index >= 1 && sel.index <= doc.Labelkazu;
}

bool lineSelected(const Document& doc, const ObjectSelection& sel) {
    return sel.kind == ObjectSelection::LineItem && sel.index >= 1 && sel.index <= doc.Honsu;
}

} // namespace

const ValueEntryRule& valueEntryRule(ValueEntryMode mode) { return kRules[int(mode)]; }

std::string valueEntryPrompt(ValueEntryMode mode) {
    return uiText("zl::ValueEntry", kRules[int(mode)].prompt);
}

bool valueEntryApplies(ValueEntryMode mode, const Document& doc, const ObjectSelection& sel) {
    switch (mode) {
    case ValueEntryMode::TextSize: return labelSelected(doc, sel);
    case ValueEntryMode::ViewScale: return true;
    case ValueEntryMode::LineWidth:
    case ValueEntryMode::ArrowheadLength: return lineSelected(doc, sel);
    }
    return false;
}

ValueEntry loadValueEntry(ValueEntryMode mode, const Document& doc, const ObjectSelection& sel,
                          double viewScale) {
    ValueEntry e;
    e.mode = mode;
    // Stays 0 when the selection does not suit the mode, so the entry then shows the text for 0.
    float v = 0;
    switch (mode) {
    case ValueEntryMode::TextSize:
        if (labelSelected(doc, sel)) v = doc.pLabelsize[sel.index];
        break;
    // The scale is a factor outside and a percentage in the entry: 1.5 is shown as 150.
    case ValueEntryMode::ViewScale: v = toFloat32(viewScale * 100); break;
    case ValueEntryMode::LineWidth:
        if (lineSelected(doc, sel)) v = doc.ArrowWidth[sel.index];
        break;
    case ValueEntryMode::ArrowheadLength:
        if (lineSelected(doc, sel)) v = doc.pArrowheadlen[sel.index];
        break;
    }
    e.text = entryText(v);
    return e;
}

std::optional<double> checkValueEntry(const ValueEntry& e, UiPort& ui) {
    // The entry takes only digits, one minus sign and one point: a text with no digit holds no number.
    if (std::none_of(e.text.begin(), e.text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        ui.messageBox(uiText("zl::ValueEntry", kValueNotNumberMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    const ValueEntryRule& r = valueEntryRule(e.mode);
    const double v = entryValue(e.text);
    if (!(v >= r.low && v <= r.high)) {
        ui.messageBox(uiText("zl::ValueEntry", r.message), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    return v;
}

bool applyValueEntry(ValueEntryMode mode, double value, Document& doc, const ObjectSelection& sel) {
    // False for the view scale means that the caller has to use the value itself, and it is still
    // a percentage.
    if (mode == ValueEntryMode::ViewScale || !valueEntryApplies(mode, doc, sel)) return false;
    const float v = toFloat32(value);
    switch (mode) {
    case ValueEntryMode::TextSize: doc.pLabelsize[sel.index] = v; break;
    case ValueEntryMode::LineWidth: doc.ArrowWidth[sel.index] = v; break;
    case ValueEntryMode::ArrowheadLength:
        doc.pArrowheadlen[sel.index] = v;
        // Follows the store, so that the arrowhead is updated with the new length in place.
        updateArrowhead(doc, sel.index);
        break;
    case ValueEntryMode::ViewScale: break;
    }
    markModified(doc);
    return true;
}

} // namespace zl
