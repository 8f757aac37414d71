/*
 * Turns one curve's points into a sheet of X and Y texts, edits that sheet, and writes its rows
 * back as the curve's points. Loading fills the sheet from the document. Typing and pasting share
 * one key rule, and the row commands work on the sheet alone, so the document stays as it was
 * until the points are applied. sheetPoints is the common route from texts to values for sorting,
 * checking and applying. Checking shows the user why a sheet is refused; applying does not repeat
 * the pairing and X order tests, so the check has to come first.
 */
#include "edit/data_editor.h"

#include "fit/least_squares.h"
#include "model/file_io.h"
#include "model/number_entry_rule.h"
#include "model/number_text.h"
#include "model/ui_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zl {

// QT_TRANSLATE_NOOP only marks a text for translation and leaves the source string here. The
// lookup happens in shown() when a message is displayed, so a constant passed straight to a
// message box would appear untranslated.
const char* const kEditorCaption = QT_TRANSLATE_NOOP("zl::DataEditor", "データ編集");
const char* const kErrorBarsNotEditable =
    QT_TRANSLATE_NOOP("zl::DataEditor", "誤差棒のあるデータは編集できません\nキャンセルして下さい");
const char* const kClearQuestion = QT_TRANSLATE_NOOP("zl::DataEditor", "すべてのデータを消去します");
const char* const kSortCaption = QT_TRANSLATE_NOOP("zl::DataEditor", "データの並び替え");
const char* const kSortQuestion =
    QT_TRANSLATE_NOOP("zl::DataEditor", "Ｘ座標の小さい順に並べ替えします\nＸ座標のないデータは無視します");
const char* const kInsertCaption = QT_TRANSLATE_NOOP("zl::DataEditor", "行の挿入");
const char* const kInsertRefused =
    QT_TRANSLATE_NOOP("zl::DataEditor", "データの入ったセルがシートからはみだします\n挿入できません");
const char* const kSplineTooFew =
    QT_TRANSLATE_NOOP("zl::DataEditor", "この関数(SPLINE)では２点以上のデータが必要です");
const char* const kHermiteTooFew =
    QT_TRANSLATE_NOOP("zl::DataEditor", "この関数(準ｴﾙﾐｰﾄ)では３点以上のデータが必要です");
const char* const kLeastSquaresTooFew =
    QT_TRANSLATE_NOOP("zl::DataEditor", "データ点が２つ以上ないと最小二乗直線がひけません");
const char* const kLeastSquaresSameX =
    QT_TRANSLATE_NOOP("zl::DataEditor", "異なるＸの値が２つ以上ないと最小二乗直線がひけません");
const char* const kTooManyPointsInGraph =
    QT_TRANSLATE_NOOP("zl::DataEditor", "グラフのデータ点の総数が16000を越えるため、データを書き込めません");
const char* const kPasteCutOff =
    QT_TRANSLATE_NOOP("zl::DataEditor", "シートに入りきらない行は貼り付けませんでした");
const char* const kSaveTitle = QT_TRANSLATE_NOOP("zl::DataEditor", "名前をつけてファイルを保存");
const char* const kSaveFilter =
    QT_TRANSLATE_NOOP("zl::DataEditor", "Data File (*.TXT)|*.TXT|All Files (*.*)|*.*");

