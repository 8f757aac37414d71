// The page as an SVG drawing: read back as XML and drawn by Qt's SVG renderer, it shows what the PNG
// page of the same resolution shows; texts, clips, patterns and pictures come through as written.
#include "../objects/objects_fixture.h"
#include "cp932.h"
#include "figure_support.h"
#include "io/filecmds.h"
#include "io/render.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace zl;
using namespace zp::meta;

namespace {

constexpr int kDpi = 100;

// One element of the drawing as read back: its name, attributes, text and the clip of its group.
struct Element {
    QString name;
    std::map<QString, QString> attrs;
    QString text;
    QString clip; // the clip-path of the nearest enclosing element that has one
    QString attr(const QString& n) const {
        auto it = attrs.find(n);
        return it == attrs.end() ? QString() : it->second;
    }
};

// Every element of the document in order; fails the test on malformed XML.
std::vector<Element> readBack(const QByteArray& svg) {
    std::vector<Element> out;
    std::vector<QString> clips{QString()};
    std::vector<size_t> open;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            Element e;
            e.name = xml.name().toString();
            for (const QXmlStreamAttribute& a : xml.attributes())
                e.attrs[a.qualifiedName().toString()] = a.value().toString();
            const QString clip = e.attr("clip-path");
            clips.push_back(clip.isEmpty() ? clips.back() : clip);
            e.clip = clips.back();
            open.push_back(out.size());
            out.push_back(std::move(e));
        } else if (xml.isCharacters() && !open.empty()) {
            out[open.back()].text += xml.text();
        } else if (xml.isEndElement()) {
            clips.pop_back();
            open.pop_back();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return out;
}

std::vector<Element> named(const std::vector<Element>& all, const QString& name) {
    std::vector<Element> out;
    for (const Element& e : all)
        if (e.name == name) out.push_back(e);
    return out;
}

// The drawing as Qt's renderer draws it at the size of the image. That renderer takes a font list as
// one family name: it is given the list's first family, as a reader of lists finds it.
QImage rasterise(QByteArray svg, QSize size) {
    static const QRegularExpression list("font-family=\"([^,\"]*)[^\"]*\"");
    svg = QString::fromUtf8(svg).replace(list, "font-family=\"\\1\"").toUtf8();
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

// Blocks of block x block pixels whose mean darkness differs by more than a fifth: an object missing
// from one of the two, or standing elsewhere, makes a few; the two renderers' own ways with edges and
// glyphs make none.
std::vector<QPoint> differingBlocks(const QImage& a, const QImage& b, int block = 12) {
    std::vector<QPoint> out;
    if (a.size() != b.size()) return {QPoint(-1, -1)};
    for (int by = 0; by < a.height(); by += block)
        for (int bx = 0; bx < a.width(); bx += block) {
            double sa = 0, sb = 0;
            int n = 0;
            for (int y = by; y < std::min(by + block, a.height()); ++y)
                for (int x = bx; x < std::min(bx + block, a.width()); ++x) {
                    sa += 255 - qGray(a.pixel(x, y));
                    sb += 255 - qGray(b.pixel(x, y));
                    ++n;
                }
            if (std::fabs(sa - sb) / n > 51) out.push_back(QPoint(bx, by));
        }
    return out;
}

struct Page {
    QByteArray svg;
    QImage png, drawn;
};

Page renderBoth(const Document& doc, int dpi = kDpi) {
    Page p;
    std::optional<QByteArray> svg = renderPageBytes(doc, RenderFormat::Svg, dpi);
    EXPECT_TRUE(svg);
    if (!svg) return p;
    p.svg = *svg;
    p.png = renderPageImage(doc, dpi);
    p.drawn = rasterise(p.svg, p.png.size());
    return p;
}

std::string describe(const std::vector<QPoint>& blocks) {
    std::string s;
    for (size_t i = 0; i < blocks.size() && i < 8; ++i)
        s += "(" + std::to_string(blocks[i].x()) + "," + std::to_string(blocks[i].y()) + ") ";
    return s;
}

// A page of every kind of free object: labels in each face, style and direction, with markup
// characters and Japanese; boxes of each shape with shadows; marks of every kind; lines and arrows.
std::unique_ptr<Document> objectsPage() {
    auto doc = zt::newDocument();
    doc->JikuStyle = 10;
    const char* faces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "Times New Roman", "Arial"};
    for (int i = 0; i < 4; ++i)
        zt::addLabel(*doc, zp::toCp932(QStringLiteral("R&D <%1> \"x\" 'y' 日本語").arg(i)), 20, 200 - 12 * i,
                     6, 0, zp::toCp932(QString::fromUtf8(faces[i])), int16_t(i));
    for (int16_t a = 1; a < 8; ++a)
        zt::addLabel(*doc, zp::toCp932(QStringLiteral("縦書きAb%1").arg(a)), 150 + 17 * (a % 4),
                     190 - 40 * (a / 4), 5, a,
                     zp::toCp932(QString::fromUtf8(a >= 4 ? "ＭＳ 明朝" : "Arial")));
    const float corners[] = {0, 4, -1, -2, -3};
    for (int i = 0; i < 5; ++i)
        zt::addBox(*doc, 20 + 45 * i, 120, 35, 25, corners[i], int16_t(i % 2 ? 50 : 0));
    for (int16_t k = 1; k <= 13; ++k) zt::addMark(*doc, 20 + 16 * (k - 1), 75, k, int16_t(k % 8), 4);
    for (int16_t t = 0; t < 4; ++t)
        zt::addLine(*doc, 20 + 60 * t, 40, 60 + 60 * t, 20, t, t, int16_t(t + 1), 0.8f, 6);
    return doc;
}

TEST(SvgPage, ExamplesDrawAsThePngPage) {
    QDir dir(QString(ZEP_FIXTURES) + "/../../examples");
    const QStringList graphs = dir.entryList({"*.zep"}, QDir::Files);
    ASSERT_FALSE(graphs.isEmpty());
    for (const QString& name : graphs) {
        SCOPED_TRACE(name.toStdString());
        auto doc = zt::newDocument();
        zt::FakeUiPort ui;
        ASSERT_EQ(loadGraphFile(*doc, dir.filePath(name).toStdString(), LoadMode::Document, ui).status, 0);
        Page p = renderBoth(*doc);
        std::vector<QPoint> blocks = differingBlocks(p.png, p.drawn);
        EXPECT_LE(blocks.size(), 2u) << describe(blocks);
        const std::vector<Element> all = readBack(p.svg);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front().name, "svg");
        EXPECT_EQ(named(all, "title").at(0).text, QFileInfo(name).completeBaseName());
        EXPECT_EQ(named(all, "desc").at(0).text, "Zep-Graph");
    }
}

