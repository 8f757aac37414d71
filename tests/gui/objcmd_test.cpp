// The object commands on the main window, characters a label cannot keep, and undo and redo across
// commands, a dialog's OK and the saved state.
#include "cp932.h"
#include "edit/object_commands.h"
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using Sel = zl::ObjectSelection;

// A graph file with a line from (100, 50) to (140, 80) and the label "abc" at (20, 30): a window
// opened on it starts its history there, unmodified.
std::string objectsFile(gt::Files& files) {
    auto doc = std::make_unique<zl::Document>();
    zl::Document& d = *doc;
    d.Honsu = 1;
    d.pLineX[1][1] = 100;
    d.pLineY[1][1] = 50;
    d.pLineX[1][2] = 140;
    d.pLineY[1][2] = 80;
    d.pArrowheadlen[1] = 7;
    d.ArrowWidth[1] = 0.6f;
    zl::updateArrowhead(d, 1);
    d.Labelkazu = 1;
    d.LabelName[1] = "abc";
    d.pMojiX[1] = 20;
    d.pMojiY[1] = 30;
    d.pLabelsize[1] = 10;
    d.afontName[1] = zp::utf8ToCp932("ＭＳ 明朝");
    const std::string path = files.path("objects.zep");
    zl::writeGraphFile(d, path);
    return path;
}

// Types text as keys that carry it, for the characters QTest::keyClicks cannot.
void type(QLineEdit* e, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
}

QLineEdit* entry(gt::Window& win, const char* name) { return win.w->findChild<QLineEdit*>(name); }

const char* const kRefusedE = "文字 「é」(U+00E9) はグラフファイルに保存できないため、入力できません。";

} // namespace

class ObjcmdTest : public QObject {
    Q_OBJECT
private slots:
    void commandsChangeTheSelectedObject() {
        gt::Files files;
        gt::Window win({objectsFile(files)});
        zl::Document& d = win.doc();
        win.w->setSelection({Sel::LineItem, 1});
        QVERIFY(win.w->command("Line_Style(0)")->isEnabled());
        QVERIFY(!win.w->command("Moji_Standard")->isEnabled());
        win.w->command("Line_Style(2)")->trigger();
        win.w->run("line_color(6)");
        win.w->run("Line_Width(9)");
        QCOMPARE(d.LineStyle[1], int16_t(2));
        QCOMPARE(d.LineColor[1], int16_t(6));
        QCOMPARE(d.ArrowWidth[1], 2.0f);
        QVERIFY(d.modified);
        // The drawing menu checks the line's new style as it drops down.
        win.w->prepareMenu("ZukeiMenu");
        QVERIFY(win.w->command("Line_Style(2)")->isChecked());
        QVERIFY(win.w->command("Line_Width(9)")->isChecked());
        // The toolbar's turn button turns the selected line.
        win.w->findChild<QToolButton*>("ToolButton(7)")->click();
        QCOMPARE(d.pLineX[1][1], 135.0f);

        win.w->setSelection({Sel::Label, 1});
        win.w->run("Moji_Bold");
        QCOMPARE(d.BoldFlag[1], int16_t(1));
        QVERIFY(win.w->findChild<QToolButton*>("ToolButton(4)")->isChecked());
        win.w->run("Moji_Vertically");
        win.w->run("Moji_Size(9)");
        QCOMPARE(d.Angle[1], int16_t(5));
        QCOMPARE(d.pLabelsize[1], 22.0f);
        // A line command on the label does nothing.
        win.w->run("Line_Style(4)");
        QCOMPARE(d.LineStyle[1], int16_t(2));

        win.w->run("Replica");
        QCOMPARE(d.Labelkazu, int16_t(2));
        QCOMPARE(win.w->selection().index, 2);
        win.w->run("Del");
        QCOMPARE(d.Labelkazu, int16_t(1));
        QCOMPARE(win.w->selection().kind, Sel::None);
        QVERIFY(!win.w->command("Del")->isEnabled());
        QVERIFY(win.ui.messages.empty());
    }

    void replicaDisablesTheToolAtTheLimit() {
        gt::Window win;
        zl::Document& d = win.doc();
        d.KigouKazu = zl::kMaxObjects - 1;
        win.w->setSelection({Sel::Mark, 1});
        win.w->run("Replica");
        QCOMPARE(d.KigouKazu, int16_t(zl::kMaxObjects));
        QVERIFY(!win.w->findChild<QToolButton*>("KigouButton")->isEnabled());
        win.w->run("Del");
        QVERIFY(win.w->findChild<QToolButton*>("KigouButton")->isEnabled());
    }

