// The data editor's sheet: the key rule, the shortened display, the row commands, saving, pasting and
// copying, OK's tests in order and the points written back into the curve.
#include "edit/data_editor.h"

#include "doc_fixture.h"
#include "fake_uiport.h"
#include "model/file_io.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace {

using zl::DataSheet;
using zl::SheetRange;
using Rows = std::vector<std::pair<std::string, std::string>>;

// A sheet whose rows 1.. hold the given X and Y texts.
DataSheet sheetOf(const std::vector<std::pair<std::string, std::string>>& rows) {
    DataSheet s;
    // Sheet rows count from 1, so list element k goes to row k + 1 and row 0 stays unused.
    for (size_t k = 0; k < rows.size(); ++k) {
        s.x[k + 1] = rows[k].first;
        s.y[k + 1] = rows[k].second;
    }
    s.rowCount = int(rows.size());
    return s;
}

// upTo may exceed the row count, which lets a test see that the rows behind the data are empty.
std::vector<std::pair<std::string, std::string>> rowsOf(const DataSheet& s, int upTo) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int r = 1; r <= upTo; ++r) out.emplace_back(s.x[r], s.y[r]);
    return out;
}

// ---- the key rule ----

struct KeyCase {
    const char* text;
    char32_t key;
    const char* result; // nullptr: the key is ignored
};

class CellKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CellKey, AppendsOnlyWhatMakesANumber) {
    const KeyCase& c = GetParam();
    std::optional<std::string> r = zl::typedCellText(c.text, c.key);
    if (c.result) {
        ASSERT_TRUE(r.has_value()) << "'" << c.text << "' + " << uint32_t(c.key);
        EXPECT_EQ(*r, c.result);
    } else {
        // The message part, with its *r, is evaluated only when the check fails, and then r does
        // hold a value.
        EXPECT_FALSE(r.has_value()) << "'" << c.text << "' + " << uint32_t(c.key) << " gave " << *r;
    }
}

// The limit applies to the value the new text would have, not to its length: 9999999.0 passes, but
// 9999999.5 and 1E7 exceed 9999999. Unfinished texts such as \"-\", \".\" and \"2E+\" must be
// accepted, or the number behind them could not be typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellKey,
    ::testing::Values(
        // Digits and one decimal point; a second point is ignored.
        KeyCase{"", U'1', "1"}, KeyCase{"1", U'.', "1."}, KeyCase{"1.", U'5', "1.5"},
        KeyCase{"1.5", U'.', nullptr}, KeyCase{"", U'.', "."},
        // A minus only at the start of the number or of its exponent.
        KeyCase{"", U'-', "-"}, KeyCase{"-", U'-', nullptr}, KeyCase{"3", U'-', nullptr},
        KeyCase{"3E", U'-', "3E-"}, KeyCase{"3E-", U'-', nullptr},
        // One exponent letter, either case, behind a digit; never in an empty cell.
        KeyCase{"", U'E', nullptr}, KeyCase{"", U'e', nullptr}, KeyCase{"-", U'E', nullptr},
        KeyCase{"2", U'e', "2e"}, KeyCase{"2E", U'E', nullptr}, KeyCase{"2E5", U'e', nullptr},
        // A plus only directly behind the exponent letter.
        KeyCase{"", U'+', nullptr}, KeyCase{"2", U'+', nullptr}, KeyCase{"2E", U'+', "2E+"},
        KeyCase{"2E+", U'+', nullptr}, KeyCase{"2E+1", U'+', nullptr},
        // No point in the exponent.
        KeyCase{"2E1", U'.', nullptr}, KeyCase{"2E", U'.', nullptr},
        // Digits up to 9999999 either way.
        KeyCase{"999999", U'9', "9999999"}, KeyCase{"9999999", U'0', nullptr},
        KeyCase{"9999999", U'9', nullptr}, KeyCase{"-999999", U'9', "-9999999"},
        KeyCase{"-9999999", U'1', nullptr}, KeyCase{"9999999.", U'0', "9999999.0"},
        KeyCase{"9999999.", U'5', nullptr}, KeyCase{"1E", U'7', nullptr}, KeyCase{"1E", U'6', "1E6"},
        KeyCase{"1E-", U'9', "1E-9"},
        // Backspace removes the last character; nothing on an empty cell.
        KeyCase{"1.5", 8, "1."}, KeyCase{"", 8, nullptr},
        // Everything else is ignored.
        KeyCase{"1", U'a', nullptr}, KeyCase{"1", U' ', nullptr}, KeyCase{"1", U',', nullptr},
        KeyCase{"1", U'１', nullptr}, KeyCase{"1", U'\t', nullptr}));

