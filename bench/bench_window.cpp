// The main window: from nothing to the first drawn graph of the example (window, menus, palette and
// toolbar built, the graph file read, the canvas drawn), and the redraws of scrolling and of a change
// of view scale on a maximal document (40 curves of 16000 points in all, 50 labels), with the canvas
// at the window's designed size, and one frame of dragging a box over that document (the outline moved
// over the kept image, shown). Targets: under 500 ms to the first graph; no visible delay (well under
// 100 ms) for a scroll or a view scale; under 1 ms for a drag frame.
#include "curve_editor.h"
#include "edit/object_editing.h"
#include "forms.h"
#include "graphwin.h"
#include "model/document.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>
#include <memory>

namespace {

void BM_StartToFirstGraph(benchmark::State& state) {
    zl::SilentUiPort ui;
    for (auto _ : state) {
        zg::GraphWindow w(&ui);
        zg::bindFormCommands(w);
        w.show();
        w.start({ZEP_EXAMPLES "/sample.zep"});
        benchmark::DoNotOptimize(w.canvas()->image().constBits());
    }
}
BENCHMARK(BM_StartToFirstGraph)->Unit(benchmark::kMillisecond);

void fillMaximal(zl::Document& doc) {
    zl::resetDocument(doc);
    const int per = zl::kMaxPoints / zl::kMaxCurves;
    for (int c = 0; c < zl::kMaxCurves; ++c) {
        for (int k = 0; k < per; ++k) {
            const int p = ++doc.DataKosu;
            doc.Xdata[p] = 1000.0f * k / (per - 1);
            doc.Ydata[p] = 500 + 400 * std::sin(k * 25.0f / per + c * 0.3f);
        }
        zl::appendCurve(doc, int16_t(per));
        doc.Gridata[doc.Nseries][zl::kConnection] = int16_t(c % 3);
        doc.Gridata[doc.Nseries][zl::kColor] = int16_t(c % 8);
    }
    for (int i = 1; i <= zl::kMaxObjects; ++i) {
        doc.LabelName[i] = "x_1^2 label";
        doc.pMojiX[i] = 20 + i * 4;
        doc.pMojiY[i] = 190;
        doc.pLabelsize[i] = 5;
        doc.afontName[i] = "Arial";
    }
    doc.Labelkazu = zl::kMaxObjects;
}

// range(0): view scale in percent.
void BM_ScrollRedraw(benchmark::State& state) {
    zl::SilentUiPort ui;
    zg::GraphWindow w(&ui);
    zg::bindFormCommands(w);
    w.show();
    w.start({});
    fillMaximal(w.document());
    w.setViewScale(state.range(0) / 100.0);
    int v = 0;
    for (auto _ : state) {
        v = v >= 100 ? -100 : v + 10;
        w.hScroll()->setValue(v);
    }
}
BENCHMARK(BM_ScrollRedraw)->ArgName("percent")->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ViewScaleRedraw(benchmark::State& state) {
    zl::SilentUiPort ui;
    zg::GraphWindow w(&ui);
    zg::bindFormCommands(w);
    w.show();
    w.start({});
    fillMaximal(w.document());
    bool big = false;
    for (auto _ : state) {
        big = !big;
        w.run(big ? "Bai300" : "Bai100");
    }
}
BENCHMARK(BM_ViewScaleRedraw)->Unit(benchmark::kMillisecond);

// A box pressed and dragged back and forth on the maximal document; each iteration is one pointer
// move and the painting it causes.
void BM_DragFrame(benchmark::State& state) {
    zl::SilentUiPort ui;
    zg::GraphWindow w(&ui);
    zg::bindFormCommands(w);
    w.show();
    w.start({});
    fillMaximal(w.document());
    zl::addBox(w.document(), {60, 120}, {100, 100});
    w.redraw();
    QApplication::processEvents();
    QWidget* c = w.canvas();
    const zl::CanvasMap map(zg::canvasView(w), zl::pageGeometry(w.document()));
    auto at = [&](double x, double y) { return QPointF(map.pixelX(x), map.pixelY(y)); };
    auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, c->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    };
    send(QEvent::MouseButtonPress, at(80, 110), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(80, 110), Qt::NoButton);
    send(QEvent::MouseButtonPress, at(80, 110), Qt::LeftButton);
    if (w.selection().kind != zl::ObjectSelection::Box) state.SkipWithError("the box is not selected");
    int k = 0;
    for (auto _ : state) {
        k = (k + 1) % 40;
        send(QEvent::MouseMove, at(80 + k, 110 - k / 2.0), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The drag was real: released elsewhere, the box moves.
    send(QEvent::MouseButtonRelease, at(90, 100), Qt::NoButton);
    if (!(w.document().BoxX[1] > 65)) state.SkipWithError("the box did not move");
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
