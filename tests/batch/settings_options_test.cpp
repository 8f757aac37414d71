// zepbatch's options that change the graph: each option set run on a small data file, and the graph
// file it writes read back; the refusals with their exit status and the message naming the option.
#include "io/graphfile.h"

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

std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Single quotes for the shell, each ' written as '\''.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class SettingOptions : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zep_settings_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        write("d.txt", "1 2 10\n2 4 20\n3 5 30\n4 9 40\n");
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    // zepbatch run in the temporary directory; its exit status, standard error in err.
    int run(const std::vector<std::string>& args) {
        std::string cmd =
            "cd " + quoted(dir.string()) + " && " + quoted(std::string(ZEP_BIN_DIR) + "/zepbatch");
        for (const auto& a : args) cmd += " " + quoted(a);
        cmd += " 2>" + quoted(path("err")) + " >/dev/null";
        int ws = std::system(cmd.c_str());
        err = readAll(path("err"));
        return WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
    }
    // The options after the data file, the graph written and read back.
    std::unique_ptr<Document> graphOf(std::vector<std::string> options) {
        options.insert(options.begin(), "d.txt");
        options.insert(options.end(), {"-o", "out.zep"});
        int status = run(options);
        EXPECT_EQ(status, 0) << err;
        auto doc = std::make_unique<Document>();
        resetDocument(*doc);
        LoadResult r = readGraphText(*doc, readAll(path("out.zep")));
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.damaged);
        return doc;
    }

    fs::path dir;
    std::string err;
};

struct Case {
    const char* what;
    std::vector<std::string> options;
    std::function<void(const Document&)> expect;
};

