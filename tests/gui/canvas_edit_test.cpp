// The gestures on the canvas with synthetic mouse and key events: drawing with each tool, selecting,
// moving and copying, resizing by a corner, dragging a line end, stacked labels, the zoom tool, the
// limits and the keys. The document after each gesture is what counts.
#include "canvas_mouse.h"
#include "cp932.h"
#include "curve_editor.h"
#include "edit/object_editing.h"
#include "gui_test.h"
#include "twips.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using zl::ObjectSelection;

// A main window with a pixel mapping of its canvas and drags made of press, moves and release.
struct Canvas : gt::CanvasMouse {
    gt::Window win;
    zg::GraphWindow& w = *win.w;
    Canvas() { c = w.canvas(); }

    zl::CanvasMap map() const { return zl::CanvasMap(zg::canvasView(w), zl::pageGeometry(w.document())); }
    // The canvas pixel of a point on the paper (mm).
    QPoint at(double x, double y) const {
        const zl::CanvasMap m = map();
        return QPoint(int(std::lround(m.pixelX(x))), int(std::lround(m.pixelY(y))));
    }
    // How far a pixel of the canvas reaches on the paper.
    double pixelMm() const { return 1 / map().pixelsPerMm(); }
    // Equal but for the rounding of the pointer to pixels at the press and at the release.
    bool near(double a, double b) const { return std::fabs(a - b) <= 1.5 * pixelMm(); }

    void tool(zg::Tool t) {
        w.setTool(t);
        QCOMPARE(w.tool(), t);
    }
    zl::Document& doc() { return w.document(); }
};

