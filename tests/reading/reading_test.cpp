/*
 * Checks how text becomes curves in a Document: the tests feed strings, files and clipboard text
 * to the readers and compare the resulting points, error rows, axis limits and messages. The
 * Reading fixture owns the document, the settings and a fake UI port, and its read method hands
 * them to readDataText. Settings therefore have to be set before read, and successive readings add
 * to the same document until resetDocument is called. Two parameterised suites build on the
 * fixture: one runs into the limits that stop a reading, the other writes bytes to temporary files
 * and reads them back. Messages pile up in the fake port, so tests that check a later message
 * clear the list first.
 */
#include "io/reading.h"

#include "fake_uiport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zl;

namespace {

class Reading : public ::testing::Test {
protected:
    void SetUp() override {
        doc = std::make_unique<Document>();
        resetDocument(*doc);
    }
    ReadResult read(const std::string& text) { return readDataText(*doc, state, text, ui); }
    // Curves count from 1, and Initxydata holds the index of a curve's last point, so the loop
    // includes its upper bound. X values are stored for each curve separately, even when curves
    // come from one X column.
    std::vector<float> xs(int curve) const {
        std::vector<float> v;
        for (int k = curveFirstPoint(*doc, curve); k <= doc->Initxydata[curve]; ++k)
            v.push_back(doc->Xdata[k]);
        return v;
    }
    std::vector<float> ys(int curve) const {
        std::vector<float> v;
        for (int k = curveFirstPoint(*doc, curve); k <= doc->Initxydata[curve]; ++k)
            v.push_back(doc->Ydata[k]);
        return v;
    }
    // Fills the document with n points in one curve, as if read before.
    void fillPoints(int n) {
        // Filling starts at index 1 and DataKosu is set, not added to, so a call with n above 0
        // belongs on a freshly reset document; a later one would overwrite the points already
        // there. With n = 0 it only appends an empty curve, which CurveMaximum uses.
        for (int k = 1; k <= n; ++k) doc->Xdata[k] = doc->Ydata[k] = float(k);
        doc->DataKosu = int16_t(n);
        appendCurve(*doc, int16_t(n));
    }

