// The SVG writer: numbers and texts as it writes them, pens, brushes, groups and clips as a painter
// hands them over, and an output that fails.
#include "qtapp.h"
#include "svg_device.h"
#include "svg_paint.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(SvgNumbers, ShortAndAsPreciseAsSixDigits) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{0, "0"},
                 {-0.0, "0"},
                 {3, "3"},
                 {944.5, "944.5"},
                 {-0.5, "-0.5"},
                 {-12.5, "-12.5"},
                 {7016, "7016"},
                 {1e-9, "0"},
                 {113.458984, "113.459"},
                 {0.16, "0.16"},
                 {1122.519685, "1122.52"},
                 {-3.25, "-3.25"},
                 {123456.25, "123456"},
                 {2e9, "2000000000"},
                 {0.5, "0.5"},
                 {0.75, "0.75"},
                 {-999999999999.5, "-999999999999.5"},
                 {1e12, "1e+12"},
                 {-1e12, "-1e+12"},
                 {std::nan(""), "0"},
                 {1.0 / 0.0, "0"}};
    for (const Case& c : cases) {
        std::string s;
        zp::svg::appendNumber(s, c.v);
        EXPECT_EQ(s, c.text) << c.v;
    }
}

// The numbers as std::to_chars gives them, the way the writer wrote them before it took the digits of
// whole and half values itself.
std::string referenceNumber(double v) {
    char buf[zp::svg::kNumberChars];
    char* at = buf;
    char* end = nullptr;
    // This check comes first because NaN and infinity have no form an SVG number can take. Sizes
    // under 1e-6 would otherwise come out in exponent form.
    if (!std::isfinite(v) || std::fabs(v) < 1e-6) return "0";
    // Doubling changes just the exponent of a double, so a whole or half value gives an exact
    // whole number here: 944.5 gives 1889.
    const double twice = v * 2;
    // The size check precedes the cast because converting a double outside the range of long long
    // is undefined. A zero t, from a value too large or one below a half, falls through to the
    // six-digit form, as does a value whose double is not whole.
    if (long long t = std::fabs(v) < 1e12 ? (long long)twice : 0; t != 0 && double(t) == twice) {
        if (t < 0) {
            *at++ = '-';
            // With the sign already written, the division and the odd test work on a positive
            // number. For -0.5, t goes from -1 to 1, which gives the digits 0 and then .5.
            t = -t;
        }
        end = std::to_chars(at, at + 24, t / 2).ptr;
        // An odd double means the value ends in a half: 1889 gives 944 from the division and then
        // .5.
        if (t & 1) {
            *end++ = '.';
            *end++ = '5';
        }
        return std::string(buf, end);
    }
    end = std::to_chars(at, at + zp::svg::kNumberChars, v, std::chars_format::general, 6).ptr;
    std::string s(buf, end);
    return s == "-0" ? "0" : s;
}

