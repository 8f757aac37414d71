// The curve style form and the least-squares form opened from it, driven as a user drives them through
// the LineData command.
#include "doc_fixture.h"
#include "gsettei.h"
#include "gui_test.h"
#include "list_font.h"
#include "llsq.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

zg::GsetteiForm& gsettei(QDialog& d) {
    auto* f = qobject_cast<zg::GsetteiForm*>(&d);
    if (!f) qFatal("not the curve form: %s", qPrintable(d.objectName()));
    return *f;
}

zg::LlsqForm& llsq(QDialog& d) {
    auto* f = qobject_cast<zg::LlsqForm*>(&d);
    if (!f) qFatal("not the least-squares form: %s", qPrintable(d.objectName()));
    return *f;
}

// Selects the cell and chooses the list's entry, as a click on the cell and on the entry do.
void choose(zg::GsetteiForm& f, int curve, int column, int entry) {
    f.selectCell(curve, column);
    f.combo()->setCurrentIndex(entry);
}

QString cell(zg::GsetteiForm& f, int curve, int column) {
    return f.grid()->item(curve - 1, column - 1)->text();
}

int redPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

std::vector<float> ramp(int n) {
    std::vector<float> v;
    for (int k = 1; k <= n; ++k) v.push_back(float(k));
    return v;
}

// A main window with curves of these X values (Y twice X) on axes that show them.
struct Graph {
    gt::Window win;
    explicit Graph(const std::vector<std::vector<float>>& curves) {
        zl::Document& d = win.doc();
        for (const auto& x : curves) {
            std::vector<float> y;
            for (float v : x) y.push_back(2 * v);
            zt::addCurve(d, x, y);
        }
        d.XScalemax = 10;
        d.YScalemax = 20;
        d.modified = false;
        win.w->redraw();
    }
    zl::Document& doc() { return win.doc(); }
};

} // namespace

