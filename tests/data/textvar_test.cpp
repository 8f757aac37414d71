// The data text parser: lines, classes, the field loop in both tab modes, decimation, the stored-line
// limit, capacities and what a call reports.
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace datatest;

// One line of text with its tab mode (0: a tab separates fields, 1: a tab counts as a blank) and
// the fields it must give.
struct FieldCase {
    const char* name;
    std::string text;
    int16_t tabspace;
    Fields fields;
};

// Every text is a single line, so the common checks below hold for all cases. A separator right
// before the line end opens one more, missing field: "1,2,\r\n" gives three. At the end of the
// text that field is dropped, and "1,2," gives two, except for a tab read as a blank, where "1\t"
// still gives two.
TEST(TextVarFields, Table) {
    const FieldCase cases[] = {
        {"comma and blank", "1.0, 2.0\n", 0, {1, 2}},
        {"blanks", "1.0 2.0\n", 0, {1, 2}},
        {"spaced comma", "1.0 , 2.0\n", 0, {1, 2}},
        {"empty middle", "1,,3\n", 0, {1, kMissing, 3}},
        {"leading comma", ",5\n", 0, {kMissing, 5}},
        {"trailing comma before CR LF", "1,2,\r\n", 0, {1, 2, kMissing}},
        {"trailing comma at the end of the text", "1,2,", 0, {1, 2}},
        {"two tabs", "1\t\t3\n", 0, {1, kMissing, 3}},
        {"two tabs as blanks", "1\t\t3\n", 1, {1, 3}},
        {"tab before the line end", "1\t\n", 0, {1, kMissing}},
        {"tab as blank before the line end", "1\t\n", 1, {1, kMissing}},
        {"tab at the end of the text", "1\t", 0, {1}},
        {"tab as blank at the end of the text", "1\t", 1, {1, kMissing}},
        {"blanks before the line end", "1   \n", 0, {1}},
        {"text fields", "x y 3\n", 0, {kMissing, kMissing, 3}},
        {"sign alone", "-\n", 0, {0}},
        {"D exponent", "1.5D3\n", 0, {1500}},
        {"trailing letters", "2e-3x\n", 0, {0.002f}},
        {"hash after a number", "1 # note\n", 0, {1, kMissing, kMissing}},
        {"marker without a blank", "*DATA\n", 0, {kMissing}},
        {"marker not in the first column", " *DATA 1\n", 0, {kMissing, 1}},
        {"leading tab", "\t1\n", 0, {kMissing, 1}},
        {"leading tab as blank", "\t1\n", 1, {1}},
        {"tab before a comma", "1\t,2\n", 1, {1, kMissing, 2}},
        {"separating tab then comma", "1\t,2\n", 0, {1, kMissing, 2}},
        {"comma then blanks", "1,  \n", 0, {1, kMissing}},
        {"blank comma blank", "1 , , 2\n", 0, {1, kMissing, 2}},
        {"CR ends the scan", "1\r2 3\n", 0, {1}},
        {"blanks around", "  1   2  \r\n", 0, {1, 2}},
        {"double-byte text", "\x82\xa0\x82\xa2 5\n", 0, {kMissing, 5}},
        {"number prefixes",
         "12abc 3/4 +5 .5 -.5e1 +-1 1e 1e+ 1d-2 0x10 . -x\n",
         0,
         {12, 3, 5, 0.5f, -5, 0, 1, 1, 0.01f, 0, 0, 0}},
        {"words that look like numbers elsewhere", "inf nan -inf\n", 0, {kMissing, kMissing, 0}},
        {"last line without LF", "7 8", 0, {7, 8}},
    };
    for (const FieldCase& c : cases) {
        open_settings(c.tabspace);
        Table t;
        const int16_t r = t.read(c.text);
        ASSERT_EQ(r, 1) << c.name;
        ASSERT_EQ(t.linecount, 1) << c.name;
        EXPECT_EQ(t.line(0), c.fields) << c.name << ": " << show(t.line(0));
        EXPECT_EQ(t.maxcolumn, int16_t(c.fields.size())) << c.name;
        // The whole text counts as read, including a CR and whatever follows it on the line.
        EXPECT_EQ(t.readchar, int16_t(c.text.size())) << c.name;
    }
}

