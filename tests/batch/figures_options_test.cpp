// zepbatch's options for figures that go into a paper: --crop, --transparent, --legend and --name, run
// as a user runs them, the outputs read back.
#include "cp932.h"
#include "io/graphfile.h"
#include "model/document.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sys/stat.h>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string kBin = std::string(ZEP_BIN_DIR) + "/zepbatch";

class BatchFigures : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so the template has to be a writable
        // array.
        char tmpl[] = "/tmp/zep_figures_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        data = path("data.txt");
        // Tabs separate the names in the header, so a name may hold spaces: "position x (mm)" is
        // one name. The first column is x, which leaves two curves. The temporary stream closes at
        // the end of this statement, so the data is on disk before a program reads it.
        std::ofstream(data)
            << "# t (s)\tposition x (mm)\tspeed v (mm/s)\n0\t1\t5\n1\t3\t4\n2\t2\t6\n3\t5\t3\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    zt::ProgramRun run(std::vector<std::string> args) const {
        return zt::runProgram(kBin, args, {"DISPLAY"});
    }
    // The graph a run wrote to out.zep.
    std::unique_ptr<zl::Document> graph() const {
        auto doc = std::make_unique<zl::Document>();
        zl::resetDocument(*doc);
        zl::readGraphText(*doc, zt::readWholeFile(path("out.zep")));
        return doc;
    }
    std::string dir, data;
};

