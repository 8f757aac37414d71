// A page of free objects drawn on a recording DC through the redraw's target, with helpers to pick out
// the GDI calls the drawing made.
#pragma once
#include "doc_fixture.h"
#include "draw/objects.h"
#include "draw/redraw.h"
#include "gdi.h"
#include "model/document.h"
#include "recording_device.h"
#include "zepbind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zt {

// 254 dots per inch: ten device units to the millimetre.
constexpr int kObjectsDpi = 254;

inline std::unique_ptr<zl::Document> objectsDocument() {
    auto doc = newDocument();
    doc->JikuStyle = 10; // no axes: only the objects draw
    return doc;
}

inline zl::DeviceTransform transformFor(zl::TargetCode code, const zl::Document& doc, int dpi) {
    if (code == zl::kTargetMetafile) return zl::metafileTransform(doc.PaperHeight, 1);
    return zl::printerTransform(doc.PaperHeight * zl::kTwipsPerMm, dpi);
}

struct RecordedPage {
    explicit RecordedPage(zl::TargetCode code = zl::kTargetPrinter, int dpi = kObjectsDpi)
        : code(code), dpi(dpi), doc(objectsDocument()) {
        hdc = zp::createRecordingDC(&dev, dpi);
    }
    ~RecordedPage() { DeleteDC(hdc); }
    RecordedPage(const RecordedPage&) = delete;
    RecordedPage& operator=(const RecordedPage&) = delete;

    // The whole printer path of the redraw: stages 5 to 14.
    void redraw() {
        dev->calls.clear();
        zl::RedrawTarget t(code, hdc, 0, transformFor(code, *doc, dpi));
        zl::redrawPage(*doc, t);
    }

    // One stage inside an open text output, as the redraw runs it.
    template <class Stage> void stage(Stage&& draw) {
        dev->calls.clear();
        zl::RedrawTarget t(code, hdc, 0, transformFor(code, *doc, dpi));
        zb::printstrCinit(hdc, code, 0);
        draw(t);
        zb::printstrCend();
    }

    // Device position of a paper position, as the redraw maps it.
    int16_t x(double mm) const { return zl::deviceCoord(transformFor(code, *doc, dpi).xOfMm(mm)); }
    int16_t y(double mm) const { return zl::deviceCoord(transformFor(code, *doc, dpi).yOfMm(mm)); }
    double units(double mm) const { return mm * transformFor(code, *doc, dpi).unitsPerMm(); }

    std::vector<zp::RecordedCall> named(const std::string& name) const { return dev->named(name); }
    // The drawing calls (no state changes), in order.
    std::vector<zp::RecordedCall> drawing() const {
        std::vector<zp::RecordedCall> out;
        for (const auto& c : dev->calls)
            if (c.name == "Polyline" || c.name == "Polygon" || c.name == "Rectangle" ||
                c.name == "RoundRect" || c.name == "Ellipse" || c.name == "TextOut")
                out.push_back(c);
        return out;
    }

    zl::TargetCode code;
    int dpi;
    std::unique_ptr<zl::Document> doc;
    zp::RecordingDevice* dev = nullptr;
    HDC hdc = 0;
};

inline void addBox(zl::Document& d, float x, float y, float w, float h, float corner, int16_t shadow = 0,
                   float shadowW = 2, float waku = 0.5f) {
    int i = ++d.BoxKazu;
    d.BoxX[i] = x;
    d.BoxY[i] = y;
    d.BoxXsize[i] = w;
    d.BoxYsize[i] = h;
    d.BoxCorner[i] = corner;
    d.BoxShadow[i] = shadow;
    d.BoxShadowW[i] = shadowW;
    d.BoxWaku[i] = waku;
}

inline void addLabel(zl::Document& d, const std::string& text, float x, float y, float size = 10,
                     int16_t angle = 0, const std::string& face = "Arial", int16_t bold = 0) {
    int i = ++d.Labelkazu;
    d.LabelName[i] = text;
    d.pMojiX[i] = x;
    d.pMojiY[i] = y;
    d.pLabelsize[i] = size;
    d.Angle[i] = angle;
    d.afontName[i] = face;
    d.BoldFlag[i] = bold;
}

inline void addLine(zl::Document& d, float x1, float y1, float x2, float y2, int16_t type = 0,
                    int16_t style = 0, int16_t color = 0, float width = 0.5f, float head = 5) {
    int i = ++d.Honsu;
    d.pLineX[i][1] = x1;
    d.pLineY[i][1] = y1;
    d.pLineX[i][2] = x2;
    d.pLineY[i][2] = y2;
    d.ArrowType[i] = type;
    d.LineStyle[i] = style;
    d.LineColor[i] = color;
    d.ArrowWidth[i] = width;
    d.pArrowheadlen[i] = head;
    zl::updateArrowhead(d, i);
}

inline void addMark(zl::Document& d, float x, float y, int16_t kind, int16_t color = 0, int16_t size = 3) {
    int i = ++d.KigouKazu;
    d.KigouX[i] = x;
    d.KigouY[i] = y;
    d.KigouShurui[i] = kind;
    d.KigouColor[i] = color;
    d.KigouSize[i] = size;
}

} // namespace zt
