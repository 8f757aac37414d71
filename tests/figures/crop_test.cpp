// Outputs cut to what the page draws: the measured box against the pixels a full page shows, and the
// cut PNG, PDF, SVG, EMF and WMF against the sheet's.
#include "cp932.h"
#include "doc_fixture.h"
#include "draw/figures.h"
#include "draw/objects.h"
#include "fake_uiport.h"
#include "io/metaout.h"
#include "io/page_area.h"
#include "io/render.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstring>

using namespace zl;

namespace {

void addLabel(Document& doc, double x, double y, const char* utf8, int angle, const char* face) {
    int i = ++doc.Labelkazu;
    doc.LabelName[i] = zp::utf8ToCp932(utf8);
    doc.pMojiX[i] = float(x);
    doc.pMojiY[i] = float(y);
    doc.pLabelsize[i] = 7;
    doc.Angle[i] = int16_t(angle);
    doc.BoldFlag[i] = int16_t(angle % 4);
    doc.afontName[i] = zp::utf8ToCp932(face);
}

void addArrow(Document& doc, double x1, double y1, double x2, double y2, float width) {
    int i = ++doc.Honsu;
    doc.pLineX[i][1] = float(x1);
    doc.pLineY[i][1] = float(y1);
    doc.pLineX[i][2] = float(x2);
    doc.pLineY[i][2] = float(y2);
    doc.ArrowType[i] = 3;
    doc.ArrowWidth[i] = width;
    doc.pArrowheadlen[i] = 6;
    doc.LineColor[i] = 2;
    updateArrowhead(doc, i);
}

void addMark(Document& doc, double x, double y, int kind) {
    int i = ++doc.KigouKazu;
    doc.KigouX[i] = float(x);
    doc.KigouY[i] = float(y);
    doc.KigouShurui[i] = int16_t(kind);
    doc.KigouSize[i] = 7;
    doc.KigouColor[i] = 1;
}

// A page whose outermost ink is, on each side, a different kind of thing: turned and vertical texts
// in the four faces, arrowheads with wide pens and marks, all well inside the sheet.
std::unique_ptr<Document> edgePage() {
    auto doc = zt::newDocument();
    int c = zt::addCurve(*doc, {0, 250, 500, 750, 1000}, {100, 900, 200, 800, 500});
    doc->Gridata[c][kMarkKind] = 9;
    const char* faces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "Times New Roman", "Arial"};
    const char* texts[] = {"Wgy 日本", "fjq_1 ^2", "Ång (μm)", "縦書き Tg"};
    for (int a = 0; a < 8; ++a) addLabel(*doc, 40 + a * 28, a % 2 ? 120 : 60, texts[a % 4], a, faces[a % 4]);
    addArrow(*doc, 15, 100, 35, 130, 1.5f); // heads furthest left
    addArrow(*doc, 265, 60, 284, 40, 2.0f); // and right
    addMark(*doc, 150, 14, 5);              // a mark lowest
    addMark(*doc, 278, 193, 12);            // and one in the top right corner
    return doc;
}

// The box of the pixels that are not white, in the image's pixels; empty for a blank image.
QRect inkBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & 0xffffff) != 0xffffff && qAlpha(row[x]) != 0) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) box |= QRect(first, y, last - first + 1, 1);
    }
    return box;
}

TEST(CropArea, TheBoxIsThePixelsAFullPageDraws) {
    auto doc = edgePage();
    for (int dpi : {100, 150, 300}) {
        QImage page = renderPageImage(*doc, dpi).convertToFormat(QImage::Format_RGB32);
        const QRect ink = inkBox(page);
        std::optional<PageArea> area = drawnPageArea(*doc, dpi);
        ASSERT_TRUE(area) << dpi;
        const QRect box(area->left, area->top, area->width, area->height);
        // Nothing drawn lies outside the box, and no side of the box lies more than a pixel from ink.
        EXPECT_TRUE(box.contains(ink))
            << dpi << " box " << box.left() << "," << box.top() << " " << box.right() << "," << box.bottom()
            << " ink " << ink.left() << "," << ink.top() << " " << ink.right() << "," << ink.bottom();
        EXPECT_LE(ink.left() - box.left(), 1) << dpi;
        EXPECT_LE(ink.top() - box.top(), 1) << dpi;
        EXPECT_LE(box.right() - ink.right(), 1) << dpi;
        EXPECT_LE(box.bottom() - ink.bottom(), 1) << dpi;
    }
}