// Seven physical lines, one stored. The fifth begins with a CR, which ends its scan at once, so it
// counts as blank although "1 2" follows.
TEST(TextVarLines, BlankAndCommentLinesAreNotStored) {
    open_settings();
    Table t;
    const std::string text = "  # note\n% note\n\n  \t \r\n\r1 2\n\t%x\n3\n";
    EXPECT_EQ(t.read(text), 7);
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{3}}));
    EXPECT_EQ(t.physlines, 7);
    EXPECT_EQ(t.readchar, int16_t(text.size()));
}

// Only LF ends a line. The CR cuts the first line after "1 2", and "3 4" is passed over up to the
// LF.
TEST(TextVarLines, CrWithoutLfDoesNotStartALine) {
    open_settings();
    Table t;
    EXPECT_EQ(t.read("1 2\r3 4\r\n5\n"), 2);
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{1, 2}, {5}}));
}

TEST(TextVarLines, TextEndsAtTheFirstZeroByte) {
    open_settings();
    Table t;
    // The explicit length 11 keeps the bytes behind the zero in the string; without it the
    // constructor itself would stop there.
    EXPECT_EQ(t.read(std::string("1 2\0 3 4\n5\n", 11)), 1);
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{1, 2}}));
    EXPECT_EQ(t.readchar, 3);
}

TEST(TextVarLines, EmptyText) {
    open_settings();
    Table t;
    EXPECT_EQ(t.read(""), 0);
    EXPECT_EQ(t.readchar, 0);
    // The fixture starts maxcolumn and readchar at -7, so a zero proves that the call wrote them.
    EXPECT_EQ(t.maxcolumn, 0);
}

TEST(TextVarLines, HeaderLinesAreCountedNotParsed) {
    open_settings(0, 2);
    Table t;
    EXPECT_EQ(t.read("1 2\n3 4 x\n5 6\n"), 3);
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{5, 6}}));
    EXPECT_EQ(t.physlines, 3);

    // The header counts over calls, through the caller's physical line counter.
    Table u;
    // With two header lines, "1" and the comment use up the header, so "2" is the first line
    // parsed as data. Comment lines count towards the header.
    EXPECT_EQ(u.read("1\n"), 1);
    EXPECT_EQ(u.read("# c\n"), 1);
    EXPECT_EQ(u.read("2\n"), 1);
    EXPECT_EQ(u.lines(), (std::vector<Fields>{{2}}));
}

// The marker is looked for before a line is counted or skipped as header, so physlines stays 0.
TEST(TextVarLines, MarkerStopsEvenInTheHeader) {
    open_settings(0, 2);
    Table t;
    EXPECT_EQ(t.read("*DATA first\n1 2\n"), 0);
    EXPECT_EQ(t.readchar, 0);
    EXPECT_EQ(t.physlines, 0);

    open_settings();
    Table u;
    const std::string text = "1\n2\n*DATA next\n3\n";
    EXPECT_EQ(u.read(text), 2);
    EXPECT_EQ(u.readchar, 4);
    EXPECT_EQ(u.linecount, 2);
    // Skips the four characters read and the eleven of "*DATA next\n", so the second call starts
    // at "3" and appends to the same table.
    EXPECT_EQ(u.read(text.substr(size_t(u.readchar) + 11)), 1);
    EXPECT_EQ(u.lines(), (std::vector<Fields>{{1}, {2}, {3}}));
}

TEST(TextVarDecimation, EveryThirdDataLineAfterTheHeader) {
    open_settings(0, 1, 3);
    Table t;
    EXPECT_EQ(t.read("h\n1\n2\n# c\n\n3\n4\n5\n6\n7\n8\n"), 11);
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{1}, {4}, {7}}));
}

