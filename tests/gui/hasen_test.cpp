// The dash pattern and error bar form through its menu command: the fields it shows, the standard
// buttons of its groups, values out of range replaced on OK, and Cancel.
#include "form_controls.h"
#include "gui_test.h"
#include "hasen.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// The order matters: StandardButton(n) sets entries 2n and 2n + 1, so button 2 sets leng1sa and
// leng2sa, and the loops below match values to these names by index.
const char* const kEntries[] = {"leng1ten", "leng2ten", "leng1ha",      "leng2ha",
                                "leng1sa",  "leng2sa",  "ErrorBarBold", "ErrorBarLen"};

} // namespace

class HasenTest : public QObject {
    Q_OBJECT
private slots:
    // Three fields are changed and the other five keep the values of a fresh window, so the form
    // is checked against both. A whole number shows without decimals: 12 reads "12", while 1.5
    // reads "1.5".
    void showsTheDocument() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.leng1ten = 1.5f;
        doc.leng2sa = 12;
        doc.ErrorBarLen = 0;
        gt::ModalScript script;
        // The step is queued before run because the form is handled while run executes. A failed
        // QCOMPARE inside it returns from the lambda only, so the rest of the step is skipped and
        // the test function goes on.
        script.then([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form12"));
            QCOMPARE(d.windowTitle(), QString("破線・誤差棒"));
            const char* texts[] = {"1.5", "2.5", "7", "2.5", "7", "12", "0.7", "0"};
            for (int k = 0; k < 8; ++k) {
                QCOMPARE(control(d, kEntries[k])->text(), QString(texts[k]));
                QCOMPARE(control(d, kEntries[k])->low(), 0.0);
                QCOMPARE(control(d, kEntries[k])->high(), 1000.0);
            }
        });
        win.w->run("HasenMenu");
        QCOMPARE(script.opened(), std::vector<QString>{"Form12"});
        QVERIFY(script.finished());
    }

    // "0.3" as the dotted line's drawn part becomes 2; an end line of 0 stays 0; Enter does not close.
    void okStoresAndReplaces() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.modified = false;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            zg::NumEntry* dot = control(d, "leng1ten");
            // The entry is emptied first because typed keys add to the text already there.
            dot->clear();
            QTest::keyClicks(dot, "0.3");
            QCOMPARE(dot->text(), QString("0.3"));
            zg::NumEntry* bar = control(d, "ErrorBarLen");
            bar->clear();
            QTest::keyClicks(bar, "0");
            zg::NumEntry* dash = control(d, "leng1ha");
            dash->setText("100");
            QTest::keyClicks(dash, "0"); // 1000 is within the bounds of typing
            QCOMPARE(dash->text(), QString("1000"));
            // Another 0 would make 10000, above the bound of 1000, so the key is refused and the
            // text stays at 1000.
            QTest::keyClicks(dash, "0");
            QCOMPARE(dash->text(), QString("1000"));
            control(d, "leng2sa")->setText("12.5");
            control(d, "ErrorBarBold")->setText("5");
            // The form must still be open here, so that the click on OKButton is what stores the
            // values.
            QTest::keyClick(dash, Qt::Key_Return);
            QVERIFY(d.isVisible());
            click(d, "OKButton");
        });
        win.w->run("HasenMenu");
        QVERIFY(script.finished());
        // Typing and OK apply different limits. The 1000 accepted while typing comes back as the
        // standard 7, and 5 for ErrorBarBold as 0.7, whereas 12.5 is stored as entered. The
        // untouched leng2ten keeps 2.5.
        QCOMPARE(doc.leng1ten, 2.0f);
        QCOMPARE(doc.ErrorBarLen, 0.0f);
        QCOMPARE(doc.leng1ha, 7.0f);
        QCOMPARE(doc.leng2sa, 12.5f);
        QCOMPARE(doc.ErrorBarBold, 0.7f);
        QCOMPARE(doc.leng2ten, 2.5f);
        QVERIFY(doc.modified);
        QVERIFY(win.ui.messages.empty());
    }

    void standardButtonsSetTheirGroup() {
        gt::Window win;
        zl::Document& doc = win.doc();
        gt::ModalScript script;
        script.then([](QDialog& d) {
            // 9 is none of the standard values, so an entry still reading 9 was not touched by the
            // button just clicked.
            for (const char* e : kEntries) control(d, e)->setText("9");
            click(d, "StandardButton(2)");
            QCOMPARE(control(d, "leng1sa")->text(), QString("7"));
            QCOMPARE(control(d, "leng2sa")->text(), QString("2.5"));
            QCOMPARE(control(d, "leng1ten")->text(), QString("9"));
            QCOMPARE(control(d, "ErrorBarLen")->text(), QString("9"));
            click(d, "StandardButton(3)");
            QCOMPARE(control(d, "ErrorBarBold")->text(), QString("0.7"));
            QCOMPARE(control(d, "ErrorBarLen")->text(), QString("5"));
            QCOMPARE(control(d, "leng2ha")->text(), QString("9"));
            click(d, "StandardButton(0)");
            click(d, "StandardButton(1)");
            // The expected texts for k = 0 to 3 are 2, 2.5, 7 and 2.5: odd entries expect 2.5, and
            // the even ones differ by group.
            for (int k = 0; k < 4; ++k)
                QCOMPARE(control(d, kEntries[k])->text(), QString(k % 2 ? "2.5" : k < 2 ? "2" : "7"));
            QCOMPARE(control<QPushButton>(d, "StandardButton(1)")->text(), QString("標準"));
            click(d, "OKButton");
        });
        // The step above has not run yet, so the form opens with 3. Reading 2 afterwards shows
        // that OK stored the button's value.
        doc.leng1ten = 3;
        win.w->run("HasenMenu");
        QCOMPARE(doc.leng1ten, 2.0f);
        QCOMPARE(doc.leng1sa, 7.0f);
    }

    void cancelChangesNothing() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.modified = false;
        // The three possible values differ: 4 in the document, 8 typed, 2.5 from the button. The
        // final check therefore tells which one survived.
        doc.leng2ha = 4;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            control(d, "leng2ha")->setText("8");
            click(d, "StandardButton(1)");
            click(d, "CancelButton");
        });
        win.w->run("HasenMenu");
        QVERIFY(script.finished());
        QCOMPARE(doc.leng2ha, 4.0f);
        QVERIFY(!doc.modified);
    }
};

// The static object made here adds the class to the registry before main starts. The moc file is
// included below because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same file.
ZEP_GUI_TEST(HasenTest)
#include "hasen_test.moc"
