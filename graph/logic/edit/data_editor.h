// The data editor (CLPDATA, "データ編集"): one curve's points as a sheet of 1250 rows of X and Y texts,
// the rule for every key typed into a cell, the row commands of its menus, saving the sheet as text,
// pasting and copying blocks of cells, and OK's tests before the rows become the curve's points.
//
// The sheet keeps each cell's text exactly as typed; values come from the text's numeric prefix. A row
// whose X text is empty is no point: saving, sorting and writing back skip it.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zl {

constexpr int kSheetRows = 1250;
constexpr int kSheetPage = 10;                             // rows that Page Up and Page Down move
constexpr int kSheetLastTop = kSheetRows - kSheetPage + 1; // the top row that shows the last rows

// Columns of the sheet: 1 X, 2 Y.
constexpr int kColumnX = 1;
constexpr int kColumnY = 2;

struct DataSheet {
    std::vector<std::string> x, y; // rows 1..kSheetRows (element 0 unused); ASCII
    int rowCount = 0;              // the highest row that has received text; 0 for an empty sheet
    int curveRows = 0;             // the rows the curve had when the editor opened

    DataSheet() : x(kSheetRows + 1), y(kSheetRows + 1) {}
    std::string& cell(int row, int column) { return column == kColumnY ? y[row] : x[row]; }
    const std::string& cell(int row, int column) const { return column == kColumnY ? y[row] : x[row]; }
};

// A rectangle of selected cells, rows and columns inclusive, in any order of its corners.
struct SheetRange {
    int row1 = 1, column1 = kColumnX, row2 = 1, column2 = kColumnX;
    int top() const { return std::min(row1, row2); }
    int bottom() const { return std::max(row1, row2); }
    int left() const { return std::min(column1, column2); }
    int right() const { return std::max(column1, column2); }
};

// Messages of the editor (UTF-8).
extern const char* const kEditorCaption; // "データ編集"
extern const char* const kErrorBarsNotEditable; // "誤差棒のあるデータは編集できません\nキャンセルして下さい"
extern const char* const kClearQuestion; // "すべてのデータを消去します"
extern const char* const kSortCaption;   // "データの並び替え"
extern const char* const kSortQuestion;
extern const char* const kInsertCaption; // "行の挿入"
extern const char* const kInsertRefused;
extern const char* const kSplineTooFew;
extern const char* const kHermiteTooFew;
extern const char* const kLeastSquaresTooFew;
extern const char* const kLeastSquaresSameX;
extern const char* const kTooManyPointsInGraph;
extern const char* const kPasteCutOff;
extern const char* const kSaveTitle;  // "名前をつけてファイルを保存"
extern const char* const kSaveFilter; // "Data File (*.TXT)|*.TXT|All Files (*.*)|*.*"

// Rows 1..n with the curve's points as the texts of their values; the rest empty.
DataSheet loadDataSheet(const Document& doc, int curve);

// The text of a value as the sheet writes it ("1.5", "-12", "1.5E+08").
std::string sheetValueText(float value);
// The value of a cell's text: its numeric prefix, 0 when it has none.
float sheetValue(std::string_view text);

// A key typed into a cell whose text is text: the new text, or nothing when the key is ignored.
// Characters of a decimal number are appended at the end: digits (not when the value would leave
// -9999999..9999999); a minus at the start of the number or of its exponent; one exponent letter E or
// e behind a digit of the number; a plus only directly behind the exponent letter; one decimal point,
// not in the exponent. Backspace (8) removes the last character.
std::optional<std::string> typedCellText(std::string_view text, char32_t key);
// Types the key into the cell and stores it at once: the row count grows to the row. False when the
// key was ignored.
bool typeIntoCell(DataSheet& sheet, int row, int column, char32_t key);
// The characters of text that the key rule takes, one after another into an empty cell.
std::string filteredCellText(std::string_view text);

// What a cell shows when it is not the current cell: a text (or the text of its value) longer than six
// characters is shortened: values beyond ±999999 as two significant digits and the exponent ("1.2E+7"),
// others as the first eight characters of the value's text, an exponent kept whole.
std::string shortCellText(std::string_view text);

