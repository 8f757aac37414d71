// The PNG encoder: the sample layout it picks for a page and every pixel decoding to its colour.
#include "png_writer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

using namespace zl;

namespace {

// The colour type in the header: byte 25 of the file (signature 8, length 4, type 4, size 8, depth 1).
int colourTypeOf(const QByteArray& png) { return png.size() > 25 ? uint8_t(png[25]) : -1; }

QImage pageOf(int w, int h, const std::function<QRgb(int, int)>& colourAt) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, colourAt(x, y));
    img.setDotsPerMeterX(3937);
    img.setDotsPerMeterY(3937);
    return img;
}

} // namespace

TEST(PngWriter, SmallestLayoutThatHoldsEveryPixel) {
    struct Case {
        const char* name;
        std::function<QRgb(int, int)> colourAt;
        int colourType; // 0 grey, 2 RGB, 3 palette
    } cases[] = {
        {"white page", [](int, int) { return qRgb(255, 255, 255); }, 0},
        {"antialiased greys",
         [](int x, int y) {
             int g = (x * 7 + y * 3) % 256;
             return qRgb(g, g, g);
         },
         0},
        {"one red pixel",
         [](int x, int y) { return x == 5 && y == 7 ? qRgb(255, 0, 0) : qRgb(255, 255, 255); }, 3},
        {"almost grey", [](int x, int y) { return x == 30 && y == 2 ? qRgb(10, 10, 11) : qRgb(10, 10, 10); },
         3},
        {"256 colours", [](int x, int y) { return qRgb((x + y * 40) % 256, 0, 0); }, 3},
        {"257 colours",
         [](int x, int y) { return qRgb((x + y * 40) % 257 == 256 ? 1 : 0, (x + y * 40) % 257 % 256, 9); },
         2},
        {"rainbow", [](int x, int y) { return qRgb(x * 6, y * 9, (x * y) % 256); }, 2},
    };
    for (const Case& c : cases) {
        QImage page = pageOf(40, 28, c.colourAt);
        auto png = encodePng(page);
        ASSERT_TRUE(png) << c.name;
        EXPECT_EQ(colourTypeOf(*png), c.colourType) << c.name;
        QImage back = QImage::fromData(*png, "PNG");
        ASSERT_FALSE(back.isNull()) << c.name;
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), page) << c.name;
        EXPECT_EQ(back.dotsPerMeterX(), 3937) << c.name;
        EXPECT_EQ(back.dotsPerMeterY(), 3937) << c.name;
    }
}

TEST(PngWriter, OtherFormatsAndNullImages) {
    EXPECT_FALSE(encodePng(QImage()));
    // An image with alpha is written as its colours on the page, the alpha dropped as before.
    QImage argb(9, 5, QImage::Format_ARGB32);
    argb.fill(qRgba(0, 128, 255, 255));
    auto png = encodePng(argb);
    ASSERT_TRUE(png);
    EXPECT_EQ(colourTypeOf(*png), 3);
    EXPECT_EQ(QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32).pixel(4, 2),
              qRgb(0, 128, 255));
}

// The compressed rows code each run of one byte as copies of the byte before it, up to 258 bytes a
// copy: runs of every length around the limits of the copy codes, runs that go on from one row into
// the next, and every byte value between them decode to the pixels.
TEST(PngWriter, RunsOfEveryLengthDecodeToThePixels) {
    struct Case {
        const char* name;
        int width, height;
        std::function<QRgb(int, int)> colourAt;
    };
    auto grey = [](int g) { return qRgb(g, g, g); };
    // Runs of lengths 1, 2, 3, ... in turn, dark and light.
    auto growingRuns = [&](int x, int y) {
        int i = x + y * 1500, len = 1, k = 0;
        while (i >= len) i -= len++, ++k;
        return grey(k % 2 ? 40 : 255);
    };
    Case cases[] = {
        {"one pixel", 1, 1, [&](int, int) { return grey(0); }},
        {"white rows", 1500, 3, [&](int, int) { return grey(255); }},
        {"growing runs", 1500, 4, growingRuns},
        {"every grey in turn", 256, 2, [&](int x, int y) { return grey((x * 7 + y) % 256); }},
        {"long runs across rows", 300, 9,
         [&](int x, int y) { return grey(y % 3 == 0 && x > 200 ? 0 : 255); }},
        {"pairs", 517, 2, [&](int x, int) { return grey(x / 2 % 2 ? 3 : 250); }},
        {"colour runs", 700, 3,
         [](int x, int y) { return x / (y + 255) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); }},
    };
    for (const Case& c : cases) {
        QImage page = pageOf(c.width, c.height, c.colourAt);
        auto png = encodePng(page);
        ASSERT_TRUE(png) << c.name;
        QImage back = QImage::fromData(*png, "PNG");
        ASSERT_FALSE(back.isNull()) << c.name;
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), page) << c.name;
    }
}
