/*
 * Checks the text that graphFileText produces, without writing a file. A default document shows
 * which sections and keys are always written, and a rich one shows the optional sections, number
 * formats and repeated lines. Most tests decode the text to UTF-8 lines and look them up by their
 * beginning. Column widths and the encoding are checked on the undecoded CP932 bytes instead.
 * Because whole lines are compared, spaces and labels count as part of the format.
 */
#include "graphfile_test_util.h"
#include "io/graphfile.h"
#include "rich_document.h"

#include <gtest/gtest.h>

using namespace zl;
using zt::linesStarting;
using zt::utf8Lines;

namespace {

// Matching is by prefix, so the text must be long enough to be unique: "JikuCrXM" would also find
// JikuCrXM2, while "Xdata( 1 )" does not find "Xdata( 10 )" thanks to the bracket. Several matches
// fail the test but still return the first, so the caller's comparison runs too.
std::string only(const std::vector<std::string>& lines, std::string_view start) {
    auto found = linesStarting(lines, start);
    EXPECT_EQ(found.size(), 1u) << start;
    return found.empty() ? std::string() : found[0];
}

} // namespace

TEST(GraphFileWrite, DefaultDocumentHeaderSectionsAndExampleLines) {
    auto d = std::make_unique<Document>();
    auto lines = utf8Lines(graphFileText(*d));
    // The checks below index lines directly and call back(), so a text that is too short has to
    // stop the test here.
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "ZEP GRAPH DATA");
    EXPECT_EQ(lines[1], "ZEP GRAPH VER 2.00");
    EXPECT_EQ(lines[2], "*GRAPH");
    EXPECT_EQ(lines[3], "XScalemin        :Ｘ軸論理座標最小値                =  0 ");
    EXPECT_EQ(lines[4], "YScalemin        :Ｙ軸論理座標最小値                =  0 ");
    EXPECT_EQ(lines[5], "XScalemax        :Ｘ軸論理座標最大値                =  1000 ");
    // Without figures, boxes, error bars, fits or partial magnification those sections are left out.
    std::vector<std::string> want = {"*GRAPH",     "*YOUSHI", "*OPTION", "*MOJIRETSU",
                                     "*LINEARROW", "*KIGOU",  "*DATA"};
    EXPECT_EQ(zt::sectionHeaders(lines), want);
    // With no points the count is the very last line, so no per-point lines may follow it.
    EXPECT_EQ(lines.back(), "DataKosu         :点の総数                          =  0 ");
    EXPECT_EQ(only(lines, "Labelkazu"), "Labelkazu        :ラベルの数                        =  0 ");
    EXPECT_EQ(only(lines, "Opval( 1 )"), "Opval( 1 ):軸の太さ    =  0.8 ");
    EXPECT_EQ(only(lines, "Opval( 4 )"), "Opval( 4 ):            =  2.7 ");
    // Spacing before a value differs by key: this one has a single space after the equals sign
    // where most numbers have a second one in the place of a minus sign. Compare the 20 here with
    // the 2.7 above.
    EXPECT_EQ(only(lines, "Opval( 17 )"), "Opval( 17 ):下つきの位置= 20 ");
    EXPECT_EQ(only(lines, "PT "), "PT               :紙のサイズ B5(0)/A4(1)/B4(2)/A3(3)=  1 ");
    EXPECT_EQ(only(lines, "MemTypeSY"), "MemTypeSY                        (上-0 下-1)        =  1 ");
    EXPECT_EQ(only(lines, "NMCheckSX"), "NMCheckSX                                           = -1 ");
    EXPECT_EQ(only(lines, "ErrorBarLen"), "ErrorBarLen :  誤差垂直線の長さ =  5 ");
    EXPECT_EQ(only(lines, "KoushiXFlag"), "KoushiXFlag      :格子を打つ  　　　　　　　　　　　=  0 ");
}