TEST(CropArea, EachEdgeObjectMovesItsSideOfTheBox) {
    // Take away the object that reaches furthest on a side and that side moves in.
    auto doc = edgePage();
    const PageArea all = *drawnPageArea(*doc, 150);
    doc->KigouKazu = 1; // the top right mark gone
    const PageArea noMark = *drawnPageArea(*doc, 150);
    EXPECT_GT(noMark.top, all.top);
    EXPECT_EQ(noMark.left + noMark.width, all.left + all.width);
    doc->Honsu = 1; // the right arrow gone as well
    const PageArea noArrow = *drawnPageArea(*doc, 150);
    EXPECT_LT(noArrow.left + noArrow.width, noMark.left + noMark.width);
    doc->KigouKazu = 0; // and the low mark
    EXPECT_LT(drawnPageArea(*doc, 150)->height + drawnPageArea(*doc, 150)->top, noArrow.top + noArrow.height);
}

TEST(CropArea, AnEmptyPageKeepsTheSheet) {
    auto doc = zt::newDocument();
    doc->JikuStyle = 10; // no axes: nothing is drawn
    EXPECT_FALSE(drawnPageArea(*doc, 150));
    FigureOptions crop;
    crop.cropMarginMm = 2;
    const PageArea a = outputArea(*doc, 150, crop);
    const PageArea sheet = wholePageArea(*doc, 150);
    EXPECT_EQ(a.width, sheet.width);
    EXPECT_EQ(a.height, sheet.height);
    EXPECT_EQ(a.left, 0);
}

TEST(CropPng, TheCutPageIsThePartOfTheSheetWithTheMarginOfWhite) {
    auto doc = edgePage();
    const int dpi = 150;
    QImage page = renderPageImage(*doc, dpi).convertToFormat(QImage::Format_RGB32);
    const QRect ink = inkBox(page);
    for (double margin : {0.0, 2.0, 5.0}) {
        FigureOptions crop;
        crop.cropMarginMm = margin;
        QImage cut = renderPageImage(*doc, dpi, crop).convertToFormat(QImage::Format_RGB32);
        const PageArea a = outputArea(*doc, dpi, crop);
        ASSERT_EQ(cut.width(), a.width);
        ASSERT_EQ(cut.height(), a.height);
        // The same drawing moved by whole pixels: every pixel is the sheet's, but for the last bit of
        // an antialiased edge that the rasterizer's rounding at other coordinates may give.
        const QImage same = page.copy(a.left, a.top, a.width, a.height);
        int differ = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const QRgb p = cut.pixel(x, y), q = same.pixel(x, y);
                differ += std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                          std::abs(qBlue(p) - qBlue(q)) > 2;
            }
        EXPECT_EQ(differ, 0) << margin;
        const QRect cutInk = inkBox(cut);
        const int px = int(std::lround(margin / 25.4 * dpi));
        // The white around the ink is the margin, give or take the pixel kept for the raster.
        for (int white : {cutInk.left(), cutInk.top(), cut.width() - 1 - cutInk.right(),
                          cut.height() - 1 - cutInk.bottom()}) {
            EXPECT_GE(white, px) << margin;
            EXPECT_LE(white, px + 2) << margin;
        }
        EXPECT_EQ(cutInk.size(), ink.size());
    }
}

