#include "fit/autoscale.h"

#include "model/ui_text.h"
#include "user.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zl {
namespace {

// The document's values are float32 and the decimal decisions below (is the mantissa 1 or just
// above it, is b/u a whole number) are made on them, so the arithmetic stays in float: 1.2f / 0.2f is
// exactly 6 in float, while in double it lies above 6 and would widen the range by a whole unit.

bool isX(Axis axis) { return axis == Axis::MX || axis == Axis::SX; }
bool isMain(Axis axis) { return axis == Axis::MX || axis == Axis::MY; }

// 10^n as the float nearest to it; repeated multiplication or division by 10 in float drifts (five
// divisions give 9.999999E-06 for 1E-05), which put the bounds off their decimal values.
float powerOfTen(int n) {
    double p = std::pow(10.0, n);
    return p > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                 : static_cast<float>(p);
}

// b rounded up (or a rounded down) to a whole multiple of u; left alone when the quotient is too large
// for a 16-bit whole number or there is no unit.
float roundToUnit(float value, float u, bool up) {
    if (u == 0) return value;
    float q = value / u;
    if (!(std::fabs(q) < 32767.0f)) return value;
    return (up ? std::ceil(q) : std::floor(q)) * u;
}

RoundedRange roundedOrdered(float a, float b) {
    DecimalSplit s = decimalSplit(b - a);
    float f, numbered, longP, shortP;
    if (s.m > 5) {
        f = 10, numbered = 2, longP = 1, shortP = 0.5f;
    } else if (s.m > 2) {
        f = 5, numbered = 1, longP = 1, shortP = 0.2f;
    } else if (s.m > 1) {
        f = 1, numbered = 0.5f, longP = 0.5f, shortP = 0.1f;
    } else {
        f = 1, numbered = 0.5f, longP = 0.1f, shortP = 0.05f;
    }
    // The unit and the pitches are the floats nearest to their decimal values (2E-05, not a product
    // that has drifted below it), so that data ending on a whole multiple keep that multiple as bound.
    double p = std::pow(10.0, s.n);
    float u = static_cast<float>(f / 5 * p);
    return {roundToUnit(a, u, false), roundToUnit(b, u, true), static_cast<float>(numbered * p),
            static_cast<float>(longP * p), static_cast<float>(shortP * p)};
}

} // namespace

DataExtent dataExtent(const Document& doc, bool xDirection) {
    const auto& v = xDirection ? doc.Xdata : doc.Ydata;
    int n = std::clamp<int>(doc.DataKosu, 0, kMaxPoints);
    DataExtent e;
    for (int i = 1; i <= n; ++i) {
        float x = v[i];
        if (!std::isfinite(x)) continue;
        if (!e.any) {
            e.lo = e.hi = x;
            e.any = true;
        } else if (x < e.lo) {
            e.lo = x;
        } else if (x > e.hi) {
            e.hi = x;
        }
    }
    return e;
}

RawRange rawRange(float lo, float hi) {
    if (lo == hi) {
        if (lo > 0) return {0, 2 * lo};
        if (lo < 0) return {2 * lo, 0};
        return {0, 1000};
    }
    if (lo > 0) return hi >= 2 * lo ? RawRange{0, hi} : RawRange{lo, hi};
    if (hi < 0) return lo <= 2 * hi ? RawRange{lo, 0} : RawRange{lo, hi};
    return {lo, hi};
}

DecimalSplit decimalSplit(float x) {
    DecimalSplit s;
    float ax = std::fabs(x);
    // Zero, and spans that overflowed, have no decimal exponent; the loops below would not end on them.
    if (ax == 0 || !std::isfinite(ax)) return s;
    int n = 0;
    if (ax >= 1) {
        while (std::isfinite(powerOfTen(n + 1)) && powerOfTen(n + 1) <= ax) ++n;
    } else {
        while (powerOfTen(n) > ax && powerOfTen(n) > 0) --n;
        if (powerOfTen(n) == 0) return s; // below the smallest float with a power of ten
    }
    s.n = n;
    s.p = powerOfTen(n);
    s.m = x / s.p;
    return s;
}

RoundedRange roundedRange(float a, float b) {
    if (a <= b) return roundedOrdered(a, b);
    RoundedRange r = roundedOrdered(b, a);
    return {r.max, r.min, -r.numberedPitch, -r.longPitch, -r.shortPitch};
}

