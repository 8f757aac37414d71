/*
 * Turns the document's fields into numbers that place a drawing. pageGeometry reads the paper and
 * plot area, and axisMap takes its result to give an axis its margin and length. AxisMap::toMm
 * then carries a data value through fraction to a paper position in mm. The transform functions
 * scale page twips to device units, with a negative Y factor because page Y grows upwards.
 */
#include "model/page_map.h"

#include <algorithm>
#include <limits>

namespace zl {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool positive(float v) { return v > 0 && std::isfinite(v); }

// The partial-magnification fraction f(v) before a reversed axis turns it round.
double partialFraction(const AxisMap& m, double v) {
    double lo = std::min(m.min, m.max), hi = std::max(m.min, m.max);
    double a = m.factor, s1 = m.s1, s2 = m.s2;
    double g, span;
    if (s1 >= lo && s2 <= hi) {
        if (v < s1)
            g = v - lo;
        else if (v < s2)
            g = (s1 - lo) + (v - s1) * a;
        else
            g = (s1 - lo) + (s2 - s1) * a + (v - s2);
        // The stretch counts a times in the span. With an axis 0 to 10, a stretch 2 to 4 and a =
        // 3, span is 10 + 2 * 2 = 14, and v = 3 gives g = 2 + 1 * 3 = 5, so 5/14.
        span = (hi - lo) + (a - 1) * (s2 - s1);
    } else if (s1 < lo) {
        g = v < s2 ? (v - lo) * a : (s2 - lo) * a + (v - s2);
        span = (hi - lo) + (a - 1) * (s2 - lo);
    } else {
        g = v < s1 ? v - lo : (s1 - lo) + (v - s1) * a;
        span = (hi - lo) + (a - 1) * (hi - s1);
    }
    return g / span;
}

} // namespace

PageGeometry pageGeometry(const Document& doc) {
    PageGeometry g;
    // Both sides are taken or neither; screenTransform divides by them.
    if (positive(doc.PaperWidth) && positive(doc.PaperHeight)) {
        g.paperWidth = doc.PaperWidth;
        g.paperHeight = doc.PaperHeight;
    }
    g.left = doc.Xyohaku;
    g.bottom = doc.Yyohaku;
    g.width = doc.Xlength;
    g.height = doc.Ylength;
    return g;
}

double AxisMap::fraction(double v) const {
    double f;
    switch (type) {
    case kScaleLog: f = std::log(v / min) / std::log(max / min); break;
    case kScaleReciprocal: f = (1 / v - 1 / min) / (1 / max - 1 / min); break;
    case kScalePartial:
        f = partialFraction(*this, v);
        // partialFraction measures from the lower end, so a reversed axis needs the complement to
        // have 0 at min.
        if (min > max) f = 1 - f;
        break;
    default: f = (v - min) / (max - min); break;
    }
    // Infinities, as from a log of 0, become NaN too, so toMm has one value to test.
    return std::isfinite(f) ? f : kNaN;
}

double AxisMap::toMm(double v) const {
    double f = fraction(v);
    return std::isnan(f) ? kNaN : margin + length * f;
}

AxisMap axisMap(const Document& doc, Axis axis, const PageGeometry& page) {
    const AxisFields& f = axisFields(axis);
    AxisMap m;
    m.type = doc.*f.LogMemori;
    m.min = doc.*f.scaleMin;
    m.max = doc.*f.scaleMax;
    bool horizontal = axis == Axis::MX || axis == Axis::SX;
    m.margin = horizontal ? page.left : page.bottom;
    m.length = horizontal ? page.width : page.height;
    // Without an entry the factor stays 1, which makes the partial formula linear.
    if (f.parteBase >= 0 && f.parteBase + kParteEnd < int(doc.Parte.size())) {
        m.factor = doc.Parte[f.parteBase + kParteFactor];
        double p1 = doc.Parte[f.parteBase + kParteStart], p2 = doc.Parte[f.parteBase + kParteEnd];
        m.s1 = std::min(p1, p2);
        m.s2 = std::max(p1, p2);
    }
    return m;
}

DeviceTransform printerTransform(double pageHeightTwips, int dpi) {
    double k = dpi / kTwipsPerInch;
    // The page's top edge lands on device Y 0, its lower edge on pageHeightTwips * k.
    return {float(k), 0.0f, float(-k), float(pageHeightTwips * k)};
}

DeviceTransform metafileTransform(double paperHeightMm, double zoom) {
    double k = zoom * kMetafileUnitsPerInch / kTwipsPerInch; // z / 2.5
    return {float(k), 0.0f, float(-k), float(paperHeightMm * kTwipsPerMm * k)};
}

DeviceTransform screenTransform(const ScreenView& view, const PageGeometry& page) {
    // Twips per pixel: 15 at 96 dpi.
    double tpp = kTwipsPerInch / (view.dpi > 0 ? view.dpi : 96);
    double canvasW = view.width * tpp, canvasH = view.height * tpp; // twips of the canvas
    double paperW = page.paperWidth * kTwipsPerMm, paperH = page.paperHeight * kTwipsPerMm;
    double fit = std::min(canvasW / paperW, canvasH / paperH) * 6.0 / 7.0;
    double s = fit * (view.scale > 0 ? view.scale : 1);
    double shownW = paperW * s, shownH = paperH * s;
    // A positive scroll value moves the paper left, or up in the line for top.
    double left = (canvasW - shownW) / 2 - view.hScroll / 100.0 * shownW / 2;
    double top = (canvasH - shownH) / 2 - view.vScroll / 100.0 * shownH / 2;
    return {float(s / tpp), float(left / tpp), float(-s / tpp), float((top + shownH) / tpp)};
}

} // namespace zl