TEST(CropPng, TransparentGroundKeepsTheInkAndClearsTheRest) {
    auto doc = edgePage();
    FigureOptions opts;
    opts.transparent = true;
    std::optional<QByteArray> bytes = renderPageBytes(*doc, RenderFormat::Png, 100, opts);
    ASSERT_TRUE(bytes);
    QImage img = QImage::fromData(*bytes, "PNG");
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.hasAlphaChannel());
    EXPECT_EQ(qAlpha(img.pixel(1, 1)), 0);
    QImage opaque = renderPageImage(*doc, 100).convertToFormat(QImage::Format_RGB32);
    const QRect ink = inkBox(opaque);
    // The ink's pixels are there, opaque, where the white page has them.
    int solid = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (opaque.pixel(x, y) == qRgb(0, 0, 0) && qAlpha(img.pixel(x, y)) == 255) ++solid;
    EXPECT_GT(solid, 1000);
    // Without the option the PNG stays opaque.
    QImage plain = QImage::fromData(*renderPageBytes(*doc, RenderFormat::Png, 100), "PNG");
    EXPECT_FALSE(plain.hasAlphaChannel());
}

double svgMm(const QByteArray& svg, const char* attr) {
    QRegularExpression re(QString(" %1=\"([0-9.]+)mm\"").arg(attr));
    auto m = re.match(QString::fromUtf8(svg));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

TEST(CropVector, PdfSvgAndEmfTakeTheAreaOfTheirResolution) {
    auto doc = edgePage();
    FigureOptions crop;
    crop.cropMarginMm = 2;
    const PageArea a = outputArea(*doc, kSvgDefaultDpi, crop);
    ASSERT_LT(a.widthMm(), 290);
    std::optional<QByteArray> svg = renderPageBytes(*doc, RenderFormat::Svg, kSvgDefaultDpi, crop);
    ASSERT_TRUE(svg);
    EXPECT_NEAR(svgMm(*svg, "width"), a.widthMm(), 0.01);
    EXPECT_NEAR(svgMm(*svg, "height"), a.heightMm(), 0.01);
    // The sheet's own output is what it was.
    EXPECT_NEAR(svgMm(*renderPageBytes(*doc, RenderFormat::Svg, kSvgDefaultDpi), "width"), 297, 0.01);

    std::optional<QByteArray> pdf = renderPageBytes(*doc, RenderFormat::Pdf, kPdfDpi, crop);
    ASSERT_TRUE(pdf);
    QRegularExpression box("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
    auto m = box.match(QString::fromLatin1(*pdf));
    ASSERT_TRUE(m.hasMatch());
    // The page is the area itself, not the whole points Qt gives a sheet (up to 0.35 mm off).
    const double w = m.captured(1).toDouble() / 72 * 25.4, h = m.captured(2).toDouble() / 72 * 25.4;
    EXPECT_NEAR(w, a.widthMm(), 0.001);
    EXPECT_NEAR(h, a.heightMm(), 0.001);

    std::optional<QByteArray> emf = scaledEmfPage(*doc, kEmfDpi, 1, crop);
    ASSERT_TRUE(emf);
    // The frame of the EMF header (bytes 24..39) in hundredths of a millimetre.
    int32_t frame[4];
    std::memcpy(frame, emf->constData() + 24, sizeof frame);
    EXPECT_NEAR((frame[2] - frame[0]) / 100.0, a.widthMm(), 0.2);
    EXPECT_NEAR((frame[3] - frame[1]) / 100.0, a.heightMm(), 0.2);
}

TEST(CropVector, TheCutSvgShowsAllTheInkWithTheMarginAround) {
    // Drawn by another reader (Qt's SVG renderer) at its stated size: no ink is cut off, and the white
    // around it is the margin.
    auto doc = edgePage();
    FigureOptions crop;
    crop.cropMarginMm = 3;
    std::optional<QByteArray> svg = renderPageBytes(*doc, RenderFormat::Svg, kSvgDefaultDpi, crop);
    ASSERT_TRUE(svg);
    QSvgRenderer renderer(*svg);
    ASSERT_TRUE(renderer.isValid());
    const double wMm = svgMm(*svg, "width"), hMm = svgMm(*svg, "height");
    const int dpi = 100;
    QImage img(int(std::lround(wMm / 25.4 * dpi)), int(std::lround(hMm / 25.4 * dpi)), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        renderer.render(&p);
    }
    const QRect ink = inkBox(img);
    const double pxPerMm = dpi / 25.4;
    for (int white :
         {ink.left(), ink.top(), img.width() - 1 - ink.right(), img.height() - 1 - ink.bottom()}) {
        EXPECT_GE(white, 3 * pxPerMm - 1.5);
        EXPECT_LE(white, 3 * pxPerMm + 1.5);
    }
}

TEST(CropWmf, TheMetafileWindowIsTheAreaInItsUnits) {
    auto doc = edgePage();
    zt::FakeUiPort ui;
    FigureOptions crop;
    crop.cropMarginMm = 2;
    for (double zoom : {1.0, 0.5}) {
        std::optional<GraphMetafile> full = recordGraph(*doc, zoom, ui);
        std::optional<GraphMetafile> cut = recordGraph(*doc, zoom, ui, crop);
        ASSERT_TRUE(full && cut);
        const PageArea a = outputArea(*doc, kEmfDpi, crop);
        const double unitsPerMm = 576 / 25.4 * zoom;
        EXPECT_NEAR(cut->width, a.widthMm() * unitsPerMm, 2);
        EXPECT_NEAR(cut->height, a.heightMm() * unitsPerMm, 2);
        EXPECT_NEAR(cut->xExt, a.widthMm() * 100 * zoom, 10);
        EXPECT_LT(cut->width, full->width);
        std::vector<uint8_t> file = placeableMetafile(*cut);
        int16_t right, bottom;
        std::memcpy(&right, file.data() + 10, 2);
        std::memcpy(&bottom, file.data() + 12, 2);
        EXPECT_EQ(right, cut->width);
        EXPECT_EQ(bottom, cut->height);
    }
}

TEST(CropWmf, ThePlayedMetafileShowsAllTheInkWithTheMarginAround) {
    // The cut metafile pasted as a figure onto an empty page and played there by the metafile player.
    auto doc = edgePage();
    zt::FakeUiPort ui;
    FigureOptions crop;
    crop.cropMarginMm = 3;
    std::optional<GraphMetafile> cut = recordGraph(*doc, 1, ui, crop);
    ASSERT_TRUE(cut);
    const std::vector<uint8_t> wmf = placeableMetafile(*cut);
    auto page = zt::newDocument();
    page->JikuStyle = 10;
    ASSERT_TRUE(pasteFigure(*page, pictureFromWmf(wmf.data(), wmf.size()), ui));
    page->WakuMetaPic[1] = 0; // no frame: only the picture's own ink
    const int dpi = 200;
    const QImage img = renderPageImage(*page, dpi).convertToFormat(QImage::Format_RGB32);
    const QRect ink = inkBox(img);
    const double pxPerMm = dpi / 25.4, bai = page->BaiMetaPic[1];
    const double left = page->XMetaPic[1] * pxPerMm, top = (page->PaperHeight - page->YMetaPic[1]) * pxPerMm;
    const double right = left + page->XsizeMetaPic[1] * bai * pxPerMm;
    const double bottom = top + page->YsizeMetaPic[1] * bai * pxPerMm;
    const double margin = 3 * bai * pxPerMm, slack = 0.5 * pxPerMm;
    EXPECT_NEAR(ink.left() - left, margin, slack);
    EXPECT_NEAR(ink.top() - top, margin, slack);
    EXPECT_NEAR(right - 1 - ink.right(), margin, slack);
    EXPECT_NEAR(bottom - 1 - ink.bottom(), margin, slack);
}

} // namespace
