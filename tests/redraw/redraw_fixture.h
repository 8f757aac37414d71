// Pages of the redraw tests drawn on a recording device, and where page positions land on it.
#pragma once
#include "doc_fixture.h"
#include "draw/redraw.h"
#include "gdi.h"
#include "model/document.h"
#include "recording_device.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace zt {

// At 1440 dpi one device unit is one twip, so expected positions are easy to write down.
constexpr int kTwipDpi = 1440;

// What a drawing did on a recording DC at dpi, with the DC's device gone afterwards.
struct Recorded {
    std::vector<zp::RecordedCall> calls;

    std::vector<zp::RecordedCall> named(const std::string& name) const {
        std::vector<zp::RecordedCall> out;
        for (const auto& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }
    // The polylines drawn with a pen of the colour.
    std::vector<zp::RecordedCall> polylines(COLORREF color) const {
        std::vector<zp::RecordedCall> out;
        for (const auto& c : calls)
            if (c.name == "Polyline" && (c.pen.color & 0xffffff) == color) out.push_back(c);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.name == "TextOut") out.push_back(c.text);
        return out;
    }
};

// Runs draw on a target of the code over a recording DC whose device units are twips of the page
// (printer transform at 1440 dpi), then hands back the calls.
inline Recorded record(const zl::Document& doc, const std::function<void(zl::RedrawTarget&)>& draw,
                       zl::TargetCode code = zl::kTargetPrinter, int dpi = kTwipDpi) {
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, dpi);
    Recorded r;
    {
        const zl::PageGeometry page = zl::pageGeometry(doc);
        zl::RedrawTarget target(code, hdc, 0, zl::printerTransform(page.paperHeight * zl::kTwipsPerMm, dpi));
        draw(target);
    }
    r.calls = device->calls;
    DeleteDC(hdc);
    return r;
}

// The printer path of the whole page.
inline Recorded recordPage(const zl::Document& doc) {
    return record(doc, [&](zl::RedrawTarget& t) { zl::redrawPage(doc, t); });
}

// Device position of a paper position on the 1440-dpi page.
inline double twipX(double mm) { return mm * zl::kTwipsPerMm; }
inline double twipY(const zl::Document& doc, double mm) {
    return (zl::pageGeometry(doc).paperHeight - mm) * zl::kTwipsPerMm;
}

} // namespace zt
