// A paint device whose painting becomes an SVG drawing, written as UTF-8 straight into an output.
// The drawing is stated as a sheet of widthMm x heightMm (times statedScale) whose units are CSS
// pixels, 96 to the inch; the painter draws on it in those units. What it draws in pixelsPerUnit
// times smaller units (the page's own pixels, when the painter is scaled to the CSS pixels) is
// written in those smaller units, inside one group that scales them back.
#pragma once
#include <QPaintDevice>
#include <QString>

#include <memory>
#include <string>

class QIODevice;
class QStringView;

namespace zp {

class SvgPaintEngine;

class SvgPaintDevice final : public QPaintDevice {
public:
    // out must stay open until the painter ends. unitsPerPixel: CSS pixels per page pixel (96 / dpi).
    SvgPaintDevice(QIODevice* out, double widthMm, double heightMm, double unitsPerPixel,
                   const QString& title, double statedScale = 1);
    ~SvgPaintDevice() override;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    int width_, height_;
    std::unique_ptr<SvgPaintEngine> engine_;
};

namespace svg {
// v as SVG writes numbers: whole and half values exactly, others to six significant digits.
void appendNumber(std::string& out, double v);
// The same written at `at`, which has room for kNumberChars; returns the end.
constexpr int kNumberChars = 40;
char* writeNumber(char* at, double v);
// s as UTF-8 character data or attribute text: markup characters escaped, characters that XML does
// not allow written as U+FFFD, tabs and line ends as character references.
void appendEscaped(std::string& out, QStringView s);
} // namespace svg

} // namespace zp
