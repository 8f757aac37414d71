/*
 * Builds tab-separated rows from the curves and hands them to the clipboard through the UiPort.
 * The curves of a document are first reduced to pointers into its point store; the combined table
 * then merges them row by row with a cursor for each curve, while single curves and loose arrays
 * are listed point by point. The menu functions check the choice and the user's answer, and
 * putText turns the finished CP932 text into UTF-8 as the last step.
 */
#include "io/clipcopy.h"

#include "cp932.h"
#include "model/number_text.h"
#include "model/ui_text.h"

#include <algorithm>
#include <vector>

namespace zl {

const char* const kAllCopyRefusedMessage =
    QT_TRANSLATE_NOOP("zl::Clipcopy", "Ｘ座標は単調増加・単調減少、または\n"
                                      "すべての系列のＸ座標が等しいかの\n"
                                      "どちらかである必要があります。\n"
                                      "今の場合は｢一部コピー｣によりコピーして下さい。");
const char* const kOneCopyPrompt =
    QT_TRANSLATE_NOOP("zg::SenkesuForm", "クリップボードに出力する\nグラフを指定して下さい");
const char* const kCurveClipOutQuestion =
    QT_TRANSLATE_NOOP("zl::Clipcopy", "曲線データをタブ区切りテキスト形式で\nクリップボードへコピーします");

namespace {

// The points of one curve inside the point store.
struct CurvePoints {
    const float* x = nullptr;
    const float* y = nullptr;
    int n = 0;
};

// Point numbers start at 1 and Initxydata[i] is the number of the curve's last point. Both ends
// are clamped to the store, so a curve from 4 to 6 gives three points and one whose end lies
// before its start gives null pointers with n = 0. The pointers borrow the document's arrays.
CurvePoints pointsOf(const Document& doc, int i) {
    int first = std::max(curveFirstPoint(doc, i), 1);
    int last = std::min<int>(doc.Initxydata[i], std::min<int>(doc.DataKosu, kMaxPoints));
    if (last < first) return {};
    return {&doc.Xdata[size_t(first)], &doc.Ydata[size_t(first)], last - first + 1};
}

std::vector<CurvePoints> allPoints(const Document& doc) {
    std::vector<CurvePoints> curves;
    int n = std::clamp<int>(doc.Nseries, 0, kMaxCurves);
    for (int i = 1; i <= n; ++i) curves.push_back(pointsOf(doc, i));
    return curves;
}

// The general number text of the clipboard, in the text form the clipboard takes.
void number(std::string& out, float v) { out += generalNumberText(v); }

void putText(UiPort& ui, const std::string& cp932) {
    ui.setClipboardText(zp::fromCp932(cp932).toStdString());
}

} // namespace

std::optional<std::string> allCurvesTable(const Document& doc) {
    std::vector<CurvePoints> curves = allPoints(doc);
    if (curves.empty()) return std::string();
    // The first curve whose end points differ in X sets the direction for all: X values 1, 2, 3
    // give 1 and 5, 3 give -1.
    int d = 0;
    for (const CurvePoints& c : curves) {
        if (c.n > 0 && c.x[0] != c.x[c.n - 1]) {
            d = c.x[0] < c.x[c.n - 1] ? 1 : -1;
            break;
        }
    }
    if (d == 0) d = 1; // every curve stands on one X: either direction serves
    // Equal neighbours give a product of 0 and pass, so repeated X values do not spoil the order.
    bool monotonic = true;
    for (const CurvePoints& c : curves)
        for (int k = 0; k + 1 < c.n && monotonic; ++k)
            if ((double(c.x[k + 1]) - c.x[k]) * d < 0) monotonic = false;
    // Without a common order the curves can still share rows if their X values match curve 1
    // exactly, point for point. Curve 1 alone then supplies the X of the rows.
    if (!monotonic) {
        const CurvePoints& first = curves[0];
        for (const CurvePoints& c : curves) {
            if (c.n != first.n) return std::nullopt;
            for (int k = 0; k < c.n; ++k)
                if (c.x[k] != first.x[k]) return std::nullopt;
        }
    }

    std::string out;
    std::vector<int> cursor(curves.size(), 0);
    auto left = [&](size_t i) { return cursor[i] < curves[i].n; };
    for (;;) {
        // The row's X and the curve it comes from.
        size_t from = curves.size();
        float x = 0;
        // Merges the curves by their nearest remaining X. With X values 1, 3 and 2, 3 the rows are
        // 1, 2 and 3, and the last one carries both Y values.
        if (monotonic) {
            for (size_t i = 0; i < curves.size(); ++i) {
                if (!left(i)) continue;
                float v = curves[i].x[cursor[i]];
                if (from == curves.size() || (d > 0 ? v < x : v > x)) {
                    from = i;
                    x = v;
                }
            }
        } else if (left(0)) {
            from = 0;
            x = curves[0].x[cursor[0]];
        }
        if (from == curves.size()) break;
        number(out, x);
        out += '\t';
        bool advanced = false;
        for (size_t i = 0; i < curves.size(); ++i) {
            // A curve gives at most one point to a row; a second point with the same X starts
            // another row.
            if (left(i) && curves[i].x[cursor[i]] == x) {
                number(out, curves[i].y[cursor[i]]);
                ++cursor[i];
                advanced = true;
            }
            // The separator is written even where the curve has no point, which keeps the columns
            // aligned.
            out += i + 1 < curves.size() ? "\t" : "\r\n";
        }
        // An X that equals nothing (not a number) still moves its own curve on.
        if (!advanced) ++cursor[from];
    }
    return out;
}

std::string pointsTable(const float* x, const float* y, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) {
        number(out, x[k]);
        out += '\t';
        number(out, y[k]);
        out += "\r\n";
    }
    return out;
}

std::string curveTable(const Document& doc, int i) {
    if (i < 1 || i > std::min<int>(doc.Nseries, kMaxCurves)) return {};
    CurvePoints c = pointsOf(doc, i);
    return pointsTable(c.x, c.y, c.n);
}

bool allCopyMenu(const Document& doc, UiPort& ui) {
    if (doc.Nseries <= 0) return false;
    WaitCursor wait(ui);
    std::optional<std::string> table = allCurvesTable(doc);
    if (!table) {
        ui.messageBox(uiText("zl::Clipcopy", kAllCopyRefusedMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    putText(ui, *table);
    return true;
}

bool oneCopyMenu(const Document& doc, std::optional<int> chosen, UiPort& ui) {
    if (!chosen || *chosen < 1 || *chosen > std::min<int>(doc.Nseries, kMaxCurves)) return false;
    putText(ui, curveTable(doc, *chosen));
    return true;
}

bool curveClipOut(const float* x, const float* y, int n, UiPort& ui) {
    // The question comes before the check for points, so it is shown for an empty curve too.
    if (ui.messageBox(uiText("zl::Clipcopy", kCurveClipOutQuestion), kCaption,
                      MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    if (n <= 0 || !x || !y) return false;
    putText(ui, pointsTable(x, y, n));
    return true;
}

} // namespace zl
