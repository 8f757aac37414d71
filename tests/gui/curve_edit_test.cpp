// Curve editing on the canvas with synthetic mouse and key events: entering from the curve chooser and
// from the curve form's button, adding points in X order, dragging one with X fixed and with Shift, the
// refusal of a broken X order, deleting, the kind, copying, and the three answers of the end. The
// document after each step is what counts.
#include "canvas_mouse.h"
#include "curve_editor.h"
#include "doc_fixture.h"
#include "edit/curve_point_editing.h"
#include "gsettei.h"
#include "gui_test.h"
#include "modal_script.h"
#include "twips.h"
#include "user.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// A main window with one curve of five points (1, 10) .. (5, 50) on axes 0..10 and 0..100, and the
// canvas pixels of world points.
struct Editing : gt::CanvasMouse {
    gt::Window win;
    zg::GraphWindow& w = *win.w;

    Editing() {
        c = w.canvas();
        zl::Document& d = doc();
        d.XScalemin = 0;
        d.XScalemax = 10;
        d.YScalemin = 0;
        d.YScalemax = 100;
        zt::addCurve(d, {1, 2, 3, 4, 5}, {10, 20, 30, 40, 50});
        d.modified = false;
        w.redraw();
    }
    zl::Document& doc() { return w.document(); }
    zl::CurveEditor& ed() { return w.curveEditor(); }

    zl::CurveEditView view() const { return zl::CurveEditView(w.document(), zg::canvasView(w)); }
    QPoint at(float x, float y) const {
        const zl::CurveEditView v = view();
        const zl::CanvasPoint p = v.canvasOf(*v.pageOfWorld({x, y}));
        return QPoint(int(std::lround(v.pixelOfCanvas(p.x))), int(std::lround(v.pixelOfCanvas(p.y))));
    }
    // Equal but for the rounding of the pointer to pixels (a pixel is about 0.04 in X, 0.5 in Y).
    bool nearX(float a, float b) const { return std::fabs(a - b) < 0.08f; }
    bool nearY(float a, float b) const { return std::fabs(a - b) < 1.2f; }

    // ECurveEditMenu with the chooser's OK on curve 1.
    void enter() {
        gt::ModalScript script;
        script.then([](QDialog& d) { d.findChild<QPushButton*>("OKButton")->click(); });
        w.run("ECurveEditMenu");
        QVERIFY(script.finished());
        QVERIFY(w.curveEditing());
    }
    void end(int answer) {
        win.ui.answers = {answer};
        w.run("CurveEditEndMenu");
    }
    QCheckBox* addPoint() const { return w.findChild<QCheckBox*>("AddPoint"); }
    std::vector<float> storedX() const {
        const zl::Document& d = w.document();
        return std::vector<float>(d.XCurveData.begin(), d.XCurveData.begin() + int(d.LSQX[1][0]));
    }
};

class CurveEditTest : public QObject {
    Q_OBJECT
private slots:
    // From the chooser: the curve menu, the add-point box and the caption; the edited curve's points
    // are the control points; a press with the box on adds one in X order; Yes keeps them.
    void enterFromTheMenuAddAndKeep() {
        Editing k;
        k.enter();
        QCOMPARE(k.w.editedCurve(), 1);
        QVERIFY(k.w.windowTitle().startsWith("Zep-Graph 曲線編集 ["));
        QVERIFY(k.w.menu("CurveEditMenu")->menuAction()->isVisible());
        QVERIFY(!k.w.menu("Hensyu")->menuAction()->isVisible());
        QVERIFY(k.addPoint()->isVisible());
        QVERIFY(k.w.command("KSplineMenu")->isChecked());
        QVERIFY(!k.w.command("KHermiteMenu")->isChecked());
        QCOMPARE(k.ed().points.size(), size_t(5));

        // The canvas draws the editing sequence.
        k.win.takeStatus();
        k.w.redraw();
        const std::vector<std::string> stages = k.win.takeStatus();
        QVERIFY(std::find(stages.begin(), stages.end(), "曲線のマーク") != stages.end());
        QVERIFY(std::find(stages.begin(), stages.end(), "ｸﾞﾗﾌ") == stages.end());

        QTest::mouseClick(k.addPoint(), Qt::LeftButton);
        QVERIFY(k.ed().addPoint);
        k.press(k.at(3.5f, 60));
        k.release(k.at(3.5f, 60));
        QCOMPARE(k.ed().points.size(), size_t(6));
        QVERIFY(k.nearX(k.ed().points[3].x, 3.5f) && k.nearY(k.ed().points[3].y, 60));
        QVERIFY(!k.addPoint()->isChecked()); // one point per use
        // With the box off a press away from every point adds nothing.
        k.press(k.at(7, 90));
        k.release(k.at(7, 90));
        QCOMPARE(k.ed().points.size(), size_t(6));

        k.end(IDYES);
        QVERIFY(!k.w.curveEditing());
        QCOMPARE(k.win.ui.messages.back().text, std::string("編集した曲線のデータを保持しますか？"));
        const zl::Document& d = k.doc();
        QCOMPARE(d.Gridata[1][1], int16_t(5));
        QCOMPARE(d.LSQX[1][0], 6.0f);
        const std::vector<float> x = k.storedX();
        QCOMPARE(x.size(), size_t(6));
        QCOMPARE(x[0], 1.0f);
        QVERIFY(k.nearX(x[3], 3.5f));
        QCOMPARE(x[5], 5.0f);
        QVERIFY(d.modified);
        QVERIFY(!k.addPoint()->isVisible());
        QVERIFY(k.w.menu("Hensyu")->menuAction()->isVisible());
        QVERIFY(!k.w.windowTitle().contains("曲線編集"));
    }

