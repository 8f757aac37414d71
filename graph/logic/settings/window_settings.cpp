/*
 * Turns the snap grid and the polyline limit into entry texts and back, and refuses values outside
 * their ranges with a message box. The grid text has to pass its check before it is applied, since
 * applying converts it without testing again, while the polyline conversion tests the range
 * itself.
 */
#include "settings/window_settings.h"

#include "model/number_entry_rule.h"
#include "model/ui_text.h"

#include <cmath>

namespace zl {

namespace {

// The macro marks the text for translation and leaves it as it is; uiText looks it up when the box
// is shown, under the same context name.
constexpr const char* kGridMessage =
    QT_TRANSLATE_NOOP("zl::WindowSettings", "グリッドの間隔は１～ 50 mm にしてください");
constexpr const char* kLimitMessage =
    QT_TRANSLATE_NOOP("zl::WindowSettings", "折れ線を一度に引くときの最大点数は４～4000にして下さい");
constexpr const char* kLimitExplanation =
    QT_TRANSLATE_NOOP("zl::WindowSettings",
                      "点の数の多い折れ線グラフを描けないときは、Windowsのドライバーの問題が考えられます。\n"
                      "標準値は1000ですが、これを200くらいに減らしてみてください。");

// Also false for a value that is not a number at all.
bool within(double v, double low, double high) { return v >= low && v <= high; }

} // namespace

GridSettings loadGridSettings(const SnapGrid& grid) { return {grid.snap, grid.shown, entryText(grid.pitch)}; }

bool checkGridSettings(const GridSettings& s, UiPort& ui) {
    if (within(entryValue(s.pitch), 1, 50)) return true;
    ui.messageBox(uiText("zl::WindowSettings", kGridMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void applyGridSettings(const GridSettings& s, SnapGrid& grid) {
    grid.snap = s.snap;
    grid.shown = s.shown;
    grid.pitch = float(entryValue(s.pitch));
}

PolylineSettings loadPolylineSettings(int16_t limit) { return {std::to_string(limit)}; }

bool checkPolylineSettings(const PolylineSettings& s, UiPort& ui) {
    if (within(entryValue(s.limit), kPolylineLimitLow, kPolylineLimitHigh)) return true;
    ui.messageBox(uiText("zl::WindowSettings", kLimitMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

int16_t polylineLimitOf(const PolylineSettings& s) {
    const double v = std::nearbyint(entryValue(s.limit));
    // Tested before the cast, because a NaN or a number too large for int16_t has no defined
    // conversion. Such an entry gives 1000; 4.5 rounds to 4 and is kept.
    if (!within(v, kPolylineLimitLow, kPolylineLimitHigh)) return kPolylineLimitStandard;
    return int16_t(v);
}

void explainPolylineLimit(UiPort& ui) {
    ui.messageBox(uiText("zl::WindowSettings", kLimitExplanation), kCaption, MB_OK | MB_ICONINFORMATION);
}

} // namespace zl
