// The drop-down states of the menus, the title in its three forms, curve editing mode, the tool
// palette's hints and the in-place entries.
#include "cp932.h"
#include "doc_fixture.h"
#include "gui_test.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

// The commands that need a selected item. They must all be off at the start and again after the
// selection is cleared; which of them come on depends on the kind of item selected.
const char* const kSelectionCommands[] = {"Line_StyleMenu",
                                          "Line_WidthMenu",
                                          "line_colormenu",
                                          "Line_ArrowheadlenMenu",
                                          "Line_ArrowTypeMenu",
                                          "Line_Turn",
                                          "Moji_Change",
                                          "Moji_Standard",
                                          "Moji_Bold",
                                          "Moji_Italic",
                                          "Moji_Laterally",
                                          "Moji_Vertically",
                                          "Moji_Turn",
                                          "Moji_FontMenu",
                                          "Moji_SizeMenu",
                                          "KigouMenu",
                                          "ZukeiMetaMenu",
                                          "Del",
                                          "Replica"};

// A misspelt or removed command stops the run with its name, instead of a crash on a null action.
bool enabled(zg::GraphWindow& w, const char* name) {
    QAction* a = w.command(QString::fromUtf8(name));
    if (!a) qFatal("no command %s", name);
    return a->isEnabled();
}
bool checked(zg::GraphWindow& w, const char* name) { return w.command(QString::fromUtf8(name))->isChecked(); }

// A line item from (10, 10) to (50, 40) mm with the given width and arrowhead length.
int addLine(zl::Document& d, float width, float headLen) {
    // Items count from 1: the counter is raised first and then is the index of the new item. The
    // end points are likewise 1 and 2 in the second index.
    const int i = ++d.Honsu;
    d.pLineX[i][1] = 10;
    d.pLineY[i][1] = 10;
    d.pLineX[i][2] = 50;
    d.pLineY[i][2] = 40;
    // Type 1 and style 2 are fixed here, and selectedLineEnablesAndChecksTheDrawingMenu() expects
    // exactly Line_ArrowType(1) and Line_Style(2) to be checked for them.
    d.ArrowType[i] = 1;
    d.LineStyle[i] = 2;
    d.ArrowWidth[i] = width;
    d.pArrowheadlen[i] = headLen;
    return i;
}

// The document holds label texts and face names in CP932, so the UTF-8 of this source is converted
// on the way in, and tests that compare Japanese text convert it back.
int addLabel(zl::Document& d, const char* textUtf8) {
    const int i = ++d.Labelkazu;
    d.LabelName[i] = zp::utf8ToCp932(textUtf8);
    d.pMojiX[i] = 50;
    d.pMojiY[i] = 100;
    d.pLabelsize[i] = 5;
    d.afontName[i] = zp::utf8ToCp932("ＭＳ 明朝");
    return i;
}

} // namespace