class GsetteiTest : public QObject {
    Q_OBJECT
private slots:
    // The grid shows every curve's styles under the headings; the list offers the selected cell's
    // column; the selected row's curve is drawn red while the form is open, and none after.
    void fieldsComeFromTheDocument() {
        Graph g({ramp(3), ramp(60)});
        g.doc().Gridata[2][4] = 9;
        g.doc().Gridata[2][6] = 6;
        g.doc().Gridata[2][kConnectionColumn] = 4;
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            auto& f = gsettei(d);
            QCOMPARE(d.objectName(), QString("Form4"));
            QCOMPARE(d.windowTitle(), QString("グラフの設定"));
            QTableWidget* grid = f.grid();
            QCOMPARE(grid->objectName(), QString("Grid1"));
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->columnCount(), 6);
            QCOMPARE(grid->verticalHeaderItem(1)->text(), QString("2"));
            QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("結び方"));
            QCOMPARE(grid->horizontalHeaderItem(3)->text().remove('\n'), QString("マークの種類"));
            QCOMPARE(cell(f, 1, 1), QString("折れ線"));
            QCOMPARE(cell(f, 1, 2), QString("0.7(mm)"));
            QCOMPARE(cell(f, 1, 4), QString("○"));
            QCOMPARE(cell(f, 2, 1), QString("最小二乗直線"));
            QCOMPARE(cell(f, 2, 4), QString("●"));
            QCOMPARE(cell(f, 2, 6), QString("青"));
            QCOMPARE(g.win.w->highlightedCurve(), 1);
            QVERIFY(f.curveButton()->isHidden());

            f.selectCell(2, 4);
            QCOMPARE(f.combo()->count(), 14);
            QCOMPARE(f.combo()->currentText(), QString(" 9 - ●"));
            QCOMPARE(f.combo()->itemText(13), QString("13 - ▼"));
            QCOMPARE(g.win.w->highlightedCurve(), 2);
            QVERIFY(f.curveButton()->isVisible());
            QCOMPARE(f.curveButton()->text(), QString("最小二乗直線の設定"));
            f.selectCell(2, 6);
            QCOMPARE(f.combo()->count(), 8);
            QCOMPARE(f.combo()->currentText(), QString(" 6 - 青"));
            f.selectCell(1, 1);
            QCOMPARE(f.combo()->count(), 7);
            QVERIFY(f.curveButton()->isHidden());
            // One face draws every entry of every column (" 1 - オレンジ" as " 0 - 黒").
            for (int column = 1; column <= zl::kStyleColumns; ++column) {
                f.selectCell(1, column);
                for (int k = 0; k < f.combo()->count(); ++k)
                    QVERIFY2(zg::fontCovers(f.combo()->font(), f.combo()->itemText(k)),
                             qPrintable(f.combo()->itemText(k)));
            }
            f.cancelButton()->click();
        });
        g.win.w->run("LineData");
        QVERIFY(script.finished());
        QCOMPARE(g.win.w->highlightedCurve(), 0);
    }

    // Curve 1 becomes a red spline with filled circles: the cells, the sample and, after OK, the
    // document and the canvas show it.
    void curveBecomesARedSplineWithMarks() {
        Graph g({ramp(5)});
        g.doc().Gridata[1][4] = 0;
        QCOMPARE(redPixels(g.win.w->renderImage()), 0);
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            auto& f = gsettei(d);
            QCOMPARE(redPixels(f.sample()->render()), 0);
            choose(f, 1, 1, 1);
            choose(f, 1, 4, 9);
            choose(f, 1, 6, 3);
            QCOMPARE(cell(f, 1, 1), QString("SPLINE曲線"));
            QCOMPARE(cell(f, 1, 4), QString("●"));
            QCOMPARE(cell(f, 1, 6), QString("赤"));
            QVERIFY(redPixels(f.sample()->render()) > 50);
            QCOMPARE(g.doc().Gridata[1][1], int16_t(0)); // the document waits for OK
            f.okButton()->click();
        });
        g.win.w->run("LineData");
        QVERIFY(script.finished());
        const auto& row = g.doc().Gridata[1];
        QCOMPARE(row[1], int16_t(1));
        QCOMPARE(row[4], int16_t(9));
        QCOMPARE(row[6], int16_t(3));
        QVERIFY(g.doc().modified);
        QVERIFY(redPixels(g.win.w->renderImage()) > 20);
    }

    // A spline of more than 1250 points is refused with the message naming SPLINE and the curve, and
    // the form stays open; Cancel then leaves Gridata as it was.
    void tooManyPointsForASplineKeepTheFormOpen() {
        Graph g({ramp(3), ramp(1300)});
        const auto before = g.doc().Gridata;
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            auto& f = gsettei(d);
            choose(f, 2, 1, 1);
            choose(f, 1, 5, 7);
            f.okButton()->click();
            QVERIFY(d.isVisible());
            QCOMPARE(g.win.ui.texts(),
                     std::vector<std::string>{"1250個以上のデータ点のあるグラフはSPLINE曲線にできません。\n"
                                              "結び方を変更してください   Number(2)"});
            QCOMPARE(g.win.ui.messages[0].type, unsigned(MB_OK | MB_ICONSTOP));
            QCOMPARE(g.win.ui.waitDepth, 0);
            QVERIFY(g.win.ui.waitMaxDepth >= 1);
            f.cancelButton()->click();
        });
        g.win.w->run("LineData");
        QVERIFY(script.finished());
        QVERIFY(g.doc().Gridata == before);
        QVERIFY(!g.doc().modified);
    }

    // The least-squares line through the origin from the curve form's button: the curve form gives
    // way to the least-squares form and comes back; its result line follows the check box.
    void leastSquaresThroughTheOrigin() {
        Graph g({{1, 2, 3}});
        g.doc().Ydata[2] = 5; // points (1, 2), (2, 5), (3, 6)
        gt::ModalScript script;
        script
            .then([&](QDialog& d) {
                auto& f = gsettei(d);
                choose(f, 1, 1, 4);
                QCOMPARE(f.curveButton()->text(), QString("最小二乗直線の設定"));
                f.curveButton()->click();
                QVERIFY(!d.isVisible());
            })
            .then([&](QDialog& d) {
                auto& f = llsq(d);
                QCOMPARE(d.objectName(), QString("Form15"));
                QCOMPARE(f.startEntry()->objectName(), QString("Text1"));
                QCOMPARE(f.startEntry()->text(), QString("1"));
                QCOMPARE(f.endEntry()->text(), QString("3"));
                QVERIFY(!f.originBox()->isChecked());
                QCOMPARE(f.resultLabel()->objectName(), QString("KekkaLabel"));
                QCOMPARE(f.resultLabel()->text(), QString("勾配：2    切片：0.33333334"));
                f.originBox()->click();
                QCOMPARE(f.resultLabel()->text(), QString("勾配：2.142857    切片：0"));
                f.endEntry()->selectAll();
                QTest::keyClicks(f.endEntry(), "2.5x");
                QCOMPARE(f.endEntry()->text(), QString("2.5"));
                QTest::keyClick(f.endEntry(), Qt::Key_Return);
                QVERIFY(!d.isVisible());
                QCOMPARE(d.result(), int(QDialog::Accepted));
            })
            .then([&](QDialog& d) {
                auto& f = gsettei(d);
                QCOMPARE(f.selectedCurve(), 1);
                QCOMPARE(g.doc().LSQX[1][0], 0.0f); // still the working copy's
                f.okButton()->click();
            });
        g.win.w->run("LineData");
        QVERIFY(script.finished());
        QCOMPARE(script.opened(), (std::vector<QString>{"Form4", "Form15", "Form4"}));
        const auto& row = g.doc().LSQX[1];
        QCOMPARE(g.doc().Gridata[1][1], int16_t(4));
        QCOMPARE(row[0], 1.0f);
        QCOMPARE(row[1], 1.0f);
        QCOMPARE(row[2], 2.5f);
        QCOMPARE(row[3], 30.0f / 14.0f);
        QCOMPARE(row[4], 0.0f);
    }

    // A range with equal ends is refused and the least-squares form stays open; its Cancel and the
    // curve form's Cancel leave the document's row as it was.
    void leastSquaresRangeRefusedThenCancelled() {
        Graph g({{1, 2, 3}});
        g.doc().Gridata[1][1] = 4;
        g.doc().LSQX[1] = {0, 1, 3, 2, 0};
        const auto before = g.doc().LSQX[1];
        gt::ModalScript script;
        script.then([&](QDialog& d) { gsettei(d).curveButton()->click(); })
            .then([&](QDialog& d) {
                auto& f = llsq(d);
                f.startEntry()->setText("5");
                f.endEntry()->setText("5");
                f.okButton()->click();
                QVERIFY(d.isVisible());
                QCOMPARE(g.win.ui.texts(), std::vector<std::string>{"座標軸の範囲で指定して下さい。"});
                f.originBox()->click();
                f.cancelButton()->click();
            })
            .then([&](QDialog& d) { gsettei(d).cancelButton()->click(); });
        g.win.w->run("LineData");
        QVERIFY(script.finished());
        QVERIFY(g.doc().LSQX[1] == before);
    }

    // A smoothing curve's button asks before curve editing; OK there runs the form's OK and the main
    // window edits that curve, Cancel keeps the form as it was.
    void smoothingCurveGoesToCurveEditing() {
        Graph g({ramp(3), ramp(4)});
        g.win.ui.answers = {IDCANCEL, IDOK};
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            auto& f = gsettei(d);
            choose(f, 2, 1, 6);
            QCOMPARE(f.curveButton()->text(), QString("平滑ｴﾙﾐｰﾄ曲線の編集"));
            f.curveButton()->click();
            QVERIFY(d.isVisible());
            f.curveButton()->click();
            QVERIFY(!d.isVisible());
        });
        g.win.w->run("LineData");
        QVERIFY(script.finished());
        QCOMPARE(g.win.ui.messages.size(), size_t(2));
        QCOMPARE(g.win.ui.messages[1].caption, std::string("Zep-Graph曲線編集"));
        QCOMPARE(g.doc().Gridata[2][1], int16_t(6));
        QVERIFY(g.win.w->curveEditing());
        QCOMPARE(g.win.w->editedCurve(), 2);
        g.win.w->endCurveEdit();
    }

private:
    static constexpr int kConnectionColumn = 1;
};

ZEP_GUI_TEST(GsetteiTest)
#include "gsettei_test.moc"
