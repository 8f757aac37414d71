// The value entry dialog behind the "その他(&O)..." items: one number for the size of the selected text
// label, the view scale, the width or the arrowhead length of the selected line item, each with its
// prompt, unit, accepted range and refusal.
#pragma once
#include "draw/objects.h"
#include "model/document.h"
#include "model/uiport.h"

#include <optional>
#include <string>

namespace zl {

enum class ValueEntryMode { TextSize = 0, ViewScale = 1, LineWidth = 2, ArrowheadLength = 3 };

// "正確に数値を入力してください": an entry without a number.
extern const char* const kValueNotNumberMessage;

// What the dialog shows for a mode, and what OK accepts.
struct ValueEntryRule {
    const char* prompt;  // "サイズ(&S):", "倍率(&V):", "太さ(&W):", "長さ(&L):"
    const char* unit;    // "mm" or "%"
    double low, high;    // accepted range
    const char* message; // the refusal of a value outside it
};
const ValueEntryRule& valueEntryRule(ValueEntryMode mode);
// The prompt of the mode as the dialog shows it (translated, UTF-8).
std::string valueEntryPrompt(ValueEntryMode mode);

// The mode and the entry as typed (ASCII).
struct ValueEntry {
    ValueEntryMode mode = ValueEntryMode::TextSize;
    std::string text;
};

// Whether the mode has something to edit: the view scale always, the text size a selected label, the
// width and the arrowhead length a selected line item.
bool valueEntryApplies(ValueEntryMode mode, const Document& doc, const ObjectSelection& sel);
// The current value of the mode: the selected label's size, the view scale in percent, the selected
// line's width or arrowhead length.
ValueEntry loadValueEntry(ValueEntryMode mode, const Document& doc, const ObjectSelection& sel,
                          double viewScale);
// OK's checks: an entry without a digit, then the mode's range (exclamation icon). The value, or
// nothing after the message (the dialog stays open).
std::optional<double> checkValueEntry(const ValueEntry& e, UiPort& ui);
// Stores an accepted value in the selected object (the arrowhead points follow a new length) and
// marks the document modified. The view scale is the window's: the caller sets it to value / 100.
// False when the mode has nothing to edit in the document.
bool applyValueEntry(ValueEntryMode mode, double value, Document& doc, const ObjectSelection& sel);

} // namespace zl
