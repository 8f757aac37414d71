#include "draw/text_extents.h"

#include "draw/axes.h"
#include "draw/redraw_target.h"
#include "model/page_map.h"
#include "painter_device.h"
#include "zepbind.h"

#include <QImage>

#include <algorithm>
#include <optional>

namespace zl {
namespace {

// Fine enough that a measured extent is within a hundredth of a millimetre of the output's.
constexpr int kMeasureDpi = 1200;

// A page output's target over a pixel page too small to hold any drawing: what is written lands
// outside it, and what is measured is measured as the page outputs measure it.
class MeasuringPage {
public:
    explicit MeasuringPage(const Document& doc)
        : image_(8, 8, QImage::Format_RGB32), hdc_(zp::createRasterDC(&image_, kMeasureDpi, kMeasureDpi)) {
        if (!hdc_) return;
        target_.emplace(kTargetPrinter, hdc_, 0,
                        printerTransform(pageGeometry(doc).paperHeight * kTwipsPerMm, kMeasureDpi));
        zb::printstrCinit(hdc_, kTargetPrinter, 0);
    }
    ~MeasuringPage() {
        if (!hdc_) return;
        zb::printstrCend();
        target_.reset(); // it gives the DC back its pen and brush
        DeleteDC(hdc_);
    }
    MeasuringPage(const MeasuringPage&) = delete;
    MeasuringPage& operator=(const MeasuringPage&) = delete;

    bool ok() const { return hdc_ != 0; }
    RedrawTarget& target() { return *target_; }
    double mm(double units) const { return units / target_->transform().unitsPerMm(); }

private:
    QImage image_;
    HDC hdc_;
    std::optional<RedrawTarget> target_;
};

} // namespace

std::vector<LabelExtent> measuredLabels(const Document& doc) {
    MeasuringPage page(doc);
    std::vector<LabelExtent> extents;
    if (page.ok()) drawLabels(doc, page.target(), &extents);
    return extents;
}

double tickNumberDepth(const Document& doc, Axis axis) {
    MeasuringPage page(doc);
    if (!page.ok()) return 0;
    const TextFont font{tickNumberFace(doc.Opval[kOpvalNumberFace]),
                        int16_t(int(doc.Opval[kOpvalNumberStyle]) & 3), doc.Opval[kOpvalNumberSize]};
    const bool across = axis == Axis::MY || axis == Axis::SY;
    double depth = 0;
    for (const std::string& text : tickNumberTexts(doc, axis)) {
        TextExtent e = page.target().measure(text, font);
        depth = std::max(depth, page.mm(across ? e.width : e.height));
    }
    return depth;
}

} // namespace zl