TEST(GraphFileWrite, GraphSectionHasEveryKeyOnceInOrder) {
    auto d = std::make_unique<Document>();
    auto lines = utf8Lines(graphFileText(*d));
    std::vector<std::string> keys;
    // The first three lines are the two header lines and *GRAPH itself, so the keys start at index
    // 3 and end before the next section. Cutting at the first space drops label, padding and
    // value.
    for (size_t k = 3; k < lines.size() && lines[k] != "*YOUSHI"; ++k)
        keys.push_back(lines[k].substr(0, lines[k].find(' ')));
    std::vector<std::string> want = {"XScalemin",  "YScalemin",  "XScalemax",   "YScalemax",  "SXScalemin",
                                     "SYScalemin", "SXScalemax", "SYScalemax",  "JikuStyle",  "JikuCrXM",
                                     "JikuCrYM",   "JikuCrXM2",  "JikuCrYM2",   "JikuCrossX", "JikuCrossY",
                                     "KoushiX",    "KoushiY",    "KoushiXFlag", "KoushiYFlag"};
    // The percent sign stands for the axis. The axis loop is the inner one, so each name yields
    // four neighbouring lines: "NMemh%1" gives NMemhMX1, NMemhSX1, NMemhMY1 and NMemhSY1. The 15
    // names make 60 keys.
    for (const char* g :
         {"NMemh%1", "LMemh%1", "SMemh%1", "NMemh%2", "LMemh%2", "SMemh%2", "NMemP%", "LMemP%", "SMemP%",
          "MemType%", "MinMFlag%", "MaxMFlag%", "NMCheck%", "LMCheck%", "SMCheck%"})
        for (const char* axis : {"MX", "SX", "MY", "SY"}) {
            std::string key = g;
            key.replace(key.find('%'), 1, axis);
            want.push_back(key);
        }
    // The LogMemori keys run MX, MY, SX, SY, unlike the axis order above, so they are listed one
    // by one. With these 12 the section has 19 + 60 + 12 = 91 keys.
    for (const char* k : {"leng1ten", "leng2ten", "leng1ha", "leng2ha", "leng1sa", "leng2sa", "LogMemoriMX",
                          "LogMemoriMY", "LogMemoriSX", "LogMemoriSY", "ErrorBarBold", "ErrorBarLen"})
        want.push_back(k);
    EXPECT_EQ(keys, want);
}

TEST(GraphFileWrite, PaddedLinesHaveTheWidthOfTheirFirstLineInShiftJisBytes) {
    auto d = std::make_unique<Document>();
    // The lines stay in CP932 here, because the padding is counted in its bytes. A full-width
    // character takes two bytes there but three in UTF-8, so decoded lines would not line up.
    auto raw = zt::rawLines(graphFileText(*d));
    // The space after the key is part of the match, so a key never finds a longer one that begins
    // with it. A missing key gives an empty line, which has no "= " and therefore fails the width
    // checks.
    auto lineOf = [&](const std::string& key) {
        for (const auto& l : raw)
            if (l.compare(0, key.size() + 1, key + ' ') == 0) return l;
        ADD_FAILURE() << key;
        return std::string();
    };
    struct Pair {
        const char* first;
        // Null means that the name was built at run time and is found in keep.
        const char* padded;
    };
    std::vector<Pair> pairs = {{"leng1ten", "leng2ten"}, {"leng1ha", "leng2ha"}, {"leng1sa", "leng2sa"}};
    static const char* const groups[][2] = {{"NMemhMX1", "NMemh%1"},   {"LMemhMX2", "LMemh%2"},
                                            {"SMemPMX", "SMemP%"},     {"MinMFlagMX", "MinMFlag%"},
                                            {"SMCheckMX", "SMCheck%"}, {"LMemPMX", "LMemP%"}};
    // The built names are kept as strings and looked up by index. Pointers into them stored in
    // pairs could dangle when this vector grows and moves its elements.
    std::vector<std::string> keep;
    for (const auto& g : groups)
        for (const char* axis : {"SX", "MY", "SY"}) {
            std::string key = g[1];
            key.replace(key.find('%'), 1, axis);
            keep.push_back(key);
            pairs.push_back({g[0], nullptr});
        }
    for (size_t k = 0; k < pairs.size(); ++k) {
        std::string first = lineOf(pairs[k].first);
        // The first three pairs carry literal names, so pair 3 belongs to keep[0], which is
        // NMemhSX1. Adding a literal pair above means changing this offset.
        std::string key = pairs[k].padded ? pairs[k].padded : keep[k - 3];
        std::string padded = lineOf(key);
        size_t width = first.find("= ");
        SCOPED_TRACE(key);
        ASSERT_NE(width, std::string::npos);
        EXPECT_EQ(padded.find("= "), width);
        // Up to the equals sign the line may hold only its key and spaces, so a label on a padded
        // line fails even if its width is right.
        EXPECT_EQ(padded.substr(0, width), key + std::string(width - key.size(), ' '));
    }
}

