// The command-line conventions of both programs, run as built: --help and --version without a
// display, wrong command lines, zepbatch's standard output, and the manual pages against --help.
#include "program_dir.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using zt::runProgram;

namespace {

const std::string kBin = ZEP_BIN_DIR;
const std::string kSample = std::string(ZEP_EXAMPLES_DIR) + "/sample.zep";

using CommandLine = zt::ProgramDirTest;

// Without any display, and with a platform that would need one: answering must not start Qt.
const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"};

TEST_F(CommandLine, HelpAndVersionPrintAndEndWithoutAWindow) {
    for (std::string prog : {"zepgraph", "zepbatch"}) {
        SCOPED_TRACE(prog);
        for (std::string opt : {"--help", "-h"}) {
            zt::ProgramRun r = runProgram(kBin + "/" + prog, {opt}, kNoDisplay);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.out.starts_with("Usage: " + prog + " ")) << r.out;
            EXPECT_EQ(r.err, "");
        }
        zt::ProgramRun r = runProgram(kBin + "/" + prog, {"--version"}, kNoDisplay);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, prog + " (Zep-Graph) " ZEP_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(CommandLine, WrongCommandLinesOfZepgraphEndWithStatus2) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x", kSample}, "unknown option '-x'"},
        {{kSample, "--render"}, "--render needs the name of a PNG file"},
        {{"--render=", kSample}, "--render needs the name of a PNG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        zt::ProgramRun r = runProgram(kBin + "/zepgraph", c.args, kNoDisplay);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "zepgraph: " + c.message + "\nTry 'zepgraph --help'.\n");
        EXPECT_EQ(r.out, "");
    }
}

// Qt's own options go to Qt, and after "--" a word that starts with "-" is the graph's name.
TEST_F(CommandLine, ZepgraphLeavesQtItsOptionsAndTakesFileNamesAfterDoubleDash) {
    fs::copy_file(kSample, dir / "-odd.zep");
    zt::ProgramRun r =
        runProgram(kBin + "/zepgraph", {"-platform", "offscreen", "--render", "a.png", "--", "-odd.zep"}, {},
                   "", dir.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::file_size(dir / "a.png") > 0);
}

TEST_F(CommandLine, ZepbatchWritesEachFormatToStandardOutputAsToAFile) {
    // The temporary pages of standard output are made in TMPDIR and must not stay there (Qt keeps its
    // runtime directory there too).
    fs::create_directory(dir / "tmp");
    const std::vector<std::string> env = {"TMPDIR=" + path("tmp")};
    struct Case {
        std::string format;
        std::string head;
        bool sameBytes; // a PDF carries the time it was made
    } cases[] = {
        {"zep", "ZEP GRAPH DATA\r\n", true},
        {"png", "\x89PNG", true},
        {"PNG", "\x89PNG", true},
        {"svg", "<?xml", true},
        {"wmf", "\xD7\xCD\xC6\x9A", true},
        {"emf", std::string("\x01\0\0\0", 4), true},
        {"pdf", "%PDF-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        zt::ProgramRun r = runProgram(kBin + "/zepbatch", {kSample, "-o", "-", "--format", c.format}, env);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out.starts_with(c.head));
        if (c.sameBytes) {
            std::string file = path("page." + c.format);
            ASSERT_EQ(runProgram(kBin + "/zepbatch", {kSample, "-o", file}).status, 0);
            EXPECT_TRUE(r.out == zt::readWholeFile(file)) << "standard output differs from the file";
        }
        for (const auto& e : fs::directory_iterator(dir / "tmp"))
            EXPECT_FALSE(e.path().filename().string().starts_with("zepbatch")) << e.path() << " stays";
    }
}

// Standard output beside a file output, with data read from standard input.
TEST_F(CommandLine, ZepbatchStandardOutputBesideAFile) {
    zt::ProgramRun r = runProgram(
        kBin + "/zepbatch", {"-", "-o", path("g.zep"), "-o", "-", "--format", "zep"}, {}, "1 2\n2 4\n3 9\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, zt::readWholeFile(path("g.zep")));
}

TEST_F(CommandLine, WrongUsesOfStandardOutputEndWithStatus2) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"-o", "-"}, "-o - (standard output) needs --format zep|png|pdf|svg|wmf|emf"},
        {{"-o", "-", "--format", "gif"}, "--format takes one of zep, png, pdf, svg, wmf, emf, not 'gif'"},
        {{"-o", "-", "--format", "a/b.png"},
         "--format takes one of zep, png, pdf, svg, wmf, emf, not 'a/b.png'"},
        {{"--format", "pdf", "-o", "x.png"},
         "--format is the format of -o - (standard output); a file's extension chooses its own"},
        {{"-o", "-", "-o", "-", "--format", "png"}, "-o - (standard output) may be given only once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {kSample};
        args.insert(args.end(), c.args.begin(), c.args.end());
        zt::ProgramRun r = runProgram(kBin + "/zepbatch", args, {}, "", dir.string());
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "zepbatch: " + c.message + "\nTry 'zepbatch --help'.\n");
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

// The options a text names: words that start with "-" and a letter.
std::set<std::string> optionsNamed(const std::string& text) {
    static const std::regex option(R"((^|[\s(\[|,])(--?[a-z](?:[a-z-]*[a-z])?))");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        found.insert((*it)[2]);
    return found;
}

// What a manual page says, without the escapes that roff needs for a dash.
std::string manText(const std::string& page) {
    std::string roff = zt::readWholeFile(std::string(ZEP_MAN_DIR) + "/" + page + ".1"), text;
    for (size_t i = 0; i < roff.size(); ++i) {
        if (roff.compare(i, 2, "\\-") == 0) ++i;
        text += roff[i];
    }
    return text;
}

TEST_F(CommandLine, ManualPagesNameTheOptionsOfHelp) {
    for (std::string prog : {"zepgraph", "zepbatch"}) {
        SCOPED_TRACE(prog);
        std::set<std::string> help = optionsNamed(runProgram(kBin + "/" + prog, {"--help"}).out);
        std::set<std::string> man = optionsNamed(manText(prog));
        ASSERT_GT(help.size(), 3u);
        for (const std::string& o : help) EXPECT_TRUE(man.count(o)) << o << " is not in " << prog << ".1";
        for (const std::string& o : man)
            EXPECT_TRUE(help.count(o)) << o << " of " << prog << ".1 is not in --help";
    }
}

} // namespace
