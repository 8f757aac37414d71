/*
 * Carries the axis settings between the document and the forms that edit them, with numbers held
 * as typed text until they are applied. Control runs through nested copies: loadAxisSettings fills
 * the main form, openTickSettings copies the tick part out of it, and openBubun takes one axis's
 * partial magnification out of that. Each level is checked, then written back one level up by
 * commitTickSettings or applyBubun, and applyAxisSettings finally stores everything in the
 * document. takeEditedAxes runs the same chain without forms for a document edited elsewhere. The
 * checks report to the user and return false, while the apply functions store what they are given
 * unchecked.
 */
#include "settings/axis_settings.h"

#include "fit/autoscale.h"
#include "fit/least_squares.h"
#include "model/number_entry_rule.h"
#include "model/ui_text.h"
#include "settings/axis_detail.h"

#include <algorithm>
#include <utility>

namespace zl {

namespace {

constexpr const char* kTicksCaption = QT_TRANSLATE_NOOP("zl::AxisSettings", "You must be joking!");
constexpr const char* kRangeMessage = QT_TRANSLATE_NOOP("zl::AxisSettings", "論理座標の値が不適当です");
constexpr const char* kGridMessage = QT_TRANSLATE_NOOP("zl::AxisSettings", "格子のピッチの値が不適当です");
constexpr const char* kPitchMessage = QT_TRANSLATE_NOOP("zl::AxisSettings", "ピッチの値が不正です");
constexpr const char* kFactorMessage =
    QT_TRANSLATE_NOOP("zl::AxisSettings", "拡大／縮小率は 0.01～10 の値にしてください");
constexpr const char* kTickFactorMessage =
    QT_TRANSLATE_NOOP("zl::AxisSettings", "目盛間隔の倍率は 0.01～10 の値または０にしてください");
constexpr const char* kStretchMessage =
    QT_TRANSLATE_NOOP("zl::AxisSettings", "拡大／縮小の範囲が，座標軸の範囲をはずれています。");

constexpr std::array<Axis, 4> kAxes = {Axis::MX, Axis::SX, Axis::MY, Axis::SY};

// An entry's value as the document stores it.
float value(const std::string& text) { return float(entryValue(text)); }

void refuse(UiPort& ui, const char* text, const char* caption = kCaption) {
    ui.messageBox(uiText("zl::AxisSettings", text), uiText("zl::AxisSettings", caption),
                  MB_OK | MB_ICONEXCLAMATION);
}

// A range is usable when both ends are given and differ (an empty span maps every value to nowhere).
bool rangeUsable(const std::string& a, const std::string& b) {
    // The ends are compared as the floats that will be stored, so "1" and "1.00000001" count as
    // equal and are refused.
    return !a.empty() && !b.empty() && value(a) != value(b);
}

bool rangesUsable(const AxisSettings& s) {
    return rangeUsable(s.logicX1, s.logicX2) && rangeUsable(s.logicY1, s.logicY2);
}

// The fields of the three tick classes of one axis, in the order numbered, long, short.
struct ClassFields {
    // Pointers to members let one loop serve the twelve tick fields of whichever axis is asked
    // for.
    float Document::*from;
    float Document::*to;
    float Document::*pitch;
    int16_t Document::*check;
};
std::array<ClassFields, 3> classFields(const AxisFields& f) {
    return {{{f.NMemh1, f.NMemh2, f.NMemP, f.NMCheck},
             {f.LMemh1, f.LMemh2, f.LMemP, f.LMCheck},
             {f.SMemh1, f.SMemh2, f.SMemP, f.SMCheck}}};
}

AxisTicks loadTicks(const Document& doc, Axis axis) {
    const AxisFields& f = axisFields(axis);
    AxisTicks t;
    const auto cf = classFields(f);
    for (size_t c = 0; c < cf.size(); ++c) {
        t.classes[c].from = entryText(doc.*cf[c].from);
        t.classes[c].to = entryText(doc.*cf[c].to);
        t.classes[c].pitch = entryText(doc.*cf[c].pitch);
        // Flags are stored as -1 for set and 0 for clear. Only -1 reads as set here, so any other
        // value comes back as 0 once the settings are applied.
        t.classes[c].off = doc.*cf[c].check == -1;
    }
    t.memType = doc.*f.MemType != 0 ? 1 : 0;
    t.minTick = doc.*f.MinMFlag == -1;
    t.maxTick = doc.*f.MaxMFlag == -1;
    const int16_t scale = doc.*f.LogMemori;
    // A scale type outside 0 to 3 is taken as 0, so the forms never hold an unknown one.
    t.logMemori = scale >= 0 && scale <= 3 ? scale : 0;
    return t;
}

void applyTicks(Document& doc, Axis axis, const AxisTicks& t) {
    const AxisFields& f = axisFields(axis);
    const auto cf = classFields(f);
    for (size_t c = 0; c < cf.size(); ++c) {
        doc.*cf[c].from = value(t.classes[c].from);
        doc.*cf[c].to = value(t.classes[c].to);
        doc.*cf[c].pitch = value(t.classes[c].pitch);
        doc.*cf[c].check = t.classes[c].off ? -1 : 0;
    }
    doc.*f.MemType = t.memType;
    doc.*f.MinMFlag = t.minTick ? -1 : 0;
    doc.*f.MaxMFlag = t.maxTick ? -1 : 0;
    doc.*f.LogMemori = t.logMemori;
}

// The axes a kind's picture shows, as a bit per sample axis.
constexpr std::array<unsigned, kAxisKinds> kOfferedImages = {
    0b000001, // 0 bottom
    0b000010, // 1 left
    0b000011, // 2 left and bottom
    0b001111, // 3 box
    0b010010, // 4 left and horizontal middle
    0b011111, // 5 box and horizontal middle
    0b100001, // 6 bottom and vertical middle
    0b101111, // 7 box and vertical middle
    0b110000, // 8 both middles
    0b111111, // 9 box and both middles
    0b000000, // 10 empty
};

// Whether the kind lets the user place its Y axis (a lone or middle one), or its X axis; the other
// coordinate of the crossing lies on the side of the plot area, at the minimum of the range.
bool yAxisPlaced(int16_t kind) { return kind == 1 || (kind >= 6 && kind <= 9); }
bool xAxisPlaced(int16_t kind) { return kind == 0 || kind == 4 || kind == 5 || kind == 8 || kind == 9; }

} // namespace

AxisSettings loadAxisSettings(const Document& doc) {
    AxisSettings s;
    s.logicX1 = entryText(doc.XScalemin);
    s.logicX2 = entryText(doc.XScalemax);
    s.logicY1 = entryText(doc.YScalemin);
    s.logicY2 = entryText(doc.YScalemax);
    s.koushiX = entryText(doc.KoushiX);
    s.koushiY = entryText(doc.KoushiY);
    s.koushiXFlag = doc.KoushiXFlag != 0;
    s.koushiYFlag = doc.KoushiYFlag != 0;
    // An unknown kind becomes 3, the box, which keeps later lookups in the table of offered images
    // within bounds.
    s.jikuStyle = doc.JikuStyle >= 0 && doc.JikuStyle < kAxisKinds ? doc.JikuStyle : 3;
    // The crossing where the axes are drawn now, so that OK alone leaves them where they are.
    s.crossX = doc.JikuCrossX;
    s.crossY = doc.JikuCrossY;
    for (Axis a : kAxes) s.ticks.axes[size_t(a)] = loadTicks(doc, a);
    s.ticks.sxMin = entryText(doc.SXScalemin);
    s.ticks.sxMax = entryText(doc.SXScalemax);
    s.ticks.syMin = entryText(doc.SYScalemin);
    s.ticks.syMax = entryText(doc.SYScalemax);
    s.ticks.Parte = doc.Parte;
    // The kind without axes offers no image and yields -1; it is raised to 0 so that shownImage
    // remains a valid image number.
    s.ticks.shownImage = std::max(firstOfferedImage(s.jikuStyle), 0);
    s.opval = doc.Opval;
    return s;
}

bool checkAxisSettings(const AxisSettings& s, UiPort& ui) {
    if (!rangesUsable(s)) {
        refuse(ui, kRangeMessage);
        return false;
    }
    // A zero pitch matters only for a grid that is switched on; with the flag off the entry is
    // accepted as it is.
    if ((s.koushiXFlag && value(s.koushiX) == 0) || (s.koushiYFlag && value(s.koushiY) == 0)) {
        refuse(ui, kGridMessage);
        return false;
    }
    return true;
}

bool checkRangesForTicks(const AxisSettings& s, UiPort& ui) {
    if (rangesUsable(s)) return true;
    refuse(ui, kRangeMessage, kTicksCaption);
    return false;
}

// Moves the crossing to the place that suits the new kind. A middle axis starts at the centre of
// the range: with X from 0 to 10, kind 6 gives crossX = 5 and leaves crossY at the lower Y entry.
// An unknown kind changes nothing.
void chooseAxisKind(AxisSettings& s, int16_t kind) {
    if (kind < 0 || kind >= kAxisKinds) return;
    s.jikuStyle = kind;
    // Without axes there is no place to work out, so the previous crossing is kept.
    if (kind == kNoAxesKind) return;
    const float x1 = value(s.logicX1), x2 = value(s.logicX2);
    const float y1 = value(s.logicY1), y2 = value(s.logicY2);
    // Kind 1 is a lone left axis: the user may move it, but it starts at the first end of the
    // range and not in the middle.
    s.crossX = yAxisPlaced(kind) && kind != 1 ? (x1 + x2) / 2 : x1;
    s.crossY = xAxisPlaced(kind) && kind != 0 ? (y1 + y2) / 2 : y1;
}

bool axisImageOffered(int16_t kind, int image) {
    if (kind < 0 || kind >= kAxisKinds || image < 0 || image >= kAxisImages) return false;
    // Bit n stands for image n. Kind 4 holds 0b010010, so images 1 and 4 are offered and image 0
    // is not.
    return (kOfferedImages[size_t(kind)] >> image) & 1u;
}

// Gives the lowest image offered, such as 1 for kind 4 and 4 for kind 8, or -1 when the kind
// offers none or is unknown. Callers that need an index must handle the -1.
int firstOfferedImage(int16_t kind) {
    for (int i = 0; i < kAxisImages; ++i)
        if (axisImageOffered(kind, i)) return i;
    return -1;
}

// Several images can stand for one axis: the bottom and the horizontal middle (0 and 4) are both
// the main X axis, the left and the vertical middle (1 and 5) both the main Y axis. Their tick
// settings are therefore shared.
Axis axisOfImage(int image) {
    switch (image) {
    case 2: return Axis::SX;
    case 3: return Axis::SY;
    case 1:
    case 5: return Axis::MY;
    default: return Axis::MX;
    }
}

bool axisPositionShown(int16_t kind, int image) {
    if (!axisImageOffered(kind, image)) return false;
    // An axis can be positioned when it stands alone or in the middle. For kind 4 this holds for
    // image 4 but not for image 1, whose left axis follows the range.
    return (kind == 0 && image == 0) || (kind == 1 && image == 1) || image == 4 || image == 5;
}

TickSettings openTickSettings(const AxisSettings& s) {
    // The form works on a copy, so abandoning it leaves the main settings untouched. The ranges
    // and the crossing are refreshed from the main form, which may have changed since the last
    // time.
    TickSettings t = s.ticks;
    t.kind = s.jikuStyle;
    t.xMin = s.logicX1;
    t.xMax = s.logicX2;
    t.yMin = s.logicY1;
    t.yMax = s.logicY2;
    t.crossX = entryText(s.crossX);
    t.crossY = entryText(s.crossY);
    // The image shown last may not belong to the kind chosen since, in which case the first one
    // offered takes its place.
    if (!axisImageOffered(t.kind, t.shownImage)) t.shownImage = std::max(firstOfferedImage(t.kind), 0);
    return t;
}

bool checkTickSettings(TickSettings& t, UiPort& ui) {
    // Only the axes the sample shows: a hidden one could not be put right from the form.
    for (int image = 0; image < kAxisImages; ++image) {
        if (!axisImageOffered(t.kind, image)) continue;
        const char* refusal = nullptr;
        // Only the secondary axes have their ranges checked here; those of the main axes belong to
        // the main form and are covered by rangesUsable.
        if ((image == 2 && !rangeUsable(t.sxMin, t.sxMax)) || (image == 3 && !rangeUsable(t.syMin, t.syMax)))
            refusal = kRangeMessage;
        // A range refusal already found takes precedence over a pitch. Classes that are switched
        // off are checked too, so their pitch must not be zero either.
        for (const auto& c : t.axes[size_t(axisOfImage(image))].classes)
            if (!refusal && value(c.pitch) == 0) refusal = kPitchMessage;
        if (refusal) {
            refuse(ui, refusal);
            // The form is turned to the offending axis, which is why the settings are taken by
            // non-const reference.
            t.shownImage = image;
            return false;
        }
    }
    return true;
}

// Takes over the ticks and the crossing. The main ranges carried in t are copies for the form and
// do not flow back into logicX1 to logicY2.
void commitTickSettings(AxisSettings& s, const TickSettings& t) {
    s.ticks = t;
    s.crossX = value(t.crossX);
    s.crossY = value(t.crossY);
}

namespace {

// The range of the sample axis as the forms hold it.
std::pair<std::string, std::string> axisRangeTexts(const TickSettings& t, int image) {
    switch (axisOfImage(image)) {
    case Axis::MX: return {t.xMin, t.xMax};
    case Axis::MY: return {t.yMin, t.yMax};
    case Axis::SX: return {t.sxMin, t.sxMax};
    default: return {t.syMin, t.syMax};
    }
}

} // namespace

// The returned settings remember parteBase, the start of this axis's four elements in Parte, so
// that applyBubun can write them back without being told the axis.
BubunSettings openBubun(const TickSettings& t, int image) {
    BubunSettings b;
    const auto [lo, hi] = axisRangeTexts(t, image);
    b.axisMin = value(lo);
    b.axisMax = value(hi);
    b.parteBase = axisFields(axisOfImage(image)).parteBase;
    const float* p = &t.Parte[size_t(b.parteBase)];
    // A factor of 0 or 1 means no magnification, so the stored ends are passed over and the form
    // opens with the whole axis and both factors at 1.
    if (p[kParteFactor] == 0 || p[kParteFactor] == 1) {
        b.from = entryText(b.axisMin);
        b.to = entryText(b.axisMax);
        b.factor = b.tickFactor = "1";
    } else {
        b.from = entryText(p[kParteStart]);
        b.to = entryText(p[kParteEnd]);
        b.factor = entryText(p[kParteFactor]);
        b.tickFactor = entryText(p[kParteTickFactor]);
    }
    return b;
}

bool checkBubun(BubunSettings& b, UiPort& ui) {
    // Reversed ends are put in order first, since the bounds test below relies on it: 8 to 3
    // becomes 3 to 8. The swap stays in b even if a later check refuses.
    if (value(b.from) > value(b.to)) std::swap(b.from, b.to);
    const float factor = value(b.factor), tickFactor = value(b.tickFactor);
    // The limit has to be a float like the value. As a float 0.01 is slightly below the double
    // 0.01, so comparing with the double would refuse an entry of exactly 0.01.
    if (factor < 0.01f || factor > 10) {
        refuse(ui, kFactorMessage);
        return false;
    }
    // Zero is allowed for the tick factor, unlike the factor above; negative values fail the lower
    // limit.
    if ((tickFactor != 0 && tickFactor < 0.01f) || tickFactor > 10) {
        refuse(ui, kTickFactorMessage);
        return false;
    }
    // An axis may run downwards, so its ends are sorted before comparing: an axis from 10 to 0
    // accepts a stretch from 3 to 8.
    const float lo = std::min(b.axisMin, b.axisMax), hi = std::max(b.axisMin, b.axisMax);
    if (value(b.from) < lo || value(b.to) > hi) {
        refuse(ui, kStretchMessage);
        return false;
    }
    return true;
}

// Writes into the tick form's copy of Parte; the document sees the values only after
// commitTickSettings and applyAxisSettings.
void applyBubun(TickSettings& t, const BubunSettings& b) {
    float* p = &t.Parte[size_t(b.parteBase)];
    p[kParteFactor] = value(b.factor);
    p[kParteStart] = value(b.from);
    p[kParteEnd] = value(b.to);
    p[kParteTickFactor] = value(b.tickFactor);
}

void applyAxisSettings(Document& doc, const AxisSettings& s) {
    doc.XScalemin = value(s.logicX1);
    doc.XScalemax = value(s.logicX2);
    doc.YScalemin = value(s.logicY1);
    doc.YScalemax = value(s.logicY2);
    doc.KoushiX = value(s.koushiX);
    doc.KoushiY = value(s.koushiY);
    doc.KoushiXFlag = s.koushiXFlag ? -1 : 0;
    doc.KoushiYFlag = s.koushiYFlag ? -1 : 0;
    doc.JikuStyle = s.jikuStyle;
    // These two keep the crossing as set in the forms, while JikuCrossX and JikuCrossY below
    // receive the one that fits the kind and the range.
    doc.JikuCrXM = s.crossX;
    doc.JikuCrYM = s.crossY;
    // An axis on a side of the plot area follows the range, whichever way it was changed.
    const bool none = s.jikuStyle == kNoAxesKind;
    // Relies on XScalemin having been stored above. For a box whose X range went from 0..10 to
    // 2..10, s.crossX may still be 0, but the axis is placed at 2.
    doc.JikuCrossX = none || yAxisPlaced(s.jikuStyle) ? s.crossX : doc.XScalemin;
    doc.JikuCrossY = none || xAxisPlaced(s.jikuStyle) ? s.crossY : doc.YScalemin;
    for (Axis a : kAxes) applyTicks(doc, a, s.ticks.axes[size_t(a)]);
    doc.SXScalemin = value(s.ticks.sxMin);
    doc.SXScalemax = value(s.ticks.sxMax);
    doc.SYScalemin = value(s.ticks.syMin);
    doc.SYScalemax = value(s.ticks.syMax);
    doc.Parte = s.ticks.Parte;
    // The options of the details form: axis width to the single zero.
    std::copy(s.opval.begin() + kOpvalAxisWidth, s.opval.begin() + kOpvalSingleZero + 1,
              doc.Opval.begin() + kOpvalAxisWidth);
}

// The settings must be in the document before the other calls, which are given the document and
// not s.
void axisDialogAccepted(Document& doc, const AxisSettings& s, UiPort& ui, int16_t& scaleState) {
    applyAxisSettings(doc, s);
    markModified(doc);
    scaleCheck(doc, ui, scaleState);
    leastSquaresAfterAxisDialog(doc);
}

// Nothing is written to doc until every check has passed, so a refusal leaves it as it was. Both
// ranges and ticks come from the edited document, and the checks report through ui just as they do
// for the forms.
bool takeEditedAxes(Document& doc, const Document& edited, const EditedAxes& what, UiPort& ui,
                    int16_t& scaleState) {
    AxisSettings s = loadAxisSettings(edited);
    // The ranges first, as "目盛設定(&G)..." checks them before the tick form opens.
    if (!checkRangesForTicks(s, ui)) return false;
    if (what.details && !checkAxisDetail(loadAxisDetail(s.opval), ui)) return false;
    TickSettings t = openTickSettings(s);
    // The sample's image of each axis: the partial magnification form is opened from there.
    constexpr std::array<int, 4> kImageOf = {0, 2, 1, 3}; // by Axis: MX, SX, MY, SY
    for (Axis a : kAxes) {
        const int base = axisFields(a).parteBase;
        const bool given =
            std::any_of(what.parte.begin() + base, what.parte.begin() + base + 4, [](bool b) { return b; });
        // The partial magnification goes through its form's checks only on an axis with scale type
        // 3 and at least one element given; otherwise the edited elements pass on unchanged.
        if (!given || t.axes[size_t(a)].logMemori != 3) continue;
        // The form is opened on the edited ranges but the document's present stretch, so elements
        // not given keep what the form would show. If the document's factor is 1 and only a factor
        // of 2 is given on an axis from 0 to 10, the result is 0 to 10 with factor 2 and tick
        // factor 1.
        TickSettings before = t;
        before.Parte = doc.Parte;
        BubunSettings b = openBubun(before, kImageOf[size_t(a)]);
        // The order must match the elements of Parte from the axis's base onwards, because k
        // indexes both.
        std::string* typed[4] = {&b.factor, &b.from, &b.to, &b.tickFactor};
        for (int k = 0; k < 4; ++k)
            if (what.parte[size_t(base + k)]) *typed[k] = entryText(edited.Parte[size_t(base + k)]);
        if (!checkBubun(b, ui)) return false;
        applyBubun(t, b);
    }
    if (!checkTickSettings(t, ui)) return false;
    commitTickSettings(s, t);
    if (!checkAxisSettings(s, ui)) return false;
    // Brings over the fields outside the axis settings as well; the checked settings, including
    // completed stretches, are then written on top.
    doc = edited;
    axisDialogAccepted(doc, s, ui, scaleState);
    return true;
}

} // namespace zl
