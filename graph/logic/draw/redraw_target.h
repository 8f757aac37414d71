// The device a redraw draws on, with what every stage needs from it: the page-to-device transform,
// conversions of paper lengths into device units and pen widths, and the system drawing calls with a
// pen and a brush that are made only when a request differs from the current one (a metafile then
// records each object once, and a screen redraw selects as little as it can).
//
// The objects the target selects are its own; when it goes, the DC gets back what it held (on a
// metafile, which does not report what it held, the stock black pen and the stock null brush).
#pragma once
#include "gdi.h"
#include "model/page_map.h"

#include <string>

namespace zl {

struct TextFont {
    std::string face;  // CP932
    int16_t style = 0; // bit 0 bold, bit 1 italic
    double sizeMm = 10;
};

struct TextExtent {
    double width = 0, height = 0; // device units
};

class RedrawTarget {
public:
    RedrawTarget(TargetCode code, HDC hdc, HWND hwnd, const DeviceTransform& transform);
    ~RedrawTarget();
    RedrawTarget(const RedrawTarget&) = delete;
    RedrawTarget& operator=(const RedrawTarget&) = delete;

    TargetCode code() const { return code_; }
    HDC hdc() const { return hdc_; }
    HWND hwnd() const { return hwnd_; }
    const DeviceTransform& transform() const { return tr_; }

    // Display speed (0 slow, 1 medium, 2 fast); it applies on the screen only.
    void setDisplaySpeed(int16_t speed) { speed_ = speed; }
    int16_t displaySpeed() const { return code_ == kTargetScreen ? speed_ : 0; }
    // Curve lines, error bars and marks are one pixel wide: the screen at display speed 1 or 2.
    bool thinLines() const { return displaySpeed() >= 1; }
    // The largest number of points of one polyline output, 4 .. 4000.
    void setPolylineLimit(int16_t limit);
    int16_t polylineLimit() const { return polylineLimit_; }
    // On a printer that reports the extents of turned text turned, 1 (handed to the text output).
    void setTextSizeRev(int16_t rev) { textSizeRev_ = rev; }
    int16_t textSizeRev() const { return textSizeRev_; }

    // Device position of a paper position in mm (unrounded) and as a device coordinate.
    double xOf(double mm) const { return tr_.xOfMm(mm); }
    double yOf(double mm) const { return tr_.yOfMm(mm); }
    int16_t devX(double mm) const { return deviceCoord(xOf(mm)); }
    int16_t devY(double mm) const { return deviceCoord(yOf(mm)); }
    // A paper length in device units, rounded.
    int units(double mm) const;
    // A line width in device units, at least one.
    int16_t penWidth(double mm) const;
    // The width of a curve line, an error bar or a mark outline: one pixel when thinLines().
    int16_t curvePenWidth(double mm) const { return thinLines() ? 1 : penWidth(mm); }

    // Pen and brush for the calls that follow.
    void setPen(COLORREF color, int16_t width);
    void setBrush(COLORREF color);
    void setNullBrush();
    // The library drew on the DC with objects of its own and selected back what it found (on a metafile,
    // a stock object): the next request selects again.
    void forgetSelection();

    void line(int x1, int y1, int x2, int y2);
    void polyline(const POINT* pts, int n);
    void polygon(const POINT* pts, int n);
    void rectangle(int l, int t, int r, int b);
    void ellipse(int l, int t, int r, int b);

    // Text through the library's text output, which must be open on this DC: top-left corner in device
    // units, horizontal writing.
    void text(double x, double y, const std::string& cp932, const TextFont& font);
    TextExtent measure(const std::string& cp932, const TextFont& font);
    // Device units to the twips the text output takes, and back.
    double textTwips(double units) const { return units * twipsPerUnit_; }
    double fromTextTwips(double twips) const { return twips / twipsPerUnit_; }

private:
    void selectPen(HGDIOBJ pen);
    void selectBrush(HGDIOBJ brush);
    int16_t fontTwips(double sizeMm) const;

    TargetCode code_;
    HDC hdc_;
    HWND hwnd_;
    DeviceTransform tr_;
    double twipsPerUnit_;
    int16_t speed_ = 0;
    int16_t polylineLimit_ = 1000;
    int16_t textSizeRev_ = 0;

    // What is selected (0: unknown), what was there before the first selection, and what we made.
    HGDIOBJ currentPen_ = 0, currentBrush_ = 0;
    HGDIOBJ originalPen_ = 0, originalBrush_ = 0;
    HGDIOBJ ownPen_ = 0, ownBrush_ = 0;
    LOGPEN penAttr_{-1, 0, 0};
    COLORREF brushColor_ = 0;
    bool brushSolid_ = false;
};

} // namespace zl