TEST_F(BatchFigures, CropTakesAnOptionalMarginAndCutsEveryPageOutput) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // Null where the command is accepted. Otherwise it is a part of the expected message,
        // which may stop early, as for --crop=-1, where the refused value is left out.
        const char* error;
    } cases[] = {
        {{"--crop"}, true, nullptr},
        {{"--crop", "0"}, true, nullptr},
        {{"--crop=5"}, true, nullptr},
        {{"--crop", "60"}, false, "--crop takes a margin from 0 to 50 mm, not '60'"},
        {{"--crop=-1"}, false, "--crop takes a margin from 0 to 50 mm"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {data, "-o", path("a.png")});
        zt::ProgramRun r = run(args);
        EXPECT_EQ(r.status == 0, c.ok) << c.args[0] << r.err;
        if (c.error) {
            EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        }
    }
    // The same graph without --crop is the measure for the cut. With 1754 pixels across A4's 297
    // mm, the 100 pixels asked for below are about 17 mm.
    zt::ProgramRun sheet = run({data, "-o", path("sheet.png")});
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    zt::ProgramRun r = run({"--crop", "2", data, "-o", path("c.png"), "-o", path("c.svg"), "-o",
                            path("c.pdf"), "-o", path("c.emf"), "-o", path("c.wmf")});
    ASSERT_EQ(r.status, 0) << r.err;
    QImage full(QString::fromStdString(path("sheet.png"))), cut(QString::fromStdString(path("c.png")));
    EXPECT_EQ(full.width(), 1754);
    EXPECT_LT(cut.width(), full.width() - 100);
    EXPECT_LT(cut.height(), full.height() - 100);
    // file_size throws if the file is missing, which also fails the test.
    for (const char* name : {"c.svg", "c.pdf", "c.emf", "c.wmf"})
        EXPECT_GT(fs::file_size(path(name)), 100u) << name;
    // The WMF's placeable header states the cut size: less than A4's 6735 x 4762 units.
    const std::string wmf = zt::readWholeFile(path("c.wmf"));
    // The header stores 16-bit numbers low byte first, right at offset 10 and bottom at 12. For
    // example, bytes 4F 1A give 0x4F + 0x1A * 256 = 6735. Without the casts a byte from 0x80 up
    // could be sign-extended where char is signed, and spoil the result.
    const int right = uint8_t(wmf[10]) | uint8_t(wmf[11]) << 8, bottom = uint8_t(wmf[12]) | uint8_t(wmf[13])
                                                                                                << 8;
    EXPECT_LT(right, 6735 - 300);
    EXPECT_LT(bottom, 4762 - 300);
    // A number that follows --crop is its margin, anything else is left to be an input.
    r = run({"--crop", data, "-o", path("d.png")});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(BatchFigures, TransparentPngHasNoGround) {
    zt::ProgramRun r = run({"--transparent", data, "-o", path("t.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    QImage t(QString::fromStdString(path("t.png")));
    // Checked as well as the pixel, because an image without an alpha channel reads as opaque
    // everywhere.
    EXPECT_TRUE(t.hasAlphaChannel());
    EXPECT_EQ(qAlpha(t.pixel(3, 3)), 0);
}

TEST_F(BatchFigures, LegendOfEveryCurveNamedByTheHeaderOrByName) {
    zt::ProgramRun r = run({data, "--legend", "-o", path("out.zep")});
    ASSERT_EQ(r.status, 0) << r.err;
    auto doc = graph();
    // These two counts are fatal checks because the labels, counted from 1, are read by index
    // next.
    ASSERT_EQ(doc->Nseries, 2);
    ASSERT_EQ(doc->Labelkazu, 2);
    EXPECT_EQ(doc->LabelName[1], "position x (mm)");
    EXPECT_EQ(doc->LabelName[2], "speed v (mm/s)");
    // Top right: the labels' left edges lie in the right half of the axes.
    EXPECT_GT(doc->pMojiX[1], doc->Xyohaku + doc->Xlength / 2);
    // Y grows upwards on the sheet, so a legend at the top has the greater value and one at the
    // bottom the smaller.
    EXPECT_GT(doc->pMojiY[1], doc->Yyohaku + doc->Ylength / 2);

    // --name replaces the name of curve 2 only; curve 1 keeps the one from the header.
    r = run({data, "--legend", "bottom-left", "--name", "2:速度", "-o", path("out.zep")});
    ASSERT_EQ(r.status, 0) << r.err;
    doc = graph();
    EXPECT_EQ(doc->LabelName[1], "position x (mm)");
    // The document holds its text in CP932, so the UTF-8 literal is converted before the bytes are
    // compared.
    EXPECT_EQ(doc->LabelName[2], zp::utf8ToCp932("速度"));
    EXPECT_LT(doc->pMojiX[1], doc->Xyohaku + doc->Xlength / 2);
    EXPECT_LT(doc->pMojiY[1], doc->Yyohaku + doc->Ylength / 2);
}

TEST_F(BatchFigures, LegendNamesFromStandardInputAndAFifo) {
    // Standard input is read once: its header comes from the bytes looked at first.
    const std::string text = zt::readWholeFile(data);
    zt::ProgramRun r = zt::runProgram(kBin, {"-", "--legend", "-o", path("out.zep")}, {"DISPLAY"}, text);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(graph()->LabelName[1], "position x (mm)");
    // Nor is a FIFO opened a second time for its header (that would wait for ever).
    const std::string fifo = path("data.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so the writer needs its own
    // thread while this one runs the program.
    std::thread writer([&] { std::ofstream(fifo) << text; });
    r = run({fifo, "--legend", "-o", path("out.zep")});
    // Joined before the status is checked: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the whole process.
    writer.join();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(graph()->LabelName[2], "speed v (mm/s)");
}

TEST_F(BatchFigures, LegendAndNameMistakesAreTold) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--legend=middle"}, "--legend takes one of top-right, top-left, bottom-right, bottom-left"},
        {{"--name", "x:abc"}, "--name takes N:TEXT"},
        {{"--name", "41:abc"}, "--name takes N:TEXT"},
        {{"--legend", "--name", "3:abc"}, "--name 3: the graph has 2 curves"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {data, "-o", path("out.zep")});
        zt::ProgramRun r = run(args);
        EXPECT_NE(r.status, 0) << c.args[0];
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

} // namespace