// Delete: every cell of the range emptied.
void clearCells(DataSheet& sheet, const SheetRange& range);

// Page Up and Page Down from the top row shown: the new top row and the row that becomes current.
struct SheetScroll {
    int top = 1;
    int current = 1;
};
SheetScroll pageUp(int top);
SheetScroll pageDown(int top);

// The last row holding text in either column, 0 when none.
int lastFilledRow(const DataSheet& sheet);
// StartGyou and EndGyou: the first, respectively last, row from 1 to the row count that holds text in
// either column, and the top row that shows it; nothing when no row holds text.
std::optional<SheetScroll> firstDataRow(const DataSheet& sheet);
std::optional<SheetScroll> lastDataRow(const DataSheet& sheet);

// DataClear: asks first; on OK every row emptied and the row count 0. True when cleared.
bool clearSheet(DataSheet& sheet, UiPort& ui);
// Insert at row: refused with its message when row 1250 holds text; else the rows from row to the last
// filled one move down one, row becomes empty and the row count grows by one (at most 1250).
bool insertRow(DataSheet& sheet, int row, UiPort& ui);
// Del at row: nothing below the row count; the last row in use is emptied, any other removed with the
// rows below moving up; the row count shrinks by one.
bool deleteRow(DataSheet& sheet, int row);
// Seiri: asks first; on OK the rows with an X text sorted by ascending X (an empty Y gives 0) and
// written back to rows 1..n as the texts of their values, the rest emptied. True when sorted.
bool sortSheet(DataSheet& sheet, UiPort& ui);

// The Edit menu as it drops down.
inline bool rowCommandsEnabled(const DataSheet& sheet) { return sheet.rowCount > 0; }
inline bool sortEnabled(const DataSheet& sheet) { return sheet.rowCount > 2; }

// Every row 1..row count has both texts or neither; the first that has one alone is shown. False then.
bool pairCheck(const DataSheet& sheet, UiPort& ui);

// The save text: one line per row with an X text, "X\tY\t\r\n"; all rows 1..row count when the range
// covers a single row, else the rows of the range.
std::string sheetSaveText(const DataSheet& sheet, const SheetRange& selection);
// DataSave: the pair check, the file dialog, then the text written (replacing the file); a file that
// cannot be written shows the file error message. True when saved.
bool saveSheet(const DataSheet& sheet, const SheetRange& selection, UiPort& ui);

// A block of text as the cells it pastes: lines of fields split at tabs (or, in a line without a tab,
// at runs of blanks), each field through the key rule. Trailing empty lines are dropped.
std::vector<std::vector<std::string>> pasteBlock(std::string_view text);
// Pastes the block with its first field at (row, column): as many fields of each line as there are
// columns from column on, as many lines as there are rows; lines beyond the sheet are left out with a
// message. The row count grows to the last row pasted. False when nothing was pasted.
bool pasteIntoSheet(DataSheet& sheet, int row, int column, std::string_view text, UiPort& ui);
// The cells of the range as tab-separated lines, each ended by a line feed.
std::string copyCellsText(const DataSheet& sheet, const SheetRange& range);

// The points of the rows with an X text, in row order.
struct SheetPoints {
    std::vector<float> x, y;
    std::vector<int> rows; // the sheet row of each point
};
SheetPoints sheetPoints(const DataSheet& sheet);

// OK's tests in order: error bars, the pair check, the point counts of the curve's connection, X
// monotonic for the interpolating connections, room in the point store. False at the first failure
// (its message shown).
bool checkDataEditor(const DataSheet& sheet, const Document& doc, int curve, UiPort& ui);
// OK: the rows with an X text become the curve's points, the later curves' points moving so that it
// takes exactly n points; n = 0 removes the curve. A least-squares line is fitted to its new points.
// Marks the document modified. False, and nothing changed, when the points do not fit.
bool applyDataEditor(Document& doc, int curve, const DataSheet& sheet);

// Replaces the points of curve i by the given ones (the later curves' points move); the curve keeps its
// style, control points and fit. False, and nothing changed, for a curve with error bars or points
// that do not fit in the point store.
bool replaceCurvePoints(Document& doc, int i, const std::vector<float>& x, const std::vector<float>& y);

} // namespace zl
