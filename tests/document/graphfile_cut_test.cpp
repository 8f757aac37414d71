// A graph file cut short: a cut inside a section of fixed lines (the axes, the paper, the options,
// the error values) is a damaged file, as any other damaged file is; the whole file is not.
#include "io/graphfile.h"
#include "rich_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zl;

namespace {

bool damagedWhenCutAt(const std::string& text, size_t end) {
    auto doc = std::make_unique<Document>();
    LoadResult r = readGraphText(*doc, std::string_view(text).substr(0, end));
    EXPECT_EQ(r.status, 0);
    return r.damaged;
}

TEST(GraphFileCut, CutsInsideFixedSectionsAreDamage) {
    const std::string text = graphFileText(*zt::richDocument());
    ASSERT_FALSE(damagedWhenCutAt(text, text.size()));
    // The sections whose lines are all known in advance, and the header of the section behind each.
    const std::vector<std::pair<std::string, std::string>> sections = {
        {"*GRAPH", "*YOUSHI"}, {"*YOUSHI", "*OPTION"}, {"*OPTION", "*"}, {"*ErrorBar", ""}};
    for (const auto& [name, next] : sections) {
        size_t start = text.find("\r\n" + name + "\r\n");
        ASSERT_NE(start, std::string::npos) << name;
        start += 2;
        size_t stop = next.empty() ? text.size() : text.find("\r\n" + next, start + name.size()) + 2;
        int cuts = 0;
        // Every cut at a line end inside the section, the one just behind its header included, and
        // cuts in the middle of a line after the first (a cut count of error values still reads as a
        // count).
        for (size_t at = start + name.size() + 2; at < stop; at = text.find("\r\n", at) + 2) {
            EXPECT_TRUE(damagedWhenCutAt(text, at)) << name << " cut at " << at;
            if (cuts >= 2) {
                EXPECT_TRUE(damagedWhenCutAt(text, at - 5)) << name << " cut at " << at - 5;
            }
            ++cuts;
        }
        EXPECT_GT(cuts, 1) << name;
    }
}

TEST(GraphFileCut, ErrorValuesAreCountedForTheirCurves) {
    // One curve of three points with X errors only: two values a point, behind the sections that
    // every file holds.
    auto blank = std::make_unique<Document>();
    resetDocument(*blank);
    const std::string sections = graphFileText(*blank);
    std::string head = sections.substr(0, sections.find("*DATA")) +
                       "*DATA\r\nNseries = 1 \r\nDataKosu = 3 \r\n"
                       "Ndata( 1 ) = 3 \r\nInitxydata( 1 ) = 3 \r\n";
    for (int j = 1; j <= 6; ++j) head += "Gridata( 1 , " + std::to_string(j) + " ) = 0 \r\n";
    for (int k = 1; k <= 3; ++k)
        head += "Xdata( " + std::to_string(k) + " ) = 1 \r\nYdata( " + std::to_string(k) + " ) = 2 \r\n";
    head += "*ErrorBar\r\nnErrorBar = 3 \r\nErrorBarFlag( 1 ) = 1 \r\n";
    std::string values;
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 2; ++j)
            values += "ErrorData( " + std::to_string(k) + " , " + std::to_string(j) + " ) = 1 \r\n";
    auto doc = std::make_unique<Document>();
    EXPECT_FALSE(readGraphText(*doc, head + values).damaged);
    EXPECT_TRUE(readGraphText(*doc, head + values.substr(0, values.rfind("ErrorData"))).damaged);
    EXPECT_TRUE(readGraphText(*doc, head.substr(0, head.find("nErrorBar"))).damaged);
}

} // namespace