TEST(TextVarDecimation, PeriodsZeroAndOneStoreEveryLine) {
    for (int16_t period : {0, 1, -4}) {
        open_settings(0, 0, period);
        Table t;
        t.read("1\n2\n3\n");
        EXPECT_EQ(t.linecount, 3) << period;
    }
}

// The period counter is kept by the parser, not in the table the caller passes. With period 2, the
// line "2" is skipped although it comes in a call of its own.
TEST(TextVarDecimation, CounterSurvivesCallsAndRestartsWithANewTable) {
    open_settings(0, 0, 2);
    Table t;
    t.read("1\n");
    t.read("2\n");
    t.read("3\n");
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{1}, {3}}));

    // Table u leaves the counter in the middle of a period, where the next line would be skipped.
    // The fresh table has linecount 0, which restarts the period, so 9 is stored.
    Table u;
    u.read("1\n");
    Table fresh;
    fresh.read("9\n");
    EXPECT_EQ(fresh.lines(), (std::vector<Fields>{{9}})) << "a call with no lines stored restarts the period";
}

// Reaching the line limit is no error: the remaining lines are still read and counted, and
// readchar covers the whole text. A limit of zero stores nothing.
TEST(TextVarLimit, LinesBeyondTheLimitAreParsedNotStored) {
    TextVarParam(0, 2, 0, 2000, 1000, 8000, 0);
    Table t;
    const std::string text = "1\n2\n3\n4\n5\n";
    EXPECT_EQ(t.read(text), 5);
    EXPECT_EQ(t.linecount, 2);
    EXPECT_EQ(t.readchar, int16_t(text.size()));

    TextVarParam(0, 0, 0, 2000, 1000, 8000, 0);
    Table none;
    EXPECT_EQ(none.read(text), 5);
    EXPECT_EQ(none.linecount, 0);
    EXPECT_EQ(none.posX, 0);
}

// The period of 2 runs on over the three calls: the lines with 3 and 2 fields are stored, those
// with 5 fields and the last one are not.
TEST(TextVarMaxColumn, OnlyLinesStoredByThisCall) {
    open_settings(0, 0, 2);
    Table t;
    t.read("1 2 3\n1 2 3 4 5\n");
    EXPECT_EQ(t.maxcolumn, 3) << "the decimated line does not count";
    t.read("1 2\n");
    EXPECT_EQ(t.maxcolumn, 2);
    t.read("1 2\n");
    EXPECT_EQ(t.maxcolumn, 0) << "this line is decimated";
}

// The settings of one call, then everything it must report. A result of -1 means no room for a
// value, -2 none for a line, -3 none for a field.
struct CapacityCase {
    const char* name;
    int16_t nreadlines, skiplines, varXmax, varNmax;
    int32_t varFmax;
    std::string text;
    int16_t result, readchar, posX, linecount;
    int32_t posF;
    int16_t physlines;
};

