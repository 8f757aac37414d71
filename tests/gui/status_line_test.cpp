// The status line: a selection's hint is shown whole within the bar, and it goes once nothing is
// selected any more (after New, Delete, Undo), while a tool's hint stays.
#include "edit/object_editing.h"
#include "fitting_label.h"
#include "gui_test.h"
#include "window_fixture.h"

#include <QTest>

namespace {

int addMark(zl::Document& doc) {
    const int i = ++doc.KigouKazu;
    doc.KigouX[i] = 100;
    doc.KigouY[i] = 100;
    doc.KigouShurui[i] = 1;
    doc.KigouSize[i] = 2;
    return i;
}

std::string hint(zl::ObjectSelection::Kind k) { return zl::selectionHint(k); }

} // namespace

class StatusLineTest : public QObject {
    Q_OBJECT
private slots:
    // The longest hint, a free mark's, on the real status line of the smallest window.
    void longHintIsDrawnWhole() {
        zg::GraphWindow w; // its own port writes into the status line
        w.show();
        w.start({});
        w.resize(w.minimumSize());
        QTest::qWait(0);
        w.setSelection({zl::ObjectSelection::Mark, addMark(w.document())});
        w.showStatus(QString::fromStdString(hint(zl::ObjectSelection::Mark)));
        auto* label = w.findChild<zg::FittingLabel*>("StatusLabel");
        QVERIFY(label);
        QCOMPARE(label->text().toStdString(), hint(zl::ObjectSelection::Mark));
        const QWidget* bar = w.findChild<QWidget*>("StatusBar");
        QVERIFY(label->geometry().right() < bar->width());
        QVERIFY(label->narrowed());
        // A short text is drawn as it is.
        w.showStatus("F1");
        QVERIFY(!label->narrowed());
    }

    void selectionHintGoesWithTheSelection() {
        for (const char* command : {"Newpaper", "Del", "Undo"}) {
            gt::Window win;
            zg::GraphWindow& w = *win.w;
            w.recordStep();
            const int i = addMark(w.document());
            w.recordStep();
            w.document().modified = false;
            w.setSelection({zl::ObjectSelection::Mark, i});
            w.showStatus(QString::fromStdString(hint(zl::ObjectSelection::Mark)));
            w.run(command);
            QCOMPARE(w.selection().kind, zl::ObjectSelection::None);
            QCOMPARE(win.ui.statusTexts.back(), hint(zl::ObjectSelection::None));
        }
    }

    void toolHintStays() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        w.setSelection({zl::ObjectSelection::Mark, addMark(w.document())});
        w.showStatus("tool");
        w.setSelection({});
        QCOMPARE(win.ui.statusTexts.back(), std::string("tool"));
    }
};

ZEP_GUI_TEST(StatusLineTest)
#include "status_line_test.moc"
