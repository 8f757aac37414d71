/*
 * Tests the GDI layer in two ways: on a recording DC, whose device keeps the calls it gets with
 * their arguments and the pen and brush in force, and on a raster memory DC, whose image is read
 * back pixel by pixel. Tests of objects, mapping, state and call recording that need a DC take a
 * fresh one through Dc, so each starts from the default pen, brush, colours and mapping mode. The
 * raster tests make and delete their own DC, and choose sample points well away from edges so that
 * the exact outline does not matter.
 */
#include "device.h"
#include "gdi.h"
#include "painter_device.h"
#include "recording_device.h"

#include <gtest/gtest.h>

namespace {

// Members are initialised in declaration order: with h first, the nullptr initialiser of dev would
// run afterwards and wipe out the pointer createRecordingDC had stored.
struct Dc {
    zp::RecordingDevice* dev = nullptr; // set by the constructor of h, so declared first
    HDC h;
    explicit Dc(int dpi = 96) : h(zp::createRecordingDC(&dev, dpi)) {}
    ~Dc() { DeleteDC(h); }
};

TEST(GdiObjects, SelectObjectReturnsWhatItDisplaced) {
    Dc dc;
    HPEN red = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // Pen and brush are displaced separately: selecting the brush hands back the default white
    // brush, not the pen selected just before.
    EXPECT_EQ(SelectObject(dc.h, red), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc.h, blue), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc.h, GetStockObject(BLACK_PEN)), red);
    // A zero object or a zero DC gives 0, which callers can tell from a displaced handle.
    EXPECT_EQ(SelectObject(dc.h, 0), 0);
    EXPECT_EQ(SelectObject(0, red), 0);
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_FALSE(DeleteObject(red)); // already gone
}

TEST(GdiObjects, StockObjectsSurviveDeleteAndHaveTheirColours) {
    struct Case {
        int index;
        int style;
        COLORREF color;
    } cases[] = {{WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)},
                 {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
                 {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)},
                 {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
                 {BLACK_BRUSH, BS_SOLID, 0},
                 {NULL_BRUSH, BS_NULL, 0}};
    // The delete comes before the read on purpose: it reports success, yet the same handle must
    // still describe the brush afterwards.
    for (const Case& c : cases) {
        HGDIOBJ o = GetStockObject(c.index);
        ASSERT_NE(o, 0);
        EXPECT_TRUE(DeleteObject(o));
        LOGBRUSH lb{};
        ASSERT_EQ(GetObject(o, sizeof lb, &lb), int(sizeof lb)) << c.index;
        EXPECT_EQ(lb.style, c.style) << c.index;
        EXPECT_EQ(lb.color, c.color) << c.index;
    }
    LOGPEN lp{};
    ASSERT_GT(GetObject(GetStockObject(NULL_PEN), sizeof lp, &lp), 0);
    EXPECT_EQ(lp.style, PS_NULL);
    EXPECT_NE(GetStockObject(SYSTEM_FONT), 0);
    EXPECT_EQ(GetStockObject(99), 0);
}