TEST(SvgNumbers, SameCharactersAsToCharsOverManyValues) {
    // The edges sit where a different branch or width could go wrong: the limits of 32-bit
    // integers for both the value and its double, the 1e-6 and 1e12 thresholds, values whose
    // rounding may carry into a new digit (9.999995), and the smallest and very large doubles.
    const double edges[] = {0,
                            -0.0,
                            0.5,
                            -0.5,
                            1,
                            -1,
                            9.5,
                            10,
                            99.5,
                            100,
                            999999.5,
                            1e6,
                            9999999.5,
                            2147483647,
                            2147483647.5,
                            -2147483647.5,
                            2147483648,
                            -2147483648,
                            2147483648.5,
                            4294967295,
                            4294967295.5,
                            4294967296,
                            -4294967296.5,
                            1e12,
                            999999999999.5,
                            5e-7,
                            -5e-7,
                            1e-6,
                            1.0000001e-6,
                            0.25,
                            -0.125,
                            9.999995,
                            99999.95,
                            0.00999995,
                            1e300,
                            -1e-300,
                            4.9e-324,
                            std::nan(""),
                            -1.0 / 0.0,
                            1.0 / 0.0};
    // Returns whether the two texts agree, so loops can count mismatches and stop early instead of
    // flooding the log. The text ends at the pointer writeNumber returns; no terminating zero is
    // relied on.
    auto expectSame = [](double v) {
        char buf[zp::svg::kNumberChars];
        const std::string got(buf, zp::svg::writeNumber(buf, v));
        if (got != referenceNumber(v)) ADD_FAILURE() << v << ": " << got << " for " << referenceNumber(v);
        return got == referenceNumber(v);
    };
    for (double v : edges) {
        expectSame(v);
        // A neighbour one step away is no longer an exact half and must take the six-digit form.
        // 999999.5 is written in full, while the next double above it rounds to 1e+06.
        expectSame(std::nextafter(v, 1e308));
        expectSame(std::nextafter(v, -1e308));
    }
    // Where one more digit begins.
    for (double p = 1; p <= 1e13; p *= 10)
        for (double v : {p, p - 0.5, p + 0.5, p - 1, -p, -p + 0.5}) expectSame(v);
    // Every whole and half page pixel of a large page, and beyond it; then the neighbours of halves,
    // thirds of pixels and values of every size, from a fixed seed.
    int failures = 0;
    for (int t = -40000; t <= 40000 && failures < 10; ++t) failures += !expectSame(t / 2.0);
    std::mt19937_64 random(20270105);
    // Halving these gives values up to 2^32 on either side of zero, so the digits cross the limits
    // of signed and unsigned 32-bit integers.
    std::uniform_int_distribution<int64_t> halves(-(int64_t(1) << 33), int64_t(1) << 33);
    std::uniform_real_distribution<double> mantissa(1, 10);
    // With the mantissa this spans sizes from 1e-9 to just under 1e15, on both sides of the cut to
    // zero at 1e-6 and the change to exponent form at 1e12.
    std::uniform_int_distribution<int> exponent(-9, 14);
    for (int k = 0; k < 1000000 && failures < 10; ++k) {
        const double half = double(halves(random)) / 2;
        failures += !expectSame(half);
        failures += !expectSame(std::nextafter(half, 0.0));
        // The remainder keeps these within 10000 of zero. Those not divisible by three have
        // endless decimals and exercise rounding to six digits.
        failures += !expectSame(double(halves(random) % 30000) / 3);
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        failures += !expectSame(k & 1 ? -v : v);
    }
}

