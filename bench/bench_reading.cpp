// Reading a data file of 16000 lines into a graph and saving it as a graph file; loading that graph
// file back.
#include "io/filecmds.h"
#include "io/reading.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The process id in the name keeps two runs at the same time from writing each other's files.
std::string tempPath(const char* name) { return "/tmp/zep_bench_" + std::to_string(getpid()) + "_" + name; }

// The static's initializer writes the file on the first call; later calls only return the path, so
// both benchmarks read the same data. X runs from 0 to 999.9375 in steps of 0.0625, and Y falls
// from 666.666667.
const std::string& dataFile() {
    static const std::string path = [] {
        std::string p = tempPath("data.txt");
        std::FILE* f = std::fopen(p.c_str(), "wb");
        for (int i = 0; i < 16000; ++i) std::fprintf(f, "%.4f\t%.6f\r\n", i * 0.0625, 1000.0 / (i + 1.5));
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_ReadDataAndSave(benchmark::State& state) {
    zl::SilentUiPort ui;
    auto doc = std::make_unique<zl::Document>();
    std::string out = tempPath("out.zep");
    // The document and the reading state start afresh in each pass, so every pass must give
    // exactly one curve.
    for (auto _ : state) {
        zl::resetDocument(*doc);
        zl::ReadingState rs;
        zl::ReadResult r = zl::readDataFile(*doc, rs, dataFile(), ui);
        zl::afterReading(*doc, rs, 0, ui);
        bool saved = zl::saveDocumentTo(*doc, out, ui);
        if (r.curves != 1 || !saved) state.SkipWithError("reading or saving failed");
    }
    std::remove(out.c_str());
}
BENCHMARK(BM_ReadDataAndSave)->Unit(benchmark::kMillisecond);

void BM_LoadGraphFile(benchmark::State& state) {
    zl::SilentUiPort ui;
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    zl::ReadingState rs;
    zl::readDataFile(*doc, rs, dataFile(), ui);
    std::string path = tempPath("load.zep");
    // Reading and saving come before the loop, so only the load is timed.
    zl::saveDocumentTo(*doc, path, ui);
    for (auto _ : state) {
        zl::LoadResult r = zl::loadGraphFile(*doc, path, zl::LoadMode::Document, ui);
        if (r.status != 0 || doc->DataKosu != 16000) state.SkipWithError("loading failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadGraphFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Removed only after both benchmarks are done with it; if a filter ran neither, this call
    // writes the file first and then deletes it.
    std::remove(dataFile().c_str());
    return 0;
}