void autoscaleAxis(Document& doc, Axis axis) {
    const AxisFields& f = axisFields(axis);
    DataExtent e = dataExtent(doc, isX(axis));
    RawRange raw = rawRange(e.lo, e.hi);
    RoundedRange r = roundedRange(raw.min, raw.max);
    doc.*f.LogMemori = 0;
    doc.*f.scaleMin = r.min;
    doc.*f.scaleMax = r.max;
    doc.*f.NMemh1 = doc.*f.LMemh1 = doc.*f.SMemh1 = r.min;
    doc.*f.NMemh2 = doc.*f.LMemh2 = doc.*f.SMemh2 = r.max;
    doc.*f.NMemP = r.numberedPitch;
    doc.*f.LMemP = r.longPitch;
    doc.*f.SMemP = r.shortPitch;
    int16_t shown = isMain(axis) ? 0 : -1;
    doc.*f.NMCheck = doc.*f.LMCheck = doc.*f.SMCheck = shown;
}

namespace {

// The first and last whole multiple of the pitch p (> 0) within lo..hi (lo < hi); a range too wide
// for whole multiples keeps its ends.
std::pair<float, float> multiplesWithin(float lo, float hi, float p) {
    constexpr double kSlack = 1e-4; // a multiple that misses an end by float rounding still counts
    const double a = std::ceil(lo / double(p) - kSlack), b = std::floor(hi / double(p) + kSlack);
    if (p <= 0 || !std::isfinite(a) || !std::isfinite(b) || std::fabs(a) >= 32767 || std::fabs(b) >= 32767 ||
        a > b)
        return {lo, hi};
    return {float(a * p), float(b * p)};
}

// The first value of the form m * 10^n with a whole mantissa m at or above v (> 0).
float firstWholeMantissa(float v) {
    DecimalSplit s = decimalSplit(v);
    float m = std::ceil(s.m - 1e-4f);
    return m >= 10 ? s.p * 10 : m * s.p;
}

} // namespace

void scaleAxisToRange(Document& doc, Axis axis, float lo, float hi, int16_t scaleType, bool ticksShown) {
    const AxisFields& f = axisFields(axis);
    const bool reversed = lo > hi;
    const float a = std::min(lo, hi), b = std::max(lo, hi);
    doc.*f.LogMemori = scaleType;
    doc.*f.scaleMin = lo;
    doc.*f.scaleMax = hi;
    float Document::*from[3] = {f.NMemh1, f.LMemh1, f.SMemh1};
    float Document::*to[3] = {f.NMemh2, f.LMemh2, f.SMemh2};
    float Document::*pitch[3] = {f.NMemP, f.LMemP, f.SMemP};
    if (scaleType == 1 && a > 0) {
        // The logarithmic generator reads only the mantissa of a pitch: 10 the decades, 2 the
        // mantissas 1, 2 and 5, 1 every whole mantissa.
        const bool narrow = b < 10 * a;
        const float pitches[3] = {narrow ? 2.0f : 10.0f, narrow ? 1.0f : 10.0f, 1};
        for (int c = 0; c < 3; ++c) {
            doc.*from[c] = firstWholeMantissa(a);
            doc.*to[c] = b;
            doc.*pitch[c] = pitches[c];
        }
    } else {
        RoundedRange r = roundedRange(a, b);
        const float pitches[3] = {r.numberedPitch, r.longPitch, r.shortPitch};
        for (int c = 0; c < 3; ++c) {
            auto [s, e] = multiplesWithin(a, b, pitches[c]);
            doc.*from[c] = reversed ? e : s;
            doc.*to[c] = reversed ? s : e;
            doc.*pitch[c] = reversed ? -pitches[c] : pitches[c];
        }
    }
    doc.*f.NMCheck = doc.*f.LMCheck = doc.*f.SMCheck = ticksShown ? 0 : -1;
}

void autoscaleCrossing(Document& doc, bool xDirection) {
    if (xDirection) {
        doc.JikuCrXM = (doc.XScalemin + doc.XScalemax) / 2;
        doc.JikuCrXM2 = doc.JikuCrossX = doc.XScalemin;
        doc.KoushiX = (doc.XScalemax - doc.XScalemin) / 10;
    } else {
        doc.JikuCrYM = (doc.YScalemin + doc.YScalemax) / 2;
        doc.JikuCrYM2 = doc.JikuCrossY = doc.YScalemin;
        doc.KoushiY = (doc.YScalemax - doc.YScalemin) / 10;
    }
}