TEST(GraphFileWrite, RichDocumentHasEverySectionInOrder) {
    auto d = zt::richDocument();
    auto lines = utf8Lines(graphFileText(*d));
    // These are the seven sections of a default document plus six optional ones. *BUBUNKAKUDAI
    // comes between *OPTION and *MOJIRETSU; the other five follow *DATA.
    std::vector<std::string> want = {"*GRAPH",     "*YOUSHI", "*OPTION",  "*BUBUNKAKUDAI", "*MOJIRETSU",
                                     "*LINEARROW", "*KIGOU",  "*DATA",    "*LSQX",         "*CurveData",
                                     "*METAPIC",   "*BOX",    "*ErrorBar"};
    EXPECT_EQ(zt::sectionHeaders(lines), want);
}

TEST(GraphFileWrite, RichDocumentLines) {
    auto d = zt::richDocument();
    auto lines = utf8Lines(graphFileText(*d));
    struct Case {
        const char* start;
        const char* line;
    };
    // The table covers the ways values are written. Numbers have at most seven significant digits,
    // as in 3.333333 and 0.5833333, and large ones may switch to an exponent: 125000 stays plain
    // but 1E+08 does not. Texts such as LabelName and afontName get no added trailing space, and a
    // label's own spaces and equals sign are kept as they are.
    const Case cases[] = {
        {"YScalemin", "YScalemin        :Ｙ軸論理座標最小値                =  0.001 "},
        {"YScalemax", "YScalemax        :Ｙ軸論理座標最大値                =  1E+08 "},
        {"XScalemax", "XScalemax        :Ｘ軸論理座標最大値                =  125000 "},
        {"SYScalemax", "SYScalemax       :副Ｙ軸論理座標最大値              =  3.333333 "},
        {"JikuCrossX", "JikuCrossX                                          = -1.5 "},
        {"JikuStyle", "JikuStyle        :軸の種類(0-10)                    =  7 "},
        {"NMemhSY1", "NMemhSY1                                            =  12.5 "},
        {"LogMemoriMX", "LogMemoriMX  : Ｘ軸が対数-1,逆数-2,通常-0           =  3 "},
        {"leng2ha", "leng2ha                                             =  1.75 "},
        {"Yyohakuyoko", "Yyohakuyoko      :横置きの時の左余白                =  33.5 "},
        {"Opval( 14 )", "Opval( 14 ):０を１個のみ= 1 "},
        {"Opval( 10 )", "Opval( 10 ):Font Size  =  12.5 "},
        {"Parte( 0 )", "Parte( 0 ) X軸部分拡大倍率 = -3 "},
        {"Parte( 1 )", "Parte( 1 ) X軸部分拡大min  = -1.5 "},
        {"Parte( 3 )", "Parte( 3 ) X軸 scale 倍率   =  1.5 "},
        {"Parte( 15 )", "Parte( 15 ) Y副軸 scale 倍率   =  19.5 "},
        {"LabelName( 1 )", "LabelName( 1 )   :文字列                            =   前後に空白  "},
        {"LabelName( 3 )", "LabelName( 3 )   :文字列                            = Ｙ軸 = 値"},
        {"pMojiY( 2 )", "pMojiY( 2 )          :文字列の左上のＹ座標              = -6 "},
        {"Angle( 3 )", "Angle( 3 )       :文字の向き (0-7)                  =  6 "},
        {"afontName( 1 )", "afontName( 1 )   :フォント                          = ＭＳ 明朝"},
        {"Honsu", "Honsu            :線、矢印の本数の合計　　　　　　　=  2 "},
        {"pLineX1( 1 )", "pLineX1( 1 )   :線、矢印の座標　　　　　　　　　=  11 "},
        {"pLineY1( 2 )", "pLineY1( 2 ) 　　　　　　　　　　　　　　　　　 = -1.75 "},
        {"pLineX6( 2 )", "pLineX6( 2 )                                    =  62 "},
        {"ArrowType( 2 )", "ArrowType( 2 )   :直線-0 右向き-1 左向き-2 両端-3  = 3 "},
        {"LineStyle( 1 )", "LineStyle( 1 ) :実線-0 点線-1 破線-2 一点鎖線-3 二点鎖線-4= 4 "},
        {"LineColor( 2 )", "LineColor( 2 ) :線／矢印の色                     = 6 "},
        {"pArrowheadlen( 1 )", "pArrowheadlen( 1 )  :矢じりの長さ　　　　　　　　= 30 "},
        {"ArrowWidth( 1 )", "ArrowWidth( 1 )　　:直線、矢印の太さ　　　　　　 = 0.1 "},
        {"KigouShurui( 2 )", "KigouShurui( 2 )     :種類(○-1,□-2,････)      =  13 "},
        {"KigouColor( 1 )", "KigouColor( 1 )      :色　　　　　　            =  6 "},
        {"Nseries", "Nseries          :線の本数                          =  4 "},
        {"DataKosu", "DataKosu         :点の総数                          =  107 "},
        {"Ndata( 2 )", "Ndata( 2 )       :一本の線の中にある点の数          =  25 "},
        {"Initxydata( 4 )", "Initxydata( 4 )  :データの終わり                    =  107 "},
        {"Gridata( 1 , 1 )", "Gridata( 1 , 1 ) :線に関する情報 - 線のつなぎ方     =  0 "},
        {"Gridata( 4 , 6 )", "Gridata( 4 , 6 ) :線に関する情報 - 線／マークの色   =  6 "},
        {"Gridata( 2 , 5 )", "Gridata( 2 , 5 ) :線に関する情報 - マークの大きさ   =  3 "},
        {"Xdata( 1 )", "Xdata( 1 ) = -3.63 "},
        {"Ydata( 107 )", "Ydata( 107 ) =  382.5 "},
        {"LSQX( 2 , 2 )", "LSQX( 2 , 2 ) =  5.25 "},
        {"XCurveData( 0 )", "XCurveData( 0 ) =-0.5 "},
        {"YCurveData( 7 )", "YCurveData( 7 ) = 16.33333 "},
        {"MetaPicCount", "MetaPicCount  図形の個数                  =  2 "},
        {"XMetaPic( 1 )", "XMetaPic( 1 )   Ｘ座標                =  70 "},
        {"SizeMetaPic( 2 )", "SizeMetaPic( 2 ) データのサイズ(byte) =  37 "},
        {"BaiMetaPic( 1 )", "BaiMetaPic( 1 ) 倍率(0.1～5.0)        =  0.5833333 "},
        {"WakuMetaPic( 2 )", "WakuMetaPic( 2 ) 枠線の太さ(mm)       =  0 "},
        {"BoxKazu", "BoxKazu       枠の個数                    =  2 "},
        {"BoxCorner( 1 )", "BoxCorner( 1 )  コーナーの半径        = -3 "},
        {"BoxShadow( 2 )", "BoxShadow( 2 )  影の濃さ(%)           =  100 "},
        {"BoxShadowW( 2 )", "BoxShadowW( 2 ) 影の幅                =  0.5 "},
        {"nErrorBar", "nErrorBar  誤差データの総数    =  70 "},
        {"ErrorBarFlag( 4 )", "ErrorBarFlag( 4 ) 0-なし,1-X,2-Y,3-XY =  3 "},
        {"ErrorData( 0 , 0 )", "ErrorData( 0 , 0 ) =  0.5 "},
        {"ErrorData( 69 , 3 )", "ErrorData( 69 , 3 ) =  69.5 "},
    };
    for (const Case& c : cases) EXPECT_EQ(only(lines, c.start), c.line);
}

