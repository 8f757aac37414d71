// The paper form's value: paper size and orientation, the two margins and the two axis lengths of the
// orientation chosen. The document keeps margins and axis lengths for each orientation; the form shows
// the pair of the one chosen and keeps every entry within the paper.
#pragma once
#include "model/document.h"

#include <string>

namespace zl {

constexpr int kPaperSizeCount = 4;
// The names of the paper list, by PT: "B5", "A4", "B4", "A3".
extern const char* const kPaperNames[kPaperSizeCount];

// The entries as typed (ASCII).
struct PaperSettings {
    int16_t paper = 1;       // PT
    int16_t orientation = 0; // PS: 0 landscape, 1 portrait
    std::string left;        // Lyohaku: left margin
    std::string bottom;      // Uyohaku: bottom margin
    std::string xAxis;       // Xjiku: X axis length
    std::string yAxis;       // Yjiku: Y axis length
};

// The paper, the orientation and the entries of that orientation from the document. A paper size
// outside the list shows "A4", an orientation other than portrait landscape.
PaperSettings loadPaperSettings(const Document& doc);
// The paper of the settings in mm.
PaperSize paperOf(const PaperSettings& s);
// Another orientation: its entries come from the document's values of that orientation.
void choosePaperOrientation(PaperSettings& s, const Document& doc, int16_t orientation);
// Another paper size: an entry beyond the paper is lowered to the paper's width (left margin, X axis)
// or height (bottom margin, Y axis).
void choosePaperSize(PaperSettings& s, int16_t paper);
// Lowers the entries that exceed the paper of the settings.
void fitPaperEntries(PaperSettings& s);
// The standard margins or axis lengths of the chosen orientation into their two entries.
void setStandardMargins(PaperSettings& s);
void setStandardAxisLengths(PaperSettings& s);
// OK: the four values into the chosen orientation's margins and axis lengths, PS and PT, the working
// values and the paper dimensions; the document is marked modified.
void applyPaperSettings(const PaperSettings& s, Document& doc);

} // namespace zl
