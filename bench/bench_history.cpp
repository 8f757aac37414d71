// The undo history's costs around every command: comparing two equal documents (the common case:
// most commands change nothing of the graph), taking a snapshot, and one step back and forward. The
// document is full: 16000 points in 40 curves, with a figure in the store.
#include "model/document.h"
#include "model/history.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<zl::Document> fullDocument() {
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    for (int c = 0; c < zl::kMaxCurves; ++c) {
        for (int k = 0; k < zl::kMaxPoints / zl::kMaxCurves; ++k) {
            ++doc->DataKosu;
            doc->Xdata[doc->DataKosu] = float(k);
            doc->Ydata[doc->DataKosu] = float(k * c);
        }
        zl::appendCurve(*doc, int16_t(zl::kMaxPoints / zl::kMaxCurves));
    }
    doc->figures.setUsed(30000);
    return doc;
}

void BM_CompareEqual(benchmark::State& state) {
    auto a = fullDocument();
    auto b = std::make_unique<zl::Document>(*a);
    for (auto _ : state) benchmark::DoNotOptimize(zl::sameContent(*a, *b));
    state.counters["snapshot_bytes"] = double(zl::snapshotBytes(*a));
}
BENCHMARK(BM_CompareEqual);

void BM_Snapshot(benchmark::State& state) {
    auto a = fullDocument();
    for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<zl::Document>(*a));
}
BENCHMARK(BM_Snapshot);

void BM_UndoRedo(benchmark::State& state) {
    auto doc = fullDocument();
    zl::History h;
    h.reset();
    auto before = std::make_unique<zl::Document>(*doc);
    doc->XScalemax = 5;
    h.record(*before);
    for (auto _ : state) {
        h.undo(*doc);
        h.redo(*doc);
    }
}
BENCHMARK(BM_UndoRedo);

} // namespace