    void undoAndRedoAcrossADialogAndACommand() {
        gt::Files files;
        gt::Window win({objectsFile(files)});
        zl::Document& d = win.doc();
        QVERIFY(!win.w->command("Undo")->isEnabled());
        gt::ModalScript script;
        script.then([](QDialog& d) {
            gt::control(d, "leng1ha")->setText("12");
            gt::click(d, "OKButton");
        });
        win.w->run("HasenMenu");
        QCOMPARE(d.leng1ha, 12.0f);
        win.w->setSelection({Sel::LineItem, 1});
        win.w->run("Line_ArrowType(3)");
        QCOMPARE(d.ArrowType[1], int16_t(3));
        QVERIFY(win.w->command("Undo")->isEnabled());
        QVERIFY(!win.w->command("Redo")->isEnabled());

        win.w->run("Undo");
        QCOMPARE(d.ArrowType[1], int16_t(0));
        QCOMPARE(d.leng1ha, 12.0f);
        QCOMPARE(win.w->selection().kind, Sel::None);
        win.w->command("Undo")->trigger();
        QCOMPARE(d.leng1ha, 7.0f);
        QVERIFY(!win.w->command("Undo")->isEnabled());
        QVERIFY(win.w->command("Redo")->isEnabled());

        win.w->run("Redo");
        QCOMPARE(d.leng1ha, 12.0f);
        win.w->run("Redo");
        QCOMPARE(d.ArrowType[1], int16_t(3));
        QVERIFY(!win.w->command("Redo")->isEnabled());

        // A cancelled dialog is no step.
        script.then([](QDialog& d) { gt::click(d, "CancelButton"); });
        win.w->run("HasenMenu");
        QCOMPARE(win.w->history().undoSteps(), 2u);
    }

    void undoingToTheSavedStateClearsModified() {
        gt::Files files;
        gt::Window win({objectsFile(files)});
        zl::Document& d = win.doc();
        QVERIFY(!d.modified);
        win.w->setSelection({Sel::Label, 1});
        win.w->run("Moji_Italic");
        QVERIFY(d.modified);
        win.w->run("Undo");
        QVERIFY(!d.modified);
        win.w->run("Redo");
        QVERIFY(d.modified);

        // Saved with the italic label: undoing leaves the file's state, redoing comes back to it.
        win.w->run("FileSaveUwagaki");
        QVERIFY(!d.modified);
        win.w->run("Undo");
        QVERIFY(d.modified);
        QCOMPARE(d.BoldFlag[1], int16_t(0));
        QCOMPARE(d.filePath, files.path("objects.zep"));
        win.w->run("Redo");
        QVERIFY(!d.modified);
        QCOMPARE(d.BoldFlag[1], int16_t(2));

        // A new graph starts a fresh history.
        win.w->run("Newpaper");
        QVERIFY(!win.w->history().canUndo());
        QVERIFY(!win.w->history().canRedo());
        QVERIFY(!win.w->command("Undo")->isEnabled());
    }

    // What a gesture changes between a press and the end of its release is one step.
    void canvasChangesAreSteps() {
        gt::Files files;
        gt::Window win({objectsFile(files)});
        QWidget* canvas = win.w->canvas();
        QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(5, 5));
        win.doc().KigouKazu = 1;
        win.doc().KigouX[1] = 50;
        zl::markModified(win.doc());
        QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(5, 5));
        QTRY_VERIFY(win.w->command("Undo")->isEnabled());
        win.w->run("Undo");
        QCOMPARE(win.doc().KigouKazu, int16_t(0));
        QVERIFY(!win.doc().modified);
    }

    // Typing a new label: the character without a place in the code page is refused with a message,
    // the text typed before it stays, a look-alike is taken in the code page's form.
    void newLabelRefusesWhatTheFileCannotKeep() {
        gt::Files files;
        gt::Window win({objectsFile(files)});
        zl::Document& d = win.doc();
        d.Labelkazu = 2;
        d.pLabelsize[2] = 10;
        d.afontName[2] = d.afontName[1];
        win.w->openTextEntry(2, QPoint(40, 40));
        QLineEdit* e = entry(win, "Text2");
        QVERIFY(e && e->isVisible());
        QTest::keyClicks(e, "Caf");
        type(e, QString::fromUtf8("é"));
        QCOMPARE(e->text(), QString("Caf"));
        QTRY_COMPARE(win.ui.texts(), std::vector<std::string>{kRefusedE});
        QVERIFY(e->isVisible());
        QTest::keyClicks(e, "e 10 ");
        type(e, QString::fromUtf8("µm"));
        QCOMPARE(e->text(), QString::fromUtf8("Cafe 10 μm"));

        // A paste with such a character is refused whole.
        QApplication::clipboard()->setText(QString::fromUtf8(" naïve"));
        e->paste();
        QCOMPARE(e->text(), QString::fromUtf8("Cafe 10 μm"));
        QTRY_COMPARE(win.ui.texts().size(), size_t(2));

        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(!e->isVisible());
        QCOMPARE(zp::cp932ToUtf8(d.LabelName[2]), std::string("Cafe 10 μm"));
        // Typing the label is one step.
        win.w->run("Undo");
        QCOMPARE(d.Labelkazu, int16_t(1));
    }

    void changedStringRefusesToo() {
        gt::Files files;
        gt::Window win({objectsFile(files)});
        zl::Document& d = win.doc();
        win.w->setSelection({Sel::Label, 1});
        win.w->run("Moji_Change");
        QLineEdit* e = entry(win, "Text1");
        QVERIFY(e && e->isVisible());
        e->end(false);
        QTest::keyClicks(e, "d");
        type(e, QString::fromUtf8("é"));
        QCOMPARE(e->text(), QString("abcd"));
        QTRY_COMPARE(win.ui.texts(), std::vector<std::string>{kRefusedE});
        QVERIFY(e->isVisible());
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(d.LabelName[1], std::string("abcd"));
        win.w->run("Undo");
        QCOMPARE(d.LabelName[1], std::string("abc"));
    }
};

ZEP_GUI_TEST(ObjcmdTest)
#include "objcmd_test.moc"
