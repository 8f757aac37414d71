// The value entry form through the four "その他(&O)..." items: prompt, unit and value of each, the
// refusals keeping the form open, and what OK and Cancel leave in the view and the selected object.
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// The form keeps its number in the field Text1, so the name is bound here and the tests pass just
// the new text.
void type(QDialog& d, const QString& text) { gt::retype(d, "Text1", text); }

// A window with one text label and one arrow on the page.
struct ObjectsWindow : gt::Window {
    // The label and the arrow both get index 1, which the tests use for the selection and the
    // document arrays. The modified flag is cleared last, after the items are added, so that a
    // flag set later comes from what the form did.
    ObjectsWindow() {
        zl::Document& d = doc();
        gt::addLabelAndArrow(d);
        d.modified = false;
    }
};

} // namespace

// Each step for a form is queued with script.then() before the command that opens the form is run,
// because a modal form holds up run() until it is closed. What the step left behind is therefore
// checked after run() returns.
class SizebaiTest : public QObject {
    Q_OBJECT
private slots:
    // "-" alone and 49 are refused with their messages, the form stays open; 500 is taken.
    void viewScaleRefusalsAndOk() {
        gt::Window win;
        gt::ModalScript script;
        script.then([&win](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form6"));
            QCOMPARE(d.windowTitle(), QString("設定"));
            QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("倍率(&V):"));
            QCOMPARE(control<QLabel>(d, "Label2")->text(), QString("%"));
            QCOMPARE(control(d, "Text1")->text(), QString("100"));
            // The field itself admits -999 to 999, wider than the 50 to 500 that OK accepts. That
            // is why 49 can be typed at all and is refused by the check behind OK.
            QCOMPARE(control(d, "Text1")->low(), -999.0);
            QCOMPARE(control(d, "Text1")->high(), 999.0);
            type(d, "-");
            click(d, "OKButton");
            QVERIFY(d.isVisible());
            type(d, "49");
            // Return has to take the same path as a click on OK, so one refusal is tried with
            // each.
            QTest::keyClick(control(d, "Text1"), Qt::Key_Return);
            QVERIFY(d.isVisible());
            // The list holds one message for each refused value, in order: "-" is no number, 49 is
            // one below the lower limit. The view must still be at its old scale.
            QCOMPARE(win.ui.texts(), (std::vector<std::string>{"正確に数値を入力してください",
                                                               "倍率は50～ 500 % にしてください"}));
            QCOMPARE(win.w->viewScale(), 1.0);
            type(d, "500");
            QTest::keyClick(control(d, "Text1"), Qt::Key_Return);
        });
        win.w->run("BaiSonota");
        QVERIFY(script.finished());
        // The form works in percent and the view in a factor: 500 becomes 5.0.
        QCOMPARE(win.w->viewScale(), 5.0);
        QVERIFY(win.w->command("BaiSonota")->isChecked());
        QCOMPARE(win.ui.messages.size(), size_t(2));
    }

    // A scale of 100 % or less puts the scroll bars back; a larger one keeps them.
    void smallScaleResetsTheScrollBars() {
        gt::Window win;
        win.w->setViewScale(2);
        // Both bars are moved off 0 so that a reset can be told from bars that were never touched.
        win.w->hScroll()->setValue(50);
        win.w->vScroll()->setValue(-30);
        gt::ModalScript script;
        // One step for each of the two runs below: 250 % must leave the bars alone, 80 % must
        // reset them.
        script.then([](QDialog& d) {
            QCOMPARE(control(d, "Text1")->text(), QString("200"));
            type(d, "250");
            click(d, "OKButton");
        });
        script.then([](QDialog& d) {
            type(d, "80");
            click(d, "OKButton");
        });
        win.w->run("BaiSonota");
        QCOMPARE(win.w->viewScale(), 2.5);
        QCOMPARE(win.w->hScroll()->value(), 50);
        win.w->run("BaiSonota");
        QVERIFY(script.finished());
        QCOMPARE(win.w->viewScale(), 0.8);
        QCOMPARE(win.w->hScroll()->value(), 0);
        QCOMPARE(win.w->vScroll()->value(), 0);
    }

    void textSizeOfTheSelectedLabel() {
        ObjectsWindow win;
        gt::ModalScript script;
        // The step is queued before the run without a selection, so if that run opened the form,
        // opened() would not be empty and the check below would fail.
        script.then([&win](QDialog& d) {
            QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("サイズ(&S):"));
            QCOMPARE(control<QLabel>(d, "Label2")->text(), QString("mm"));
            QCOMPARE(control(d, "Text1")->text(), QString("8"));
            type(d, "51");
            click(d, "OKButton");
            // 51 is one above the limit. The message is checked inside the step, while the form is
            // still open for the second try.
            QCOMPARE(win.ui.texts(), std::vector<std::string>{"文字列のサイズは１～ 50 mm にしてください"});
            type(d, "24.5");
            click(d, "OKButton");
        });
        // Nothing selected: the item opens nothing.
        win.w->run("Moji_Size(10)");
        QVERIFY(script.opened().empty());
        win.w->setSelection({zl::ObjectSelection::Label, 1});
        win.w->run("Moji_Size(10)");
        QVERIFY(script.finished());
        // The fraction has to survive: 24.5 typed is 24.5 stored, not rounded to whole
        // millimetres.
        QCOMPARE(win.doc().pLabelsize[1], 24.5f);
        QVERIFY(win.doc().modified);
    }

    void widthAndArrowheadOfTheSelectedLine() {
        ObjectsWindow win;
        zl::Document& doc = win.doc();
        win.w->setSelection({zl::ObjectSelection::LineItem, 1});
        gt::ModalScript script;
        // 0.05 lies below the lower limit of 0.1, and 2.5 is inside the range.
        script.then([&win](QDialog& d) {
            QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("太さ(&W):"));
            QCOMPARE(control(d, "Text1")->text(), QString("0.4"));
            type(d, "0.05");
            click(d, "OKButton");
            QCOMPARE(win.ui.texts(), std::vector<std::string>{"線の太さは0.1～ 5 mm にしてください"});
            type(d, "2.5");
            click(d, "OKButton");
        });
        script.then([&win](QDialog& d) {
            QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("長さ(&L):"));
            QCOMPARE(control(d, "Text1")->text(), QString("5"));
            type(d, "31");
            click(d, "OKButton");
            // The refusal of the width form is still in the list, so just the newest message is
            // compared.
            QCOMPARE(win.ui.texts().back(), std::string("矢じりの長さはは１～ 30 mm にしてください"));
            type(d, "25");
            click(d, "OKButton");
        });
        // The commands must run in the order in which their steps were queued: width first, then
        // arrowhead length.
        win.w->run("Line_Width(10)");
        QCOMPARE(doc.ArrowWidth[1], 2.5f);
        QVERIFY(win.w->command("Line_Width(10)")->isChecked());
        win.w->run("Line_Arrowheadlen(10)");
        QVERIFY(script.finished());
        QCOMPARE(doc.pArrowheadlen[1], 25.0f);
        // The wings of the head at the end now reach 25 mm back along the line.
        const zl::ArrowWings w = zl::arrowWings(50, 50, 150, 50, 25);
        // Points 3 and 4 of the line are the wing ends. They must have been recalculated from the
        // new length, not just the length stored.
        QVERIFY(qAbs(doc.pLineX[1][3] - w.x3) < 1e-3);
        QVERIFY(qAbs(doc.pLineY[1][4] - w.y4) < 1e-3);
        // The same point worked out without arrowWings(): 150 - 25 * 0.9396926 is about 126.508.
        QVERIFY(qAbs(doc.pLineX[1][3] - (150 - 25 * 0.9396926)) < 1e-2);
    }

    void cancelChangesNothing() {
        ObjectsWindow win;
        zl::Document& doc = win.doc();
        win.w->setSelection({zl::ObjectSelection::LineItem, 1});
        // Kept because a new arrowhead length would move this wing point as well.
        const float wing = doc.pLineX[1][3];
        gt::ModalScript script;
        for (int k = 0; k < 3; ++k)
            script.then([](QDialog& d) {
                // 3 would be valid as a width and as an arrowhead length, but not as a scale,
                // which starts at 50. Cancel must close that form too without checking the value,
                // hence the empty message list at the end.
                type(d, "3");
                click(d, "CancelButton");
            });
        win.w->run("Line_Width(10)");
        win.w->run("Line_Arrowheadlen(10)");
        win.w->run("BaiSonota");
        QVERIFY(script.finished());
        QCOMPARE(doc.ArrowWidth[1], 0.4f);
        QCOMPARE(doc.pArrowheadlen[1], 5.0f);
        QCOMPARE(doc.pLineX[1][3], wing);
        QCOMPARE(win.w->viewScale(), 1.0);
        QVERIFY(!doc.modified);
        QVERIFY(win.ui.messages.empty());
    }
};

ZEP_GUI_TEST(SizebaiTest)
#include "sizebai_test.moc"