// Tabs and line ends go out as character references because an XML reader may turn the literal
// characters into spaces or plain newlines. Characters XML 1.0 forbids, such as U+0001, U+FFFE and
// unpaired surrogates, each become U+FFFD, the bytes EF BF BD. A proper surrogate pair becomes one
// four-byte UTF-8 sequence.
TEST(SvgTexts, MarkupEscapedAndOnlyXmlCharactersWritten) {
    struct Case {
        QString in;
        std::string out;
    } cases[] = {
        {"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
        {QStringLiteral("日本語 ｶﾅ"), "日本語 ｶﾅ"},
        {QString("t\tn\nr\r"), "t&#9;n&#10;r&#13;"},
        {QString(QChar(1)) + QChar(0x1f) + "x", "\xEF\xBF\xBD\xEF\xBF\xBDx"},
        {QString(QChar(0xd800)) + "x" + QChar(0xdc00), "\xEF\xBF\xBDx\xEF\xBF\xBD"}, // lone halves
        {QString(QChar(0xfffe)), "\xEF\xBF\xBD"},
        {QString::fromUcs4(U"\U0001F600"), "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        std::string s;
        zp::svg::appendEscaped(s, c.in);
        EXPECT_EQ(s, c.out) << c.in.toStdString();
    }
}

// A drawing of 100 x 100 mm in page pixels at 96 dpi (one page pixel to the unit).
std::string draw(const std::function<void(QPainter&)>& paint, QIODevice* out = nullptr) {
    // The application object has to exist before a painter draws text, since Qt's fonts depend on
    // it.
    zp::ensureGuiApp();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the device and so is destroyed before it; the bytes are
        // read once both are gone. When the caller passes its own output, the local buffer gets
        // nothing and the returned string is empty.
        zp::SvgPaintDevice device(out ? out : &buffer, 100, 100, 1, "t");
        QPainter p(&device);
        paint(p);
    }
    return bytes.toStdString();
}

size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

// The opening tag of the group that holds the first element that starts with `element`.
std::string groupOf(const std::string& svg, const std::string& element) {
    size_t at = svg.find(element);
    if (at == std::string::npos) return {};
    // Takes the nearest group tag before the element, so a group must have been opened by then.
    // The text returned stops short of the closing bracket.
    size_t g = svg.rfind("<g", at);
    return svg.substr(g, svg.find('>', g) - g);
}

// Values that match SVG's defaults, such as a butt cap or a miter join, are expected to be left
// out. Qt's miter limit of 2 must be written because SVG's default is 4. Qt counts dashes in pen
// widths, so its 4,2 dash at width 2 becomes 8,4. Alpha 128 of 255 gives 0.501961, and a pen of
// width 0 is one pixel wide at any scale.
TEST(SvgPens, WidthCapsJoinsDashesAndOpacity) {
    struct Case {
        QPen pen;
        std::vector<std::string> want, unwanted;
    } cases[] = {
        {QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
         {"stroke=\"#ff0000\"", "stroke-width=\"3\"", "stroke-linecap=\"round\"",
          "stroke-linejoin=\"round\""},
         {"dasharray", "opacity", "vector-effect"}},
        {QPen(Qt::black, 2, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin),
         {"stroke-dasharray=\"8,4\"", "stroke-linejoin=\"bevel\""},
         {"linecap"}},
        {QPen(Qt::black, 0.5, Qt::DotLine, Qt::SquareCap, Qt::MiterJoin),
         {"stroke-dasharray=\"1,2\"", "stroke-linecap=\"square\"", "stroke-miterlimit=\"2\""},
         {"linejoin"}},
        {QPen(QColor(0, 0, 255, 128), 1), {"stroke=\"#0000ff\"", "stroke-opacity=\"0.501961\""}, {}},
        {QPen(Qt::green, 0), {"stroke-width=\"1\"", "vector-effect=\"non-scaling-stroke\""}, {}},
    };
    for (const Case& c : cases) {
        // The first wanted attribute names the case in a failure, so the wanted list must not be
        // empty.
        SCOPED_TRACE(c.want.front());
        const std::string svg = draw([&](QPainter& p) {
            p.setPen(c.pen);
            const QPointF pts[] = {{10, 10}, {50, 10}, {50, 50}};
            p.drawPolyline(pts, 3);
        });
        const std::string g = groupOf(svg, "<polyline");
        // SVG fills an open polyline with black unless told otherwise.
        EXPECT_NE(g.find("fill=\"none\""), std::string::npos) << g;
        for (const std::string& w : c.want) EXPECT_NE(g.find(w), std::string::npos) << w << " in " << g;
        for (const std::string& w : c.unwanted) EXPECT_EQ(g.find(w), std::string::npos) << w << " in " << g;
        EXPECT_NE(svg.find("points=\"10,10 50,10 50,50\""), std::string::npos);
    }
}

TEST(SvgBrushes, FillsRulesAndNoPaintAtAll) {
    const std::string svg = draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        // Alpha 64 of 255 is 0.250980, written as 0.25098 because trailing zeros are dropped.
        p.setBrush(QColor(255, 0, 0, 64));
        const QPointF tri[] = {{0, 0}, {10, 0}, {5, 10}};
        p.drawPolygon(tri, 3, Qt::OddEvenFill);
        p.setBrush(Qt::blue);
        p.drawPolygon(tri, 3, Qt::WindingFill);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 2, 3, 4)); // neither pen nor brush: nothing
    });
    EXPECT_NE(
        groupOf(svg, "<polygon").find("fill=\"#ff0000\" fill-opacity=\"0.25098\" fill-rule=\"evenodd\""),
        std::string::npos)
        << svg;
    // The winding rule is SVG's own.
    EXPECT_EQ(count(svg, "fill=\"#0000ff\">"), 1u) << svg;
    EXPECT_EQ(svg.find("<rect x"), std::string::npos);
}

