// A 16000-line, two-column data file read into a document and saved as a graph file, and that graph
// file loaded back. The parts are measured on their own as well: the reading alone, the text of the
// graph file alone (no disk), and the save with its flush and rename.
#include "io/filecmds.h"
#include "io/graphfile.h"
#include "io/reading.h"
#include "model/document.h"
#include "model/uiport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLines = 16000;

// The files of the benchmarks, in a directory of their own that goes at the end of the run.
struct Files {
    std::string dir, data, graph;
    Files() {
        char tmpl[] = "/tmp/zep-bench-graphfile-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        dir = tmpl;
        data = dir + "/data16000.txt";
        graph = dir + "/data16000.ZEP";
        std::FILE* f = std::fopen(data.c_str(), "wb");
        if (!f) std::abort();
        for (int i = 0; i < kLines; ++i)
            std::fprintf(f, "%.3f\t%.5f\r\n", i * 0.125, 1000.0 / (i + 1.5) - 3.0);
        std::fclose(f);
    }
    ~Files() {
        std::remove(data.c_str());
        std::remove(graph.c_str());
        ::rmdir(dir.c_str());
    }
};

Files& files() {
    static Files f;
    return f;
}

// Reads the data file into a fresh document as the data file command does, then checks the scales
// (the X values pass the axis, so this adjusts them after its message). False unless it gave the one
// curve of 16000 points.
bool readInto(zl::Document& doc, zl::SilentUiPort& ui) {
    zl::resetDocument(doc);
    zl::ReadingState state;
    bool ticked = zl::openReadingDialog(state, doc);
    zl::takeAdjustScaleBox(state, ticked);
    bool read = !zl::readDataFile(doc, state, files().data, ui).stopped;
    zl::afterReading(doc, state, 0, ui);
    return read && doc.Nseries == 1 && doc.DataKosu == kLines;
}

const char* const kNotRead = "the data file did not become one curve of 16000 points";

void BM_ReadDataFile(benchmark::State& state) {
    auto doc = std::make_unique<zl::Document>();
    zl::SilentUiPort ui;
    for (auto _ : state) {
        if (!readInto(*doc, ui)) state.SkipWithError(kNotRead);
        benchmark::DoNotOptimize(doc->Xdata.data());
    }
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

void BM_GraphFileText(benchmark::State& state) {
    auto doc = std::make_unique<zl::Document>();
    zl::SilentUiPort ui;
    if (!readInto(*doc, ui)) state.SkipWithError(kNotRead);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = zl::graphFileText(*doc);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_GraphFileText)->Unit(benchmark::kMillisecond);

// The first target: from the data file to the saved graph file (written, flushed to disk, renamed).
void BM_ReadDataFileAndSaveGraphFile(benchmark::State& state) {
    auto doc = std::make_unique<zl::Document>();
    zl::SilentUiPort ui;
    for (auto _ : state) {
        if (!readInto(*doc, ui)) state.SkipWithError(kNotRead);
        if (!zl::saveDocumentTo(*doc, files().graph, ui)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_ReadDataFileAndSaveGraphFile)->Unit(benchmark::kMillisecond);

// The second target: that graph file loaded back as the document.
void BM_LoadGraphFile(benchmark::State& state) {
    auto doc = std::make_unique<zl::Document>();
    zl::SilentUiPort ui;
    if (!readInto(*doc, ui)) state.SkipWithError(kNotRead);
    if (!zl::saveDocumentTo(*doc, files().graph, ui)) state.SkipWithError("save failed");
    for (auto _ : state) {
        zl::LoadResult r = zl::loadGraphFile(*doc, files().graph, zl::LoadMode::Document, ui);
        if (r.status != 0 || r.damaged || doc->DataKosu != kLines) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc->Ydata.data());
    }
}
BENCHMARK(BM_LoadGraphFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
