// zepbatch end to end: the built program run on small fixtures, its exit status, its standard error
// and the graph files it writes.
#include "io/graphfile.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace zl;

namespace {

// ZEP_BIN_DIR and ZEP_FIXTURES must be string literals supplied by the build. kFix already ends in
// a slash, so fixture names are appended to it directly, while path() puts in its own slash.
const std::string kBin = std::string(ZEP_BIN_DIR) + "/zepbatch";
const std::string kFix = std::string(ZEP_FIXTURES) + "/batch/";

using Outcome = zt::ProgramRun;

// Reads in binary mode, so the CR LF line ends that the tests compare arrive unchanged. A file
// that cannot be opened gives an empty string and no failure. On a FIFO it waits for a writer and
// returns once the writing end is closed.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Replaces what the file held. The stream is closed on return, so the bytes are on their way out
// of this process before a test starts the program on them. On a FIFO the open blocks until
// something reads from it.
void spit(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

// Gives each test a fresh directory under /tmp and removes it afterwards, so the tests can reuse
// names such as out.zep without seeing one another's files.
class Batch : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a pointer to a literal. If it fails, the fatal assertion keeps the test body from
        // running.
        char tmpl[] = "/tmp/zep_batch_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    // Symbolic links are removed themselves and not followed, which matters for the tests that
    // leave links and FIFOs here.
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    // Returns the full path of the file it wrote, so a call can stand directly inside an argument
    // list.
    std::string file(const std::string& name, const std::string& bytes) const {
        spit(path(name), bytes);
        return path(name);
    }

    // Runs zepbatch with args and the given standard input, as the user asUser when not 0, in the
    // Japanese locale whose texts the tests pin.
    Outcome run(const std::vector<std::string>& args, const std::string& input = "", uid_t asUser = 0) {
        return zt::runProgram(kBin, args, zt::kJapaneseLocale, input, "", asUser);
    }

    // The graph file written at path, read back.
    std::unique_ptr<Document> graph(const std::string& p) {
        // The document is reset before reading, as the program's own starting state is not
        // otherwise given. The checks below are not fatal: after a failed read the caller still
        // gets a document, so tests assert Nseries before they index a curve.
        auto doc = std::make_unique<Document>();
        resetDocument(*doc);
        LoadResult r = readGraphText(*doc, slurp(p));
        EXPECT_EQ(r.status, 0) << p;
        EXPECT_FALSE(r.damaged) << p;
        return doc;
    }

    std::string dir;
};

// The Y values of one curve, counted from 1. Initxydata holds the index of the curve's last point,
// hence the inclusive bound; a curve whose first point lies beyond its last gives an empty vector.
std::vector<float> ys(const Document& d, int curve) {
    std::vector<float> v;
    for (int k = curveFirstPoint(d, curve); k <= d.Initxydata[curve]; ++k) v.push_back(d.Ydata[k]);
    return v;
}
std::vector<float> xs(const Document& d, int curve) {
    std::vector<float> v;
    for (int k = curveFirstPoint(d, curve); k <= d.Initxydata[curve]; ++k) v.push_back(d.Xdata[k]);
    return v;
}
using V = std::vector<float>;

// Help that was asked for is a success: it goes to standard output with status 0 and leaves
// standard error empty, unlike the usage errors, which go to standard error with status 2.
TEST_F(Batch, HelpPrintsTheUsage) {
    Outcome r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("Usage: zepbatch [reading options] INPUT... [-o OUTPUT]\n")) << r.out;
    for (const char* opt :
         {"--skip", "--lines", "--every",  "--xrange",       "--tabs-as-blanks", "--xcol", "--ycol",
          "--rows", "--yonly", "--xstart", "--xstep",        "--xerr",           "--yerr", "--xmul",
          "--xadd", "--ymul",  "--yadd",   "--no-autoscale", "--template",       "--yes",  "-o FILE"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
    EXPECT_TRUE(r.err.empty());
}

TEST_F(Batch, UsageErrorsExitWithTwo) {
    std::string data = file("a.txt", "1 2\n");
    // In order: no arguments, an unknown option, an option at the end without its value, a value
    // that is no number, a negative count, a column number too large, a range with one end only, a
    // multiplier that is not finite, an output name not ending in .zep, and a value given to a
    // plain switch. The data file itself is readable, so the arguments alone cause the status.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--frobnicate", data},
        {data, "--skip"},
        {"--skip", "x", data},
        {"--skip", "-1", data},
        {"--xcol", "201", data},
        {"--xrange", "1", data},
        {"--xmul", "nan", data},
        {data, "-o", path("out.txt")},
        {"--yes=1", data},
    };
    for (const auto& args : cases) {
        Outcome r = run(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(r.status, 2) << joined;
        EXPECT_TRUE(r.err.starts_with("zepbatch: ")) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
    }
}

TEST_F(Batch, CsvFromASpreadsheetBecomesAGraphFile) {
    std::string out = path("out.zep");
    Outcome r = run({kFix + "excel_utf8.csv", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    // The first reading into a new graph checks the reset axes, and the question takes its default.
    EXPECT_EQ(r.err, "zepbatch: warning: データのＸの値が小さすぎます。\n"
                     "  データのＹの値が小さすぎます。\n"
                     "  グラフのスケールを調整しますか？ [はい]\n");
    // Quiet, the question is answered the same way and not shown.
    for (const char* quiet : {"--quiet", "-q"}) {
        // Quiet must change only what is shown: the graph file has to match the one from the
        // talkative run byte for byte, which also shows that the question got the same answer.
        Outcome q = run({quiet, kFix + "excel_utf8.csv", "-o", path("quiet.zep")});
        EXPECT_EQ(q.status, 0) << q.err;
        EXPECT_EQ(q.err, "") << quiet;
        EXPECT_EQ(slurp(path("quiet.zep")), slurp(out));
    }
    std::string bytes = slurp(out);
    EXPECT_TRUE(bytes.starts_with("ZEP GRAPH DATA\r\n"));
    auto d = graph(out);
    // Fatal, because reading curves 1 and 2 below makes sense only when both exist.
    ASSERT_EQ(d->Nseries, 2);
    EXPECT_EQ(xs(*d, 1), (V{0, 1, 2, 3}));
    // The expected values are exactly representable as float, so whole vectors can be compared
    // with ==.
    EXPECT_EQ(ys(*d, 1), (V{0.5f, 1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(ys(*d, 2), (V{10, 20, 30, 40}));
    // The default answer is yes, so the axes were adjusted: their upper ends are now the largest X
    // (3) and the largest Y (40) of the data.
    EXPECT_FLOAT_EQ(d->XScalemax, 3);
    EXPECT_FLOAT_EQ(d->YScalemax, 40);
}

TEST_F(Batch, ShiftJisTableWithAHeaderAndAnEmptyCell) {
    std::string out = path("out.zep");
    // With --no-autoscale no question is asked, so standard error stays empty even though the
    // graph is new.
    Outcome r = run({"--no-autoscale", kFix + "cp932_table.txt", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    auto d = graph(out);
    ASSERT_EQ(d->Nseries, 1);
    EXPECT_EQ(xs(*d, 1), (V{0, 20, 30}));
    EXPECT_EQ(ys(*d, 1), (V{21.5f, 23, 24.5f}));
    // A cleared box sets the axes from the data alone.
    EXPECT_FLOAT_EQ(d->XScalemin, 0);
    EXPECT_FLOAT_EQ(d->XScalemax, 30);
    // The axis ends lie on whole numbers outside the data: Y runs from 21.5 to 24.5, and the axis
    // from 21 to 25.
    EXPECT_FLOAT_EQ(d->YScalemin, 21);
    EXPECT_FLOAT_EQ(d->YScalemax, 25);
}

TEST_F(Batch, ReadingOptionsApplyToTheInputsAfterThem) {
    std::string out = path("out.zep");
    // The position of --yonly is the point here: it stands after the first yvalues.txt, so that
    // input is still read as X and Y and fails, although the same file later in the list would be
    // accepted.
    Outcome r = run({"--no-autoscale", kFix + "yvalues.txt", "--yonly", "--xstart", "10", "--xstep", "0.5",
                     kFix + "yvalues.txt", "--skip", "1", "--xerr", "--ymul", "2", "--yadd", "1",
                     kFix + "with_errors.txt", "-o", out});
    // The first input, a single column read as X and Y, gives no curve.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zepbatch: error: " + kFix +
                         "yvalues.txt: データがありません\n"
                         "zepbatch: hint: the numbers stand in one column, which is read as X; --yonly reads "
                         "them as Y values\n");
    EXPECT_FALSE(fs::exists(out));

    // Options add up from left to right. --yonly stays in force for with_errors.txt, while --skip,
    // --ymul and --yadd come too late for yvalues.txt.
    r = run({"--yonly", "--xstart", "10", "--xstep", "0.5", kFix + "yvalues.txt", "--skip", "1", "--xerr",
             "--ymul", "2", "--yadd", "1", "--yonly", kFix + "with_errors.txt", "-o", out, "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    auto d = graph(out);
    ASSERT_EQ(d->Nseries, 5); // Y only, every column: 1 from yvalues, 4 columns of with_errors
    // X is made from the start and the step: 10, then 10 + 0.5, 10 + 2 * 0.5 and 10 + 3 * 0.5.
    EXPECT_EQ(xs(*d, 1), (V{10, 10.5f, 11, 11.5f}));
    // Untouched by the later --ymul 2 and --yadd 1, which would have turned 5, 6, 7, 8 into 11,
    // 13, 15, 17.
    EXPECT_EQ(ys(*d, 1), (V{5, 6, 7, 8}));
}

TEST_F(Batch, ErrorColumnsAndTheMultiplier) {
    std::string out = path("out.zep");
    Outcome r =
        run({"--skip", "1", "--xerr", "--xmul", "10", "--yadd", "5", kFix + "with_errors.txt", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    auto d = graph(out);
    ASSERT_EQ(d->Nseries, 1);
    // These are the values after --xmul 10, and the Y values below are those after --yadd 5; each
    // option acts on its own axis only.
    EXPECT_EQ(xs(*d, 1), (V{10, 20, 30}));
    EXPECT_EQ(ys(*d, 1), (V{15, 25, 35}));
    EXPECT_EQ(d->ErrorBarFlag[1], 1);
    EXPECT_EQ(d->nErrorBar, 3);
    // An error bar is kept as signed distances from its point, the lower one negative, and not as
    // positions on the axis.
    EXPECT_FLOAT_EQ(d->ErrorData[2][0], -3);
    EXPECT_FLOAT_EQ(d->ErrorData[2][1], 3);
}

TEST_F(Batch, StandardInputAndRowLayout) {
    std::string out = path("out.zep");
    // "-" names standard input. With --rows each line is one series, so the first line gives the X
    // values and the second the Y values. The range 0:100 holds all three X values, so none is
    // dropped. The input has CR LF line ends.
    Outcome r = run({"--rows", "--xrange", "0:100", "-", "-o", out}, "1 2 3\r\n10 20 30\r\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto d = graph(out);
    ASSERT_EQ(d->Nseries, 1);
    EXPECT_EQ(xs(*d, 1), (V{1, 2, 3}));
    EXPECT_EQ(ys(*d, 1), (V{10, 20, 30}));
}

TEST_F(Batch, AGraphFileIsReadAsADocumentAndWrittenBackUnchanged) {
    std::string out = path("out.zep");
    // A graph file brings its own axes, so no scale question appears, and a load followed by a
    // save must reproduce the file byte for byte.
    Outcome r = run({kFix + "graph_two_points.zep", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(slurp(out), slurp(kFix + "graph_two_points.zep"));

    // Data after it are added to it.
    auto before = graph(out);
    r = run({kFix + "graph_two_points.zep", kFix + "yvalues.txt", "--yonly", "-", "-o", out}, "1\n2\n");
    EXPECT_EQ(r.status, 1); // yvalues.txt alone as X and Y: no curve
    // The same data file with --yonly in front of it: it now gives exactly one more curve. The
    // earlier graph was read into memory before this run wrote to the same path, so the two can
    // still be compared.
    r = run({kFix + "graph_two_points.zep", "--yonly", kFix + "yvalues.txt", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    auto after = graph(out);
    EXPECT_EQ(after->Nseries, before->Nseries + 1);
}

TEST_F(Batch, TemplateComesFirst) {
    std::string out = path("out.zep");
    // The template supplies the settings compared below, and the single curve in the result is the
    // one from yvalues.txt.
    Outcome r = run({"--template", kFix + "template_0_100.zep", "--yonly", kFix + "yvalues.txt", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    auto tmpl = graph(kFix + "template_0_100.zep");
    auto d = graph(out);
    EXPECT_EQ(d->Nseries, 1);
    EXPECT_EQ(d->JikuStyle, tmpl->JikuStyle);
    EXPECT_EQ(d->PT, tmpl->PT);
}

TEST_F(Batch, LeastSquaresLinesAreFittedAfterLoading) {
    // A graph file whose curve of connection 4 carries a stale fit.
    auto d = std::make_unique<Document>();
    resetDocument(*d);
    // Points are numbered from 1. These three, (1, 3), (2, 5) and (3, 7), lie exactly on y = 2x +
    // 1, so the fit has a known answer.
    for (int k = 1; k <= 3; ++k) {
        d->Xdata[k] = float(k);
        d->Ydata[k] = float(2 * k + 1);
    }
    d->DataKosu = 3;
    appendCurve(*d, 3);
    d->Gridata[1][kConnection] = 4;
    // The two 99s stand where the slope and the intercept belong. If the program passed the stored
    // fit through instead of computing it, they would come back in the output.
    d->LSQX[1] = {0, 1, 3, 99, 99};
    std::string in = file("in.zep", graphFileText(*d)), out = path("out.zep");
    Outcome r = run({in, "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    auto back = graph(out);
    // Element 3 is the slope, 2, and element 4 the intercept, 1.
    EXPECT_FLOAT_EQ(back->LSQX[1][3], 2);
    EXPECT_FLOAT_EQ(back->LSQX[1][4], 1);
}

TEST_F(Batch, MessagesStopTheWorkAndNothingIsWritten) {
    std::string out = path("out.zep");
    // A graph file that claims more curves than a graph can hold.
    std::string text = slurp(kFix + "graph_two_points.zep");
    // Searching with the CR LF in front finds the name only at the start of a line; adding 2 steps
    // over those two characters to the name itself.
    size_t line = text.find("\r\nNseries") + 2;
    size_t eq = text.find('=', line), end = text.find("\r\n", line);
    // Only the text between '=' and the end of the line is replaced, so the rest of the file
    // remains a well-formed graph file and the count alone is wrong.
    text.replace(eq + 1, end - eq - 1, " 99 ");
    // All files named in the table are written while it is being built, before the first run. An
    // expected text that does not end in a newline pins only the start of the message.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err; // the start of standard error
    } cases[] = {
        {"missing",
         {path("none.txt"), "-o", out},
         "zepbatch: error: " + path("none.txt") + ": 指定したファイルは存在しません\n"},
        {"a warning stays one when a later message stops the work",
         {kFix + "excel_utf8.csv", path("none.txt"), "-o", out},
         "zepbatch: warning: データのＸの値が小さすぎます。\n"
         "  データのＹの値が小さすぎます。\n"
         "  グラフのスケールを調整しますか？ [はい]\n"
         "zepbatch: error: " +
             path("none.txt") + ": 指定したファイルは存在しません\n"},
        {"missing figure",
         {kFix + "graph_two_points.zep", "--figure", path("none.wmf"), "-o", out},
         "zepbatch: error: " + path("none.wmf") + ": 指定したファイルは存在しません\n"},
        {"missing folder",
         {path("no/none.txt"), "-o", out},
         "zepbatch: error: " + path("no/none.txt") + ": 指定したファイルは存在しません\n"},
        {"directory", {dir, "-o", out}, "zepbatch: error: " + dir + ": "},
        {"no numbers",
         {file("t.txt", "a b\nc d\n"), "-o", out},
         "zepbatch: error: " + path("t.txt") + ": データがありません"},
        {"not a graph template",
         {"--template", file("t2.txt", "1 2\n"), "-o", out},
         "zepbatch: error: " + path("t2.txt") + ": Zep-Graph のデータではありません"},
        {"damaged graph file",
         {file("bad.zep", text), "-o", out},
         "zepbatch: error: " + path("bad.zep") + ": "},
        {"no output", {kFix + "graph_two_points.zep"}, "zepbatch: error: nothing written"},
        {"unwritable output",
         {kFix + "graph_two_points.zep", "-o", path("no/such/dir/out.zep")},
         "zepbatch: error: " + path("no/such/dir/out.zep") + ": 指定したファイルは存在しません\n"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args);
        // Status 1 means the arguments were understood but the work failed; wrong usage gives 2.
        EXPECT_EQ(r.status, 1) << c.name << ": " << r.err;
        EXPECT_TRUE(r.err.starts_with(c.err)) << c.name << ": " << r.err;
        // The cases share this path, so a file left by one of them would also fail those after it.
        // It covers the case where a good input was loaded before the bad one.
        EXPECT_FALSE(fs::exists(out)) << c.name;
    }
}

// The graph's messages speak the language of the locale, as the window's do, or of --lang; the usage
// errors are English in both.
TEST_F(Batch, TheLocaleChoosesTheLanguageOfTheMessages) {
    const std::vector<std::string> en = zt::kEnglishLocale, ja = zt::kJapaneseLocale;
    const std::string missing = path("none.txt"), out = path("out.zep");
    const std::vector<std::string> bad = {missing, "-o", out}, csv = {kFix + "excel_utf8.csv", "-o", out},
                                   stdinput = {"-", "-o", out};
    const std::string badEn = "zepbatch: error: " + missing + ": The file does not exist\n",
                      badJa = "zepbatch: error: " + missing + ": 指定したファイルは存在しません\n";
    // The cases with their own env name all four variables that choose the language, so none is
    // left to whatever the others happen to be. German shows that a language other than the two
    // falls back to English.
    struct Case {
        const char* name;
        std::vector<std::string> env, args;
        std::string err;
        int status;
    } cases[] = {
        {"question, English", en, csv,
         "zepbatch: warning: The X values of the data are too small.\n"
         "  The Y values of the data are too small.\n"
         "  Adjust the scales of the graph? [Yes]\n",
         0},
        {"question, Japanese", ja, csv,
         "zepbatch: warning: データのＸの値が小さすぎます。\n"
         "  データのＹの値が小さすぎます。\n"
         "  グラフのスケールを調整しますか？ [はい]\n",
         0},
        {"file error, English", en, bad, badEn, 1},
        {"file error, Japanese", ja, bad, badJa, 1},
        {"standard input, English", en, stdinput, "zepbatch: error: (standard input): There are no data\n",
         1},
        {"standard input, Japanese", ja, stdinput, "zepbatch: error: (標準入力): データがありません\n", 1},
        // Qt reads LANGUAGE before the locale, and LC_ALL and LC_MESSAGES before LANG.
        {"LANGUAGE", {"LC_ALL", "LC_MESSAGES", "LANG=en_US.UTF-8", "LANGUAGE=ja"}, bad, badJa, 1},
        {"LC_ALL=C", {"LANGUAGE", "LC_MESSAGES", "LANG=ja_JP.UTF-8", "LC_ALL=C"}, bad, badEn, 1},
        {"LC_MESSAGES", {"LANGUAGE", "LC_ALL", "LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, bad, badJa, 1},
        {"German", {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=de_DE.UTF-8"}, bad, badEn, 1},
        // --lang wins over the locale.
        {"--lang en", ja, {"--lang", "en", missing, "-o", out}, badEn, 1},
        {"--lang=ja", en, {"--lang=ja", missing, "-o", out}, badJa, 1},
        {"--lang fr",
         ja,
         {"--lang", "fr", missing},
         "zepbatch: --lang takes ja or en, not 'fr'\nTry 'zepbatch --help'.\n",
         2},
        {"usage error, Japanese",
         ja,
         {"--frobnicate"},
         "zepbatch: unknown option '--frobnicate'\nTry 'zepbatch --help'.\n",
         2},
    };
    for (const Case& c : cases) {
        // Standard input holds no numbers; only the cases reading "-" read it.
        Outcome r = zt::runProgram(kBin, c.args, c.env, "a b\n");
        EXPECT_EQ(r.status, c.status) << c.name;
        // Compared whole and not by its start, so an extra line or a text left in the other
        // language fails the case.
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

TEST_F(Batch, TooManyCurvesStopWithTheCurveMaximum) {
    std::string wide;
    // Writes 46 columns, 0 to 45. The first is read as X, which leaves 45 curves, more than a
    // graph takes.
    for (int c = 0; c <= 45; ++c) wide += std::to_string(c) + " ";
    wide += "\n";
    std::string data = file("wide.txt", wide + wide);
    Outcome r = run({data, "-o", path("out.zep")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "zepbatch: error: " + data + ": データ系列の数が 40以上になりました\n  読み込みを中止します\n");
}

// Inputs that can be read only once: a FIFO, and a graph file on standard input.
TEST_F(Batch, InputsAreReadOnce) {
    std::string fifo = path("data.fifo"), out = path("out.zep");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Should the program close the FIFO early, writing to it would raise SIGPIPE and end the whole
    // test process; ignored, the write merely fails. The setting lasts beyond this test.
    std::signal(SIGPIPE, SIG_IGN);
    // Opening a FIFO for writing blocks until a reader opens it, so the writer needs its own
    // thread while the program runs. The bytes come once only: a program that opened the file a
    // second time would find no writer.
    std::thread writer([&] { spit(fifo, "1 10\n2 20\n3 30\n"); });
    Outcome r = run({fifo, "-o", out});
    writer.join();
    EXPECT_EQ(r.status, 0) << r.err;
    // The document returned by graph lives until the end of this statement, and ys returns a copy
    // of the values, so nothing refers to it afterwards.
    EXPECT_EQ(ys(*graph(out), 1), (V{10, 20, 30}));

    std::string graphText = slurp(kFix + "graph_two_points.zep");
    // Standard input has no file name to go by, so the content has to show that this is a graph.
    r = run({"-", "-o", out}, graphText);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(out), graphText);
}

// Outputs that are not regular files are written into, never replaced; a dangling link makes its
// file; a long name saves.
TEST_F(Batch, OutputsOntoSpecialNames) {
    std::string fifo = path("out.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // The FIFO is reached through a link because an output name has to end in .zep.
    ASSERT_EQ(symlink(fifo.c_str(), path("out.zep").c_str()), 0);
    std::signal(SIGPIPE, SIG_IGN);
    std::string got;
    std::thread reader([&] { got = slurp(fifo); });
    Outcome r = run({kFix + "graph_two_points.zep", "-o", path("out.zep")});
    // Joining first makes sure that the reader has seen the end of the output and that got is no
    // longer being written when it is compared.
    reader.join();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(got, slurp(kFix + "graph_two_points.zep"));
    // symlink_status looks at the name itself and does not follow links. Saving by renaming a new
    // file over the name would leave a regular file here.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("out.zep"))));

    // The target is relative, so it is resolved from the link's own directory and made.zep appears
    // next to the link. It does not exist until the program saves.
    ASSERT_EQ(symlink("made.zep", path("dangling.zep").c_str()), 0);
    // 246 + 4 = 250 bytes, close to the usual limit of 255 for one file name. A temporary name
    // formed by adding more than 5 bytes to it could not be created.
    std::string longName = path(std::string(246, 'n') + ".zep");
    // One run with two -o options has to write both files.
    r = run({kFix + "graph_two_points.zep", "-o", path("dangling.zep"), "-o", longName});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(path("made.zep")), slurp(kFix + "graph_two_points.zep"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("dangling.zep"))));
    EXPECT_EQ(slurp(longName), slurp(kFix + "graph_two_points.zep"));
}

// Each message names its file; a graph file cut short stops the work; a refused read says so.
TEST_F(Batch, FileMessagesNameTheirFile) {
    std::string out = path("out.zep");
    std::string text = slurp(kFix + "graph_two_points.zep");
    // Cuts 40 bytes ahead of the *YOUSHI line. The header at the start is kept, so the file is
    // still taken for a graph and then found to be damaged.
    std::string cut = file("cut.zep", text.substr(0, text.find("\r\n*YOUSHI") - 40));
    std::string junk = file("junk.wmf", "not a metafile at all, just some text");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"cut graph file",
         {cut, "-o", out},
         "zepbatch: error: " + cut +
             ": グラフファイルに壊れた部分があります\n  読み込めた部分だけを読み込みました\n"},
        {"figure file that is no metafile",
         {"--figure", junk, "-o", out},
         "zepbatch: error: " + junk + ": 指定したファイルはメタファイルではありません\n"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_FALSE(fs::exists(out)) << c.name;
    }

    // No permission to read: root reads anything, so the run is made as another user then.
    std::string secret = file("secret.txt", "1 2\n");
    std::string secretGraph = file("secret.zep", text);
    // Mode 0 on a file does not hinder the clean-up, since removing it depends on the permissions
    // of the directory.
    ASSERT_EQ(chmod(secret.c_str(), 0), 0);
    ASSERT_EQ(chmod(secretGraph.c_str(), 0), 0);
    // mkdtemp makes the directory accessible to its owner only. Without this, another user would
    // be stopped at the directory and never reach the unreadable file.
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    // 0 tells run to keep the current user, which is enough when that is not root.
    uid_t user = geteuid() == 0 ? 65534 : 0;
    // Plain data and a graph file must be refused with the same message; the graph is complete, so
    // its content cannot be the cause.
    for (const std::string& input : {secret, secretGraph}) {
        Outcome r = run({input, "-o", out}, "", user);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.err, "zepbatch: error: " + input + ": ファイルを読み込めません (Err=70)\n");
    }
}

} // namespace
