// Wide pens and plain fills on a raster DC go straight into the image's pixels. They must look as the
// painter draws them: the same width, round joins and caps, antialiased edges, and nothing outside the
// clip. An image in a format the direct drawing does not take (ARGB32) is drawn by the painter alone,
// which gives the picture to compare with.
#include "gdi.h"
#include "painter_device.h"
#include "stroke_raster.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Drawing = std::function<void(HDC)>;

QImage render(QImage::Format format, const Drawing& draw, int w = 120, int h = 100) {
    QImage image(w, h, format);
    image.fill(Qt::white);
    HDC dc = zp::createRasterDC(&image, 96, 96);
    EXPECT_NE(dc, 0);
    draw(dc);
    DeleteDC(dc);
    return image.convertToFormat(QImage::Format_RGB32);
}

struct Difference {
    int largest = 0;     // of any channel of any pixel
    double inkRatio = 1; // how much darker than white the picture is, against the reference
    double mean = 0;     // channel difference over the pixels that either picture inks
};

Difference compare(const QImage& got, const QImage& want) {
    Difference d;
    double inkGot = 0, inkWant = 0, sum = 0;
    int inked = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            QRgb a = got.pixel(x, y), b = want.pixel(x, y);
            if (a != qRgb(255, 255, 255) || b != qRgb(255, 255, 255)) {
                ++inked;
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b));
            }
            d.largest = std::max({d.largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            inkGot += 3 * 255 - qRed(a) - qGreen(a) - qBlue(a);
            inkWant += 3 * 255 - qRed(b) - qGreen(b) - qBlue(b);
        }
    d.mean = inked ? sum / (3.0 * inked) : 0;
    d.inkRatio = inkWant > 0 ? inkGot / inkWant : (inkGot > 0 ? 2 : 1);
    return d;
}

void withPen(HDC dc, int width, COLORREF color, const std::function<void()>& draw) {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ old = SelectObject(dc, pen);
    draw();
    SelectObject(dc, old);
    DeleteObject(pen);
}

void polyline(HDC dc, std::vector<POINT> pts) { Polyline(dc, pts.data(), int(pts.size())); }