    std::unique_ptr<Document> doc;
    ReadingState state;
    zt::FakeUiPort ui;
};

using V = std::vector<float>;

TEST_F(Reading, ThreeColumnsGiveTwoCurvesOnTheFirstColumn) {
    ReadResult r = read("1 10 100\n2 20 200\n3 30 300\n");
    EXPECT_EQ(r.curves, 2);
    EXPECT_FALSE(r.stopped);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(doc->Nseries, 2);
    // Two curves of three points each make 6, since the shared X column is stored once per curve.
    EXPECT_EQ(doc->DataKosu, 6);
    EXPECT_EQ(xs(1), (V{1, 2, 3}));
    EXPECT_EQ(ys(1), (V{10, 20, 30}));
    EXPECT_EQ(xs(2), (V{1, 2, 3}));
    EXPECT_EQ(ys(2), (V{100, 200, 300}));
    EXPECT_EQ(doc->Gridata[1][kMarkKind], 1);
    EXPECT_EQ(doc->ErrorBarFlag[1], 0);
    EXPECT_TRUE(doc->modified);
}

TEST_F(Reading, OneChosenColumnAndAnXColumnOtherThanTheFirst) {
    state.settings.xIndex = 3;
    state.settings.yIndex = 1;
    read("1 10 100\n2 20 200\n");
    ASSERT_EQ(doc->Nseries, 1);
    EXPECT_EQ(xs(1), (V{100, 200}));
    EXPECT_EQ(ys(1), (V{1, 2}));
}

TEST_F(Reading, YOnlyWithAllNumbersAsOneSeries) {
    state.settings.yOnly = -1;
    state.settings.yIndex = -1;
    // With Y index -1 the numbers run on across line ends in reading order, whatever the length of
    // the lines, and X counts 0, 1, 2 and so on by default. The comment line neither adds a number
    // nor advances X.
    read("5 6\n7\n# note\n8 9 10\n");
    ASSERT_EQ(doc->Nseries, 1);
    EXPECT_EQ(xs(1), (V{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ys(1), (V{5, 6, 7, 8, 9, 10}));
}

TEST_F(Reading, YOnlyByColumnWithStartAndStep) {
    state.settings.yOnly = -1;
    state.settings.xStart = 10;
    state.settings.xStep = 0.5f;
    read("1 2\n3 4\n");
    ASSERT_EQ(doc->Nseries, 2); // Y index 0 takes every column, none is X
    EXPECT_EQ(xs(1), (V{10, 10.5f}));
    EXPECT_EQ(ys(1), (V{1, 3}));
    EXPECT_EQ(ys(2), (V{2, 4}));
}

TEST_F(Reading, RowLayoutTakesEveryLineButTheXLine) {
    state.settings.layout = 0;
    // The first line is X. The unreadable x in the second line drops only the point at X = 2; the
    // 30 behind it keeps its place and pairs with X = 3.
    read("1 2 3\n10 x 30\n100 200 300\n");
    ASSERT_EQ(doc->Nseries, 2);
    EXPECT_EQ(xs(1), (V{1, 3}));
    EXPECT_EQ(ys(1), (V{10, 30}));
    EXPECT_EQ(ys(2), (V{100, 200, 300}));
}

TEST_F(Reading, HeaderSkipDecimationLineLimitAndXWindow) {
    state.settings.topskip = 2;
    state.settings.skiplines = 2;
    state.settings.nreadlines = 3;
    // The two 9 9 lines go as header. Of the rest every second line is kept, and the blank line is
    // not counted: kept are 1, 3 and 5. The limit of 3 counts kept lines, not lines passed over;
    // otherwise the reading would end before X = 5.
    read("9 9\n9 9\n1 10\n2 20\n\n3 30\n4 40\n5 50\n6 60\n7 70\n");
    ASSERT_EQ(doc->Nseries, 1);
    EXPECT_EQ(xs(1), (V{1, 3, 5}));

    resetDocument(*doc);
    state.settings = ReadSettings{};
    state.settings.xWindowOn = -1;
    // The window limits are given in reverse order on purpose: they still mean 1.5 to 3, with the
    // end at 3 included.
    state.settings.xWindowLow = 3;
    state.settings.xWindowHigh = 1.5f;
    read("1 10\n2 20\n3 30\n4 40\n");
    EXPECT_EQ(xs(1), (V{2, 3}));
}

TEST_F(Reading, TabsSeparateFieldsUnlessTakenAsBlanks) {
    read("1\t\t3\n2\t\t4\n");
    ASSERT_EQ(doc->Nseries, 1); // the empty middle column gives no curve
    EXPECT_EQ(ys(1), (V{3, 4}));

    resetDocument(*doc);
    // As blanks, the two tabs make a single gap, so the 3 moves from column 3 to column 2, and the
    // Y index has to be 2 to select it.
    state.settings.tabsAsBlanks = -1;
    state.settings.yIndex = 2;
    read("1\t\t3\n2\t\t4\n");
    ASSERT_EQ(doc->Nseries, 1);
    EXPECT_EQ(ys(1), (V{3, 4}));
}

// The parser reports the widest line of each of its calls; a text whose last line is blank or a
// comment must still give its curves.
TEST_F(Reading, WidestLineIsKeptOverAllLines) {
    for (const char* tail : {"\n", "# end\n", "   \n"}) {
        resetDocument(*doc);
        ui.messages.clear();
        ReadResult r = read(std::string("1 2 3\n4 5 6\n") + tail);
        EXPECT_EQ(r.curves, 2) << tail;
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(Reading, SectionMarkersDoNotEndTheReading) {
    // The marker line gives no point and starts no new curve; the points before and after it join
    // in one curve.
    read("1 10\n*DATA 2\n2 20\n");
    ASSERT_EQ(doc->Nseries, 1);
    EXPECT_EQ(xs(1), (V{1, 2}));
}

TEST_F(Reading, MultiplierAndShift) {
    // The order is X multiplier, X shift, Y multiplier, Y shift, and the multiplication comes
    // first: X = 2 gives 2 * 2 + 1 = 5, and Y = 20 gives 20 * 1 + 5 = 25.
    state.mulAdd = {2, 1, 0, 5}; // a Y multiplier of 0 counts as 1
    read("1 10\n2 20\n");
    EXPECT_EQ(xs(1), (V{3, 5}));
    EXPECT_EQ(ys(1), (V{15, 25}));
}

TEST_F(Reading, XErrorColumnsAreNotCurves) {
    state.settings.xErrors = -1;
    // The columns are X, its lower and upper error, then the Y columns. Both curves share the X
    // errors, but each gets its own rows: 2 curves of 2 points fill rows 0 to 3, with curve 2
    // starting at row 2. Slots 0 and 1 of a row hold X errors, slots 2 and 3 Y errors, and a kind
    // not read stays 0.
    read("1 -0.1 0.2 10 100\n2 -0.3 0.4 20 200\n");
    ASSERT_EQ(doc->Nseries, 2);
    EXPECT_EQ(ys(1), (V{10, 20}));
    EXPECT_EQ(ys(2), (V{100, 200}));
    EXPECT_EQ(doc->ErrorBarFlag[1], 1);
    EXPECT_EQ(doc->ErrorBarFlag[2], 1);
    EXPECT_EQ(doc->nErrorBar, 4);
    EXPECT_FLOAT_EQ(doc->ErrorData[1][0], -0.3f);
    EXPECT_FLOAT_EQ(doc->ErrorData[1][1], 0.4f);
    EXPECT_FLOAT_EQ(doc->ErrorData[1][2], 0);
    EXPECT_FLOAT_EQ(doc->ErrorData[2][0], -0.1f); // the second curve's rows follow the first's
}

TEST_F(Reading, YErrorsFollowEachYColumn) {
    state.settings.yErrors = -1;
    // Each Y column brings its own pair of errors behind it, so seven columns make two curves. Row
    // 3 is the second point of the second curve, hence -7.
    read("1 10 -1 2 100 -3 4\n2 20 -5 6 200 -7 8\n");
    ASSERT_EQ(doc->Nseries, 2);
    EXPECT_EQ(ys(1), (V{10, 20}));
    EXPECT_EQ(ys(2), (V{100, 200}));
    EXPECT_EQ(doc->ErrorBarFlag[2], 2);
    EXPECT_FLOAT_EQ(doc->ErrorData[0][2], -1);
    EXPECT_FLOAT_EQ(doc->ErrorData[0][3], 2);
    EXPECT_FLOAT_EQ(doc->ErrorData[3][2], -7);
    EXPECT_FLOAT_EQ(doc->ErrorData[3][0], 0);
}

TEST_F(Reading, BothErrorsAndTheMultiplierScalesThem) {
    state.settings.xErrors = -1;
    state.settings.yErrors = -1;
    state.mulAdd = {10, 5, 2, 1};
    // Errors are lengths, so they take the multiplier but not the shift: the X value becomes 1 *
    // 10 + 5 = 15, while its lower error becomes -0.5 * 10 = -5. The flag value 3 is 1 for X
    // errors plus 2 for Y errors.
    read("1 -0.5 0.5 10 -1 2\n");
    ASSERT_EQ(doc->Nseries, 1);
    EXPECT_EQ(doc->ErrorBarFlag[1], 3);
    EXPECT_EQ(xs(1), (V{15}));
    EXPECT_EQ(ys(1), (V{21}));
    EXPECT_FLOAT_EQ(doc->ErrorData[0][0], -5);
    EXPECT_FLOAT_EQ(doc->ErrorData[0][1], 5);
    EXPECT_FLOAT_EQ(doc->ErrorData[0][2], -2);
    EXPECT_FLOAT_EQ(doc->ErrorData[0][3], 4);
}

// One reading that must be broken off. pointsBefore is the size of a curve placed in the document
// beforehand, 0 for none, and curves is how many new curves are complete before the stop and stay
// in the document.
struct StopCase {
    const char* name;
    std::string text;
    ReadSettings settings;
    int pointsBefore;
    const char* message;
    int curves;
};

std::string lines(int n, const char* line) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line;
    return s;
}

// On is -1 in these settings, not 1.
ReadSettings withErrors(bool x, bool y) {
    ReadSettings s;
    s.xErrors = x ? -1 : 0;
    s.yErrors = y ? -1 : 0;
    return s;
}

class ReadingStops : public Reading, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ReadingStops, WithItsMessage) {
    const StopCase& c = GetParam();
    state.settings = c.settings;
    if (c.pointsBefore) fillPoints(c.pointsBefore);
    // Taken after fillPoints, so the curve placed beforehand is not counted as a result of the
    // reading.
    int before = doc->Nseries;
    ReadResult r = read(c.text);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.curves, c.curves);
    EXPECT_EQ(doc->Nseries, before + c.curves);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].type, MB_OK | MB_ICONEXCLAMATION);
    // The wait cursor has to be off while the message is up, and the depth has to be back at 0
    // once the reading returns.
    EXPECT_FALSE(ui.messages[0].waitCursorOn);
    EXPECT_EQ(ui.waitDepth, 0);
}

