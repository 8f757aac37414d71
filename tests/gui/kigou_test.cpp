// The free mark form through its menu command on the selected mark: the lists it shows, OK writing the
// choices into that mark only, Cancel, and no form without a selected mark.
#include "form_controls.h"
#include "gui_test.h"
#include "list_font.h"
#include "modal_script.h"
#include "window_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// Appends a mark and returns its index. The count is raised before it is used, so the mark arrays
// are filled from index 1 and the result can go straight into a Mark selection. The position is
// fixed because these tests check only kind, size and colour.
int addMark(zl::Document& doc, int16_t kind, int16_t size, int16_t color) {
    const int i = ++doc.KigouKazu;
    doc.KigouX[i] = 100;
    doc.KigouY[i] = 100;
    doc.KigouShurui[i] = kind;
    doc.KigouSize[i] = size;
    doc.KigouColor[i] = color;
    return i;
}

QListWidget* list(QDialog& d, const char* name) { return control<QListWidget>(d, name); }

} // namespace

class KigouTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSelectedMark() {
        gt::Window win;
        // A decoy with other values: a form that read the first mark instead of the selected one
        // would show kind 1, size 0 and colour 0.
        addMark(win.doc(), 1, 0, 0);
        const int i = addMark(win.doc(), 9, 3, 6);
        win.w->setSelection({zl::ObjectSelection::Mark, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("独立マーク"));
            QCOMPARE(list(d, "List1")->count(), 13);
            QCOMPARE(list(d, "List2")->count(), 8);
            QCOMPARE(list(d, "List3")->count(), 8);
            // Kinds start at 1, so kind 9 sits in row 8 and row 12 holds 13. Sizes and colours
            // start at 0, so there the row equals the stored value.
            QCOMPARE(list(d, "List1")->currentItem()->text(), QString(" 9 - ●"));
            QCOMPARE(list(d, "List2")->currentItem()->text(), QString(" 3 - 2.0(mm)"));
            QCOMPARE(list(d, "List3")->currentItem()->text(), QString(" 6 - 青"));
            QCOMPARE(list(d, "List1")->item(12)->text(), QString("13 - ▼"));
            QCOMPARE(list(d, "List3")->item(7)->text(), QString(" 7 - 茶色"));
            // Each list draws all its entries in its one face: no entry in a wider fallback.
            for (const char* name : {"List1", "List2", "List3"})
                for (int k = 0; k < list(d, name)->count(); ++k)
                    QVERIFY2(zg::fontCovers(list(d, name)->font(), list(d, name)->item(k)->text()),
                             qPrintable(list(d, name)->item(k)->text()));
            QCOMPARE(control<QPushButton>(d, "OK_Button")->text(), QString("OK"));
            QCOMPARE(control<QPushButton>(d, "Cancel_Button")->text(), QString("ｷｬﾝｾﾙ"));
        });
        win.w->run("KigouMenu");
        QCOMPARE(script.opened(), std::vector<QString>{"Form14"});
    }

    void okWritesTheChoices() {
        gt::Window win;
        zl::Document& doc = win.doc();
        addMark(doc, 1, 0, 0);
        const int i = addMark(doc, 2, 2, 2);
        // Cleared after the marks are set up, so that the flag checked at the end can only come
        // from the command.
        doc.modified = false;
        win.w->setSelection({zl::ObjectSelection::Mark, i});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            // Row 11 is kind 12, since this list has no entry for 0.
            list(d, "List1")->setCurrentRow(11);
            // Keys move the choice as in any list.
            QListWidget* sizes = list(d, "List2");
            sizes->setFocus();
            // End goes to the last of the eight sizes, row 7, which is stored as 7.
            QTest::keyClick(sizes, Qt::Key_End);
            list(d, "List3")->setCurrentRow(4);
            click(d, "OK_Button");
        });
        win.w->run("KigouMenu");
        QVERIFY(script.finished());
        QCOMPARE(doc.KigouShurui[i], int16_t(12));
        QCOMPARE(doc.KigouSize[i], int16_t(7));
        QCOMPARE(doc.KigouColor[i], int16_t(4));
        // The unselected mark keeps its kind.
        QCOMPARE(doc.KigouShurui[1], int16_t(1));
        QVERIFY(doc.modified);
    }

    void cancelAndNoSelectionChangeNothing() {
        gt::Window win;
        zl::Document& doc = win.doc();
        const int i = addMark(doc, 5, 5, 5);
        doc.modified = false;
        gt::ModalScript script;
        // Nothing selected, a box selected, a mark that is gone: no form.
        win.w->run("KigouMenu");
        // Index 1 is also a valid mark index, so only the kind of selection can keep the form
        // closed here.
        win.w->setSelection({zl::ObjectSelection::Box, 1});
        win.w->run("KigouMenu");
        // One mark exists, so index 2 lies past KigouKazu.
        win.w->setSelection({zl::ObjectSelection::Mark, 2});
        win.w->run("KigouMenu");
        QVERIFY(script.opened().empty());

        win.w->setSelection({zl::ObjectSelection::Mark, i});
        // The step is added only now, because the three runs before it must open nothing.
        script.then([](QDialog& d) {
            // Row 0 would store kind 1, so a kind still at 5 shows that the choice was dropped.
            list(d, "List1")->setCurrentRow(0);
            click(d, "Cancel_Button");
        });
        win.w->run("KigouMenu");
        // Counts the forms of all four runs together.
        QCOMPARE(script.opened().size(), size_t(1));
        QCOMPARE(doc.KigouShurui[i], int16_t(5));
        QVERIFY(!doc.modified);
    }
};

ZEP_GUI_TEST(KigouTest)
#include "kigou_test.moc"
