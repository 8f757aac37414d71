// The page as a PNG image, a PDF page and an SVG drawing, and writing them to files.
#include "fake_uiport.h"
#include "io/render.h"
#include "redraw_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace zl;

namespace {

// Renders one small document as PNG, PDF and SVG, first in memory and then to files in a temporary
// directory. The in-memory tests look at pixels or search the bytes for sizes and colours, with
// expected sizes worked out from the paper in millimetres and the resolution. The file tests go
// through renderToFile, whose refusals arrive as messages in a fake user interface, so both the
// return value and the message list are checked. Many checks rest on the sample curve being drawn
// in pure red.
std::unique_ptr<Document> sampleDocument() {
    auto doc = zt::newDocument();
    int c = zt::addCurve(*doc, {0, 250, 500, 750, 1000}, {100, 900, 200, 800, 500});
    doc->Gridata[c][kColor] = 3;
    doc->Gridata[c][kConnection] = 1;
    doc->Gridata[c][kMarkKind] = 9;
    return doc;
}

// The area is clipped to the image first, since pixel() needs coordinates inside it; an area
// wholly outside gives false. The mask drops the alpha byte so only the colour counts. QRect's
// bottom and right are the last row and column inside, hence the <= in the loops.
bool inkIn(const QImage& img, QRect area, QRgb color) {
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (color & 0xffffff)) return true;
    return false;
}

// Each side is millimetres / 25.4 * dpi, rounded to the nearest pixel: 297 mm at 100 dpi is
// 1169.3, so 1169, and 210 mm is 826.8, so 827.
TEST(RenderPng, PageOfThePaperSizeAtTheResolution) {
    auto doc = sampleDocument();
    struct Case {
        int16_t pt, ps;
        int dpi, width, height;
    } cases[] = {
        {1, 0, 100, 1169, 827},  // A4 landscape
        {1, 1, 100, 827, 1169},  // A4 portrait
        {0, 1, 150, 1075, 1518}, // B5 portrait
        {3, 0, 50, 827, 585},    // A3 landscape
    };
    for (const Case& c : cases) {
        doc->PT = c.pt;
        doc->PS = c.ps;
        // One document serves every case, so the paper must be applied again after PT and PS
        // change.
        applyPaper(*doc);
        QImage img = renderPageImage(*doc, c.dpi);
        EXPECT_EQ(img.width(), c.width) << c.pt << c.ps;
        EXPECT_EQ(img.height(), c.height) << c.pt << c.ps;
        // The image stores whole dots per metre, so the resolution comes back only nearly exact:
        // 100 dpi is kept as 3937.
        EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, c.dpi, 0.1);
    }
}

TEST(RenderPng, CurveLiesInThePlotAreaAndTheMarginsStayWhite) {
    auto doc = sampleDocument();
    QImage img = renderPageImage(*doc, 100);
    const double px = 100 / 25.4;
    const PageGeometry g = pageGeometry(*doc);
    // Page y counts up from the lower edge and image rows count down from the top, so the plot's
    // top row comes from paperHeight - top. Three pixels are taken off each side to keep the frame
    // out of the search.
    QRect plot(int(g.left * px) + 3, int((g.paperHeight - g.top()) * px) + 3, int(g.width * px) - 6,
               int(g.height * px) - 6);
    EXPECT_TRUE(inkIn(img, plot, qRgb(255, 0, 0)));
    EXPECT_FALSE(inkIn(img, QRect(0, 0, int(g.left * px) - 30, 40), qRgb(0, 0, 0)));
    EXPECT_EQ(img.pixel(2, img.height() - 3) & 0xffffff, 0xffffffu);
    // The frame of the plot area is black along its bottom edge.
    EXPECT_TRUE(inkIn(img, QRect(int(g.left * px) + 100, int((g.paperHeight - g.bottom) * px) - 2, 1, 5),
                      qRgb(0, 0, 0)));
}

// The decoded image may come back in another pixel format, such as grey or palette, so both sides
// are converted before comparing. At 37 dpi the stored 1457 dots per metre read back as 37.008,
// within the tolerance.
TEST(RenderPng, FileDecodesToThePageAsDrawnWithItsResolution) {
    auto doc = sampleDocument();
    for (int dpi : {37, 100}) {
        QImage page = renderPageImage(*doc, dpi);
        auto bytes = renderPageBytes(*doc, RenderFormat::Png, dpi);
        ASSERT_TRUE(bytes);
        QImage back = QImage::fromData(*bytes, "PNG");
        ASSERT_FALSE(back.isNull()) << dpi;
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), page.convertToFormat(QImage::Format_RGB32))
            << dpi;
        EXPECT_NEAR(back.dotsPerMeterX() * 0.0254, dpi, 0.1);
        EXPECT_NEAR(back.dotsPerMeterY() * 0.0254, dpi, 0.1);
    }
}

TEST(RenderPdf, OnePageOfThePaperSize) {
    auto doc = sampleDocument();
    auto bytes = renderPageBytes(*doc, RenderFormat::Pdf, kPdfDpi);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(bytes->startsWith("%PDF-"));
    // PDF sizes are in points, 72 to the inch: 297 mm is 841.9 and 210 mm is 595.3.
    EXPECT_TRUE(bytes->contains("/MediaBox [0 0 842"));
    EXPECT_TRUE(bytes->contains(" 595"));
    // The character after /Page is part of the search, so that the /Pages node of the page tree is
    // not counted as a page.
    EXPECT_EQ(bytes->count("/Type /Page\n") + bytes->count("/Type /Page\r") + bytes->count("/Type /Page "),
              1);
}