TEST(RasterPens, WidePensLookAsThePainterDrawsThem) {
    struct Case {
        std::string name;
        Drawing draw;
    };
    auto brushed = [](HDC dc, COLORREF c, const std::function<void()>& draw) {
        HBRUSH b = CreateSolidBrush(c);
        HGDIOBJ old = SelectObject(dc, b);
        draw();
        SelectObject(dc, old);
        DeleteObject(b);
    };
    const Case cases[] = {
        {"level",
         [](HDC dc) { withPen(dc, 4, RGB(0, 0, 255), [&] {
                          polyline(dc, {{10, 50}, {100, 50}});
                      }); }},
        {"upright",
         [](HDC dc) { withPen(dc, 3, RGB(255, 0, 0), [&] {
                          polyline(dc, {{60, 5}, {60, 95}});
                      }); }},
        {"slant",
         [](HDC dc) { withPen(dc, 2, RGB(0, 128, 0), [&] {
                          polyline(dc, {{5, 90}, {110, 13}});
                      }); }},
        {"zigzag",
         [](HDC dc) {
             withPen(dc, 6, RGB(0, 0, 0), [&] {
                 polyline(dc, {{10, 10}, {40, 80}, {45, 15}, {100, 70}, {20, 60}});
             });
         }},
        {"dot",
         [](HDC dc) {
             withPen(dc, 9, RGB(128, 0, 128), [&] {
                 MoveTo(dc, 50, 50);
                 LineTo(dc, 50, 50);
             });
         }},
        {"thick",
         [](HDC dc) { withPen(dc, 15, RGB(0, 0, 160), [&] {
                          polyline(dc, {{20, 20}, {90, 70}});
                      }); }},
        {"ellipse",
         [&](HDC dc) {
             brushed(dc, RGB(255, 255, 0), [&] {
                 withPen(dc, 2, RGB(0, 0, 255), [&] {
                     Ellipse(dc, 10, 10, 23, 23);
                     Ellipse(dc, 30, 20, 110, 70);
                 });
             });
         }},
        {"hollow ellipse",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_BRUSH));
             withPen(dc, 5, RGB(200, 0, 0), [&] { Ellipse(dc, 20, 15, 100, 85); });
         }},
        {"rectangle",
         [&](HDC dc) {
             brushed(dc, RGB(0, 200, 200),
                     [&] { withPen(dc, 3, RGB(0, 0, 0), [&] { Rectangle(dc, 15, 20, 95, 75); }); });
         }},
        {"penless rectangle",
         [&](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             brushed(dc, RGB(90, 0, 0), [&] { Rectangle(dc, 15, 20, 95, 75); });
         }},
        {"triangle",
         [&](HDC dc) {
             brushed(dc, RGB(255, 128, 0), [&] {
                 withPen(dc, 2, RGB(0, 0, 0), [&] {
                     POINT tri[3] = {{60, 10}, {100, 85}, {15, 70}};
                     Polygon(dc, tri, 3);
                 });
             });
         }},
        {"star",
         [&](HDC dc) { // not convex: the painter fills it
             brushed(dc, RGB(0, 0, 0), [&] {
                 withPen(dc, 2, RGB(255, 0, 0), [&] {
                     POINT star[5] = {{50, 5}, {78, 90}, {5, 35}, {95, 35}, {22, 90}};
                     Polygon(dc, star, 5);
                 });
             });
         }},
        {"short dash",
         [](HDC dc) {
             withPen(dc, 3, RGB(160, 0, 0), [&] { polyline(dc, {{20, 80}, {24, 60}, {29, 45}, {36, 38}}); });
         }},
        {"thin rectangle",
         [&](HDC dc) {
             brushed(dc, RGB(0, 200, 200),
                     [&] { withPen(dc, 1, RGB(0, 0, 0), [&] { Rectangle(dc, 15, 20, 95, 75); }); });
         }},
        {"thin ellipse",
         [&](HDC dc) {
             brushed(dc, RGB(255, 255, 0),
                     [&] { withPen(dc, 1, RGB(0, 0, 255), [&] { Ellipse(dc, 10, 10, 100, 80); }); });
         }},
        {"thin triangle",
         [&](HDC dc) {
             brushed(dc, RGB(255, 128, 0), [&] {
                 withPen(dc, 1, RGB(0, 0, 0), [&] {
                     POINT tri[3] = {{60, 10}, {100, 85}, {15, 70}};
                     Polygon(dc, tri, 3);
                 });
             });
         }},
        {"scaled",
         [](HDC dc) {
             SetMapMode(dc, MM_ANISOTROPIC);
             SetWindowExt(dc, 1000, 1000);
             SetViewportExt(dc, 250, 250);
             withPen(dc, 12, RGB(0, 0, 255), [&] { polyline(dc, {{40, 40}, {400, 300}, {200, 360}}); });
         }},
    };
    for (const Case& c : cases) {
        const QImage got = render(QImage::Format_RGB32, c.draw);
        const QImage want = render(QImage::Format_ARGB32, c.draw);
        const Difference d = compare(got, want);
        // Edge pixels may differ in how their coverage is reckoned; width and shape may not. (The
        // painter's wide ellipse outlines come out some 4 % thinner than the pen.)
        EXPECT_LE(d.largest, 130) << c.name;
        EXPECT_LE(d.mean, 8) << c.name;
        EXPECT_NEAR(d.inkRatio, 1.0, 0.05) << c.name;
    }
}

