// The free mark form: kind, size and colour of one free mark, each chosen from a list.
#pragma once
#include "model/document.h"

namespace zl {

constexpr int kMarkKindCount = 13; // kinds 1..13
constexpr int kMarkSizeCount = 8;  // size indexes 0..7
constexpr int kMarkColorCount = 8; // colour indexes 0..7

// The three choices as the document stores them: kind 1..13, size index 0..7, colour index 0..7.
struct KigouSettings {
    int kind = 1;
    int size = 0;
    int color = 0;
};

// True when i names one of the document's free marks.
bool isFreeMark(const Document& doc, int i);
// Mark i's values, each brought into its list (a value from a damaged file shows its nearest entry).
KigouSettings loadKigouSettings(const Document& doc, int i);
// Writes the choices (brought into their lists) into mark i and marks the document modified. False, and
// nothing changed, when i is no free mark.
bool applyKigouSettings(const KigouSettings& s, Document& doc, int i);

} // namespace zl