TEST(GraphFileWrite, ConditionalLinesFollowTheDocument) {
    auto d = zt::richDocument();
    auto lines = utf8Lines(graphFileText(*d));
    // Partial magnification on main X and secondary Y only.
    auto parte = linesStarting(lines, "Parte(");
    // Each magnified axis writes four lines. Main X has indexes 0 to 3 and secondary Y has 12 to
    // 15, so an axis keeps its numbers even when those before it are left out. parte[4] is
    // therefore Parte( 12 ).
    ASSERT_EQ(parte.size(), 8u);
    EXPECT_EQ(parte[4].rfind("Parte( 12 ) Y副軸部分拡大倍率 = ", 0), 0u) << parte[4];
    // Least squares: three values; smoothing curves: one each.
    auto lsqx = linesStarting(lines, "LSQX(");
    std::vector<std::string> keys;
    // Cutting after the bracket keeps both indexes and drops the value, so the order and the
    // number of lines per curve are compared in one step.
    for (const auto& l : lsqx) keys.push_back(l.substr(0, l.find(')') + 1));
    std::vector<std::string> want = {"LSQX( 2 , 0 )", "LSQX( 2 , 1 )", "LSQX( 2 , 2 )", "LSQX( 3 , 0 )",
                                     "LSQX( 4 , 0 )"};
    EXPECT_EQ(keys, want);
    EXPECT_EQ(linesStarting(lines, "XCurveData(").size(), 8u);
    // Only the curves with error data get a flag line, two of the four here.
    EXPECT_EQ(linesStarting(lines, "ErrorBarFlag(").size(), 2u);
    // X errors of curve 1 (elements 0 and 1), then all four of curve 4.
    EXPECT_EQ(linesStarting(lines, "ErrorData(").size(), 60u * 2 + 10u * 4);
    // Index 59 is the last point of curve 1, which has elements 0 and 1 only. Index 60 is the
    // first of curve 4, so element 2 appears from there on.
    EXPECT_TRUE(linesStarting(lines, "ErrorData( 59 , 2 )").empty());
    EXPECT_EQ(linesStarting(lines, "ErrorData( 60 , 2 )").size(), 1u);
    EXPECT_EQ(linesStarting(lines, "Xdata(").size(), 107u);
    // Four curves with six attributes each make 24 lines.
    EXPECT_EQ(linesStarting(lines, "Gridata(").size(), 24u);
}