TEST(RasterPens, JoinsAreNoDarkerThanTheLine) {
    // A line drawn through many points is the same line as one drawn from end to end: where segments
    // meet, each pixel is blended once.
    auto straight = [](HDC dc) {
        withPen(dc, 3, RGB(0, 0, 255), [&] { polyline(dc, {{5, 20}, {113, 74}}); });
    };
    auto pieces = [](HDC dc) {
        std::vector<POINT> pts;
        for (int k = 0; k <= 27; ++k) pts.push_back({int16_t(5 + 4 * k), int16_t(20 + 2 * k)});
        withPen(dc, 3, RGB(0, 0, 255), [&] { polyline(dc, pts); });
    };
    auto level = [](HDC dc) { withPen(dc, 4, RGB(0, 0, 0), [&] { polyline(dc, {{5, 50}, {115, 50}}); }); };
    auto levelPieces = [](HDC dc) {
        std::vector<POINT> pts;
        for (int x = 5; x <= 115; ++x) pts.push_back({int16_t(x), 50});
        withPen(dc, 4, RGB(0, 0, 0), [&] { polyline(dc, pts); });
    };
    // A short dash of a few points goes another way; its joints too are blended once.
    auto fewPieces = [](HDC dc) {
        withPen(dc, 3, RGB(0, 0, 255), [&] {
            polyline(dc, {{5, 20}, {29, 32}, {53, 44}, {89, 62}, {113, 74}});
        });
    };
    EXPECT_LE(compare(render(QImage::Format_RGB32, pieces), render(QImage::Format_RGB32, straight)).largest,
              40);
    EXPECT_LE(
        compare(render(QImage::Format_RGB32, fewPieces), render(QImage::Format_RGB32, straight)).largest, 3);
    EXPECT_EQ(render(QImage::Format_RGB32, levelPieces), render(QImage::Format_RGB32, level));
}

TEST(RasterPens, ThinLinesPutOnePixelOfInkOnTheLineInEveryColumn) {
    // A one-pixel pen: whatever the slant, each column of a flat line (each row of a steep one) holds
    // one pixel's worth of ink, centred on the line, as thin lines are drawn; a line through several
    // points on it is the same line, its joints not blended twice.
    struct Case {
        std::vector<POINT> pts;
    };
    const Case cases[] = {{{{5, 90}, {110, 13}}},         {{{5, 10}, {115, 60}}},
                          {{{5, 50}, {115, 50}}},         {{{20, 5}, {70, 95}}},
                          {{{10, 5}, {95, 90}}},          {{{5, 10}, {49, 30}, {115, 60}}},
                          {{{20, 95}, {45, 50}, {70, 5}}}};
    for (const Case& c : cases) {
        const POINT a = c.pts.front(), b = c.pts.back();
        const QImage img = render(QImage::Format_RGB32, [&](HDC dc) {
            withPen(dc, 1, RGB(0, 0, 0), [&] { polyline(dc, c.pts); });
        });
        const bool flat = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
        const int from = flat ? std::min(a.x, b.x) : std::min(a.y, b.y);
        const int to = flat ? std::max(a.x, b.x) : std::max(a.y, b.y);
        for (int u = from; u <= to; ++u) {
            double ink = 0, moment = 0;
            for (int v = 0; v < (flat ? img.height() : img.width()); ++v) {
                const double k = (255 - qRed(flat ? img.pixel(u, v) : img.pixel(v, u))) / 255.0;
                ink += k;
                moment += k * v;
            }
            // The line's position at this column (row), through the pixel centres of its end points.
            const double t = double(u - (flat ? a.x : a.y)) / (flat ? b.x - a.x : b.y - a.y);
            const double want = flat ? a.y + t * (b.y - a.y) : a.x + t * (b.x - a.x);
            EXPECT_NEAR(ink, 1.0, 0.01) << "column/row " << u << " of " << a.x << "," << a.y;
            EXPECT_NEAR(moment / ink, want, 0.01) << "column/row " << u << " of " << a.x << "," << a.y;
        }
    }
}

