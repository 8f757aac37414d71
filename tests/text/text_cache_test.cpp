// What the text engine keeps between calls: shaped texts, resolved fonts and the vertical forms of
// each font file. Kept results must draw and measure exactly as freshly made ones, whatever the order
// fonts are made, selected and deleted in, and on DCs of several resolutions.
#include "fonts.h"
#include "gdi.h"
#include "painter_device.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const Gothic = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e"; // ＭＳ ゴシック
const char* const VerticalGothic = "@\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e"; // @ＭＳ ゴシック
const char* const VerticalMincho = "@\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";                 // @ＭＳ 明朝
const char* const Voltage = "\x93\x64\x88\xb3\x81\x69\x82\x75\x81\x6a";                     // 電圧（Ｖ）

struct Drawing {
    QImage image;
    DWORD extent = 0;
};

// One text on a fresh white DC, in a font made for it and deleted after.
Drawing draw(const char* face, int height, int escapement, const std::string& text, int mapMode = MM_TEXT,
             int x = 150, int y = 150, int dpi = 96) {
    HDC dc = zp::createMemoryDC(300, 300, dpi);
    SetMapMode(dc, mapMode);
    HFONT font = CreateFont(height, 0, escapement, escapement, 400, 0, 0, 0, 128, 0, 0, 0, 0, face);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, x, y, text.data(), int(text.size()));
    Drawing d{zp::rasterImage(dc)->copy(), GetTextExtent(dc, text.data(), int(text.size()))};
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return d;
}