void autoscaleDirection(Document& doc, bool xDirection) {
    autoscaleAxis(doc, xDirection ? Axis::MX : Axis::MY);
    autoscaleAxis(doc, xDirection ? Axis::SX : Axis::SY);
    autoscaleCrossing(doc, xDirection);
}

void autoscaleDocument(Document& doc, int16_t& scaleState) {
    autoscaleDirection(doc, true);
    autoscaleDirection(doc, false);
    scaleState = 1;
}

Fit fitTest(float axisMin, float axisMax, int16_t scaleType, const DataExtent& data) {
    if (!data.any) return Fit::Fits;
    double lo = std::fmin(axisMin, axisMax), hi = std::fmax(axisMin, axisMax);
    double lod = data.lo, hid = data.hi;
    if (scaleType == 1 || scaleType == 2) {
        if (lo <= 0 || hi <= 0 || lod <= 0 || hid <= 0) return Fit::NotAllowed;
    }
    if (scaleType == 1) {
        double l = std::log(lo), h = std::log(hi), ld = std::log(lod), hd = std::log(hid);
        double half = 0.5 * (h - l);
        if (hd > h + half || ld < l - half) return Fit::Beyond;
        if (h - l > 10 * (hd - ld)) return Fit::TooNarrow;
        return Fit::Fits;
    }
    if (scaleType == 2) {
        double rl = 1 / lo, rh = 1 / hi, rld = 1 / lod, rhd = 1 / hid;
        double half = 0.5 * std::fabs(rl - rh);
        if (rhd < rh - half || rld > rl + half) return Fit::Beyond;
        if (std::fabs(rh - rl) > 10 * std::fabs(rhd - rld)) return Fit::TooNarrow;
        return Fit::Fits;
    }
    // Linear and partial magnification (and any unknown type, drawn as linear).
    double half = 0.5 * std::fabs(double(axisMax) - double(axisMin));
    if (hid > hi + half || lod < lo - half) return Fit::Beyond;
    if (hi - lo > 10 * (hid - lod)) return Fit::TooNarrow;
    return Fit::Fits;
}

Fit fitTestDirection(const Document& doc, bool xDirection) {
    DataExtent e = dataExtent(doc, xDirection);
    return xDirection ? fitTest(doc.XScalemin, doc.XScalemax, doc.LogMemoriMX, e)
                      : fitTest(doc.YScalemin, doc.YScalemax, doc.LogMemoriMY, e);
}

bool scaleCheck(Document& doc, UiPort& ui, int16_t& scaleState) {
    Fit fx = fitTestDirection(doc, true);
    Fit fy = fitTestDirection(doc, false);
    if (fx == Fit::Fits && fy == Fit::Fits) return false;

    std::string text;
    auto line = [&](Fit f, const std::string& axis) {
        switch (f) {
        case Fit::Fits: return;
        case Fit::Beyond:
            text += fillArgs(uiText("zl::Autoscale", "データの%1の値が大きすぎます。\n"), {axis});
            return;
        case Fit::TooNarrow:
            text += fillArgs(uiText("zl::Autoscale", "データの%1の値が小さすぎます。\n"), {axis});
            return;
        case Fit::NotAllowed:
            text +=
                fillArgs(uiText("zl::Autoscale", "対数・逆数目盛で、%1≦０のデータがあります。\n"), {axis});
            return;
        }
    };
    line(fx, uiText("zl::Autoscale", "Ｘ"));
    line(fy, uiText("zl::Autoscale", "Ｙ"));

    bool anyOf3 = fx == Fit::NotAllowed || fy == Fit::NotAllowed;
    bool anyOf1 = fx == Fit::Beyond || fy == Fit::Beyond;
    if (anyOf3) {
        text += uiText("zl::Autoscale", "通常目盛に変更します。\n");
        ui.messageBox(text, kCaption, MB_OK | MB_ICONEXCLAMATION);
    } else if (anyOf1) {
        text += uiText("zl::Autoscale", "グラフのスケールを調整します。");
        ui.messageBox(text, kCaption, MB_OK | MB_ICONEXCLAMATION);
    } else {
        text += uiText("zl::Autoscale", "グラフのスケールを調整しますか？");
        if (ui.messageBox(text, kCaption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;
    }
    if (fx != Fit::Fits) autoscaleDirection(doc, true);
    if (fy != Fit::Fits) autoscaleDirection(doc, false);
    scaleState = 1;
    return true;
}

} // namespace zl