namespace {

// The text of one of the constants above (marked for translation) as the translation has it.
std::string shown(const char* source) { return uiText("zl::DataEditor", source); }

// Tested against the number as it would read after a new digit: 9999999 is accepted, one more
// digit behind it is refused.
constexpr double kLargestTyped = 9999999;
constexpr float kShortenBeyond = 999999;
constexpr size_t kShortLength = 6; // texts up to this long are shown as they stand
constexpr size_t kShownLength = 8; // characters of a shortened value's text

// rowCount is a plain public field, so it is clamped here before it serves as a loop bound over
// the x and y vectors.
int usedRows(const DataSheet& sheet) { return std::clamp(sheet.rowCount, 0, kSheetRows); }
bool validRow(int row) { return row >= 1 && row <= kSheetRows; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void clearRow(DataSheet& sheet, int row) {
    sheet.x[row].clear();
    sheet.y[row].clear();
}

// row is the sheet row the user sees, not the index of the point; the two differ as soon as a row
// without an X text has been skipped.
std::string monotonicMessage(const char* name, int row) {
    return fillArgs(uiText("zl::DataEditor", "このデータは 関数(%1) を使用しています\n"
                                             "Ｘ座標は単調増加または単調減少のみ有効です\n"
                                             "データを入れ直すか,キャンセルしてグラフの設定で\n"
                                             "線の種類を変更してください              ERROR=X(%2)"),
                    {shown(name), std::to_string(row)});
}

// The value beyond ±999999 as "d.dE+n": its first two significant digits and its decimal exponent.
std::string twoDigitExponentText(float v) {
    // The sign is taken off before formatting so that buf[0] is the first digit and buf[2] the
    // second. Further digits are cut, not rounded: -1290000 prints as 1.290000e+06 and becomes
    // "-1.2E+6". atoi drops the exponent's plus and leading zero, which is why "E+" is written
    // again below; that suits large values, the ones passed in here.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", double(std::fabs(v)));
    const char* e = std::strchr(buf, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    std::string out = v < 0 ? "-" : "";
    out += buf[0];
    out += '.';
    out += buf[2];
    out += "E+" + std::to_string(exponent);
    return out;
}

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    auto trimmed = [](std::string_view f) {
        const size_t a = f.find_first_not_of(' ');
        if (a == std::string_view::npos) return std::string();
        const size_t b = f.find_last_not_of(' ');
        return std::string(f.substr(a, b - a + 1));
    };
    // One tab makes the whole line tab-separated, and empty fields then keep their place: "1\t\t2"
    // gives "1", "" and "2". A comma is no separator in such a line.
    if (line.find('\t') != std::string_view::npos) {
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find('\t', start);
            // At the last field tab is npos; the resulting count is far too large and substr cuts
            // it to the end of the line.
            fields.push_back(trimmed(line.substr(start, tab - start)));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        return fields;
    }
    // Without tabs the fields stand between runs of blanks (or commas, as a CSV line has them).
    std::string field;
    for (char c : line) {
        if (c == ' ' || c == ',') {
            // Empty fields are dropped here, so "1, 2" gives two fields, but ",5" gives the single
            // field "5", which lands in the first column of a paste.
            if (!field.empty()) fields.push_back(std::move(field));
            // A moved-from string has an unspecified content, so it is cleared before it collects
            // the next field.
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(std::move(field));
    return fields;
}

} // namespace

DataSheet loadDataSheet(const Document& doc, int curve) {
    DataSheet sheet;
    // Curves count from 1. An unusable number gives an empty sheet instead of reading outside the
    // document's arrays.
    if (curve < 1 || curve > std::min<int>(doc.Nseries, kMaxCurves)) return sheet;
    const int first = curveFirstPoint(doc, curve);
    const int n = std::clamp<int>(doc.Ndata[curve], 0, kSheetRows);
    int rows = 0;
    // Two limits apply, the rows of the sheet and the end of the point store; rows follows what
    // was really copied, while curveRows below keeps the document's own count.
    for (int k = 0; k < n && first + k <= kMaxPoints; ++k) {
        sheet.x[k + 1] = sheetValueText(doc.Xdata[first + k]);
        sheet.y[k + 1] = sheetValueText(doc.Ydata[first + k]);
        rows = k + 1;
    }
    sheet.rowCount = rows;
    sheet.curveRows = doc.Ndata[curve];
    return sheet;
}

std::string sheetValueText(float value) { return entryText(value); }

float sheetValue(std::string_view text) { return toFloat32(numericValue(text)); }

// The text is judged as it stands while being typed, so unfinished numbers such as "-" or "1E"
// must pass. Characters are added at the end only, which lets the rule look at the existing text
// and the new key alone.
std::optional<std::string> typedCellText(std::string_view text, char32_t key) {
    if (key == 8) {
        if (text.empty()) return std::nullopt;
        return std::string(text.substr(0, text.size() - 1));
    }
    // Keys outside ASCII are refused before the narrowing to char, which could otherwise turn them
    // into a digit or a sign.
    if (key > 0x7f) return std::nullopt;
    const char c = char(key);
    const size_t exponent = text.find_first_of("Ee");
    const bool hasExponent = exponent != std::string_view::npos;
    // True only while the exponent letter is the last character. After "1E" a sign is taken; after
    // "1E-" a second one is refused.
    const bool behindExponent = hasExponent && exponent + 1 == text.size();
    std::string result(text);
    result += c;
    if (isDigit(c)) {
        const double v = numericValue(result);
        if (v > kLargestTyped || v < -kLargestTyped) return std::nullopt;
        return result;
    }
    switch (c) {
    case '-':
        if (text.empty() || behindExponent) return result;
        return std::nullopt;
    case '+':
        if (behindExponent) return result;
        return std::nullopt;
    case 'E':
    case 'e':
        // A digit must come first, so "E", "-E" and ".E" cannot arise.
        if (!hasExponent && std::any_of(text.begin(), text.end(), isDigit)) return result;
        return std::nullopt;
    case '.':
        if (!hasExponent && text.find('.') == std::string_view::npos) return result;
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool typeIntoCell(DataSheet& sheet, int row, int column, char32_t key) {
    if (!validRow(row) || (column != kColumnX && column != kColumnY)) return false;
    std::string& cell = sheet.cell(row, column);
    std::optional<std::string> next = typedCellText(cell, key);
    if (!next) return false;
    cell = std::move(*next);
    // The row count only grows here. Emptying the cell again by Backspace leaves it, and Backspace
    // in an empty cell is an ignored key that returns before this line.
    sheet.rowCount = std::max(sheet.rowCount, row);
    return true;
}

std::string filteredCellText(std::string_view text) {
    std::string out;
    // A refused character is skipped and the next is tested against what was kept so far: "12ab3"
    // gives "123", and "1.2.3" gives "1.23".
    for (char c : text)
        if (std::optional<std::string> next = typedCellText(out, char32_t(static_cast<unsigned char>(c))))
            out = std::move(*next);
    return out;
}

std::string shortCellText(std::string_view text) {
    const float v = sheetValue(text);
    const std::string value = sheetValueText(v);
    // Both lengths count, because a short typed text can stand for a value whose own text is long.
    if (text.size() <= kShortLength && value.size() <= kShortLength) return std::string(text);
    if (v > kShortenBeyond || v < -kShortenBeyond) return twoDigitExponentText(v);
    const size_t e = value.find('E');
    if (e == std::string::npos) return value.substr(0, kShownLength);
    // A small value's exponent stays whole; its mantissa gives way.
    const std::string exponent = value.substr(e);
    // The mantissa gets what the exponent leaves of the eight characters. For the value text
    // "1.234567E-05" the exponent takes 4 and keep is 4, giving "1.23E-05". At least one mantissa
    // character stays.
    const size_t keep = kShownLength > exponent.size() ? kShownLength - exponent.size() : 1;
    return value.substr(0, std::min(e, keep)) + exponent;
}

// The range is cut to the sheet, so corners outside it do no harm. The row count stays as it is,
// even when its last rows are emptied.
void clearCells(DataSheet& sheet, const SheetRange& range) {
    for (int r = std::max(range.top(), 1); r <= std::min(range.bottom(), kSheetRows); ++r)
        for (int c = std::max(range.left(), kColumnX); c <= std::min(range.right(), kColumnY); ++c)
            sheet.cell(r, c).clear();
}

SheetScroll pageUp(int top) {
    // Near the top both the view and the current row go to 1. Further down the old top row becomes
    // current and ends up just below the page: from 15 the view goes to 5 and row 15 is current.
    if (top <= kSheetPage) return {1, 1};
    return {top - kSheetPage, top};
}

SheetScroll pageDown(int top) {
    // With 1250 rows and pages of 10 the last top row is 1241, so from 1231 on the view stops
    // there instead of running past the sheet.
    if (top >= kSheetLastTop - kSheetPage) return {kSheetLastTop, kSheetLastTop};
    return {top + kSheetPage, top + kSheetPage};
}

// Searches the whole sheet and not just up to rowCount, since insertRow must know about any text
// that a shift could push out.
int lastFilledRow(const DataSheet& sheet) {
    for (int r = kSheetRows; r >= 1; --r)
        if (!sheet.x[r].empty() || !sheet.y[r].empty()) return r;
    return 0;
}

std::optional<SheetScroll> firstDataRow(const DataSheet& sheet) {
    for (int r = 1; r <= usedRows(sheet); ++r)
        if (!sheet.x[r].empty() || !sheet.y[r].empty()) return SheetScroll{r, r};
    return std::nullopt;
}

std::optional<SheetScroll> lastDataRow(const DataSheet& sheet) {
    // The row found is shown as the last of ten: row 25 gives top row 16, and rows up to 10 give
    // top row 1.
    for (int r = usedRows(sheet); r >= 1; --r)
        if (!sheet.x[r].empty() || !sheet.y[r].empty()) return SheetScroll{r <= 9 ? 1 : r - 9, r};
    return std::nullopt;
}

bool clearSheet(DataSheet& sheet, UiPort& ui) {
    // MB_DEFBUTTON2 makes Cancel the default button, so a hasty Enter key does not erase the
    // sheet.
    if (ui.messageBox(shown(kClearQuestion), shown(kEditorCaption),
                      MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2) != IDOK)
        return false;
    for (int r = 1; r <= kSheetRows; ++r) clearRow(sheet, r);
    sheet.rowCount = 0;
    return true;
}

bool insertRow(DataSheet& sheet, int row, UiPort& ui) {
    if (!validRow(row)) return false;
    const int last = lastFilledRow(sheet);
    if (last == kSheetRows) {
        ui.messageBox(shown(kInsertRefused), shown(kInsertCaption), MB_OK | MB_ICONSTOP);
        return false;
    }
    // Runs from the bottom up so that each row moves into one already vacated; from the top down
    // the first row would overwrite the next. r + 1 stays inside the sheet because a filled row
    // 1250 was refused above.
    for (int r = last; r >= row; --r) {
        sheet.x[r + 1] = std::move(sheet.x[r]);
        sheet.y[r + 1] = std::move(sheet.y[r]);
    }
    // The move leaves this row's strings in an unspecified state, so they must be cleared
    // explicitly.
    clearRow(sheet, row);
    // The count grows even when row lies below the last filled row and nothing moved.
    sheet.rowCount = std::min(sheet.rowCount + 1, kSheetRows);
    return true;
}

bool deleteRow(DataSheet& sheet, int row) {
    const int used = usedRows(sheet);
    if (row < 1 || row > used) return false;
    // Rows move up from the top, the opposite direction to insertRow, so that each is read before
    // it is overwritten. For the last row in use the loop does not run, and the clearing below
    // does the whole job.
    for (int r = row; r < used; ++r) {
        sheet.x[r] = std::move(sheet.x[r + 1]);
        sheet.y[r] = std::move(sheet.y[r + 1]);
    }
    clearRow(sheet, used);
    sheet.rowCount = used - 1;
    return true;
}

bool sortSheet(DataSheet& sheet, UiPort& ui) {
    if (ui.messageBox(shown(kSortQuestion), shown(kSortCaption),
                      MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2) != IDOK)
        return false;
    // The values are taken out before the sheet is cleared. Rows without an X text are not among
    // them and so disappear, together with a lone Y text.
    SheetPoints p = sheetPoints(sheet);
    std::vector<size_t> order(p.x.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    // Indices are sorted instead of the values, which keeps each Y with its X: X values 3, 1, 2
    // give the order 1, 2, 0. The stable sort leaves points of equal X in their sheet order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return p.x[a] < p.x[b]; });
    for (int r = 1; r <= kSheetRows; ++r) clearRow(sheet, r);
    for (size_t k = 0; k < order.size(); ++k) {
        sheet.x[k + 1] = sheetValueText(p.x[order[k]]);
        sheet.y[k + 1] = sheetValueText(p.y[order[k]]);
    }
    sheet.rowCount = int(order.size());
    return true;
}

bool pairCheck(const DataSheet& sheet, UiPort& ui) {
    // Emptiness of the text decides, not its value: "0" counts as present. The check stops at the
    // first bad row, so the user sees one message at a time.
    for (int r = 1; r <= usedRows(sheet); ++r) {
        const bool hasX = !sheet.x[r].empty(), hasY = !sheet.y[r].empty();
        if (hasY && !hasX) {
            ui.messageBox(fillArgs(uiText("zl::DataEditor", "Ｙ座標に対するＸ座標がありません X(%1)"),
                                   {std::to_string(r)}),
                          shown(kEditorCaption), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        if (hasX && !hasY) {
            ui.messageBox(fillArgs(uiText("zl::DataEditor", "Ｘ座標に対するＹ座標がありません Y(%1)"),
                                   {std::to_string(r)}),
                          shown(kEditorCaption), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

std::string sheetSaveText(const DataSheet& sheet, const SheetRange& selection) {
    int from = 1, to = usedRows(sheet);
    // A selection within one row is taken as the mere cell cursor and saves everything. From two
    // rows on it limits the rows; its columns have no effect.
    if (selection.top() != selection.bottom()) {
        from = std::max(selection.top(), 1);
        to = std::min(selection.bottom(), kSheetRows);
    }
    std::string out;
    for (int r = from; r <= to; ++r) {
        if (sheet.x[r].empty()) continue;
        out += sheet.x[r];
        out += '\t';
        out += sheet.y[r];
        out += "\t\r\n";
    }
    return out;
}

bool saveSheet(const DataSheet& sheet, const SheetRange& selection, UiPort& ui) {
    // The pairs are checked over all used rows, even when the selection limits what is written.
    if (!pairCheck(sheet, ui)) return false;
    FileDialogRequest req;
    req.title = shown(kSaveTitle);
    req.filter = shown(kSaveFilter);
    req.filterIndex = 1;
    std::optional<std::string> chosen = ui.saveFileName(req);
    if (!chosen || chosen->empty()) return false;
    std::string path = *chosen;
    // The dialog's default extension: a name typed without one gets ".TXT".
    const size_t slash = path.find_last_of('/');
    // The dot is looked for behind the last slash only, so a folder such as "run.1" does not count
    // as an extension: "run.1/data" becomes "run.1/data.TXT".
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.find('.') == std::string::npos) path += ".TXT";
    int err = 0;
    {
        // The inner block ends the wait cursor's life before an error message can open.
        WaitCursor wait(ui);
        err = writeFileReplacing(path, sheetSaveText(sheet, selection));
    }
    if (err != 0) {
        showFileError(ui, err);
        return false;
    }
    return true;
}

std::vector<std::vector<std::string>> pasteBlock(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    size_t start = 0;
    // The <= lets a text that ends in a line break produce one last empty line, which the trimming
    // below removes. Blank lines in the middle stay as lines without fields, so the rows after
    // them keep their distance.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::vector<std::string> fields = splitFields(text.substr(start, end - start));
        for (std::string& f : fields) f = filteredCellText(f);
        lines.push_back(std::move(fields));
        if (end == text.size()) break;
        // A carriage return followed by a line feed is one line end; either character alone also
        // ends a line.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool pasteIntoSheet(DataSheet& sheet, int row, int column, std::string_view text, UiPort& ui) {
    if (!validRow(row) || (column != kColumnX && column != kColumnY)) return false;
    const std::vector<std::vector<std::string>> block = pasteBlock(text);
    if (block.empty()) return false;
    bool cutOff = false;
    for (size_t k = 0; k < block.size(); ++k) {
        const int r = row + int(k);
        // Rows that fit are pasted before the message appears: four lines pasted at row 1249 fill
        // rows 1249 and 1250 and drop two.
        if (r > kSheetRows) {
            cutOff = true;
            break;
        }
        // Starting in the Y column leaves room for the first field only. An empty field overwrites
        // its cell but does not raise the row count; a cell for which the line has no field keeps
        // its text.
        for (size_t f = 0; f < block[k].size() && column + int(f) <= kColumnY; ++f) {
            sheet.cell(r, column + int(f)) = block[k][f];
            if (!block[k][f].empty()) sheet.rowCount = std::max(sheet.rowCount, r);
        }
    }
    if (cutOff) ui.messageBox(shown(kPasteCutOff), shown(kEditorCaption), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

std::string copyCellsText(const DataSheet& sheet, const SheetRange& range) {
    std::string out;
    for (int r = std::max(range.top(), 1); r <= std::min(range.bottom(), kSheetRows); ++r) {
        for (int c = std::max(range.left(), kColumnX); c <= std::min(range.right(), kColumnY); ++c) {
            // The tab goes before each column but the first, so a line has no trailing tab and
            // pasteBlock splits it back into the same columns.
            if (c > std::max(range.left(), kColumnX)) out += '\t';
            out += sheet.cell(r, c);
        }
        out += '\n';
    }
    return out;
}

SheetPoints sheetPoints(const DataSheet& sheet) {
    SheetPoints p;
    for (int r = 1; r <= usedRows(sheet); ++r) {
        if (sheet.x[r].empty()) continue;
        p.x.push_back(sheetValue(sheet.x[r]));
        p.y.push_back(sheetValue(sheet.y[r]));
        // The sheet row is kept beside the values because skipped rows shift the numbering: with
        // row 2 empty, the second point comes from row 3, and a message has to name 3.
        p.rows.push_back(r);
    }
    return p;
}

bool checkDataEditor(const DataSheet& sheet, const Document& doc, int curve, UiPort& ui) {
    if (curve < 1 || curve > std::min<int>(doc.Nseries, kMaxCurves)) return false;
    if (doc.ErrorBarFlag[curve] != 0) {
        ui.messageBox(shown(kErrorBarsNotEditable), shown(kEditorCaption), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!pairCheck(sheet, ui)) return false;
    const SheetPoints p = sheetPoints(sheet);
    const int n = int(p.x.size());
    const int16_t connection = doc.Gridata[curve][kConnection];
    // Shows the message and returns false, so that each test below can fail in a single return
    // statement.
    auto stop = [&](const std::string& text) {
        ui.messageBox(text, shown(kEditorCaption), MB_OK | MB_ICONSTOP);
        return false;
    };
    // These counts must be tested before the X order below, which reads the first and last point
    // and would be undefined on an empty list.
    if (connection == 1 && n < 2) return stop(shown(kSplineTooFew));
    if (connection == 2 && n < 3) return stop(shown(kHermiteTooFew));
    if (connection == 4) {
        if (n <= 1) return stop(shown(kLeastSquaresTooFew));
        if (std::all_of(p.x.begin(), p.x.end(), [&](float v) { return v == p.x.front(); }))
            return stop(shown(kLeastSquaresSameX));
    }
    if (connection == 1 || connection == 2) {
        // The first and last X decide the direction, then each step must follow it strictly. X
        // values 1, 2, 3, 2.5 count as increasing and fail at the fourth point. Equal neighbours
        // fail in both directions, and so does a list whose ends are equal.
        const bool increasing = p.x.front() < p.x.back();
        for (int k = 1; k < n; ++k) {
            const bool broken = increasing ? !(p.x[k] > p.x[k - 1]) : !(p.x[k] < p.x[k - 1]);
            if (broken)
                return stop(monotonicMessage(
                    connection == 1 ? "SPLINE" : QT_TRANSLATE_NOOP("zl::DataEditor", "準ｴﾙﾐｰﾄ"), p.rows[k]));
        }
    }
    // The curve's present points leave the total before the new ones are added, since they will be
    // replaced.
    if (doc.DataKosu - doc.Ndata[curve] + n > kMaxPoints) {
        ui.messageBox(shown(kTooManyPointsInGraph), shown(kEditorCaption), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool applyDataEditor(Document& doc, int curve, const DataSheet& sheet) {
    if (curve < 1 || curve > std::min<int>(doc.Nseries, kMaxCurves)) return false;
    const SheetPoints p = sheetPoints(sheet);
    // A sheet without points removes the curve itself, so later curves may no longer have their
    // former numbers when this returns.
    if (p.x.empty()) {
        removeCurve(doc, curve); // marks the document modified
        return true;
    }
    if (!replaceCurvePoints(doc, curve, p.x, p.y)) return false;
    // The fit has to follow the replacement, because it is made from the points now stored in the
    // document.
    if (doc.Gridata[curve][kConnection] == 4) leastSquaresChosen(doc, curve);
    markModified(doc);
    return true;
}

// The curves' points lie one behind another from index 1, and Initxydata holds the index of each
// curve's last point. Example: curves of 3, 2 and 4 points have ends 3, 5 and 9. Giving curve 2
// four points writes them to 4..7, moves the last curve from 6..9 to 8..11, and makes the ends 3,
// 7 and 11. The caller marks the document modified.
bool replaceCurvePoints(Document& doc, int i, const std::vector<float>& x, const std::vector<float>& y) {
    if (i < 1 || i > std::min<int>(doc.Nseries, kMaxCurves) || x.size() != y.size()) return false;
    if (doc.ErrorBarFlag[i] != 0) return false; // its error rows would no longer match its points
    const int kosu = doc.DataKosu;
    const int first = curveFirstPoint(doc, i);
    const int oldEnd = doc.Initxydata[i];
    const int n = int(x.size());
    const int newKosu = kosu - doc.Ndata[i] + n;
    // Tests that the stored indices agree with each other and that the new total fits, before
    // anything is written; a refusal therefore leaves the document unchanged. An end of first - 1
    // is valid and means a curve without points.
    if (first < 1 || oldEnd < first - 1 || oldEnd > kosu || kosu > kMaxPoints || newKosu > kMaxPoints ||
        oldEnd - first + 1 != doc.Ndata[i])
        return false;
    // The later curves' points are copied aside first, because a longer curve would overwrite the
    // start of them.
    const std::vector<float> tailX(doc.Xdata.begin() + oldEnd + 1, doc.Xdata.begin() + kosu + 1);
    const std::vector<float> tailY(doc.Ydata.begin() + oldEnd + 1, doc.Ydata.begin() + kosu + 1);
    std::copy(x.begin(), x.end(), doc.Xdata.begin() + first);
    std::copy(y.begin(), y.end(), doc.Ydata.begin() + first);
    std::copy(tailX.begin(), tailX.end(), doc.Xdata.begin() + first + n);
    std::copy(tailY.begin(), tailY.end(), doc.Ydata.begin() + first + n);
    // When the curve shrinks, the places freed at the end of the store are set to 0; when it
    // grows, the loop does not run.
    for (int k = newKosu + 1; k <= kosu; ++k) doc.Xdata[k] = doc.Ydata[k] = 0;
    // Must be taken before Ndata[i] receives the new count, or the difference would be 0 and the
    // ends would not move.
    const int delta = n - doc.Ndata[i];
    doc.DataKosu = int16_t(newKosu);
    doc.Ndata[i] = int16_t(n);
    // Starts at the curve itself, as its own end moves too; curves before it keep theirs.
    for (int j = i; j <= std::min<int>(doc.Nseries, kMaxCurves); ++j)
        doc.Initxydata[j] = int16_t(doc.Initxydata[j] + delta);
    return true;
}

} // namespace zl
