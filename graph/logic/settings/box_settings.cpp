/*
 * Carries one box's values from the document's parallel Box arrays into the form's texts, checks
 * the texts and stores them again. The check and the storing both go through greyLevel and
 * storedGrey, so a shadow is judged by the grey level the box will really hold. Storing tests only
 * the box number, so the ranges hold only when checkBoxSettings has passed on the same value
 * before.
 */
#include "settings/box_settings.h"

#include "model/fixed_decimals.h"
#include "model/number_entry_rule.h"
#include "model/number_text.h"
#include "model/ui_text.h"

#include <algorithm>
#include <cmath>

namespace zl {

// QT_TRANSLATE_NOOP only marks the text; checkBoxSettings translates it through uiText when it is
// shown, and the context given there must be the same.
const char* const kBoxSizeMessage =
    QT_TRANSLATE_NOOP("zl::BoxSettings", "サイズは１～300 mmの範囲にしてください");
const char* const kBoxLineWidthMessage =
    QT_TRANSLATE_NOOP("zl::BoxSettings", "線の太さは 0.1～10 mmの範囲にしてください");
const char* const kBoxRadiusMessage =
    QT_TRANSLATE_NOOP("zl::BoxSettings", "コーナーの半径は 1～20 mmの範囲にしてください");
const char* const kBoxGreyMessage =
    QT_TRANSLATE_NOOP("zl::BoxSettings", "影の灰色の濃さは 0～100 %の範囲にしてください");
const char* const kBoxShadowWidthMessage =
    QT_TRANSLATE_NOOP("zl::BoxSettings", "影の幅は 0.5～20 mmの範囲にしてください");

namespace {

constexpr const char* kStandardRadius = "5";
constexpr const char* kStandardGrey = "100";

// Both bounds belong to the range. A NaN fails both comparisons and so lies outside.
bool within(double v, double low, double high) { return v >= low && v <= high; }

// The grey level OK works with: none without a shadow or with a shadow of no width.
double greyLevel(const BoxSettings& s) {
    // A leftover grey text is thus ignored while the shadow is off: "500" passes the check then
    // and is stored as 0.
    if (!s.shadow || entryValue(s.shadowWidth) == 0) return 0;
    return entryValue(s.grey);
}

// The grey level as the box stores it, a whole percentage.
int16_t storedGrey(const BoxSettings& s) { return toInt16(greyLevel(s)); }

// One float holds both shape and radius: above 0 a radius, -1 to -3 the special shapes, 0 the
// rectangle. boxShapeOf reads it back, so the two must change together.
float cornerOf(const BoxSettings& s) {
    switch (s.shape) {
    case BoxShape::Ellipse: return -1;
    case BoxShape::Rounded: return toFloat32(entryValue(s.radius));
    case BoxShape::WavyAcross: return -2;
    case BoxShape::WavyUpright: return -3;
    case BoxShape::Rectangle: break;
    }
    return 0;
}

} // namespace

// Boxes count from 1. The smaller bound keeps the index within kMaxObjects even if BoxKazu is
// larger.
bool isBox(const Document& doc, int i) { return i >= 1 && i <= std::min<int>(doc.BoxKazu, kMaxObjects); }

BoxShape boxShapeOf(float corner) {
    if (corner > 0) return BoxShape::Rounded;
    // NaN and minus infinity get this far, and std::lround gives no defined result for them.
    if (!std::isfinite(corner)) return BoxShape::Rectangle;
    // Rounding accepts inexact values: -1.2 is an ellipse, -0.4 and -4 are rectangles.
    switch (std::lround(corner)) {
    case -1: return BoxShape::Ellipse;
    case -2: return BoxShape::WavyAcross;
    case -3: return BoxShape::WavyUpright;
    default: return BoxShape::Rectangle;
    }
}

BoxSettings loadBoxSettings(const Document& doc, int i) {
    BoxSettings s;
    if (!isBox(doc, i)) return s;
    s.width = fixedDecimalText(std::fabs(doc.BoxXsize[i]));
    s.height = fixedDecimalText(std::fabs(doc.BoxYsize[i]));
    s.lineWidth = entryText(doc.BoxWaku[i]);
    s.shape = boxShapeOf(doc.BoxCorner[i]);
    s.radius = s.shape == BoxShape::Rounded ? entryText(doc.BoxCorner[i]) : kStandardRadius;
    s.shadow = doc.BoxShadow[i] != 0;
    s.grey = s.shadow ? entryText(doc.BoxShadow[i]) : kStandardGrey;
    s.shadowWidth = entryText(doc.BoxShadowW[i]);
    return s;
}

bool checkBoxSettings(const BoxSettings& s, UiPort& ui) {
    auto refuse = [&ui](const char* message) {
        ui.messageBox(uiText("zl::BoxSettings", message), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    };
    if (!within(entryValue(s.width), 1, 300) || !within(entryValue(s.height), 1, 300))
        return refuse(kBoxSizeMessage);
    if (!within(entryValue(s.lineWidth), 0.1, 10)) return refuse(kBoxLineWidthMessage);
    if (s.shape == BoxShape::Rounded && !within(entryValue(s.radius), 1, 20))
        return refuse(kBoxRadiusMessage);
    // The level is tested as typed, before it becomes a whole number, so 100.4 is refused.
    if (!within(greyLevel(s), 0, 100)) return refuse(kBoxGreyMessage);
    // A grey level that the box stores as 0 is no shadow, whatever its width.
    if (storedGrey(s) != 0 && !within(entryValue(s.shadowWidth), 0.5, 20))
        return refuse(kBoxShadowWidthMessage);
    return true;
}

bool applyBoxSettings(const BoxSettings& s, Document& doc, int i) {
    if (!isBox(doc, i)) return false;
    doc.BoxXsize[i] = toFloat32(std::fabs(entryValue(s.width)));
    doc.BoxYsize[i] = toFloat32(std::fabs(entryValue(s.height)));
    doc.BoxWaku[i] = toFloat32(entryValue(s.lineWidth));
    // Only the rounded shape stores its radius; for any other shape the typed radius is lost and
    // the form opens with the standard one again.
    doc.BoxCorner[i] = cornerOf(s);
    doc.BoxShadow[i] = storedGrey(s);
    // Stored without a shadow too, so the width is there again when the form is next opened.
    doc.BoxShadowW[i] = toFloat32(entryValue(s.shadowWidth));
    markModified(doc);
    return true;
}

} // namespace zl
