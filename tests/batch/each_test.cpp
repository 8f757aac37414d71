// zepbatch --each: many inputs in one run, each written as a single run of it would be, on one worker
// and on several; a failure reported and the others written; the command lines it refuses.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBin = std::string(ZEP_BIN_DIR) + "/zepbatch";

class Each : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zep_each_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // Data files of different curves, and a graph file holding a pasted figure: a graph of its own
        // as a metafile, with a label in a face outside the program's own, which only the system's
        // whole font configuration finds (DejaVu Sans comes with fontconfig).
        for (int i = 1; i <= 7; ++i) {
            std::ofstream f(path("d" + std::to_string(i) + ".txt"));
            for (int k = 0; k < 200; ++k) f << k * 0.05 << ' ' << std::sin(k * 0.05 * i) * i << '\n';
        }
        ASSERT_EQ(run({path("d1.txt"), "--label", "Face", "--at", "50,50", "-o", path("label.zep")}).status,
                  0);
        std::string graph = zt::readWholeFile(path("label.zep"));
        const size_t face = graph.find("= ", graph.find("afontName( 1 )")) + 2;
        ASSERT_NE(face, std::string::npos + 2);
        graph.replace(face, graph.find("\r\n", face) - face, "DejaVu Sans");
        std::ofstream(path("label.zep"), std::ios::binary) << graph;
        ASSERT_EQ(run({path("label.zep"), "-o", path("fig.wmf")}).status, 0);
        ASSERT_EQ(run({path("d2.txt"), "--figure", path("fig.wmf"), "-o", path("figured.zep")}).status, 0);
        fs::create_directory(path("one"));
        fs::create_directory(path("out"));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    zt::ProgramRun run(std::vector<std::string> args) const {
        args.insert(args.begin(), "--yes");
        return zt::runProgram(kBin, args);
    }
    // The inputs of the run: the data files and the graph with its figure after a plain one.
    std::vector<std::string> inputs() const {
        std::vector<std::string> in;
        for (int i = 1; i <= 7; ++i) in.push_back(path("d" + std::to_string(i) + ".txt"));
        in.insert(in.begin() + 3, path("figured.zep"));
        return in;
    }

    fs::path dir_;
};

TEST_F(Each, WritesWhatASingleRunWritesOnOneWorkerAndOnSeveral) {
    const std::vector<std::string> shared = {"--set", "PT=1", "--label", "T", "--at", "20,20"};
    const std::vector<std::string> kinds = {"png", "svg", "zep", "emf", "wmf"};
    for (const std::string jobs : {"1", "3"}) {
        std::vector<std::string> args = {"--each", "-j", jobs};
        for (const std::string& in : inputs()) args.push_back(in);
        args.insert(args.end(), shared.begin(), shared.end());
        // The same names as the single runs' (a metafile holds its own name), in a folder of their own.
        fs::create_directory(path("out" + jobs));
        for (const std::string& k : kinds) args.insert(args.end(), {"-o", path("out" + jobs + "/%n." + k)});
        const zt::ProgramRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const std::string& in : inputs()) {
            const std::string name = fs::path(in).stem().string();
            std::vector<std::string> single = {in};
            single.insert(single.end(), shared.begin(), shared.end());
            for (const std::string& k : kinds)
                single.insert(single.end(), {"-o", path("one/" + name + "." + k)});
            ASSERT_EQ(run(single).status, 0) << name;
            for (const std::string& k : kinds) {
                const std::string got = zt::readWholeFile(path("out" + jobs + "/" + name + "." + k));
                EXPECT_FALSE(got.empty()) << name << "." << k;
                EXPECT_TRUE(got == zt::readWholeFile(path("one/" + name + "." + k)))
                    << name << "." << k << " with -j " << jobs;
            }
        }
    }
}

TEST_F(Each, AFailedInputIsNamedAndTheOthersAreWritten) {
    for (const std::string jobs : {"1", "4"}) {
        const zt::ProgramRun r = run({"--each", "-j", jobs, path("d1.txt"), path("missing.txt"),
                                      path("d2.txt"), path("d3.txt"), "-o", path("out/%n.png")});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(path("missing.txt")), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("1 of 4 inputs were not written"), std::string::npos) << r.err;
        for (const char* name : {"d1", "d2", "d3"})
            EXPECT_TRUE(fs::exists(path(std::string("out/") + name + ".png")));
        EXPECT_FALSE(fs::exists(path("out/missing.png")));
        fs::remove_all(path("out"));
        fs::create_directory(path("out"));
    }
}

TEST_F(Each, RefusesCommandLinesThatCannotNameTheirOutputs) {
    fs::create_directory(path("sub"));
    fs::copy_file(path("d1.txt"), path("sub/d1.txt"));
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--each", path("d1.txt"), "-o", path("out/x.png")}, "names its file by %n"},
        {{"--each", path("d1.txt"), "-o", "-", "--format", "png"}, "cannot take many graphs"},
        {{"--each", path("d1.txt")}, "needs an output pattern"},
        {{"--each", path("d1.txt"), path("sub/d1.txt"), "-o", path("out/%n.png")},
         "would both be written to"},
        {{"--each", "-", "-o", path("out/%n.png")}, "standard input"},
        {{"-j", "2", path("d1.txt"), "-o", path("out/x.png")}, "-j needs --each"},
        {{"--each", "-j", "0", path("d1.txt"), "-o", path("out/%n.png")}, "-j takes a whole number"},
    };
    for (const auto& c : cases) {
        const zt::ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_empty(path("out")));
}

} // namespace
