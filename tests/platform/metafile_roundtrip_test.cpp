// A drawing recorded on the metafile DC and played back makes the same GDI calls, with the same pens,
// brushes and fonts, as the drawing made directly.
#include "device.h"
#include "gdi.h"
#include "handles.h"
#include "metafile.h"
#include "painter_device.h"
#include "recording_device.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A page like the program's metafile output, with every kind of call the redraw makes.
void drawPage(HDC h) {
    SetMapMode(h, MM_ANISOTROPIC);
    SetWindowOrg(h, 0, 0);
    SetWindowExt(h, 6735, 4762);
    SaveDC(h);
    SetViewportExt(h, 673, 476);
    SetBkColor(h, RGB(255, 255, 255));
    SetTextColor(h, RGB(0, 0, 0));
    SetStretchBltMode(h, COLORONCOLOR);
    SetROP2(h, R2_COPYPEN);
    SetPolyFillMode(h, ALTERNATE);
    SetBkMode(h, TRANSPARENT);
    SelectObject(h, GetStockObject(NULL_BRUSH));
    SaveDC(h);

    HPEN dotted = CreatePen(PS_DOT, 0, RGB(255, 0, 0));
    SelectObject(h, dotted);
    POINT line[4] = {{100, 100}, {900, 300}, {1500, 200}, {2000, 1200}};
    Polyline(h, line, 4);
    MoveTo(h, 50, 4000);
    LineTo(h, 6000, 4000);
    HBRUSH blue = CreateSolidBrush(RGB(0, 128, 255));
    SelectObject(h, blue);
    Rectangle(h, 300, 300, 1200, 900);
    RoundRect(h, 1300, 300, 2200, 900, 200, 150);
    Ellipse(h, 2300, 300, 3200, 900);
    SelectObject(h, GetStockObject(BLACK_PEN));
    DeleteObject(dotted);

    HPEN wide = CreatePen(PS_SOLID, 12, RGB(0, 0, 255));
    SelectObject(h, wide);
    POINT tri[3] = {{3300, 300}, {4200, 300}, {3750, 900}};
    Polygon(h, tri, 3);
    SetPolyFillMode(h, WINDING);
    POINT shapes[7] = {{4300, 300}, {5200, 300}, {5200, 900}, {4300, 900},
                       {4500, 400}, {5000, 400}, {4750, 800}};
    int16_t counts[2] = {4, 3};
    PolyPolygon(h, shapes, counts, 2);
    Arc(h, 300, 1000, 1200, 1900, 1200, 1450, 300, 1450);
    Chord(h, 1300, 1000, 2200, 1900, 2200, 1450, 1300, 1450);
    Pie(h, 2300, 1000, 3200, 1900, 3200, 1000, 2300, 1000);
    SelectObject(h, GetStockObject(NULL_BRUSH));
    DeleteObject(blue);

    HFONT gothic = CreateFont(-240, 0, 900, 0, FW_BOLD, 1, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                              "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e"); // ＭＳ ゴシック
    SelectObject(h, gothic);
    SetTextColor(h, RGB(0, 128, 0));
    SetTextAlign(h, TA_CENTER | TA_BASELINE);
    TextOut(h, 3000, 2500, "\x83\x4f\x83\x89\x83\x74 Graph", 12); // グラフ Graph
    HFONT times = CreateFont(-160, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    SelectObject(h, times);
    DeleteObject(gothic);
    RECT box{3000, 2800, 4500, 3100};
    int16_t dx[5] = {80, 80, 80, 80, 80};
    ExtTextOut(h, 3000, 3000, ETO_CLIPPED, &box, "x=1.5", 5, dx);
    SelectObject(h, GetStockObject(SYSTEM_FONT));
    DeleteObject(times);

    SetPixel(h, 10, 10, RGB(1, 2, 3));
    PatBlt(h, 5000, 3500, 500, 500, PATCOPY);
    SaveDC(h);
    IntersectClipRect(h, 0, 0, 3000, 3000);
    ExcludeClipRect(h, 100, 100, 200, 200);
    OffsetClipRgn(h, 10, 10);
    OffsetWindowOrg(h, 5, 5);
    OffsetViewportOrg(h, 2, 2);
    ScaleWindowExt(h, 2, 1, 2, 1);
    ScaleViewportExt(h, 3, 2, 3, 2);
    SetViewportOrg(h, 1, 1);
    Rectangle(h, 0, 0, 100, 100);
    RestoreDC(h, -1);

    RestoreDC(h, -1);
    RestoreDC(h, -1);
    SelectObject(h, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
}

std::string describe(const zp::RecordedCall& c) {
    std::ostringstream o;
    o << c.name << '(';
    // A selection names its object by handle; the played one is the player's copy, so only its
    // attributes, seen in the pen, brush and font below, can match.
    if (c.name != "SelectObject")
        for (int a : c.args) o << a << ' ';
    o << ") '" << c.text << "' pen " << c.pen.style << '/' << c.pen.width << '/' << c.pen.color << " brush "
      << c.brush.style << '/' << c.brush.color << '/' << c.brush.hatch << " font " << c.font.height << '/'
      << c.font.width << '/' << c.font.escapement << '/' << c.font.orientation << '/' << c.font.weight << '/'
      << int(c.font.italic) << int(c.font.underline) << int(c.font.strikeOut) << '/' << int(c.font.charSet)
      << '/' << c.font.faceName;
    return o.str();
}

// The calls, without the deletions (the recording device hears of every deletion in the program).
std::vector<std::string> calls(const zp::RecordingDevice& dev) {
    std::vector<std::string> out;
    for (const auto& c : dev.calls)
        if (c.name != "DeleteObject") out.push_back(describe(c));
    return out;
}

HMETAFILE recordPage() {
    HDC mdc = CreateMetaFile(nullptr);
    drawPage(mdc);
    return CloseMetaFile(mdc);
}

TEST(MetafileRoundTrip, PlayedDrawingMakesTheSameCallsWithTheSameObjects) {
    std::vector<std::string> direct;
    {
        zp::RecordingDevice* dev = nullptr;
        HDC h = zp::createRecordingDC(&dev);
        drawPage(h);
        direct = calls(*dev);
        DeleteDC(h);
    }
    HMETAFILE mf = recordPage();
    ASSERT_NE(mf, 0);

    int handles = zp::handleCount();
    zp::RecordingDevice* dev = nullptr;
    HDC h = zp::createRecordingDC(&dev);
    EXPECT_TRUE(PlayMetaFile(h, mf));
    std::vector<std::string> played = calls(*dev);
    // The player's own save and restore frame the metafile's calls.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played.front().rfind("SaveDC", 0), 0u);
    EXPECT_EQ(played.back().rfind("RestoreDC", 0), 0u);
    played.erase(played.begin());
    played.pop_back();
    EXPECT_EQ(played, direct);
    DeleteDC(h);
    EXPECT_EQ(zp::handleCount(), handles); // the player's objects are gone
    DeleteMetaFile(mf);
}

TEST(MetafileRoundTrip, PlayedDrawingLooksLikeTheDirectOne) {
    HDC direct = zp::createMemoryDC(700, 500, 96);
    drawPage(direct);
    HMETAFILE mf = recordPage();
    HDC played = zp::createMemoryDC(700, 500, 96);
    EXPECT_TRUE(PlayMetaFile(played, mf));
    EXPECT_EQ(*zp::rasterImage(played), *zp::rasterImage(direct));
    DeleteDC(direct);
    DeleteDC(played);
    DeleteMetaFile(mf);
}

} // namespace

// A metafile played into another metafile leaves it with restores that count from where they stand,
// so the second metafile restores the same states wherever it is played.
TEST(MetafileRoundTrip, PlayingIntoAMetafileRecordsRelativeRestores) {
    HDC inner = CreateMetaFile(nullptr);
    SaveDC(inner);
    Rectangle(inner, 0, 0, 10, 10);
    HMETAFILE first = CloseMetaFile(inner);
    ASSERT_NE(first, 0);

    HDC outer = CreateMetaFile(nullptr);
    SaveDC(outer);
    SaveDC(outer); // the play begins two levels deep
    ASSERT_TRUE(PlayMetaFile(outer, first));
    RestoreDC(outer, -1);
    RestoreDC(outer, -1);
    HMETAFILE second = CloseMetaFile(outer);
    const std::vector<uint8_t>* bytes = zp::metaFileBytes(second);
    ASSERT_TRUE(bytes);
    size_t pos = 18;
    int restores = 0;
    while (pos + 6 <= bytes->size()) {
        size_t n = size_t((*bytes)[pos] | (*bytes)[pos + 1] << 8) * 2;
        int function = (*bytes)[pos + 4] | (*bytes)[pos + 5] << 8;
        if (n < 6 || function == 0) break;
        if (function == 0x0127) {
            EXPECT_LT(int16_t((*bytes)[pos + 6] | (*bytes)[pos + 7] << 8), 0);
            ++restores;
        }
        pos += n;
    }
    EXPECT_EQ(restores, 3);

    // Played on a DC that has saved states of its own, none of them is touched.
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device);
    SaveDC(hdc);
    SetTextColor(hdc, RGB(1, 2, 3));
    EXPECT_TRUE(PlayMetaFile(hdc, second));
    EXPECT_EQ(GetTextColor(hdc), RGB(1, 2, 3));
    EXPECT_EQ(int(zp::dcObject(hdc)->saved.size()), 1);
    DeleteDC(hdc);
    DeleteMetaFile(first);
    DeleteMetaFile(second);
}
