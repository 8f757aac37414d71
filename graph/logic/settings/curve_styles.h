// The curve style dialog and the least-squares dialog without their controls: the vocabulary of the
// six style columns, the working copy the style dialog edits, its checks and how it goes back into the
// document; and the least-squares dialog's entries, working on the same copy.
//
// The working copy holds, per curve, the six style values of Gridata and the five fit values of LSQX.
// Choosing connection 4 fits the curve's line at once, and the least-squares dialog opened from the
// style dialog fits the copy too, so that Cancel of the style dialog leaves the document as it was.
#pragma once
#include "fit/least_squares.h"
#include "model/document.h"
#include "model/uiport.h"

#include <array>
#include <string>
#include <vector>

namespace zl {

// The style columns are numbered 1..6 as the second index of Gridata.
constexpr int kStyleColumns = kStyleValues;
// A curve of more points cannot become a spline or a quasi-Hermite curve.
constexpr int kMaxInterpolatedPoints = 1250;

// The heading of a column ("結び方", ...), UTF-8; empty outside 1..6.
std::string styleHeading(int column);
// How many choices a column offers (7, 7, 5, 14, 8, 8); 0 outside 1..6.
int styleChoiceCount(int column);
// A choice as the list shows it: the value, a hyphen and the text (" 9 - ●"), UTF-8; empty when the
// column has no such choice.
std::string styleChoiceText(int column, int value);
// What a cell shows: the choice's text from its sixth character on ("●"); empty for no choice.
std::string styleCellText(int column, int value);

// The caption of the button beside the grid for a connection, or empty when it is hidden (every
// connection but 4, 5 and 6).
std::string curveButtonCaption(int connection);
// Before a smoothing curve is edited from the style dialog: the OK/Cancel question titled
// "Zep-Graph曲線編集". True for OK.
bool confirmCurveEdit(UiPort& ui);

using StyleRow = std::array<int16_t, kStyleValues + 1>; // [1..6] as Gridata's row
using FitRow = std::array<float, 5>;                    // as LSQX's row

struct CurveStyles {
    // Index 0 is unused, so that curve i is at [i] as in the document.
    std::vector<StyleRow> styles;
    std::vector<FitRow> fits;

    int curves() const { return int(styles.size()) - 1; }
    int16_t value(int curve, int column) const { return styles[size_t(curve)][size_t(column)]; }
};

CurveStyles loadCurveStyles(const Document& doc);

// An entry of the list chosen for a cell. A connection that moves between the smoothing kinds (5, 6)
// and the others changes what LSQX means: the row is then the document's when the curve was of that
// kind, else cleared. Connection 4 fills an empty range with the curve's X extent and fits the line.
// Values outside the column's choices are ignored.
void chooseCurveStyle(CurveStyles& s, const Document& doc, int curve, int column, int value);

// OK's checks, curve by curve, stopping at the first failure with its message (stop icon), under the
// hourglass. True when every curve can be drawn as chosen.
bool checkCurveStyles(const CurveStyles& s, const Document& doc, UiPort& ui);

// The copy into Gridata and LSQX. A curve that is no longer a smoothing curve gives up its control
// points, so that the later curves' points stay where the store says they are.
void applyCurveStyles(const CurveStyles& s, Document& doc);

// The least-squares dialog for one curve of the working copy.
struct LeastSquaresSettings {
    int curve = 0;
    std::string start, end;     // the range entries, ASCII
    bool throughOrigin = false; // the check box
    FitRow saved{};             // the row as it was when the dialog became active
};

LeastSquaresSettings loadLeastSquares(const CurveStyles& s, int curve);
// The check box was changed: switch and range ends go into the row and the line is fitted again.
void switchThroughOrigin(LeastSquaresSettings& ls, CurveStyles& s, const Document& doc);
// "勾配：" slope "    切片：" intercept of the row, each as its shortest decimal text (UTF-8).
std::string leastSquaresResultText(const CurveStyles& s, int curve);
// OK: switch and ends go into the row and are checked against the main X axis in its own scale (ends
// against the axis direction are exchanged); a refused range shows "座標軸の範囲で指定して下さい。".
bool checkLeastSquares(LeastSquaresSettings& ls, CurveStyles& s, const Document& doc, UiPort& ui);
// After a passed check: the line fitted on the new row.
void applyLeastSquares(const LeastSquaresSettings& ls, CurveStyles& s, const Document& doc);
// Cancel: the row as it was when the dialog became active.
void cancelLeastSquares(const LeastSquaresSettings& ls, CurveStyles& s);

} // namespace zl
