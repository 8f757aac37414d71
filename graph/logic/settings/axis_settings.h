// The axis dialogs without their controls: the axis form (ranges, grid, axis kind, crossing), the tick
// form it opens for one axis at a time, and the partial magnification form opened from that.
//
// Numeric entries are held as their texts, so that a check can see an empty entry; their values are
// the numeric prefix (entryValue). The axis form's value holds everything the three forms edit until
// its OK: the tick form works on a copy of the committed tick values and hands it back only on its
// own OK, the partial magnification form writes into the tick form's working copy.
//
// The axis sample of the tick form has six axes: 0 bottom, 1 left, 2 top, 3 right, 4 horizontal
// middle, 5 vertical middle. The middle ones edit the main axes, top and right the secondary ones.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <array>
#include <cstdint>
#include <string>

namespace zl {

constexpr int kAxisKinds = 11;        // JikuStyle 0..10
constexpr int kNoAxesKind = 10;       // draws neither axes nor ticks
constexpr int kAxisImages = 6;        // the clickable axes of the tick form's sample
constexpr float kEntryLimit = 110000; // bounds of the axis and tick entries

// One tick class of an axis: numbered, long or short.
struct TickClassEntries {
    std::string from, to, pitch; // NMemh??1, NMemh??2, NMemP?? (and L, S)
    bool off = false;            // "打たない": NMCheck?? -1
};

// The tick values of one axis.
struct AxisTicks {
    std::array<TickClassEntries, 3> classes; // numbered, long, short
    int16_t memType = 0;                     // index of the chosen direction option
    bool minTick = false, maxTick = false;   // MinMFlag??, MaxMFlag?? (-1)
    int16_t logMemori = 0;                   // 0 linear, 1 log, 2 reciprocal, 3 partial
};

// The tick form's value: the tick values of the four axes, the secondary ranges, the crossing, the
// partial magnification, and what it shows of the axis form.
struct TickSettings {
    std::array<AxisTicks, 4> axes; // by Axis: MX, SX, MY, SY
    std::string sxMin, sxMax, syMin, syMax;
    std::string crossX, crossY; // JikuIchiTextX (where a Y axis stands), JikuIchiTextY (an X axis)
    std::array<float, 16> Parte{};
    // From the axis form, shown only.
    int16_t kind = 3;
    std::string xMin, xMax, yMin, yMax; // LogicX1, LogicX2, LogicY1, LogicY2
    int shownImage = 0;                 // the axis last clicked
};

// The axis form's value.
struct AxisSettings {
    std::string logicX1, logicX2, logicY1, logicY2;
    std::string koushiX, koushiY;
    bool koushiXFlag = false, koushiYFlag = false;
    int16_t jikuStyle = 3;
    // The crossing: X where a Y axis stands, Y where an X axis stands (world units).
    float crossX = 0, crossY = 0;
    TickSettings ticks;  // the tick form's committed values
    OpvalValues opval{}; // elements 1..14 are the details form's
};

// The axis form filled from the document.
AxisSettings loadAxisSettings(const Document& doc);
// OK's checks: the ranges, then the grid pitches; false at the first failure, after its message.
bool checkAxisSettings(const AxisSettings& s, UiPort& ui);
// The check "目盛設定(&G)..." makes before it opens the tick form: the ranges, with its own caption.
bool checkRangesForTicks(const AxisSettings& s, UiPort& ui);
// A kind was chosen: the style, and the crossing at the sides or middles its picture shows.
void chooseAxisKind(AxisSettings& s, int16_t kind);

// Which axes of the sample a kind offers, and what each edits.
bool axisImageOffered(int16_t kind, int image);
int firstOfferedImage(int16_t kind); // -1 for a kind without axes
Axis axisOfImage(int image);
inline bool imageIsXAxis(int image) { return image == 0 || image == 2 || image == 4; }
inline bool imageIsSecondary(int image) { return image == 2 || image == 3; }
// Whether the axis position entry is shown for the axis: a lone axis (kinds 0 and 1) or a middle one.
bool axisPositionShown(int16_t kind, int image);

// The tick form opens: the committed values, the crossing and ranges of the axis form, the last
// clicked axis (the first offered one when the kind lacks it).
TickSettings openTickSettings(const AxisSettings& s);
// The tick form's OK: each offered axis in turn, its secondary range set and its pitches non-zero.
// On failure the message is shown and shownImage names the offending axis.
bool checkTickSettings(TickSettings& t, UiPort& ui);
// The tick form's OK went through: its values become the committed ones and its crossing the axis
// form's.
void commitTickSettings(AxisSettings& s, const TickSettings& t);

// The partial magnification form's value for one axis of the sample.
struct BubunSettings {
    std::string from, to;   // Text1, Text2: the stretch
    std::string factor;     // Text3
    std::string tickFactor; // Text4
    float axisMin = 0, axisMax = 0;
    int parteBase = 0;
};
// Opens on the stored values, or on the whole axis range and factors 1 when the stored factor is 0
// or 1.
BubunSettings openBubun(const TickSettings& t, int image);
// OK's checks, after the ends of the stretch were put in order (in the value, so the form shows it).
bool checkBubun(BubunSettings& b, UiPort& ui);
void applyBubun(TickSettings& t, const BubunSettings& b);

// Writes the value into the document's fields.
void applyAxisSettings(Document& doc, const AxisSettings& s);
// The axis form's OK in the main window: the fields written, the document marked modified, the scale
// check made and the least-squares lines fitted anew. The caller redraws.
void axisDialogAccepted(Document& doc, const AxisSettings& s, UiPort& ui, int16_t& scaleState);

// Axis fields changed outside the forms (zepbatch's --set and --xaxis): edited is the document with the
// new values. They are checked as the forms check them, in the order they would be met: the ranges
// (before the tick form opens), the details form when its values changed, the partial magnification form of
// each partly magnified axis whose stretch changed, the tick form, the axis form. When every check passes,
// edited is taken into doc as the axis form's OK takes it (axisDialogAccepted: the crossing of a side axis
// follows its range, the scale check, the least-squares lines). False after the first refusal's message, doc
// as it was.
struct EditedAxes {
    bool details = false;         // elements 1 to 14 of the options
    std::array<bool, 16> parte{}; // the partial magnification values given; the form shows the others
};
bool takeEditedAxes(Document& doc, const Document& edited, const EditedAxes& what, UiPort& ui,
                    int16_t& scaleState);

} // namespace zl
