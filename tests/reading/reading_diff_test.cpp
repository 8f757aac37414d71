// The reading against the reference copy of its earlier code: the same texts (from memory and from a
// file with bytes taken from it already) under the same settings into two documents, which must come
// out the same byte for byte, with the same messages and results.
#include "io/reading.h"
#include "model/history.h"
#include "reading_reference.h"

#include "fake_uiport.h"
#include "printable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace zl;
using namespace std::string_literals;

namespace {

// One side of a comparison. Document, state and message port all belong to the run, so neither
// reading can see or disturb what the other left behind.
struct Run {
    std::unique_ptr<Document> doc = std::make_unique<Document>();
    ReadingState state;
    zt::FakeUiPort ui;
    ReadResult result;

    explicit Run(const ReadSettings& s, int pointsBefore) {
        resetDocument(*doc);
        // The settings are copied because a reading puts its own copy through normaliseSettings.
        // The caller's settings therefore stay as given for the next comparison.
        state.settings = s;
        // Points already in the document move the limits of the point store.
        doc->DataKosu = int16_t(pointsBefore);
        doc->Initxydata[1] = int16_t(pointsBefore);
        // Points count as belonging to a curve, so a document that starts with points also starts
        // with one series. With zero points it stays as resetDocument left it.
        if (pointsBefore > 0) doc->Nseries = 1;
    }
};

// The temporary file is opened in binary mode, so CR, LF and NUL bytes come back unchanged. It
// must be rewound, since after the write its position is at the end and a reading would find
// nothing. The caller closes it, which also removes it.
std::FILE* fileOf(const std::string& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

// Reads the text with both readings, from memory or from a file whose first head bytes were taken
// already, and compares what they did.
void compare(const ReadSettings& s, const std::string& text, bool fromFile, size_t head,
             int pointsBefore = 0) {
    // Both runs start from equal settings and equal point counts, so a later difference comes from
    // the readings themselves.
    Run mine(s, pointsBefore), theirs(s, pointsBefore);
    if (fromFile) {
        // substr throws when its start lies behind the end of the text, so head is held to the
        // text's length. At exactly that length the file is empty and the whole text comes from
        // head.
        head = std::min(head, text.size());
        // Each reading needs a file of its own because reading moves the position. The file holds
        // only what follows head: "1 2\r\n3 4\r\n" with head 4 gives "1 2\r" in memory and "\n3
        // 4\r\n" in the file, so a CR LF is split and must still count as one line end.
        std::FILE* a = fileOf(text.substr(head));
        std::FILE* b = fileOf(text.substr(head));
        mine.result =
            readDataStream(*mine.doc, mine.state, a, std::string_view(text).substr(0, head), mine.ui);
        theirs.result = reading_reference::readDataStream(*theirs.doc, theirs.state, b,
                                                          std::string_view(text).substr(0, head), theirs.ui);
        std::fclose(a);
        std::fclose(b);
    } else {
        mine.result = readDataText(*mine.doc, mine.state, text, mine.ui);
        theirs.result = reading_reference::readDataText(*theirs.doc, theirs.state, text, theirs.ui);
    }
    const std::string what = std::string(fromFile ? "file" : "text") + " «" + zt::printable(text) + "»";
    // These assertions return from this function only, not from the test that called it, so
    // callers check HasFatalFailure before going on.
    ASSERT_EQ(mine.result.curves, theirs.result.curves) << what;
    ASSERT_EQ(mine.result.stopped, theirs.result.stopped) << what;
    ASSERT_EQ(mine.result.oneColumnOnly, theirs.result.oneColumnOnly) << what;
    ASSERT_EQ(mine.ui.texts(), theirs.ui.texts()) << what;
    // The loop below indexes both lists by the length of the first, so the lengths must agree
    // before it runs.
    ASSERT_EQ(mine.ui.messages.size(), theirs.ui.messages.size()) << what;
    for (size_t i = 0; i < mine.ui.messages.size(); ++i) {
        ASSERT_EQ(mine.ui.messages[i].caption, theirs.ui.messages[i].caption) << what;
        ASSERT_EQ(mine.ui.messages[i].type, theirs.ui.messages[i].type) << what;
        // The reference ends the wait before it shows a message. Doing so afterwards would leave
        // the texts equal and show up only here.
        ASSERT_EQ(mine.ui.messages[i].waitCursorOn, theirs.ui.messages[i].waitCursorOn) << what;
    }
    ASSERT_EQ(mine.ui.waitDepth, theirs.ui.waitDepth) << what;
    // normaliseSettings is applied to the state's own settings, so what is left in them is part of
    // the result.
    ASSERT_EQ(mine.state.settings.nreadlines, theirs.state.settings.nreadlines) << what;
    ASSERT_EQ(mine.doc->modified, theirs.doc->modified) << what;
    ASSERT_TRUE(sameContent(*mine.doc, *theirs.doc)) << what;
    ASSERT_EQ(mine.doc->DataKosu, theirs.doc->DataKosu) << what;
}

// The third pass cuts the text at a random place from 0 to its full size, both included. The + 1
// also keeps the modulus from being zero for an empty text.
void compareAllWays(const ReadSettings& s, const std::string& text, std::mt19937& rng) {
    compare(s, text, false, 0);
    if (::testing::Test::HasFatalFailure()) return;
    compare(s, text, true, 0);
    if (::testing::Test::HasFatalFailure()) return;
    compare(s, text, true, rng() % (text.size() + 1));
}

std::string repeated(const std::string& line, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line;
    return s;
}

// Files a reading must survive: odd line ends, marks, very long lines, and the limits of the table
// and of the point store.
TEST(ReadingDifferential, OddFiles) {
    // The text is plain ASCII, so adding a zero byte to each character makes valid UTF-16: after
    // it for little endian, before it for big endian. Each string starts with its byte order mark.
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (char c : std::string("1 2\r\n3 4\r\n")) {
        utf16le += c;
        utf16le += '\0';
        utf16be += '\0';
        utf16be += c;
    }
    std::string crlfAtChunk = repeated("1 2\n", 16383) + "12\r\n5 6\r\n"; // the CR is byte 65535
    // Many entries sit beside a limit of the reference: lines of 32766 and 32767 characters, 16000
    // and 16001 lines, 11000 lines of three numbers (33000 against room for 32000), and 4000001
    // blank lines against a bound of 4000000.
    const std::vector<std::string> texts = {
        "",
        "\n",
        "1 2",
        "1 2\n3 4\n",
        "1 2\r\n3 4\r\n",
        "1 2\r3 4\r5 6",
        "1 2\r\r\n3 4\n\r",
        "\xEF\xBB\xBF"
        "1 2\n3 4\n",
        "\xEF\xBB\xBF",
        utf16le,
        utf16be,
        "1 2\n\0 3\n4 5\n",
        "1 2\n7\0 3\n4 5\n"s,
        "# head\n% more\n\n  \t\n1,2,3\n4,,6\n,8,9\n",
        "x y\n1 2\n",
        "*DATA 1\n1 2\n*DATA 2\n3 4\n",
        "1 2\n*DATA\n3 4\n",
        "1\t2\t3\n4\t\t6\n",
        "1 2 3 4 5 6\n7 8 9 10 11 12\n13 14 15 16 17 18\n",
        "1 2 3\n",
        "5\nx\n7\n",
        "1 2\n" + std::string(32766, '1') + "\n3 4\n",
        "1 2\n" + std::string(32767, '2') + "\n3 4\n",
        "1 2\n" + std::string(40000, '3'),
        "1 2\n" + std::string(32766, ' ') + "\r\n3 4\n",
        std::string(70000, '\n') + "1 2\n",
        crlfAtChunk,
        repeated("1 2\n", 16000),
        repeated("1 2\n", 16001),
        repeated("1 2 3\n", 11000),
        repeated("1\n", 32001),
        repeated(",,,,,,,,,\n", 12900),
        repeated("0.0100 -0.00065\r\n", 17000),
        "1 2\n\0 3\n4 5\n"s,
        "1 2\n7\0 3\r\n4 5\r\n\0\n\0"s,
        "*DATA \0 1\n1 2\n\0*DATA 3\n4 5\n"s,
        "\0"s,
        repeated("1 2\n*DATA 3\n", 3000),
        repeated("1 2\r", 9000),
        "1 2\n" + std::string(32766, '4') + "\r\n3 4\n",
        "1 2\n" + repeated("5,", 16383) + "\r\n3 4\n",
        repeated("\n", 4000001),
    };
    // The fixed seed gives the same cuts on every run, so a failure can be repeated.
    std::mt19937 rng(3);
    ReadSettings plain;
    // With layout 0 and yIndex 0 the reference takes the number of series from the line count
    // instead of the widest line.
    ReadSettings rows;
    rows.layout = 0;
    // yIndex -1 together with yOnly makes the reference do a single pass with column -1 instead of
    // going through the columns.
    ReadSettings yOnly;
    yOnly.yOnly = -1;
    yOnly.yIndex = -1;
    // Each y column is then followed by two error columns, which the reference steps over. With
    // xIndex 1 and yIndex 0, columns 2 and 3 hold the x errors, and column 4 is the first y.
    ReadSettings errors;
    errors.xErrors = -1;
    errors.yErrors = -1;
    ReadSettings tabs;
    tabs.tabsAsBlanks = -1;
    tabs.topskip = 1;
    tabs.skiplines = 2;
    for (const std::string& text : texts) {
        for (const ReadSettings& s : {plain, rows, yOnly, errors, tabs}) {
            compareAllWays(s, text, rng);
            if (HasFatalFailure()) return;
        }
        // The reference's message puts the point limit at 16000, so 15990 points leave room for
        // ten. Short texts still fit, while longer ones reach the point limit before the table's.
        compare(plain, text, false, 0, 15990);
        if (HasFatalFailure()) return;
    }
}

// The order of the draws fixes the generated texts, so adding or removing one changes every text
// after it.
std::string randomLine(std::mt19937& rng) {
    // Well-formed numbers are mixed with fragments, words and values such as 1e40, which is beyond
    // the range of a float.
    static const char* const pieces[] = {"1",
                                         "23",
                                         "-4.5",
                                         "+.5e3",
                                         "1.5D3",
                                         "2e-3x",
                                         "0",
                                         "-",
                                         ".",
                                         "x",
                                         "abc",
                                         "\x82\xa0",
                                         "1e40",
                                         "-0",
                                         "7.038531e-26",
                                         "123456789012345678901"};
    // The doubled and mixed separators can leave empty fields between two values.
    static const char* const seps[] = {" ", "  ", "\t", ",", " , ", ",,", "\t\t", "\t,"};
    switch (rng() % 12) {
    case 0: return "";
    case 1: return "# note 1 2";
    case 2: return "%";
    case 3: return "*DATA " + std::to_string(rng() % 3);
    case 4: return "  \t";
    default: break;
    }
    // The s suffix keeps the NUL and what follows it. A plain literal would end at the NUL and
    // give just "1 ".
    if (rng() % 30 == 0) return "1 \0 2"s;
    if (rng() % 30 == 0) return "\0"s;
    std::string line = rng() % 6 == 0 ? seps[rng() % std::size(seps)] : "";
    const int n = 1 + int(rng() % 5);
    for (int i = 0; i < n; ++i) {
        if (i) line += seps[rng() % std::size(seps)];
        line += pieces[rng() % std::size(pieces)];
    }
    if (rng() % 8 == 0) line += seps[rng() % std::size(seps)];
    return line;
}

// A few thousand generated texts under random settings, from memory and from files.
TEST(ReadingDifferential, GeneratedTexts) {
    // LF and CR LF are listed twice, so a lone CR is drawn about once in five.
    static const char* const ends[] = {"\n", "\r\n", "\r", "\n", "\r\n"};
    std::mt19937 rng(20270105);
    for (int round = 0; round < 2000; ++round) {
        std::string text = rng() % 20 == 0 ? "\xEF\xBB\xBF" : "";
        const int lines = int(rng() % 30);
        for (int i = 0; i < lines; ++i) {
            text += randomLine(rng);
            // About half of the texts lose their last line end, so a final line that only the end
            // of the text closes is covered too.
            if (i + 1 < lines || rng() % 2) text += ends[rng() % std::size(ends)];
        }
        ReadSettings s;
        // The cast to int comes before the subtraction because the generator's values are
        // unsigned: 0 - 1 would wrap round instead of giving -1. Values below zero are meant to
        // reach normaliseSettings.
        s.topskip = int16_t(int(rng() % 5) - 1);
        s.nreadlines = int16_t(rng() % 4 == 0 ? int(rng() % 6) - 1 : 0);
        s.skiplines = int16_t(int(rng() % 4) - 1);
        s.layout = int16_t(rng() % 2);
        s.yOnly = int16_t(rng() % 3 == 0 ? -1 : 0);
        s.tabsAsBlanks = int16_t(rng() % 2 ? -1 : 0);
        s.xErrors = int16_t(rng() % 5 == 0 ? -1 : 0);
        s.yErrors = int16_t(rng() % 5 == 0 ? -1 : 0);
        s.xWindowOn = int16_t(rng() % 4 == 0 ? -1 : 0);
        // The low bound runs from -3 to 6 and the high from -3 to 26, so some windows are upside
        // down.
        s.xWindowLow = float(int(rng() % 10) - 3);
        s.xWindowHigh = float(int(rng() % 30) - 3);
        s.xIndex = int16_t(rng() % 5);
        // The range is -2 to 4: 0 asks for all columns, and -1 has a meaning of its own only with
        // yOnly.
        s.yIndex = int16_t(int(rng() % 7) - 2);
        s.xStart = float(int(rng() % 7) - 3);
        s.xStep = float(int(rng() % 5)) / 2;
        compareAllWays(s, text, rng);
        if (HasFatalFailure()) return;
    }
}

} // namespace
