/*
 * Decides on a key by building the text it would produce and testing that, and converts between
 * entry text and values with the number routines of the graph file.
 */
#include "model/number_entry_rule.h"

#include "model/number_text.h"

#include <algorithm>

namespace zl {

bool acceptsKey(std::string_view text, TextSelection selection, char32_t key, double low, double high) {
    if (key == kBackspaceKey) return true;
    const bool digit = key >= U'0' && key <= U'9';
    if (!digit && key != U'-' && key != U'.') return false;

    const int size = int(text.size());
    // A selection outside the text is pulled back into it, so substr cannot throw.
    const int start = std::clamp(selection.start, 0, size);
    const int end = std::clamp(start + std::max(selection.length, 0), start, size);
    std::string result(text.substr(0, start));
    result += char(key);
    result.append(text.substr(end));

    if (key == U'.') return std::count(result.begin(), result.end(), '.') == 1;
    if (key == U'-' && (start != 0 || std::count(result.begin(), result.end(), '-') != 1)) return false;
    // A lone "-" has the value 0, so it can start an entry only when the range includes 0.
    const double v = entryValue(result);
    return v >= low && v <= high;
}

double entryValue(std::string_view text) { return numericValue(text); }

std::string entryText(float value) {
    std::string s = generalNumberText(value);
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

} // namespace zl
