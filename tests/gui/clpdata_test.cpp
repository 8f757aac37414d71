// The data editor through DataHensyu: the sheet as it opens, keys typed into its cells, a pasted
// block, sorting, OK writing the rows into the curve, viewing only a curve with error bars, saving to
// a file, and a refused OK that keeps the editor open.
#include "clpdata.h"
#include "doc_fixture.h"
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "model/file_io.h"
#include "twips.h"
#include "window_fixture.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<float, float>>;

// A main window whose graph holds one curve of the given points.
struct EditorWindow : gt::Window {
    // The points go in as two parallel arrays for curve 1. The redraw comes last, so the window
    // already shows the curve when a test opens the editor.
    explicit EditorWindow(const Points& points, int16_t connection = 0) {
        std::vector<float> x, y;
        for (const auto& p : points) {
            x.push_back(p.first);
            y.push_back(p.second);
        }
        zt::addCurve(doc(), x, y);
        doc().Gridata[1][zl::kConnection] = connection;
        // Cleared after the setup, so a flag found true at the end of a test comes from what the
        // test ran.
        doc().modified = false;
        w->redraw();
    }
    // Initxydata holds the index of the curve's last point, not a count, so the loop includes it.
    // Points come out in stored order, which lets a test compare order as well as values.
    Points points(int curve = 1) {
        Points out;
        for (int k = zl::curveFirstPoint(doc(), curve); k <= doc().Initxydata[curve]; ++k)
            out.emplace_back(doc().Xdata[k], doc().Ydata[k]);
        return out;
    }
};

// The cast is unchecked: call this only in a script step that has the data editor (Form7), never
// in the step for the curve chooser (Form5).
zg::ClpdataForm& editor(QDialog& d) { return static_cast<zg::ClpdataForm&>(d); }
QTableView* grid(QDialog& d) { return gt::control<QTableView>(d, "Grid1"); }
// Rows and columns count from 1 here and from 0 in the model, so shown(d, 3, 1) reads index(2, 0).
// The result is the displayed text, which can be shorter than the value kept in sheet().
QString shown(QDialog& d, int row, int column) {
    QAbstractItemModel* m = grid(d)->model();
    return m->data(m->index(row - 1, column - 1)).toString();
}
void chooseCurve(QDialog& d) { gt::click(d, "OKButton"); }

} // namespace

