// Automatic scaling and the scale check: fitting the four axes to the points of the document.
//
// Automatic scaling sets range, tick groups, crossings and grid of the axes from the data alone, on
// whole multiples of a decimal unit. The scale check compares the main axes with the data and, when
// they no longer fit, says so and rescales the direction concerned.
//
// Both look at the whole point store (Xdata, Ydata 1..DataKosu); error values and the control points
// of smoothing curves do not count. Values that are not finite (a number like 1e39 overflows a
// float) cannot be shown on any axis and are left out of the data extent.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <cstdint>

namespace zl {

// Smallest and largest value of one direction; lo 0 and hi 1000 when there are no points.
struct DataExtent {
    float lo = 0;
    float hi = 1000;
    bool any = false; // false when no point counted
};
DataExtent dataExtent(const Document& doc, bool xDirection);

struct RawRange {
    float min, max;
};
// The range the data call for before rounding: from 0 when the data lie far enough from it.
RawRange rawRange(float lo, float hi);

// x = m * p with p = 10^n and 1 <= |m| < 10; 0 gives n 0, m 0, p 1.
struct DecimalSplit {
    int n = 0;
    float m = 0;
    float p = 1;
};
DecimalSplit decimalSplit(float x);

struct RoundedRange {
    float min, max;
    float numberedPitch, longPitch, shortPitch;
};
// Rounds [a, b] outwards to whole multiples of a decimal unit chosen from the span and gives the tick
// pitches. A reversed pair (a > b) stays reversed and gets negative pitches.
RoundedRange roundedRange(float a, float b);

// Automatic scaling of one axis: linear scale, range and all three tick classes from the data of its
// direction; ticks shown on a main axis, hidden on a secondary one.
void autoscaleAxis(Document& doc, Axis axis);
// An axis set to a range given by hand (lo to hi as given, reversed when lo > hi) with a scale type
// (0 linear, 1 logarithmic, 2 reciprocal), the rest as automatic scaling would choose it: the three
// tick classes on whole multiples of the pitches the rounding rule picks for the span, from the first
// multiple inside the range to the last. On a logarithmic axis the numbered ticks stand at the
// decades (at 1, 2 and 5 of each when the range spans less than a decade), the short ones at every
// whole mantissa. The ticks are shown or hidden as told (automatic scaling hides those of a secondary
// axis).
void scaleAxisToRange(Document& doc, Axis axis, float lo, float hi, int16_t scaleType, bool ticksShown);
// Crossing coordinates and grid pitch of one direction from its main axis.
void autoscaleCrossing(Document& doc, bool xDirection);
// Both axes of one direction, then its crossing and grid.
void autoscaleDirection(Document& doc, bool xDirection);
// All four axes; the scale state of the data reading becomes 1.
void autoscaleDocument(Document& doc, int16_t& scaleState);

// How the data of one direction sit on its main axis.
enum class Fit : int { Fits = 0, Beyond = 1, TooNarrow = 2, NotAllowed = 3 };
// axisMin/axisMax in either order; scaleType as LogMemori (0 linear, 1 log, 2 reciprocal, 3 partial).
Fit fitTest(float axisMin, float axisMax, int16_t scaleType, const DataExtent& data);
Fit fitTestDirection(const Document& doc, bool xDirection);

// The scale check. Shows what does not fit and rescales the directions concerned (asking first when
// the data are only too narrow). True when the document was changed; the state then becomes 1.
bool scaleCheck(Document& doc, UiPort& ui, int16_t& scaleState);

} // namespace zl
