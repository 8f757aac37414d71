/*
 * Fits straight lines to the points of curves in coordinates transformed to suit the main axes,
 * and keeps the X range over which each line is drawn. leastSquaresFit computes a line without
 * storing it; fitLeastSquares writes it to the curve's LSQX row, from which leastSquaresQuality
 * reads it, so the quality is that of the last stored fit. The fit takes no account of the range:
 * changing the ends leaves slope and intercept alone. A change of scale type does call for a new
 * fit, because slope and intercept belong to the transformed coordinates.
 */
#include "fit/least_squares.h"

#include "model/number_text.h"
#include "user.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace zl {
namespace {

constexpr int16_t kLinear = 0, kLog = 1, kReciprocal = 2, kPartial = 3;

bool isLinear(int16_t scaleType) { return scaleType == kLinear || scaleType == kPartial; }

bool validCurve(const Document& doc, int i) { return i >= 1 && i <= doc.Nseries && i <= kMaxCurves; }

bool isLeastSquares(const Document& doc, int i) {
    return doc.Gridata[i][kConnection] == kLeastSquaresConnection;
}

// Converting a double outside the range of float is undefined in C++, so values beyond a limit
// just under the largest float become 0 first.
float finiteOrZero(double v) { return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? float(v) : 0.0f; }

} // namespace

double fitCoordinate(double v, int16_t scaleType) {
    // The logarithm of 0 is minus infinity, that of a negative number NaN, and 1/0 infinite; the
    // fitting loops drop such points by their isfinite test.
    if (scaleType == kLog) return std::log(v);
    if (scaleType == kReciprocal) return 1 / v;
    return v;
}

LineFit leastSquaresFit(const Document& doc, int i) {
    // The curve number is checked here as well, because LSQX[i] is read before the other overload
    // can check it.
    return validCurve(doc, i) ? leastSquaresFit(doc, i, doc.LSQX[i][kLsqxOrigin] == 1) : LineFit{};
}

LineFit leastSquaresFit(const Document& doc, int i, bool throughOrigin) {
    LineFit fit;
    if (!validCurve(doc, i)) return fit;
    // The sums run in double: in single precision n Σt² - (Σt)² loses every digit for data that lie
    // close together far from 0 (X from 1000 to 1001), and the line would go anywhere.
    double st = 0, su = 0, stt = 0, stu = 0;
    int n = 0;
    int first = curveFirstPoint(doc, i), last = std::min<int>(doc.Initxydata[i], kMaxPoints);
    for (int k = std::max(first, 1); k <= last; ++k) {
        double t = fitCoordinate(doc.Xdata[k], doc.LogMemoriMX);
        double u = fitCoordinate(doc.Ydata[k], doc.LogMemoriMY);
        if (!std::isfinite(t) || !std::isfinite(u)) continue;
        st += t;
        su += u;
        stt += t * t;
        stu += t * u;
        ++n;
    }
    double slope = 0, intercept = 0;
    // The through-origin switch counts only when both axes are linear; otherwise the general fit
    // runs. One point is enough here: (2, 6) gives 12 / 4 = slope 3.
    if (isLinear(doc.LogMemoriMX) && isLinear(doc.LogMemoriMY) && throughOrigin && n >= 1) {
        if (stt != 0) slope = stu / stt;
    } else if (n >= 2) {
        // For (1, 3), (2, 5), (3, 7) the sums are st 6, su 15, stt 14, stu 34, so den = 42 - 36 =
        // 6, slope = (102 - 90) / 6 = 2 and intercept = (210 - 204) / 6 = 1.
        double den = n * stt - st * st;
        if (den != 0) {
            slope = (n * stu - st * su) / den;
            intercept = (stt * su - st * stu) / den;
        } else {
            intercept = su / n;
        }
    }
    // Both are cleared together, so that a finite intercept is not kept beside a meaningless
    // slope.
    if (!std::isfinite(slope) || !std::isfinite(intercept)) slope = intercept = 0;
    fit.slope = finiteOrZero(slope);
    fit.intercept = finiteOrZero(intercept);
    return fit;
}

LineFitQuality leastSquaresQuality(const Document& doc, int i) {
    LineFitQuality q;
    if (!validCurve(doc, i)) return q;
    const double slope = doc.LSQX[i][kLsqxSlope], intercept = doc.LSQX[i][kLsqxIntercept];
    // Two passes, the deviations taken from the mean: data far from 0 keep their digits.
    std::vector<std::pair<double, double>> tu;
    const int first = curveFirstPoint(doc, i), last = std::min<int>(doc.Initxydata[i], kMaxPoints);
    for (int k = std::max(first, 1); k <= last; ++k) {
        const double t = fitCoordinate(doc.Xdata[k], doc.LogMemoriMX);
        const double u = fitCoordinate(doc.Ydata[k], doc.LogMemoriMY);
        if (std::isfinite(t) && std::isfinite(u)) tu.emplace_back(t, u);
    }
    q.points = int(tu.size());
    if (tu.empty()) return q;
    double mean = 0;
    for (const auto& p : tu) mean += p.second;
    mean /= double(tu.size());
    double sres = 0, stot = 0;
    for (const auto& [t, u] : tu) {
        const double r = u - (slope * t + intercept);
        sres += r * r;
        stot += (u - mean) * (u - mean);
    }
    q.rms = std::sqrt(sres / double(tu.size()));
    // r² can be negative, since a line through the origin may fit worse than the mean: (1, 10) and
    // (2, 11) give slope 6.4, sres 16.2 and stot 0.5, so r² is -31.4.
    if (stot > 0) q.r2 = 1 - sres / stot;
    return q;
}

