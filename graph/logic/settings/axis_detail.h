// The axis and tick details: the axis line width, the lengths and widths of the three tick classes,
// and the face, style, size and distances of the tick numbers, held in elements 1 to 14 of the options.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <array>
#include <string>

namespace zl {

// The faces of the tick numbers, by their index in the options.
constexpr int kNumberFaceCount = 4;
extern const char* const kNumberFaces[kNumberFaceCount];

// The ten numeric entries, in the order of the form: the axis width, the three tick lengths, the three
// tick widths, the number size and the number distances from the X and the Y axis.
constexpr int kDetailEntryCount = 10;

// What the details form shows: its entries as typed (ASCII), the chosen face and the four boxes.
struct AxisDetailSettings {
    std::array<std::string, kDetailEntryCount> texts;
    int face = 3; // 0 "ＭＳ 明朝", 1 "ＭＳ ゴシック", 2 "Times New Roman", 3 "Arial"
    bool bold = false;
    bool italic = false;
    bool alignDecimals = false; // the same number of decimals on every numbered tick of an axis
    bool singleZero = false;    // one 0 at the origin instead of one on each axis
};

// The option element (1..14) that entry k (0..9) edits.
int detailOptionIndex(int entry);

// The values the form shows from the options. A face outside 0 to 2 shows "Arial", as it is drawn.
AxisDetailSettings loadAxisDetail(const OpvalValues& opval);
// The standard values of every control.
AxisDetailSettings standardAxisDetail();
// OK's checks, element 1 to 14 in turn: the first value out of its range is told (exclamation icon)
// and the result is false.
bool checkAxisDetail(const AxisDetailSettings& s, UiPort& ui);
// Writes elements 1 to 14; the others are left as they are.
void applyAxisDetail(const AxisDetailSettings& s, OpvalValues& opval);

} // namespace zl
