// zepgraph --thumbnail as file managers call it: the examples' pages at the sizes of the freedesktop
// thumbnail convention, each the paper in white with the graph's ink inside, and the failures a
// thumbnailer must report (no graph, no room for the file, a wrong size) without leaving a file.
#include "program_dir.h"
#include "run_program.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using zt::runProgram;

namespace {

const std::string kZepgraph = std::string(ZEP_BIN_DIR) + "/zepgraph";
// Without any display: a file manager may call it from a session without one.
const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"};

using Thumbnail = zt::ProgramDirTest;

// The share of pixels in a rectangle darker than mid grey.
double inkIn(const QImage& img, QRect r) {
    int dark = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all) dark += qGray(img.pixel(x, y)) < 160;
    return all ? double(dark) / all : 0;
}

} // namespace

TEST_F(Thumbnail, ExamplesAtTheConventionsSizes) {
    int graphs = 0;
    for (const auto& e : fs::directory_iterator(ZEP_EXAMPLES_DIR)) {
        if (e.path().extension() != ".zep") continue;
        ++graphs;
        for (int size : {128, 256, 512}) {
            SCOPED_TRACE(e.path().filename().string() + " " + std::to_string(size));
            const std::string out = (dir / "t.png").string();
            zt::ProgramRun r =
                runProgram(kZepgraph, {"--thumbnail", std::to_string(size), e.path(), out}, kNoDisplay);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "");
            const QImage img(QString::fromStdString(out), "PNG");
            ASSERT_FALSE(img.isNull());
            // The longer side is the size; the other is the paper's (a B or A sheet, 1 : 1.41).
            EXPECT_EQ(std::max(img.width(), img.height()), size);
            const double ratio =
                double(std::max(img.width(), img.height())) / std::min(img.width(), img.height());
            EXPECT_NEAR(ratio, 1.414, 0.02);
            // White paper round the edges, the graph's lines and texts within.
            const int w = img.width(), h = img.height();
            EXPECT_EQ(inkIn(img, QRect(0, 0, w, 2)), 0);
            EXPECT_EQ(inkIn(img, QRect(0, h - 2, w, 2)), 0);
            const double ink = inkIn(img, QRect(w / 8, h / 8, w * 3 / 4, h * 3 / 4));
            EXPECT_GT(ink, 0.005);
            EXPECT_LT(ink, 0.5);
            fs::remove(out);
        }
    }
    EXPECT_GE(graphs, 3);
}

TEST_F(Thumbnail, FailuresLeaveNoFile) {
    const std::string out = (dir / "t.png").string();
    const std::string junk = (dir / "junk.zep").string();
    {
        std::FILE* f = std::fopen(junk.c_str(), "wb");
        std::fputs("not a graph\n", f);
        std::fclose(f);
    }
    const std::string sample = std::string(ZEP_EXAMPLES_DIR) + "/sample.zep";
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--thumbnail", "128", (dir / "missing.zep").string(), out}, 1},
        {{"--thumbnail", "128", junk, out}, 1},
        {{"--thumbnail", "128", sample, (dir / "no" / "t.png").string()}, 1},
        {{"--thumbnail", "0", sample, out}, 2},
        {{"--thumbnail", "2000", sample, out}, 2},
        {{"--thumbnail", "12x", sample, out}, 2},
        {{"--thumbnail", "128", sample}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        zt::ProgramRun r = runProgram(kZepgraph, c.args, kNoDisplay);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err, "");
        EXPECT_FALSE(fs::exists(out));
    }
}