TEST(SvgPage, ObjectsDrawAsThePngPage) {
    auto doc = objectsPage();
    Page p = renderBoth(*doc);
    std::vector<QPoint> blocks = differingBlocks(p.png, p.drawn);
    EXPECT_LE(blocks.size(), 3u) << describe(blocks);
    // A missing object shows: the page without its last mark differs where the mark stood.
    doc->KigouKazu--;
    EXPECT_GE(differingBlocks(p.png, rasterise(renderBoth(*doc).svg, p.png.size())).size(), 2u);
}

TEST(SvgPage, TextsComeBackAsWritten) {
    auto doc = objectsPage();
    zt::addLabel(*doc,
                 std::string("ctl\x01\x1f"
                             "end"),
                 20, 150);
    Page p = renderBoth(*doc);
    const std::vector<Element> texts = named(readBack(p.svg), "text");
    // A label is written in runs of one font each (Japanese in the Japanese face), in order.
    QString joined;
    for (const Element& t : texts) {
        joined += t.text;
        EXPECT_EQ(t.attr("xml:space"), "preserve");
        EXPECT_FALSE(t.attr("font-size").isEmpty());
        const QString family = t.attr("font-family");
        EXPECT_TRUE(family.endsWith(", serif") || family.endsWith(", sans-serif")) << family.toStdString();
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(joined.contains(QStringLiteral("R&D <%1> \"x\" 'y' 日本語").arg(i))) << i;
    // Characters XML does not allow are never written: they stand as the replacement character.
    EXPECT_TRUE(joined.contains(QStringLiteral("ctl\uFFFD\uFFFDend")));
    // The faces: the Mincho label is serif, its weight and style as the label's.
    bool boldItalic = false, serifMincho = false;
    for (const Element& t : texts) {
        if (t.text.startsWith("R&D <3>"))
            boldItalic = t.attr("font-weight") == "700" && t.attr("font-style") == "italic";
        if (t.text.startsWith("R&D <0>")) serifMincho = t.attr("font-family").endsWith(", serif");
    }
    EXPECT_TRUE(boldItalic);
    EXPECT_TRUE(serifMincho);
}

TEST(SvgPage, TitleIsEscaped) {
    auto doc = objectsPage();
    doc->fileName = zp::toCp932(QStringLiteral("a&b<c>'d\"日本.zep"));
    auto svg = renderPageBytes(*doc, RenderFormat::Svg, kDpi);
    ASSERT_TRUE(svg);
    EXPECT_EQ(named(readBack(*svg), "title").at(0).text, QStringLiteral("a&b<c>'d\"日本"));
}

// A figure that hatches a rectangle, clips an ellipse to its left half and shows a bitmap beside it.
std::vector<uint8_t> figureMetafile() {
    wmftest::Builder b;
    b.objects = 2;
    b.record(SETWINDOWORG, {0, 0});
    b.record(SETWINDOWEXT, {100, 200});
    b.record(CREATEBRUSHINDIRECT, {2, 0x00ff, 0x0000, 4}); // hatched, red, a cross
    b.record(SELECTOBJECT, {0});
    b.record(RECTANGLE, {90, 50, 10, 10});
    std::vector<uint32_t> rgb;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) rgb.push_back((x + y) % 2 ? 0x0000ff : 0xffff00);
    b.record(STRETCHDIB, {0x0020, 0x00cc, 0, 4, 4, 0, 0, 80, 80, 10, 120}, wmftest::makeDib(4, 4, 24, rgb));
    b.record(INTERSECTCLIPRECT, {100, 85, 0, 0});
    b.record(CREATEBRUSHINDIRECT, {0, 0x0000, 0x0000, 0}); // solid black
    b.record(SELECTOBJECT, {1});
    b.record(ELLIPSE, {70, 110, 30, 60});
    return b.finish();
}

