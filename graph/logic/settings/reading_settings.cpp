/*
 * Converts the reading settings to the texts and ticks of the dialog and back. Loading also
 * changes the ReadingState, since opening the dialog is recorded there; applying parses each
 * entry, then normalises the settings as a whole. Numbers go through intValue or floatValue, so
 * whatever is typed ends as a value the target type can hold. The multiplier dialog has its own
 * pair of functions, whose result travels in the mulAdd member.
 */
#include "settings/reading_settings.h"

#include "model/number_entry_rule.h"
#include "model/ui_text.h"

#include <cmath>
#include <string>

namespace zl {
namespace {

std::string intText(int16_t v) { return std::to_string(v); }

// An integer setting from its entry: the value rounded, and kept within 16 bits whatever was pasted.
int16_t intValue(const std::string& text) {
    double v = entryValue(text);
    if (!std::isfinite(v)) return 0;
    v = std::round(v);
    // Limited before the cast, since converting an out-of-range double to int16_t is undefined:
    // "40000" gives 32767. Halves round away from zero, so "2.5" gives 3.
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return int16_t(v);
}

float floatValue(const std::string& text) {
    double v = entryValue(text);
    // The limit lies just under the largest float (about 3.4028e38); a larger value becomes 0, not
    // the limit as in intValue.
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return 0;
    return float(v);
}

// A set flag is stored as -1, with all bits set; loading accepts anything but 0 as set.
int16_t flag(bool on) { return on ? -1 : 0; }

} // namespace

ReadingDialogSettings loadReadingDialog(ReadingState& state, const Document& doc) {
    ReadingDialogSettings d;
    // Must run before the fields are copied: it resets the multiplier and shift in the state, and
    // mulAdd is read from there below.
    d.adjustScale = openReadingDialog(state, doc);
    const ReadSettings& s = state.settings;
    d.topskip = intText(s.topskip);
    d.nreadlines = intText(s.nreadlines);
    d.skiplines = intText(s.skiplines);
    d.xWindowOn = s.xWindowOn != 0;
    d.xWindowLow = entryText(s.xWindowLow);
    d.xWindowHigh = entryText(s.xWindowHigh);
    d.tabsAsBlanks = s.tabsAsBlanks != 0;
    d.xIndex = intText(s.xIndex);
    d.xErrors = s.xErrors != 0;
    d.yIndex = intText(s.yIndex);
    d.yErrors = s.yErrors != 0;
    d.sectionNumber = intText(s.sectionNumber);
    d.byColumns = s.layout != 0;
    d.yOnly = s.yOnly != 0;
    d.xStart = entryText(s.xStart);
    d.xStep = entryText(s.xStep);
    d.mulAdd = state.mulAdd;
    return d;
}

void applyReadingDialog(const ReadingDialogSettings& d, ReadingState& state) {
    ReadSettings& s = state.settings;
    s.topskip = intValue(d.topskip);
    s.nreadlines = intValue(d.nreadlines);
    s.skiplines = intValue(d.skiplines);
    s.xWindowOn = flag(d.xWindowOn);
    s.xWindowLow = floatValue(d.xWindowLow);
    s.xWindowHigh = floatValue(d.xWindowHigh);
    s.tabsAsBlanks = flag(d.tabsAsBlanks);
    s.xIndex = intValue(d.xIndex);
    s.xErrors = flag(d.xErrors);
    s.yIndex = intValue(d.yIndex);
    s.yErrors = flag(d.yErrors);
    s.sectionNumber = intValue(d.sectionNumber);
    // Unlike the flags, the layout is stored as 1 for columns and 0 for rows.
    s.layout = d.byColumns ? 1 : 0;
    s.yOnly = flag(d.yOnly);
    s.xStart = floatValue(d.xStart);
    s.xStep = floatValue(d.xStep);
    // Runs once all the fields are in. The corrected values stay in the state; the dialog's texts
    // are not rewritten.
    normaliseSettings(s);
    state.mulAdd = d.mulAdd;
    normaliseMulAdd(state.mulAdd);
    takeAdjustScaleBox(state, d.adjustScale);
}

ReadingDialogStates readingDialogStates(bool xWindowOn, bool yOnly) {
    // The X index and the generated X exclude each other, so yOnly enables one and disables the
    // other.
    return {xWindowOn, !yOnly, yOnly,
            yOnly ? uiText("zl::ReadingSettings", "(0はすべて,-1は改行を無視)")
                  : uiText("zl::ReadingSettings", "(0はすべて)")};
}

std::string xIndexCaption(bool byColumns) {
    return byColumns ? uiText("zl::ReadingSettings", "X座標の列")
                     : uiText("zl::ReadingSettings", "X座標の行");
}
std::string yIndexCaption(bool byColumns) {
    return byColumns ? uiText("zl::ReadingSettings", "Y座標の列")
                     : uiText("zl::ReadingSettings", "Y座標の行");
}

MulAddSettings loadMulAddSettings(const MulAdd& m) {
    return {{entryText(m.xMul), entryText(m.xAdd), entryText(m.yMul), entryText(m.yAdd)}};
}

MulAdd applyMulAddSettings(const MulAddSettings& s) {
    // The texts are taken by position: X multiplier, X shift, Y multiplier, Y shift, the order
    // loadMulAddSettings fills in.
    MulAdd m{floatValue(s.texts[0]), floatValue(s.texts[1]), floatValue(s.texts[2]), floatValue(s.texts[3])};
    normaliseMulAdd(m);
    return m;
}

} // namespace zl