// The sizes lie just past one limit while keeping clear of the others: 10667 lines of 3 numbers
// make 32001 numbers, and 14223 lines of 9 fields make 128007 fields, both with fewer than 16000
// lines. PointStoreFull adds 11 points to 15990. With two curves of 6 points the first ends at
// 15996 and stays, while the second would reach 16002 and is refused. In ErrorCountsDiffer the x
// leaves the upper error column one number short.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingStops,
    ::testing::Values(
        StopCase{"NoNumbers", "x y\n\n# none\n", {}, 0, "データがありません", 0},
        StopCase{"Empty", "", {}, 0, "データがありません", 0},
        StopCase{"TooManyLines", lines(16001, "1\n"), {}, 0, "行数が16000以上あり、読めません", 0},
        StopCase{"TooManyNumbers", lines(10667, "1 2 3\n"), {}, 0, "数値の数が32000以上あり、読めません", 0},
        StopCase{"TooManyFields",
                 lines(14223, "a,b,c,d,e,f,g,h,i\n"),
                 {},
                 0,
                 "項目の数が128000以上あり、読めません",
                 0},
        StopCase{"PointStoreFull",
                 "1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n7 7\n8 8\n9 9\n10 10\n11 11\n",
                 {},
                 15990,
                 "データ点の数が16000を越えます\n読み込みを中止します",
                 0},
        StopCase{"PointStoreFullAfterACurve",
                 "1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n",
                 {},
                 15990,
                 "データ点の数が16000を越えます\n読み込みを中止します",
                 1},
        StopCase{"ErrorCountsDiffer", "1 0.1 0.2 10\n2 0.1 x 20\n", withErrors(true, false), 0,
                 "誤差データの数に誤りがあります\n読み込みを中止します", 0},
        StopCase{"PointStoreFullWithErrors", lines(3, "1 0.1 0.2 10\n"), withErrors(true, false), 16000,
                 "データ点の数が16000を越えます\n読み込みを中止します", 0},
        StopCase{"PointStoreNearlyFullWithErrors", lines(11, "1 0.1 0.2 10\n"), withErrors(true, false),
                 15990, "データ点の数が16000を越えます\n読み込みを中止します", 0},
        StopCase{"MoreThan200Errors", lines(201, "1 0.1 0.2 10\n"), withErrors(true, false), 0,
                 "誤差データの合計数が200を越えます\n読み込みを中止します", 0},
        StopCase{"LineTooLong",
                 "1 2\n" + std::string(40000, '1') + "\n",
                 {},
                 0,
                 "1行の文字数が32766を越える行があり、読めません",
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepted side of the limit: 15990 + 10 is exactly 16000, which still fits, whereas one more
// point stops the reading in PointStoreFull.
TEST_F(Reading, TheFirstTenPointsFitBesideFifteenThousandNineHundredNinety) {
    fillPoints(15990);
    ReadResult r = read(lines(10, "1 1\n"));
    EXPECT_EQ(r.curves, 1);
    EXPECT_EQ(doc->DataKosu, 16000);
    EXPECT_TRUE(ui.messages.empty());
}

// The limit of 200 covers the whole document, not one reading: 150 rows are there already, and 51
// more would make 201. The refused reading must leave neither rows nor a curve behind.
TEST_F(Reading, ErrorRowsStopAtTwoHundredOverAllCurves) {
    state.settings = withErrors(true, false);
    std::string text = lines(150, "1 0.1 0.2 10\n");
    read(text);
    ASSERT_EQ(doc->nErrorBar, 150);
    ui.messages.clear();
    ReadResult r = read(lines(51, "1 0.1 0.2 10\n"));
    EXPECT_TRUE(r.stopped);
    ASSERT_EQ(ui.texts(),
              std::vector<std::string>{"誤差データの合計数が200を越えます\n読み込みを中止します"});
    EXPECT_EQ(doc->nErrorBar, 150);
    EXPECT_EQ(doc->Nseries, 1);
}

TEST_F(Reading, CurveMaximum) {
    for (int i = 0; i < 39; ++i) fillPoints(0);
    ASSERT_EQ(doc->Nseries, 39);
    // Two curves are offered with room for one. The first becomes number 40; the second is
    // refused, and its point must be taken back out, which leaves DataKosu at 1 because the 39
    // earlier curves are empty.
    ReadResult r = read("1 2 3\n");
    EXPECT_EQ(r.curves, 1);
    EXPECT_EQ(ui.texts(),
              std::vector<std::string>{"データ系列の数が 40以上になりました\n読み込みを中止します"});
    EXPECT_EQ(doc->Nseries, 40);
    EXPECT_EQ(doc->DataKosu, 1); // the points of the refused curve do not stay

    ui.messages.clear();
    EXPECT_FALSE(checkCurveRoom(*doc, ui));
    EXPECT_EQ(ui.texts(),
              std::vector<std::string>{"グラフの総本数が 40本を越えてしまいます\n 40本以上のグラフは表示"
                                       "できません\n読み込みを中止します"});
    ui.messages.clear();
    // An answer is queued, yet with 40 curves present chooseDataFile returns nothing and never
    // asks for a file, as the empty request list shows.
    ui.openAnswers = {"/x.txt"};
    EXPECT_EQ(chooseDataFile(*doc, ui), std::nullopt);
    EXPECT_TRUE(ui.openRequests.empty());
}

TEST_F(Reading, DataFileDialog) {
    ui.openAnswers = {"/data/a.txt"};
    EXPECT_EQ(chooseDataFile(*doc, ui), "/data/a.txt");
    ASSERT_EQ(ui.openRequests.size(), 1u);
    EXPECT_EQ(ui.openRequests[0].title, "データを開く");
    EXPECT_EQ(ui.openRequests[0].filter,
              "Data Files (*.TXT;*.CSV;*.DAT)|*.TXT;*.CSV;*.DAT|Text File (*.TXT)|*.TXT|"
              "CSV File (*.CSV)|*.CSV|Data File (*.DAT)|*.DAT|All Files (*.*)|*.*|");
    EXPECT_EQ(ui.openRequests[0].filterIndex, 1);
}

// A long file: the parser's 16-bit line count must not wrap round into the header lines again.
TEST_F(Reading, LongFileWithAHeaderReadsToItsEnd) {
    state.settings.topskip = 1;
    state.settings.skiplines = 4;
    std::string text = "x y\n";
    // The 40000 data lines pass the 16-bit maximum of 32767. Every fourth is kept, which gives
    // 10000 points, the last at X = 39996. The limit of 16000 lines does not stop this reading, as
    // only the kept lines come near it.
    for (int i = 0; i < 40000; ++i) text += std::to_string(i) + " 1\n";
    ReadResult r = read(text);
    ASSERT_EQ(r.curves, 1);
    EXPECT_EQ(doc->Ndata[1], 10000);
    EXPECT_EQ(doc->Xdata[doc->Initxydata[1]], 39996);
}

TEST(ReadingSettings, Normalisation) {
    ReadSettings s;
    s.topskip = -3;
    s.nreadlines = -1;
    s.skiplines = 0;
    // Y index -1 has a meaning only in Y-only mode, where it takes all numbers as one series. Here
    // it becomes 0, while further down, with yOnly set, -5 is raised to -1 and no further.
    s.yIndex = -1;
    s.sectionNumber = -2;
    s.xIndex = 0;
    normaliseSettings(s);
    EXPECT_EQ(s.topskip, 0);
    EXPECT_EQ(s.nreadlines, 32767);
    EXPECT_EQ(s.skiplines, 1);
    EXPECT_EQ(s.yIndex, 0);
    EXPECT_EQ(s.sectionNumber, 1);
    EXPECT_EQ(s.xIndex, 1);

    ReadSettings y;
    y.yOnly = -1;
    y.yIndex = -5;
    normaliseSettings(y);
    EXPECT_EQ(y.yIndex, -1);

    MulAdd m{0, 3, 0, 4};
    normaliseMulAdd(m);
    EXPECT_EQ(m.xMul, 1);
    EXPECT_EQ(m.yMul, 1);
    EXPECT_EQ(m.xAdd, 3);
}

TEST_F(Reading, SettingsStayNormalisedForTheNextReading) {
    // The reader normalises the settings held in the state itself, not a private copy, so the
    // value 0 comes back as 32767.
    state.settings.nreadlines = 0;
    read("1 2\n");
    EXPECT_EQ(state.settings.nreadlines, 32767);
}

TEST_F(Reading, AdjustScaleBoxAndTheScalingAfterTheDialog) {
    // The result is true until afterReading has set or checked the axes, then false, and true
    // again after documentWasReset. Opening also puts the multipliers back to their defaults, so a
    // value of 3 does not carry over to the next reading.
    EXPECT_TRUE(openReadingDialog(state, *doc));
    state.mulAdd.xMul = 3;
    EXPECT_TRUE(openReadingDialog(state, *doc));
    EXPECT_EQ(state.mulAdd.xMul, 1);

    // Cleared box: the axes are set from the data.
    takeAdjustScaleBox(state, false);
    read("3 50\n7 60\n");
    // The third argument is the number of curves before the reading, which lets afterReading tell
    // the new curves from the old. When it equals Nseries nothing was added, and the result is
    // false.
    EXPECT_TRUE(afterReading(*doc, state, 0, ui));
    EXPECT_EQ(state.scaleState, 1);
    EXPECT_FLOAT_EQ(doc->XScalemax, 8);
    EXPECT_FLOAT_EQ(doc->YScalemin, 50);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(openReadingDialog(state, *doc));

    // Ticked box: the axes are checked; data that fit leave them.
    takeAdjustScaleBox(state, true);
    read("4 52\n");
    EXPECT_TRUE(afterReading(*doc, state, 1, ui));
    EXPECT_FLOAT_EQ(doc->XScalemax, 8);
    EXPECT_TRUE(ui.messages.empty());

    // Nothing read: nothing to do.
    EXPECT_FALSE(afterReading(*doc, state, doc->Nseries, ui));

    documentWasReset(state);
    resetDocument(*doc);
    EXPECT_TRUE(openReadingDialog(state, *doc));
}

TEST_F(Reading, TickedBoxOnANewDocumentChecksTheResetAxes) {
    takeAdjustScaleBox(state, true);
    // X runs from 400 to 450 against the reset axis that ends at 1000, so the question about small
    // X values appears. The answer No leaves the axis alone, but scaleState still becomes 1.
    read("400 100\n450 900\n");
    ui.answers = {IDNO};
    afterReading(*doc, state, 0, ui);
    EXPECT_EQ(ui.texts(),
              std::vector<std::string>{"データのＸの値が小さすぎます。\nグラフのスケールを調整しますか？"});
    EXPECT_FLOAT_EQ(doc->XScalemax, 1000);
    EXPECT_EQ(state.scaleState, 1);
}

// ---------------------------------------------------------------------------------------------------
// Files as other programs write them.

class ReadingFiles : public Reading {
protected:
    // Puts the bytes into a fresh temporary file and returns its path; TearDown deletes it, also
    // when the test has failed. mkstemp writes the final name into the array, so the name must be
    // a modifiable buffer. The length comes from size(), as UTF-16 samples contain zero bytes, and
    // the leading :: reaches the system call instead of this method.
    std::string write(const std::string& bytes) {
        char name[] = "/tmp/zep_reading_XXXXXX";
        int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        close(fd);
        paths.push_back(name);
        return name;
    }
    void TearDown() override {
        for (auto& p : paths) std::remove(p.c_str());
    }
    std::vector<std::string> paths;
};

struct FileCase {
    const char* name;
    std::string bytes;
};

class FileFormats : public ReadingFiles, public ::testing::WithParamInterface<FileCase> {};

// Each holds the points (1, 10), (2, 20), (3.5, -4) in one curve, behind a header of its kind.
TEST_P(FileFormats, ReadAsTheUserExpects) {
    std::string path = write(GetParam().bytes);
    ReadResult r = readDataFile(*doc, state, path, ui);
    EXPECT_TRUE(ui.texts().empty()) << (ui.messages.empty() ? "" : ui.messages[0].text);
    ASSERT_EQ(r.curves, 1);
    EXPECT_EQ(xs(1), (V{1, 2, 3.5f}));
    EXPECT_EQ(ys(1), (V{10, 20, -4}));
}

// Only for ASCII input: the high byte of each unit is written as zero.
std::string utf16le(const std::string& ascii, bool bom = true) {
    std::string s = bom ? "\xFF\xFE" : "";
    for (char c : ascii) {
        s += c;
        s += '\0';
    }
    return s;
}

std::string utf16be(const std::string& ascii) {
    std::string s = "\xFE\xFF";
    for (char c : ascii) {
        s += '\0';
        s += c;
    }
    return s;
}

// The samples differ in encoding, separator and line end, but hold the same three points. A byte
// order mark directly before the first number must not cost that point, and 2D1 is an exponent
// written with D, meaning 20. Where a digit follows a hex escape the literal is split, because the
// escape would otherwise swallow the digit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileFormats,
    ::testing::Values(FileCase{"CsvCrLf", "time,value\r\n1,10\r\n2,20\r\n3.5,-4\r\n"},
                      FileCase{"CsvUtf8BomNoHeader", "\xEF\xBB\xBF"
                                                     "1,10\r\n2,20\r\n3.5,-4"},
                      FileCase{"CsvUtf8Header", "\xEF\xBB\xBF時間,値\n1,10\n2,20\n3.5,-4\n"},
                      FileCase{"Cp932Header", "\x8E\x9E\x8A\xD4\t\x92\x6C\n1\t10\n2\t20\n3.5\t-4\n"},
                      FileCase{"TabSeparatedCrLf", "x\ty\r\n1\t10\r\n2\t20\r\n3.5\t-4\r\n"},
                      FileCase{"LoneCr", "x y\r1 10\r2 20\r3.5 -4\r"},
                      // Line ends at every place within the eight characters the line ends are
                      // looked for in at once, after lines longer than that.
                      FileCase{"LongLinesMixedEnds", "# \xE6\x99\x82\xE9\x96\x93 and values\r\n"
                                                     "1        10\r2.000000 20.00000\n"
                                                     "3.5   -4.0000\r\n#\n#1234567\r"},
                      FileCase{"Utf16LeTabs", utf16le("x\ty\r\n1\t10\r\n2\t20\r\n3.5\t-4\r\n")},
                      FileCase{"Utf16Be", utf16be("1 10\n2 20\n3.5 -4\n")},
                      FileCase{"CommentsAndExponents",
                               "# x y\n% from a script\n1.0e+00 1.0e+01\n2 2D1\n3.5 -4\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadingFiles, MissingFileShowsTheFileErrorMessage) {
    // The directory is missing as well as the file. Reading and preview show the same message, but
    // reading reports it through stopped and the preview through an empty optional.
    ReadResult r = readDataFile(*doc, state, "/nonexistent/zep/data.txt", ui);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"ファイル名が無効です (Err=76)"});
    ui.messages.clear();
    EXPECT_EQ(previewFile("/nonexistent/zep/data.txt", ui), std::nullopt);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"ファイル名が無効です (Err=76)"});
}

