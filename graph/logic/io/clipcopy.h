// The data of the curves as tab-separated text on the clipboard: all curves as one table
// (AllCopyMenu), one chosen curve (OneCopyMenu) and the points of the curve being edited
// (CurveClipOut). Numbers are written as general number texts.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <optional>
#include <string>

namespace zl {

// "Ｘ座標は単調増加・単調減少、または" ... "今の場合は｢一部コピー｣によりコピーして下さい。"
extern const char* const kAllCopyRefusedMessage;
// The prompt of the curve chooser for OneCopyMenu.
extern const char* const kOneCopyPrompt; // "クリップボードに出力する\nグラフを指定して下さい"
// The question of CurveClipOut.
extern const char* const
    kCurveClipOutQuestion; // "曲線データをタブ区切りテキスト形式で\nクリップボードへコピーします"

// The table of all curves: one row per distinct X in the curves' common direction (or per point when
// all curves share curve 1's X values), X and then each curve's Y where it has a point at that X.
// Nothing when the curves are neither monotonic in one direction nor of equal X.
std::optional<std::string> allCurvesTable(const Document& doc);
// One curve's points, "X<tab>Y<CR><LF>" per point.
std::string curveTable(const Document& doc, int i);
// Points given as arrays, as the curve editor holds them.
std::string pointsTable(const float* x, const float* y, int n);

// AllCopyMenu: nothing without curves; the refusal message when the table cannot be built; else the
// table on the clipboard as text. True when copied.
bool allCopyMenu(const Document& doc, UiPort& ui);
// OneCopyMenu after the curve chooser: chosen is the curve (1..Nseries) or nothing when cancelled.
// True when copied; the caller redraws.
bool oneCopyMenu(const Document& doc, std::optional<int> chosen, UiPort& ui);
// CurveClipOut: asks with OK and Cancel, then copies the n edited points when there are any.
bool curveClipOut(const float* x, const float* y, int n, UiPort& ui);

} // namespace zl
