// The table of the graph file's setting keys: every key goes through the file and back, names are
// found with or without blanks, and the zepbatch manual lists exactly the table.
#include "io/graphfile.h"
#include "model/graph_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace zl;

namespace {

// A value of the key's own that no reset gives: within its values, distinct per key where it can be.
double sample(const GraphKey& k, size_t n) {
    if (k.high - k.low <= 10) return k.high != 0 ? k.high : k.low;
    return k.integer ? double(n % 100 + 2) : double(n) + 0.25;
}

TEST(GraphKeys, EveryKeyGoesThroughTheFile) {
    Document doc;
    resetDocument(doc);
    // Partial magnification on every axis, so that the Parte lines are written.
    for (const char* axis : {"LogMemoriMX", "LogMemoriMY", "LogMemoriSX", "LogMemoriSY"})
        findGraphKey(axis)->store(doc, 3);
    const auto& keys = graphKeys();
    for (size_t n = 0; n < keys.size(); ++n)
        if (!keys[n].name.starts_with("LogMemori")) keys[n].store(doc, sample(keys[n], n));
    Document back;
    resetDocument(back);
    LoadResult r = readGraphText(back, graphFileText(doc));
    ASSERT_EQ(r.status, 0);
    EXPECT_FALSE(r.damaged);
    for (const GraphKey& k : keys) {
        if (k.name == "PS" || k.name == "PT") continue; // the paper is set from them, checked below
        EXPECT_EQ(k.value(back), k.value(doc)) << k.name;
    }
    EXPECT_EQ(back.PS, doc.PS);
    EXPECT_EQ(back.PT, doc.PT);
}

TEST(GraphKeys, NamesAreUniqueAndFound) {
    std::set<std::string> names;
    for (const GraphKey& k : graphKeys()) {
        EXPECT_TRUE(names.insert(k.name).second) << k.name;
        EXPECT_EQ(findGraphKey(k.name), &k);
        EXPECT_TRUE(k.low <= k.high) << k.name;
    }
    EXPECT_EQ(names.size(), 19u + 15 * 4 + 12 + 10 + 17 + 16);
    EXPECT_EQ(findGraphKey("Opval( 10 )"), findGraphKey("Opval(10)"));
    EXPECT_EQ(findGraphKey("Opval(0)"), nullptr);
    EXPECT_EQ(findGraphKey("xscalemin"), nullptr);
}

TEST(GraphKeys, ValuesAreReadAsTheFileReadsThem) {
    const GraphKey& style = *findGraphKey("JikuStyle");
    const GraphKey& min = *findGraphKey("XScalemin");
    double v = 0;
    std::string error;
    EXPECT_TRUE(parseGraphKeyValue(min, " -1.5D2 ", v, error));
    EXPECT_EQ(v, -150);
    EXPECT_TRUE(parseGraphKeyValue(min, ".5e1", v, error));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(parseGraphKeyValue(style, "10", v, error));
    for (const char* bad : {"", "-", "1.5", "11", "-1", "3 4", "0x3"}) {
        EXPECT_FALSE(parseGraphKeyValue(style, bad, v, error)) << bad;
        EXPECT_EQ(error, std::string("takes a whole number from 0 to 10, not '") + bad + "'");
    }
    EXPECT_FALSE(parseGraphKeyValue(min, "3.5E+40", v, error));
}

TEST(GraphKeys, TheManualListsTheTable) {
    std::ifstream f(std::string(ZEP_FIXTURES) + "/../../docs/zepbatch.md");
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string text = ss.str();
    const std::string begin = "<!-- keys: zepbatch --list-keys -->\n", end = "<!-- end of keys -->";
    size_t from = text.find(begin), to = text.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(text.substr(from + begin.size(), to - from - begin.size()), graphKeysManual())
        << "write the output of zepbatch --list-keys into docs/zepbatch.md";
}

} // namespace