// In "values" the first two lines fill all four places, so the third fails. The call returns -1
// with readchar 8, the start of that line, and the counters describe the two complete lines only.
// With every capacity at zero the result is -3, since room for the field is tested before room for
// its value.
TEST(TextVarCapacity, Table) {
    const CapacityCase cases[] = {
        {"values", 100, 0, 4, 100, 100, "1 2\n3 4\n5 6\n", -1, 8, 4, 2, 4, 2},
        {"lines", 100, 0, 100, 2, 100, "1 2\n3 4\n5 6\n", -2, 8, 4, 2, 4, 2},
        {"fields", 100, 0, 100, 100, 5, "1 2\n3 4\n5 6\n", -3, 8, 4, 2, 4, 2},
        {"fields of missing values", 100, 0, 100, 100, 3, "a b\nc d\n", -3, 4, 0, 1, 2, 1},
        {"exactly full, then a blank line", 100, 0, 4, 2, 4, "1 2\n3 4\n\n# x\n", 4, 13, 4, 2, 4, 4},
        {"a decimated line still needs room", 100, 2, 2, 100, 100, "1 2\n3\n", -1, 4, 2, 1, 2, 1},
        {"a line beyond the limit still needs room", 1, 0, 1, 100, 100, "1\n2\n", -1, 2, 1, 1, 1, 1},
        {"a line beyond the limit needs no line room", 1, 0, 10, 1, 100, "1\n2\n", 2, 4, 1, 1, 1, 2},
        {"the first field with nothing set", 0, 0, 0, 0, 0, "1\n", -3, 0, 0, 0, 0, 0},
        {"a failing line after blank lines", 100, 0, 1, 100, 100, "1\n\n\n2\n", -1, 4, 1, 1, 1, 3},
    };
    for (const CapacityCase& c : cases) {
        // The arrays of the table are far larger than these capacities, so the limits that take
        // effect are the ones set here.
        TextVarParam(0, c.nreadlines, c.skiplines, c.varXmax, c.varNmax, c.varFmax, 0);
        Table t;
        EXPECT_EQ(t.read(c.text), c.result) << c.name;
        EXPECT_EQ(t.readchar, c.readchar) << c.name;
        EXPECT_EQ(t.posX, c.posX) << c.name;
        EXPECT_EQ(t.linecount, c.linecount) << c.name;
        EXPECT_EQ(t.posF, c.posF) << c.name;
        EXPECT_EQ(t.physlines, c.physlines) << c.name;
    }
}

// Values are written while a line is parsed, but the counters move only once the line is complete.
// With room for five values the 5 lands in varX[4], the 6 fails, and posX stays at 4.
TEST(TextVarCapacity, FailedLineLeavesTheCommittedTable) {
    TextVarParam(0, 100, 0, 5, 100, 100, 0);
    Table t;
    EXPECT_EQ(t.read("1 2\n3 4\n5 6 7\n"), -1);
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{1, 2}, {3, 4}}));
    EXPECT_EQ(t.varX[4], 5.0f) << "the failing line's first number lies behind the committed ones";
    // The caller goes on with more room from the failing line.
    TextVarParam(0, 100, 0, 100, 100, 100, 0);
    EXPECT_EQ(t.read("5 6 7\n"), 1);
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{1, 2}, {3, 4}, {5, 6, 7}}));
}

// The skipped line "x 9 9" has already left values and set flags behind the committed ones.
// Storing "3 y" in the same place must also clear the flag that the first 9 set, or y would read
// as a number.
TEST(TextVarCapacity, UnstoredLinesAreOverwrittenByTheNextStoredOne) {
    open_settings(0, 0, 2);
    Table t;
    t.read("1 2\nx 9 9\n3 y\n");
    EXPECT_EQ(t.lines(), (std::vector<Fields>{{1, 2}, {3, kMissing}}));
    EXPECT_EQ(t.posX, 3);
    EXPECT_EQ(t.posF, 4);
}

// The text has 40000 characters. The first 32767 hold 16383 full lines and a single "1" without
// its LF, which still counts as a line, hence 16384.
TEST(TextVarPortion, AtMost32767CharactersAreRead) {
    TextVarParam(0, 32000, 0, 32000, 32000, 100000, 0);
    Table t(32000, 32000, 100000);
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "1\n";
    EXPECT_EQ(t.read(text), 16384);
    EXPECT_EQ(t.readchar, 32767);
    EXPECT_EQ(t.linecount, 16384);
}

// The counter stays at 32767 instead of wrapping. A negative count would lie below the five header
// lines again and the data would be skipped.
TEST(TextVarPortion, PhysicalLineCountStopsAtTheLargestInt) {
    TextVarParam(5, 100, 0, 100, 100, 100, 0);
    Table t;
    t.physlines = 32766;
    EXPECT_EQ(t.read("1\n2\n3\n"), 3);
    EXPECT_EQ(t.physlines, 32767);
    EXPECT_EQ(t.linecount, 3);
}

} // namespace