// Each test queues its dialog steps before run("DataHensyu"), because run comes back only when the
// modal dialogs have closed. The first step accepts the curve chooser, the second works in the
// editor and must close it. What reached the document is checked after run.
class ClpdataTest : public QObject {
    Q_OBJECT
private slots:
    // The window as it opens: its names and size, the menu bar, the headers, the rows of the curve.
    void opensWithTheCurvesRows() {
        // 1234567 is below 2^24, so a float holds it exactly and the full text can be compared
        // digit by digit.
        EditorWindow win({{1, 11}, {2, 12}, {1234567, -0.5f}});
        gt::ModalScript script;
        script.then(chooseCurve).then([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form7"));
            QCOMPARE(d.windowTitle(), QString("データ編集"));
            auto* bar = d.findChild<QMenuBar*>();
            QVERIFY(bar);
            QCOMPARE(d.width(), zg::tw(4704));
            // The form's own height leaves out the menu bar, whose height depends on the platform
            // style and is therefore measured.
            QCOMPARE(d.height(), zg::tw(3864) + bar->height());
            QCOMPARE(grid(d)->size(), QSize(zg::tw(3120), zg::tw(3432)));
            // The grid has 1250 rows whatever the curve holds; sheet().rowCount, checked further
            // down, gives the 3 rows in use.
            QCOMPARE(grid(d)->model()->rowCount(), 1250);
            QCOMPARE(grid(d)->model()->headerData(0, Qt::Horizontal).toString(), QString("X"));
            QCOMPARE(grid(d)->model()->headerData(1249, Qt::Vertical).toString(), QString("1250"));
            QCOMPARE(grid(d)->verticalHeader()->width(), zg::tw(800));
            QCOMPARE(grid(d)->columnWidth(0), zg::tw(1000));
            QCOMPARE(grid(d)->rowHeight(0), zg::tw(300));
            const char* names[] = {"DataSave", "DataClear", "Insert", "Del", "Seiri", "StartGyou", "EndGyou"};
            for (const char* n : names) QVERIFY2(editor(d).command(n), n);
            QCOMPARE(editor(d).command("DataSave")->shortcut(), QKeySequence("Ctrl+S"));
            QCOMPARE(editor(d).command("Insert")->shortcut(), QKeySequence("Ctrl+N"));
            QCOMPARE(editor(d).command("Del")->shortcut(), QKeySequence("Ctrl+D"));
            QCOMPARE(shown(d, 2, 2), QString("12"));
            // A long value is shortened except in the current cell.
            QCOMPARE(shown(d, 3, 1), QString("1.2E+6"));
            editor(d).selectCell(3, 1, 1);
            QCOMPARE(shown(d, 3, 1), QString("1234567"));
            QCOMPARE(editor(d).sheet().rowCount, 3);
            QVERIFY(gt::control<QPushButton>(d, "OK")->isEnabled());
            gt::click(d, "Cancel");
        });
        win.w->run("DataHensyu");
        // The names are in opening order: the chooser first, then the editor.
        QCOMPARE(script.opened(), (std::vector<QString>{"Form5", "Form7"}));
        QCOMPARE(win.points(), (Points{{1, 11}, {2, 12}, {1234567, -0.5f}}));
        QVERIFY(!win.doc().modified);
    }

    // A correction typed, two rows pasted, sorted, OK: the curve's points and the redraw.
    void typePasteSortOk() {
        EditorWindow win({{1, 11}, {2, 12}, {3, 13}});
        // The two rows use different separators, a tab and a space, and both must split into X and
        // Y.
        win.ui.clipboard = "0.5\t7\r\n10 8\r\n";
        gt::ModalScript script;
        script.then(chooseCurve).then([&](QDialog& d) {
            QTableView* g = grid(d);
            editor(d).selectCell(2, 2, 1);
            QTest::keyClick(g, Qt::Key_Backspace);
            // Backspace has cut "12" to "1"; the 5 makes "15", the x is dropped as no part of a
            // number, and the point gives "15.".
            QTest::keyClicks(g, "5x.");
            QCOMPARE(editor(d).sheet().y[2], std::string("15."));
            QTest::keyClick(g, Qt::Key_Period); // a second point is ignored
            QCOMPARE(editor(d).sheet().y[2], std::string("15."));
            // Row 4 is the first free row, so the two pasted rows land in 4 and 5 and rowCount
            // goes from 3 to 5.
            editor(d).selectCell(4, 1, 1);
            QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(editor(d).sheet().rowCount, 5);
            QCOMPARE(shown(d, 5, 2), QString("8"));
            // Ctrl+C copies the selected cells.
            g->selectionModel()->select(QItemSelection(g->model()->index(3, 0), g->model()->index(4, 1)),
                                        QItemSelectionModel::ClearAndSelect);
            QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
            // Copying writes a tab between cells and a bare line feed after each row, whatever
            // separators the pasted text had.
            QCOMPARE(win.ui.clipboard, std::optional<std::string>("0.5\t7\n10\t8\n"));
            // Triggering an action does not open its menu, so the test makes this call itself
            // before it reads the enabled state.
            editor(d).prepareEditMenu();
            QVERIFY(editor(d).command("Seiri")->isEnabled());
            // Queued before the trigger, since the sort asks its question while the command runs.
            win.ui.answers = {IDOK};
            editor(d).command("Seiri")->trigger();
            QCOMPARE(shown(d, 1, 1), QString("0.5"));
            QCOMPARE(editor(d).currentRow(), 1);
            gt::click(d, "OK");
        });
        win.w->run("DataHensyu");
        // The sort's question, then the main window's scale check on the new points.
        QCOMPARE(win.ui.texts(),
                 (std::vector<std::string>{"Ｘ座標の小さい順に並べ替えします\nＸ座標のないデータは無視します",
                                           "データのＸの値が小さすぎます。\nデータのＹの値が小さすぎます。\n"
                                           "グラフのスケールを調整しますか？"}));
        // X was 1, 2, 3, 0.5, 10 before the sort. Each Y moved with its X, and the typed "15." was
        // stored as 15.
        QCOMPARE(win.points(), (Points{{0.5f, 7}, {1, 11}, {2, 15}, {3, 13}, {10, 8}}));
        QCOMPARE(win.doc().Ndata[1], int16_t(5));
        QVERIFY(win.doc().modified);
    }

