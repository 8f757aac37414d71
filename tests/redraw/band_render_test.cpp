// A PNG page drawn in bands of rows: every pixel, and so every byte of the file, as from the whole
// page's image, for bands of every kind of height (one row, heights that do not divide the page, the
// height renderPageBytes takes, the whole page at once). Set ZEP_BAND_DIR to keep the pages that differ.
#include "../objects/objects_fixture.h"
#include "draw/figures.h"
#include "fake_uiport.h"
#include "io/filecmds.h"
#include "io/metaout.h"
#include "io/render.h"
#include "png_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zl;

namespace {

std::unique_ptr<Document> example(const char* name) {
    auto doc = zt::newDocument();
    zt::FakeUiPort ui;
    const QString path = QString(ZEP_FIXTURES) + "/../../examples/" + name;
    if (loadGraphFile(*doc, path.toStdString(), LoadMode::Document, ui).status != 0) return nullptr;
    return doc;
}

// Everything that draws, much of it across the edges of small bands: thick, dashed and dotted curves
// of many short segments that run up and down, labels in the four faces and the eight directions,
// lines of every kind with arrows, the free marks, boxes with shadows, and a figure of a whole graph.
std::unique_ptr<Document> everything() {
    auto doc = zt::newDocument();
    Document& d = *doc;
    std::vector<float> x, y, y2;
    for (int i = 0; i < 3000; ++i) {
        x.push_back(float(i) / 3);
        y.push_back(float(500 + 380 * std::exp(-i / 1500.0) * std::sin(i * 0.05) + 30 * std::sin(i * 1.7)));
        y2.push_back(float(300 + 200 * std::cos(i * 0.011)));
    }
    int c = zt::addCurve(d, x, y);
    d.Gridata[c][kConnection] = 0;
    d.Gridata[c][kLineWidth] = 4;
    d.Gridata[c][kColor] = 2;
    c = zt::addCurve(d, std::vector<float>(x.begin(), x.begin() + 400),
                     std::vector<float>(y2.begin(), y2.begin() + 400));
    d.Gridata[c][kConnection] = 1;
    d.Gridata[c][kLineKind] = 2;
    c = zt::addCurve(d, {50, 200, 400, 600, 800, 950}, {900, 120, 880, 150, 860, 500});
    d.Gridata[c][kConnection] = 2;
    d.Gridata[c][kLineKind] = 1;
    d.Gridata[c][kMarkKind] = 9;
    d.Gridata[c][kColor] = 4;
    const char* faces[] = {"\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9",
                           "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", "Times New Roman",
                           "Arial"};
    for (int k = 0; k < 4; ++k)
        zt::addLabel(d, "x_1^2 + y_i^n \x93\xfa\x96\x7b\x8c\xea", 40, 180 - k * 9, 7, 0, faces[k],
                     int16_t(k));
    for (int a = 0; a < 8; ++a)
        zt::addLabel(d, "Ab_c\x82\xa0", 150 + (a % 4) * 30, a < 4 ? 120 : 85, 6, int16_t(a),
                     faces[a % 2 ? 1 : 3]);
    for (int s = 0; s <= 4; ++s)
        for (int type = 0; type <= 3; ++type)
            zt::addLine(d, 20 + type * 30, 70 - s * 12, 45 + type * 30, 95 - s * 9, int16_t(type), int16_t(s),
                        int16_t((s + type) % 8), 0.3f + 0.3f * type, 4);
    for (int kind = 1; kind <= 13; ++kind)
        zt::addMark(d, 140 + (kind - 1) % 7 * 12, kind <= 7 ? 50 : 35, int16_t(kind), int16_t(kind % 8),
                    int16_t(2 + kind % 4));
    const float corners[] = {0, -1, 5};
    for (int k = 0; k < 3; ++k)
        zt::addBox(d, 200 + k * 28, 160, 24, 30, corners[k], int16_t(25 + k * 19), 1.5f + k, 0.6f);
    if (auto sample = example("sample.zep")) {
        zt::FakeUiPort ui;
        if (auto graph = recordGraph(*sample, 0.3, ui)) {
            MetafilePicture p;
            p.mapMode = graph->mapMode;
            p.xExt = graph->xExt;
            p.yExt = graph->yExt;
            p.bytes = graph->bytes;
            pasteFigure(d, p, ui);
        }
    }
    return doc;
}

// Where two pages differ: how many pixels, and the first of them.
std::string difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    int n = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff) && n++ == 0) first = QPoint(x, y);
    return std::to_string(n) + " pixels differ, the first at " + std::to_string(first.x()) + ", " +
           std::to_string(first.y());
}

