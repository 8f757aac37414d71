// The command-line conventions of both programs, run as built: --help and --version without a
// display, wrong command lines, zepbatch's standard output, and the manual pages against --help.
#include "program_dir.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
            // Standard error is compared as well, so a mere warning on the way to the right answer
            // fails the test.
            EXPECT_EQ(r.err, "");
        }
        zt::ProgramRun r = runProgram(kBin + "/" + prog, {"--version"}, kNoDisplay);
        EXPECT_EQ(r.status, 0) << r.err;
        // The version macro is a string literal, joined to the literals beside it before the + is
        // applied.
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
        {{"--lang", "fr", kSample}, "--lang takes ja or en"},
        {{kSample, "--lang"}, "--lang takes ja or en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        zt::ProgramRun r = runProgram(kBin + "/zepgraph", c.args, kNoDisplay);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "zepgraph: " + c.message + "\nTry 'zepgraph --help'.\n");
        EXPECT_EQ(r.out, "");
    }
}

// The windows without a display: one line that says so and names what works without one, no abort.
TEST_F(CommandLine, ZepgraphWithoutADisplaySaysSoAndNamesRender) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{kSample}, {}}) {
        zt::ProgramRun r = runProgram(kBin + "/zepgraph", args, kNoDisplay);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err,
                  "zepgraph: no display to show the window on (DISPLAY is not set or cannot be reached); "
                  "zepgraph --render OUT.png GRAPH draws a graph without one\n");
        EXPECT_EQ(r.out, "");
    }
}

