// The redraw sequence: the whole document drawn in a fixed order of stages on the screen canvas, the
// printer or a metafile. The stages' own drawing is in curves.h, marks.h and objects.h.
#pragma once
#include "draw/objects.h"
#include "draw/redraw_target.h"
#include "fit/ctrlpoints.h"
#include "model/document.h"
#include "model/page_map.h"
#include "model/ui_text.h"
#include "model/uiport.h"

namespace zl {

// The names the status line shows while each stage runs (translated where they are shown).
namespace stage {
inline constexpr const char* kCls = "Cls";
inline constexpr const char* kPaper = QT_TRANSLATE_NOOP("zl::Redraw", "用紙");
inline constexpr const char* kPaperCalc = QT_TRANSLATE_NOOP("zl::Redraw", "用紙の計算");
inline constexpr const char* kGrid = QT_TRANSLATE_NOOP("zl::Redraw", "格子");
inline constexpr const char* kTicks = QT_TRANSLATE_NOOP("zl::Redraw", "目盛");
inline constexpr const char* kCalc = QT_TRANSLATE_NOOP("zl::Redraw", "計算");
inline constexpr const char* kGraph = QT_TRANSLATE_NOOP("zl::Redraw", "ｸﾞﾗﾌ");
inline constexpr const char* kBoxes = QT_TRANSLATE_NOOP("zl::Redraw", "枠");
inline constexpr const char* kText = QT_TRANSLATE_NOOP("zl::Redraw", "文字");
inline constexpr const char* kLines = QT_TRANSLATE_NOOP("zl::Redraw", "線･矢印");
inline constexpr const char* kMarks = QT_TRANSLATE_NOOP("zl::Redraw", "記号");
inline constexpr const char* kAutoRedraw = "AutoRedraw";
inline constexpr const char* kDataMarks = QT_TRANSLATE_NOOP("zl::Redraw", "実験のマーク");
inline constexpr const char* kControlMarks = QT_TRANSLATE_NOOP("zl::Redraw", "曲線のマーク");
} // namespace stage

// Settings of the run that the drawing follows and that no file keeps.
struct RedrawSettings {
    int16_t displaySpeed = 0;     // 0 slow, 1 medium, 2 fast
    int16_t polylineLimit = 1000; // 4 .. 4000
};

// The screen canvas: the view, the snap grid shown on it and the object selected for editing.
struct CanvasState {
    ScreenView view;
    bool gridShown = false;
    double gridPitch = 5; // mm
    ObjectSelection selection;
    int highlightedCurve = 0; // a curve (1..Nseries) a dialog has chosen, drawn red; 0 none
    // When given, gets what each label's text occupies as it is drawn, for the canvas's hit test.
    std::vector<LabelExtent>* labelExtents = nullptr;
};

// The full sequence on the screen canvas, stages 1 to 16, with the stage names in the status line.
void redrawScreen(const Document& doc, HDC canvas, HWND canvasWindow, const CanvasState& canvas_state,
                  const RedrawSettings& settings, UiPort* ui);
// The canvas while a curve is edited: paper, grid and axes as in the full sequence, then the edited
// curve's data points as black dots, the curve through its control points in red and each control point
// as a red square; nothing else of the document.
void redrawCurveEdit(const Document& doc, HDC canvas, HWND canvasWindow, const CanvasState& canvas_state,
                     const CurveEditor& editor, UiPort* ui);
// The page on a printer or a metafile (or a page output drawn by the printer path): stages 5 to 14,
// without status texts; the target's transform carries the page height and the device units.
void redrawPage(const Document& doc, RedrawTarget& target);

} // namespace zl
