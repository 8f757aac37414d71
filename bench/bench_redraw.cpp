// A full redraw of a maximal document on a screen canvas of 1123 x 794 pixels at 100 %: 40 curves of
// 16000 points in all (30 polylines, splines and Akima curves of 520 points; 10 curves of 40 points with
// marks, as the data reading gives marks to short curves), with 50 each of labels, line items, free marks
// and boxes. Target: under 8 ms on one core.
//
// The same redraw on a device that draws nothing shows what the sequence, the mapping and the curve
// engine cost without the painting.
#include "device.h"
#include "draw/redraw.h"
#include "model/document.h"
#include "painter_device.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kLongCurves = 30, kLongPoints = 520, kShortPoints = 40;

void appendCurve(zl::Document& doc, int points, int c) {
    int first = doc.DataKosu + 1;
    for (int k = 0; k < points; ++k) {
        doc.Xdata[first + k] = 1000.0f * k / (points - 1);
        doc.Ydata[first + k] = 500 + 400 * std::sin(k * 25.0f / points + c * 0.3f) * (1 - c / 80.0f);
    }
    doc.DataKosu = int16_t(doc.DataKosu + points);
    zl::appendCurve(doc, int16_t(points));
}

std::unique_ptr<zl::Document> maximalDocument() {
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    for (int c = 0; c < zl::kMaxCurves; ++c) {
        bool marked = c >= kLongCurves;
        appendCurve(*doc, marked ? kShortPoints : kLongPoints, c);
        auto& style = doc->Gridata[doc->Nseries];
        style[zl::kConnection] = marked ? 3 * (c % 2) : c % 3;
        style[zl::kLineKind] = c % 5;
        style[zl::kColor] = c % 8;
        style[zl::kMarkKind] = marked ? 1 + c % 13 : 0;
    }
    for (int i = 1; i <= zl::kMaxObjects; ++i) {
        doc->LabelName[i] = "x_1^2 label";
        doc->pMojiX[i] = 20 + i * 4;
        doc->pMojiY[i] = 190;
        doc->pLabelsize[i] = 5;
        doc->afontName[i] = "Arial";
        doc->pLineX[i] = {0, 20.0f + i * 4, 30.0f + i * 4, 0, 0, 0, 0};
        doc->pLineY[i] = {0, 20, 30, 0, 0, 0, 0};
        doc->pArrowheadlen[i] = 7;
        doc->ArrowWidth[i] = 0.6f;
        doc->KigouX[i] = 20 + i * 4;
        doc->KigouY[i] = 15;
        doc->KigouShurui[i] = int16_t(1 + i % 13);
        doc->KigouSize[i] = 3;
        doc->BoxX[i] = 10 + i * 5;
        doc->BoxY[i] = 200;
        doc->BoxXsize[i] = 4;
        doc->BoxYsize[i] = 4;
        doc->BoxWaku[i] = 0.6f;
    }
    doc->Labelkazu = doc->Honsu = doc->KigouKazu = doc->BoxKazu = zl::kMaxObjects;
    return doc;
}

// Draws nothing; text measures a fixed width per byte.
class NullDevice final : public zp::Device {
public:
    int caps(int index) const override {
        switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY: return 96;
        case HORZRES: return 1123;
        case VERTRES: return 794;
        case TECHNOLOGY: return DT_RASDISPLAY;
        default: return 0;
        }
    }
    void polyline(const zp::DcState&, const POINT*, int) override {}
    void polygon(const zp::DcState&, const POINT*, int) override {}
    void polyPolygon(const zp::DcState&, const POINT*, const int16_t*, int) override {}
    void rectangle(const zp::DcState&, int, int, int, int) override {}
    void roundRect(const zp::DcState&, int, int, int, int, int, int) override {}
    void ellipse(const zp::DcState&, int, int, int, int) override {}
    void arc(const zp::DcState&, zp::ArcKind, int, int, int, int, int, int, int, int) override {}
    void setPixel(const zp::DcState&, int, int, COLORREF) override {}
    void patBlt(const zp::DcState&, int, int, int, int, DWORD) override {}
    void textOut(const zp::DcState&, int, int, UINT, const RECT*, const char*, int, const int16_t*) override {
    }
    DWORD textExtent(const zp::DcState& st, const char*, int len) override {
        return MAKELONG(len * std::abs(st.fontAttr.height) / 2, std::abs(st.fontAttr.height));
    }
};

void redrawLoop(benchmark::State& state, HDC canvas, int16_t speed) {
    auto doc = maximalDocument();
    zl::CanvasState view;
    zl::RedrawSettings settings;
    settings.displaySpeed = speed;
    for (auto _ : state) zl::redrawScreen(*doc, canvas, 0, view, settings, nullptr);
    DeleteDC(canvas);
}

void BM_FullRedrawScreen(benchmark::State& state) {
    redrawLoop(state, zp::createMemoryDC(1123, 794, 96), int16_t(state.range(0)));
}
BENCHMARK(BM_FullRedrawScreen)->ArgName("speed")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FullRedrawNoPainting(benchmark::State& state) {
    redrawLoop(state, zp::createDC(std::make_unique<NullDevice>()), 0);
}
BENCHMARK(BM_FullRedrawNoPainting)->Unit(benchmark::kMillisecond);

} // namespace
