// The super- and subscript form through its menu command: the values it shows, the spin buttons within
// each row's range redrawing the preview, the standard values, OK and Cancel.
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "spinbutton.h"
#include "window_fixture.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using gt::click;
using gt::control;

// Rows count from 0: character size, superscript rise, subscript drop, as showsTheOptions pins
// down. The temporary byte array behind constData() lives until the whole expression ends, so the
// name stays valid during the lookup.
QString value(QDialog& d, int row) {
    return control<QLabel>(d, QString("NumLabel(%1)").arg(row).toLatin1().constData())->text();
}

void spin(QDialog& d, int row, bool up) {
    auto* s = control<zg::SpinButton>(d, QString("NumSpin(%1)").arg(row).toLatin1().constData());
    (up ? s->upArrow() : s->downArrow())->click();
}

// Dark pixels of the preview, as it is painted.
int inkOf(QDialog& d) {
    // grab() renders the widget into a pixmap, so the count reflects what its paint code draws at
    // this moment.
    const QImage img = control<QWidget>(d, "Picture1")->grab().toImage();
    int ink = 0;
    // The outer two pixels on each side are left out, so that a border drawn there does not count
    // as ink.
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x) ink += qGray(img.pixel(x, y)) < 128;
    return ink;
}

} // namespace

// Each slot builds its own window and document, so values set in one test do not reach the next.
class SubscriTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheOptions() {
        gt::Window win;
        // 62 is shown as "60 %" below: the label gives a rounded value, not the stored one.
        win.doc().Opval[zl::kOpvalScriptSize] = 62;
        win.doc().Opval[zl::kOpvalSuperscriptRise] = 70;
        win.doc().Opval[zl::kOpvalSubscriptDrop] = 0;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("上下つき文字の設定"));
            QCOMPARE(value(d, 0), QString("60 %"));
            QCOMPARE(value(d, 1), QString("70 %"));
            QCOMPARE(value(d, 2), QString("0 %"));
            QCOMPARE(control<QPushButton>(d, "DefaultButton")->text(), QString("標準値に戻す"));
            QVERIFY(inkOf(d) > 0);
        });
        // The script step has to be queued before this call, which opens the form the step works
        // on.
        win.w->run("SubscriptMenu");
        QCOMPARE(script.opened(), std::vector<QString>{"Form21"});
    }

    void spinsStepWithinTheRowsAndRedrawThePreview() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.Opval[zl::kOpvalScriptSize] = 25;
        doc.modified = false;
        gt::ModalScript script;
        // A failing QCOMPARE or QVERIFY returns from the lambda only, so the steps after it, the
        // click on OK included, are then skipped.
        script.then([](QDialog& d) {
            const int small = inkOf(d);
            // 25 is the lowest size: a step down leaves it there.
            spin(d, 0, false);
            QCOMPARE(value(d, 0), QString("25 %"));
            // More clicks than needed: the value stops at 100 however many follow.
            for (int k = 0; k < 20; ++k) spin(d, 0, true);
            QCOMPARE(value(d, 0), QString("100 %"));
            QVERIFY(inkOf(d) > small); // the raised and lowered characters are larger now
            for (int k = 0; k < 10; ++k) spin(d, 1, true);
            QCOMPARE(value(d, 1), QString("70 %"));
            spin(d, 2, false);
            QCOMPARE(value(d, 2), QString("15 %"));
            click(d, "OKButton");
        });
        win.w->run("SubscriptMenu");
        QVERIFY(script.finished());
        QCOMPARE(doc.Opval[zl::kOpvalScriptSize], 100.0f);
        QCOMPARE(doc.Opval[zl::kOpvalSuperscriptRise], 70.0f);
        QCOMPARE(doc.Opval[zl::kOpvalSubscriptDrop], 15.0f);
        // The flag was cleared before the form opened, so it is OK that set it.
        QVERIFY(doc.modified);
    }

    void standardValuesAndCancel() {
        gt::Window win;
        zl::Document& doc = win.doc();
        // All three values differ from the standard 60, 25 and 20, so a reset that reached the
        // document despite Cancel would show.
        doc.Opval[zl::kOpvalScriptSize] = 40;
        doc.Opval[zl::kOpvalSuperscriptRise] = 10;
        doc.Opval[zl::kOpvalSubscriptDrop] = 50;
        doc.modified = false;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            click(d, "DefaultButton");
            QCOMPARE(value(d, 0), QString("60 %"));
            QCOMPARE(value(d, 1), QString("25 %"));
            QCOMPARE(value(d, 2), QString("20 %"));
            click(d, "CancelButton");
        });
        win.w->run("SubscriptMenu");
        QCOMPARE(doc.Opval[zl::kOpvalScriptSize], 40.0f);
        QCOMPARE(doc.Opval[zl::kOpvalSubscriptDrop], 50.0f);
        QVERIFY(!doc.modified);
        // The document still holds 40, 10 and 50 here, so the standard values found afterwards can
        // only come from this second opening, closed with OK.
        script.then([](QDialog& d) {
            click(d, "DefaultButton");
            click(d, "OKButton");
        });
        win.w->run("SubscriptMenu");
        QCOMPARE(doc.Opval[zl::kOpvalScriptSize], 60.0f);
        QCOMPARE(doc.Opval[zl::kOpvalSuperscriptRise], 25.0f);
        QCOMPARE(doc.Opval[zl::kOpvalSubscriptDrop], 20.0f);
    }
};

ZEP_GUI_TEST(SubscriTest)
#include "subscri_test.moc"