    // Delete empties the selected cells; Page Down moves ten rows; row commands follow the current row.
    void keysAndRowCommands() {
        EditorWindow win({{1, 11}, {2, 12}, {3, 13}});
        gt::ModalScript script;
        script.then(chooseCurve).then([&](QDialog& d) {
            QTableView* g = grid(d);
            editor(d).selectCell(1, 2, 1);
            QTest::keyClick(g, Qt::Key_Delete);
            QCOMPARE(editor(d).sheet().y[1], std::string());
            // From row 1 the current row and the top row both move by ten, to 11.
            QTest::keyClick(g, Qt::Key_PageDown);
            QCOMPARE(editor(d).currentRow(), 11);
            QCOMPARE(editor(d).topRow(), 11);
            // Page Up takes only the view back, from top row 11 to 1; the current row stays at 11.
            QTest::keyClick(g, Qt::Key_PageUp);
            QCOMPARE(editor(d).currentRow(), 11);
            QCOMPARE(editor(d).topRow(), 1);
            editor(d).toLastRow();
            QCOMPARE(editor(d).currentRow(), 3);
            editor(d).selectCell(2, 1, 1);
            // Deleting row 2 pulls row 3 up, so x[2] becomes "3". Insert then opens an empty row 2
            // and pushes the "3" back to row 3.
            editor(d).command("Del")->trigger();
            QCOMPARE(editor(d).sheet().x[2], std::string("3"));
            editor(d).command("Insert")->trigger();
            QCOMPARE(editor(d).sheet().x[3], std::string("3"));
            QCOMPARE(editor(d).sheet().x[2], std::string());
            // Row 2 is empty but still counted: rowCount reaches to the last row in use.
            QCOMPARE(editor(d).sheet().rowCount, 3);
            gt::click(d, "Cancel");
        });
        win.w->run("DataHensyu");
        QCOMPARE(win.points(), (Points{{1, 11}, {2, 12}, {3, 13}}));
    }

    // A curve with error bars opens for viewing only.
    void errorBarsOpenForViewingOnly() {
        EditorWindow win({{1, 11}, {2, 12}});
        win.doc().ErrorBarFlag[1] = 2;
        win.doc().nErrorBar = 2;
        gt::ModalScript script;
        // Shows that the editor step really ran; without it the test could pass with its checks
        // never reached.
        bool seen = false;
        script.then(chooseCurve).then([&](QDialog& d) {
            seen = true;
            QVERIFY(!gt::control<QPushButton>(d, "OK")->isEnabled());
            QCOMPARE(shown(d, 2, 2), QString("12"));
            gt::click(d, "Cancel");
        });
        win.w->run("DataHensyu");
        QVERIFY(seen);
        QCOMPARE(win.ui.texts(), std::vector<std::string>{
                                     "誤差棒のあるデータは編集できません\n内容を確認するだけにして下さい"});
        QCOMPARE(win.points(), (Points{{1, 11}, {2, 12}}));
    }

