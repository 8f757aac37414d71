// The box form through its menu command on the selected box: the values and enabled states it shows,
// the shapes and the shadow switching entries on and off, OK's refusals keeping it open, OK and Cancel.
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// Writes a box straight into the document's arrays, which count from 1, and returns its number for
// setSelection. A corner of -1 is an ellipse and a positive one the radius in mm; a shadow of 0 is
// none. The modified flag is not touched here, so tests that check it clear it themselves.
int addBox(zl::Document& doc, float corner, int16_t shadow) {
    const int i = ++doc.BoxKazu;
    doc.BoxX[i] = 40;
    doc.BoxY[i] = 150;
    doc.BoxXsize[i] = 60;
    doc.BoxYsize[i] = 30.5f;
    doc.BoxWaku[i] = 0.6f;
    doc.BoxCorner[i] = corner;
    doc.BoxShadow[i] = shadow;
    doc.BoxShadowW[i] = 3;
    return i;
}

QRadioButton* option(QDialog& d, const char* name) { return control<QRadioButton>(d, name); }
QCheckBox* check(QDialog& d, const char* name) { return control<QCheckBox>(d, name); }

// Types text into an entry, replacing what it holds, as a person does after it has selected itself.
void retype(QDialog& d, const char* name, const char* text) {
    zg::NumEntry* e = control(d, name);
    e->selectAll();
    // The selection is deleted by a key of its own because an empty text sends no further keys and
    // would leave the old value standing.
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

} // namespace