TEST(RasterPens, CrispEdgesOfALevelLine) {
    // Pen 4 on the row centre 50.5 covers 48.5 to 52.5: rows 49 to 51 whole, 48 and 52 half.
    const QImage img = render(QImage::Format_RGB32, [](HDC dc) {
        withPen(dc, 4, RGB(0, 0, 0), [&] { polyline(dc, {{20, 50}, {100, 50}}); });
    });
    for (int y : {49, 50, 51}) EXPECT_EQ(qRed(img.pixel(60, y)), 0) << y;
    for (int y : {48, 52}) EXPECT_NEAR(qRed(img.pixel(60, y)), 128, 2) << y;
    for (int y : {47, 53}) EXPECT_EQ(img.pixel(60, y), qRgb(255, 255, 255)) << y;
    // The round cap reaches two pixels past the end point at the middle row.
    EXPECT_EQ(qRed(img.pixel(101, 50)), 0);
    EXPECT_EQ(img.pixel(103, 50), qRgb(255, 255, 255));
}

TEST(RasterPens, NothingOutsideTheClip) {
    auto draw = [](bool exclude, int width) {
        return [exclude, width](HDC dc) {
            if (exclude) {
                ExcludeClipRect(dc, 40, 30, 80, 70); // a region of several rectangles
            } else {
                IntersectClipRect(dc, 40, 30, 80, 70);
            }
            HBRUSH b = CreateSolidBrush(RGB(0, 255, 0));
            HGDIOBJ old = SelectObject(dc, b);
            withPen(dc, width, RGB(255, 0, 0), [&] {
                polyline(dc, {{0, 0}, {119, 99}});
                polyline(dc, {{0, 50}, {119, 50}});
                Ellipse(dc, 10, 10, 110, 90);
                Rectangle(dc, 30, 20, 90, 80);
            });
            SelectObject(dc, old);
            DeleteObject(b);
        };
    };
    for (const auto& [exclude, width] :
         {std::pair{false, 5}, std::pair{true, 5}, std::pair{false, 1}, std::pair{true, 1}}) {
        SCOPED_TRACE(testing::Message() << "pen " << width);
        const QImage img = render(QImage::Format_RGB32, draw(exclude, width));
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool inside = x >= 40 && x < 80 && y >= 30 && y < 70;
                const bool white = img.pixel(x, y) == qRgb(255, 255, 255);
                if (inside == exclude) {
                    EXPECT_TRUE(white) << x << "," << y << (exclude ? " excluded" : " clipped");
                }
                if (!white) ++inked;
            }
        EXPECT_GT(inked, 200);
    }
}

TEST(RasterPens, RandomShapesStayInsideTheirClip) {
    // Shapes of every kind the raster draws itself, thin and wide, anywhere around a small image and
    // its clip rectangle: not a pixel outside the clip changes.
    std::mt19937 random(20261220);
    auto coord = [&](int lo, int hi) { return int16_t(std::uniform_int_distribution<int>(lo, hi)(random)); };
    for (int round = 0; round < 300; ++round) {
        const int l = coord(0, 40), t = coord(0, 30), r = l + coord(1, 24), b = t + coord(1, 18);
        const int width = std::array{1, 2, 3, 6, 11}[size_t(coord(0, 4))];
        const int kind = coord(0, 3);
        std::vector<POINT> pts(size_t(coord(2, 9)));
        for (POINT& p : pts) p = {coord(-30, 94), coord(-30, 78)};
        const QImage img = render(
            QImage::Format_RGB32,
            [&](HDC dc) {
                IntersectClipRect(dc, l, t, r, b);
                HBRUSH brush = CreateSolidBrush(RGB(0, 160, 0));
                HGDIOBJ old = SelectObject(dc, brush);
                withPen(dc, width, RGB(200, 0, 0), [&] {
                    switch (kind) {
                    case 0: polyline(dc, pts); break;
                    case 1: Polygon(dc, pts.data(), int(pts.size())); break;
                    case 2: Rectangle(dc, pts[0].x, pts[0].y, pts[1].x, pts[1].y); break;
                    default: Ellipse(dc, pts[0].x, pts[0].y, pts[1].x, pts[1].y); break;
                    }
                });
                SelectObject(dc, old);
                DeleteObject(brush);
            },
            64, 48);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!(x >= l && x < r && y >= t && y < b)) {
                    ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255))
                        << "round " << round << " kind " << kind << " pen " << width << " at " << x << ","
                        << y;
                }
    }
}

