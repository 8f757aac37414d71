/*
 * Keeps the magnification, width and height of one pasted figure in step and carries them, with
 * the frame width, between the document and the form. Values are loaded into a ZukeiSettings, each
 * typed or stepped value goes through coupleFigureSize, which answers with a whole new triple or
 * the previous one, and the frame width stays text until it is checked and stored.
 * checkZukeiSettings has to come before applyZukeiSettings, which does no range check of its own.
 */
#include "settings/figure_size.h"

#include "model/fixed_decimals.h"
#include "model/number_entry_rule.h"
#include "model/number_text.h"
#include "model/ui_text.h"

#include <algorithm>
#include <cmath>

namespace zl {

const char* const kFrameWidthMessage =
    QT_TRANSLATE_NOOP("zl::FigureSize", "枠線の太さは０～10mmの値にして下さい。\n通常は0.3～1.0くらいです。");

namespace {

constexpr double kMinMagnification = 10, kMaxMagnification = 500;
constexpr double kMinSide = 3, kMaxSpinSide = 500;
constexpr double kStep = 5;
constexpr const char* kTickedFrameWidth = "0.4";

// Both ends are included, and a NaN fails both comparisons, so it counts as outside.
bool within(double v, double low, double high) { return v >= low && v <= high; }

// Without a frame the text is not read at all, so a leftover entry such as "99" can neither be
// refused nor stored.
double frameWidthOf(const ZukeiSettings& s) { return s.framed ? entryValue(s.frameWidth) : 0; }

} // namespace

bool isFigure(const Document& doc, int i) {
    // Figures count from 1, and kMaxObjects caps the index however large the stored count is.
    return i >= 1 && i <= std::min<int>(doc.MetaPicCount, kMaxObjects);
}

ZukeiSettings loadZukeiSettings(const Document& doc, int i) {
    ZukeiSettings s;
    s.frame.paperWidth = doc.PaperWidth;
    s.frame.paperHeight = doc.PaperHeight;
    // An index that is no figure still gets the paper size, with the defaults for the rest: 100 %,
    // sides of 0, no frame.
    if (!isFigure(doc, i)) return s;
    s.frame.unscaledWidth = doc.XsizeMetaPic[i];
    s.frame.unscaledHeight = doc.YsizeMetaPic[i];
    const double m = double(doc.BaiMetaPic[i]) * 100;
    s.size = {m, s.frame.unscaledWidth * m / 100, s.frame.unscaledHeight * m / 100};
    s.framed = doc.WakuMetaPic[i] != 0;
    s.frameWidth = entryText(doc.WakuMetaPic[i]);
    return s;
}

FigureTriple coupleFigureSize(const FigureFrame& f, FigureEntry entry, double value,
                              const FigureTriple& previous) {
    // Each entry is first turned into a magnification, from which both sides follow: for a figure
    // of 80 x 40 mm a typed width of 120 gives 150 % and a height of 60.
    double m = value;
    if (entry == FigureEntry::Width) m = value / f.unscaledWidth * 100;
    if (entry == FigureEntry::Height) m = value / f.unscaledHeight * 100;
    FigureTriple t{m, f.unscaledWidth * m / 100, f.unscaledHeight * m / 100};
    // The typed side is taken as typed, not as it comes back through the magnification.
    if (entry == FigureEntry::Width) t.width = value;
    if (entry == FigureEntry::Height) t.height = value;
    // Written so that a value that is no number (an unscaled side of 0) is refused as well.
    const bool taken = within(t.magnification, kMinMagnification, kMaxMagnification) &&
                       within(t.width, kMinSide, f.paperWidth) && within(t.height, kMinSide, f.paperHeight);
    return taken ? t : previous;
}

double spinFigureValue(FigureEntry entry, double value, bool up) {
    const double low = entry == FigureEntry::Magnification ? kMinMagnification : kMinSide;
    const double high = entry == FigureEntry::Magnification ? kMaxMagnification : kMaxSpinSide;
    // Infinity and NaN would pass through floor and ceil unchanged, so they restart at the lower
    // limit.
    if (!std::isfinite(value)) return low;
    // From a multiple of 5 to the next one; from between two multiples to the nearer one that way.
    const double v = up ? (std::floor(value / kStep) + 1) * kStep : (std::ceil(value / kStep) - 1) * kStep;
    // Going up, 12 and 10 both give 15; going down, 12 gives 10, and a width of 5 gives 0, which
    // is raised to 3.
    return std::clamp(v, low, high);
}

double figureValue(const FigureTriple& t, FigureEntry entry) {
    switch (entry) {
    case FigureEntry::Width: return t.width;
    case FigureEntry::Height: return t.height;
    case FigureEntry::Magnification: break;
    }
    return t.magnification;
}

std::string figureEntryText(const FigureTriple& t, FigureEntry entry) {
    return fixedDecimalText(figureValue(t, entry));
}

std::string unscaledSizeText(const FigureFrame& f) {
    return fillArgs(uiText("zl::FigureSize", "原型のサイズ： 幅%1 mm　　高さ %2 mm"),
                    {generalNumberText(float(f.unscaledWidth)), generalNumberText(float(f.unscaledHeight))});
}

std::string frameWidthOnTick(const std::string& text) {
    return entryValue(text) == 0 ? kTickedFrameWidth : text;
}

bool checkZukeiSettings(const ZukeiSettings& s, UiPort& ui) {
    if (within(frameWidthOf(s), 0, 10)) return true;
    ui.messageBox(uiText("zl::FigureSize", kFrameWidthMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool applyZukeiSettings(const ZukeiSettings& s, Document& doc, int i) {
    if (!isFigure(doc, i)) return false;
    const double w = frameWidthOf(s);
    doc.WakuMetaPic[i] = w == 0 ? 0.0f : toFloat32(w); // a typed "-0" is no frame as well
    // Only the magnification is stored, 150 % as 1.5; the sides are worked out again from it on
    // loading.
    doc.BaiMetaPic[i] = toFloat32(s.size.magnification / 100);
    markModified(doc);
    return true;
}

} // namespace zl
