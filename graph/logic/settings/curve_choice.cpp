/*
 * Steps a curve number, counted from 1, round the graph's curves and on OK carries out the action
 * of the chooser's mode. Copying and erasing are done here; for the data editor and curve editing
 * the result only says how to open them, and the caller has to act on it. Each action tests the
 * number with isChosenCurve first, because stepping leaves it as it is when the graph has no
 * curves.
 */
#include "settings/curve_choice.h"

#include "fit/ctrlpoints.h"
#include "io/clipcopy.h"
#include "model/ui_text.h"

#include <algorithm>

namespace zl {

const char* const kTooManyPointsToEdit =
    QT_TRANSLATE_NOOP("zl::CurveChoice", "1250個以上のデータは編集できません");
const char* const kErrorBarsViewOnly = QT_TRANSLATE_NOOP(
    "zl::CurveChoice", "誤差棒のあるデータは編集できません\n内容を確認するだけにして下さい");
// These two prompts are marked under zg::SenkesuForm, not zl::CurveChoice. chooserPrompt returns
// them untranslated, so a lookup has to use that context.
const char* const kEraseOnePrompt = QT_TRANSLATE_NOOP("zg::SenkesuForm", "消去するグラフを指定して下さい");
const char* const kDataEditPrompt =
    QT_TRANSLATE_NOOP("zg::SenkesuForm", "データ編集するグラフを\n指定して下さい");

namespace {

// Clamped so that a number accepted by isChosenCurve never exceeds kMaxCurves, whatever Nseries
// holds.
int curveCount(const Document& doc) { return std::clamp<int>(doc.Nseries, 0, kMaxCurves); }

} // namespace

const char* chooserPrompt(ChooserMode mode) {
    switch (mode) {
    case ChooserMode::DataEditor: return kDataEditPrompt;
    case ChooserMode::CurveEdit: return kCurveEditPrompt;
    case ChooserMode::CopyOne: return kOneCopyPrompt;
    case ChooserMode::EraseOne: return kEraseOnePrompt;
    }
    return "";
}

CurveChoice loadCurveChoice(ChooserMode mode) { return CurveChoice{mode, 1}; }

int nextCurve(int curve, int nseries) {
    if (nseries < 1) return curve;
    // A number outside the range also goes to 1: with 3 curves, 2 gives 3, and 3, 7 or 0 give 1.
    return curve >= nseries || curve < 1 ? 1 : curve + 1;
}

int previousCurve(int curve, int nseries) {
    if (nseries < 1) return curve;
    // A number past the end goes to the last curve: with 3 curves, 1 and 7 both give 3.
    return curve <= 1 || curve > nseries ? nseries : curve - 1;
}

std::string curveNumberLabel(int curve) {
    return fillArgs(uiText("zl::CurveChoice", "線の番号: %1"), {std::to_string(curve)});
}

std::string pointCountLabel(const Document& doc, int curve) {
    // Ndata is read only for an existing curve; any other number shows 0 points.
    int n = isChosenCurve(doc, curve) ? doc.Ndata[curve] : 0;
    return fillArgs(uiText("zl::CurveChoice", "点の数: %1"), {std::to_string(n)});
}

bool isChosenCurve(const Document& doc, int curve) { return curve >= 1 && curve <= curveCount(doc); }

std::optional<DataEditorOpening> dataEditorOpening(const Document& doc, int curve, UiPort& ui) {
    if (!isChosenCurve(doc, curve)) return std::nullopt;
    // Tested before the error bars, so a curve that is too long shows one message only and never
    // opens for viewing.
    if (doc.Ndata[curve] > kDataEditorRows) {
        ui.messageBox(uiText("zl::CurveChoice", kTooManyPointsToEdit), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    DataEditorOpening opening{curve, false};
    if (doc.ErrorBarFlag[curve] != 0) {
        ui.messageBox(uiText("zl::CurveChoice", kErrorBarsViewOnly), kCaption, MB_OK | MB_ICONEXCLAMATION);
        opening.viewOnly = true;
    }
    return opening;
}

std::optional<CurveEditEntry> curveEditEntry(const Document& doc, int curve, bool xFixedNow) {
    if (!isChosenCurve(doc, curve)) return std::nullopt;
    const int16_t connection = doc.Gridata[curve][kConnection];
    // Every other connection starts as a spline, also a polyline (0) or a least-squares line (4).
    return CurveEditEntry{curve, connection == 2 || connection == 6, xFixedNow};
}

bool eraseChosenCurve(Document& doc, int curve) {
    if (!isChosenCurve(doc, curve)) return false;
    removeCurve(doc, curve); // marks the document modified
    return true;
}

ChoiceOutcome applyCurveChoice(Document& doc, const CurveChoice& choice, UiPort& ui, bool xFixedNow) {
    ChoiceOutcome out;
    switch (choice.mode) {
    case ChooserMode::DataEditor: out.openEditor = dataEditorOpening(doc, choice.curve, ui); break;
    case ChooserMode::CurveEdit:
        out.beginEdit = curveEditEntry(doc, choice.curve, xFixedNow);
        out.redraw = out.beginEdit.has_value();
        break;
    case ChooserMode::CopyOne:
        // A number without a curve goes on as nullopt instead of ending here, so the copy command
        // runs and a redraw is asked for either way.
        oneCopyMenu(doc, isChosenCurve(doc, choice.curve) ? std::optional<int>(choice.curve) : std::nullopt,
                    ui);
        out.redraw = true;
        break;
    case ChooserMode::EraseOne: out.redraw = eraseChosenCurve(doc, choice.curve); break;
    }
    return out;
}

} // namespace zl
