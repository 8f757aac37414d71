// The objects as they look on a rendered page: shadows in grey behind white shapes, the wavy shapes
// filled, labels in ink. Set ZEP_LOOK_DIR to keep the pages as PNG files for the eye.
#include "objects_fixture.h"

#include "io/render.h"
#include "metafile.h"
#include "painter_device.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <cstdlib>

using namespace zl;

namespace {

constexpr int kDpi = 100;

QPoint pixelOf(const Document& doc, double xMm, double yMm) {
    return QPoint(int(xMm / 25.4 * kDpi), int((doc.PaperHeight - yMm) / 25.4 * kDpi));
}

int greyAt(const QImage& im, const Document& doc, double xMm, double yMm) {
    return qGray(im.pixel(pixelOf(doc, xMm, yMm)));
}

void keep(const QImage& im, const char* name) {
    const char* dir = std::getenv("ZEP_LOOK_DIR");
    if (!dir) return;
    QDir().mkpath(dir);
    im.save(QString("%1/%2.png").arg(dir, name));
}

// Every shape with and without shadow, labels in the four faces and eight directions, every line kind
// and arrow type, and the thirteen free marks.
std::unique_ptr<Document> showcase() {
    auto doc = zt::objectsDocument();
    Document& d = *doc;
    const float corners[] = {0, -1, 5, -2, -3};
    for (int k = 0; k < 5; ++k) {
        zt::addBox(d, 15 + k * 40, 200, 30, 25, corners[k], 0, 2, 0.4f);
        zt::addBox(d, 15 + k * 40, 165, 30, 25, corners[k], int16_t(25 + k * 19), 2.5f, 0.6f);
    }
    const char* faces[] = {"\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9",
                           "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", "Times New Roman",
                           "Arial"};
    for (int k = 0; k < 4; ++k)
        zt::addLabel(d, std::string("x_1^2 + y_i^n \x93\xfa\x96\x7b\x8c\xea"), 15, 125 - k * 9, 6, 0,
                     faces[k], int16_t(k));
    for (int a = 0; a < 8; ++a)
        zt::addLabel(d, "Ab_c\x82\xa0", 150 + (a % 4) * 30, a < 4 ? 120 : 85, 5, int16_t(a),
                     faces[a % 2 ? 1 : 3]);
    for (int s = 0; s <= 4; ++s)
        for (int type = 0; type <= 3; ++type)
            zt::addLine(d, 15 + type * 30, 70 - s * 12, 40 + type * 30, 75 - s * 12, int16_t(type),
                        int16_t(s), int16_t((s + type) % 8), 0.3f + 0.2f * type, 4);
    for (int kind = 1; kind <= 13; ++kind)
        zt::addMark(d, 140 + (kind - 1) % 7 * 12, kind <= 7 ? 50 : 35, int16_t(kind), int16_t(kind % 8),
                    int16_t(kind % 8));
    return doc;
}

} // namespace

TEST(ObjectsLook, Showcase) {
    auto doc = showcase();
    for (int dpi : {100, 600}) {
        QImage im = renderPageImage(*doc, dpi);
        ASSERT_FALSE(im.isNull());
        keep(im, dpi == 100 ? "objects100" : "objects600");
        if (dpi == 600) {
            // Parts at full resolution: the shapes, the labels in four faces, the eight directions.
            auto part = [&](double x0, double y0, double x1, double y1) {
                QPoint a = pixelOf(*doc, x0, y1) * 6, b = pixelOf(*doc, x1, y0) * 6;
                return im.copy(QRect(a, b));
            };
            keep(part(10, 135, 215, 205), "boxes600");
            keep(part(10, 85, 110, 130), "labels600");
            keep(part(140, 70, 270, 140), "directions600");
        }
    }
    QImage im = renderPageImage(*doc, kDpi);
    // The rectangle's shadow (25 %, light grey) shows to its right; inside it the paper stays white.
    EXPECT_NEAR(greyAt(im, *doc, 46.5, 155), 192, 8);
    EXPECT_GT(greyAt(im, *doc, 30, 152), 245);
    // A shadowed ellipse, round rectangle and wavy shape are white in the middle, the shadow behind.
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(greyAt(im, *doc, 30 + k * 40, 152), 245);
    }
    // The wavy box across leaves its shadow showing below the lower wave's trough at the far end, the
    // upright one to the right.
    EXPECT_LT(greyAt(im, *doc, 140 + 15, 138.8), 200);
    // Labels leave ink.
    int ink = 0;
    for (int x = pixelOf(*doc, 15, 0).x(); x < pixelOf(*doc, 60, 0).x(); ++x)
        for (int y = pixelOf(*doc, 0, 125).y(); y < pixelOf(*doc, 0, 119).y(); ++y)
            if (qGray(im.pixel(x, y)) < 128) ++ink;
    EXPECT_GT(ink, 40);
}

// On a page with a shadowed box over a filled mark the box hides what is below it.
TEST(ObjectsLook, ShadowedEllipseHidesWhatLiesBelow) {
    auto doc = zt::objectsDocument();
    zt::addBox(*doc, 50, 100, 40, 30, -1, 100, 3, 0.5f);
    QImage im = renderPageImage(*doc, kDpi);
    keep(im, "ellipse_shadow");
    EXPECT_GT(greyAt(im, *doc, 70, 85), 245);  // middle: white
    EXPECT_LT(greyAt(im, *doc, 91.5, 82), 60); // right of the box, inside the moved ellipse: black
}

// The objects recorded into a metafile and played back at 100 dpi look as they do drawn directly: the
// shadows, the white fills and the labels measured on the screen survive the metafile.
TEST(ObjectsLook, MetafilePlaysBackAsDrawn) {
    auto doc = showcase();
    HDC meta = CreateMetaFile(nullptr);
    ASSERT_NE(meta, 0);
    {
        RedrawTarget t(kTargetMetafile, meta, 0, metafileTransform(doc->PaperHeight, 1));
        redrawPage(*doc, t);
    }
    HMETAFILE mf = CloseMetaFile(meta);
    ASSERT_NE(mf, 0);
    QImage direct = renderPageImage(*doc, kDpi);
    QImage played(direct.size(), QImage::Format_RGB32);
    played.fill(Qt::white);
    HDC hdc = zp::createRasterDC(&played, kDpi, kDpi);
    SetMapMode(hdc, MM_ANISOTROPIC);
    SetWindowExt(hdc, int(std::lround(doc->PaperWidth / 25.4 * 576)),
                 int(std::lround(doc->PaperHeight / 25.4 * 576)));
    SetViewportExt(hdc, played.width(), played.height());
    EXPECT_TRUE(PlayMetaFile(hdc, mf));
    DeleteDC(hdc);
    DeleteMetaFile(mf);
    keep(played, "objects_metafile");
    EXPECT_NEAR(greyAt(played, *doc, 46.5, 155), 192, 8);
    for (int k = 0; k < 5; ++k) EXPECT_GT(greyAt(played, *doc, 30 + k * 40, 152), 245) << k;
    // Ink of the two renderings agrees within a few percent.
    auto inkOf = [](const QImage& im) {
        long n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (qGray(im.pixel(x, y)) < 128) ++n;
        return n;
    };
    long a = inkOf(direct), b = inkOf(played);
    EXPECT_NEAR(double(b), double(a), 0.1 * a);
}