class StatesTest : public QObject {
    Q_OBJECT
private slots:
    void atStartNothingSelectedIsAvailable() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // QVERIFY2 prints the name of the command that failed, which the loop would otherwise
        // hide.
        for (const char* n : kSelectionCommands) QVERIFY2(!enabled(w, n), n);
        for (const char* n : {"Newpaper", "FileOpen", "FileSaveUwagaki", "FileSave", "Insatsu", "PrinterSet",
                              "End", "Bai50", "Bai300", "BaiSonota", "Msettei", "Yousi", "SpeedMenu",
                              "GridMenu", "BoxMenu", "Contents", "Information"})
            QVERIFY2(enabled(w, n), n);
        // Hensyu and CurveEditMenu take turns: outside curve editing the first is shown and the
        // second hidden.
        QVERIFY(w.menu("Hensyu")->menuAction()->isVisible());
        QVERIFY(!w.menu("CurveEditMenu")->menuAction()->isVisible());
    }

    void editMenuFollowsCurvesAndClipboard() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // The clipboard belongs to the whole application, not to this window, so the test empties
        // it before the first check and again at the end.
        QApplication::clipboard()->clear();
        // prepareMenu() is called again after each change, so that the items are checked in the
        // state they have when the menu drops down.
        w.prepareMenu("Hensyu");
        for (const char* n :
             {"DataHensyu", "ECurveEditMenu", "ClipOut", "Dataclear", "ClipFile", "ZukeiPaste"})
            QVERIFY2(!enabled(w, n), n);
        gt::Files files;
        QVERIFY(w.files().readDocument(files.graph("c.zep", 10, 2)));
        QApplication::clipboard()->setText("1 2\n3 4\n");
        w.prepareMenu("Hensyu");
        for (const char* n : {"DataHensyu", "ECurveEditMenu", "ClipOut", "Dataclear", "ClipFile"})
            QVERIFY2(enabled(w, n), n);
        // Text on the clipboard is not enough for ZukeiPaste, which stays off although the items
        // that need curves have come on.
        QVERIFY(!enabled(w, "ZukeiPaste"));
        QApplication::clipboard()->clear();
    }

    void settingsMenuChecksItsState() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        w.prepareMenu("Establish");
        QVERIFY(!enabled(w, "LineData"));
        QVERIFY(checked(w, "MiddleHandle") && !checked(w, "SmallHandle") && !checked(w, "BigHandle"));
        QVERIFY(checked(w, "BlackHandle") && !checked(w, "WhiteHandle"));
        QVERIFY(checked(w, "Speed(0)") && !checked(w, "Speed(1)") && !checked(w, "Speed(2)"));
        // The three settings are made before a graph file is read, so the checks below also show
        // that opening a file leaves them as they were.
        w.run("BigHandle");
        w.run("WhiteHandle");
        w.run("Speed(2)");
        gt::Files files;
        QVERIFY(w.files().readDocument(files.graph("c.zep", 10, 1)));
        w.prepareMenu("Establish");
        // LineData was off in the empty document and comes on once a curve has been read.
        QVERIFY(enabled(w, "LineData"));
        QCOMPARE(w.handleSize(), 100);
        QVERIFY(checked(w, "BigHandle") && !checked(w, "MiddleHandle"));
        QVERIFY(checked(w, "WhiteHandle") && !checked(w, "BlackHandle"));
        QVERIFY(checked(w, "Speed(2)") && !checked(w, "Speed(0)"));
        QCOMPARE(w.displaySpeed(), 2);
        // No graph settings while a curve is edited.
        w.beginCurveEdit(1, false, false);
        w.prepareMenu("Establish");
        QVERIFY(!enabled(w, "LineData"));
    }

    void viewScaleIsChecked() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // Each item with the factor it must set, so 115 % is 1.15.
        const std::pair<const char*, double> scales[] = {{"Bai50", 0.5},   {"Bai75", 0.75}, {"Bai100", 1.0},
                                                         {"Bai115", 1.15}, {"Bai150", 1.5}, {"Bai200", 2.0},
                                                         {"Bai300", 3.0}};
        for (auto [name, scale] : scales) {
            w.run(name);
            QCOMPARE(w.viewScale(), scale);
            w.prepareMenu("Bairitsu");
            // Exactly one item may be checked. The names are compared as pointers, which works
            // because both loops take them from the same array.
            for (auto [other, s] : scales) QCOMPARE(checked(w, other), other == name);
            QVERIFY(!checked(w, "BaiSonota"));
        }
        // A scale of no item of its own checks "その他(&O)...".
        w.setViewScale(2.5);
        // 2.5 lies between the items for 200 % and 300 %; neither may be checked as the nearest
        // one.
        w.prepareMenu("Bairitsu");
        QVERIFY(checked(w, "BaiSonota"));
        QVERIFY(!checked(w, "Bai200") && !checked(w, "Bai300"));
    }

    void selectedLineEnablesAndChecksTheDrawingMenu() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // A width of 0.6 and an arrowhead length of 7 are both values with an item of their own,
        // number 2 in each menu.
        const int i = addLine(w.document(), 0.6f, 7);
        w.setSelection({zl::ObjectSelection::LineItem, i});
        for (const char* n : {"Line_StyleMenu", "Line_WidthMenu", "line_colormenu", "Line_ArrowheadlenMenu",
                              "Line_ArrowTypeMenu", "Line_Turn", "Del", "Replica"})
            QVERIFY2(enabled(w, n), n);
        // A line turns on just its own commands and the common Del and Replica; those for labels,
        // marks and figures stay off.
        for (const char* n : {"Moji_Change", "Moji_Bold", "KigouMenu", "ZukeiMetaMenu"})
            QVERIFY2(!enabled(w, n), n);
        w.prepareMenu("ZukeiMenu");
        QVERIFY(checked(w, "Line_Style(2)") && !checked(w, "Line_Style(0)"));
        QVERIFY(checked(w, "Line_ArrowType(1)") && !checked(w, "Line_ArrowType(0)"));
        QVERIFY(checked(w, "Line_Width(2)") && !checked(w, "Line_Width(10)"));
        QVERIFY(checked(w, "Line_Arrowheadlen(2)") && !checked(w, "Line_Arrowheadlen(10)"));
        // A width and a length of no item check "その他(&O)...".
        w.document().ArrowWidth[i] = 0.7f;
        // The fields are written directly, past the commands, so prepareMenu() has to read them
        // afresh from the document.
        w.document().pArrowheadlen[i] = 8;
        w.prepareMenu("ZukeiMenu");
        QVERIFY(checked(w, "Line_Width(10)"));
        QVERIFY(checked(w, "Line_Arrowheadlen(10)"));
        // Items 0 to 9 are the fixed widths and 10 is the free entry. The byte array made from the
        // name lives until the end of the whole expression, long enough for checked() to use its
        // pointer.
        for (int k = 0; k < 10; ++k)
            QVERIFY(!checked(w, QString("Line_Width(%1)").arg(k).toUtf8().constData()));
        // An empty selection must switch off every command again, including those the line had
        // turned on.
        w.setSelection({});
        for (const char* n : kSelectionCommands) QVERIFY2(!enabled(w, n), n);
    }

    // The forms are: no file name yet, the path of the file read, and the same path with the curve
    // editing mark before it. Ending the editing and starting a new paper must each lead back to
    // the earlier form.
    void titleInItsThreeForms() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        QCOMPARE(w.windowTitle(), QString("Zep-Graph [無題]"));
        gt::Files files;
        const std::string p = files.graph("グラフ.zep", 10, 1);
        QVERIFY(w.files().readDocument(p));
        const QString name = QString::fromStdString(p);
        QCOMPARE(w.windowTitle(), "Zep-Graph [" + name + "]");
        // The file is read first because curve 1 must exist before it can be edited.
        w.beginCurveEdit(1, true, true);
        QCOMPARE(w.windowTitle(), "Zep-Graph 曲線編集 [" + name + "]");
        w.endCurveEdit();
        QCOMPARE(w.windowTitle(), "Zep-Graph [" + name + "]");
        w.run("Newpaper");
        QCOMPARE(w.windowTitle(), QString("Zep-Graph [無題]"));
    }

    void curveEditingMode() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        zt::addCurve(win.doc(), {1, 2}, {3, 4}); // only a curve that is there can be edited
        auto* addPoint = w.findChild<QCheckBox*>("AddPoint");
        // The two flags set the first check marks: with both true, KHermiteMenu and XFixedMenu are
        // checked; with both false, KSplineMenu is and XFixedMenu is not.
        w.beginCurveEdit(1, true, true);
        QVERIFY(!w.menu("Hensyu")->menuAction()->isVisible());
        QVERIFY(w.menu("CurveEditMenu")->menuAction()->isVisible());
        QVERIFY(checked(w, "KHermiteMenu") && !checked(w, "KSplineMenu"));
        QVERIFY(checked(w, "XFixedMenu"));
        QVERIFY(addPoint->isVisible());
        QCOMPARE(addPoint->text(), QString("点の追加"));
        // The mode is left and entered again, so the second set of flags must replace the marks of
        // the first.
        w.endCurveEdit();
        w.beginCurveEdit(1, false, false);
        QVERIFY(checked(w, "KSplineMenu") && !checked(w, "KHermiteMenu"));
        QVERIFY(!checked(w, "XFixedMenu"));
        w.endCurveEdit();
        QVERIFY(w.menu("Hensyu")->menuAction()->isVisible());
        QVERIFY(!w.menu("CurveEditMenu")->menuAction()->isVisible());
        // Leaving the mode has to undo all it changed: the menus swap back and the check box for
        // adding points disappears.
        QVERIFY(!addPoint->isVisible());
        // Opening a graph file ends the editing mode.
        w.beginCurveEdit(1, false, false);
        gt::Files files;
        QVERIFY(w.files().readDocument(files.graph("c.zep", 10, 1)));
        // endCurveEdit() is not called here; reading the file alone must end the mode and bring
        // the edit menu back.
        QVERIFY(!w.curveEditing());
        QVERIFY(w.menu("Hensyu")->menuAction()->isVisible());
    }

    void paletteHints() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // PointerButton stands last on purpose of the check after the loop, which expects the
        // pointer as the current tool.
        const std::pair<const char*, const char*> hints[] = {
            {"LoupeButton", "クリックした位置を中心に、拡大します (最大500%)"},
            {"LineButton", "線が描けます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点"},
            {"ArrowButton", "矢印が描けます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点"},
            {"KigouButton", "左ボタンをクリックすると○などのマークを描きます"},
            {"LabelButton", "左ボタンクリックで描画領域にテキストカーソルを表示します"},
            {"BoxButton", "枠(長方形)が描けます。Shift=正方形。あとで楕円に変更できます。"},
            {"PointerButton", "F1 を押すとヘルプが表示されます"}};
        for (auto [button, hint] : hints) {
            // Earlier status texts are taken away first, so the last one found after the click was
            // shown by that click.
            win.takeStatus();
            QTest::mouseClick(w.findChild<QToolButton*>(button), Qt::LeftButton);
            const auto texts = win.takeStatus();
            QVERIFY2(!texts.empty() && texts.back() == hint, button);
            QVERIFY(w.findChild<QToolButton*>(button)->isChecked());
        }
        QCOMPARE(w.tool(), zg::Tool::Pointer);
    }

    // A tool or toolbar button finishes an open in-place entry first; the pointer does not, but shows
    // the superscript hint.
    void inPlaceEntryIsFinishedByTools() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // The label starts out empty, so the text found in it later is exactly what was typed.
        const int i = addLabel(w.document(), "");
        auto* entry = w.findChild<QLineEdit*>("Text2");
        w.openTextEntry(i, QPoint(40, 40));
        QVERIFY(w.textEntryOpen());
        QTest::keyClicks(entry, "abc");
        win.takeStatus();
        // The pointer is tried first, since the entry must still be open for the line tool to
        // finish it.
        QTest::mouseClick(w.findChild<QToolButton*>("PointerButton"), Qt::LeftButton);
        QVERIFY(w.textEntryOpen());
        QCOMPARE(win.takeStatus().back(),
                 std::string("＾は次の１文字を上付きに、＿は次の一文字を下付きにします"));
        QTest::mouseClick(w.findChild<QToolButton*>("LineButton"), Qt::LeftButton);
        QVERIFY(!w.textEntryOpen());
        // Finishing the entry applies it: the typed text is in the label and the document counts
        // as modified.
        QCOMPARE(zp::cp932ToUtf8(w.document().LabelName[i]), std::string("abc"));
        QVERIFY(w.document().modified);
        // Enter finishes it as well, and the entry takes at most 100 characters.
        w.openTextEntry(i, QPoint(40, 40));
        entry->clear();
        QTest::keyClicks(entry, QString(120, 'x'));
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(!w.textEntryOpen());
        // Of the 120 characters typed the first 100 are kept. They are plain ASCII, the same in
        // CP932, so no conversion is needed for the comparison.
        QCOMPARE(w.document().LabelName[i], std::string(100, 'x'));
    }

    void changeStringInTheToolbar() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        const int i = addLabel(w.document(), "旧");
        // Moji_Change is available just while a label is selected, so the selection comes before
        // the command.
        w.setSelection({zl::ObjectSelection::Label, i});
        QVERIFY(enabled(w, "Moji_Change"));
        auto* entry = w.findChild<QLineEdit*>("Text1");
        w.run("Moji_Change");
        QVERIFY(entry->isVisible());
        QVERIFY(w.findChild<QWidget*>("Label1")->isVisible());
        QCOMPARE(entry->text(), QString("旧"));
        // While the string is being changed, these menus and the toolbar button are locked; both
        // Esc and Return must end that state.
        QVERIFY(!w.menu("Moji_Menu")->menuAction()->isEnabled());
        QVERIFY(!w.menu("Hensyu")->menuAction()->isEnabled());
        QVERIFY(!w.findChild<QToolButton*>("ToolButton(0)")->isEnabled());
        QCOMPARE(win.ui.statusTexts.back(), std::string("Return で決定  Escape､クリックでキャンセルします"));
        // Esc abandons the change.
        entry->setText("新");
        QTest::keyClick(entry, Qt::Key_Escape);
        QVERIFY(!entry->isVisible());
        // The new text was already in the field, so the label keeping its old text shows that Esc
        // did not apply it.
        QCOMPARE(zp::cp932ToUtf8(w.document().LabelName[i]), std::string("旧"));
        QVERIFY(w.menu("Hensyu")->menuAction()->isEnabled());
        QVERIFY(w.findChild<QToolButton*>("ToolButton(0)")->isEnabled());
        // Return applies it.
        w.run("Moji_Change");
        entry->setText("新");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(zp::cp932ToUtf8(w.document().LabelName[i]), std::string("新"));
        // The hint for the entry gives way to the normal help hint once the change is done.
        QCOMPARE(win.ui.statusTexts.back(), std::string("F1 を押すとヘルプが表示されます"));
    }

    // Toolbar buttons 7 to 10 act only on a selection they apply to; with none they do nothing.
    void toolbarRotateNeedsASelection() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        QStringList ran;
        // The real commands are replaced by ones that just note their name. The name is captured
        // by value because the loop variable changes; the list is captured by reference so that
        // the clicks below fill it.
        for (const char* n : {"Moji_Leftturn", "Line_Leftturn", "LRreverse", "UDreverse", "Moji_Bold"})
            w.setCommand(n, [&ran, n] { ran << n; });
        for (int b : {4, 7, 9, 10})
            QTest::mouseClick(w.findChild<QToolButton*>(QString("ToolButton(%1)").arg(b)), Qt::LeftButton);
        QVERIFY(ran.isEmpty());
        const int line = addLine(w.document(), 0.2f, 3);
        w.setSelection({zl::ObjectSelection::LineItem, line});
        // Button 7 chooses its command by the kind of selection: Line_Leftturn for the line, and
        // Moji_Leftturn once the label is selected.
        QTest::mouseClick(w.findChild<QToolButton*>("ToolButton(7)"), Qt::LeftButton);
        const int label = addLabel(w.document(), "A");
        w.setSelection({zl::ObjectSelection::Label, label});
        QTest::mouseClick(w.findChild<QToolButton*>("ToolButton(7)"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QToolButton*>("ToolButton(4)"), Qt::LeftButton);
        // The list also proves the order and that each click ran one command, with nothing left
        // over from the clicks made without a selection.
        QCOMPARE(ran, QStringList({"Line_Leftturn", "Moji_Leftturn", "Moji_Bold"}));
    }
};

ZEP_GUI_TEST(StatesTest)
#include "states_test.moc"