    // The curve form's button for a smoothing quasi-Hermite curve enters editing in that kind; No
    // leaves the store as it was.
    void enterFromTheCurveFormAndDrop() {
        Editing k;
        k.win.ui.answers = {IDOK};
        gt::ModalScript script;
        script.then([](QDialog& d) {
            auto& f = *qobject_cast<zg::GsetteiForm*>(&d);
            f.selectCell(1, 1);
            f.combo()->setCurrentIndex(6);
            f.findChild<QPushButton*>("KyokusenButton")->click();
        });
        k.w.run("LineData");
        QVERIFY(script.finished());
        QVERIFY(k.w.curveEditing());
        QCOMPARE(k.ed().kind, 1);
        QVERIFY(k.w.command("KHermiteMenu")->isChecked());
        k.drag(k.at(3, 30), k.at(3, 70));
        QVERIFY(k.nearY(k.ed().points[2].y, 70));

        k.end(IDNO);
        QVERIFY(!k.w.curveEditing());
        QCOMPARE(k.doc().LSQX[1][0], 0.0f);
        QCOMPARE(k.doc().XCurveData[0], 0.0f);
    }

    // A drag within 50 twips of a point moves it; X fixed keeps its X exactly, as Shift does on a
    // mostly vertical drag; a release that breaks the X order is refused with its message.
    void dragsAndTheirConstraints() {
        Editing k;
        k.enter();
        // Grabbed 2 pixels off the point: the offset is kept.
        k.drag(k.at(3, 30) + QPoint(2, 2), k.at(3.3f, 45) + QPoint(2, 2));
        QVERIFY(k.nearX(k.ed().points[2].x, 3.3f) && k.nearY(k.ed().points[2].y, 45));
        QCOMPARE(k.ed().selected, 3);
        // Five pixels away in one direction (75 twips) grabs nothing.
        const auto before = k.ed().points;
        k.drag(k.at(2, 20) + QPoint(5, 0), k.at(2, 60));
        QCOMPARE(k.ed().points[1].y, before[1].y);

        k.w.run("XFixedMenu");
        QVERIFY(k.w.command("XFixedMenu")->isChecked());
        k.drag(k.at(2, 20), k.at(2.4f, 60));
        QCOMPARE(k.ed().points[1].x, 2.0f);
        QVERIFY(k.nearY(k.ed().points[1].y, 60));
        k.w.run("XFixedMenu");
        QVERIFY(!k.w.command("XFixedMenu")->isChecked());

        k.drag(k.at(4, 40), k.at(4.2f, 80), Qt::ShiftModifier);
        QCOMPARE(k.ed().points[3].x, 4.0f);
        QVERIFY(k.nearY(k.ed().points[3].y, 80));

        const auto kept = k.ed().points;
        k.drag(k.at(1, 10), k.at(4.5f, 10));
        QCOMPARE(k.win.ui.messages.back().text,
                 std::string("Ｘの値は単調増加または単調減少になるようにして下さい"));
        QCOMPARE(k.ed().points[0].x, kept[0].x);
        QCOMPARE(k.ed().points[0].y, kept[0].y);
        QVERIFY(k.w.curveEditing());
        QVERIFY(!k.doc().modified); // nothing reaches the document before the end
    }

