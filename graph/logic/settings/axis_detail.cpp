#include "settings/axis_detail.h"

#include "model/number_entry_rule.h"
#include "model/number_text.h"
#include "model/ui_text.h"

namespace zl {

const char* const kNumberFaces[kNumberFaceCount] = {"ＭＳ 明朝", "ＭＳ ゴシック", "Times New Roman", "Arial"};

namespace {

constexpr const char* kWidthMessage =
    QT_TRANSLATE_NOOP("zl::AxisDetail", "軸・目盛線の太さは 0.1～3 mm にして下さい。");
constexpr const char* kLengthMessage =
    QT_TRANSLATE_NOOP("zl::AxisDetail", "目盛線の長さは １～４０ mm にして下さい。");
constexpr const char* kSizeMessage =
    QT_TRANSLATE_NOOP("zl::AxisDetail", "数字のサイズは ２～５０ mm にして下さい。");
constexpr const char* kDistanceMessage =
    QT_TRANSLATE_NOOP("zl::AxisDetail", "目盛と数字の距離は -100～100 mm にして下さい。");

// Per entry: the option element it edits, its standard value, the range OK accepts and the refusal.
struct EntryRule {
    int option;
    const char* standard;
    double low, high;
    const char* message;
};
// Widths are taken from 0.099 mm, a little below the 0.1 mm that the message names.
constexpr EntryRule kRules[kDetailEntryCount] = {
    {kOpvalAxisWidth, "0.8", 0.099, 3, kWidthMessage},
    {kOpvalNumberedTickLength, "4", 1, 40, kLengthMessage},
    {kOpvalLongTickLength, "4", 1, 40, kLengthMessage},
    {kOpvalShortTickLength, "2.7", 1, 40, kLengthMessage},
    {kOpvalNumberedTickWidth, "0.6", 0.099, 3, kWidthMessage},
    {kOpvalLongTickWidth, "0.6", 0.099, 3, kWidthMessage},
    {kOpvalShortTickWidth, "0.4", 0.099, 3, kWidthMessage},
    {kOpvalNumberSize, "10", 2, 50, kSizeMessage},
    {kOpvalNumberGapX, "2", -100, 100, kDistanceMessage},
    {kOpvalNumberGapY, "1.5", -100, 100, kDistanceMessage},
};

constexpr int kStandardFace = 3;

} // namespace

int detailOptionIndex(int entry) { return kRules[entry].option; }

AxisDetailSettings loadAxisDetail(const OpvalValues& opval) {
    AxisDetailSettings s;
    for (int k = 0; k < kDetailEntryCount; ++k) s.texts[k] = entryText(opval[kRules[k].option]);
    const float face = opval[kOpvalNumberFace];
    s.face = face == 0 ? 0 : face == 1 ? 1 : face == 2 ? 2 : kStandardFace;
    const int16_t style = toInt16(opval[kOpvalNumberStyle]);
    s.bold = (style & 1) != 0;
    s.italic = (style & 2) != 0;
    // The drawing aligns decimals only for exactly 1 and writes the single zero for anything but 0.
    s.alignDecimals = opval[kOpvalAlignDecimals] == 1;
    s.singleZero = opval[kOpvalSingleZero] != 0;
    return s;
}

AxisDetailSettings standardAxisDetail() {
    AxisDetailSettings s;
    for (int k = 0; k < kDetailEntryCount; ++k) s.texts[k] = kRules[k].standard;
    s.face = kStandardFace;
    return s;
}

bool checkAxisDetail(const AxisDetailSettings& s, UiPort& ui) {
    // The rules stand in the order of their elements, so the first failure is the lowest element's.
    for (int k = 0; k < kDetailEntryCount; ++k) {
        const EntryRule& r = kRules[k];
        const double v = entryValue(s.texts[k]);
        if (v >= r.low && v <= r.high) continue;
        ui.messageBox(uiText("zl::AxisDetail", r.message), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void applyAxisDetail(const AxisDetailSettings& s, OpvalValues& opval) {
    for (int k = 0; k < kDetailEntryCount; ++k) opval[kRules[k].option] = toFloat32(entryValue(s.texts[k]));
    opval[kOpvalNumberFace] = float(s.face >= 0 && s.face < kNumberFaceCount ? s.face : kStandardFace);
    opval[kOpvalNumberStyle] = float((s.bold ? 1 : 0) + (s.italic ? 2 : 0));
    opval[kOpvalAlignDecimals] = s.alignDecimals ? 1 : 0;
    opval[kOpvalSingleZero] = s.singleZero ? 1 : 0;
}

} // namespace zl
