// Settings the main window keeps for the run and no file stores: the snap grid of the canvas (spacing
// in millimetres, whether objects snap to it, whether it is shown) and the largest number of points
// handed to one polyline call. Entries are held as their texts, as the dialogs show them.
#pragma once
#include "model/uiport.h"

#include <cstdint>
#include <string>

namespace zl {

// The snap grid as the window keeps it.
struct SnapGrid {
    bool snap = false;  // "グリッドへ配置"
    bool shown = false; // "グリッドの表示"
    float pitch = 5;    // mm
};

// The grid form's value: the two boxes and the spacing entry's text.
struct GridSettings {
    bool snap = false;
    bool shown = false;
    std::string pitch;
};

GridSettings loadGridSettings(const SnapGrid& grid);
// The spacing must lie from 1 to 50 mm; false after the message otherwise.
bool checkGridSettings(const GridSettings& s, UiPort& ui);
// Stores a checked value.
void applyGridSettings(const GridSettings& s, SnapGrid& grid);

inline constexpr int16_t kPolylineLimitLow = 4, kPolylineLimitHigh = 4000, kPolylineLimitStandard = 1000;

// The environment form's value: the entry's text as typed (any text may be typed).
struct PolylineSettings {
    std::string limit;
};

PolylineSettings loadPolylineSettings(int16_t limit);
// The value must lie from 4 to 4000; false after the message otherwise.
bool checkPolylineSettings(const PolylineSettings& s, UiPort& ui);
// The limit of a checked value: its numeric value rounded to a whole number, halves to even.
int16_t polylineLimitOf(const PolylineSettings& s);
// The explanation button's message box.
void explainPolylineLimit(UiPort& ui);

} // namespace zl