TEST_F(ReadingFiles, PreviewOfAFile) {
    // The byte order mark does not appear in the preview, line ends become CR LF, and the CP932
    // line is still decoded although the file begins with a UTF-8 mark.
    std::string path = write("\xEF\xBB\xBFx,y\n1,2\r\n\x8E\x9E\x8A\xD4\n");
    EXPECT_EQ(previewFile(path, ui), "x,y\r\n1,2\r\n時間\r\n");

    std::string big;
    for (int i = 0; i < 1000; ++i) big += "1234 5678\n"; // 11 characters with CR LF in the preview
    auto p = previewFile(write(big), ui);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->size(), 455u * 11 + std::string("....（以下省略）....").size());
    EXPECT_TRUE(p->ends_with("5678\r\n....（以下省略）...."));
}

TEST(ReadingClipboard, PreviewAndTheEndOfTheText) {
    EXPECT_EQ(previewClipboard("1 2\n3 4\n"), "1 2\n3 4\n");
    std::string big;
    for (int i = 0; i < 1000; ++i) big += "123456789\n";
    std::string p = previewClipboard(big);
    EXPECT_EQ(p, big.substr(0, 5000) + "････（以下省略）････\r\n");
    // Unlike the file preview, the clipboard preview cuts back to the last line end within 5000
    // characters. The second line would cross that mark, so only the first 4996 characters remain.
    std::string odd = std::string(4995, '1') + "\n" + std::string(100, '2');
    EXPECT_EQ(previewClipboard(odd), odd.substr(0, 4996) + "････（以下省略）････\r\n");
    // The explicit length of 9 carries the NUL and the text behind it into the string. The literal
    // is split because \0 followed by 3 would be read as one octal escape.
    EXPECT_EQ(previewClipboard(std::string("1 2\n\0"
                                           "3 4\n",
                                           9)),
              "1 2\n");
    // Exactly one preview long, in one line: all of it, and nothing read past its end.
    auto exact = std::make_unique<char[]>(5000);
    std::fill_n(exact.get(), 5000, '7');
    std::string_view whole(exact.get(), 5000);
    EXPECT_EQ(previewClipboard(whole), std::string(whole));
}

