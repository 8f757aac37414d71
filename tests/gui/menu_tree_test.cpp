// The menu tree of the main window against the table it was designed from: every item in its place,
// with its name, caption and shortcut.
#include "gui_test.h"
#include "window_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Checks the main window's menus item by item and drives two groups of shortcuts through real key
// events. The expected tree is a flat table of these rows, and walk() flattens the live menu bar
// into rows of the same four columns, in the same order, so the two lists can be compared index by
// index. The shortcut tests need an active window before any key is sent. They judge the result by
// what the fixture's UI port recorded, by the file written and by the windows that opened. Each
// test builds its own window, so no document or menu state passes between them.
struct Item {
    const char* path;
    const char* name;
    const char* caption; // "-" for a separator
    const char* shortcut;
};

// Rows stand in depth-first order, a parent directly before its children, because the comparison
// goes by index: "1.9" is followed by "1.9.1" to "1.9.3" and then "1.10". Separators take a number
// too, so FileOpen is "1.3" behind Bar1 at "1.2". Inserting an item therefore means renumbering
// its later siblings and everything below them. Captions are UTF-8 and count to the character,
// including the "&" and leading spaces as in " 50%(&A)".
const Item kExpected[] = {
    {"1", "Files", "ﾌｧｲﾙ(&F)", ""},
    {"1.1", "Newpaper", "新規作成(&N)", ""},
    {"1.2", "Bar1", "-", ""},
    {"1.3", "FileOpen", "ファイルを開く(&O)...", ""},
    {"1.4", "FileSaveUwagaki", "ファイルの保存(&S)", "Ctrl+S"},
    {"1.5", "FileSave", "名前を付けてファイルの保存(&A)...", "Ctrl+A"},
    {"1.6", "ZukeiSaveMenu", "図形としてファイルに保存(&B)...", ""},
    {"1.7", "DataFile", "データファイルを開く(&D)...", ""},
    {"1.8", "Bar1001", "-", ""},
    {"1.9", "TemplateMenu", "テンプレート(&T)", ""},
    {"1.9.1", "TemplateLoad", "読み込み(&L)...", ""},
    {"1.9.2", "TemplateClear", "消去(&C)", ""},
    {"1.9.3", "TemplateShow", "表示(&V)", ""},
    {"1.10", "bar2", "-", ""},
    {"1.11", "Insatsu", "印刷(&P)...", ""},
    {"1.12", "PrinterSet", "プリンタの設定(&R)...", ""},
    {"1.13", "Bar3", "-", ""},
    {"1.14", "End", "Zep-Graph の終了(&X)", ""},
    {"2", "Hensyu", "編集(&E)", ""},
    {"2.1", "Undo", "元に戻す(&U)", "Ctrl+Z"},
    {"2.2", "Redo", "やり直し(&Y)", "Ctrl+Shift+Z"},
    {"2.3", "BarUndo", "-", ""},
    {"2.4", "DataHensyu", "データ編集(&E)...", "Ctrl+E"},
    {"2.5", "ECurveEditMenu", "曲線編集(&C)...", ""},
    {"2.6", "Bar1002", "-", ""},
    {"2.7", "ClipFile", "データの貼り付け(&P)...", ""},
    {"2.8", "ClipOut", "データのコピー(&O)...", ""},
    {"2.8.1", "AllCopyMenu", "すべてコピー(&A)", ""},
    {"2.8.2", "OneCopyMenu", "一部コピー(&P)", ""},
    {"2.9", "GraphCopyMenu", "グラフのコピー(&M)...", ""},
    {"2.10", "bar200", "-", ""},
    {"2.11", "Dataclear", "グラフの消去(&G)", ""},
    {"2.11.1", "Zenbu", "すべて消去(&A)", ""},
    {"2.11.2", "Ichibu", "一部消去(&P)...", ""},
    {"2.12", "Del", "削除(&D)", ""},
    {"2.13", "Bar14", "-", ""},
    {"2.14", "Replica", "複製(&R)", "Ctrl+R"},
    {"2.15", "ZukeiPaste", "図形の貼り付け(&Z)", ""},
    {"3", "CurveEditMenu", "曲線編集(&C)", ""},
    {"3.1", "KShruiMenu", "曲線の種類(&T)", ""},
    {"3.1.1", "KSplineMenu", "ｽﾌﾟﾗｲﾝ曲線(&S)", ""},
    {"3.1.2", "KHermiteMenu", "準ｴﾙﾐｰﾄ曲線(&E)", ""},
    {"3.2", "XFixedMenu", "Ｘ座標固定(&F)", ""},
    {"3.3", "CurveClipOut", "データのコピー(&C)", ""},
    {"3.4", "CurveDelMenu", "点の削除(&D)", ""},
    {"3.5", "Bar1000", "-", ""},
    {"3.6", "CurveEditEndMenu", "曲線編集の終了(&X)", ""},
    {"4", "Bairitsu", "倍率(&V)", ""},
    {"4.1", "Bai50", " 50%(&A)", ""},
    {"4.2", "Bai75", " 75%(&B)", ""},
    {"4.3", "Bar4", "-", ""},
    {"4.4", "Bai100", "100%(&C)", ""},
    {"4.5", "Bar5", "-", ""},
    {"4.6", "Bai115", "115%(&D)", ""},
    {"4.7", "Bai150", "150%(&E)", ""},
    {"4.8", "Bai200", "200%(&F)", ""},
    {"4.9", "Bai300", "300%(&G)", ""},
    {"4.10", "BaiSonota", "その他(&O)...", ""},
    {"5", "Moji_Menu", "文字(&T&ﾓ)", ""},
    {"5.1", "Moji_Change", "文字列の変更(&C)", "Ctrl+M"},
    {"5.2", "Bar6", "-", ""},
    {"5.3", "Moji_Standard", "標準(&P)", "Ctrl+T"},
    {"5.4", "Moji_Bold", "太字(&B)", "Ctrl+B"},
    {"5.5", "Moji_Italic", "斜体(&I)", "Ctrl+I"},
    {"5.6", "Bar7", "-", ""},
    {"5.7", "Moji_Laterally", "横書き(&L)", ""},
    {"5.8", "Moji_Vertically", "縦書き(&V)", ""},
    {"5.9", "Bar8", "-", ""},
    {"5.10", "Moji_FontMenu", "フォント(&E)", ""},
    {"5.10.1", "Moji_Font(0)", "ＭＳ 明朝", ""},
    {"5.10.2", "Moji_Font(1)", "ＭＳ ゴシック", ""},
    {"5.10.3", "Moji_Font(2)", "Times New Roman", ""},
    {"5.10.4", "Moji_Font(3)", "Arial", ""},
    {"5.11", "Moji_SizeMenu", "サイズ(&S) (mm)", ""},
    {"5.11.1", "Moji_Size(0)", " 4", ""},
    {"5.11.2", "Moji_Size(1)", " 6", ""},
    {"5.11.3", "Moji_Size(2)", " 8", ""},
    {"5.11.4", "Moji_Size(3)", "10", ""},
    {"5.11.5", "Moji_Size(4)", "12", ""},
    {"5.11.6", "Moji_Size(5)", "14", ""},
    {"5.11.7", "Moji_Size(6)", "16", ""},
    {"5.11.8", "Moji_Size(7)", "18", ""},
    {"5.11.9", "Moji_Size(8)", "20", ""},
    {"5.11.10", "Moji_Size(9)", "22", ""},
    {"5.11.11", "Moji_Size(10)", "その他(&O)...", ""},
    {"5.12", "Bar1003", "-", ""},
    {"5.13", "Moji_Turn", "回転(&O)", ""},
    {"5.13.1", "Moji_Leftturn", "左 90度(&L)", ""},
    {"5.13.2", "Moji_Rightturn", "右 90度(&R)", ""},
    {"5.14", "SubscriptMenu", "上下つき文字の設定", ""},
    {"6", "ZukeiMenu", "図形(&D)", ""},
    {"6.1", "Line_StyleMenu", "線の種類(&L)", ""},
    {"6.1.1", "Line_Style(0)", "実線", ""},
    {"6.1.2", "Line_Style(1)", "点線", ""},
    {"6.1.3", "Line_Style(2)", "破線", ""},
    {"6.1.4", "Line_Style(3)", "一点鎖線", ""},
    {"6.1.5", "Line_Style(4)", "二点鎖線", ""},
    {"6.2", "Line_WidthMenu", "線の太さ(&W) (mm)", ""},
    {"6.2.1", "Line_Width(0)", "0.2", ""},
    {"6.2.2", "Line_Width(1)", "0.4", ""},
    {"6.2.3", "Line_Width(2)", "0.6", ""},
    {"6.2.4", "Line_Width(3)", "0.8", ""},
    {"6.2.5", "Line_Width(4)", "1.0", ""},
    {"6.2.6", "Line_Width(5)", "1.2", ""},
    {"6.2.7", "Line_Width(6)", "1.4", ""},
    {"6.2.8", "Line_Width(7)", "1.6", ""},
    {"6.2.9", "Line_Width(8)", "1.8", ""},
    {"6.2.10", "Line_Width(9)", "2.0", ""},
    {"6.2.11", "Line_Width(10)", "その他(&O)...", ""},
    {"6.3", "line_colormenu", "線の色(&C)", ""},
    {"6.3.1", "line_color(0)", "黒", ""},
    {"6.3.2", "line_color(1)", "オレンジ", ""},
    {"6.3.3", "line_color(2)", "紫", ""},
    {"6.3.4", "line_color(3)", "赤", ""},
    {"6.3.5", "line_color(4)", "緑", ""},
    {"6.3.6", "line_color(5)", "ピンク", ""},
    {"6.3.7", "line_color(6)", "青", ""},
    {"6.3.8", "line_color(7)", "茶", ""},
    {"6.4", "Line_ArrowheadlenMenu", "矢じりの長さ(&H) (mm)", ""},
    {"6.4.1", "Line_Arrowheadlen(0)", " 3", ""},
    {"6.4.2", "Line_Arrowheadlen(1)", " 5", ""},
    {"6.4.3", "Line_Arrowheadlen(2)", " 7", ""},
    {"6.4.4", "Line_Arrowheadlen(3)", " 9", ""},
    {"6.4.5", "Line_Arrowheadlen(4)", "11", ""},
    {"6.4.6", "Line_Arrowheadlen(5)", "13", ""},
    {"6.4.7", "Line_Arrowheadlen(6)", "15", ""},
    {"6.4.8", "Line_Arrowheadlen(7)", "17", ""},
    {"6.4.9", "Line_Arrowheadlen(8)", "19", ""},
    {"6.4.10", "Line_Arrowheadlen(9)", "21", ""},
    {"6.4.11", "Line_Arrowheadlen(10)", "その他(&O)...", ""},
    {"6.5", "Bar1004", "-", ""},
    {"6.6", "Line_ArrowTypeMenu", "矢印(&A)", ""},
    {"6.6.1", "Line_ArrowType(0)", "直線", ""},
    {"6.6.2", "Line_ArrowType(1)", "右向き", ""},
    {"6.6.3", "Line_ArrowType(2)", "左向き", ""},
    {"6.6.4", "Line_ArrowType(3)", "両端", ""},
    {"6.7", "KigouMenu", "独立マーク(&M)...", ""},
    {"6.8", "ZukeiMetaMenu", "図形(&Z)", ""},
    {"6.9", "BoxMenu", "枠(長方形･楕円)(&R)", ""},
    {"6.10", "Bar9", "-", ""},
    {"6.11", "Line_Turn", "回転(&O)", ""},
    {"6.11.1", "Line_Leftturn", "左 90度(&L)", ""},
    {"6.11.2", "Line_Rightturn", "右 90度(&R)", ""},
    {"6.11.3", "Bar10", "-", ""},
    {"6.11.4", "LRreverse", "左右反転(&H)", ""},
    {"6.11.5", "UDreverse", "上下反転(&V)", ""},
    {"6.12", "LegendMenu", "凡例の作成(&N)...", ""}, // added: the legend of the curves
    {"7", "Establish", "設定(&P)", ""},
    {"7.1", "Msettei", "軸･目盛の設定(&J)...", "Ctrl+J"},
    {"7.2", "Yousi", "用紙設定(&Y)...", "Ctrl+Y"},
    {"7.3", "Bar13", "-", ""},
    {"7.4", "LineData", "グラフの設定(&G)...", "Ctrl+G"},
    {"7.5", "Bar11", "-", ""},
    {"7.6", "SpeedMenu", "表示速度(&S)", ""},
    {"7.6.1", "Speed(0)", "低速", ""},
    {"7.6.2", "Speed(1)", "中速", ""},
    {"7.6.3", "Speed(2)", "高速", ""},
    {"7.7", "Bar12", "-", ""},
    {"7.8", "HasenMenu", "破線・誤差棒(&H)...", ""},
    {"7.9", "GridMenu", "グリッドの設定(&K)...", ""},
    {"7.10", "Bar1005", "-", ""},
    {"7.11", "HandlesizeMenu", "ハンドルの大きさ", ""},
    {"7.11.1", "SmallHandle", "小", ""},
    {"7.11.2", "MiddleHandle", "中", ""},
    {"7.11.3", "BigHandle", "大", ""},
    {"7.12", "HandlecolorMenu", "ハンドルの色", ""},
    {"7.12.1", "BlackHandle", "黒", ""},
    {"7.12.2", "WhiteHandle", "白", ""},
    {"7.13", "DousaMenu", "動作環境", ""},
    {"7.14", "Bar1006", "-", ""},
    {"7.15", "LanguageMenu", "言語(&L)", ""},
    {"7.15.1", "Language(0)", "システムの言語", ""},
    {"7.15.2", "Language(1)", "日本語", ""},
    {"7.15.3", "Language(2)", "English", ""},
    {"8", "HelpMenu", "ﾍﾙﾌﾟ(&H)", ""},
    {"8.1", "Contents", "目次(&C)", "F1"},
    {"8.2", "Information", "バ－ジョン情報(&A)...", ""},
};