    // Delete removes the selected point, the kind items switch the kind, the copy puts the points on
    // the clipboard, and Cancel at the end stays in editing.
    void deleteKindCopyAndCancel() {
        Editing k;
        k.enter();
        k.press(k.at(2, 20));
        k.release(k.at(2, 20)); // selects point 2
        QCOMPARE(k.ed().selected, 2);
        QTest::keyClick(k.c, Qt::Key_Delete);
        QCOMPARE(k.ed().points.size(), size_t(4));
        QCOMPARE(k.ed().points[1].x, 3.0f);
        QCOMPARE(k.ed().selected, 0);

        k.w.run("KHermiteMenu");
        QCOMPARE(k.ed().kind, 1);
        QVERIFY(k.w.command("KHermiteMenu")->isChecked() && !k.w.command("KSplineMenu")->isChecked());
        k.w.run("KSplineMenu");
        QCOMPARE(k.ed().kind, 0);
        QVERIFY(!k.w.command("KHermiteMenu")->isChecked() && k.w.command("KSplineMenu")->isChecked());
        k.w.run("KHermiteMenu");

        k.win.ui.answers = {IDOK};
        k.w.run("CurveClipOut");
        QVERIFY(k.win.ui.clipboard);
        QCOMPARE(std::count(k.win.ui.clipboard->begin(), k.win.ui.clipboard->end(), '\n'), 4);

        k.end(IDCANCEL);
        QVERIFY(k.w.curveEditing());
        QVERIFY(k.w.windowTitle().contains("曲線編集"));
        QCOMPARE(k.doc().LSQX[1][0], 0.0f);

        k.end(IDYES);
        QCOMPARE(k.doc().Gridata[1][1], int16_t(6));
        QCOMPARE(k.storedX(), (std::vector<float>{1, 3, 4, 5}));
    }

    // Deleting down to one point and keeping it leaves the curve not connected.
    void onePointKeptIsNoCurve() {
        Editing k;
        k.enter();
        for (int n = 0; n < 4; ++n) {
            const zl::ControlPoint first = k.ed().points[0];
            k.press(k.at(first.x, first.y));
            k.release(k.at(first.x, first.y));
            k.w.run("CurveDelMenu");
        }
        QCOMPARE(k.ed().points.size(), size_t(1));
        k.end(IDYES);
        QCOMPARE(k.doc().Gridata[1][1], int16_t(3));
        QCOMPARE(k.doc().LSQX[1][0], 0.0f);
    }

    // Data that repeat an X give control points at one X, and every drawing of the curve fails with
    // the library's messages. A paint of the canvas opens none of them (a box in a paint event brings
    // the program down), and a drawing asked for while a message is up waits for the one under way.
    void aFailingCurveInPaintsAndNestedDrawings() {
        Editing k;
        k.doc().Xdata[3] = 2;
        k.enter();
        int boxes = 0;
        bool nested = false;
        zp::MessageBoxHandler old = zp::setMessageBoxHandler([&](const zp::MessageBoxCall& c) {
            ++boxes;
            if (!nested) {
                nested = true;
                k.w.redraw();
                k.c->repaint();
            }
            return zp::defaultButton(c.type);
        });
        k.w.redraw();
        QCOMPARE(boxes, 2); // the fit's message and the pass's, once

        QTest::mouseClick(k.w.findChild<QPushButton*>("autoredrawbutton"), Qt::LeftButton);
        QVERIFY(!k.w.canvas()->keepsImage());
        boxes = 0;
        k.c->repaint();
        QCOMPARE(boxes, 0);
        // The boxes are back once the paint is over.
        QTest::mouseClick(k.w.findChild<QPushButton*>("autoredrawbutton"), Qt::LeftButton);
        QCOMPARE(boxes, 2);
        zp::setMessageBoxHandler(std::move(old));
        QVERIFY(k.w.curveEditing());
    }
};

} // namespace

ZEP_GUI_TEST(CurveEditTest)
#include "curve_edit_test.moc"