TEST_F(SettingOptions, OptionSetsGiveTheirGraphFile) {
    const std::string mincho = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
    const Case cases[] = {
        {"graph keys, in order, the later one winning",
         {"--set", "XScalemin=-5", "--set", "JikuStyle=2", "--set", "JikuStyle=9", "--set", "NMemPMY=2.5"},
         [](const Document& d) {
             EXPECT_EQ(d.XScalemin, -5);
             EXPECT_EQ(d.JikuStyle, 9);
             EXPECT_EQ(d.NMemPMY, 2.5f);
         }},
        {"paper keys take effect on the paper",
         {"--set", "PS=1", "--set", "PT=3"},
         [](const Document& d) {
             EXPECT_EQ(d.PT, 3);
             EXPECT_EQ(d.PaperWidth, 297);
             EXPECT_EQ(d.PaperHeight, 420);
         }},
        {"option and partial magnification keys, with the reader's number forms",
         {"--set", "Opval(10)=6", "--set", "Opval( 12 )=1.5D0", "--set", "LogMemoriMX=3", "--set",
          "Parte(1)=2"},
         [](const Document& d) {
             EXPECT_EQ(d.Opval[kOpvalNumberSize], 6);
             EXPECT_EQ(d.Opval[kOpvalNumberGapY], 1.5f);
             EXPECT_EQ(d.LogMemoriMX, 3);
             EXPECT_EQ(d.Parte[1], 2);
         }},
        {"curve styles",
         {"--style", "2:3,1,2,9,4,6"},
         [](const Document& d) {
             const int16_t want[] = {3, 1, 2, 9, 4, 6};
             for (int j = 1; j <= 6; ++j) EXPECT_EQ(d.Gridata[2][size_t(j)], want[j - 1]) << j;
         }},
        {"a least-squares line through the origin",
         {"--lsq", "1:1.5:3.5:origin"},
         [](const Document& d) {
             EXPECT_EQ(d.Gridata[1][kConnection], 4);
             EXPECT_EQ(d.LSQX[1][0], 1);
             EXPECT_EQ(d.LSQX[1][1], 1.5f);
             EXPECT_EQ(d.LSQX[1][2], 3.5f);
         }},
        {"a label with its place, size, face and direction",
         {"--label", "E_a = 6^2", "--at", "100,150.5", "--size", "5", "--face", "times", "--angle", "2"},
         [](const Document& d) {
             ASSERT_EQ(d.Labelkazu, 1);
             EXPECT_EQ(d.LabelName[1], "E_a = 6^2");
             EXPECT_EQ(d.pMojiX[1], 100);
             EXPECT_EQ(d.pMojiY[1], 150.5f);
             EXPECT_EQ(d.pLabelsize[1], 5);
             EXPECT_EQ(d.afontName[1], "Times New Roman");
             EXPECT_EQ(d.Angle[1], 2);
         }},
        {"axis labels centred on their axes, the Y one upright; Japanese in Shift-JIS",
         {"--xlabel", "時間 t (s)", "--ylabel", "x (mm)", "--size", "6"},
         [&](const Document& d) {
             ASSERT_EQ(d.Labelkazu, 2);
             EXPECT_EQ(d.LabelName[1], "\x8e\x9e\x8a\xd4 t (s)");
             EXPECT_EQ(d.afontName[1], mincho);
             EXPECT_EQ(d.Angle[1], 0);
             EXPECT_EQ(d.pLabelsize[1], 10);
             // Two characters of 10 mm and six of 5: 50 mm centred on the axis.
             EXPECT_FLOAT_EQ(d.pMojiX[1], d.Xyohaku + d.Xlength / 2 - 25);
             EXPECT_LT(d.pMojiY[1], d.Yyohaku);
             EXPECT_EQ(d.Angle[2], 1);
             EXPECT_EQ(d.pLabelsize[2], 6);
             EXPECT_FLOAT_EQ(d.pMojiY[2], d.Yyohaku + d.Ylength / 2 - 9);
             EXPECT_LT(d.pMojiX[2], d.Xyohaku);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.expect(*graphOf(c.options));
    }
}

TEST_F(SettingOptions, ChangesComeInOrderWithTheInputs) {
    // A change before a graph file input is replaced by it; one after the data is kept.
    ASSERT_EQ(run({"d.txt", "--set", "JikuStyle=5", "-o", "a.zep"}), 0) << err;
    auto doc = graphOf({"--set", "KoushiXFlag=-1", "a.zep", "--set", "KoushiYFlag=-1"});
    EXPECT_EQ(doc->JikuStyle, 5);
    EXPECT_EQ(doc->KoushiXFlag, 0);
    EXPECT_EQ(doc->KoushiYFlag, -1);
}

struct Refusal {
    std::vector<std::string> options;
    int status;
    const char* message;
};

TEST_F(SettingOptions, WrongOptionsNameTheOption) {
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
        {{"--style", "1:0,7,0,0,0,0"}, 2, "線の太さ takes 0 to 6, not '7'"},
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
        {{"--label", "\xce\xb1\xce\xb2\xe2\x82\xac", "--at", "1,1"}, 2, "has no Shift-JIS form"},
    };
    for (const Refusal& c : cases) {
        std::vector<std::string> args{"d.txt"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"-o", "out.zep"});
        EXPECT_EQ(run(args), c.status) << c.options[0] << " " << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(path("out.zep"))) << c.options[0];
    }
}

TEST_F(SettingOptions, ScriptsHoldTheSameOptionsAndMessagesNameTheLine) {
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
    for (const char* f : {"powerlaw.txt", "powerlaw.fig"}) fs::copy_file(examples + f, path("examples/") + f);
    ASSERT_EQ(run({"--script", "examples/powerlaw.fig", "--dpi", "20", "-o", "out.zep"}), 0) << err;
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
    std::string cmd =
        quoted(std::string(ZEP_BIN_DIR) + "/zepbatch") + " --list-keys >" + quoted(path("keys"));
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string keys = readAll(path("keys"));
    for (const char* k : {"`XScalemin`", "`LogMemoriMX`", "`JikuStyle`", "`NMemPMX`", "`PT`", "`PS`",
                          "`Opval(10)`", "`Parte(15)`"})
        EXPECT_NE(keys.find(k), std::string::npos) << k;
    cmd = quoted(std::string(ZEP_BIN_DIR) + "/zepbatch") + " --help >" + quoted(path("help"));
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string help = readAll(path("help"));
    for (const char* o : {"--set KEY=VALUE", "--style N:", "--lsq N:", "--label TEXT --at X,Y", "--xlabel",
                          "--ylabel", "--script FILE", "--list-keys"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}

} // namespace
