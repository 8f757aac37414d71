// The main window's parts as designed, re-laid out on resize, the 5000-twip minimum, the pictures of
// the palette and toolbar, and the scroll bars.
#include "gui_test.h"
#include "icons.h"
#include "twips.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Looks through all descendants for a widget with this name and type. A missing name or a wrong
// type ends the whole run through qFatal, so callers can use the result without a null check.
template <typename T = QWidget> T* part(zg::GraphWindow& w, const char* name) {
    T* p = w.findChild<T*>(QString::fromUtf8(name));
    if (!p) qFatal("no part %s", name);
    return p;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void partsAtTheirDesignedPlaces() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // Geometry is relative to the parent widget. The numbers put Picture1 inside Gaku with a
        // margin of 36 twips on each side: 36 + 6492 + 36 = 6564 across and 36 + 4560 + 36 = 4632
        // down.
        QCOMPARE(part(w, "Gaku")->geometry(), zg::twRect(636, 468, 6564, 4632));
        QCOMPARE(part(w, "Picture1")->geometry(), zg::twRect(36, 36, 6492, 4560));
        QCOMPARE(part(w, "HScroll1")->geometry(), zg::twRect(600, 5160, 6612, 276));
        QCOMPARE(part(w, "VScroll1")->geometry(), zg::twRect(7440, 480, 252, 4644));
        QCOMPARE(part(w, "StatusBar")->geometry(), zg::twRect(600, 5484, 7296, 372));
        QCOMPARE(part(w, "Picture2")->geometry(), zg::twRect(0, 12, 8052, 420));
        QCOMPARE(part<QLabel>(w, "StatusLabel")->text(), QString("F1 を押すとヘルプが表示されます"));
        QCOMPARE(part<QLineEdit>(w, "Text1")->geometry(), zg::twRect(5772, 24, 2136, 408));
        QCOMPARE(part<QCheckBox>(w, "AddPoint")->geometry(), zg::twRect(720, 0, 1332, 492));
        QCOMPARE(part<QPushButton>(w, "autoredrawbutton")->text(), QString("AutoRedraw"));
        QVERIFY(part(w, "autoredrawbutton")->isVisible());
        // Hidden until used.
        for (const char* n : {"AddPoint", "Label1", "Text1", "Text2", "AutoSizeText", "aHandle(0)",
                              "aHandle(1)", "mHandle(0)", "mHandle(3)", "Line1", "Line2", "Line3", "Shape1"})
            QVERIFY2(!part(w, n)->isVisible(), n);
        QCOMPARE(part(w, "aHandle(0)")->size(), QSize(zg::tw(70), zg::tw(70)));
    }

    void resizeKeepsTheDistancesToTheEdges() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        // The places before the resize are the baseline, so the test checks shifts in pixels and
        // does not depend on the designed sizes.
        const QRect canvas = part(w, "Picture1")->geometry(), status = part(w, "StatusBar")->geometry();
        const QRect vs = part(w, "VScroll1")->geometry();
        w.resize(w.width() + 200, w.height() + 100);
        // The right and bottom edges follow the window while the top left corner stays. The status
        // bar instead moves down by 100 and only widens, and the vertical scroll bar moves right
        // by 200 and only gets taller. No events are processed in between, so the new layout must
        // be in place when resize returns.
        QCOMPARE(part(w, "Picture1")->geometry(), canvas.adjusted(0, 0, 200, 100));
        QCOMPARE(part(w, "StatusBar")->geometry(), status.translated(0, 100).adjusted(0, 0, 200, 0));
        QCOMPARE(part(w, "VScroll1")->geometry(), vs.translated(200, 0).adjusted(0, 0, 0, 100));
        // The canvas image follows the new size.
        QCOMPARE(w.canvas()->image().size(), w.canvas()->size());
    }

    void noSmallerThan5000Twips() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        const int min = zg::tw(zg::GraphWindow::kMinimumTwips);
        // The three sizes are too small in both directions, in width only and in height only, so
        // each limit is also tried alone.
        for (QSize s : {QSize(10, 10), QSize(min - 1, 2 * min), QSize(2 * min, min - 1)}) {
            w.resize(s);
            QVERIFY(w.width() >= min);
            QVERIFY(w.height() >= min);
        }
    }

    void minimizingLeavesTheLayout() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        const QRect canvas = part(w, "Picture1")->geometry();
        w.showMinimized();
        // Lets pending events of the state change reach the window; without this the comparison
        // could run before the window has reacted to being minimized.
        QCoreApplication::processEvents();
        QCOMPARE(part(w, "Picture1")->geometry(), canvas);
    }

    void paletteAndToolbar() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        const char* tools[] = {"PointerButton", "LoupeButton", "LineButton", "ArrowButton",
                               "KigouButton",   "LabelButton", "BoxButton"};
        for (int i = 0; i < 7; ++i) {
            auto* b = part<QToolButton>(w, tools[i]);
            // The buttons are 360 twips high and 360 apart, so they stack without gaps: button 3
            // starts at 480 + 3 * 360 = 1560.
            QCOMPARE(b->geometry(), zg::twRect(0, 480 + 360 * i, 504, 360));
            QVERIFY(b->isCheckable());
            QCOMPARE(zg::toolPicture(i).size(), QSize(36, 24));
        }
        QVERIFY(part<QToolButton>(w, "PointerButton")->isChecked());
        // Left edges by button index, which is not the order on screen: button 6 at 1356 and
        // button 11 at 1680 stand between button 3 at 996 and button 4 at 2040. Buttons 0 to 3
        // also sit higher, at 72 instead of 96.
        const int xs[] = {120, 408, 696, 996, 2040, 2352, 1356, 2700, 3036, 3348, 3672, 1680};
        for (int i = 0; i < 12; ++i) {
            const QByteArray name = "ToolButton(" + QByteArray::number(i) + ")";
            auto* b = part<QToolButton>(w, name.constData());
            QCOMPARE(b->geometry(), zg::twRect(xs[i], i < 4 ? 72 : 96, 288, 264));
            QCOMPARE(b->isCheckable(), i == 4 || i == 5);
            // Compared as images, because QPixmap has no comparison of its contents. Each picture
            // is held against the ones before it, so every pair is compared once.
            const QImage pic = zg::toolbarPicture(i).toImage();
            QCOMPARE(pic.size(), QSize(16, 15));
            // Every picture shows something of its own.
            for (int j = 0; j < i; ++j) QVERIFY(pic != zg::toolbarPicture(j).toImage());
        }
    }

    void scrollBarsAndViewScale() {
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        for (QScrollBar* s : {w.hScroll(), w.vScroll()}) {
            QCOMPARE(s->minimum(), -100);
            QCOMPARE(s->maximum(), 100);
            QCOMPARE(s->singleStep(), 10);
            QCOMPARE(s->pageStep(), 50);
            QCOMPARE(s->value(), 0);
        }
        // A scroll redraws the graph.
        win.takeStatus();
        // The status texts recorded so far were just taken, so any text found next comes from this
        // scroll.
        w.hScroll()->setValue(30);
        QVERIFY(!win.takeStatus().empty());
        // The larger scales keep the scroll positions; 100 % and less put them back to 0 in one redraw.
        w.vScroll()->setValue(-20);
        w.run("Bai200");
        QCOMPARE(w.viewScale(), 2.0);
        QCOMPARE(w.hScroll()->value(), 30);
        win.takeStatus();
        w.run("Bai75");
        QCOMPARE(w.viewScale(), 0.75);
        QCOMPARE(w.hScroll()->value(), 0);
        QCOMPARE(w.vScroll()->value(), 0);
        const auto texts = win.takeStatus();
        // A redraw starts with the text "Cls", so counting it counts redraws. Both bars leave a
        // value other than 0 here, 30 and -20, and a redraw for each of them would give more than
        // one.
        QCOMPARE(std::count(texts.begin(), texts.end(), std::string("Cls")), 1);
    }

    // The redraw names its stages in the status line and on the AutoRedraw button, then the line shows
    // its hint again.
    void statusShowsTheStages() {
        gt::Window win({gt::exampleGraph()});
        zg::GraphWindow& w = *win.w;
        win.takeStatus();
        w.redraw();
        // The stages of this graph in their order; stages of objects it has none of may show or not.
        const std::vector<std::string> expected = {"Cls",  "用紙",       "用紙の計算",
                                                   "目盛", "計算",       "ｸﾞﾗﾌ",
                                                   "文字", "AutoRedraw", "F1 を押すとヘルプが表示されます"};
        const auto got = win.takeStatus();
        QCOMPARE(got.front(), expected.front());
        QCOMPARE(got.back(), expected.back());
        // The hint is the last text, so the one before it has to be the button's stage.
        QCOMPARE(got[got.size() - 2], std::string("AutoRedraw"));
        // Walks through the texts and moves on only when the next expected stage turns up; other
        // texts in between are skipped. For "Cls", an unlisted text and "用紙", the position goes 1,
        // 1, 2. A missing or misplaced stage leaves it short of the full size.
        size_t at = 0;
        for (const std::string& t : got)
            if (at < expected.size() && t == expected[at]) ++at;
        QCOMPARE(at, expected.size());
        QCOMPARE(part<QPushButton>(w, "autoredrawbutton")->text(), QString("AutoRedraw"));
    }

    // The canvas keeps its drawing as a persistent image until the AutoRedraw button is clicked; a
    // second click brings the image back.
    void persistentImageAndAutoRedraw() {
        gt::Window win({gt::exampleGraph()});
        zg::GraphWindow& w = *win.w;
        const QImage& img = w.canvas()->image();
        QVERIFY(!img.isNull());
        // The paper is white and the curves are red and blue.
        bool white = false, red = false;
        // Every second pixel in each direction is enough to find a color, at a quarter of the
        // reads.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb c = img.pixel(x, y);
                white = white || c == qRgb(255, 255, 255);
                // Red is matched by range, white exactly. (255, 0, 0) counts as red, while an
                // orange such as (255, 165, 0) fails on its green part.
                red = red || (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80);
            }
        QVERIFY(white);
        QVERIFY(red);
        auto* button = part<QPushButton>(w, "autoredrawbutton");
        // The first click must both switch the keeping off and drop the image. The image is null
        // by then, so the second click has to create a new one of the canvas size.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!w.canvas()->keepsImage());
        QVERIFY(w.canvas()->image().isNull());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(w.canvas()->keepsImage());
        QCOMPARE(w.canvas()->image().size(), w.canvas()->size());
    }
};

ZEP_GUI_TEST(LayoutTest)
#include "layout_test.moc"