void fitLeastSquares(Document& doc, int i) {
    if (!validCurve(doc, i)) return;
    LineFit fit = leastSquaresFit(doc, i);
    doc.LSQX[i][kLsqxSlope] = fit.slope;
    doc.LSQX[i][kLsqxIntercept] = fit.intercept;
}

void fitAllLeastSquares(Document& doc) {
    for (int i = 1; i <= doc.Nseries && i <= kMaxCurves; ++i)
        if (isLeastSquares(doc, i)) fitLeastSquares(doc, i);
}

void setLeastSquaresRange(Document& doc, int i, bool reset) {
    if (!validCurve(doc, i)) return;
    auto& row = doc.LSQX[i];
    // Two zeros stand for a range not yet set; any other pair is kept unless reset is true.
    if (!reset && !(row[kLsqxFrom] == 0 && row[kLsqxTo] == 0)) return;
    std::tie(row[kLsqxFrom], row[kLsqxTo]) = curveXRange(doc, i);
}

std::pair<float, float> curveXRange(const Document& doc, int i) {
    if (!validCurve(doc, i)) return {0.0f, 0.0f};
    int first = std::max(curveFirstPoint(doc, i), 1), last = std::min<int>(doc.Initxydata[i], kMaxPoints);
    if (last - first + 1 < 2) return {0.0f, 0.0f};
    // These are plain X values, not fit coordinates, and points the fit leaves out count too. The
    // smaller comes first even when the axis is reversed; leastSquaresRangeFits puts the ends in
    // axis order.
    float lo = doc.Xdata[first], hi = lo;
    for (int k = first + 1; k <= last; ++k) {
        lo = std::min(lo, doc.Xdata[k]);
        hi = std::max(hi, doc.Xdata[k]);
    }
    return {lo, hi};
}

void setAllLeastSquaresRanges(Document& doc, bool reset) {
    for (int i = 1; i <= doc.Nseries && i <= kMaxCurves; ++i)
        if (isLeastSquares(doc, i)) setLeastSquaresRange(doc, i, reset);
}

void leastSquaresChosen(Document& doc, int i) {
    setLeastSquaresRange(doc, i, false);
    fitLeastSquares(doc, i);
}

void leastSquaresAfterLoad(Document& doc) { fitAllLeastSquares(doc); }

void leastSquaresAfterAxisDialog(Document& doc) {
    if (doc.LogMemoriMX == kLog || doc.LogMemoriMX == kReciprocal) {
        for (int i = 1; i <= doc.Nseries && i <= kMaxCurves; ++i) {
            if (!isLeastSquares(doc, i)) continue;
            // Each end is replaced on its own: with XScalemin 1, a range from -2 to 50 becomes 1
            // to 50.
            for (int e = kLsqxFrom; e <= kLsqxTo; ++e)
                if (doc.LSQX[i][e] <= 0) doc.LSQX[i][e] = doc.XScalemin;
        }
    }
    fitAllLeastSquares(doc);
    setAllLeastSquaresRanges(doc, false);
}

bool leastSquaresRangeFits(Document& doc, int i) {
    return validCurve(doc, i) && leastSquaresRangeFits(doc, doc.LSQX[i]);
}

bool leastSquaresRangeFits(const Document& doc, std::array<float, 5>& row) {
    double a = row[kLsqxFrom], b = row[kLsqxTo];
    if (a == b) return false;
    double lo = std::min(doc.XScalemin, doc.XScalemax), hi = std::max(doc.XScalemin, doc.XScalemax);
    double s = doc.XScalemin < doc.XScalemax ? 1 : -1;
    // On an axis from 100 to 0, s is -1 and a range 20 to 80 gives 60 * -1 < 0, so it becomes 80
    // to 20. The exchange stays in the row even if the check then fails.
    if ((b - a) * s < 0) {
        std::swap(row[kLsqxFrom], row[kLsqxTo]);
        std::swap(a, b);
    }
    double a1 = std::min(a, b), b1 = std::max(a, b);
    switch (doc.LogMemoriMX) {
    case kLog: {
        if (a <= 0 || b <= 0) return false;
        // The ends may overshoot by half the axis length, measured on its own scale: an axis from
        // 1 to 100 allows 0.1 to 1000.
        double half = 0.5 * std::log(hi / lo);
        return !(std::log(a1) < std::log(lo) - half || std::log(b1) > std::log(hi) + half);
    }
    case kReciprocal: {
        if (a <= 0 || b <= 0) return false;
        // 1/x falls as x grows, so the larger end is tested against the lower limit. An axis from
        // 1 to 2 has half = 0.25 and allows 0.8 to 4.
        double half = 0.5 * (1 / lo - 1 / hi);
        return !(1 / b1 < 1 / hi - half || 1 / a1 > 1 / lo + half);
    }
    default: {
        // An axis from 0 to 10 allows ends from -5 to 15.
        double half = 0.5 * (hi - lo);
        return !(a1 < lo - half || b1 > hi + half);
    }
    }
}

} // namespace zl