class CanvasEditTest : public QObject {
    Q_OBJECT
private slots:
    void aLineIsDrawnAndSelected() {
        Canvas k;
        k.tool(zg::Tool::Line);
        k.drag(k.at(50, 50), k.at(100, 80));
        zl::Document& d = k.doc();
        QCOMPARE(int(d.Honsu), 1);
        QVERIFY(k.near(d.pLineX[1][1], 50) && k.near(d.pLineY[1][1], 50));
        QVERIFY(k.near(d.pLineX[1][2], 100) && k.near(d.pLineY[1][2], 80));
        QCOMPARE(int(d.ArrowType[1]), 0);
        QVERIFY(d.modified);
        QCOMPARE(k.w.tool(), zg::Tool::Pointer);
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::LineItem));
        QVERIFY(k.c->findChild<QWidget*>("aHandle(0)")->isVisible());
        // A press and release on one spot draws nothing.
        k.tool(zg::Tool::Line);
        k.click(k.at(20, 20));
        QCOMPARE(int(d.Honsu), 1);
    }

    void anArrowWithShiftRunsLevel() {
        Canvas k;
        k.tool(zg::Tool::Arrow);
        k.drag(k.at(50, 50), k.at(120, 58), Qt::ShiftModifier);
        zl::Document& d = k.doc();
        QCOMPARE(int(d.Honsu), 1);
        QCOMPARE(int(d.ArrowType[1]), 1);
        QCOMPARE(d.pLineY[1][2], d.pLineY[1][1]);
        QVERIFY(d.pLineX[1][2] > 110);
        // The wings lie back from the head at the drag's end.
        QVERIFY(d.pLineX[1][3] < d.pLineX[1][2]);
    }

    void aBoxAndAMark() {
        Canvas k;
        k.w.setGrid(5, true, false);
        k.tool(zg::Tool::Box);
        k.drag(k.at(101, 89), k.at(59, 121)); // snapped to (100, 90) and (60, 120)
        zl::Document& d = k.doc();
        QCOMPARE(int(d.BoxKazu), 1);
        QCOMPARE(d.BoxX[1], 60.f);
        QCOMPARE(d.BoxY[1], 120.f);
        QCOMPARE(d.BoxXsize[1], 40.f);
        QCOMPARE(d.BoxYsize[1], 30.f);
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::Box));

        k.tool(zg::Tool::Kigou);
        k.click(k.at(151, 49));
        QCOMPARE(int(d.KigouKazu), 1);
        QCOMPARE(d.KigouX[1], 150.f);
        QCOMPARE(d.KigouY[1], 50.f);
        QCOMPARE(k.w.tool(), zg::Tool::Pointer);
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::Mark));
        for (int h = 0; h < 4; ++h)
            QVERIFY(k.c->findChild<QWidget*>(QString("mHandle(%1)").arg(h))->isVisible());
        QCOMPARE(QString::fromStdString(k.win.ui.statusTexts.back()),
                 QString("｢図形｣-｢独立マーク｣で変更できます。マウスで動かせます。Shift=水平/"
                         "垂直，Ctrl=コピー, Alt=格子点"));
    }

    // A mark placed with the mouse draws on the very pixels it draws on once the graph is saved and
    // opened again, wherever in a pixel the press maps to on the paper.
    void aPlacedMarkDrawsAsItDoesAfterReopening() {
        Canvas k;
        QTemporaryDir dir;
        const std::string path = dir.filePath("m.zep").toStdString();
        for (int x = 0; x < 6; ++x) {
            k.tool(zg::Tool::Kigou);
            k.click(k.at(60 + 17.3 * x, 40 + 13.7 * x));
        }
        // And one moved with the mouse.
        k.drag(k.at(60, 40), k.at(71.9, 33.3));
        k.w.setSelection({});
        const QImage placed = k.w.renderImage();
        k.win.ui.saveAnswers = {path};
        k.w.run("FileSave");
        k.doc().modified = false;
        k.win.ui.openAnswers = {path};
        k.w.run("FileOpen");
        QCOMPARE(int(k.doc().KigouKazu), 6);
        QVERIFY(k.w.renderImage() == placed);
    }

    void aLabelIsTypedInPlace() {
        Canvas k;
        k.tool(zg::Tool::Label);
        k.click(k.at(80, 100));
        auto* entry = k.c->findChild<QLineEdit*>("Text2");
        QVERIFY(entry->isVisible());
        QCOMPARE(k.w.tool(), zg::Tool::Pointer);
        QTest::keyClicks(entry, "x_1");
        QTest::keyClick(entry, Qt::Key_Return);
        zl::Document& d = k.doc();
        QCOMPARE(int(d.Labelkazu), 1);
        QCOMPARE(d.LabelName[1], std::string("x_1"));
        QVERIFY(k.near(d.pMojiX[1], 80));
        QVERIFY(!entry->isVisible());
        // The typed label is one step, undone at once by the menu's key.
        QVERIFY(k.w.command("Undo")->isEnabled());
        k.w.command("Undo")->trigger();
        QCOMPARE(int(d.Labelkazu), 0);
    }

    void aPressWhileTypingOnlyFinishesTheEntry() {
        Canvas k;
        k.tool(zg::Tool::Label);
        k.click(k.at(80, 100));
        QTest::keyClicks(k.c->findChild<QLineEdit*>("Text2"), "abc");
        k.tool(zg::Tool::Kigou);
        k.click(k.at(150, 50));
        QCOMPARE(k.doc().LabelName[1], std::string("abc"));
        QCOMPARE(int(k.doc().KigouKazu), 0);
    }

    // The message about a character the graph file cannot hold takes the activation from the main
    // window, as a real message box does; the entry stays open under it and typing goes on.
    void aRefusedCharacterKeepsTheEntryOpen() {
        Canvas k;
        k.tool(zg::Tool::Label);
        k.click(k.at(80, 100));
        auto* entry = k.c->findChild<QLineEdit*>("Text2");
        QTest::keyClicks(entry, "ab");
        QWidget box;
        k.win.ui.whileAsking = [&] {
            box.show();
            box.activateWindow();
            QApplication::processEvents();
            QEvent leave(QEvent::ActivationChange);
            if (!k.w.isActiveWindow()) QApplication::sendEvent(&k.w, &leave);
            box.hide();
        };
        entry->insert(QString::fromUtf8("\xF0\x9F\x98\x80"));
        QTRY_COMPARE(int(k.win.ui.messages.size()), 1);
        QVERIFY(entry->isVisible());
        k.win.ui.whileAsking = nullptr;
        k.w.activateWindow();
        QTest::keyClicks(entry, "c");
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(k.doc().LabelName[1], std::string("abc"));
    }

    void marksMoveAndCopy() {
        Canvas k;
        zl::Document& d = k.doc();
        zl::addFreeMark(d, {100, 100});
        k.w.redraw();
        d.modified = false;
        // 30 mm right and 5 mm up with Shift: only right.
        k.drag(k.at(100.5, 100.5), k.at(130.5, 105.5), Qt::ShiftModifier);
        QCOMPARE(d.KigouY[1], 100.f);
        QVERIFY(k.near(d.KigouX[1], 130));
        QVERIFY(d.modified);
        // Ctrl copies: the original stays, the copy is selected.
        k.drag(k.at(d.KigouX[1], 100), k.at(d.KigouX[1], 60), Qt::ControlModifier);
        QCOMPARE(int(d.KigouKazu), 2);
        QCOMPARE(d.KigouY[1], 100.f);
        QVERIFY(k.near(d.KigouY[2], 60));
        QCOMPARE(k.w.selection().index, 2);
        // A release outside the page drops the move.
        const float x = d.KigouX[2], y = d.KigouY[2];
        k.drag(k.at(x, y), k.at(-30, 60));
        QCOMPARE(d.KigouX[2], x);
        QCOMPARE(d.KigouY[2], y);
    }

    void altSnapsWhenTheGridIsOff() {
        Canvas k;
        zl::Document& d = k.doc();
        zl::addFreeMark(d, {100, 100});
        k.w.redraw();
        k.drag(k.at(100, 100), k.at(121.3, 87.4), Qt::AltModifier);
        QCOMPARE(d.KigouX[1], 120.f);
        QCOMPARE(d.KigouY[1], 85.f);
        // With the grid on, Alt lets it go free.
        k.w.setGrid(5, true, false);
        k.drag(k.at(120, 85), k.at(131.3, 87.4), Qt::AltModifier);
        QVERIFY(d.KigouX[1] != 130.f && k.near(d.KigouX[1], 131.3));
    }

    void aBoxCornerResizes() {
        Canvas k;
        zl::Document& d = k.doc();
        zl::addBox(d, {60, 120}, {100, 100}); // 40 x 20
        k.w.redraw();
        k.click(k.at(80, 110));
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::Box));
        // The bottom-right handle lies outside the corner.
        const double h = k.map().mmOfCanvasTwips(k.w.handleSize()) / 2;
        // The pressed corner follows the pointer.
        k.drag(k.at(100 + h, 100 - h), k.at(120, 70));
        QVERIFY(k.near(d.BoxXsize[1], 60));
        QVERIFY(k.near(d.BoxYsize[1], 50));
        QCOMPARE(d.BoxX[1], 60.f);
        QCOMPARE(d.BoxY[1], 120.f);
        // With Shift it keeps its proportions: factors 1.5 and 1.6, the smaller wins.
        const float w0 = d.BoxXsize[1], h0 = d.BoxYsize[1];
        k.drag(k.at(60 + w0 + h, 120 - h0 - h), k.at(60 + 1.5 * w0, 120 - 1.6 * h0), Qt::ShiftModifier);
        QVERIFY(std::fabs(d.BoxXsize[1] / d.BoxYsize[1] - w0 / h0) < 0.02);
    }

    void aFigureKeepsItsProportions() {
        Canvas k;
        zl::Document& d = k.doc();
        d.MetaPicCount = 1;
        d.XMetaPic[1] = 50;
        d.YMetaPic[1] = 150;
        d.XsizeMetaPic[1] = 40;
        d.YsizeMetaPic[1] = 20;
        d.BaiMetaPic[1] = 1;
        k.w.redraw();
        k.click(k.at(70, 140));
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::Figure));
        const double h = k.map().mmOfCanvasTwips(k.w.handleSize()) / 2;
        // Dragged to twice the width and three times the height, without Shift: twice both.
        k.drag(k.at(90 + h, 130 - h), k.at(130, 90));
        QVERIFY(std::fabs(d.BaiMetaPic[1] - 2) < 0.05);
        QCOMPARE(d.XMetaPic[1], 50.f);
        QCOMPARE(d.YMetaPic[1], 150.f);
    }

    void aLineEndOntoTheOtherEndDeletesIt() {
        Canvas k;
        zl::Document& d = k.doc();
        const zl::EditEnv env = zl::editEnv(k.map(), false, 5, k.w.handleSize());
        zl::addLineItem(d, {50, 50}, {120, 90}, false, env);
        k.w.redraw();
        k.click(k.at(85, 70));
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::LineItem));
        // One end moved elsewhere first.
        k.drag(k.at(120, 90), k.at(120, 60));
        QVERIFY(k.near(d.pLineY[1][2], 60));
        QCOMPARE(int(d.Honsu), 1);
        k.drag(k.at(d.pLineX[1][2], d.pLineY[1][2]), k.at(50, 50));
        QCOMPARE(int(d.Honsu), 0);
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::None));
        QVERIFY(!k.c->findChild<QWidget*>("aHandle(0)")->isVisible());
    }

    void stackedLabelsAreSelectedInTurn() {
        Canvas k;
        zl::Document& d = k.doc();
        for (int n = 0; n < 2; ++n) d.LabelName[zl::addLabel(d, {100, 100})] = "Stacked";
        k.w.redraw();
        QCOMPARE(int(k.w.labelExtents().size()), 3);
        std::vector<int> picked;
        for (int n = 0; n < 3; ++n) {
            k.click(k.at(103, 100));
            QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::Label));
            picked.push_back(k.w.selection().index);
        }
        QCOMPARE(picked, (std::vector<int>{1, 2, 1}));
        QCOMPARE(QString::fromStdString(k.win.ui.statusTexts.back()),
                 QString("マウスでドラッグして動かせます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点"));
        // A press on nothing clears the selection.
        k.click(k.at(250, 30));
        QCOMPARE(int(k.w.selection().kind), int(ObjectSelection::None));
    }

    void theZoomToolStepsUp() {
        Canvas k;
        k.w.setViewScale(1.15);
        k.tool(zg::Tool::Loupe);
        k.click(k.at(222.75, 52.5));
        QCOMPARE(k.w.viewScale(), 1.5);
        QCOMPARE(k.w.hScroll()->value(), 50);
        QCOMPARE(k.w.vScroll()->value(), 50);
        QCOMPARE(k.w.tool(), zg::Tool::Loupe);
        k.w.setViewScale(4.5);
        k.click(k.at(148.5, 105));
        QCOMPARE(k.w.viewScale(), 5.0);
        QCOMPARE(k.w.tool(), zg::Tool::Pointer);
    }

    void fiftyBoxesDisableTheBoxTool() {
        Canvas k;
        zl::Document& d = k.doc();
        for (int n = 0; n < 49; ++n) zl::addBox(d, {10, 30}, {20, 20});
        k.w.redraw();
        auto* box = k.w.findChild<QToolButton*>("BoxButton");
        QVERIFY(box->isEnabled());
        k.tool(zg::Tool::Box);
        k.drag(k.at(100, 100), k.at(120, 80));
        QCOMPARE(int(d.BoxKazu), 50);
        QVERIFY(!box->isEnabled());
        // A Ctrl drag of a box then neither moves nor copies it.
        k.drag(k.at(110, 90), k.at(150, 50), Qt::ControlModifier);
        QCOMPARE(int(d.BoxKazu), 50);
        QVERIFY(k.near(d.BoxX[50], 100));
    }

    void keysAndDoubleClicksRunTheirCommands() {
        Canvas k;
        zl::Document& d = k.doc();
        int deleted = 0;
        k.w.setCommand("Del", [&] { ++deleted; });
        zl::addFreeMark(d, {100, 100});
        k.w.redraw();
        k.click(k.at(100, 100));
        QTest::keyClick(k.c, Qt::Key_Delete);
        QTest::keyClick(k.c, Qt::Key_Backspace);
        QCOMPARE(deleted, 2);
        // A double click on a selected label changes its string in the toolbar's entry.
        d.LabelName[zl::addLabel(d, {150, 150})] = "Label";
        k.w.redraw();
        k.click(k.at(153, 150));
        QTest::mouseDClick(k.c, Qt::LeftButton, {}, k.at(153, 150));
        auto* change = k.w.findChild<QLineEdit*>("Text1");
        QVERIFY(change->isVisible());
        QCOMPARE(change->text(), QString("Label"));
        // Once the change is taken, the keys (Ctrl+Z first of all) go to the canvas again.
        k.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k.w));
        change->setFocus();
        QVERIFY(change->hasFocus());
        QTest::keyClick(change, Qt::Key_End);
        QTest::keyClicks(change, "2");
        QTest::keyClick(change, Qt::Key_Return);
        QVERIFY(!change->isVisible());
        QCOMPARE(d.LabelName[d.Labelkazu], std::string("Label2"));
        QVERIFY(k.c->hasFocus());
    }
};

} // namespace

ZEP_GUI_TEST(CanvasEditTest)
#include "canvas_edit_test.moc"
