// The recent files list: its order and limits, the menu captions, an entry whose file is gone, and
// the file commands telling which graphs were opened or saved; what a file dropped on the window is.
#include "filecmds_support.h"
#include "io/dropped_files.h"
#include "io/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

using ft::Fixture;
using zl::RecentFiles;

namespace {
std::vector<std::string> numbered(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("/g/" + std::to_string(i) + ".zep");
    return v;
}
} // namespace

TEST(RecentFiles, NewestFirstOnceAndAtMostEight) {
    RecentFiles r;
    for (const std::string& p : numbered(10)) r.add(p);
    ASSERT_EQ(r.paths().size(), RecentFiles::kMax);
    EXPECT_EQ(r.paths().front(), "/g/10.zep");
    EXPECT_EQ(r.paths().back(), "/g/3.zep");
    // A file used again moves to the front, and is there once.
    r.add("/g/5.zep");
    EXPECT_EQ(r.paths().front(), "/g/5.zep");
    EXPECT_EQ(std::count(r.paths().begin(), r.paths().end(), "/g/5.zep"), 1);
    EXPECT_EQ(r.paths().size(), RecentFiles::kMax);
    // One file named from different folders is one entry, kept absolute.
    r.add("/g/x/../5.zep");
    EXPECT_EQ(std::count(r.paths().begin(), r.paths().end(), "/g/5.zep"), 1);
    r.add("rel.zep");
    EXPECT_EQ(r.paths().front(), (std::filesystem::current_path() / "rel.zep").string());
    r.add("");
    EXPECT_EQ(r.paths().front(), (std::filesystem::current_path() / "rel.zep").string());
}

TEST(RecentFiles, StoredListIsCleaned) {
    std::vector<std::string> stored = {"/a.zep", "", "/a.zep", "/b.zep"};
    for (const std::string& p : numbered(9)) stored.push_back(p);
    const RecentFiles r(stored);
    ASSERT_EQ(r.paths().size(), RecentFiles::kMax);
    EXPECT_EQ(r.paths()[0], "/a.zep");
    EXPECT_EQ(r.paths()[1], "/b.zep");
    EXPECT_EQ(r.paths()[7], "/g/6.zep");
}

TEST(RecentFiles, MenuText) {
    struct Case {
        std::size_t index;
        std::string path, text;
    };
    const std::string longDir = "/home/user/" + std::string(70, 'd');
    for (const Case& c :
         {Case{0, "/g/a.zep", "&1 /g/a.zep"}, Case{8, "/g/a.zep", "&9 /g/a.zep"},
          Case{9, "/g/a.zep", "10 /g/a.zep"}, Case{1, longDir + "/試験/b.zep", "&2 .../試験/b.zep"},
          Case{2, longDir + "/b.zep", "&3 .../b.zep"}})
        EXPECT_EQ(zl::recentMenuText(c.index, c.path), c.text) << c.path;
}

TEST(RecentFiles, MissingFileIsTakenOffWithAMessage) {
    Fixture f;
    const std::string there = ft::writeGraph(f.dir, "there.zep", 1), gone = f.dir.path("gone.zep");
    RecentFiles r({gone, there});
    EXPECT_TRUE(zl::recentFileThere(r, there, f.ui));
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_FALSE(zl::recentFileThere(r, gone, f.ui));
    EXPECT_EQ(r.paths(), std::vector<std::string>{there});
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, gone + " が見つかりません。\n最近使ったファイルの一覧から削除します。");
    EXPECT_EQ(f.ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    // A folder is no graph file either.
    EXPECT_FALSE(zl::recentFileThere(r, f.dir.path(""), f.ui));
}

// Opened, saved and started with: each graph that was read or written is told, nothing else.
TEST(RecentFiles, FileCommandsTellTheGraphsUsed) {
    Fixture f;
    const std::string a = ft::writeGraph(f.dir, "a.zep", 1), junk = ft::writeJunk(f.dir, "j.zep");
    f.files.startup({a});
    EXPECT_EQ(f.host.used, std::vector<std::string>{a});
    EXPECT_FALSE(f.files.openNamed(junk));
    EXPECT_EQ(f.host.used.size(), 1u);
    const std::string b = f.dir.path("b.zep");
    f.ui.saveAnswers.push_back(b);
    EXPECT_TRUE(f.files.saveAs());
    EXPECT_EQ(f.host.used, (std::vector<std::string>{a, b}));
    EXPECT_TRUE(f.files.openNamed(a));
    EXPECT_EQ(f.host.used.back(), a);
    // A template is not a graph of the list.
    f.ui.openAnswers = {b};
    f.files.templateLoad();
    EXPECT_EQ(f.host.used.size(), 3u);
}

// A changed graph is asked about first; Cancel keeps it and opens nothing.
TEST(RecentFiles, OpenNamedAsksAboutAChangedGraph) {
    Fixture f;
    const std::string a = ft::writeGraph(f.dir, "a.zep", 5);
    f.doc->modified = true;
    f.doc->XScalemax = 42;
    f.ui.answers = {IDCANCEL};
    EXPECT_FALSE(f.files.openNamed(a));
    EXPECT_EQ(f.doc->XScalemax, 42);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    f.ui.answers = {IDNO};
    EXPECT_TRUE(f.files.openNamed(a));
    EXPECT_EQ(f.doc->XScalemax, 5);
}

TEST(DroppedFiles, KindByContentThenByName) {
    Fixture f;
    struct Case {
        const char* name;
        std::string bytes;
        zl::DroppedKind kind;
    };
    const std::string placeable("\xd7\xcd\xc6\x9a\0\0", 6), bare("\x01\x00\x09\x00\x00\x03\x10\x00", 8);
    for (const Case& c :
         {Case{"g.zep", "ZEP GRAPH DATA\r\n", zl::DroppedKind::Graph},
          Case{"g.txt", "ZEP GRAPH DATA\r\n", zl::DroppedKind::Graph},
          Case{"damaged.ZEP", "garbage", zl::DroppedKind::Graph},
          Case{"p.bin", placeable, zl::DroppedKind::Metafile}, Case{"b.dat", bare, zl::DroppedKind::Metafile},
          Case{"x.WMF", "", zl::DroppedKind::Metafile},
          Case{"d.csv", "1,2\r\n3,4\r\n", zl::DroppedKind::Data},
          Case{"d", "1 2\n", zl::DroppedKind::Data}}) {
        const std::string p = f.dir.path(c.name);
        std::FILE* out = std::fopen(p.c_str(), "wb");
        ASSERT_TRUE(out);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), out);
        std::fclose(out);
        EXPECT_EQ(zl::droppedKind(p), c.kind) << c.name;
    }
    EXPECT_EQ(zl::droppedKind(f.dir.path("missing.txt")), zl::DroppedKind::Data);
}