TEST(RasterPens, EveryKernelSetDrawsThePlainKernelsPixels) {
    // The pixel loops come one, four and eight pixels at a time. The plain ones are the reference: four
    // lanes may differ from them by a level of coverage here and there (the quick reciprocal root), eight
    // lanes must give four lanes' picture to the last bit. Scenes of short strokes (dashes, marks), long ones
    // (through the coverage mask), boxes, ellipses and polygons, filled and outlined, at random.
    auto scene = [](unsigned seed) {
        return [seed](HDC dc) {
            std::mt19937 shapes(seed);
            auto at = [&](int lo, int hi) {
                return int16_t(std::uniform_int_distribution<int>(lo, hi)(shapes));
            };
            HBRUSH brush = CreateSolidBrush(RGB(at(0, 255), at(0, 255), at(0, 255)));
            HGDIOBJ oldBrush = SelectObject(dc, brush);
            for (int k = 0; k < 40; ++k) {
                const int width = std::array{1, 2, 3, 4, 7, 12}[size_t(at(0, 5))];
                withPen(dc, width, RGB(at(0, 255), at(0, 255), at(0, 255)), [&] {
                    switch (k % 5) {
                    case 0: Rectangle(dc, at(-10, 130), at(-10, 110), at(-10, 130), at(-10, 110)); break;
                    case 1: Ellipse(dc, at(-10, 130), at(-10, 110), at(-10, 130), at(-10, 110)); break;
                    case 2: {
                        std::vector<POINT> pts(size_t(at(3, 6)));
                        for (POINT& p : pts) p = {at(-10, 130), at(-10, 110)};
                        Polygon(dc, pts.data(), int(pts.size()));
                        break;
                    }
                    default: {
                        std::vector<POINT> pts(size_t(k % 2 ? at(2, 9) : at(10, 60)));
                        for (POINT& p : pts) p = {at(-10, 130), at(-10, 110)};
                        polyline(dc, pts);
                    }
                    }
                });
            }
            SelectObject(dc, oldBrush);
            DeleteObject(brush);
        };
    };
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const auto draw = scene(unsigned(random()));
        ASSERT_TRUE(zp::StrokeRaster::useLanes(1));
        const QImage plain = render(QImage::Format_RGB32, draw);
        ASSERT_TRUE(zp::StrokeRaster::useLanes(4));
        const QImage four = render(QImage::Format_RGB32, draw);
        const Difference d = compare(four, plain);
        EXPECT_LE(d.largest, 1) << "round " << round;
        EXPECT_LT(d.mean, 0.003) << "round " << round; // a level here and there, no more
        if (zp::StrokeRaster::useLanes(8)) {
            EXPECT_EQ(render(QImage::Format_RGB32, draw), four) << "round " << round;
        }
    }
    // Back to the widest set, as every other test draws.
    if (!zp::StrokeRaster::useLanes(8)) zp::StrokeRaster::useLanes(4);
}