TEST(RenderSvg, DrawingOfThePaperSizeInMillimetres) {
    auto doc = sampleDocument();
    doc->PS = 1;
    applyPaper(*doc);
    auto bytes = renderPageBytes(*doc, RenderFormat::Svg, kSvgDefaultDpi);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->contains("width=\"210mm\" height=\"297mm\"")) << bytes->left(300).toStdString();
    // The drawing's units are CSS pixels, which every reader maps to the stated size alike.
    EXPECT_TRUE(bytes->contains("viewBox=\"0 0 793.701 1122.52\"")) << bytes->left(300).toStdString();
    // Every font list ends in a generic family.
    QRegularExpression family("font-family=\"([^\"]*)\"");
    int lists = 0;
    for (const QRegularExpressionMatch& m : family.globalMatch(QString::fromUtf8(*bytes))) {
        ++lists;
        EXPECT_TRUE(m.captured(1).endsWith(", serif") || m.captured(1).endsWith(", sans-serif"))
            << m.captured(1).toStdString();
    }
    // Without this count the loop above would pass on a drawing in which the pattern matched
    // nothing.
    EXPECT_GT(lists, 0);
    EXPECT_TRUE(bytes->contains("#ff0000"));
}

TEST(RenderFile, FormatFollowsTheExtension) {
    EXPECT_EQ(renderFormatFor("a/b.PNG"), RenderFormat::Png);
    EXPECT_EQ(renderFormatFor("x.pdf"), RenderFormat::Pdf);
    EXPECT_EQ(renderFormatFor("x.Svg"), RenderFormat::Svg);
    EXPECT_EQ(renderFormatFor("x.EMF"), RenderFormat::Emf);
    EXPECT_EQ(renderFormatFor("x.zep"), std::nullopt);
    // A dot in a directory name does not make an extension.
    EXPECT_EQ(renderFormatFor("dir.png/file"), std::nullopt);
    EXPECT_EQ(defaultRenderDpi(RenderFormat::Png), 150);
    EXPECT_EQ(defaultRenderDpi(RenderFormat::Pdf), 600);
}

TEST(RenderFile, WritesEachFormatAndReplacesWhatWasThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto doc = sampleDocument();
    zt::FakeUiPort ui;
    for (const char* name : {"g.png", "g.pdf", "g.svg"}) {
        std::string path = dir.filePath(name).toStdString();
        {
            // The inner block closes the file, which flushes the old contents to disk before the
            // render replaces them.
            QFile old(QString::fromStdString(path));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        RenderFormat f = *renderFormatFor(path);
        // A resolution of 0 asks for the default of the format, which the width at the end
        // confirms for PNG: 297 / 25.4 * 150 rounds to 1754.
        EXPECT_TRUE(renderToFile(*doc, path, f, 0, ui)) << name;
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        QByteArray head = out.read(8);
        EXPECT_FALSE(head.startsWith("old")) << name;
    }
    EXPECT_TRUE(ui.messages.empty());
    // Nothing is left beside the files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    QImage png(dir.filePath("g.png"));
    EXPECT_EQ(png.width(), int(std::lround(297 / 25.4 * 150)));
}

TEST(RenderFile, ReplacesTheFileALinkNamesAndKeepsItsPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string real = dir.filePath("real.pdf").toStdString(), link = dir.filePath("link.pdf").toStdString();
    {
        QFile old(QString::fromStdString(real));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    auto doc = sampleDocument();
    zt::FakeUiPort ui;
    EXPECT_TRUE(renderToFile(*doc, link, RenderFormat::Pdf, 0, ui));
    struct stat st;
    // lstat looks at the link itself, where stat follows it to the real file. Both are needed: the
    // link must still be a link, and the file behind it must have the new contents and the old
    // mode.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    QFile out(QString::fromStdString(real));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5).startsWith("%PDF"));
    // Hidden files are listed too, so a leftover temporary file would raise the count above the
    // link and its target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2);
}

TEST(RenderFile, RefusalsAreToldAndLeaveNoFile) {
    QTemporaryDir dir;
    auto doc = sampleDocument();
    zt::FakeUiPort ui;
    std::string path = dir.filePath("g.png").toStdString();
    // 5 and 5000 dpi lie outside the accepted range at either end; each refusal gives one message
    // and creates no file.
    EXPECT_FALSE(renderToFile(*doc, path, RenderFormat::Png, 5, ui));
    EXPECT_FALSE(renderToFile(*doc, path, RenderFormat::Png, 5000, ui));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, kRenderDpiMessage);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

    ui.messages.clear();
    std::string missing = dir.filePath("no/such/dir/g.pdf").toStdString();
    // The resolution is the default here, so the refusal comes from the missing directory, which
    // is reported once.
    EXPECT_FALSE(renderToFile(*doc, missing, RenderFormat::Pdf, 0, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].type & MB_ICONEXCLAMATION, 0u);
}

} // namespace
