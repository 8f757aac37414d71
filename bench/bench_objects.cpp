// The free objects of a full page on a screen canvas of 1123 x 794 pixels at 100 %: 50 boxes of every
// shape, half of them shadowed; 50 labels with lowered and raised characters in all eight directions;
// 50 line items of every line kind and arrow type; 50 free marks. Each stage alone, inside an open text
// output, as the redraw runs it; they are a share of the full redraw's 8 ms.
#include "draw/objects.h"
#include "draw/redraw.h"
#include "model/document.h"
#include "painter_device.h"
#include "zepbind.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<zl::Document> objectPage() {
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    const float corners[] = {0, -1, 4, -2, -3};
    for (int i = 1; i <= zl::kMaxObjects; ++i) {
        int col = (i - 1) % 10, row = (i - 1) / 10;
        doc->BoxX[i] = 10 + col * 28;
        doc->BoxY[i] = 200 - row * 8;
        doc->BoxXsize[i] = 20;
        doc->BoxYsize[i] = 6;
        doc->BoxWaku[i] = 0.4f;
        doc->BoxCorner[i] = corners[i % 5];
        doc->BoxShadow[i] = int16_t(i % 2 ? 0 : 20 * (i % 5));
        doc->BoxShadowW[i] = 1;

        doc->LabelName[i] = "x_1^2 + y_i label";
        doc->pMojiX[i] = 15 + col * 28;
        doc->pMojiY[i] = 150 - row * 10;
        doc->pLabelsize[i] = 5;
        doc->Angle[i] = int16_t(i % 8);
        doc->BoldFlag[i] = int16_t(i % 4);
        doc->afontName[i] = i % 2 ? "Arial" : "Times New Roman";

        doc->pLineX[i][1] = 10 + col * 28;
        doc->pLineY[i][1] = 90 - row * 10;
        doc->pLineX[i][2] = 30 + col * 28;
        doc->pLineY[i][2] = 95 - row * 10;
        doc->ArrowType[i] = int16_t(i % 4);
        doc->LineStyle[i] = int16_t(i % 5);
        doc->LineColor[i] = int16_t(i % 8);
        doc->ArrowWidth[i] = 0.5f;
        doc->pArrowheadlen[i] = 4;
        zl::updateArrowhead(*doc, i);

        doc->KigouX[i] = 15 + col * 28;
        doc->KigouY[i] = 35 - row * 5;
        doc->KigouShurui[i] = int16_t(1 + i % 13);
        doc->KigouColor[i] = int16_t(i % 8);
        doc->KigouSize[i] = int16_t(i % 8);
    }
    doc->BoxKazu = doc->Labelkazu = doc->Honsu = doc->KigouKazu = zl::kMaxObjects;
    return doc;
}

template <class Stage> void runStage(benchmark::State& state, Stage&& stage) {
    auto doc = objectPage();
    HDC canvas = zp::createMemoryDC(1123, 794, 96);
    zl::ScreenView view;
    const zl::PageGeometry page = zl::pageGeometry(*doc);
    for (auto _ : state) {
        zl::RedrawTarget t(zl::kTargetScreen, canvas, 0, zl::screenTransform(view, page));
        zb::printstrCinit(canvas, zl::kTargetScreen, 0);
        stage(*doc, t);
        zb::printstrCend();
    }
    DeleteDC(canvas);
}

void BM_Boxes(benchmark::State& s) {
    runStage(s, [](auto& d, auto& t) { zl::drawBoxes(d, t); });
}
void BM_Labels(benchmark::State& s) {
    runStage(s, [](auto& d, auto& t) { zl::drawLabels(d, t); });
}
void BM_LineItems(benchmark::State& s) {
    runStage(s, [](auto& d, auto& t) { zl::drawLineItems(d, t); });
}
void BM_FreeMarks(benchmark::State& s) {
    runStage(s, [](auto& d, auto& t) { zl::drawFreeMarks(d, t); });
}
void BM_AllObjects(benchmark::State& s) {
    runStage(s, [](auto& d, auto& t) {
        zl::drawBoxes(d, t);
        zl::drawLabels(d, t);
        zl::drawLineItems(d, t);
        zl::drawFreeMarks(d, t);
    });
}
BENCHMARK(BM_Boxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllObjects)->Unit(benchmark::kMillisecond);

} // namespace