// Brush patterns become patterns of page pixels whose cell has the pixels the raster engine paints.
TEST(SvgBrushes, PatternCellsAsTheRasterPaintsThem) {
    for (Qt::BrushStyle style : {Qt::HorPattern, Qt::VerPattern, Qt::CrossPattern, Qt::BDiagPattern,
                                 Qt::FDiagPattern, Qt::DiagCrossPattern, Qt::Dense4Pattern}) {
        SCOPED_TRACE(int(style));
        const std::string svg = draw([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(Qt::red, style));
            p.drawRect(QRectF(0, 0, 40, 40));
        });
        // The group refers to the pattern by its id, and the colour stands in the pattern's own
        // path, checked next.
        EXPECT_NE(groupOf(svg, "<rect x").find("fill=\"url(#p1)\""), std::string::npos) << svg;
        const size_t pattern = svg.find("<pattern id=\"p1\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" "
                                        "width=\"8\" height=\"8\"><path fill=\"#ff0000\" d=\"");
        ASSERT_NE(pattern, std::string::npos) << svg;
        // The leading space keeps the search from stopping at the id attribute; the 4 skips the
        // space, the letter, the equals sign and the quote.
        const size_t d = svg.find(" d=\"", pattern) + 4;
        const QString data = QString::fromStdString(svg.substr(d, svg.find('"', d) - d));
        QImage drawn(8, 8, QImage::Format_RGB32), painted(8, 8, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so both start white, and dark pixels are then those
        // the pattern covers.
        drawn.fill(Qt::white);
        painted.fill(Qt::white);
        {
            // The path data is rendered alone, without a fill, so it comes out in SVG's default
            // black whatever the brush colour. The 8 by 8 view box maps one unit to one pixel.
            QSvgRenderer cell(
                ("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'><path d='" + data + "'/></svg>")
                    .toUtf8());
            QPainter p(&drawn);
            cell.render(&p);
            QPainter q(&painted);
            // The filled rectangle starts at the origin, where Qt anchors brush patterns by
            // default, so the two cells line up.
            q.fillRect(painted.rect(), QBrush(Qt::black, style));
        }
        // Comparing dark against light, split at 128, ignores slight differences in shade from
        // antialiasing.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(qGray(drawn.pixel(x, y)) < 128, qGray(painted.pixel(x, y)) < 128) << x << "," << y;
    }
}

TEST(SvgGroups, OnePerStateChangeNotPerPrimitive) {
    const std::string svg = draw([](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(i, 0), QPointF(i, 10));
        p.drawText(QPointF(20, 20), "a"); // texts state their own paint and stay in the group
        p.drawLine(QPointF(0, 0), QPointF(5, 5));
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(QPointF(0, 0), QPointF(5, 5));
    });
    EXPECT_EQ(count(svg, "<g "), 3u) << svg; // the page's, black, red
    // Five lines in the loop, one after the text and one in red.
    EXPECT_EQ(count(svg, "<polyline"), 7u);
    // Text is filled with the pen's colour. It has to switch the stroke off itself, or it would
    // inherit the group's two-pixel outline.
    EXPECT_NE(svg.find("fill=\"#000000\" stroke=\"none\""), std::string::npos);
}

TEST(SvgClips, ClipPathsInPagePixelsWrittenOnceEach) {
    const std::string svg = draw([](QPainter& p) {
        p.setPen(Qt::black);
        p.setClipRect(QRectF(10, 20, 30, 40));
        p.drawLine(QPointF(0, 0), QPointF(100, 100));
        p.setClipping(false);
        p.drawLine(QPointF(0, 1), QPointF(100, 100));
        // Setting the same rectangle again should reuse c1 instead of defining a third clip.
        p.setClipRect(QRectF(10, 20, 30, 40));
        p.translate(5, 5); // the clip stays where it was set
        p.drawLine(QPointF(0, 2), QPointF(100, 100));
        QPainterPath tri;
        tri.addPolygon(QPolygonF({{0, 0}, {50, 0}, {0, 50}}));
        // This clip is set after the move, so its corners shift by 5: (50,0) becomes (55,5) in the
        // path expected below. The even-odd rule is QPainterPath's default.
        p.setClipPath(tri);
        p.drawLine(QPointF(0, 3), QPointF(100, 100));
    });
    EXPECT_EQ(count(svg, "<clipPath id=\"c"), 2u) << svg;
    EXPECT_NE(svg.find("<clipPath id=\"c1\"><rect x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>"),
              std::string::npos)
        << svg;
    // The first and third lines use c1; the second was drawn with clipping off.
    EXPECT_EQ(count(svg, "clip-path=\"url(#c1)\""), 2u);
    EXPECT_NE(svg.find("<clipPath id=\"c2\"><path clip-rule=\"evenodd\" d=\"M5 5L55 5L5 55\"/>"),
              std::string::npos)
        << svg;
    // Definitions never stand in a group that draws: readers that do not know them draw nothing.
    EXPECT_EQ(count(svg, "<defs>"), count(svg, "</defs>"));
}