TEST(GdiObjects, DeletingASelectedObjectLeavesTheDcSound) {
    Dc dc;
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    SelectObject(dc.h, pen);
    // The pen goes while the DC still has it selected; the line drawn next must still carry its
    // colour, so drawing may not depend on the handle being alive.
    DeleteObject(pen);
    POINT pts[2] = {{0, 0}, {10, 10}};
    EXPECT_TRUE(Polyline(dc.h, pts, 2));
    auto lines = dc.dev->named("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.color, RGB(1, 2, 3));
}

TEST(GdiMapping, FixedModesScaleFromTheResolution) {
    struct Case {
        int mode;
        int dpi;
        int logical;
        int device; // x of the logical point (logical, 0)
    } cases[] = {{MM_TEXT, 96, 100, 100},       {MM_TWIPS, 96, 1440, 96},      {MM_TWIPS, 600, 1440, 600},
                 {MM_LOMETRIC, 254, 100, 100},  {MM_HIMETRIC, 254, 1000, 100}, {MM_LOENGLISH, 100, 100, 100},
                 {MM_HIENGLISH, 100, 1000, 100}};
    for (const Case& c : cases) {
        Dc dc(c.dpi);
        SetMapMode(dc.h, c.mode);
        POINT p{int16_t(c.logical), int16_t(c.logical)};
        LPtoDP(dc.h, &p, 1);
        EXPECT_EQ(p.x, c.device) << c.mode;
        EXPECT_EQ(p.y, c.mode == MM_TEXT ? c.device : -c.device) << c.mode; // Y grows upwards
    }
}

TEST(GdiMapping, AnisotropicAndIsotropic) {
    Dc dc;
    SetMapMode(dc.h, MM_ANISOTROPIC);
    SetWindowExt(dc.h, 1000, 1000);
    SetViewportExt(dc.h, 500, -250);
    SetViewportOrg(dc.h, 10, 300);
    POINT p{400, 400};
    LPtoDP(dc.h, &p, 1);
    // x is 400 * 500 / 1000 + 10 = 210, and y is 400 * -250 / 1000 + 300 = 200.
    EXPECT_EQ(p.x, 210);
    EXPECT_EQ(p.y, 200);
    EXPECT_EQ(GetViewportExt(dc.h), MAKELONG(500, -250));

    // Isotropic: the axis that would stretch more is shrunk to the other's scale.
    SetMapMode(dc.h, MM_ISOTROPIC);
    SetWindowExt(dc.h, 100, 100);
    SetViewportExt(dc.h, 400, -200);
    // The scales asked for are 4 across and 2 down, so the width shrinks from 400 to 200 while the
    // height keeps its size and its sign.
    EXPECT_EQ(GetViewportExt(dc.h), MAKELONG(200, -200));

    // Extents cannot be set in a fixed mode.
    SetMapMode(dc.h, MM_TWIPS);
    SetWindowExt(dc.h, 5, 5);
    EXPECT_EQ(GetWindowExt(dc.h), MAKELONG(1440, 1440));
}

TEST(GdiState, SaveAndRestoreAbsoluteAndRelative) {
    Dc dc;
    SetTextColor(dc.h, RGB(1, 1, 1));
    int first = SaveDC(dc.h);
    EXPECT_EQ(first, 1);
    SetTextColor(dc.h, RGB(2, 2, 2));
    SetMapMode(dc.h, MM_TWIPS);
    EXPECT_EQ(SaveDC(dc.h), 2);
    SetTextColor(dc.h, RGB(3, 3, 3));
    // A negative level counts back from the newest save, so -1 undoes only the colour set after
    // the second SaveDC; the twips mode was already part of that save.
    EXPECT_TRUE(RestoreDC(dc.h, -1));
    EXPECT_EQ(GetTextColor(dc.h), RGB(2, 2, 2));
    EXPECT_EQ(GetMapMode(dc.h), MM_TWIPS);
    // A positive level is the number SaveDC returned. Restoring it also uses it up, so the stack
    // is empty and both calls at the end fail.
    EXPECT_TRUE(RestoreDC(dc.h, first));
    EXPECT_EQ(GetTextColor(dc.h), RGB(1, 1, 1));
    EXPECT_EQ(GetMapMode(dc.h), MM_TEXT);
    EXPECT_FALSE(RestoreDC(dc.h, 1)); // nothing saved any more
    EXPECT_FALSE(RestoreDC(dc.h, -1));
}

TEST(GdiState, ModesAndColoursReturnTheirPreviousValues) {
    Dc dc;
    EXPECT_EQ(SetPolyFillMode(dc.h, WINDING), ALTERNATE);
    EXPECT_EQ(GetPolyFillMode(dc.h), WINDING);
    // An unknown mode is refused with 0, which is neither ALTERNATE nor WINDING.
    EXPECT_EQ(SetPolyFillMode(dc.h, 9), 0);
    EXPECT_EQ(SetBkMode(dc.h, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetROP2(dc.h, R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(SetBkColor(dc.h, RGB(9, 9, 9)), RGB(255, 255, 255));
    EXPECT_EQ(SetTextAlign(dc.h, TA_BASELINE | TA_CENTER), UINT(TA_LEFT | TA_TOP));
    // The previous position comes back packed in one value, x in the low word and y in the high
    // word.
    EXPECT_EQ(MoveTo(dc.h, 5, 6), MAKELONG(0, 0));
    EXPECT_EQ(MoveTo(dc.h, 1, 1), MAKELONG(5, 6));
    EXPECT_EQ(GetDeviceCaps(dc.h, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(0, LOGPIXELSX), 0);
}

TEST(GdiDrawing, RecordedCallsCarryTheirArgumentsAndObjects) {
    Dc dc;
    HBRUSH b = CreateSolidBrush(RGB(10, 20, 30));
    SelectObject(dc.h, b);
    Rectangle(dc.h, 1, 2, 30, 40);
    RoundRect(dc.h, 1, 2, 30, 40, 5, 6);
    Ellipse(dc.h, -1, -2, 3, 4);
    MoveTo(dc.h, 3, 4);
    LineTo(dc.h, 7, 8);
    POINT tri[3] = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_FALSE(Polyline(dc.h, tri, 1)); // one point draws nothing
    Polygon(dc.h, tri, 3);
    auto& calls = dc.dev->calls;
    std::vector<std::string> names;
    // Selections are recorded too and are left out here. The list also shows that the refused
    // one-point Polyline left no record.
    for (auto& c : calls)
        if (c.name != "SelectObject") names.push_back(c.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Rectangle", "RoundRect", "Ellipse", "MoveTo", "LineTo", "Polygon"}));
    EXPECT_EQ(dc.dev->named("Rectangle")[0].args, (std::vector<int>{1, 2, 30, 40}));
    EXPECT_EQ(dc.dev->named("Rectangle")[0].brush.color, RGB(10, 20, 30));
    // Points are flattened into x, y pairs in drawing order.
    EXPECT_EQ(dc.dev->named("Polygon")[0].args, (std::vector<int>{0, 0, 10, 0, 0, 10}));
    SelectObject(dc.h, GetStockObject(WHITE_BRUSH));
    DeleteObject(b);
}

// Pixels of a raster DC: the look is the point here.
TEST(RasterDevice, PensBrushesAndShapesReachThePixels) {
    HDC dc = zp::createMemoryDC(100, 80, 96);
    QImage* img = zp::rasterImage(dc);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width(), 100);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 100);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 80);
    EXPECT_EQ(img->pixelColor(50, 40), QColor(Qt::white));

    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ oldBrush = SelectObject(dc, blue);
    // Without a pen the rectangle is fill alone, so the pixel tested inside can only come from the
    // brush.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 10, 10, 40, 40);
    EXPECT_EQ(img->pixelColor(25, 25), QColor(0, 0, 255));
    EXPECT_EQ(img->pixelColor(45, 25), QColor(Qt::white));

    // The null brush must be in place before the ellipse, or its centre at (70, 30) would be
    // filled and the hollow check would fail.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(dc, red);
    MoveTo(dc, 50, 70);
    LineTo(dc, 90, 70);
    EXPECT_EQ(img->pixelColor(70, 70), QColor(255, 0, 0));
    Ellipse(dc, 50, 10, 90, 50);
    EXPECT_EQ(img->pixelColor(70, 30), QColor(Qt::white)); // hollow inside

    // The first objects go back in before the deletes, so neither red nor blue is still selected
    // when it is destroyed.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteDC(dc);
}

TEST(RasterDevice, MappingAppliesToDrawing) {
    HDC dc = zp::createMemoryDC(200, 200, 96);
    QImage* img = zp::rasterImage(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExt(dc, 1000, 1000);
    SetViewportExt(dc, 200, -200);
    SetViewportOrg(dc, 0, 200); // Y up, origin at the bottom left
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(NULL_PEN));
    // Device y is 200 - y / 5, so logical 0 to 500 covers x 0 to 100 and y 100 to 200. The samples
    // lie in that quarter and in the one diagonally opposite.
    Rectangle(dc, 0, 0, 500, 500); // the lower left quarter
    EXPECT_EQ(img->pixelColor(50, 150), QColor(Qt::black));
    EXPECT_EQ(img->pixelColor(150, 50), QColor(Qt::white));
    DeleteDC(dc);
}

TEST(RasterDevice, PolygonFillModes) {
    // A pentagram: its centre is inside with winding fill and outside with alternate fill.
    POINT star[5] = {{50, 5}, {78, 90}, {5, 35}, {95, 35}, {22, 90}};
    // Each mode gets a new white image, otherwise the pixels of one drawing could decide the
    // result of the other. The star's outline runs twice round the centre: an even count, which
    // alternate fill leaves empty, but a nonzero winding.
    for (int mode : {ALTERNATE, WINDING}) {
        HDC dc = zp::createMemoryDC(100, 100, 96);
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        SelectObject(dc, GetStockObject(NULL_PEN));
        SetPolyFillMode(dc, mode);
        Polygon(dc, star, 5);
        QColor centre = zp::rasterImage(dc)->pixelColor(50, 50);
        EXPECT_EQ(centre, mode == WINDING ? QColor(Qt::black) : QColor(Qt::white)) << mode;
        DeleteDC(dc);
    }
}

} // namespace