TEST(RasterPens, FarPointsAndTallImages) {
    // Points far outside the image, through a mapping that makes them farther still: only the parts
    // that cross the image show, where they should.
    const QImage far = render(QImage::Format_RGB32, [](HDC dc) {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExt(dc, 1, 1);
        SetViewportExt(dc, 2, 2);
        withPen(dc, 1, RGB(0, 0, 0), [&] {
            polyline(dc, {{-32000, -32000}, {32000, 32000}});
            polyline(dc, {{-30000, 40}, {30000, 40}});
        });
    });
    EXPECT_EQ(qRed(far.pixel(60, 60)), 0);
    EXPECT_EQ(qRed(far.pixel(10, 80)), 0);
    EXPECT_EQ(qRed(far.pixel(100, 30)), 255);
    // A stroke whose box is larger than one band of coverage goes through in bands without seams.
    const int w = 2600, h = 2000;
    const QImage big = render(
        QImage::Format_ARGB32_Premultiplied,
        [](HDC dc) {
            withPen(dc, 3, RGB(0, 0, 0), [&] { polyline(dc, {{0, 0}, {2599, 1999}, {0, 1999}}); });
        },
        w, h);
    for (int y = 10; y < h - 10; ++y) {
        const int x = int(std::lround(y * 2599.0 / 1999));
        ASSERT_EQ(qRed(big.pixel(x, y)), 0) << y;
    }
    for (int x = 10; x < w - 10; ++x) ASSERT_EQ(qRed(big.pixel(x, 1999)), 0) << x;
}

TEST(RasterPens, LongStrokesCoverTheirPixelsExactlyOverAnyBackground) {
    // A long polyline goes through the coverage mask, and four pixels it covers fully are stored at once:
    // with every kernel set and on both image formats, over a background of noise, a pixel well inside
    // the stroke is the pen's colour to the bit, and one beyond its reach keeps the background's.
    const int w = 160, h = 120;
    std::mt19937 random(20270105);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};
    for (int round = 0; round < 12; ++round) {
        QImage background(w, h, formats[round % 2]);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int a = round % 2 ? below(256) : 255;
                background.setPixel(x, y, qRgba(below(a + 1), below(a + 1), below(a + 1), a));
            }
        std::vector<QPointF> pts;
        double x = 20 + below(120), y = 20 + below(80);
        for (int i = 0; i < 40; ++i) { // short steps, as a dense curve takes them
            pts.push_back({x + (round % 3 ? 0.5 : 0.0), y});
            x = std::clamp(x + below(9) - 4, -5.0, w + 5.0);
            y = std::clamp(y + below(9) - 4, -5.0, h + 5.0);
        }
        const double width = std::array{2.0, 3.0, 5.0, 9.0, 14.0}[size_t(round % 5)];
        const double r = width / 2 + 0.5; // coverage falls from full to none over the pixel across the edge
        const QRgb pen = qRgb(below(256), below(256), below(256));
        auto distance = [&](double px, double py) {
            double best = 1e9;
            for (size_t k = 0; k + 1 < pts.size(); ++k) {
                const double ax = pts[k].x(), ay = pts[k].y(), dx = pts[k + 1].x() - ax,
                             dy = pts[k + 1].y() - ay;
                const double l2 = dx * dx + dy * dy;
                const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0;
                best = std::min(best, std::hypot(px - ax - t * dx, py - ay - t * dy));
            }
            return best;
        };
        for (int lanes : {1, 4, 8}) {
            if (!zp::StrokeRaster::useLanes(lanes)) continue;
            QImage image = background.copy();
            zp::StrokeRaster raster;
            raster.stroke(image, image.rect(), pts.data(), int(pts.size()), false, width, pen);
            int wrong = 0;
            for (int j = 0; j < h && wrong < 5; ++j)
                for (int i = 0; i < w && wrong < 5; ++i) {
                    const double d = distance(i + 0.5, j + 0.5);
                    const QRgb got = reinterpret_cast<const QRgb*>(image.constScanLine(j))[i];
                    const QRgb was = reinterpret_cast<const QRgb*>(background.constScanLine(j))[i];
                    if ((d < r - 1.01 && got != (pen | 0xff000000u)) || (d > r + 0.01 && got != was)) {
                        ADD_FAILURE() << "round " << round << ", " << lanes << " lanes: pixel " << i << ","
                                      << j << " at " << d << " from the line, pen width " << width;
                        ++wrong;
                    }
                }
        }
    }
    if (!zp::StrokeRaster::useLanes(8)) zp::StrokeRaster::useLanes(4);
}

} // namespace
