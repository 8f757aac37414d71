// The legend command in the window: the dialog's curves with the names a data file's header gave
// them, the corner, the refusal at fifty objects of a kind, and one step of the history for it all.
#include "cp932.h"
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// A data file of two curves with a header line, read through the reading command.
void readTwoCurves(gt::Window& win, QTemporaryDir& dir) {
    const QString path = dir.filePath("data.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("# t (s)\tposition (mm)\tspeed (mm/s)\n0\t1\t5\n1\t3\t4\n2\t2\t6\n");
    f.close();
    win.ui.openAnswers.push_back(path.toStdString());
    gt::ModalScript script;
    script.then([](QDialog& d) { click(d, "OKButton"); });
    win.w->run("DataFile");
}

} // namespace

class HanreiTest : public QObject {
    Q_OBJECT
private slots:
    void buildsTheLegendOfTheChosenCurvesInOneStep() {
        gt::Window win;
        QTemporaryDir dir;
        readTwoCurves(win, dir);
        QCOMPARE(int(win.doc().Nseries), 2);
        const int steps = int(win.w->history().undoSteps());
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("凡例の作成"));
            auto* table = control<QTableWidget>(d, "CurveTable");
            QCOMPARE(table->rowCount(), 2);
            QCOMPARE(table->item(0, 1)->text(), QString("position (mm)"));
            QCOMPARE(table->item(1, 1)->text(), QString("speed (mm/s)"));
            QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
            table->item(1, 1)->setText("速さ");
            control<QComboBox>(d, "CornerList")->setCurrentIndex(3); // 左下
            click(d, "OKButton");
        });
        win.w->run("LegendMenu");
        QVERIFY(script.finished());
        zl::Document& doc = win.doc();
        QCOMPARE(int(doc.Labelkazu), 2);
        QCOMPARE(doc.LabelName[1], std::string("position (mm)"));
        QCOMPARE(doc.LabelName[2], zp::utf8ToCp932("速さ"));
        // Bottom left inside the axes.
        QVERIFY(doc.pMojiX[1] < doc.Xyohaku + doc.Xlength / 2);
        QVERIFY(doc.pMojiY[2] < doc.Yyohaku + doc.Ylength / 2);
        QVERIFY(doc.modified);
        QCOMPARE(int(win.w->history().undoSteps()), steps + 1);
        win.w->undo();
        QCOMPARE(int(doc.Labelkazu), 0);
        QCOMPARE(int(doc.Honsu), 0);
        QCOMPARE(int(doc.KigouKazu), 0);
    }

    // A curve left out has no row of the legend; with the labels nearly full the dialog stays open
    // after the message until fewer curves are chosen.
    void refusesBeyondFiftyLabelsAndKeepsTheDialogOpen() {
        gt::Window win;
        QTemporaryDir dir;
        readTwoCurves(win, dir);
        win.doc().Labelkazu = 49;
        win.ui.messages.clear();
        gt::ModalScript script;
        script.then([&win](QDialog& d) {
            click(d, "OKButton");
            QVERIFY(d.isVisible());
            QCOMPARE(win.ui.messages.size(), size_t(1));
            QVERIFY(win.ui.messages[0].text.find("50個まで") != std::string::npos);
            control<QTableWidget>(d, "CurveTable")->item(0, 0)->setCheckState(Qt::Unchecked);
            click(d, "OKButton");
        });
        win.w->run("LegendMenu");
        QVERIFY(script.finished());
        QCOMPARE(int(win.doc().Labelkazu), 50);
        QCOMPARE(win.doc().LabelName[50], std::string("speed (mm/s)"));
    }

    void aGraphWithoutCurvesIsTold() {
        gt::Window win;
        win.ui.messages.clear();
        win.w->run("LegendMenu");
        QCOMPARE(win.ui.texts(), std::vector<std::string>{"凡例にする系列がありません"});
    }
};

ZEP_GUI_TEST(HanreiTest)
#include "hanrei_test.moc"
