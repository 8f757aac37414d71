// The curve engine on a raster DC the size of an A4 page at 96 dpi: a solid and a dashed polyline over
// 16000 points, spline and Akima curves over 1250 points sampled 2000 times, and, for scale, the same
// device points drawn by one bare QPainter::drawPolyline with the raster device's pen and hints.
#include "gdi.h"
#include "painter_device.h"
#include "zepdll.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Each benchmark builds its wave and its drawing surface before the timed loop, so neither counts
// towards the result. The engine benchmarks open every pass with drawCinit and close it with
// drawCend, and both calls are part of the measured time. The bare painter instead gets points
// that devicePoints has already scaled, truncated and thinned, so its time is that of the painting
// alone. All of them finish in counters, which relates the time to a number of points.
constexpr int Width = 1123, Height = 794;
constexpr int LinePoints = 16000;
constexpr int CurvePoints = 1250;
constexpr int Samples = 2000;
constexpr int32_t Blue = 0xff0000;

// A wave across the page, in page millimetres; the transform turns them into pixels.
struct Data {
    std::vector<float> x, y;
};

// Needs n of at least 2, because t divides by n - 1 to reach exactly 1 at the last point. X then
// rises from 10 to 287 and Y stays within 15 to 195, inside the page.
Data wave(int n) {
    Data d;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        d.x.push_back(float(10 + 277 * t));
        d.y.push_back(float(105 + 90 * std::sin(t * 60) * std::cos(t * 7)));
    }
    return d;
}

constexpr float PxPerMm = 96 / 25.4f;

void counters(benchmark::State& state, int points) {
    state.SetItemsProcessed(state.iterations() * points);
    // The invariant rate multiplies points by the iterations and divides by the time; the
    // inversion turns that into seconds per point, which can be compared between runs of different
    // length.
    state.counters["per_point"] = benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

void BM_DrawClineSolid(benchmark::State& state) {
    const Data d = wave(LinePoints);
    HDC dc = zp::createMemoryDC(Width, Height, 96);
    const int16_t chunk = int16_t(state.range(0));
    for (auto _ : state) {
        drawCinit(0, dc, 32000, 1250, chunk, 0, 0);
        // The negative Y factor with the offset 794 turns the upward millimetre axis into downward
        // pixels: y = 105 gives 794 - 396.85 = 397.15.
        benchmark::DoNotOptimize(drawCline(const_cast<float*>(d.x.data()), const_cast<float*>(d.y.data()),
                                           LinePoints, Blue, 1, PxPerMm, 0, -PxPerMm, 794, 1, 0, 0, 0));
        drawCend();
    }
    counters(state, LinePoints);
    DeleteDC(dc);
}
BENCHMARK(BM_DrawClineSolid)->Arg(16000)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DrawClineDashed(benchmark::State& state) {
    const Data d = wave(LinePoints);
    HDC dc = zp::createMemoryDC(Width, Height, 96);
    for (auto _ : state) {
        drawCinit(0, dc, 32000, 1250, 1000, 0, 0);
        benchmark::DoNotOptimize(drawCline(const_cast<float*>(d.x.data()), const_cast<float*>(d.y.data()),
                                           LinePoints, Blue, 1, PxPerMm, 0, -PxPerMm, 794, 1, 1, 2, 1));
        drawCend();
    }
    counters(state, LinePoints);
    DeleteDC(dc);
}
BENCHMARK(BM_DrawClineDashed)->Unit(benchmark::kMicrosecond);

void BM_DrawCcurve(benchmark::State& state) {
    const Data d = wave(CurvePoints);
    // 2000 samples have 1999 gaps between them, so the step is 277 / 1999, about 0.139 mm, or
    // roughly 1.6 samples for each gap between data points.
    const float prec = (d.x.back() - d.x.front()) / (Samples - 1);
    const int16_t algo = int16_t(state.range(0));
    HDC dc = zp::createMemoryDC(Width, Height, 96);
    for (auto _ : state) {
        drawCinit(0, dc, 16000, 1250, 1000, 0, 0);
        benchmark::DoNotOptimize(drawCcurve(const_cast<float*>(d.x.data()), const_cast<float*>(d.y.data()),
                                            CurvePoints, Blue, 1, 1, 1, 0, 0, PxPerMm, 0, -PxPerMm, 794, prec,
                                            algo, 0, 0, 0));
        drawCend();
    }
    counters(state, Samples); // per sample drawn
    // The same time divided by the 1250 input points instead of the 2000 samples.
    state.counters["per_data_point"] = benchmark::Counter(
        CurvePoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(algo == 1 ? "akima" : "spline");
    DeleteDC(dc);
}
BENCHMARK(BM_DrawCcurve)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The device points that drawCline hands to Polyline, placed as the raster device places them.
std::vector<QPointF> devicePoints(const Data& d) {
    std::vector<QPointF> out;
    int lastX = 0, lastY = 0;
    for (size_t i = 0; i < d.x.size(); ++i) {
        // Truncation comes before the half pixel is added: x = 10 mm gives 37.795, then 37, and is
        // placed at 37.5.
        const int x = int16_t(std::trunc(static_cast<long double>(d.x[i]) * PxPerMm));
        const int y = int16_t(std::trunc(static_cast<long double>(d.y[i]) * -PxPerMm + 794));
        // Drops only a point equal to the last one kept, so a curve that returns to a pixel later
        // still draws it. The empty test keeps a first point at (0, 0), which would otherwise
        // match the initial lastX and lastY.
        if (!out.empty() && x == lastX && y == lastY) continue;
        out.emplace_back(x + 0.5, y + 0.5);
        lastX = x;
        lastY = y;
    }
    return out;
}

void BM_BareQPainterPolyline(benchmark::State& state) {
    const std::vector<QPointF> pts = devicePoints(wave(LinePoints));
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Declared after the image so that it is destroyed first; a QPainter must end before its paint
    // device goes.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    for (auto _ : state) painter.drawPolyline(pts.data(), int(pts.size()));
    // Counts the 16000 input points, not the fewer ones drawn, so per_point compares directly with
    // the drawCline results.
    counters(state, LinePoints);
    state.SetLabel(std::to_string(pts.size()) + " distinct device points");
}
BENCHMARK(BM_BareQPainterPolyline)->Unit(benchmark::kMicrosecond);

} // namespace
