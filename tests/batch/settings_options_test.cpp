// zepbatch's options that change the graph: each option set run on a small data file, and the graph
// file it writes read back; the refusals with their exit status and the message naming the option.
#include "cp932.h"
#include "cp932_twins.h"
#include "draw/text_extents.h"
#include "io/graphfile.h"
#include "model/page_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zl;

namespace {

// A file that is missing or cannot be opened reads as an empty string, so the caller's own
// comparison or search fails rather than this helper. Binary mode keeps each CR LF as it was
// written.
std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Single quotes for the shell, each ' written as '\''.
std::string quoted(const std::string& s) {
    // Inside single quotes the shell treats nothing as special, so only the quote itself needs
    // work: a'b becomes 'a'\''b'. An empty string becomes '', which still reaches the program as
    // an argument.
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Each test works in a directory of its own: SetUp makes it with the data file, run() starts the
// program there, and graphOf() goes on to load what was written. Names in the options can
// therefore be relative.
class SettingOptions : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time, in one
        // process or several, out of each other's files.
        dir = fs::temp_directory_path() / ("zep_settings_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // One X column and two Y columns give two curves over X = 1 to 4. Many expectations rest
        // on these numbers: the untouched X maximum of 4, the message that the graph has 2 curves,
        // and the second curve being exactly y = 10 x.
        write("d.txt", "1 2 10\n2 4 20\n3 5 30\n4 9 40\n");
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before a
    // program started afterwards reads the file.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    // zepbatch run in the temporary directory, in the Japanese locale whose texts the tests pin; its
    // exit status, standard error in err.
    int run(const std::vector<std::string>& args) {
        // The cd makes relative names such as d.txt and out.zep land in the test's directory.
        // LANGUAGE, LC_ALL and LC_MESSAGES would each take precedence over LANG for messages, so
        // they are removed before LANG is set.
        std::string cmd = "cd " + quoted(dir.string()) +
                          " && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8 " +
                          quoted(std::string(ZEP_BIN_DIR) + "/zepbatch");
        for (const auto& a : args) cmd += " " + quoted(a);
        // Standard output is dropped here; a test that needs it builds its own command. The err
        // file is overwritten by each run, so it never mixes the messages of two.
        cmd += " 2>" + quoted(path("err")) + " >/dev/null";
        int ws = std::system(cmd.c_str());
        err = readAll(path("err"));
        // std::system returns a wait status, not an exit code: on Linux an exit code of 2 comes
        // back as 512 and has to be unpacked. The -1 for a shell that did not exit normally
        // matches none of the expected codes.
        return WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
    }
    // The options after the data file, the graph written and read back.
    std::unique_ptr<Document> graphOf(std::vector<std::string> options) {
        // The data file goes in front of the options and the output behind them, since the order
        // of arguments matters to the program: a change given before its input would not act on
        // it.
        options.insert(options.begin(), "d.txt");
        options.insert(options.end(), {"-o", "out.zep"});
        int status = run(options);
        // These are EXPECT checks because ASSERT needs a function that returns void. Several cases
        // of a loop write the same out.zep, so the status is what reveals a failed run when an
        // earlier case's file is still there.
        EXPECT_EQ(status, 0) << err;
        auto doc = std::make_unique<Document>();
        // The reset comes before the reading wherever these tests load a graph file; keep that
        // order when adding another load.
        resetDocument(*doc);
        LoadResult r = readGraphText(*doc, readAll(path("out.zep")));
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.damaged);
        return doc;
    }

    fs::path dir;
    // Standard error of the latest run() call, also through graphOf(). Commands that a test builds
    // by itself leave it unchanged.
    std::string err;
};

// One row of a table test: the options to run, and the check made on the graph that comes back.
// The text in what goes into the trace, so that a failure inside the lambda tells which row it
// belongs to.
struct Case {
    const char* what;
    std::vector<std::string> options;
    // A std::function rather than a plain pointer, because some of the checks capture locals of
    // the test.
    std::function<void(const Document&)> expect;
};

TEST_F(SettingOptions, OptionSetsGiveTheirGraphFile) {
    // The face name as Shift-JIS bytes, the form in which the loaded document holds its Japanese
    // texts. It is spelled in escapes because the Japanese literals passed as options are UTF-8.
    const std::string mincho = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
    const Case cases[] = {
        {"graph keys, in order, the later one winning",
         {"--set", "XScalemin=-5", "--set", "JikuStyle=2", "--set", "JikuStyle=9", "--set", "NMemPMY=2.5"},
         [](const Document& d) {
             EXPECT_EQ(d.XScalemin, -5);
             // JikuStyle was given as 2 and then 9; the 9 shows that a repeated key is allowed and
             // that the last value stands.
             EXPECT_EQ(d.JikuStyle, 9);
             EXPECT_EQ(d.NMemPMY, 2.5f);
         }},
        {"paper keys take effect on the paper",
         {"--set", "PS=1", "--set", "PT=3"},
         [](const Document& d) {
             // PT is a key that was set, while the width and height follow from the paper keys.
             // The paper is otherwise 297 x 210 mm, so a height of 420 shows that the new size was
             // worked out and not just the keys stored.
             EXPECT_EQ(d.PT, 3);
             EXPECT_EQ(d.PaperWidth, 297);
             EXPECT_EQ(d.PaperHeight, 420);
         }},
        {"option and partial magnification keys, with the reader's number forms",
         {"--set", "Opval(10)=6", "--set", "Opval( 12 )=1.5D0", "--set", "LogMemoriMX=3", "--set",
          "Parte(1)=2"},
         [](const Document& d) {
             // The number in brackets is the array index, and blanks around it are accepted, as is
             // an exponent written with D: 1.5D0 reads as 1.5.
             EXPECT_EQ(d.Opval[kOpvalNumberSize], 6);
             EXPECT_EQ(d.Opval[kOpvalNumberGapY], 1.5f);
             EXPECT_EQ(d.LogMemoriMX, 3);
             EXPECT_EQ(d.Parte[1], 2);
         }},
        {"curve styles",
         {"--style", "2:3,1,2,9,4,6"},
         [](const Document& d) {
             // The six values after the colon go to columns 1 to 6 of the curve's row, in the
             // order given; hence j - 1 on the side of the expected values.
             const int16_t want[] = {3, 1, 2, 9, 4, 6};
             for (int j = 1; j <= 6; ++j) EXPECT_EQ(d.Gridata[2][size_t(j)], want[j - 1]) << j;
         }},
        {"a least-squares line through the origin",
         {"--lsq", "1:1.5:3.5:origin"},
         [](const Document& d) {
             // A connection of 4 marks the curve as a least-squares line. Its LSQX row then holds
             // the origin choice in column 0 and the two ends of the fitted range in columns 1 and
             // 2.
             EXPECT_EQ(d.Gridata[1][kConnection], 4);
             EXPECT_EQ(d.LSQX[1][0], 1);
             EXPECT_EQ(d.LSQX[1][1], 1.5f);
             EXPECT_EQ(d.LSQX[1][2], 3.5f);
         }},
        {"a label with its place, size, face and direction",
         {"--label", "E_a = 6^2", "--at", "100,150.5", "--size", "5", "--face", "times", "--angle", "2"},
         [](const Document& d) {
             // Labels count from 1, so index 1 is the first. ASSERT leaves only this lambda: the
             // label is not examined when it is absent, and the remaining cases still run.
             ASSERT_EQ(d.Labelkazu, 1);
             EXPECT_EQ(d.LabelName[1], "E_a = 6^2");
             EXPECT_EQ(d.pMojiX[1], 100);
             EXPECT_EQ(d.pMojiY[1], 150.5f);
             EXPECT_EQ(d.pLabelsize[1], 5);
             EXPECT_EQ(d.afontName[1], "Times New Roman");
             EXPECT_EQ(d.Angle[1], 2);
         }},
        {"axis labels centred on their axes, the Y one upright, both clear of the widest numbers; "
         "Japanese in Shift-JIS",
         {"--set", "Opval(10)=4", "--yaxis", "0:50", "--xlabel", "時間 t (s)", "--ylabel", "x (mm)", "--size",
          "6"},
         [&](const Document& d) {
             ASSERT_EQ(d.Labelkazu, 2);
             EXPECT_EQ(d.LabelName[1], "\x8e\x9e\x8a\xd4 t (s)");
             EXPECT_EQ(d.afontName[1], mincho);
             EXPECT_EQ(d.Angle[1], 0);
             // The --size comes after --ylabel and so belongs to that label alone: the X label has
             // 10 and the Y label 6.
             EXPECT_EQ(d.pLabelsize[1], 10);
             EXPECT_EQ(d.Angle[2], 1);
             EXPECT_EQ(d.pLabelsize[2], 6);
             const std::vector<LabelExtent> ext = measuredLabels(d);
             // The stored place is a corner of the text, so half the measured width is added to
             // reach its middle. For the upright Y label the width runs along the page's Y
             // direction, which is why the next check adds it to pMojiY.
             EXPECT_NEAR(d.pMojiX[1] + ext[1].width / 2, d.Xyohaku + d.Xlength / 2, 0.01);
             EXPECT_NEAR(d.pMojiY[2] + ext[2].width / 2, d.Yyohaku + d.Ylength / 2, 0.01);
             // The X label's top below the numbers, the Y label's side (its top) left of the widest.
             EXPECT_LT(d.pMojiY[1], d.Yyohaku - d.Opval[11] - tickNumberDepth(d, Axis::MX));
             // The widest number counts: "50" against a lone "0".
             auto zeroOnly = std::make_unique<Document>(d);
             zeroOnly->NMCheckMY = -1;
             zeroOnly->MinMFlagMY = -1;
             // Two digits should need about twice the room of one, so a factor of 1.5 tells them
             // apart without depending on exact glyph widths. The comparison uses a copy, which
             // leaves d as it was loaded for the next check.
             EXPECT_GT(tickNumberDepth(d, Axis::MY), 1.5 * tickNumberDepth(*zeroOnly, Axis::MY));
             // Turned upright, the text has its height across the page, so pMojiX plus the height
             // is its right side. That side must lie left of the axis by more than the gap in
             // Opval(12) and the room the numbers take.
             EXPECT_LT(d.pMojiX[2] + ext[2].height, d.Xyohaku - d.Opval[12] - tickNumberDepth(d, Axis::MY));
         }},
        {"a text that reads as an option, given with =",
         {"--label=-x", "--at", "10,10"},
         [](const Document& d) {
             // As a separate word, -x would be taken for an option and not for the label's text;
             // the equals sign removes the doubt. The refusal of --ylabel followed by -o is the
             // other half of this rule.
             ASSERT_EQ(d.Labelkazu, 1);
             EXPECT_EQ(d.LabelName[1], "-x");
         }},
        {"a label at a point of the data, by its bottom centre",
         {"--xaxis", "0:10", "--label", "peak", "--at-data", "5,20", "--anchor", "bottom"},
         [&](const Document& d) {
             ASSERT_EQ(d.Labelkazu, 1);
             const LabelExtent ext = measuredLabels(d)[1];
             const PageGeometry page = pageGeometry(d);
             // The stored corner is the top left, and page Y grows upwards: half the width to the
             // right and one height down gives the bottom centre. That point must be where the
             // loaded graph's own axes place the values 5 and 20.
             EXPECT_NEAR(d.pMojiX[1] + ext.width / 2, axisMap(d, Axis::MX, page).toMm(5), 0.01);
             EXPECT_NEAR(d.pMojiY[1] - ext.height, axisMap(d, Axis::MY, page).toMm(20), 0.01);
         }},
        {"a turned label by its centre: the turn moves the offsets with it",
         {"--label", "turned", "--at", "100,100", "--anchor", "centre", "--angle", "1"},
         [&](const Document& d) {
             const LabelExtent ext = measuredLabels(d)[1];
             // At direction 1 width and height change places: half the height leads to the centre
             // in X and half the width in Y. Offsets left unturned would miss 100,100 whenever the
             // text is not square.
             EXPECT_NEAR(d.pMojiX[1] + ext.height / 2, 100, 0.01);
             EXPECT_NEAR(d.pMojiY[1] + ext.width / 2, 100, 0.01);
         }},
        {"characters the code page holds a look-alike of are taken as it, as the window's entries take them",
         {"--label", "x \u2212 y, 5 \u00b5m, 1\u301c2", "--at", "10,10"},
         [&](const Document& d) {
             ASSERT_EQ(d.Labelkazu, 1);
             EXPECT_EQ(d.LabelName[1],
                       zp::toCp932(zp::fitCp932(QString::fromUtf8("x \u2212 y, 5 \u00b5m, 1\u301c2")).text));
             // The expected text goes through the same conversion, so a question mark put in place
             // of a character would appear on both sides and still compare equal. This check rules
             // that out.
             EXPECT_EQ(d.LabelName[1].find('?'), std::string::npos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The document returned by graphOf() is a temporary that lives until the end of this
        // statement, long enough for the check; a check must not keep a reference to it.
        c.expect(*graphOf(c.options));
    }
}

TEST_F(SettingOptions, AxisRangesBringTheirTicksAndCrossing) {
    const Case cases[] = {
        {"a linear range: pitches of its span, ticks on their multiples, the frame's axes at its ends",
         {"--set", "JikuStyle=3", "--xaxis", "0.5:4.5"},
         [](const Document& d) {
             EXPECT_EQ(d.XScalemin, 0.5f);
             EXPECT_EQ(d.XScalemax, 4.5f);
             EXPECT_EQ(d.NMemPMX, 1);
             EXPECT_EQ(d.LMemPMX, 1);
             // Ticks lie on multiples of the pitch, not on steps counted from the axis end: with
             // 0.2 on 0.5 to 4.5 the first is 0.6 and the last 4.4, and with 1 they are 1 and 4.
             // Fractions such as 0.2 are not exact in binary, hence the tolerant comparison.
             EXPECT_FLOAT_EQ(d.SMemPMX, 0.2f);
             EXPECT_EQ(d.NMemhMX1, 1);
             EXPECT_EQ(d.NMemhMX2, 4);
             EXPECT_FLOAT_EQ(d.SMemhMX1, 0.6f);
             EXPECT_FLOAT_EQ(d.SMemhMX2, 4.4f);
             EXPECT_EQ(d.NMCheckMX, 0);
             EXPECT_EQ(d.JikuCrossX, 0.5f);
             // The secondary axis gets the same numbers, its ticks hidden, as reading data does.
             EXPECT_EQ(d.SXScalemax, 4.5f);
             EXPECT_EQ(d.NMemPSX, 1);
             // In these flags 0 means shown and -1 hidden. Naming the secondary axis itself, as a
             // later case does with --x2axis, gives 0 instead.
             EXPECT_EQ(d.NMCheckSX, -1);
         }},
        {"a reversed range keeps its direction with negative pitches",
         {"--yaxis", "50:0"},
         [](const Document& d) {
             EXPECT_EQ(d.YScalemin, 50);
             EXPECT_EQ(d.YScalemax, 0);
             // First and last tick follow the direction of the axis, so the first is 50 and the
             // last 0. The pitch has to be -10 to lead from one to the other.
             EXPECT_EQ(d.NMemhMY1, 50);
             EXPECT_EQ(d.NMemhMY2, 0);
             EXPECT_EQ(d.NMemPMY, -10);
             EXPECT_EQ(d.JikuCrossY, 50);
         }},
        {"a logarithmic range of less than a decade: 1, 2 and 5 numbered, every mantissa ticked",
         {"--xaxis", "1:8:log"},
         [](const Document& d) {
             EXPECT_EQ(d.LogMemoriMX, 1);
             // On a logarithmic axis this value selects a pattern and is not a distance: 2 goes
             // with numbers at 1, 2 and 5, while the range over decades in the next case gets 10.
             EXPECT_EQ(d.NMemPMX, 2);
             EXPECT_EQ(d.SMemPMX, 1);
             EXPECT_EQ(d.NMemhMX1, 1);
             EXPECT_EQ(d.NMemhMX2, 8);
         }},
        {"a logarithmic range over decades, starting at the first whole mantissa",
         {"--yaxis", "1.5:100:log"},
         [](const Document& d) {
             EXPECT_EQ(d.LogMemoriMY, 1);
             EXPECT_EQ(d.NMemPMY, 10);
             // The axis starts at 1.5, which is no whole mantissa, so the first tick moves up to
             // 2.
             EXPECT_EQ(d.NMemhMY1, 2);
             EXPECT_EQ(d.SMemPMY, 1);
         }},
        {"a secondary axis alone, its ticks shown; the main one untouched",
         {"--x2axis", "0:40"},
         [](const Document& d) {
             EXPECT_EQ(d.SXScalemax, 40);
             EXPECT_EQ(d.NMemPSX, 10);
             EXPECT_EQ(d.NMCheckSX, 0);
             // The 4 is the largest X of the data file, which shows that the range of 0 to 40 did
             // not reach the main axis.
             EXPECT_EQ(d.XScalemax, 4);
         }},
        {"--set after an axis range joins it, as one OK of the forms",
         {"--xaxis", "0:5", "--set", "NMemPMX=2.5"},
         [](const Document& d) {
             // Only the pitch is replaced; the first tick at 0, worked out from the range, stays.
             // The two options are taken together, so a later --set can refine what the range
             // option chose.
             EXPECT_EQ(d.NMemPMX, 2.5f);
             EXPECT_EQ(d.NMemhMX1, 0);
         }},
        {"a logarithmic axis from 0 is corrected as after the axis form: the scale check makes it linear",
         {"--set", "LogMemoriMX=1", "--set", "XScalemin=0"},
         [](const Document& d) {
             EXPECT_EQ(d.LogMemoriMX, 0);
             EXPECT_EQ(d.XScalemin, 0);
             EXPECT_EQ(d.XScalemax, 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.expect(*graphOf(c.options));
    }
    // The set is run again so that err belongs to it whatever case the loop ended with. The
    // correction is a notice and not a refusal: graphOf() still expects status 0.
    graphOf({"--set", "LogMemoriMX=1", "--set", "XScalemin=0"});
    EXPECT_NE(err.find("対数・逆数目盛で、Ｘ≦０のデータがあります。"), std::string::npos) << err;
}

// The means are 2.5 and 5, so the slope is 11 / 5 = 2.2 and the intercept 5 - 5.5 = -0.5. The
// squared residuals add up to 1.8 against a total of 26, so r2 = 1 - 1.8 / 26 = 0.9307692. The rms
// divides by the number of points, not by the degrees of freedom: the square root of 1.8 / 4 is
// 0.6708204.
TEST_F(SettingOptions, FittedLinesArePrintedOneLineACurve) {
    // Curve 1: (1, 2), (2, 4), (3, 5), (4, 9) fits y = 2.2 x - 0.5 with residuals 0.3, 0.1, -1.1, 0.7.
    const std::string line1 =
        "curve=1 slope=2.2 intercept=-0.5 r2=0.9307692 rms=0.6708204 points=4 x=linear y=linear\n";
    const std::string line2 = "curve=2 slope=10 intercept=0 r2=1 rms=0 points=4 x=linear y=linear\n";
    // The reverse of run(): standard output is kept and standard error dropped, so a line that
    // went to the wrong stream is missing from the result.
    auto printed = [&](const std::vector<std::string>& args) {
        std::string cmd =
            "cd " + quoted(dir.string()) + " && " + quoted(std::string(ZEP_BIN_DIR) + "/zepbatch");
        for (const auto& a : args) cmd += " " + quoted(a);
        cmd += " 2>/dev/null >" + quoted(path("out"));
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return readAll(path("out"));
    };
    // The curves are asked for as 2 and then 1 but printed in curve order. --lsq prints its fit
    // without --print-fit, and the a.zep written here is the input of the next three checks.
    EXPECT_EQ(printed({"d.txt", "--lsq", "2:1:4", "--lsq", "1:1:4", "-o", "a.zep"}), line1 + line2);
    // A line of a graph file is printed when asked for; a curve that is no longer a line is not.
    EXPECT_EQ(printed({"a.zep", "--print-fit", "-o", "b.zep"}), line1 + line2);
    // A connection of 0 replaces the stored 4, so curve 2 is no longer a fitted line and drops out
    // of the output.
    EXPECT_EQ(printed({"a.zep", "--style", "2:0,1,0,0,0,0", "--print-fit", "-o", "b.zep"}), line1);
    EXPECT_EQ(printed({"a.zep", "-o", "b.zep"}), "");
    // On logarithmic axes the fit is made in ln x and ln y: y = 2 x^1.5 gives slope 1.5, intercept ln 2.
    write("p.txt", "1 2\n4 16\n9 54\n16 128\n");
    const std::string log =
        printed({"p.txt", "--xaxis", "1:100:log", "--yaxis", "1:1000:log", "--lsq", "1:1:16", "-o", "p.zep"});
    // The comparison stops at rms= because the points fit exactly and what remains is rounding
    // error, whose digits are not worth pinning. The slope and intercept are rounded to seven
    // digits, which hides it.
    EXPECT_TRUE(log.starts_with("curve=1 slope=1.5 intercept=0.6931472 r2=1 rms=")) << log;
    EXPECT_TRUE(log.ends_with(" points=4 x=ln y=ln\n")) << log;
    // With the graph on standard output, the fits go to standard error.
    EXPECT_EQ(printed({"d.txt", "--lsq", "2:1:4", "-o", "-", "--format", "zep"}).substr(0, 14),
              "ZEP GRAPH DATA");
}

TEST_F(SettingOptions, ChangesComeInOrderWithTheInputs) {
    // A change before a graph file input is replaced by it; one after the data is kept.
    ASSERT_EQ(run({"d.txt", "--set", "JikuStyle=5", "-o", "a.zep"}), 0) << err;
    // The arguments are d.txt, the X grid switched on, a.zep, then the Y grid switched on. Loading
    // a.zep replaces the whole graph, which brings JikuStyle 5 and takes the X grid back to 0;
    // only the Y grid's -1 comes after it and survives.
    auto doc = graphOf({"--set", "KoushiXFlag=-1", "a.zep", "--set", "KoushiYFlag=-1"});
    EXPECT_EQ(doc->JikuStyle, 5);
    EXPECT_EQ(doc->KoushiXFlag, 0);
    EXPECT_EQ(doc->KoushiYFlag, -1);
}

// In this table status 2 goes with the English messages about how an option is written or used,
// and status 1 with the Japanese ones, such as those of the axis forms' checks. The message need
// only be a part of standard error.
struct Refusal {
    std::vector<std::string> options;
    int status;
    const char* message;
};

TEST_F(SettingOptions, WrongOptionsNameTheOption) {
    // Some rows differ only in when the fault can be noticed: curve 41 is beyond the fixed limit
    // of 40, while curve 3 is wrong only because this data has two. 1e39 is a well-formed number
    // but exceeds the float range of about 3.4e38, so it is refused like 5x.
    const Refusal cases[] = {
        {{"--set", "Nokey=1"}, 2, "--set Nokey: no such key"},
        {{"--set", "JikuStyle"}, 2, "--set takes KEY=VALUE"},
        {{"--set", "JikuStyle=11"}, 2, "--set JikuStyle takes a whole number from 0 to 10, not '11'"},
        {{"--set", "PT=1.5"}, 2, "--set PT takes a whole number from 0 to 3"},
        {{"--set", "XScalemin=1e39"}, 2, "--set XScalemin takes a number, not '1e39'"},
        {{"--set", "XScalemin=5x"}, 2, "--set XScalemin takes a number, not '5x'"},
        {{"--set", "KoushiXFlag=1"}, 2, "takes -1 (on) or 0 (off)"},
        {{"--set", "Opval(18)=1"}, 2, "Opval(18): no such key"},
        {{"--style", "1:0,1,2"}, 2, "--style takes N:CONN,WIDTH,KIND,MARK,SIZE,COLOUR"},
        {{"--style", "1:0,7,0,0,0,0"}, 2, "--style the width takes 0 to 6, not '7'"},
        {{"--style", "1:5,0,0,0,0,0"}, 2, "a smoothing curve needs its control points"},
        {{"--style", "41:0,0,0,0,0,0"}, 2, "the curve number from 1 to 40"},
        {{"--style", "3:0,0,0,0,0,0"}, 2, "--style 3:0,0,0,0,0,0: the graph has 2 curves, no curve 3"},
        {{"--lsq", "1:2"}, 2, "--lsq takes N:LO:HI or N:LO:HI:origin"},
        {{"--lsq", "1:2:3:through"}, 2, "--lsq takes N:LO:HI"},
        {{"--lsq", "1:2:2"}, 1, "座標軸の範囲で指定して下さい。"},
        {{"--label", "A"}, 2, "--label A: needs --at X,Y"},
        {{"--at", "1,2"}, 2, "--at belongs to a --label"},
        {{"--label", "A", "--at", "1"}, 2, "--at takes X,Y"},
        {{"--label", "A", "--at", "400,10"}, 2, "the place lies outside the paper (297 x 210 mm)"},
        {{"--label", "A", "--at", "1,1", "--size", "60"}, 2, "--size takes a text size from 1 to 50 mm"},
        {{"--label", "A", "--at", "1,1", "--face", "Helvetica"}, 2, "--face takes"},
        {{"--label", "A", "--at", "1,1", "--angle", "8"}, 2, "--angle takes a direction code from 0 to 7"},
        {{"--xlabel", "A", "--angle", "1"}, 2, "--angle belongs to --label"},
        {{"--label", "\xce\xb1\xce\xb2\xe2\x82\xac", "--at", "1,1"},
         1,
         "--label \xce\xb1\xce\xb2\xe2\x82\xac: 文字 「\xe2\x82\xac」(U+20AC) "
         "はグラフファイルに保存できないため、入力できません。"},
        {{"--label", "A", "--at-data", "1"}, 2, "--at-data takes X,Y, values on the main axes"},
        {{"--label", "A", "--at-data", "-100,1"}, 2, "the place lies outside the paper"},
        {{"--label", "A", "--at", "1,1", "--anchor", "middle"}, 2, "--anchor takes top-left, top"},
        {{"--label", "A", "--at", "1,1", "--anchor", "top", "--angle", "4"},
         2,
         "--anchor belongs to a text of direction 0 to 3"},
        {{"--ylabel", "-o", "x.zep"}, 2, "--ylabel needs a value, not the option '-o' (write --ylabel=-o"},
        {{"--style", "1:0,1,0,0,0,9"}, 2, "--style the colour takes 0 to 7, not '9'"},
        // The axis forms' own checks, with their messages.
        {{"--set", "XScalemin=5", "--set", "XScalemax=5"}, 1, "論理座標の値が不適当です"},
        {{"--set", "NMemPMX=0"}, 1, "ピッチの値が不正です"},
        {{"--set", "KoushiXFlag=-1", "--set", "KoushiX=0"}, 1, "格子のピッチの値が不適当です"},
        {{"--set", "Opval(2)=0.5"}, 1, "目盛線の長さは １～４０ mm にして下さい。"},
        {{"--set", "LogMemoriMX=3", "--set", "Parte(0)=20"}, 1, "拡大／縮小率は 0.01～10 の値にしてください"},
        {{"--set", "LogMemoriMX=3", "--set", "Parte(0)=2", "--set", "Parte(2)=2000"},
         1,
         "拡大／縮小の範囲が，座標軸の範囲をはずれています。"},
        {{"--xaxis", "3:3"}, 1, "論理座標の値が不適当です"},
        {{"--xaxis", "1"}, 2, "--xaxis takes LO:HI, LO:HI:log or LO:HI:recip"},
        {{"--yaxis", "1:2:ln"}, 2, "--yaxis takes LO:HI, LO:HI:log or LO:HI:recip"},
        {{"--x2axis", "0:10:log"}, 2, "--x2axis takes LO and HI above 0 on a logarithmic or reciprocal axis"},
    };
    for (const Refusal& c : cases) {
        std::vector<std::string> args{"d.txt"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"-o", "out.zep"});
        EXPECT_EQ(run(args), c.status) << c.options[0] << " " << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // A refused run must leave no graph behind, even when the options before the wrong one
        // were good. Nothing removes out.zep between rows, so one file written by mistake fails
        // every later row too.
        EXPECT_FALSE(fs::exists(path("out.zep"))) << c.options[0];
    }
}

TEST_F(SettingOptions, ScriptsHoldTheSameOptionsAndMessagesNameTheLine) {
    // The first line ends in CR LF and the others in LF, so both have to be accepted. A # starts a
    // comment only outside quotes: it is cut after XScalemax=5 but kept in 'a # b'. Inside double
    // quotes, \" stands for the quotation mark itself.
    write("fig.txt", "# a figure from data\r\n"
                     "d.txt\n"
                     "--set XScalemax=5   # the axis\n"
                     "\n"
                     "--xlabel \"Time \\\"t\\\" (s)\" --size 6\n"
                     "--label 'a # b' --at 20,20\n"
                     "-o out.zep\n");
    ASSERT_EQ(run({"--script", "fig.txt"}), 0) << err;
    Document d;
    resetDocument(d);
    ASSERT_EQ(readGraphText(d, readAll(path("out.zep"))).status, 0);
    EXPECT_EQ(d.XScalemax, 5);
    ASSERT_EQ(d.Labelkazu, 2);
    EXPECT_EQ(d.LabelName[1], "Time \"t\" (s)");
    EXPECT_EQ(d.pLabelsize[1], 6);
    EXPECT_EQ(d.LabelName[2], "a # b");

    const std::pair<std::string, std::string> refusals[] = {
        {"d.txt\n\n--set JikuStyle=12\n", "bad.txt:3: --set JikuStyle takes"},
        {"d.txt\n--bogus\n", "bad.txt:2: unknown option '--bogus'"},
        {"--label \"open\n", "bad.txt:1: a quotation mark is not closed"},
        {"d.txt\n--style 4:0,0,0,0,0,0 -o x.zep\n",
         "bad.txt:2: --style 4:0,0,0,0,0,0: the graph has 2 curves"},
        {"--script bad.txt\n", "bad.txt:1: --script bad.txt: scripts read each other too deep"},
    };
    for (const auto& [text, message] : refusals) {
        // The script is rewritten under the same name in each round, because the expected messages
        // contain bad.txt and one of the scripts reads itself by that name.
        write("bad.txt", text);
        EXPECT_EQ(run({"--script", "bad.txt"}), 2) << text;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    EXPECT_EQ(run({"--script", "missing.txt"}), 2);
    EXPECT_NE(err.find("cannot read the script 'missing.txt'"), std::string::npos) << err;
}

TEST_F(SettingOptions, TheExampleFigureIsMadeFromDataAndOptions) {
    const std::string examples = std::string(ZEP_FIXTURES) + "/../../examples/";
    fs::create_directories(path("examples"));
    // The example is copied into the temporary directory and run from there, so the files it
    // writes stay out of the source tree. The low --dpi keeps its picture small.
    for (const char* f : {"powerlaw.txt", "powerlaw.fig"}) fs::copy_file(examples + f, path("examples/") + f);
    ASSERT_EQ(run({"--script", "examples/powerlaw.fig", "--dpi", "20", "-o", "out.zep"}), 0) << err;
    // The command line names only out.zep, so this picture comes from an output given in the
    // script; outputs from both places are written in one run.
    EXPECT_TRUE(fs::exists(path("powerlaw-options.png")));
    Document d;
    resetDocument(d);
    ASSERT_EQ(readGraphText(d, readAll(path("out.zep"))).status, 0);
    EXPECT_EQ(d.LogMemoriMX, 1);
    EXPECT_EQ(d.YScalemax, 100000);
    EXPECT_EQ(d.Gridata[1][kConnection], 4);
    EXPECT_EQ(d.Labelkazu, 3);
}

TEST_F(SettingOptions, ListKeysAndHelp) {
    // Run without run() because the listing goes to standard output, which run() throws away. No
    // data file is given: the option works by itself.
    std::string cmd =
        quoted(std::string(ZEP_BIN_DIR) + "/zepbatch") + " --list-keys >" + quoted(path("keys"));
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string keys = readAll(path("keys"));
    // The backquotes are part of the search, so a key has to be listed in its own right: without
    // them, XScalemin would also be found inside SXScalemin.
    for (const char* k : {"`XScalemin`", "`LogMemoriMX`", "`JikuStyle`", "`NMemPMX`", "`PT`", "`PS`",
                          "`Opval(10)`", "`Parte(15)`"})
        EXPECT_NE(keys.find(k), std::string::npos) << k;
    cmd = quoted(std::string(ZEP_BIN_DIR) + "/zepbatch") + " --help >" + quoted(path("help"));
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string help = readAll(path("help"));
    // Only the start of each option's entry is looked for, which leaves the descriptions after it
    // free to change.
    for (const char* o : {"--set KEY=VALUE", "--style N:", "--lsq N:", "--label TEXT --at X,Y", "--xlabel",
                          "--ylabel", "--script FILE", "--list-keys"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}

} // namespace
