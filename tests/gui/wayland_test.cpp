// The window on a Wayland compositor, natively (tests/wayland/wayland_test.sh runs this class alone on
// weston's headless backend; on any other platform it is skipped): the main window opens and draws
// the graph, a dialog opens over it and closes again.
#include "gui_test.h"
#include "modal_script.h"
#include "window_fixture.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndDialogOnWayland() {
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            QSKIP("not on a Wayland compositor (tests/wayland/wayland_test.sh runs it there)");
        // The compositor matches the windows to the desktop entry by its name.
        QCOMPARE(QGuiApplication::desktopFileName() + ".desktop",
                 QString("io.github.zepgraph.ZepGraph.desktop"));
        gt::Window win({gt::exampleGraph()});
        zg::GraphWindow& w = *win.w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.windowHandle());
        // The canvas has painted the graph: more than the paper's white on it.
        const QImage shot = w.canvas()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) dark += qGray(shot.pixel(x, y)) < 100;
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
        bool exposed = false;
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            exposed = QTest::qWaitForWindowExposed(&d);
            d.reject();
        });
        w.run("Yousi");
        QVERIFY(script.finished());
        QVERIFY(exposed);
        QCOMPARE(script.opened(), std::vector<QString>{"Form3"});
        QVERIFY(w.isVisible());
    }
};

ZEP_GUI_TEST(WaylandTest)
#include "wayland_test.moc"
