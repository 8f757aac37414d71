// The figure form through its menu command on the selected figure: what it shows, the coupled size
// entries taking typed values on Enter and on leaving them, the spin buttons, the frame box, the frame
// width refusal keeping it open, OK and Cancel.
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "spinbutton.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using gt::click;
using gt::control;

// A figure of 80 x 40 mm unscaled at 100 %, without a frame.
int addFigure(zl::Document& doc, float waku = 0) {
    // The count is raised first, so in a new document the first figure gets number 1. The returned
    // number indexes the arrays and names the figure in a selection.
    const int i = ++doc.MetaPicCount;
    doc.XMetaPic[i] = 70;
    doc.YMetaPic[i] = 100;
    doc.XsizeMetaPic[i] = 80;
    doc.YsizeMetaPic[i] = 40;
    // This is a factor, not a percentage: 1.5 shows as 150.00 and makes the width 120 mm, while
    // the size fields keep the unscaled millimetres.
    doc.BaiMetaPic[i] = 1;
    doc.WakuMetaPic[i] = waku;
    return i;
}

QLineEdit* entry(QDialog& d, const char* name) { return control<QLineEdit>(d, name); }

// Typing sends no editingFinished, so the coupled entries stay as they are until take() or Enter
// has the value read.
void retype(QDialog& d, const char* name, const char* text) {
    QLineEdit* e = entry(d, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// Types text into a size entry and leaves it, which takes the value.
void take(QDialog& d, const char* name, const char* text) {
    retype(d, name, text);
    // The signal is sent directly, so taking the value does not depend on the focus really moving.
    emit entry(d, name)->editingFinished();
}

// Text1 is the percentage, Text2 the width and Text3 the height in mm. For the 80 x 40 figure, 50
// % reads 50.00, 40.00, 20.00.
QStringList sizes(QDialog& d) {
    return {entry(d, "Text1")->text(), entry(d, "Text2")->text(), entry(d, "Text3")->text()};
}

void spin(QDialog& d, const char* name, bool up) {
    auto* s = control<zg::SpinButton>(d, name);
    (up ? s->upArrow() : s->downArrow())->click();
}

} // namespace

// The three size entries show one factor, BaiMetaPic, so the tests check that field after the form
// closes. The selection is set before the command runs, because the command acts on the selected
// figure.
class ZukeiTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSelectedFigure() {
        gt::Window win;
        addFigure(win.doc(), 0.4f);
        // The two figures differ in scale and frame, which shows that the form follows the
        // selection: the first would give 100.00 and a ticked box.
        const int i = addFigure(win.doc());
        win.doc().BaiMetaPic[i] = 1.5f;
        win.w->setSelection({zl::ObjectSelection::Figure, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("図形の設定"));
            QCOMPARE(sizes(d), QStringList({"150.00", "120.00", "60.00"}));
            QCOMPARE(control<QLabel>(d, "Genkei")->text(), QString("原型のサイズ： 幅 80 mm　　高さ  40 mm"));
            QVERIFY(!control<QCheckBox>(d, "Check1")->isChecked());
            QCOMPARE(control<QCheckBox>(d, "Check1")->text(), QString("枠を描く"));
            // A frame width of 0 means no frame, so the box is clear and the width entry disabled.
            QCOMPARE(entry(d, "Text4")->text(), QString("0"));
            QVERIFY(!entry(d, "Text4")->isEnabled());
        });
        win.w->run("ZukeiMetaMenu");
        QCOMPARE(script.opened(), std::vector<QString>{"Form17"});
    }

    void sizeEntriesAreCoupled() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addFigure(doc);
        doc.modified = false;
        win.w->setSelection({zl::ObjectSelection::Figure, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            // Leaving the entry takes its value.
            take(d, "Text1", "50");
            QCOMPARE(sizes(d), QStringList({"50.00", "40.00", "20.00"}));
            // A height below 3 mm is refused: the previous values come back.
            take(d, "Text3", "2");
            QCOMPARE(sizes(d), QStringList({"50.00", "40.00", "20.00"}));
            // Any text is taken, as its numeric prefix.
            retype(d, "Text2", "60mm");
            QCOMPARE(entry(d, "Text2")->text(), QString("60mm"));
            emit entry(d, "Text2")->editingFinished();
            // 60 of the unscaled 80 mm is 75 %, which makes the height 30.
            QCOMPARE(sizes(d), QStringList({"75.00", "60.00", "30.00"}));
            take(d, "Text2", "abc");
            QCOMPARE(sizes(d), QStringList({"75.00", "60.00", "30.00"}));
            // Enter takes the value and runs OK.
            retype(d, "Text3", "20");
            QTest::keyClick(entry(d, "Text3"), Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        win.w->run("ZukeiMetaMenu");
        QVERIFY(script.finished());
        // 20 of 40 mm is a factor of 0.5. The unscaled width stays 80, as resizing changes the
        // factor alone.
        QCOMPARE(doc.BaiMetaPic[i], 0.5f);
        QCOMPARE(doc.XsizeMetaPic[i], 80.0f);
        QVERIFY(doc.modified);
        QVERIFY(win.ui.messages.empty());
    }

    void spinButtonsStepByFive() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addFigure(doc);
        win.w->setSelection({zl::ObjectSelection::Figure, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            take(d, "Text1", "103");
            // An arrow goes to the next multiple of five in its direction, not five further: 103
            // goes up to 105 and down to 100, while 100, already a multiple, goes down to 95.
            spin(d, "Spin1", true);
            QCOMPARE(sizes(d), QStringList({"105.00", "84.00", "42.00"}));
            take(d, "Text1", "103");
            spin(d, "Spin1", false);
            QCOMPARE(entry(d, "Text1")->text(), QString("100.00"));
            spin(d, "Spin1", false);
            QCOMPARE(sizes(d), QStringList({"95.00", "76.00", "38.00"}));
            // Each spin button steps in the unit of its own entry: here the width goes from 76 to
            // 80 mm and the others follow.
            spin(d, "Spin2", true);
            QCOMPARE(sizes(d), QStringList({"100.00", "80.00", "40.00"}));
            // The height goes from 40 to 35 mm, which is 87.5 %, so the percentage need not be a
            // multiple of five.
            spin(d, "Spin3", false);
            QCOMPARE(sizes(d), QStringList({"87.50", "70.00", "35.00"}));
            // A value typed but not taken is what OK keeps.
            retype(d, "Text1", "200");
            click(d, "OKButton");
        });
        win.w->run("ZukeiMetaMenu");
        QVERIFY(script.finished());
        QCOMPARE(doc.BaiMetaPic[i], 2.0f);
    }

    void frameBoxAndItsRefusal() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addFigure(doc);
        doc.modified = false;
        win.w->setSelection({zl::ObjectSelection::Figure, i});
        gt::ModalScript script;
        // The window is captured because the refusal message appears while the form is still open
        // and is read inside the step.
        script.then([&win](QDialog& d) {
            auto* framed = control<QCheckBox>(d, "Check1");
            framed->click();
            QVERIFY(entry(d, "Text4")->isEnabled());
            QCOMPARE(entry(d, "Text4")->text(), QString("0.4"));
            retype(d, "Text4", "12");
            click(d, "OKButton");
            // The limit of 10 mm is applied by OK and not while typing; the form stays open with
            // the 12 left to be corrected.
            QVERIFY(d.isVisible());
            QCOMPARE(win.ui.texts(),
                     std::vector<std::string>{
                         "枠線の太さは０～10mmの値にして下さい。\n通常は0.3～1.0くらいです。"});
            QCOMPARE(win.ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
            QCOMPARE(entry(d, "Text4")->text(), QString("12"));
            framed->click();
            QVERIFY(!entry(d, "Text4")->isEnabled());
            framed->click();
            QCOMPARE(entry(d, "Text4")->text(), QString("12")); // only a 0 becomes 0.4
            retype(d, "Text4", "0.8");
            QTest::keyClick(entry(d, "Text4"), Qt::Key_Return);
        });
        win.w->run("ZukeiMetaMenu");
        QVERIFY(script.finished());
        QCOMPARE(doc.WakuMetaPic[i], 0.8f);
        QCOMPARE(doc.BaiMetaPic[i], 1.0f);
        QVERIFY(doc.modified);
    }

    void cancelAndNoSelectionChangeNothing() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addFigure(doc, 0.4f);
        doc.modified = false;
        gt::ModalScript script;
        // No step is registered yet. Nothing is selected here, and the next run selects figure 2
        // where one figure exists; neither may open the form.
        win.w->run("ZukeiMetaMenu");
        win.w->setSelection({zl::ObjectSelection::Figure, 2});
        win.w->run("ZukeiMetaMenu");
        QVERIFY(script.opened().empty());
        win.w->setSelection({zl::ObjectSelection::Figure, i});
        script.then([](QDialog& d) {
            // These edits would make the factor 1.05 and drop the frame if Cancel let them
            // through.
            spin(d, "Spin1", true);
            control<QCheckBox>(d, "Check1")->click();
            click(d, "CancelButton");
        });
        win.w->run("ZukeiMetaMenu");
        // The count covers all three runs, so the two without a valid selection opened nothing.
        QCOMPARE(script.opened().size(), size_t(1));
        QCOMPARE(doc.BaiMetaPic[i], 1.0f);
        QCOMPARE(doc.WakuMetaPic[i], 0.4f);
        QVERIFY(!doc.modified);
    }
};

ZEP_GUI_TEST(ZukeiTest)
#include "zukei_test.moc"
