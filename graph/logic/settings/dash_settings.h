// The dash patterns of the patterned line kinds and the look of the error bars: the drawn and blank
// lengths of the dotted and dashed lines, the long and short parts of the chain lines, the width of the
// error bars and the length of the line across their ends, all in millimetres.
#pragma once
#include "model/document.h"

#include <array>
#include <string>

namespace zl {

// The four groups of the dash form, each with two entries.
enum class DashGroup { Dotted = 0, Dashed = 1, Chain = 2, ErrorBar = 3 };
constexpr int kDashGroupCount = 4;
constexpr int kDashEntryCount = 2 * kDashGroupCount;

// The entries as typed (ASCII), in the order leng1ten, leng2ten, leng1ha, leng2ha, leng1sa, leng2sa,
// ErrorBarBold, ErrorBarLen.
struct DashSettings {
    std::array<std::string, kDashEntryCount> texts;
};

DashSettings loadDashSettings(const Document& doc);
// Every entry at its standard value.
DashSettings standardDashSettings();
// The two entries of one group at their standard values.
void setStandardDashGroup(DashSettings& s, DashGroup g);
// Stores each value that lies in its accepted range and the standard value in place of any other,
// without a word: lengths 0.5 to 100, the error bar width 0.1 to 4, its end line 0 (none) or 0.1 to 30.
void applyDashSettings(const DashSettings& s, Document& doc);

} // namespace zl
