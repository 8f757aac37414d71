// The undo history's costs around every command: comparing two equal documents (the common case:
// most commands change nothing of the graph), taking a snapshot, and one step back and forward; and
// how many steps of ordinary edits the default limits keep, with the memory they take (the target: at
// least 1000 steps within 64 MB). The document is full: 16000 points in 40 curves, with a figure in
// the store.
#include "model/document.h"
#include "model/history.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

// A step of an ordinary edit: one point moved, a scale, a text, a style (k picks which).
void editStep(zl::Document& d, int k) {
    switch (k % 4) {
    case 0: d.Ydata[1 + (k * 37) % zl::kMaxPoints] = float(k); break;
    case 1: d.XScalemax = float(1000 + k); break;
    case 2: d.LabelName[1 + k % 50] = "edit " + std::to_string(k); break;
    default: d.Gridata[1 + k % zl::kMaxCurves][zl::kColor] = int16_t(k % 8);
    }
}

// Records 2000 steps; steps_kept is what the limits leave of them, history_mb their memory.
void BM_LongHistory(benchmark::State& state) {
    std::size_t kept = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = fullDocument();
        doc->Labelkazu = 50;
        zl::History h;
        h.reset();
        state.ResumeTiming();
        for (int k = 1; k <= 2000; ++k) {
            const auto before = std::make_unique<zl::Document>(*doc);
            editStep(*doc, k);
            h.record(*before);
        }
        kept = h.undoSteps();
        bytes = h.bytes();
    }
    state.counters["steps_kept"] = double(kept);
    state.counters["history_mb"] = double(bytes) / double(1 << 20);
}
BENCHMARK(BM_LongHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
