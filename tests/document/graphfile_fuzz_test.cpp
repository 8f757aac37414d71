// Truncated and mutated graph files: every one must read without touching memory outside the
// document's arrays (the sanitizer build watches that) and leave a document whose counts agree.
#include "io/graphfile.h"
#include "rich_document.h"

#include <gtest/gtest.h>

#include <random>

using namespace zl;

namespace {

// The rules that a document must keep after any load, however broken the file. A failed ASSERT
// leaves just this function, so the loops that call it look at HasFatalFailure themselves.
void expectConsistent(Document& d) {
    ASSERT_GE(d.Nseries, 0);
    ASSERT_LE(d.Nseries, kMaxCurves);
    ASSERT_GE(d.DataKosu, 0);
    ASSERT_LE(d.DataKosu, kMaxPoints);
    ASSERT_EQ(d.Initxydata[0], 0);
    for (int i = 1; i <= d.Nseries; ++i) {
        ASSERT_GE(d.Ndata[i], 0);
        // Initxydata holds running totals: curves of 2 and 1 points give 0, 2, 3. The last total
        // must be DataKosu, or some points would belong to no curve.
        ASSERT_EQ(d.Initxydata[i], d.Initxydata[i - 1] + d.Ndata[i]);
    }
    ASSERT_EQ(d.Initxydata[d.Nseries], d.DataKosu);
    ASSERT_LE(controlPointTotal(d), kMaxControlPoints);
    ASSERT_GE(d.nErrorBar, 0);
    ASSERT_LE(d.nErrorBar, kMaxErrorPoints);
    // The offset of the row behind the last curve is the number of rows that the curves' error bar
    // flags ask for.
    ASSERT_EQ(d.nErrorBar, errorRowOffset(d, d.Nseries + 1));
    for (int16_t n : {d.Labelkazu, d.Honsu, d.KigouKazu, d.BoxKazu, d.MetaPicCount}) {
        ASSERT_GE(n, 0);
        ASSERT_LE(n, kMaxObjects);
    }
    int32_t offset = 0;
    for (int i = 1; i <= d.MetaPicCount; ++i) {
        // Figures lie in the store without gaps: sizes 100 and 37 give offsets 0 and 100, and 137
        // bytes used.
        ASSERT_EQ(d.OffsetMetaPic[i], offset);
        offset += d.SizeMetaPic[i];
        ASSERT_TRUE(FigureStore::fits(d.OffsetMetaPic[i], d.SizeMetaPic[i]));
    }
    ASSERT_EQ(d.figures.used(), offset);
    // What was read can be written and read again.
    std::string again = graphFileText(d);
    auto copy = std::make_unique<Document>();
    LoadResult r = readGraphText(*copy, again);
    ASSERT_EQ(r.status, 0);
    ASSERT_FALSE(r.damaged);
    // The texts are compared, not the fields, because the file keeps fewer digits than a float
    // holds.
    ASSERT_EQ(graphFileText(*copy), again);
}

} // namespace

TEST(GraphFileFuzz, TruncatedFiles) {
    std::string text = graphFileText(*zt::richDocument());
    // One document serves all cuts, so a load must also clear what the load before it left.
    auto d = std::make_unique<Document>();
    // Every cut in the first lines and the section boundaries, then every 97th byte.
    for (size_t cut = 0; cut < text.size(); cut += cut < 600 ? 1 : 97) {
        LoadResult r = readGraphText(*d, std::string_view(text).substr(0, cut));
        // Status 1 means that the first line is not the header; the document was not replaced, so
        // there is nothing new to check.
        if (r.status == 1) continue;
        SCOPED_TRACE(cut);
        expectConsistent(*d);
        if (HasFatalFailure()) return;
    }
}

TEST(GraphFileFuzz, MutatedFiles) {
    std::string text = graphFileText(*zt::richDocument());
    // The fixed seed gives the same mutations in each run, so the round number in a failure is
    // enough to repeat it.
    std::mt19937 random(20240601);
    const char* const tokens[] = {
        "99999", "-1", "70000",      "1e30",         "*",         "(",      ")",   ",", "=", "\r\n", "\n",
        " ",     "",   "MetaPicEnd", "MetaPicStart", "*DATA\r\n", "-32768", "1.5", "ZZ"};
    auto d = std::make_unique<Document>();
    for (int round = 0; round < 1500; ++round) {
        std::string m = text;
        int edits = 1 + int(random() % 8);
        for (int e = 0; e < edits; ++e) {
            // The first line takes 16 bytes with its line end, so edits from byte 20 on leave the
            // header whole and the reader gets past it. The text must stay longer than 20 bytes
            // for the modulo; eight edits remove at most 1600.
            size_t at = 20 + random() % (m.size() - 20);
            switch (random() % 4) {
            case 0: m[at] = char(random()); break;
            case 1: m.erase(at, 1 + random() % 200); break;
            case 2: m.insert(at, tokens[random() % std::size(tokens)]); break;
            default: {
                // Change the number on a line.
                size_t eq = m.find('=', at);
                // The first four tokens are numbers. The old value stays behind the new one: "= 5"
                // becomes "=99999 5".
                if (eq != std::string::npos) m.insert(eq + 1, tokens[random() % 4]);
            }
            }
        }
        LoadResult r = readGraphText(*d, m);
        if (r.status == 1) continue;
        SCOPED_TRACE(round);
        expectConsistent(*d);
        if (HasFatalFailure()) return;
    }
}

TEST(GraphFileFuzz, HugeCountsWithFewLines) {
    for (const char* count : {"Nseries = 32767 ", "DataKosu = 32767 ", "Labelkazu = 32767 ",
                              "MetaPicCount = 32767 ", "BoxKazu = -32768 ", "nErrorBar = 32767 "}) {
        // The same count line goes into all five sections, so it also turns up where it is not a
        // key of the section. The other lines contradict each other too: 32767 points against a
        // total of 5, and a figure of 65536 bytes with one byte given.
        std::string text =
            std::string("ZEP GRAPH DATA\r\nZEP GRAPH VER 2.00\r\n*MOJIRETSU\r\n") + count + "\r\n*DATA\r\n" +
            count + "\r\nNdata( 1 ) = 32767 \r\nInitxydata( 1 ) = 5 \r\n" +
            "Gridata( 1 , 1 ) = 1 \r\nXdata( 1 ) = 1 \r\n*METAPIC\r\n" + count +
            "\r\nXMetaPic( 1 ) = 1 \r\nSizeMetaPic( 1 ) = 65536 \r\nMetaPicStart\r\n00\r\n*BOX\r\n" + count +
            "\r\n*ErrorBar\r\n" + count + "\r\nErrorBarFlag( 1 ) = 3 \r\n";
        auto d = std::make_unique<Document>();
        LoadResult r = readGraphText(*d, text);
        SCOPED_TRACE(count);
        EXPECT_EQ(r.status, 0);
        expectConsistent(*d);
    }
}
