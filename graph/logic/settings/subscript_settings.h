// The super- and subscript form: the size of raised and lowered characters and how far they are
// raised and lowered, in percent, for every text of the graph (options 15 to 17), with a preview.
#pragma once
#include "model/document.h"
#include "wintypes.h"

#include <array>
#include <memory>

namespace zl {

// The three rows: character size, raise of superscripts, drop of subscripts.
constexpr int kSubscriptRows = 3;

struct SubscriptSettings {
    std::array<int, kSubscriptRows> values{60, 25, 20}; // percent, multiples of 5
};

// The standard values 60, 25 and 20.
SubscriptSettings standardSubscriptSettings();
// Options 15 to 17, each limited to 0 to 100 and rounded to a multiple of 5.
SubscriptSettings loadSubscriptSettings(const Document& doc);
// The row's range: size 25 to 100, the two positions 0 to 70.
int subscriptRowLow(int row);
int subscriptRowHigh(int row);
// A spin arrow on row: 5 up or down, kept within 0 to 100 and the row's range.
void stepSubscript(SubscriptSettings& s, int row, bool up);
// A row's value label: "60 %".
std::string subscriptValueText(const SubscriptSettings& s, int row);
// Copies the three values into options 15 to 17 and marks the document modified.
void applySubscriptSettings(const SubscriptSettings& s, Document& doc);

// The preview of the super- and subscript rules: the two examples written plain in the Gothic face and
// beside them with the rules applied in a Western face, through the library's text output on the DC.
// Positions are twips of the area; the settings stand in for the document's options while it draws.
class SubscriptPreview {
public:
    SubscriptPreview();
    ~SubscriptPreview();
    SubscriptPreview(const SubscriptPreview&) = delete;
    SubscriptPreview& operator=(const SubscriptPreview&) = delete;

    // The size of all four texts, in twips.
    static constexpr int kTextTwips = 240;

    // Draws on hdc, a screen DC of dpi pixels per inch.
    void draw(HDC hdc, int dpi, const SubscriptSettings& s);

private:
    std::unique_ptr<Document> doc_; // the two examples as labels
};

} // namespace zl
