// The snap grid form, the environment form and the about box through their menu commands: what they
// show, keys typed into their entries, OK and Cancel, and refusals that keep the form open.
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "twips.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// The refusal tests compare the whole message, so both strings must match the program's text
// character for character, including the mix of full-width and plain digits.
const char* const kGridMessage = "グリッドの間隔は１～ 50 mm にしてください";
const char* const kLimitMessage = "折れ線を一度に引くときの最大点数は４～4000にして下さい";

} // namespace

// Qt Test finds the tests through the meta-object and runs the private slots in the order they are
// declared. Each slot starts from a window of its own.
class PicgridTest : public QObject {
    Q_OBJECT
private slots:
    // The form shows the window's grid with the spacing selected; typing replaces it and Enter in the
    // entry runs OK.
    void showsTheGridAndEnterKeeps() {
        gt::Window win;
        // The two flags start out different and the step below flips both, so check boxes wired to
        // the wrong flag would fail here or after OK.
        win.w->setSnapGrid({true, false, 2.5f});
        gt::ModalScript script;
        // The step is queued before the command that opens the form. A failed check inside it
        // returns from the lambda only, so the test function still goes on to the checks after
        // run.
        script.then([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form13"));
            QCOMPARE(d.windowTitle(), QString("グリッドの設定"));
            QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
            QVERIFY(!control<QCheckBox>(d, "Check2")->isChecked());
            zg::NumEntry* e = control(d, "Text1");
            QCOMPARE(e->text(), QString("2.5"));
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(e));
            QCOMPARE(e->selectedText(), QString("2.5"));
            // The entry's own limits are far wider than the accepted spacing, so a value such as
            // 51 can be typed and it is OK that has to refuse it.
            QCOMPARE(e->low(), -9999.0);
            QCOMPARE(e->high(), 9999.0);
            QTest::keyClicks(e, "12.5");
            QCOMPARE(e->text(), QString("12.5"));
            control<QCheckBox>(d, "Check1")->setChecked(false);
            control<QCheckBox>(d, "Check2")->setChecked(true);
            QTest::keyClick(e, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        win.w->run("GridMenu");
        QVERIFY(script.finished());
        const zl::SnapGrid g = win.w->snapGrid();
        QVERIFY(!g.snap);
        QVERIFY(g.shown);
        QCOMPARE(g.pitch, 12.5f);
        QVERIFY(win.ui.messages.empty());
    }

    // A spacing outside 1 to 50 is refused with the form left open as typed; Cancel keeps the grid.
    void refusesSpacingAndCancelKeeps() {
        gt::Window win;
        gt::ModalScript script;
        script.then([&win](QDialog& d) {
            zg::NumEntry* e = control(d, "Text1");
            // One value below the range, one above it, and a lone minus sign, which the entry
            // takes as typed although it is not a number.
            for (const char* typed : {"0.5", "51", "-"}) {
                // Refused text stays in the entry, so it is selected for the next keys to replace
                // it; typed on at the end, 51 would turn 0.5 into 0.551.
                e->selectAll();
                QTest::keyClicks(e, typed);
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                QCOMPARE(e->text(), QString(typed));
                QCOMPARE(QString::fromStdString(win.ui.messages.back().text), QString(kGridMessage));
            }
            // One message for each refused value. The check of the latest message in the loop
            // would also pass on one left from an earlier round, so the count is needed too.
            QCOMPARE(win.ui.messages.size(), size_t(3));
            // A pending change for Cancel to drop: the grid must still be hidden afterwards.
            control<QCheckBox>(d, "Check2")->setChecked(true);
            click(d, "CancelButton");
        });
        win.w->run("GridMenu");
        QVERIFY(script.finished());
        const zl::SnapGrid g = win.w->snapGrid();
        QVERIFY(!g.shown);
        // No grid is set in this test, so 5 is the spacing a new window starts with.
        QCOMPARE(g.pitch, 5.0f);
    }

    void environmentShowsLimitAndExplains() {
        gt::Window win;
        gt::ModalScript script;
        script.then([&win](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form24"));
            QCOMPARE(d.windowTitle(), QString("動作環境"));
            auto* e = control<QLineEdit>(d, "Text1");
            QCOMPARE(e->text(), QString("1000"));
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(e));
            // The button only explains: its message is recorded in win.ui and the form stays open.
            click(d, "Setsumei1Button");
            QCOMPARE(win.ui.messages.size(), size_t(1));
            QCOMPARE(
                QString::fromStdString(win.ui.messages[0].text),
                QString(
                    "点の数の多い折れ線グラフを描けないときは、Windowsのドライバーの問題が考えられます。\n"
                    "標準値は1000ですが、これを200くらいに減らしてみてください。"));
            QVERIFY(d.isVisible());
            // Any text may be typed; Esc cancels.
            e->selectAll();
            QTest::keyClicks(e, "abc");
            QCOMPARE(e->text(), QString("abc"));
            QTest::keyClick(e, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        win.w->run("DousaMenu");
        QVERIFY(script.finished());
        // The limit is unchanged although the entry held "abc" when Esc closed the form.
        QCOMPARE(win.w->polylineLimit(), int16_t(1000));
    }

    // 3 and 4001 are refused in turn; 4 is kept on Enter.
    void environmentRefusesAndKeeps() {
        gt::Window win;
        gt::ModalScript script;
        script.then([&win](QDialog& d) {
            auto* e = control<QLineEdit>(d, "Text1");
            // These lie just outside 4 to 4000. OK is reached through Enter here, so a refusal
            // must also keep that key from closing the form.
            for (const char* typed : {"3", "4001"}) {
                e->selectAll();
                QTest::keyClicks(e, typed);
                QTest::keyClick(e, Qt::Key_Return);
                QVERIFY(d.isVisible());
                QCOMPARE(e->text(), QString(typed));
                QCOMPARE(QString::fromStdString(win.ui.messages.back().text), QString(kLimitMessage));
            }
            e->selectAll();
            QTest::keyClicks(e, "4");
            QTest::keyClick(e, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        win.w->run("DousaMenu");
        QVERIFY(script.finished());
        // Only the two refusals gave a message; the 4, the lowest value allowed, was taken
        // silently.
        QCOMPARE(win.ui.messages.size(), size_t(2));
        QCOMPARE(win.w->polylineLimit(), int16_t(4));
        // The next opening shows the kept value.
        script.then([](QDialog& d) {
            QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("4"));
            click(d, "OKButton");
        });
        // The same window is used again, since the kept limit is read back from it; OK on the
        // untouched entry must leave it at 4.
        win.w->run("DousaMenu");
        QCOMPARE(win.w->polylineLimit(), int16_t(4));
    }

    void aboutBoxCloses() {
        gt::Window win;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form10"));
            QCOMPARE(d.windowTitle(), QString("Zep-Graph について"));
            // The form's measures are given in twips and go through tw, so the expected size
            // follows that conversion.
            QCOMPARE(d.size(), QSize(zg::tw(5580), zg::tw(4656)));
            click(d, "OKButton");
            QVERIFY(!d.isVisible());
        });
        win.w->run("Information");
        QCOMPARE(script.opened(), std::vector<QString>{"Form10"});
        QVERIFY(script.finished());
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it; without that the test would not link.
ZEP_GUI_TEST(PicgridTest)
#include "picgrid_test.moc"
