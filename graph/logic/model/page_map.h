// Where things go on the paper and on the device: the page geometry of the current orientation, the
// mapping of data values to paper positions on linear, logarithmic, reciprocal and partially
// magnified axes, and the transforms from page twips to the device units of the three targets.
#pragma once
#include "model/document.h"

#include <cmath>
#include <cstdint>

namespace zl {

// The target of a redraw, which the library knows as the device kind.
enum TargetCode : int16_t { kTargetScreen = 0, kTargetPrinter = 1, kTargetMetafile = 2 };

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;
constexpr double kMetafileUnitsPerInch = 576.0;

// Paper and plot area of the current orientation, millimetres from the lower-left paper corner.
struct PageGeometry {
    double paperWidth = 297, paperHeight = 210;
    double left = 40, bottom = 30;    // margins: where the plot area starts
    double width = 220, height = 150; // axis lengths
    double right() const { return left + width; }
    double top() const { return bottom + height; }
};
// From the document's working values; a paper without size (never applied) counts as A4 landscape.
PageGeometry pageGeometry(const Document& doc);

// Scale types of LogMemori??.
enum ScaleType : int16_t { kScaleLinear = 0, kScaleLog = 1, kScaleReciprocal = 2, kScalePartial = 3 };

// The mapping of one axis from data values to paper positions (mm). Values that no position stands for
// (a logarithm of 0, a range of no extent, ...) map to NaN.
struct AxisMap {
    int16_t type = kScaleLinear;
    double min = 0, max = 1; // the axis range as the document holds it
    double margin = 0, length = 1;
    // Partial magnification: factor and the ends of the stretch, ordered.
    double factor = 1, s1 = 0, s2 = 0;

    double toMm(double v) const;
    // The fraction of the axis length at which v stands (0 at min, 1 at max).
    double fraction(double v) const;
    // For a linear axis, u = v * mul + add in mm.
    double linearMul() const { return length / (max - min); }
    double linearAdd() const { return margin - min * length / (max - min); }
};
// The mapping of an axis: main and secondary X along the X axis length, Y along the Y axis length.
AxisMap axisMap(const Document& doc, Axis axis, const PageGeometry& page);

// From page twips (Y upwards from the lower paper edge) to device units: X = x * xmul + xadd,
// Y = y * ymul + yadd; the curve engine takes these four factors as they are.
struct DeviceTransform {
    float xmul = 1, xadd = 0, ymul = -1, yadd = 0;

    double x(double twips) const { return twips * double(xmul) + double(xadd); }
    double y(double twips) const { return twips * double(ymul) + double(yadd); }
    double xOfMm(double mm) const { return x(mm * kTwipsPerMm); }
    double yOfMm(double mm) const { return y(mm * kTwipsPerMm); }
    // Device units per millimetre of paper.
    double unitsPerMm() const { return std::fabs(double(xmul)) * kTwipsPerMm; }
};

// The printer and every page output: pageHeightTwips turns page Y into device Y; dpi is the device's.
DeviceTransform printerTransform(double pageHeightTwips, int dpi);
// A metafile of 576 units per inch at zoom z, over a paper paperHeightMm high.
DeviceTransform metafileTransform(double paperHeightMm, double zoom);

// The screen canvas: its size in pixels and resolution, the view scale (0.5 .. 5) and the scroll bar
// values (-100 .. 100). At scale 1 the paper fills six sevenths of the canvas, centred; a scale
// magnifies it about the centre of the view, and a scroll value v moves it by v / 100 of half its size.
struct ScreenView {
    int width = 1123, height = 794; // canvas, pixels
    int dpi = 96;
    double scale = 1;
    int hScroll = 0, vScroll = 0;
};
DeviceTransform screenTransform(const ScreenView& view, const PageGeometry& page);

// Device coordinates are 16-bit; everything the redraw hands a DC stays inside this many units of the
// origin so that no coordinate wraps.
constexpr double kDeviceLimit = 30000;
// Truncation toward zero, as the curve engine turns its products into device points, held inside the
// device limit.
inline int16_t deviceCoord(double v) {
    if (!(v > -kDeviceLimit)) return int16_t(-kDeviceLimit);
    if (v > kDeviceLimit) return int16_t(kDeviceLimit);
    return int16_t(v);
}

} // namespace zl
