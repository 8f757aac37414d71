// The axes of the graph: the axis lines of the eleven arrangements, the numbered, long and short ticks of
// the four axes on every scale type, the tick numbers with their placement and the single zero at the
// origin, and the grid lines. Drawn in the "目盛" stage of the redraw.
#pragma once
#include "model/document.h"
#include "model/page_map.h"

#include <string>
#include <vector>

namespace zl {

class RedrawTarget;

enum TickClass { kTickNumbered = 0, kTickLong = 1, kTickShort = 2 };

// Far more ticks than a page can show: a class stops there, so that a pitch tiny against its range
// cannot stall the redraw.
constexpr int kMaxTicksPerClass = 10000;

// The partial magnification of an axis as the tick generator reads it: the ends of the stretch as the
// document holds them and the divisor of the pitch inside it.
struct TickStretch {
    double q1 = 0, q2 = 0, divisor = 0;
};

// The values at which a class with range start s, end e and pitch p stands on a linear, reciprocal or
// partially magnified axis, in the order they are drawn.
std::vector<double> linearTickValues(double s, double e, double p, int16_t scaleType,
                                     const TickStretch& stretch);
// The same on a logarithmic axis.
std::vector<double> logTickValues(double s, double e, double p);
// The common number of decimals of the numbered ticks s, s + p, ... up to e + 0.1 p when the decimals
// are aligned.
int16_t alignedDecimals(double s, double e, double p);
// The number written at a numbered tick: on a logarithmic axis the general number text, otherwise five
// significant digits, or with aligned decimals the value with decimals digits after the point.
std::string tickNumberText(double v, int16_t scaleType, bool aligned, int16_t decimals);
// The numbers an axis writes at its numbered ticks and its extra ticks at the ends, in the order they
// are drawn (the single zero at the origin left aside); none when its numbered ticks are off and it has
// no extra ones.
std::vector<std::string> tickNumberTexts(const Document& doc, Axis axis);
// Whether the number 0 is written only once, at the origin, for this document.
bool singleZeroRuleOn(const Document& doc);
// The face of the tick numbers for Opval(8), in CP932.
std::string tickNumberFace(float option);

// Axis lines, ticks and tick numbers of all axes the arrangement shows (JikuStyle other than 10).
void drawAxes(const Document& doc, RedrawTarget& target, const PageGeometry& page);
// The X and Y grid lines whose flags are set.
void drawGridLines(const Document& doc, RedrawTarget& target, const PageGeometry& page);

} // namespace zl
