// Least-squares lines (connection 4): the fit of a curve's points on the scales of the main axes, the
// X range over which the line is drawn, the check of that range against the X axis, and the logic of
// the least-squares dialog.
//
// The row LSQX(i, 0..4) of a curve of connection 4 holds the through-origin switch (1 on), the two
// range ends in world units, the slope and the intercept. Slope and intercept live in the transformed
// coordinates of the fit: t = x, ln x or 1/x as the X axis is linear (or partially magnified),
// logarithmic or reciprocal, u likewise from y; the line u = slope t + intercept is straight on the
// page whatever the scale types.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <array>
#include <limits>
#include <string>
#include <utility>

namespace zl {

constexpr int kLeastSquaresConnection = 4;

// The coordinate of the fit for a value on an axis of the given scale type (LogMemori).
double fitCoordinate(double v, int16_t scaleType);

struct LineFit {
    float slope = 0;
    float intercept = 0;
};
// The fit of curve i (1..Nseries) on the current main axes, without storing it. Points whose
// transformed coordinates do not exist (0 or below on a logarithmic or reciprocal axis) do not take
// part; a fit without a determined slope (all X alike) is the horizontal line through the mean, and
// a fit that comes out of range altogether gives slope and intercept 0.
LineFit leastSquaresFit(const Document& doc, int i);
// The same with the through-origin switch given, whatever LSQX(i, 0) holds (a dialog fits its working
// copy of the row this way).
LineFit leastSquaresFit(const Document& doc, int i, bool throughOrigin);
// How well the stored line of curve i (LSQX(i, 3), LSQX(i, 4)) fits the points that take part in its
// fit, in the coordinates of the fit: their number, the coefficient of determination r² = 1 - (sum of
// squared residuals) / (sum of squared deviations of u from its mean), NaN when u does not vary, and
// the root mean square of the residuals u - (slope t + intercept), NaN without points.
struct LineFitQuality {
    int points = 0;
    double r2 = std::numeric_limits<double>::quiet_NaN();
    double rms = std::numeric_limits<double>::quiet_NaN();
};
LineFitQuality leastSquaresQuality(const Document& doc, int i);
// The fit of curve i stored in LSQX(i, 3) and LSQX(i, 4).
void fitLeastSquares(Document& doc, int i);
// The fit of every curve whose connection is 4.
void fitAllLeastSquares(Document& doc);

// The range of curve i's line: when both ends are 0, or when reset is asked for, the smallest and the
// largest X of its points (both 0 for fewer than 2 points).
void setLeastSquaresRange(Document& doc, int i, bool reset);
// The smallest and the largest X of curve i's points (both 0 for fewer than 2 points).
std::pair<float, float> curveXRange(const Document& doc, int i);
// The same for every curve of connection 4.
void setAllLeastSquaresRanges(Document& doc, bool reset);

// Connection 4 was chosen for curve i in the curve dialog: an empty range is filled, the line fitted.
void leastSquaresChosen(Document& doc, int i);
// After a graph file was read: all lines fitted anew.
void leastSquaresAfterLoad(Document& doc);
// After the axis dialog: on a logarithmic or reciprocal X axis a range end of 0 or below becomes
// XScalemin; then all lines are fitted anew and empty ranges filled.
void leastSquaresAfterAxisDialog(Document& doc);

// The range check of curve i's ends against the main X axis. Ends against the axis direction are
// exchanged in the document first. False when the ends are equal, lie too far outside the axis or
// cannot be shown on its scale.
bool leastSquaresRangeFits(Document& doc, int i);
// The same check on a row of five LSQX values that need not be the document's; its ends are exchanged
// in the row.
bool leastSquaresRangeFits(const Document& doc, std::array<float, 5>& row);

} // namespace zl
