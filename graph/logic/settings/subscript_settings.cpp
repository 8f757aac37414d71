/*
 * Carries three percentages between the document's options and a small value object, steps and
 * formats them by row, and draws a sample of their effect. The row number is both the index into
 * the tables here and the offset from the first option, so the tables and the options must keep
 * the same order. The preview holds a document of its own with two labels: drawing copies the
 * settings into that document's options and runs the label drawing over it, which leaves the
 * graph's own document untouched.
 */
#include "settings/subscript_settings.h"

#include "cp932.h"
#include "draw/objects.h"
#include "draw/redraw_target.h"
#include "gdi.h"
#include "model/page_map.h"
#include "zepbind.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zl {

namespace {

constexpr int kFirstOption = kOpvalScriptSize; // then the rise and the drop
constexpr int kStep = 5;
constexpr std::array<int, kSubscriptRows> kStandard{60, 25, 20};
constexpr std::array<int, kSubscriptRows> kLow{25, 0, 0};
constexpr std::array<int, kSubscriptRows> kHigh{100, 70, 70};

bool validRow(int row) { return row >= 0 && row < kSubscriptRows; }

// The examples: each written plain at the left and with the rules at the right, in twips of the area.
struct Example {
    const char* plain; // UTF-8
    const char* rich;
    const char* face; // UTF-8
    int y;
};
constexpr Example kExamples[2] = {
    {"A^2X_1  → ", "A^2X_1", "Times New Roman", 100},
    {"H_2O   → ", "H_2O", "Arial", 600},
};
constexpr int kPlainX = 100, kRichX = 2000;
constexpr const char* kPlainFace = "ＭＳ ゴシック";

// A text argument for the library, which takes writable buffers.
std::vector<char> textArg(const std::string& s) {
    std::vector<char> v(s.begin(), s.end());
    // Even an empty string yields one byte, so data() points at a terminated text.
    v.push_back('\0');
    return v;
}

} // namespace

SubscriptSettings standardSubscriptSettings() { return SubscriptSettings{kStandard}; }

SubscriptSettings loadSubscriptSettings(const Document& doc) {
    SubscriptSettings s;
    for (int row = 0; row < kSubscriptRows; ++row) {
        double v = doc.Opval[kFirstOption + row];
        // Replaced before the clamp, because std::clamp passes a NaN through and lround has no
        // defined result for it.
        if (!std::isfinite(v)) v = kStandard[row];
        v = std::clamp(v, 0.0, 100.0);
        // Rounds to the nearest step: 62 gives lround(12.4) * 5 = 60, and 63 gives 65. The row's
        // narrower range is not applied here, so a stored size of 10 loads as 10.
        s.values[row] = int(std::lround(v / kStep)) * kStep;
    }
    return s;
}

int subscriptRowLow(int row) { return validRow(row) ? kLow[row] : 0; }
int subscriptRowHigh(int row) { return validRow(row) ? kHigh[row] : 100; }

void stepSubscript(SubscriptSettings& s, int row, bool up) {
    if (!validRow(row)) return;
    const int v = s.values[row] + (up ? kStep : -kStep);
    // A value loaded from outside the row's range moves to the nearest limit: a size of 10 becomes
    // 25 whether it is stepped up or down.
    s.values[row] = std::clamp(v, std::max(0, kLow[row]), std::min(100, kHigh[row]));
}

std::string subscriptValueText(const SubscriptSettings& s, int row) {
    return validRow(row) ? std::to_string(s.values[row]) + " %" : std::string();
}

void applySubscriptSettings(const SubscriptSettings& s, Document& doc) {
    for (int row = 0; row < kSubscriptRows; ++row) doc.Opval[kFirstOption + row] = float(s.values[row]);
    markModified(doc);
}

SubscriptPreview::SubscriptPreview() : doc_(std::make_unique<Document>()) {
    Document& d = *doc_;
    d.Labelkazu = 2;
    // Half a twip more, so that the size comes back from millimetres as the whole twips it was.
    const float sizeMm = float((kTextTwips + 0.5) / kTwipsPerMm);
    for (int i = 1; i <= 2; ++i) {
        // The labels are filled from index 1, so example 0 goes into slot 1.
        const Example& e = kExamples[i - 1];
        d.LabelName[i] = zp::utf8ToCp932(e.rich);
        d.afontName[i] = zp::utf8ToCp932(e.face);
        d.pMojiX[i] = float(kRichX / kTwipsPerMm);
        d.pMojiY[i] = float(e.y / kTwipsPerMm);
        d.pLabelsize[i] = sizeMm;
        d.Angle[i] = 0;
        d.BoldFlag[i] = 0;
    }
}

SubscriptPreview::~SubscriptPreview() = default;

void SubscriptPreview::draw(HDC hdc, int dpi, const SubscriptSettings& s) {
    if (!hdc || dpi <= 0) return;
    for (int row = 0; row < kSubscriptRows; ++row) doc_->Opval[kFirstOption + row] = float(s.values[row]);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    // Paired with printstrCend at the end of the method; a return added in between has to make
    // that call as well.
    zb::printstrCinit(hdc, kTargetScreen, 0);
    std::vector<char> face = textArg(zp::utf8ToCp932(kPlainFace));
    for (const Example& e : kExamples) {
        std::vector<char> text = textArg(zp::utf8ToCp932(e.plain));
        zb::printstrCD(hdc, text.data(), float(kPlainX), float(e.y), face.data(), 0, kTextTwips, 0);
    }
    {
        // Twips of the area straight to pixels, Y downwards as the area counts it.
        DeviceTransform tr;
        // At 96 dpi the factor is 96 / 1440, or 1/15, so the right-hand column at 2000 twips
        // starts near pixel 133.
        tr.xmul = tr.ymul = float(dpi / kTwipsPerInch);
        tr.xadd = tr.yadd = 0;
        RedrawTarget target(kTargetScreen, hdc, 0, tr);
        drawLabels(*doc_, target);
    }
    zb::printstrCend();
}

} // namespace zl
