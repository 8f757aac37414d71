// A user's session through the axis, tick, details and curve style forms on a graph file: every change
// made in the forms is in the document, drawn, saved and there again when the file is opened anew.
#include "gsettei.h"
#include "gui_test.h"
#include "llsq.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// Plays one editing session through scripted dialogs and checks its results twice: in the open
// window's document, then in a second window that loads the saved file. The helpers look controls
// up by object name and stop the whole run when a name is absent, so renaming a control breaks the
// session at once. The answers are queued on the script before the command that opens the forms
// runs, because the command returns only after they have been answered.
template <typename T = zg::NumEntry> T* control(QDialog& d, const char* name) {
    T* c = d.findChild<T*>(QString::fromUtf8(name));
    if (!c) qFatal("no control %s in %s", name, qPrintable(d.objectName()));
    return c;
}

// Selecting everything first makes the typed text replace the old value. Real key presses send it
// through the entry's own key rule, which setText would not exercise.
void type(QDialog& d, const char* name, const char* text) {
    zg::NumEntry* e = control(d, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void click(QDialog& d, const char* name) { control<QAbstractButton>(d, name)->click(); }

// The cell is selected before the combo is set, since the form's one combo edits the current cell.
// Curves count from 1, as in Gridata.
void choose(QDialog& d, int curve, int column, int entry) {
    auto* f = qobject_cast<zg::GsetteiForm*>(&d);
    if (!f) qFatal("not the curve form");
    f->selectCell(curve, column);
    f->combo()->setCurrentIndex(entry);
}

} // namespace

class WalkthroughTest : public QObject {
    Q_OBJECT
private slots:
    void formChangesSurviveSaveAndReopen() {
        gt::Files files;
        const std::string path = files.graph("walk.zep", 10, 2); // two curves, X 1..3
        gt::ModalScript script;
        std::array<float, 5> fit{};
        {
            gt::Window win({path});
            script
                .then([&](QDialog& d) { // 軸の設定
                    // X has to start above zero because the next form makes this axis logarithmic;
                    // Y stays linear and may go negative.
                    type(d, "LogicX1", "1");
                    type(d, "LogicX2", "100");
                    type(d, "LogicY1", "-20");
                    type(d, "LogicY2", "20");
                    QTest::mouseClick(control<QWidget>(d, "JikuType2"), Qt::LeftButton);
                    // The steps below answer the two further forms in the order these buttons are
                    // pressed.
                    click(d, "MemoriButton");
                    click(d, "DetailButton");
                    click(d, "OKButton");
                })
                .then([&](QDialog& d) { // 目盛りの設定: the bottom X axis logarithmic, numbered every 1
                    QTest::mouseClick(control<QWidget>(d, "JikuImage0"), Qt::LeftButton);
                    click(d, "ScaleOption1");
                    type(d, "NMText", "1");
                    click(d, "OKButton");
                })
                .then([&](QDialog& d) { // 軸･目盛の詳細設定: Times New Roman at 5 mm, bold
                    control<QComboBox>(d, "Combo1")->setCurrentIndex(2);
                    control<QCheckBox>(d, "Check1")->setChecked(true);
                    type(d, "Text8", "5");
                    click(d, "OKButton");
                });
            win.w->run("Msettei");
            QVERIFY(script.finished());
            QCOMPARE(script.opened(), (std::vector<QString>{"Form2", "Form8", "Form20"}));

            script
                .then([&](QDialog& d) { // グラフの設定: curve 1 a red spline with ● marks
                    // The combo index is the value stored: entry 3 in column 6 becomes colour 3,
                    // and entry 4 in column 1 becomes connection 4, the fitted line of curve 2.
                    choose(d, 1, 1, 1);
                    choose(d, 1, 6, 3);
                    choose(d, 1, 4, 9);
                    choose(d, 2, 1, 4);
                    click(d, "KyokusenButton");
                })
                .then([&](QDialog& d) { // 最小二乗直線 through the origin
                    control<QCheckBox>(d, "Check1")->setChecked(true);
                    click(d, "OKButton");
                })
                .then([&](QDialog& d) { click(d, "OK"); });
            win.w->run("LineData");
            QVERIFY(script.finished());

            const zl::Document& doc = win.doc();
            QCOMPARE(doc.YScalemin, -20.f);
            QCOMPARE(doc.XScalemax, 100.f);
            QCOMPARE(doc.JikuStyle, int16_t(2));
            QCOMPARE(doc.LogMemoriMX, int16_t(1));
            QCOMPARE(doc.NMemPMX, 1.f);
            QCOMPARE(doc.Opval[zl::kOpvalNumberFace], 2.f);
            QCOMPARE(doc.Opval[zl::kOpvalNumberStyle], 1.f);
            QCOMPARE(doc.Opval[zl::kOpvalNumberSize], 5.f);
            QCOMPARE(doc.Gridata[1][zl::kConnection], int16_t(1));
            QCOMPARE(doc.Gridata[1][zl::kColor], int16_t(3));
            QCOMPARE(doc.Gridata[1][zl::kMarkKind], int16_t(9));
            QCOMPARE(doc.Gridata[2][zl::kConnection], int16_t(4));
            QCOMPARE(doc.LSQX[2][0], 1.f);
            // Copied out because doc refers into the window, which is gone after this block.
            fit = doc.LSQX[2];
            QVERIFY(doc.modified);
            win.w->run("FileSaveUwagaki");
            QVERIFY(!win.doc().modified);
        }
        // The first window is already destroyed, so these values can only come from the file.
        gt::Window again({path});
        const zl::Document& doc = again.doc();
        QCOMPARE(doc.YScalemin, -20.f);
        QCOMPARE(doc.XScalemin, 1.f);
        QCOMPARE(doc.JikuStyle, int16_t(2));
        QCOMPARE(doc.LogMemoriMX, int16_t(1));
        QCOMPARE(doc.Opval[zl::kOpvalNumberFace], 2.f);
        QCOMPARE(doc.Opval[zl::kOpvalNumberSize], 5.f);
        QCOMPARE(doc.Gridata[1][zl::kConnection], int16_t(1));
        QCOMPARE(doc.Gridata[1][zl::kColor], int16_t(3));
        QCOMPARE(doc.Gridata[2][zl::kConnection], int16_t(4));
        QCOMPARE(doc.LSQX[2][0], 1.f);
        // The line is fitted again on loading, to the same values (on the logarithmic X axis against
        // the logarithm of X).
        QCOMPARE(doc.LSQX[2], fit);
        // Curve 2 has Y = 2, 4, 6 at X = 1, 2, 3. Against ln X a least squares slope with a free
        // intercept is about 2.197 / 0.617 = 3.56; against plain X it would be 2.
        QVERIFY(fit[3] > 3.5f && fit[3] < 3.6f);
    }
};

ZEP_GUI_TEST(WalkthroughTest)
#include "walkthrough_test.moc"