// The language of a run: --lang over the choice kept in the settings, that over the locale. A graph
// that is not there is refused in the language chosen.
TEST_F(CommandLine, ZepgraphSpeaksTheLanguageChosen) {
    const std::string japanese = "zepgraph: 指定したファイルは存在しません\n";
    auto refusal = [&](std::vector<std::string> args, const std::string& lang) {
        args.insert(args.end(), {"--render", path("a.png"), path("missing.zep")});
        zt::ProgramRun r = runProgram(
            kBin + "/zepgraph", args,
            {"HOME=" + dir.string(), "XDG_CONFIG_HOME", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=" + lang});
        EXPECT_EQ(r.status, 1);
        return r.err;
    };
    auto english = [&](const std::string& err) {
        return err != japanese && err.starts_with("zepgraph: ") &&
               std::all_of(err.begin(), err.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    EXPECT_EQ(refusal({}, "ja_JP.UTF-8"), japanese);
    EXPECT_TRUE(english(refusal({}, "en_US.UTF-8")));
    EXPECT_TRUE(english(refusal({"--lang", "en"}, "ja_JP.UTF-8")));
    EXPECT_EQ(refusal({"--lang=ja"}, "C"), japanese);
    // The window's choice, kept in the settings.
    fs::create_directories(dir / ".config/zepgraph");
    std::ofstream(dir / ".config/zepgraph/zepgraph.conf") << "[General]\nlanguage=ja\n";
    EXPECT_EQ(refusal({}, "en_US.UTF-8"), japanese);
    EXPECT_TRUE(english(refusal({"--lang", "en"}, "en_US.UTF-8")));
}

// Qt's own options go to Qt, and after "--" a word that starts with "-" is the graph's name.
TEST_F(CommandLine, ZepgraphLeavesQtItsOptionsAndTakesFileNamesAfterDoubleDash) {
    // The graph must be named relative to the working directory, since an absolute path would
    // start with a slash and not put the double dash to the test.
    fs::copy_file(kSample, dir / "-odd.zep");
    zt::ProgramRun r =
        runProgram(kBin + "/zepgraph", {"-platform", "offscreen", "--render", "a.png", "--", "-odd.zep"}, {},
                   "", dir.string());
    EXPECT_EQ(r.status, 0) << r.err;
    // If the picture was not written, file_size throws, which fails the test as well.
    EXPECT_TRUE(fs::file_size(dir / "a.png") > 0);
}

TEST_F(CommandLine, ZepbatchWritesEachFormatToStandardOutputAsToAFile) {
    // The temporary pages of standard output are made in TMPDIR and must not stay there (Qt keeps its
    // runtime directory there too).
    fs::create_directory(dir / "tmp");
    const std::vector<std::string> env = {"TMPDIR=" + path("tmp")};
    // The row with PNG in capitals shows that case does not matter, in the format or in the file's
    // extension. The emf head is built with an explicit length because it contains zero bytes, at
    // which a plain literal would end.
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
        // The second run names a file whose extension chooses the format, and the two outputs must
        // agree byte for byte. For a PDF only the head is checked.
        if (c.sameBytes) {
            std::string file = path("page." + c.format);
            ASSERT_EQ(runProgram(kBin + "/zepbatch", {kSample, "-o", file}).status, 0);
            // A plain truth check keeps the binary contents out of the failure message, which
            // EXPECT_EQ would print.
            EXPECT_TRUE(r.out == zt::readWholeFile(file)) << "standard output differs from the file";
        }
        // The directory is searched after each format, so the trace names the one that left a page
        // behind.
        for (const auto& e : fs::directory_iterator(dir / "tmp"))
            EXPECT_FALSE(e.path().filename().string().starts_with("zepbatch")) << e.path() << " stays";
    }
}

// Standard output beside a file output, with data read from standard input.
TEST_F(CommandLine, ZepbatchStandardOutputBesideAFile) {
    // The first dash stands for the input and the one after -o for the output. The format applies
    // to standard output alone; g.zep goes by its extension. Both come from one run, so the data
    // read once must serve both.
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
        // The program runs in the test's empty directory, so a relative name such as x.png would
        // land there and the check below would find it.
        zt::ProgramRun r = runProgram(kBin + "/zepbatch", args, {}, "", dir.string());
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "zepbatch: " + c.message + "\nTry 'zepbatch --help'.\n");
        EXPECT_EQ(r.out, "");
        // A wrong command line must be refused before anything is written, even when one of its
        // outputs is a proper file name.
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

// The options a text names: words that start with "-" and a letter.
std::set<std::string> optionsNamed(const std::string& text) {
    static const std::regex option(R"((^|[\s(\[|,])(--?[a-z](?:[a-z0-9-]*[a-z0-9])?))");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        found.insert((*it)[2]);
    return found;
}

// What a manual page says, without the escapes that roff needs for a dash.
std::string manText(const std::string& page) {
    std::string roff = zt::readWholeFile(std::string(ZEP_MAN_DIR) + "/" + page + ".1"), text;
    for (size_t i = 0; i < roff.size(); ++i) {
        // On a backslash followed by a dash the index moves to the dash, which is then copied, so
        // "\-\-help" becomes "--help". With the backslashes left in, the options would not be
        // recognised. Other escapes are copied as they are.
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
        // Two empty sets would agree with each other, so this makes sure that options were found
        // in the help text at all.
        ASSERT_GT(help.size(), 3u);
        // The sets are compared in both directions, so an option missing from the manual and one
        // that only the manual knows are each reported by name.
        for (const std::string& o : help) EXPECT_TRUE(man.count(o)) << o << " is not in " << prog << ".1";
        for (const std::string& o : man)
            EXPECT_TRUE(help.count(o)) << o << " of " << prog << ".1 is not in --help";
    }
}

// The formats zepbatch writes, as its refusal of a wrong --format lists them, are those its --help,
// its manual page and its manual list: for --format and as the extensions of -o.
TEST_F(CommandLine, EveryTextOfZepbatchListsTheFormatsItWrites) {
    const std::string refusal = runProgram(kBin + "/zepbatch", {"-o", "-", "--format", "x", "a"}).err;
    const std::string head = "zepbatch: --format takes one of ";
    ASSERT_TRUE(refusal.starts_with(head)) << refusal;
    std::vector<std::string> formats;
    const std::string list = refusal.substr(head.size(), refusal.find(", not '") - head.size());
    for (size_t from = 0; from <= list.size();) {
        size_t comma = list.find(", ", from);
        formats.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        from = comma == std::string::npos ? list.size() + 1 : comma + 2;
    }
    ASSERT_EQ(formats.size(), 6u) << list;

    // The part of a text from the line that starts with start up to the first that starts with end.
    auto part = [](const std::string& text, const std::string& start, const std::string& end) {
        size_t from = text.find(start);
        EXPECT_NE(from, std::string::npos) << start;
        if (from == std::string::npos) return std::string();
        size_t to = text.find(end, from + start.size());
        return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    };
    const std::string help = runProgram(kBin + "/zepbatch", {"--help"}).out;
    const std::string man = manText("zepbatch");
    const std::string md = zt::readWholeFile(std::string(ZEP_EXAMPLES_DIR) + "/../docs/zepbatch.md");
    const std::pair<std::string, std::string> formatTexts[] = {
        {"--help", part(help, "\n  --format", "\n  --")},
        {"zepbatch.1", part(man, ".BI --format", ".TP")},
        {"zepbatch.md", part(md, "`-o -` writes the graph to standard output", "\n\n")},
    };
    const std::pair<std::string, std::string> outputTexts[] = {
        {"--help", part(help, "\n  -o FILE", "\n  -o -")},
        {"zepbatch.1", part(man, ".BI -o \" FILE\"", ".TP")},
        {"zepbatch.md", part(md, "| Extension | Output |", "\n\n")},
    };
    for (const std::string& f : formats) {
        const std::regex word("(^|[^a-z.])" + f + "([^a-z]|$)"), extension("\\." + f + "([^a-z]|$)");
        for (const auto& [name, text] : formatTexts)
            EXPECT_TRUE(std::regex_search(text, word))
                << f << " is not among the --format values of " << name;
        for (const auto& [name, text] : outputTexts)
            EXPECT_TRUE(std::regex_search(text, extension))
                << "." << f << " is not among the outputs of " << name;
    }
}

} // namespace