// Each private slot is one test with its own window. The steps for the form are handed to the
// script before the menu command runs, because a modal form keeps run from returning until it is
// closed.
class BoxTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSelectedBox() {
        gt::Window win;
        addBox(win.doc(), 0, 0);
        // The second box is the selected one and differs from the first in shape, so showing the
        // first by mistake would fail.
        const int i = addBox(win.doc(), -1, 0);
        win.w->setSelection({zl::ObjectSelection::Box, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("枠（長方形･楕円）"));
            QCOMPARE(control(d, "Text1")->text(), QString("60.00"));
            QCOMPARE(control(d, "Text2")->text(), QString("30.50"));
            QCOMPARE(control(d, "Text3")->text(), QString("0.6"));
            QVERIFY(option(d, "Option2")->isChecked());
            QCOMPARE(option(d, "Option2")->text(), QString("楕円"));
            // An ellipse has no radius to show, so the entry offers 5, the value stored if the
            // rounded shape is then chosen. The shadow entry likewise offers 100 for a box without
            // a shadow, but the shadow width is the stored 3.
            QCOMPARE(control(d, "Text4")->text(), QString("5"));
            QVERIFY(!control(d, "Text4")->isEnabled());
            QVERIFY(!check(d, "Check3")->isChecked());
            QCOMPARE(control(d, "Text5")->text(), QString("100"));
            QVERIFY(!control(d, "Text5")->isEnabled());
            QVERIFY(!control(d, "Text6")->isEnabled());
            QCOMPARE(control(d, "Text6")->text(), QString("3"));
            // These are the bounds for typing, wider than what OK accepts. A size of 0.5 or a line
            // width of 12 can therefore be typed and is refused only by OK.
            const struct {
                const char* name;
                double low, high;
            } bounds[] = {{"Text1", 0, 300}, {"Text2", 0, 300}, {"Text3", 0, 99},
                          {"Text4", -1, 20}, {"Text5", 0, 100}, {"Text6", 0, 100}};
            for (const auto& b : bounds) {
                QCOMPARE(control(d, b.name)->low(), b.low);
                QCOMPARE(control(d, b.name)->high(), b.high);
            }
        });
        win.w->run("BoxMenu");
        QCOMPARE(script.opened(), std::vector<QString>{"Form19"});
    }

    // The ellipse made a rounded rectangle of radius 5, with a shadow; Enter in an entry runs OK.
    void shapesAndShadowSwitchTheirEntries() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addBox(doc, -1, 0);
        doc.modified = false;
        win.w->setSelection({zl::ObjectSelection::Box, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            option(d, "Option3")->click();
            QVERIFY(control(d, "Text4")->isEnabled());
            option(d, "Option4")->click();
            QVERIFY(!control(d, "Text4")->isEnabled());
            // Going through another shape must not lose the radius: Text4 is never typed into, and
            // 5 is what gets stored.
            option(d, "Option3")->click();
            // The shadow has to be ticked before its entries are typed into, since a disabled
            // entry takes no keys.
            check(d, "Check3")->click();
            QVERIFY(control(d, "Text5")->isEnabled());
            QVERIFY(control(d, "Text6")->isEnabled());
            retype(d, "Text5", "50");
            retype(d, "Text6", "2.5");
            retype(d, "Text1", "301"); // beyond the typing bound: the last key is refused
            QCOMPARE(control(d, "Text1")->text(), QString("30"));
            QTest::keyClick(control(d, "Text1"), Qt::Key_Return);
        });
        win.w->run("BoxMenu");
        QVERIFY(script.finished());
        QCOMPARE(doc.BoxCorner[i], 5.0f);
        QCOMPARE(doc.BoxXsize[i], 30.0f);
        QCOMPARE(doc.BoxShadow[i], int16_t(50));
        QCOMPARE(doc.BoxShadowW[i], 2.5f);
        QVERIFY(doc.modified);
        QVERIFY(win.ui.messages.empty());
    }

    void refusalsKeepTheFormOpen() {
        const struct {
            const char* entry;
            const char* text;
            const char* message;
        } cases[] = {
            {"Text1", "0.5", "サイズは１～300 mmの範囲にしてください"},
            {"Text2", "", "サイズは１～300 mmの範囲にしてください"},
            {"Text3", "12", "線の太さは 0.1～10 mmの範囲にしてください"},
            {"Text4", "0.5", "コーナーの半径は 1～20 mmの範囲にしてください"},
            {"Text6", "0.3", "影の幅は 0.5～20 mmの範囲にしてください"},
        };
        // A new window for each case keeps the message list down to the one refusal expected.
        for (const auto& c : cases) {
            gt::Window win;
            zl::Document& doc = win.doc();
            // A rounded box with a shadow, so that the radius and shadow width entries are enabled
            // and can be typed into.
            const int i = addBox(doc, 4, 30);
            doc.modified = false;
            win.w->setSelection({zl::ObjectSelection::Box, i});
            gt::ModalScript script;
            script.then([&](QDialog& d) {
                retype(d, c.entry, c.text);
                // The entry took the whole text, so the refusal that follows comes from OK and not
                // from the typing bounds.
                QCOMPARE(control(d, c.entry)->text(), QString(c.text));
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                QCOMPARE(win.ui.texts(), std::vector<std::string>{c.message});
                QCOMPARE(win.ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
                // The refused form is still open and has to be closed here for run to return.
                click(d, "CancelButton");
            });
            win.w->run("BoxMenu");
            QVERIFY(script.finished());
            QCOMPARE(doc.BoxCorner[i], 4.0f);
            QCOMPARE(doc.BoxShadow[i], int16_t(30));
            QVERIFY(!doc.modified);
        }
    }

    // A shadow ticked with a width of 0 is stored as no shadow, without a word.
    void shadowOfNoWidthIsNoShadow() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addBox(doc, 0, 0);
        win.w->setSelection({zl::ObjectSelection::Box, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            check(d, "Check3")->click();
            // A width of 0 passes although 0.3 is refused for being under 0.5.
            retype(d, "Text6", "0");
            click(d, "OKButton");
        });
        win.w->run("BoxMenu");
        QVERIFY(script.finished());
        // The ticked shadow offered 100 in Text5, so 0 here shows that the width decided.
        QCOMPARE(doc.BoxShadow[i], int16_t(0));
        QVERIFY(win.ui.messages.empty());
    }

    void cancelAndNoSelectionChangeNothing() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addBox(doc, 0, 0);
        doc.modified = false;
        gt::ModalScript script;
        // Nothing is selected yet, and then a mark is; no step is queued, as neither run may open
        // the form.
        win.w->run("BoxMenu");
        win.w->setSelection({zl::ObjectSelection::Mark, 1});
        win.w->run("BoxMenu");
        QVERIFY(script.opened().empty());
        win.w->setSelection({zl::ObjectSelection::Box, i});
        script.then([](QDialog& d) {
            // Shape and size are both changed, so a value written before OK would show up in the
            // document below.
            option(d, "Option2")->click();
            retype(d, "Text1", "90");
            click(d, "CancelButton");
        });
        win.w->run("BoxMenu");
        QCOMPARE(script.opened().size(), size_t(1));
        QCOMPARE(doc.BoxCorner[i], 0.0f);
        QCOMPARE(doc.BoxXsize[i], 60.0f);
        QVERIFY(!doc.modified);
    }
};

ZEP_GUI_TEST(BoxTest)
#include "box_test.moc"