// One item as the window really has it, in the columns of Item. The strings are held by value, so
// a row does not point into the action it came from.
struct Found {
    QString path, name, caption, shortcut;
};

// Appends the items of one menu level, and of the levels below it, to out. The prefix is the path
// of the parent item and is empty for the menu bar itself. The counter is local to the call, so
// numbering starts again at 1 in each submenu.
void walk(const QList<QAction*>& actions, const QString& prefix, QList<Found>& out) {
    int n = 0;
    for (QAction* a : actions) {
        // Counts before use, so paths are 1-based. Only one branch of the conditional runs, so n
        // grows by one per action, separators included. With prefix "1.9" the second action
        // becomes "1.9.2".
        const QString path = prefix.isEmpty() ? QString::number(++n) : prefix + '.' + QString::number(++n);
        // The row goes in before the descent below, which puts a parent ahead of its children as
        // in the table. The name is the action's own, so an action that opens a submenu must carry
        // the object name itself, not just its QMenu. A separator is written as "-" to match the
        // table's mark, whatever text it has.
        out.push_back({path, a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(),
                       a->shortcut().toString(QKeySequence::PortableText)});
        if (QMenu* m = a->menu()) walk(m->actions(), path, out);
    }
}

} // namespace

// The expected captions are the Japanese ones, which main() installs before any test runs. A test
// that switches the language has to switch it back, or the table here no longer matches.
class MenuTreeTest : public QObject {
    Q_OBJECT
private slots:
    void treeMatchesTheTable() {
        gt::Window win;
        QList<Found> found;
        walk(win.w->menuBar()->actions(), {}, found);
        // The sizes must agree before the loop: a failed QCOMPARE leaves the function, so
        // kExpected[i] is never read past its end. The cast is there because QCOMPARE wants both
        // sides of one type.
        QCOMPARE(found.size(), qsizetype(std::size(kExpected)));
        for (qsizetype i = 0; i < found.size(); ++i) {
            const Item& e = kExpected[i];
            const Found& f = found[i];
            // Labels the row in failure messages, for example "1.4 FileSaveUwagaki", since a bare
            // mismatch would not tell which of the rows it was.
            const QByteArray where = QByteArray(e.path) + " " + e.name;
            // The path is checked first, so an item that moved to another level is reported as
            // misplaced. The test ends at the first row that differs; later rows are often only
            // shifted by the same change.
            QVERIFY2(f.path == e.path, where.constData());
            QVERIFY2(f.name == e.name, (where + " is " + f.name.toUtf8()).constData());
            QVERIFY2(f.caption == QString::fromUtf8(e.caption),
                     (where + " reads " + f.caption.toUtf8()).constData());
            // Both sides use Qt's portable form, "Ctrl+S", which does not vary with platform or
            // language. An empty string demands that the item has no shortcut.
            QVERIFY2(f.shortcut == e.shortcut, (where + " has " + f.shortcut.toUtf8()).constData());
        }
    }