TEST(GraphFileWrite, FiguresAsHexLines) {
    auto d = zt::richDocument();
    auto lines = utf8Lines(graphFileText(*d));
    auto start = std::find(lines.begin(), lines.end(), "MetaPicStart");
    ASSERT_NE(start, lines.end());
    // Figure 1: 100 bytes, three lines of 64 digits and one of 8.
    ASSERT_GT(lines.end() - start, 6);
    // A full line holds 32 bytes as two hex digits each. The 100 bytes split into 32 + 32 + 32 +
    // 4, which gives the 8 digits of the last line.
    EXPECT_EQ(start[1].size(), 64u);
    EXPECT_EQ(start[1].substr(0, 8), "010E1B28");
    EXPECT_EQ(start[3].size(), 64u);
    EXPECT_EQ(start[4].size(), 8u);
    EXPECT_EQ(start[5], "MetaPicEnd");
    // The search starts one line further on, as it would otherwise find the first marker again.
    auto second = std::find(start + 1, lines.end(), "MetaPicStart");
    ASSERT_NE(second, lines.end());
    // The line just before the marker is the last property of figure 2, so a figure's properties
    // come directly ahead of its own data.
    EXPECT_EQ(second[-1].substr(0, 16), "WakuMetaPic( 2 )");
    EXPECT_EQ(second[1].size(), 64u);
    // Figure 2 has 37 bytes: 32 fill one line and the other 5 make 10 digits.
    EXPECT_EQ(second[2].size(), 10u);
    EXPECT_EQ(second[3], "MetaPicEnd");
}

TEST(GraphFileWrite, CountsBeyondTheLimitsAreWrittenAsTheirLimits) {
    auto d = std::make_unique<Document>();
    d->Nseries = 300;
    d->DataKosu = 20000;
    d->Labelkazu = 99;
    d->MetaPicCount = 0;
    // A negative count is treated like zero, so the box section is left out rather than written
    // with -4.
    d->BoxKazu = -4;
    auto lines = utf8Lines(graphFileText(*d));
    EXPECT_EQ(only(lines, "Nseries"), "Nseries          :線の本数                          =  40 ");
    EXPECT_EQ(only(lines, "DataKosu"), "DataKosu         :点の総数                          =  16000 ");
    // The number of label lines is limited as well, not just the count: 99 labels are cut to 50,
    // so the writer does not go on past the limit.
    EXPECT_EQ(linesStarting(lines, "LabelName(").size(), 50u);
    EXPECT_TRUE(linesStarting(lines, "BoxKazu").empty());
}

TEST(GraphFileWrite, TextIsShiftJis) {
    auto d = zt::richDocument();
    std::string text = graphFileText(*d);
    // Each of the two characters takes two bytes in CP932, 82 77 and 8E B2. The search in the next
    // line uses the UTF-8 bytes of the same text, so output left undecoded or mixed would fail.
    EXPECT_NE(text.find("\x82\x77\x8E\xB2"), std::string::npos); // "Ｘ軸" in CP932
    EXPECT_EQ(text.find("Ｘ軸"), std::string::npos);             // and not in UTF-8
}
