// The numeric entry field that most dialogs share: a one-line entry holding a decimal number, with
// bounds for what may be typed. The rule for each typed key lives here, so that it is the same in every
// dialog and can be tried without a window.
#pragma once
#include <string>
#include <string_view>

namespace zl {

// The selected characters of an entry's text; a caret is a selection of length 0.
struct TextSelection {
    int start = 0;
    int length = 0;
};

constexpr char32_t kBackspaceKey = 8;

// Whether a typed key goes into the entry. The text that would result is the text with the selection
// replaced by the key. Digits and "-" are taken only when that result's value lies within [low, high];
// "-" also only as the first character of the result and only when the result holds no other "-";
// "." only when the result holds no other "."; Backspace always; every other key never. Judging on
// the result (not on the text before it) lets "-3" typed over a selected "-5" give "-3".
bool acceptsKey(std::string_view text, TextSelection selection, char32_t key, double low, double high);

// The value of an entry: the numeric prefix of its text, 0 for an empty or non-numeric text.
double entryValue(std::string_view text);

// A value as an entry shows it: the general number text without its leading blank ("0.5", "-12").
std::string entryText(float value);

} // namespace zl