TEST(PngBands, EveryPixelAsOnTheWholePage) {
    struct Page {
        const char* name;
        std::unique_ptr<Document> doc;
    };
    std::vector<Page> pages;
    for (const char* name : {"sample.zep", "arrhenius.zep", "powerlaw.zep", "spectrum.zep"})
        pages.push_back({name, example(name)});
    pages.push_back({"everything", everything()});
    ASSERT_EQ(everything()->MetaPicCount, 1); // the figure is there
    for (const Page& page : pages) {
        ASSERT_TRUE(page.doc) << page.name;
        for (int dpi : {60, 100, 150}) {
            const QImage whole = renderPageImage(*page.doc, dpi).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(whole.isNull());
            const std::optional<QByteArray> expected = encodePng(whole);
            ASSERT_TRUE(expected);
            const int h = whole.height();
            for (int rows :
                 {1, 3, 4, 7, 36, 100, h / 3 + 1, pngBandRows(whole.width(), whole.height()), h, h + 5}) {
                SCOPED_TRACE(std::string(page.name) + " at " + std::to_string(dpi) + " dpi in bands of " +
                             std::to_string(rows) + " rows");
                const std::optional<QByteArray> bands = pngPageInBands(*page.doc, dpi, rows);
                ASSERT_TRUE(bands);
                if (*bands == *expected) continue;
                const QImage got = QImage::fromData(*bands, "PNG");
                ADD_FAILURE() << difference(got, whole);
                if (const char* dir = std::getenv("ZEP_BAND_DIR")) {
                    const QString stem = QString("%1/%2-%3-%4").arg(dir, page.name).arg(dpi).arg(rows);
                    got.save(stem + "-bands.png");
                    whole.save(stem + "-whole.png");
                }
            }
        }
    }
}

// renderPageBytes draws an opaque page in bands; the file is the whole page's, crop or not.
TEST(PngBands, RenderPageBytesWritesTheWholePagesFile) {
    auto doc = everything();
    FigureOptions cut;
    cut.cropMarginMm = 3;
    for (const FigureOptions& options : {FigureOptions{}, cut}) {
        const QImage whole = renderPageImage(*doc, 100, options).convertToFormat(QImage::Format_RGB32);
        const auto bytes = renderPageBytes(*doc, RenderFormat::Png, 100, options);
        ASSERT_TRUE(bytes);
        EXPECT_TRUE(*bytes == *encodePng(whole)) << difference(QImage::fromData(*bytes, "PNG"), whole);
    }
    EXPECT_FALSE(pngPageInBands(*doc, 100, 0));
}

TEST(PngBands, BandsOfAMegabyteAndAQuarterOrASixteenthOfThePageInFours) {
    EXPECT_EQ(pngBandRows(1169, 827), 280);  // A4 landscape at 100 dpi: three bands
    EXPECT_EQ(pngBandRows(7016, 4961), 312); // 600 dpi: sixteen
    EXPECT_EQ(pngBandRows(1000000, 10), 4);  // never fewer than four rows
    EXPECT_EQ(pngBandRows(1, 1), kPngBandBytes / 4);
}

} // namespace
