// The text of a redraw: hundreds of short labels in a handful of fonts, drawn and measured through
// the font cache on a raster DC.
#include "gdi.h"
#include "painter_device.h"
#include "zepdll.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

char* cs(const char* s) { return const_cast<char*>(s); }
const char* const Mincho = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";

struct Page {
    HDC dc = zp::createMemoryDC(1600, 1200, 96);
    Page() { printstrCinit(dc, 0, 0); }
    ~Page() {
        printstrCend();
        DeleteDC(dc);
    }
};

// Tick numbers: the same font, strings of a few digits, measured then drawn.
void TickLabels(benchmark::State& state) {
    Page page;
    const char* labels[] = {" 0", " 0.5", " 1", " 1.5", " 2", " 2.5", " 3", "-1"};
    int i = 0;
    for (auto _ : state) {
        const char* t = labels[i++ & 7];
        int32_t h = 0;
        int32_t w = gettextsizeCD(page.dc, cs(t), cs("Arial"), 0, 200, 0, &h);
        printstrCD(page.dc, cs(t), float(1000 + w), float(2000 + h), cs("Arial"), 0, 200, 0);
    }
}
BENCHMARK(TickLabels);

// Labels that switch between three fonts, Japanese and vertical text among them.
void MixedLabels(benchmark::State& state) {
    Page page;
    const char* voltage = "\x93\x64\x88\xb3\x81\x69\x82\x75\x81\x6a"; // 電圧（Ｖ）
    int i = 0;
    for (auto _ : state) {
        switch (i++ % 3) {
        case 0: printstrCD(page.dc, cs(voltage), 3000, 8000, cs(Mincho), 0, 240, 4); break;
        case 1: printstrCD(page.dc, cs("Time / s"), 8000, 12000, cs("Times New Roman"), 2, 240, 0); break;
        default: printstrCD(page.dc, cs(voltage), 9000, 1000, cs(Mincho), 1, 280, 0); break;
        }
    }
}
BENCHMARK(MixedLabels);

// The uncached calls: a font made, selected and deleted around every string.
void UncachedLabels(benchmark::State& state) {
    HDC dc = zp::createMemoryDC(1600, 1200, 96);
    const char* voltage = "\x93\x64\x88\xb3\x81\x69\x82\x75\x81\x6a"; // 電圧（Ｖ）
    int i = 0;
    for (auto _ : state) {
        int32_t h = 0;
        int32_t w = gettextsizeC(dc, cs(voltage), cs(Mincho), 0, 240, int16_t(i & 4), &h);
        printstrC(dc, cs(voltage), float(2000 + w), float(3000 + h), cs(Mincho), 0, 240, int16_t(i++ & 4));
    }
    DeleteDC(dc);
}
BENCHMARK(UncachedLabels);

} // namespace
