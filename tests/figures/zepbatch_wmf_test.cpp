// zepbatch writing WMF files and pasting them back as figures.
#include "figure_support.h"
#include "io/graphfile.h"
#include "placeable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zt;

namespace {

// Each test gets its own temporary directory holding only d.txt, and the program runs inside it,
// so file names in the arguments are relative and no output of one test can satisfy another.
class ZepbatchWmf : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = std::string(ZEP_BIN_DIR) + "/zepbatch";
        // The skip returns from here with dir_ still empty, which is why TearDown checks it before
        // removing anything.
        if (access(program_.c_str(), X_OK) != 0) GTEST_SKIP() << "zepbatch is not built";
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char name[] = "/tmp/zepwmfXXXXXX";
        dir_ = mkdtemp(name);
        std::ofstream(dir_ + "/d.txt") << "1 2\n2 4\n3 3\n4 5\n";
    }
    void TearDown() override {
        if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    int run(const std::string& args) {
        std::string cmd = "cd '" + dir_ + "' && '" + program_ + "' " + args + " 2>/dev/null";
        int status = std::system(cmd.c_str());
        // A program ended by a signal gives -1, which matches none of the expected exit codes 0, 1
        // and 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<uint8_t> bytes(const std::string& name) {
        std::ifstream f(dir_ + "/" + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }
    bool exists(const std::string& name) {
        struct stat st;
        return stat((dir_ + "/" + name).c_str(), &st) == 0;
    }
    std::string program_, dir_;
};

} // namespace

TEST_F(ZepbatchWmf, WritesThePlaceableMetafileAtTheZoom) {
    ASSERT_EQ(run("d.txt -o g.wmf"), 0);
    std::vector<uint8_t> wmf = bytes("g.wmf");
    auto ph = zp::readPlaceableHeader(wmf.data(), wmf.size());
    ASSERT_TRUE(ph);
    EXPECT_TRUE(ph->checksumOk);
    // The box is the paper in 576ths of an inch: 297 / 25.4 * 576 = 6735.1 across.
    EXPECT_EQ(ph->box.right, 6735);
    EXPECT_EQ(ph->box.bottom, 4762);
    EXPECT_EQ(ph->unitsPerInch, 576);
    // The placeable header takes 22 bytes; the size behind it counts 16-bit words, hence the
    // doubling.
    EXPECT_EQ(zp::meta::u32(wmf.data() + 22 + 6) * 2, wmf.size() - 22);

    ASSERT_EQ(run("d.txt --zoom 50 -o half.wmf"), 0);
    // Offset 10 is the right edge of the box: half of 6735.1 is 3367.6, rounded to 3368.
    EXPECT_EQ(zp::meta::u16(bytes("half.wmf").data() + 10), 3368);
    // Beyond the largest ratio of the paper nothing is written.
    EXPECT_EQ(run("d.txt --zoom 150 -o big.wmf"), 1);
    EXPECT_FALSE(exists("big.wmf"));
    EXPECT_EQ(run("d.txt --zoom x -o big.wmf"), 2);
}

TEST_F(ZepbatchWmf, WritesTheEnhancedMetafileAtTheZoom) {
    ASSERT_EQ(run("d.txt -o g.emf"), 0);
    std::vector<uint8_t> emf = bytes("g.emf");
    ASSERT_GT(emf.size(), 108u);
    EXPECT_EQ(zp::meta::u32(emf.data()), 1u);
    EXPECT_EQ(zp::meta::u32(emf.data() + 40), 0x464D4520u);
    EXPECT_EQ(zp::meta::u32(emf.data() + 48), emf.size());
    // The right edge of the frame, in hundredths of a millimetre.
    EXPECT_EQ(zp::meta::u32(emf.data() + 32), 29700u);
    ASSERT_EQ(run("d.txt --zoom 50 -o half.EMF"), 0);
    EXPECT_EQ(zp::meta::u32(bytes("half.EMF").data() + 32), 14850u);
    EXPECT_EQ(run("d.txt --zoom 150 -o big.emf"), 1);
    EXPECT_FALSE(exists("big.emf"));
}

TEST_F(ZepbatchWmf, FigureFilesPasteAndKeepTheirBytes) {
    ASSERT_EQ(run("d.txt -o g.wmf"), 0);
    std::vector<uint8_t> wmf = bytes("g.wmf");
    ASSERT_EQ(run("d.txt --figure g.wmf -o withfig.zep -o withfig.wmf"), 0);
    std::vector<uint8_t> text = bytes("withfig.zep");
    auto doc = newDocument();
    ASSERT_EQ(zl::readGraphText(*doc, std::string(text.begin(), text.end())).status, 0);
    ASSERT_EQ(doc->MetaPicCount, 1);
    // The document keeps the metafile without its 22-byte placeable header.
    EXPECT_EQ(figureBytes(*doc, 1), std::vector<uint8_t>(wmf.begin() + 22, wmf.end()));
    // 6735 units at 576 to the inch come to 296.995 mm, hence the tolerance.
    EXPECT_NEAR(doc->XsizeMetaPic[1], 297, 0.05);
    EXPECT_GT(bytes("withfig.wmf").size(), wmf.size());

    // Files that hold no metafile, or none at all, stop the run.
    std::ofstream(dir_ + "/junk.wmf") << "not a metafile at all, just some text";
    EXPECT_EQ(run("d.txt --figure junk.wmf -o j.zep"), 1);
    EXPECT_EQ(run("d.txt --figure missing.wmf -o j.zep"), 1);
    EXPECT_FALSE(exists("j.zep"));
}