// The row count follows the highest row typed into: row 4 raises it to 4, and row 2 does not lower
// it. A refused key in row 6 leaves it alone, and rows 0 and 1251 lie outside the sheet.
TEST(CellTyping, StoresAtOnceAndGrowsTheRowCount) {
    DataSheet s;
    EXPECT_TRUE(zl::typeIntoCell(s, 4, zl::kColumnY, U'7'));
    EXPECT_EQ(s.y[4], "7");
    EXPECT_EQ(s.rowCount, 4);
    EXPECT_TRUE(zl::typeIntoCell(s, 2, zl::kColumnX, U'1'));
    EXPECT_EQ(s.rowCount, 4);
    EXPECT_FALSE(zl::typeIntoCell(s, 6, zl::kColumnX, U'x'));
    EXPECT_EQ(s.rowCount, 4);
    EXPECT_FALSE(zl::typeIntoCell(s, 1251, zl::kColumnX, U'1'));
    EXPECT_FALSE(zl::typeIntoCell(s, 0, zl::kColumnX, U'1'));
}

// ---- the shortened display ----

TEST(ShortCell, LongTextsShortenTheirValue) {
    // The length of the value's text counts, not that of the typed one: 1E6 stands for 1000000 and
    // is shortened. Large whole numbers have their digits cut, not rounded, so -9999999 gives
    // -9.9E+6 and not -1.0E+7, while 123.456789 is rounded to 123.4568. -999999 stays whole
    // although it has as many characters as 1234567.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"123456", "123456"},
        {"-12345", "-12345"},
        {"1.", "1."},
        {"1234567", "1.2E+6"},
        {"-9999999", "-9.9E+6"},
        {"1E6", "1.0E+6"}, // short text, but its value's text is long
        {"999999", "999999"},
        {"-999999", "-999999"},
        {"123.456789", "123.4568"},
        {"1.0000000", "1"},
        {"0.000012345", "1.23E-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(zl::shortCellText(c.text), c.shown) << c.text;
}

// ---- Delete, Page Up, Page Down, first and last row ----

TEST(SheetKeys, DeleteEmptiesTheRangeOnly) {
    DataSheet s = sheetOf({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    // The corners are given from bottom right to top left, so the range must be put in order
    // first. Emptying rows 2 and 3 does not lower the row count.
    zl::clearCells(s, SheetRange{3, zl::kColumnY, 2, zl::kColumnX});
    EXPECT_EQ(rowsOf(s, 3), (Rows{{"1", "2"}, {"", ""}, {"", ""}}));
    EXPECT_EQ(s.rowCount, 3);
}

// Page down makes the new top row current; page up keeps the old top row current, so 25 leads to
// top 15 with row 25 current. From a top of 10 or less, page up goes to row 1 for both. The top
// stops at 1241, from where ten rows reach 1250.
TEST(SheetKeys, PagesMoveTenRowsAndStopAtTheEnds) {
    const struct {
        int top;
        zl::SheetScroll up, down;
    } cases[] = {
        {1, {1, 1}, {11, 11}},
        {10, {1, 1}, {20, 20}},
        {11, {1, 11}, {21, 21}},
        {25, {15, 25}, {35, 35}},
        {1230, {1220, 1230}, {1240, 1240}},
        {1231, {1221, 1231}, {1241, 1241}},
        {1241, {1231, 1241}, {1241, 1241}},
    };
    for (const auto& c : cases) {
        const zl::SheetScroll u = zl::pageUp(c.top), d = zl::pageDown(c.top);
        EXPECT_EQ(std::make_pair(u.top, u.current), std::make_pair(c.up.top, c.up.current)) << c.top;
        EXPECT_EQ(std::make_pair(d.top, d.current), std::make_pair(c.down.top, c.down.current)) << c.top;
    }
}

TEST(SheetKeys, FirstAndLastDataRow) {
    DataSheet s;
    EXPECT_FALSE(zl::firstDataRow(s));
    EXPECT_FALSE(zl::lastDataRow(s));
    s.y[3] = "1";
    s.x[30] = "2";
    // Row 31 counts but holds no text, so the last data row must be searched for and not taken
    // from the count. A text in either column makes a data row. The top for row 30 is 30 - 9 = 21,
    // which puts it at the bottom of ten rows; for row 3 it is held at 1.
    s.rowCount = 31;
    EXPECT_EQ(zl::firstDataRow(s)->current, 3);
    EXPECT_EQ(zl::firstDataRow(s)->top, 3);
    EXPECT_EQ(zl::lastDataRow(s)->current, 30);
    EXPECT_EQ(zl::lastDataRow(s)->top, 21);
    s.x[30].clear();
    EXPECT_EQ(zl::lastDataRow(s)->current, 3);
    EXPECT_EQ(zl::lastDataRow(s)->top, 1);
}

// ---- clear, insert, delete, sort ----

TEST(SheetRows, ClearAsksWithCancelAsDefault) {
    DataSheet s = sheetOf({{"1", "2"}});
    zt::FakeUiPort ui;
    EXPECT_FALSE(zl::clearSheet(s, ui)); // the default answer is Cancel
    EXPECT_EQ(s.rowCount, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "すべてのデータを消去します");
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2));
    ui.answers = {IDOK};
    EXPECT_TRUE(zl::clearSheet(s, ui));
    EXPECT_EQ(s.rowCount, 0);
    EXPECT_TRUE(s.x[1].empty() && s.y[1].empty());
}

TEST(SheetRows, InsertMovesRowsDown) {
    zt::FakeUiPort ui;
    DataSheet s = sheetOf({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    EXPECT_TRUE(zl::insertRow(s, 2, ui));
    EXPECT_EQ(rowsOf(s, 4), (Rows{{"1", "2"}, {"", ""}, {"3", "4"}, {"5", "6"}}));
    EXPECT_EQ(s.rowCount, 4);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(SheetRows, InsertRefusedWhenTheLastRowHoldsText) {
    zt::FakeUiPort ui;
    DataSheet s = sheetOf({{"1", "2"}});
    s.y[zl::kSheetRows] = "9";
    // sheetOf counted one row only, so the count has to be raised by hand to cover the text in the
    // last row. Inserting would push that text off the sheet, and a refusal must leave the sheet
    // as it was.
    s.rowCount = zl::kSheetRows;
    EXPECT_FALSE(zl::insertRow(s, 1, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "データの入ったセルがシートからはみだします\n挿入できません");
    EXPECT_EQ(ui.messages[0].caption, "行の挿入");
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(s.x[1], "1");
    EXPECT_EQ(s.y[zl::kSheetRows], "9");
}

// Deleting row 2 of three moves row 3 up. The second call meets the last row, where nothing can
// move up, so it is emptied and the count drops to 1. Row 2 is then behind the count and the third
// call changes nothing.
TEST(SheetRows, DeleteRemovesOrEmptiesTheLast) {
    DataSheet s = sheetOf({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    EXPECT_TRUE(zl::deleteRow(s, 2));
    EXPECT_EQ(rowsOf(s, 3), (Rows{{"1", "2"}, {"5", "6"}, {"", ""}}));
    EXPECT_EQ(s.rowCount, 2);
    EXPECT_TRUE(zl::deleteRow(s, 2));
    EXPECT_EQ(rowsOf(s, 2), (Rows{{"1", "2"}, {"", ""}}));
    EXPECT_EQ(s.rowCount, 1);
    EXPECT_FALSE(zl::deleteRow(s, 2)); // below the row count nothing happens
    EXPECT_EQ(s.rowCount, 1);
}

TEST(SheetRows, SortDropsRowsWithoutXAndWritesValues) {
    zt::FakeUiPort ui;
    DataSheet s = sheetOf({{"3", "1"}, {"", "7"}, {"1", "2"}, {"-2.50", ""}});
    EXPECT_FALSE(zl::sortSheet(s, ui)); // Cancel is the default
    EXPECT_EQ(s.rowCount, 4);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Ｘ座標の小さい順に並べ替えします\nＸ座標のないデータは無視します");
    EXPECT_EQ(ui.messages[0].caption, "データの並び替え");
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2));
    ui.answers = {IDOK};
    EXPECT_TRUE(zl::sortSheet(s, ui));
    // The row without X is dropped, so the count falls from 4 to 3 and row 4 is emptied. A missing
    // Y becomes 0, and texts are written anew from their values: -2.50 turns into -2.5.
    EXPECT_EQ(rowsOf(s, 4), (Rows{{"-2.5", "0"}, {"1", "2"}, {"3", "1"}, {"", ""}}));
    EXPECT_EQ(s.rowCount, 3);
}

TEST(SheetRows, MenuStates) {
    DataSheet s;
    EXPECT_FALSE(zl::rowCommandsEnabled(s));
    s.rowCount = 2;
    EXPECT_TRUE(zl::rowCommandsEnabled(s));
    EXPECT_FALSE(zl::sortEnabled(s));
    s.rowCount = 3;
    EXPECT_TRUE(zl::sortEnabled(s));
}

// ---- the pair check and saving ----

TEST(PairCheck, NamesTheFirstLoneText) {
    // The search runs from the top and stops at the first row with one text only; the number in
    // the message is the sheet row. In the last two cases row 3 is incomplete as well but is not
    // named. A wholly empty row is no error.
    const struct {
        std::vector<std::pair<std::string, std::string>> rows;
        const char* message; // nullptr: passes
    } cases[] = {
        {{{"1", "2"}, {"", ""}, {"3", "4"}}, nullptr},
        {{{"1", "2"}, {"", "5"}, {"3", ""}}, "Ｙ座標に対するＸ座標がありません X(2)"},
        {{{"1", "2"}, {"3", ""}, {"", "5"}}, "Ｘ座標に対するＹ座標がありません Y(2)"},
    };
    for (const auto& c : cases) {
        zt::FakeUiPort ui;
        EXPECT_EQ(zl::pairCheck(sheetOf(c.rows), ui), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
            EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

// A range within a single row counts as no selection, so the first call saves the whole sheet. The
// second range runs backwards from row 4 to row 2 and has to be ordered. Empty rows are left out,
// and a tab also follows the Y text.
TEST(SaveText, AllRowsOrTheSelectedOnes) {
    const DataSheet s = sheetOf({{"1", "2"}, {"", ""}, {"3", "4.5"}, {"5", "6"}});
    EXPECT_EQ(zl::sheetSaveText(s, SheetRange{2, 1, 2, 2}), "1\t2\t\r\n3\t4.5\t\r\n5\t6\t\r\n");
    EXPECT_EQ(zl::sheetSaveText(s, SheetRange{4, 2, 2, 1}), "3\t4.5\t\r\n5\t6\t\r\n");
    EXPECT_EQ(zl::sheetSaveText(DataSheet(), SheetRange{}), "");
}

class SaveSheet : public ::testing::Test {
protected:
    QTemporaryDir dir;
    zt::FakeUiPort ui;
    std::string path(const char* name) { return dir.filePath(name).toStdString(); }
    static QByteArray read(const std::string& p) {
        QFile f(QString::fromStdString(p));
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

TEST_F(SaveSheet, WritesThroughTheFileDialog) {
    const DataSheet s = sheetOf({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    // The name comes back without an extension; with the first filter chosen the file has to be
    // written as out.TXT.
    ui.saveAnswers = {path("out")};
    EXPECT_TRUE(zl::saveSheet(s, SheetRange{}, ui));
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].title, "名前をつけてファイルを保存");
    EXPECT_EQ(ui.saveRequests[0].filter, "Data File (*.TXT)|*.TXT|All Files (*.*)|*.*");
    EXPECT_EQ(ui.saveRequests[0].filterIndex, 1);
    EXPECT_EQ(read(path("out.TXT")), QByteArray("1\t2\t\r\n3\t4\t\r\n5\t6\t\r\n"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.waitMaxDepth, 1);
    EXPECT_EQ(ui.waitDepth, 0);
}

// The pair check comes before the dialog, so the first call leaves no request. The second call
// gets as far as the dialog, which has no prepared answer and counts as cancelled.
TEST_F(SaveSheet, PairCheckAndCancelWriteNothing) {
    DataSheet s = sheetOf({{"1", ""}});
    EXPECT_FALSE(zl::saveSheet(s, SheetRange{}, ui));
    EXPECT_TRUE(ui.saveRequests.empty());
    s.y[1] = "2";
    EXPECT_FALSE(zl::saveSheet(s, SheetRange{}, ui)); // the dialog is cancelled
    EXPECT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(SaveSheet, AFileThatCannotBeWrittenIsReported) {
    const DataSheet s = sheetOf({{"1", "2"}});
    // The directory does not exist, so opening the file fails after the dialog. The wait state
    // must be left on this path too.
    ui.saveAnswers = {path("missing/dir/out.txt")};
    EXPECT_FALSE(zl::saveSheet(s, SheetRange{}, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, zl::fileErrorMessage(zl::kErrPathNotFound));
    EXPECT_EQ(ui.waitDepth, 0);
}

// ---- paste and copy ----

TEST(PasteBlock, SplitsLinesAndFieldsThroughTheKeyRule) {
    using Block = std::vector<std::vector<std::string>>;
    // Lines may end in CR LF, LF or CR alone. Runs of blanks act as one separator, but a leading
    // tab stands for an empty first field. Refused characters vanish one by one, so 1a2.3.4
    // becomes 12.34, and X alone leaves an empty field.
    EXPECT_EQ(zl::pasteBlock("1\t2\r\n3\t4\r\n"), (Block{{"1", "2"}, {"3", "4"}}));
    EXPECT_EQ(zl::pasteBlock("  1.5   -2e3\n3 4\n\n"), (Block{{"1.5", "-2e3"}, {"3", "4"}}));
    EXPECT_EQ(zl::pasteBlock("1,2\r5,6"), (Block{{"1", "2"}, {"5", "6"}}));
    EXPECT_EQ(zl::pasteBlock("\t7\nX\tY"), (Block{{"", "7"}, {"", ""}}));
    EXPECT_EQ(zl::pasteBlock("1a2.3.4\t1e+5\t"), (Block{{"12.34", "1e+5", ""}}));
    EXPECT_EQ(zl::pasteBlock(""), Block{});
}

TEST(PasteIntoSheet, FillsFromTheCurrentCell) {
    zt::FakeUiPort ui;
    DataSheet s = sheetOf({{"1", "2"}, {"3", "4"}});
    EXPECT_TRUE(zl::pasteIntoSheet(s, 2, zl::kColumnX, "5\t6\n7\t8\t\n", ui));
    EXPECT_EQ(rowsOf(s, 3), (Rows{{"1", "2"}, {"5", "6"}, {"7", "8"}}));
    EXPECT_EQ(s.rowCount, 3);
    // From the Y column only the first field of each line goes in.
    EXPECT_TRUE(zl::pasteIntoSheet(s, 1, zl::kColumnY, "9\t10\n", ui));
    // The sheet has no column behind Y, so the 10 is dropped without a message.
    EXPECT_EQ(rowsOf(s, 1), (Rows{{"1", "9"}}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(zl::pasteIntoSheet(s, 1, zl::kColumnX, "\n\n", ui));
}

TEST(PasteIntoSheet, LinesBeyondTheSheetAreLeftOutWithAMessage) {
    zt::FakeUiPort ui;
    DataSheet s;
    // Only the first line fits, into the last row. The paste still counts as done and returns
    // true.
    EXPECT_TRUE(zl::pasteIntoSheet(s, zl::kSheetRows, zl::kColumnX, "1 2\n3 4\n", ui));
    EXPECT_EQ(s.x[zl::kSheetRows], "1");
    EXPECT_EQ(s.rowCount, zl::kSheetRows);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"シートに入りきらない行は貼り付けませんでした"});
}

TEST(CopyCells, TabSeparatedLines) {
    const DataSheet s = sheetOf({{"1", "2"}, {"", "4"}, {"5", "6"}});
    // Unlike the saved text, copied lines end in LF without a tab behind Y, and an empty cell
    // keeps its place so that the columns stay aligned.
    EXPECT_EQ(zl::copyCellsText(s, SheetRange{1, 1, 3, 2}), "1\t2\n\t4\n5\t6\n");
    EXPECT_EQ(zl::copyCellsText(s, SheetRange{3, 2, 2, 2}), "4\n6\n");
}

// ---- loading, OK's tests and writing back ----

// A graph of three curves: 3 points, 4 points, 2 points.
std::unique_ptr<zl::Document> threeCurves() {
    auto doc = zt::newDocument();
    zt::addCurve(*doc, {1, 2, 3}, {10, 20, 30});
    zt::addCurve(*doc, {1.5f, 2, 3, 4}, {-1, -2, -3, -4});
    zt::addCurve(*doc, {7, 8}, {70, 80});
    // Cleared after building the curves, so that a set flag later proves that the editor's apply
    // set it.
    doc->modified = false;
    return doc;
}

TEST(LoadSheet, RowsHoldTheCurvesValues) {
    auto doc = threeCurves();
    const DataSheet s = zl::loadDataSheet(*doc, 2);
    EXPECT_EQ(rowsOf(s, 5), (Rows{{"1.5", "-1"}, {"2", "-2"}, {"3", "-3"}, {"4", "-4"}, {"", ""}}));
    EXPECT_EQ(s.rowCount, 4);
    EXPECT_EQ(s.curveRows, 4);
    EXPECT_EQ(zl::loadDataSheet(*doc, 4).rowCount, 0);
}

struct OkCase {
    const char* name;
    int16_t connection;
    std::vector<std::pair<std::string, std::string>> rows;
    const char* message; // nullptr: accepted
    unsigned icon;
};

class DataEditorOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(DataEditorOk, TestsInOrder) {
    const OkCase& c = GetParam();
    auto doc = threeCurves();
    // The connection is read from the document, while the points under test come from the sheet;
    // the curve's own four points play no part in these cases.
    doc->Gridata[2][zl::kConnection] = c.connection;
    zt::FakeUiPort ui;
    EXPECT_EQ(zl::checkDataEditor(sheetOf(c.rows), *doc, 2, ui), c.message == nullptr);
    if (!c.message) {
        EXPECT_TRUE(ui.messages.empty());
        return;
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK) | c.icon);
}

const char* const kSplineRow3 = "このデータは 関数(SPLINE) を使用しています\n"
                                "Ｘ座標は単調増加または単調減少のみ有効です\n"
                                "データを入れ直すか,キャンセルしてグラフの設定で\n"
                                "線の種類を変更してください              ERROR=X(3)";
// The empty row 3 is skipped when X values are compared but keeps its number: after 1 and 2 the 0
// in row 4 turns back, so the message says X(4).
const char* const kHermiteRow4 = "このデータは 関数(準ｴﾙﾐｰﾄ) を使用しています\n"
                                 "Ｘ座標は単調増加または単調減少のみ有効です\n"
                                 "データを入れ直すか,キャンセルしてグラフの設定で\n"
                                 "線の種類を変更してください              ERROR=X(4)";

INSTANTIATE_TEST_SUITE_P(
    Cases, DataEditorOk,
    ::testing::Values(
        OkCase{"polyline", 0, {{"3", "1"}, {"1", "2"}}, nullptr, 0},
        OkCase{"empty polyline", 0, {}, nullptr, 0},
        OkCase{"pairs first", 1, {{"1", ""}}, "Ｘ座標に対するＹ座標がありません Y(1)", MB_ICONEXCLAMATION},
        OkCase{"spline one point",
               1,
               {{"1", "2"}},
               "この関数(SPLINE)では２点以上のデータが必要です",
               MB_ICONSTOP},
        OkCase{"spline two", 1, {{"1", "2"}, {"2", "3"}}, nullptr, 0},
        OkCase{"spline not monotonic", 1, {{"1", "1"}, {"3", "1"}, {"2", "1"}}, kSplineRow3, MB_ICONSTOP},
        OkCase{"spline decreasing", 1, {{"3", "1"}, {"2", "1"}, {"", ""}, {"1", "1"}}, nullptr, 0},
        OkCase{
            "spline equal X", 1, {{"1", "1"}, {"2", "1"}, {"2", "1"}, {"3", "1"}}, kSplineRow3, MB_ICONSTOP},
        OkCase{"hermite two",
               2,
               {{"1", "2"}, {"2", "3"}},
               "この関数(準ｴﾙﾐｰﾄ)では３点以上のデータが必要です",
               MB_ICONSTOP},
        OkCase{"hermite gap",
               2,
               {{"1", "1"}, {"2", "1"}, {"", ""}, {"0", "1"}, {"4", "1"}},
               kHermiteRow4,
               MB_ICONSTOP},
        OkCase{"lsq one", 4, {{"1", "2"}}, "データ点が２つ以上ないと最小二乗直線がひけません", MB_ICONSTOP},
        OkCase{"lsq same X",
               4,
               {{"1", "2"}, {"1.0", "3"}},
               "異なるＸの値が２つ以上ないと最小二乗直線がひけません",
               MB_ICONSTOP},
        OkCase{"lsq fine", 4, {{"1", "2"}, {"2", "3"}}, nullptr, 0},
        OkCase{"unjoined not monotonic", 3, {{"1", "1"}, {"3", "1"}, {"2", "1"}}, nullptr, 0}),
    [](const ::testing::TestParamInfo<OkCase>& i) {
        std::string n = i.param.name;
        // Test names may not contain blanks, so they are replaced by underscores.
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(DataEditorOkOrder, ErrorBarsComeFirst) {
    auto doc = threeCurves();
    doc->ErrorBarFlag[2] = 2;
    zt::FakeUiPort ui;
    // The sheet also has an X without a Y. Only the error bar message may appear, which shows that
    // this test comes before the pair check.
    EXPECT_FALSE(zl::checkDataEditor(sheetOf({{"1", ""}}), *doc, 2, ui));
    EXPECT_EQ(ui.texts(),
              std::vector<std::string>{"誤差棒のあるデータは編集できません\nキャンセルして下さい"});
}

TEST(DataEditorOkOrder, ThePointStoreMustHaveRoom) {
    auto doc = zt::newDocument();
    // Curve 1 takes all but one place of the store and curve 2 the last one. Replacing that one
    // point by one fits, because the curve's old points are given back; two points would need
    // kMaxPoints + 1.
    std::vector<float> x(zl::kMaxPoints - 1, 1.0f);
    zt::addCurve(*doc, x, x);
    zt::addCurve(*doc, {1}, {1});
    zt::FakeUiPort ui;
    EXPECT_TRUE(zl::checkDataEditor(sheetOf({{"5", "6"}}), *doc, 2, ui));
    EXPECT_FALSE(zl::checkDataEditor(sheetOf({{"5", "6"}, {"7", "8"}}), *doc, 2, ui));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{zl::kTooManyPointsInGraph});
}

std::vector<std::pair<float, float>> pointsOf(const zl::Document& doc, int curve) {
    std::vector<std::pair<float, float>> out;
    // Initxydata holds the index of the curve's last point, so the loop includes it.
    // curveFirstPoint needs no zl:: because its argument is a zl::Document.
    for (int k = curveFirstPoint(doc, curve); k <= doc.Initxydata[curve]; ++k)
        out.emplace_back(doc.Xdata[k], doc.Ydata[k]);
    return out;
}

TEST(DataEditorApply, TheCurveTakesExactlyItsRows) {
    using Points = std::vector<std::pair<float, float>>;
    const struct {
        std::vector<std::pair<std::string, std::string>> rows;
        Points points;
    } cases[] = {
        // More, fewer and as many points; rows without X are no points.
        {{{"5", "50"}, {"", ""}, {"6", "60"}, {"7.5", "-1"}, {"8", "80"}, {"9", "90"}},
         {{5, 50}, {6, 60}, {7.5f, -1}, {8, 80}, {9, 90}}},
        {{{"5", "50"}}, {{5, 50}}},
        {{{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    };
    for (const auto& c : cases) {
        auto doc = threeCurves();
        ASSERT_TRUE(zl::applyDataEditor(*doc, 2, sheetOf(c.rows)));
        EXPECT_EQ(pointsOf(*doc, 2), c.points);
        EXPECT_EQ(pointsOf(*doc, 1), (Points{{1, 10}, {2, 20}, {3, 30}}));
        EXPECT_EQ(pointsOf(*doc, 3), (Points{{7, 70}, {8, 80}}));
        EXPECT_EQ(doc->Ndata[2], int16_t(c.points.size()));
        // Curves 1 and 3 keep 3 + 2 = 5 points. Five new points make 10 in the store, a single one
        // makes 6, and curve 3 has to move with the change.
        EXPECT_EQ(doc->DataKosu, int16_t(5 + c.points.size()));
        EXPECT_EQ(doc->Initxydata[3], doc->DataKosu);
        EXPECT_EQ(doc->Xdata[doc->DataKosu + 1], 0.0f); // nothing left behind the store
        EXPECT_TRUE(doc->modified);
    }
}

TEST(DataEditorApply, NoRowsRemoveTheCurve) {
    auto doc = threeCurves();
    ASSERT_TRUE(zl::applyDataEditor(*doc, 2, DataSheet()));
    // Curve 3 moves up and becomes curve 2, and the store shrinks from 9 points to 5.
    EXPECT_EQ(doc->Nseries, 2);
    EXPECT_EQ(doc->DataKosu, 5);
    EXPECT_EQ(pointsOf(*doc, 2), (std::vector<std::pair<float, float>>{{7, 70}, {8, 80}}));
    EXPECT_TRUE(doc->modified);
}

TEST(DataEditorApply, KeepsOtherCurvesControlPointsAndErrorRows) {
    auto doc = threeCurves();
    // Curve 1 smoothing with two control points, curve 3 with Y error rows.
    doc->Gridata[1][zl::kConnection] = 5;
    doc->LSQX[1][0] = 2;
    doc->XCurveData[0] = 1.5f;
    doc->XCurveData[1] = 2.5f;
    doc->ErrorBarFlag[3] = 2;
    doc->nErrorBar = 2;
    doc->ErrorData[0][2] = 0.7f;
    doc->ErrorData[1][2] = 0.8f;
    // Curve 2 shrinks from 4 points to 1, which moves the points of curve 3 in the store. Control
    // points and error rows are kept apart from the points and must stay where they are: curve 3's
    // two error rows still begin at offset 0.
    ASSERT_TRUE(zl::applyDataEditor(*doc, 2, sheetOf({{"1", "1"}})));
    EXPECT_EQ(doc->XCurveData[1], 2.5f);
    EXPECT_EQ(zl::errorRowOffset(*doc, 3), 0);
    EXPECT_EQ(doc->ErrorData[1][2], 0.8f);
    EXPECT_FALSE(zl::repairDocument(*doc)); // the document agrees with itself
    // A curve with error bars is never rewritten: its rows would no longer match.
    EXPECT_FALSE(zl::replaceCurvePoints(*doc, 3, {1}, {1}));
    EXPECT_EQ(doc->Ndata[3], 2);
}

TEST(DataEditorApply, ALeastSquaresLineFollowsItsPoints) {
    auto doc = threeCurves();
    doc->Gridata[2][zl::kConnection] = 4;
    // The points lie on Y = 2X + 1, so the fit gives slope 2 and intercept 1, and the range 0 to 2
    // is taken from the new X values. Applying must do this itself, as the connection was set
    // without any fit.
    ASSERT_TRUE(zl::applyDataEditor(*doc, 2, sheetOf({{"0", "1"}, {"1", "3"}, {"2", "5"}})));
    EXPECT_FLOAT_EQ(doc->LSQX[2][3], 2.0f);
    EXPECT_FLOAT_EQ(doc->LSQX[2][4], 1.0f);
    EXPECT_FLOAT_EQ(doc->LSQX[2][1], 0.0f);
    EXPECT_FLOAT_EQ(doc->LSQX[2][2], 2.0f);
}

} // namespace