TEST_F(Reading, ClipboardTextEndsAtItsFirstNul) {
    // Length 15 takes in the NUL and the line after it; the point at X = 3 must not appear.
    ReadResult r = readClipboardText(*doc, state,
                                     std::string("1 10\n2 20\0"
                                                 "3 30\n",
                                                 15),
                                     ui);
    EXPECT_EQ(r.curves, 1);
    EXPECT_EQ(xs(1), (V{1, 2}));
}

} // namespace

namespace {

// The wait cursor is shown once for a reading and withdrawn once, also when a message stops it.
TEST(ReadingWaitCursor, ShownAndWithdrawnInPairs) {
    auto doc = std::make_unique<Document>();
    resetDocument(*doc);
    ReadingState state;
    // The texts cover a successful reading, one without numbers and an empty one. A maximum depth
    // of 1 shows that inner calls do not raise the cursor a second time; the fresh port in each
    // round keeps the depths apart.
    for (const char* text : {"1 2\n", "x\n", ""}) {
        zt::FakeUiPort ui;
        readDataText(*doc, state, text, ui);
        EXPECT_EQ(ui.waitMaxDepth, 1) << text;
        EXPECT_EQ(ui.waitDepth, 0) << text;
    }
    zt::FakeUiPort ui;
    readDataFile(*doc, state, "/nonexistent/zep/data.txt", ui);
    EXPECT_EQ(ui.waitDepth, 0);
}

} // namespace