// An output that takes nothing.
class RefusingDevice : public QIODevice {
public:
    RefusingDevice() { open(QIODevice::WriteOnly); }
    qint64 readData(char*, qint64) override { return -1; }
    // QIODevice takes -1 as a write error.
    qint64 writeData(const char*, qint64) override { return -1; }
};

// An output that records the size of every write.
class CountingDevice : public QIODevice {
public:
    CountingDevice() { open(QIODevice::WriteOnly); }
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* d, qint64 n) override {
        // Returning the full count tells QIODevice that all bytes were taken, so one entry here
        // stands for one piece sent by the writer.
        writes.push_back(n);
        bytes.append(d, n);
        return n;
    }
    std::vector<qint64> writes;
    QByteArray bytes;
};

TEST(SvgOutput, FailureIsReportedAndLargeDrawingsGoOutInLargePieces) {
    RefusingDevice refusing;
    // Creation succeeds even though the output refuses data; the failure shows in the result of
    // closing.
    HDC hdc = zp::createSvgDC(&refusing, 100, 100, 96);
    ASSERT_NE(hdc, 0);
    EXPECT_FALSE(zp::closeSvgDC(hdc));

    CountingDevice counting;
    draw(
        [](QPainter& p) {
            std::vector<QPointF> pts;
            // The steps are chosen off whole and half values, so most coordinates need several
            // digits and the text grows well past 1 MiB, enough for more than one write.
            for (int i = 0; i < 200000; ++i) pts.emplace_back(i * 0.37, (i % 97) * 1.13);
            p.drawPolyline(pts.data(), int(pts.size()));
        },
        &counting);
    ASSERT_GE(counting.writes.size(), 2u);
    // The last piece holds what is left over and may be smaller, so it is not checked.
    for (size_t i = 0; i + 1 < counting.writes.size(); ++i) EXPECT_GE(counting.writes[i], 1 << 20);
    // Reading the joined pieces as XML shows that no bytes were lost or cut at the seams in a way
    // that breaks the markup.
    QXmlStreamReader xml(counting.bytes);
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(SvgOutput, RootStatesTheScaledPaperAndItsViewBox) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Half of 297 by 210 mm is 148.5 by 105 mm. At 96 pixels to 25.4 mm that is 561.26 by 396.85.
    // Drawing units at 600 dpi shrink by 96/600, or 0.16, and the factor 0.5 makes it 0.08.
    HDC hdc = zp::createSvgDC(&buffer, 297, 210, 600, "a&b", 0.5);
    ASSERT_NE(hdc, 0);
    ASSERT_TRUE(zp::closeSvgDC(hdc));
    // The view box is the reduced sheet in CSS pixels too: Inkscape sizes a pasted drawing by it.
    EXPECT_TRUE(bytes.contains("<svg width=\"148.5mm\" height=\"105mm\" viewBox=\"0 0 561.26 396.85\""));
    EXPECT_TRUE(bytes.contains("<title>a&amp;b</title>"));
    EXPECT_TRUE(bytes.contains("<g transform=\"scale(0.08)\""));
    // A scale of zero or a null output yields no device context, so callers must test the handle
    // against 0.
    EXPECT_EQ(zp::createSvgDC(&buffer, 297, 210, 600, "", 0), 0);
    EXPECT_EQ(zp::createSvgDC(nullptr, 297, 210, 600), 0);
}

} // namespace
