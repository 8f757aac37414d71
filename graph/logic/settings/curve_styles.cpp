/*
 * Edits the curve styles and line fits on a working copy of the Gridata and LSQX rows. Choices and
 * the least-squares dialog change the copy, while the points they need are read from the document.
 * The document is written in applyCurveStyles alone, so dropping the copy cancels everything. That
 * function tests nothing, so checkCurveStyles has to pass first. The least-squares dialog writes
 * its entries straight into the copy's row and keeps the old row for its own Cancel.
 */
#include "settings/curve_styles.h"

#include "fit/ctrlpoints.h"
#include "fit/least_squares.h"
#include "model/number_entry_rule.h"
#include "model/ui_text.h"
#include "user.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace zl {
namespace {

// A choice's position in the list is the value stored in Gridata, so reordering the list would
// change the meaning of stored styles. Each text begins with five ASCII characters of number and
// hyphen, which styleCellText cuts off.
struct StyleColumn {
    const char* heading;
    std::vector<const char*> choices;
};

// Entry 0 of the table describes column 1, hence the column - 1 wherever it is indexed.
const std::array<StyleColumn, kStyleColumns>& columns() {
    static const std::array<StyleColumn, kStyleColumns> table{{
        {QT_TRANSLATE_NOOP("zl::CurveStyles", "結び方"),
         {QT_TRANSLATE_NOOP("zl::CurveStyles", " 0 - 折れ線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 1 - SPLINE曲線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 2 - 準ｴﾙﾐｰﾄ曲線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 3 - 結ばない"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 4 - 最小二乗直線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 5 - 平滑SPLINE曲線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 6 - 平滑ｴﾙﾐｰﾄ曲線")}},
        {QT_TRANSLATE_NOOP("zl::CurveStyles", "線の太さ"),
         {" 0 - 0.3(mm)", " 1 - 0.5(mm)", " 2 - 0.7(mm)", " 3 - 0.9(mm)", " 4 - 1.1(mm)", " 5 - 1.3(mm)",
          " 6 - 1.5(mm)"}},
        {QT_TRANSLATE_NOOP("zl::CurveStyles", "線の種類"),
         {QT_TRANSLATE_NOOP("zl::CurveStyles", " 0 - 実線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 1 - 点線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 2 - 破線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 3 - 一点鎖線"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 4 - 二点鎖線")}},
        {QT_TRANSLATE_NOOP("zl::CurveStyles", "マークの種類"),
         {QT_TRANSLATE_NOOP("zl::CurveStyles", " 0 - なし"), QT_TRANSLATE_NOOP("zl::CurveStyles", " 1 - ○"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 2 - □"), QT_TRANSLATE_NOOP("zl::CurveStyles", " 3 - ◇"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 4 - △"), QT_TRANSLATE_NOOP("zl::CurveStyles", " 5 - ▽"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 6 - ×"), QT_TRANSLATE_NOOP("zl::CurveStyles", " 7 - ＋"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 8 - ＊"), QT_TRANSLATE_NOOP("zl::CurveStyles", " 9 - ●"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", "10 - ■"), QT_TRANSLATE_NOOP("zl::CurveStyles", "11 - ◆"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", "12 - ▲"), QT_TRANSLATE_NOOP("zl::CurveStyles", "13 - ▼")}},
        {QT_TRANSLATE_NOOP("zl::CurveStyles", "マークの大きさ"),
         {" 0 - 0.5(mm)", " 1 - 1.0(mm)", " 2 - 1.5(mm)", " 3 - 2.0(mm)", " 4 - 2.5(mm)", " 5 - 3.0(mm)",
          " 6 - 3.5(mm)", " 7 - 4.0(mm)"}},
        {QT_TRANSLATE_NOOP("zl::CurveStyles", "線／マークの色"),
         {QT_TRANSLATE_NOOP("zl::CurveStyles", " 0 - 黒"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 1 - オレンジ"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 2 - 紫"), QT_TRANSLATE_NOOP("zl::CurveStyles", " 3 - 赤"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 4 - 緑"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 5 - ピンク"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 6 - 青"),
          QT_TRANSLATE_NOOP("zl::CurveStyles", " 7 - 茶色")}},
    }};
    return table;
}

bool validColumn(int column) { return column >= 1 && column <= kStyleColumns; }

// Row 0 of the copy is a filler and never counts as a curve.
bool validCurve(const CurveStyles& s, int curve) { return curve >= 1 && curve <= s.curves(); }

// Kept apart from the smoothing kinds because kMaxInterpolatedPoints limits these two only.
bool interpolated(int16_t connection) { return connection == 1 || connection == 2; }

// The connections that fit a spline or a quasi-Hermite curve through points.
bool needsMonotonicX(int16_t connection) { return interpolated(connection) || isSmoothing(connection); }

const char* functionName(int16_t connection) {
    return connection == 1 || connection == 5 ? "SPLINE" : QT_TRANSLATE_NOOP("zl::CurveStyles", "準ｴﾙﾐｰﾄ");
}

// X strictly increasing when the first X lies below the second, else strictly decreasing.
bool monotonicX(const Document& doc, int curve) {
    // Initxydata holds the index of the curve's last point in the X array that all curves share.
    int first = curveFirstPoint(doc, curve), last = doc.Initxydata[curve];
    // With fewer than two points there is no order to break, so the answer is true. The bounds
    // also keep the loop inside Xdata.
    if (first < 1 || last > kMaxPoints || last - first < 1) return true;
    // The first pair sets the direction for the whole curve. 3, 2, 1 passes as falling; 1, 2, 2
    // fails at its second pair; 1, 1, 2 counts as falling and fails at once.
    bool rising = doc.Xdata[first] < doc.Xdata[first + 1];
    for (int k = first; k < last; ++k) {
        float a = doc.Xdata[k], b = doc.Xdata[k + 1];
        // Written as negated comparisons so that a NaN, for which both comparisons are false, is
        // refused too.
        if (rising ? !(a < b) : !(a > b)) return false;
    }
    return true;
}

std::string changeConnectionLine(int curve) {
    return fillArgs(uiText("zl::CurveStyles", "\n結び方を変更してください   Number(%1)"),
                    {std::to_string(curve)});
}

void refuse(UiPort& ui, const std::string& text) { ui.messageBox(text, kCaption, MB_OK | MB_ICONSTOP); }

// Of the row only the origin switch is handed to the fit, and only slope and intercept are
// written; the range ends stay as they are. The curve number must be valid, which the callers
// test.
void fitWorkingRow(CurveStyles& s, const Document& doc, int curve) {
    FitRow& row = s.fits[size_t(curve)];
    LineFit fit = leastSquaresFit(doc, curve, row[kLsqxOrigin] == 1);
    row[kLsqxSlope] = fit.slope;
    row[kLsqxIntercept] = fit.intercept;
}

// The shortest decimal text that reads back as the same float.
std::string shortestText(float v) {
    // 32 characters are enough for the shortest form of any float, so the error code needs no
    // test. std::to_chars writes no terminating zero, hence the string is built up to r.ptr. The
    // float nearest 0.1 gives "0.1".
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Leaves the old slope and intercept in the row; they match the new switch only after
// fitWorkingRow.
void writeEntries(const LeastSquaresSettings& ls, FitRow& row) {
    row[kLsqxOrigin] = ls.throughOrigin ? 1.0f : 0.0f;
    row[kLsqxFrom] = float(entryValue(ls.start));
    row[kLsqxTo] = float(entryValue(ls.end));
}

} // namespace

std::string styleHeading(int column) {
    return validColumn(column) ? uiText("zl::CurveStyles", columns()[size_t(column - 1)].heading) : "";
}

int styleChoiceCount(int column) {
    return validColumn(column) ? int(columns()[size_t(column - 1)].choices.size()) : 0;
}

std::string styleChoiceText(int column, int value) {
    // An invalid column has 0 choices, so every value is turned away here before the table is
    // indexed.
    if (value < 0 || value >= styleChoiceCount(column)) return {};
    return uiText("zl::CurveStyles", columns()[size_t(column - 1)].choices[size_t(value)]);
}

std::string styleCellText(int column, int value) {
    // The first five characters (number, blank, hyphen, blank) are ASCII.
    std::string choice = styleChoiceText(column, value);
    // The cut counts bytes of the translated text. A translation must keep the five ASCII
    // characters in front, or the cut could fall inside a UTF-8 character.
    return choice.size() > 5 ? choice.substr(5) : std::string();
}

std::string curveButtonCaption(int connection) {
    switch (connection) {
    case 4: return uiText("zl::CurveStyles", "最小二乗直線の設定");
    case 5: return uiText("zl::CurveStyles", "平滑SPLINE曲線の編集");
    case 6: return uiText("zl::CurveStyles", "平滑ｴﾙﾐｰﾄ曲線の編集");
    default: return {};
    }
}

bool confirmCurveEdit(UiPort& ui) {
    return ui.messageBox(
               uiText("zl::CurveStyles", "データが変更されている場合，確定してから\n曲線編集に移ります"),
               uiText("zl::CurveStyles", "Zep-Graph曲線編集"), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

CurveStyles loadCurveStyles(const Document& doc) {
    CurveStyles s;
    int n = std::clamp<int>(doc.Nseries, 0, kMaxCurves);
    // One row more than there are curves, so a graph without curves still has row 0 and curves()
    // gives 0.
    s.styles.assign(size_t(n + 1), StyleRow{});
    s.fits.assign(size_t(n + 1), FitRow{});
    for (int i = 1; i <= n; ++i) {
        s.styles[size_t(i)] = doc.Gridata[size_t(i)];
        s.fits[size_t(i)] = doc.LSQX[size_t(i)];
    }
    return s;
}

void chooseCurveStyle(CurveStyles& s, const Document& doc, int curve, int column, int value) {
    // This also rejects a column outside 1 to 6, whose choice count is 0.
    if (!validCurve(s, curve) || value < 0 || value >= styleChoiceCount(column)) return;
    StyleRow& style = s.styles[size_t(curve)];
    if (column == kConnection) {
        // The document keeps the connection from before the dialog, since choices change only the
        // copy. It tells which meaning its LSQX row has.
        const int16_t before = style[kConnection], stored = doc.Gridata[size_t(curve)][kConnection];
        const int16_t chosen = int16_t(value);
        // Example with a stored connection 5: choosing 0 clears the row, choosing 6 after that
        // brings the document's row back. Going directly from 5 to 6 stays within the smoothing
        // kinds and leaves the row alone.
        if (isSmoothing(chosen) != isSmoothing(before))
            s.fits[size_t(curve)] =
                isSmoothing(chosen) == isSmoothing(stored) ? doc.LSQX[size_t(curve)] : FitRow{};
        style[kConnection] = chosen;
        if (chosen == kLeastSquaresConnection) {
            FitRow& row = s.fits[size_t(curve)];
            // Both ends at 0 stand for a range not yet set, as after the clearing above. A range
            // with just one end at 0 is kept.
            if (row[kLsqxFrom] == 0 && row[kLsqxTo] == 0)
                std::tie(row[kLsqxFrom], row[kLsqxTo]) = curveXRange(doc, curve);
            fitWorkingRow(s, doc, curve);
        }
        return;
    }
    style[size_t(column)] = int16_t(value);
}

bool checkCurveStyles(const CurveStyles& s, const Document& doc, UiPort& ui) {
    WaitCursor wait(ui);
    // The smaller count keeps the index valid in both the copy and the document.
    int n = std::min<int>(s.curves(), doc.Nseries);
    for (int i = 1; i <= n; ++i) {
        const int16_t connection = s.value(i, kConnection);
        // The remaining connections take any number of points in any X order.
        if (!needsMonotonicX(connection)) continue;
        const int points = doc.Ndata[size_t(i)];
        // Has to come before the order test, since monotonicX accepts a curve with fewer than two
        // points.
        if (points < 2) {
            refuse(ui,
                   uiText("zl::CurveStyles", "スプライン，準エルミート曲線では２点以上のデータが必要です"));
            return false;
        }
        // A smoothing curve may have more points and goes on to the order test.
        if (interpolated(connection) && points > kMaxInterpolatedPoints) {
            refuse(ui, fillArgs(uiText("zl::CurveStyles",
                                       "1250個以上のデータ点のあるグラフは%1曲線にできません。"),
                                {uiText("zl::CurveStyles", functionName(connection))}) +
                           changeConnectionLine(i));
            return false;
        }
        if (!monotonicX(doc, i)) {
            refuse(ui, fillArgs(uiText("zl::CurveStyles",
                                       "この関数(%1)のＸ座標は単調増加または単調減少のみ有効です"),
                                {uiText("zl::CurveStyles", functionName(connection))}) +
                           changeConnectionLine(i));
            return false;
        }
    }
    return true;
}

void applyCurveStyles(const CurveStyles& s, Document& doc) {
    int n = std::min<int>(s.curves(), doc.Nseries);
    // Runs before the styles are copied, because it compares the old connection in Gridata with
    // the new one. After the copying both would be the same and no control points would be given
    // up.
    for (int i = 1; i <= n; ++i)
        if (isSmoothing(doc.Gridata[size_t(i)][kConnection]) && !isSmoothing(s.value(i, kConnection)))
            storeControlPoints(doc, i, {}, 0);
    // Element 0 of the Gridata row is not written; the LSQX row is replaced whole.
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= kStyleValues; ++j) doc.Gridata[size_t(i)][size_t(j)] = s.value(i, j);
        doc.LSQX[size_t(i)] = s.fits[size_t(i)];
    }
}

LeastSquaresSettings loadLeastSquares(const CurveStyles& s, int curve) {
    LeastSquaresSettings ls;
    // The result keeps curve 0, which validCurve rejects, so the functions that take it afterwards
    // do nothing.
    if (!validCurve(s, curve)) return ls;
    const FitRow& row = s.fits[size_t(curve)];
    ls.curve = curve;
    ls.throughOrigin = row[kLsqxOrigin] == 1;
    ls.start = entryText(row[kLsqxFrom]);
    ls.end = entryText(row[kLsqxTo]);
    // A copy of the whole row, taken before switchThroughOrigin or checkLeastSquares overwrites
    // it.
    ls.saved = row;
    return ls;
}

void switchThroughOrigin(LeastSquaresSettings& ls, CurveStyles& s, const Document& doc) {
    if (!validCurve(s, ls.curve)) return;
    // The range ends go in as typed, without a check against the axis; that waits for
    // checkLeastSquares.
    writeEntries(ls, s.fits[size_t(ls.curve)]);
    fitWorkingRow(s, doc, ls.curve);
}

std::string leastSquaresResultText(const CurveStyles& s, int curve) {
    // For a curve that does not exist, the zero row shows slope and intercept as 0.
    FitRow row = validCurve(s, curve) ? s.fits[size_t(curve)] : FitRow{};
    return fillArgs(uiText("zl::CurveStyles", "勾配：%1    切片：%2"),
                    {shortestText(row[kLsqxSlope]), shortestText(row[kLsqxIntercept])});
}

bool checkLeastSquares(LeastSquaresSettings& ls, CurveStyles& s, const Document& doc, UiPort& ui) {
    if (!validCurve(s, ls.curve)) return false;
    FitRow& row = s.fits[size_t(ls.curve)];
    // The entries are in the row before they are tested, so a refused range stays there until the
    // next OK replaces it or cancelLeastSquares restores the old row.
    writeEntries(ls, row);
    // Works on the row, not on ls: when the ends are exchanged, the texts in ls keep the order in
    // which they were typed.
    if (!leastSquaresRangeFits(doc, row)) {
        ui.messageBox(uiText("zl::CurveStyles", "座標軸の範囲で指定して下さい。"), kCaption,
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void applyLeastSquares(const LeastSquaresSettings& ls, CurveStyles& s, const Document& doc) {
    // Uses only the curve number of ls. The switch and ends must already be in the row, where
    // checkLeastSquares puts them.
    if (validCurve(s, ls.curve)) fitWorkingRow(s, doc, ls.curve);
}

void cancelLeastSquares(const LeastSquaresSettings& ls, CurveStyles& s) {
    // Slope and intercept come back with the row, so no new fit is needed.
    if (validCurve(s, ls.curve)) s.fits[size_t(ls.curve)] = ls.saved;
}

} // namespace zl