TEST(SvgPage, FigureKeepsItsBitmapPatternAndClip) {
    auto doc = zt::newDocument();
    doc->JikuStyle = 10;
    zt::FakeUiPort ui;
    ASSERT_TRUE(pasteFigure(*doc, zt::picture(20000, 10000, figureMetafile()), ui));
    doc->WakuMetaPic[1] = 0;
    Page p = renderBoth(*doc);
    const std::vector<Element> all = readBack(p.svg);

    // The bitmap: a PNG data URI that decodes to its pixels.
    const std::vector<Element> images = named(all, "image");
    ASSERT_EQ(images.size(), 1u);
    const QString href = images[0].attr("xlink:href");
    ASSERT_TRUE(href.startsWith("data:image/png;base64,"));
    QImage bitmap = QImage::fromData(QByteArray::fromBase64(href.mid(22).toLatin1()), "PNG");
    ASSERT_EQ(bitmap.size(), QSize(4, 4));
    EXPECT_EQ(bitmap.pixel(0, 0) & 0xffffff, 0xffff00u);
    EXPECT_EQ(bitmap.pixel(1, 0) & 0xffffff, 0x0000ffu);

    // The hatch: a pattern of the page's pixels, eight to the cell, one row and one column drawn.
    const std::vector<Element> patterns = named(all, "pattern");
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].attr("width"), "8");
    EXPECT_EQ(patterns[0].attr("patternUnits"), "userSpaceOnUse");
    QImage cell(8, 8, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        QPainter painter(&cell);
        for (const Element& e : all)
            if (e.name == "path" && e.attr("fill") == "#ff0000") {
                QSvgRenderer r(
                    ("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'><path fill='#000' d='" +
                     e.attr("d") + "'/></svg>")
                        .toUtf8());
                r.render(&painter);
            }
    }
    int inked = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) inked += qGray(cell.pixel(x, y)) < 128;
    EXPECT_EQ(inked, 15);
    bool patterned = false;
    for (const Element& e : all)
        if (e.name == "g" && e.attr("fill") == "url(#" + patterns[0].attr("id") + ")") patterned = true;
    EXPECT_TRUE(patterned);

    // The clip: the ellipse stands in a group clipped to the left of the figure.
    const std::vector<Element> ellipses = named(all, "ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    const QString clipUrl = ellipses[0].clip;
    ASSERT_TRUE(clipUrl.startsWith("url(#") && clipUrl != "url(#page)") << clipUrl.toStdString();
    const QString clipId = clipUrl.mid(5, clipUrl.size() - 6);
    bool found = false;
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].name == "clipPath" && all[i].attr("id") == clipId) {
            found = true;
            ASSERT_EQ(all[i + 1].name, "rect");
            const double px = kDpi / 25.4, left = 70 * px, top = (doc->PaperHeight - 100) * px;
            EXPECT_NEAR(all[i + 1].attr("x").toDouble(), left, 2);
            EXPECT_NEAR(all[i + 1].attr("y").toDouble(), top, 2);
            EXPECT_NEAR(all[i + 1].attr("width").toDouble(), 85 * 0.35 * px, 2);
            EXPECT_NEAR(all[i + 1].attr("height").toDouble(), 100 * 0.35 * px, 2);
        }
    EXPECT_TRUE(found);

    // What Qt's renderer draws of it (it knows no patterns and no clips): the bitmap where the PNG has
    // it, each of its pixels a square of the page.
    const double px = kDpi / 25.4, cellPx = 20 * 0.35 * px;
    const double left = (70 + 120 * 0.35) * px, top = (doc->PaperHeight - 100 + 10 * 0.35) * px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const QPoint at(int(left + (x + 0.5) * cellPx), int(top + (y + 0.5) * cellPx));
            const QRgb want = (x + y) % 2 ? 0x0000ff : 0xffff00;
            EXPECT_EQ(p.png.pixel(at) & 0xffffff, want) << x << "," << y;
            EXPECT_EQ(p.drawn.pixel(at) & 0xffffff, want) << x << "," << y;
        }
}

TEST(SvgPage, PaperClipsWhatRunsOutsideIt) {
    auto doc = zt::newDocument();
    int c = zt::addCurve(*doc, {0, 500, 1000}, {0, 5000, -3000});
    doc->Gridata[c][kConnection] = 0;
    Page p = renderBoth(*doc);
    const std::vector<Element> all = readBack(p.svg);
    bool curveClipped = false;
    for (const Element& e : all)
        if (e.name == "polyline" && e.clip == "url(#page)") curveClipped = true;
    EXPECT_TRUE(curveClipped);
    bool pageClip = false;
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].name == "clipPath" && all[i].attr("id") == "page") {
            pageClip = all[i + 1].name == "rect";
            EXPECT_NEAR(all[i + 1].attr("width").toDouble(), doc->PaperWidth / 25.4 * kDpi, 0.01);
        }
    EXPECT_TRUE(pageClip);
    std::vector<QPoint> blocks = differingBlocks(p.png, p.drawn);
    EXPECT_LE(blocks.size(), 2u) << describe(blocks);
}

} // namespace