int differing(const QImage& a, const QImage& b, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// Texts too long to be kept are drawn as they always were, string by string; the start of such a text
// must come out pixel for pixel as the same characters drawn alone, which are shaped once and kept.
// Cached glyphs (up to 64 pixels) and outlines (larger) are placed differently by Qt; both are covered,
// at whole and fractional device positions and turned.
TEST(TextCache, KeptTextsDrawExactlyAsStringsAreDrawn) {
    struct Case {
        const char* face;
        int height, escapement, mapMode, x, y;
    } cases[] = {
        // Heights and positions in the units of the mapping: pixels, twips, tenths of a millimetre.
        {"Arial", 20, 0, MM_TEXT, 10, 100},
        {"Arial", -345, 0, MM_TWIPS, 157, -1502},            // 23 pixels at fractional places
        {"Times New Roman", -190, 0, MM_LOMETRIC, 31, -503}, // outlines of 72 pixels, fractional
        {"Times New Roman", -90, 0, MM_TEXT, 10, 100},       // outlines
        {"Arial", 30, 900, MM_TEXT, 100, 290},
        {"Arial", -40, 450, MM_LOMETRIC, 101, -603},
        {"Arial", -1050, 2700, MM_TWIPS, 2251, -155}, // outlines of 70 pixels, turned
        {Gothic, -81, 0, MM_LOMETRIC, 33, -401},
    };
    const std::string prefix = "Vx 12.5 fig";
    const std::string whole = prefix + std::string(300, 'W');
    for (const Case& c : cases) {
        Drawing longText = draw(c.face, c.height, c.escapement, whole, c.mapMode, c.x, c.y);
        Drawing shortText = draw(c.face, c.height, c.escapement, prefix, c.mapMode, c.x, c.y);
        // Shaped again from the kept layout: the same pixels once more.
        Drawing again = draw(c.face, c.height, c.escapement, prefix, c.mapMode, c.x, c.y);
        EXPECT_EQ(again.image, shortText.image) << c.face << " " << c.height;
        EXPECT_EQ(again.extent, shortText.extent);
        // Compare the ink of the prefix, short of its last character, where the long text's next
        // letter may reach back; the region runs along the baseline.
        QImage ink = shortText.image;
        int left = 300, top = 300, right = -1, bottom = -1;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (ink.pixel(x, y) != qRgb(255, 255, 255)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << c.face << " " << c.height;
        QRect area(QPoint(left, top), QPoint(right, bottom));
        const int cut = std::max(area.width(), area.height()) / 4;
        switch (c.escapement) {
        case 0: area.setRight(area.right() - cut); break;
        case 900: area.setTop(area.top() + cut); break;
        case 2700: area.setBottom(area.bottom() - cut); break;
        default: area = QRect(QPoint(left, top + cut), QPoint(right - cut, bottom)); break;
        }
        EXPECT_EQ(differing(longText.image, shortText.image, area), 0)
            << c.face << " " << c.height << " " << c.escapement << " " << c.mapMode;
    }
}

// More fonts than are kept, made and deleted in a shuffled order, each measured and drawn: every
// drawing and extent is that of the first round.
TEST(TextCache, FontsMadeAndDeletedInAnyOrderDrawAsTheFirstTime) {
    struct Font {
        const char* face;
        int height, escapement;
    };
    std::vector<Font> fonts;
    const char* faces[] = {"Arial", Gothic, VerticalMincho, "Times New Roman"};
    for (int i = 0; i < 80; ++i) fonts.push_back({faces[i % 4], 12 + i, i % 2 ? 2700 : 0});
    const std::string text = std::string("T") + Voltage + "1";
    std::vector<Drawing> first;
    for (const Font& f : fonts) first.push_back(draw(f.face, f.height, f.escapement, text));
    for (int round = 0; round < 2; ++round)
        for (size_t k = 0; k < fonts.size(); ++k) {
            const size_t i = (k * 37 + size_t(round) * 11) % fonts.size();
            Drawing d = draw(fonts[i].face, fonts[i].height, fonts[i].escapement, text);
            EXPECT_EQ(d.extent, first[i].extent) << i;
            EXPECT_TRUE(d.image == first[i].image) << i;
        }

    // Several fonts alive at once, selected in turn into one DC and deleted out of order.
    HDC dc = zp::createMemoryDC(300, 300, 96);
    std::vector<HFONT> alive;
    for (int i = 0; i < 6; ++i)
        alive.push_back(CreateFont(-(14 + 5 * i), 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, faces[i % 4]));
    std::vector<DWORD> extents;
    for (HFONT f : alive) {
        SelectObject(dc, f);
        extents.push_back(GetTextExtent(dc, text.data(), int(text.size())));
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (int i : {3, 0, 5}) DeleteObject(alive[size_t(i)]);
    for (int i : {4, 1, 2}) {
        SelectObject(dc, alive[size_t(i)]);
        EXPECT_EQ(GetTextExtent(dc, text.data(), int(text.size())), extents[size_t(i)]) << i;
        TextOut(dc, 10, 10, text.data(), int(text.size()));
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (int i : {4, 1, 2}) DeleteObject(alive[size_t(i)]);
    DeleteDC(dc);
}

// DCs of different resolutions in turn, with the same font and text: each draws as it did alone.
TEST(TextCache, DcsOfSeveralResolutionsKeepTheirOwnDrawings) {
    const std::string text = "Frequency / Hz";
    Drawing screen = draw("Arial", -16, 0, text, MM_TWIPS, 150, -1500, 96);
    Drawing fine = draw("Arial", -16, 0, text, MM_TWIPS, 150, -1500, 192);
    EXPECT_NE(screen.image, fine.image);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(draw("Arial", -16, 0, text, MM_TWIPS, 150, -1500, 192).image, fine.image) << i;
        EXPECT_EQ(draw("Arial", -16, 0, text, MM_TWIPS, 150, -1500, 96).image, screen.image) << i;
    }
}

// More distinct texts than are kept: the first ones, made again, draw and measure as before.
TEST(TextCache, TextsDroppedFromTheCacheAreMadeAgainAlike) {
    HDC dc = zp::createMemoryDC(200, 60, 96);
    HFONT font = CreateFont(-20, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, "Arial");
    SelectObject(dc, font);
    auto once = [&](int i) {
        PatBlt(dc, 0, 0, 200, 60, WHITENESS);
        const std::string s = "n = " + std::to_string(i);
        TextOut(dc, 5, 5, s.data(), int(s.size()));
        return Drawing{zp::rasterImage(dc)->copy(), GetTextExtent(dc, s.data(), int(s.size()))};
    };
    std::vector<Drawing> first;
    for (int i = 0; i < 20; ++i) first.push_back(once(i));
    for (int i = 20; i < 3000; ++i) once(i);
    for (int i = 0; i < 20; ++i) {
        Drawing d = once(i);
        EXPECT_EQ(d.extent, first[size_t(i)].extent) << i;
        EXPECT_TRUE(d.image == first[size_t(i)].image) << i;
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteDC(dc);
}

// The vertical forms of a font file are read once and shared by every size and weight made from it.
TEST(TextCache, VerticalFormsAreSharedBySizesOfAFontFile) {
    auto formsOf = [](const char* face, int height, int weight) {
        LOGFONT lf{};
        lf.height = height;
        lf.weight = weight;
        std::strncpy(lf.faceName, face, LF_FACESIZE - 1);
        const zp::ResolvedFont& rf = zp::resolveFont(lf, 1, 96);
        EXPECT_TRUE(rf.vertical);
        std::vector<const zp::VerticalForms*> forms;
        for (const zp::GlyphSource& g : rf.glyphSources) {
            EXPECT_NE(g.forms, nullptr);
            forms.push_back(g.forms.get());
        }
        return forms;
    };
    auto small = formsOf(VerticalGothic, 12, 400);
    ASSERT_FALSE(small.empty());
    EXPECT_FALSE(small.front()->empty());
    for (int h : {13, 40, -200}) EXPECT_EQ(formsOf(VerticalGothic, h, 400), small) << h;
    auto mincho = formsOf(VerticalMincho, 12, 400);
    ASSERT_FALSE(mincho.empty());
    EXPECT_NE(mincho.front(), small.front());
}

} // namespace