    // The shortcuts reach their commands: Ctrl+A saves under a new name, Ctrl+S overwrites.
    void saveShortcuts() {
        gt::Window win;
        gt::Files files;
        const std::string p = files.graph("a.zep", 10);
        // The document has to come from a named file, because the Ctrl+S step below relies on a
        // path being known already.
        QVERIFY(win.w->files().readDocument(p));
        win.w->activateWindow();
        // Qt matches shortcuts against the active window, so a key sent earlier might not reach
        // the command.
        QVERIFY(QTest::qWaitForWindowActive(win.w.get()));
        // Queued before the key, since the answer is taken while the key is handled. It holds no
        // path, so nothing is saved under a new name and the later Ctrl+S still goes to p.
        win.ui.saveAnswers.push_back(std::nullopt);
        QTest::keyClick(win.w.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(win.ui.saveRequests.size(), size_t(1));
        QCOMPARE(QString::fromStdString(win.ui.saveRequests[0].title), QString("名前をつけてファイルを保存"));
        // Ctrl+S writes the named file without a dialog.
        win.doc().XScalemax = 77;
        // The field was set directly, so the change is declared here. Otherwise the check below
        // that the flag is clear could pass without any save.
        zl::markModified(win.doc());
        QTest::keyClick(win.w.get(), Qt::Key_S, Qt::ControlModifier);
        // Still the one request from Ctrl+A: Ctrl+S did not ask for a name.
        QCOMPARE(win.ui.saveRequests.size(), size_t(1));
        QVERIFY(!win.doc().modified);
        // Read into a second document, so that the 77 checked below comes from the file and not
        // from the window's memory.
        auto back = std::make_unique<zl::Document>();
        // A separate port for loading keeps anything it reports out of the window's own records.
        zt::FakeUiPort quiet;
        QCOMPARE(zl::loadGraphFile(*back, p, zl::LoadMode::Document, quiet).status, 0);
        QCOMPARE(back->XScalemax, 77.0f);
    }

    // F1 opens the contents of the help pages in a window that the main window owns.
    void f1OpensHelpContents() {
        gt::Window win;
        win.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(win.w.get()));
        QTest::keyClick(win.w.get(), Qt::Key_F1);
        // Searches the main window's descendants only, so a help window created without an owner
        // would come back as null and fail the next check.
        QWidget* help = win.w->findChild<QWidget*>("HelpViewer");
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // findChild also accepts deeper descendants; this pins the main window as the direct
        // parent, which by Qt's ownership rule deletes the help window along with itself.
        QCOMPARE(help->parentWidget(), win.w.get());
        QVERIFY(win.ui.messages.empty());
    }
};

// Enters the class in the list that main() runs. The moc include after it is needed because a
// Q_OBJECT class is defined in a source file here.
ZEP_GUI_TEST(MenuTreeTest)
#include "menu_tree_test.moc"
