// The data reader on a 16000-line, two-column text: the parse against a bare loop that splits the same
// text on blanks and converts each field with strtod, and the extraction of one series, whose time
// should grow linearly with the table.
#include "zepdll.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The same generated text feeds both parsers, and each must account for all 16000 lines or its
// result is marked as an error. Table owns the buffers and running positions that TextVar fills
// portion by portion, and the extraction benchmark reads a table filled once before its timing
// starts. Building the text is never timed.
constexpr int kLines = 16000;

// The text in portions of whole lines of at most 5000 bytes, as the program hands over clipboard text.
std::vector<std::string> portions(int lines) {
    std::vector<std::string> out(1);
    char line[64];
    for (int i = 0; i < lines; ++i) {
        const int n = std::snprintf(line, sizeof line, "%.3f %.5f\n", i * 0.125, 1000.0 / (i + 1.5) - 3.0);
        // Tests the size before appending, so a line that would pass 5000 bytes opens the next
        // portion whole. A number is therefore never cut in two, which lets the bare loop parse
        // each portion by itself.
        if (out.back().size() + size_t(n) > 5000) out.emplace_back();
        out.back().append(line, size_t(n));
    }
    return out;
}

struct Table {
    std::vector<float> varX = std::vector<float>(32000);
    std::vector<int16_t> varN = std::vector<int16_t>(16000);
    // 8000 words of 16 bits hold 128000 bits, the figure that fill passes to TextVarParam.
    std::vector<uint16_t> varFlag = std::vector<uint16_t>(128000 / 16);
    int16_t posX = 0, linecount = 0, physlines = 0, maxcolumn = 0, readchar = 0;
    int32_t posF = 0;

    void fill(std::vector<std::string>& text) {
        // The positions carry on from one portion to the next, so they go back to zero only here,
        // before the first; without this a second fill would not start at the beginning of the
        // buffers.
        posX = linecount = physlines = 0;
        posF = 0;
        TextVarParam(0, 32000, 0, 32000, 16000, 128000, 0);
        for (std::string& p : text)
            TextVar(p.data(), varX.data(), varN.data(), varFlag.data(), &posX, &linecount, &posF, &physlines,
                    &maxcolumn, &readchar);
    }
};

void BM_TextVar(benchmark::State& state) {
    std::vector<std::string> text = portions(kLines);
    Table t;
    for (auto _ : state) {
        t.fill(text);
        benchmark::DoNotOptimize(t.varX.data());
    }
    // Checked once after the loop, so it judges the last fill.
    if (t.linecount != kLines) state.SkipWithError("lines missing");
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_TextVar);

void BM_BareSplitStrtod(benchmark::State& state) {
    std::vector<std::string> text = portions(kLines);
    std::vector<float> values(32000);
    for (auto _ : state) {
        size_t n = 0;
        for (const std::string& p : text) {
            const char* s = p.c_str();
            while (*s != '\0') {
                while (*s == ' ' || *s == '\n') ++s;
                // Each portion ends in a newline, so skipping blanks can reach the end of the
                // text; without this exit an empty field would be stored and counted.
                if (*s == '\0') break;
                char* end = nullptr;
                values[n++] = float(std::strtod(s, &end));
                // If strtod converts nothing, end equals s; the skip to the next blank that
                // follows still moves past the field, so the loop cannot hang.
                s = end;
                while (*s != '\0' && *s != ' ' && *s != '\n') ++s;
            }
        }
        benchmark::DoNotOptimize(values.data());
        // Two fields a line make 32000, which is also the size of values.
        if (n != 2 * kLines) state.SkipWithError("fields missing");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_BareSplitStrtod);

void BM_VarStore(benchmark::State& state) {
    const int lines = int(state.range(0));
    std::vector<std::string> text = portions(lines);
    Table t;
    t.fill(text);
    std::vector<float> x(16000), y(16000);
    VarStoreParam(0, 0, 0, -1);
    for (auto _ : state) {
        const int16_t n = VarStore(t.varX.data(), t.varFlag.data(), t.varN.data(), t.linecount, 0, 1,
                                   x.data(), y.data(), 16000);
        benchmark::DoNotOptimize(n);
    }
    // Gives the fit its N. With linear growth, each doubling from 2000 to 16000 lines should
    // double the time.
    state.SetComplexityN(lines);
}
BENCHMARK(BM_VarStore)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
