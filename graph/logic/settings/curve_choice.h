// The curve chooser (SENKESU, "線の指定"): one curve picked for the data editor, curve editing,
// copying to the clipboard or erasing. The command that opens the chooser sets its mode; the spin
// button steps the number round the curves; OK carries out the mode's action on the chosen curve.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <optional>
#include <string>

namespace zl {

enum class ChooserMode {
    DataEditor, // DataHensyu: the curve's points in the data editor
    CurveEdit,  // ECurveEditMenu: the curve edited on the canvas
    CopyOne,    // OneCopyMenu: the curve's points on the clipboard as text
    EraseOne,   // Ichibu: the curve removed from the graph
};

// What the chooser shows and hands back: the mode and the chosen curve (1..Nseries).
struct CurveChoice {
    ChooserMode mode = ChooserMode::DataEditor;
    int curve = 1;
};

// The data editor's sheet has this many rows; a longer curve cannot be edited there.
constexpr int kDataEditorRows = 1250;

// Messages of the data-editor mode (UTF-8).
extern const char* const kTooManyPointsToEdit; // "1250個以上のデータは編集できません"
extern const char* const
    kErrorBarsViewOnly; // "誤差棒のあるデータは編集できません\n内容を確認するだけにして下さい"
// The prompts of the modes that have none elsewhere (UTF-8).
extern const char* const kEraseOnePrompt; // "消去するグラフを指定して下さい"
extern const char* const kDataEditPrompt; // "データ編集するグラフを\n指定して下さい"

// The prompt the chooser shows above the curve number, UTF-8 with "\n" between its lines.
const char* chooserPrompt(ChooserMode mode);

// The chooser as it opens: curve 1.
CurveChoice loadCurveChoice(ChooserMode mode);

// The spin button: its down arrow moves to the next curve (after the last comes 1), its up arrow to
// the previous one (before 1 comes the last). With no curves the number stays as it is.
int nextCurve(int curve, int nseries);
int previousCurve(int curve, int nseries);

// The two labels, UTF-8, each number behind a blank: "線の番号: 2", "点の数: 15".
std::string curveNumberLabel(int curve);
std::string pointCountLabel(const Document& doc, int curve);

// True when curve is one of the graph's curves.
bool isChosenCurve(const Document& doc, int curve);

// How the data editor opens for the chosen curve.
struct DataEditorOpening {
    int curve = 0;
    bool viewOnly = false; // OK of the editor is disabled: the curve carries error bars
};
// The data-editor mode's checks: more than kDataEditorRows points is refused with its message (the
// editor does not open); a curve with error bars is announced and opens for viewing only.
std::optional<DataEditorOpening> dataEditorOpening(const Document& doc, int curve, UiPort& ui);

// How curve editing starts for the chosen curve.
struct CurveEditEntry {
    int curve = 0;
    bool hermite = false; // the curve becomes a quasi-Hermite curve (connection 2 or 6), else a spline
    bool xFixed = false;  // the X-fixed switch, kept as it stands
};
std::optional<CurveEditEntry> curveEditEntry(const Document& doc, int curve, bool xFixedNow);

// Erases the chosen curve with its points, control points and error rows; marks the document
// modified. False when there is no such curve.
bool eraseChosenCurve(Document& doc, int curve);

// What OK leaves the window to do.
struct ChoiceOutcome {
    bool redraw = false;
    std::optional<DataEditorOpening> openEditor;
    std::optional<CurveEditEntry> beginEdit;
};
// Carries out the chooser's OK on the document and the clipboard. xFixedNow is the current state of
// the X-fixed switch, which curve editing keeps.
ChoiceOutcome applyCurveChoice(Document& doc, const CurveChoice& choice, UiPort& ui, bool xFixedNow = false);

} // namespace zl