    // DataSave writes the rows; a file that cannot be written says so and the sheet stays.
    void savesToAFile() {
        EditorWindow win({{1, 11}, {2.5f, -12}, {3, 13}});
        QTemporaryDir dir;
        const std::string good = dir.filePath("data.txt").toStdString();
        // The parent directory does not exist, so the second save fails with the path error
        // expected at the end.
        const std::string bad = dir.filePath("no/such/dir.txt").toStdString();
        win.ui.saveAnswers = {good, bad};
        gt::ModalScript script;
        script.then(chooseCurve).then([&](QDialog& d) {
            editor(d).command("DataSave")->trigger();
            editor(d).command("DataSave")->trigger();
            QCOMPARE(editor(d).sheet().rowCount, 3);
            QVERIFY(d.isVisible());
            gt::click(d, "Cancel");
        });
        win.w->run("DataHensyu");
        QFile f(QString::fromStdString(good));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is opened without text translation, so the CRLF endings are compared as
        // written. A tab follows every number, the last of a row included.
        QCOMPARE(f.readAll(), QByteArray("1\t11\t\r\n2.5\t-12\t\r\n3\t13\t\r\n"));
        QCOMPARE(win.ui.saveRequests.size(), size_t(2));
        QCOMPARE(win.ui.saveRequests[0].title, std::string("名前をつけてファイルを保存"));
        QCOMPARE(win.ui.texts(), std::vector<std::string>{zl::fileErrorMessage(zl::kErrPathNotFound)});
    }

    // OK refused on a spline whose X goes back: the editor stays open with the message; Cancel then
    // leaves the curve as it was.
    void refusedOkKeepsTheEditorOpen() {
        // With connection 1 the curve is drawn as a spline, which needs X to keep rising or keep
        // falling.
        EditorWindow win({{1, 11}, {2, 12}, {3, 13}}, 1);
        gt::ModalScript script;
        script.then(chooseCurve).then([&](QDialog& d) {
            editor(d).selectCell(3, 1, 1);
            QTest::keyClick(grid(d), Qt::Key_Backspace);
            // X becomes 1, 2, 1.5: it rises and then falls at the third row, hence X(3) in the
            // message.
            QTest::keyClicks(grid(d), "1.5");
            gt::click(d, "OK");
            QVERIFY(d.isVisible());
            QCOMPARE(win.ui.texts(),
                     std::vector<std::string>{"このデータは 関数(SPLINE) を使用しています\n"
                                              "Ｘ座標は単調増加または単調減少のみ有効です\n"
                                              "データを入れ直すか,キャンセルしてグラフの設定で\n"
                                              "線の種類を変更してください              ERROR=X(3)"});
            QCOMPARE(win.ui.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
            // The refused OK left the dialog open, so the step has to close it for run to return.
            gt::click(d, "Cancel");
        });
        win.w->run("DataHensyu");
        QCOMPARE(win.points(), (Points{{1, 11}, {2, 12}, {3, 13}}));
        QVERIFY(!win.doc().modified);
    }

    // Emptying every row and OK removes the curve from the graph.
    void emptySheetRemovesTheCurve() {
        EditorWindow win({{1, 11}, {2, 12}});
        win.ui.answers = {IDOK};
        gt::ModalScript script;
        script.then(chooseCurve).then([&](QDialog& d) {
            editor(d).command("DataClear")->trigger();
            QCOMPARE(editor(d).sheet().rowCount, 0);
            gt::click(d, "OK");
        });
        win.w->run("DataHensyu");
        // The count of curves and the count of data both have to drop to zero, so no empty curve
        // stays behind.
        QCOMPARE(win.doc().Nseries, int16_t(0));
        QCOMPARE(win.doc().DataKosu, int16_t(0));
    }
};

ZEP_GUI_TEST(ClpdataTest)
#include "clpdata_test.moc"
