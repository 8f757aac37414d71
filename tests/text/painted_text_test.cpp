// Text on the raster device: real glyphs in the Japanese faces, cell heights, alignment, escapement,
// vertical writing, background, colours and the ExtTextOut options, seen in the pixels.
#include "text_support.h"

#include "fonts.h"
#include "painter_device.h"

#include <QFontInfo>
#include <QImage>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

using namespace texttest;

namespace {

const char* const VerticalGothic = "@\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
const char* const VerticalMincho = "@\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
const char* const Ichi = "\x88\xea";   // 一, a flat stroke
const char* const Choon = "\x81\x5b";  // ー
const char* const Touten = "\x81\x41"; // 、
const char* const Square = "\x81\xa1"; // ■

struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // right and bottom inclusive
    int count = 0;
    double cx = 0, cy = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

template <class Pred> Ink inkWhere(const QImage& img, Pred isInk) {
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isInk(QColor(img.pixel(x, y)))) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.cx += x;
                ink.cy += y;
                ++ink.count;
            }
    if (ink.count) {
        ink.cx /= ink.count;
        ink.cy /= ink.count;
    }
    return ink;
}

Ink darkInk(const QImage& img) {
    return inkWhere(img, [](const QColor& c) { return qGray(c.rgb()) < 128; });
}

// A white raster DC with fonts made for it.
struct Canvas {
    HDC h;
    std::vector<HFONT> fonts;
    explicit Canvas(int w = 400, int hgt = 400, int dpi = 96) : h(zp::createMemoryDC(w, hgt, dpi)) {}
    ~Canvas() {
        SelectObject(h, GetStockObject(SYSTEM_FONT));
        for (HFONT f : fonts) DeleteObject(f);
        DeleteDC(h);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    void font(const char* face, int height, int escapement = 0, int weight = 400) {
        fonts.push_back(
            CreateFont(height, 0, escapement, escapement, weight, 0, 0, 0, 128, 0, 0, 0, 0, face));
        SelectObject(h, fonts.back());
    }
    void text(int x, int y, const char* s) { TextOut(h, x, y, s, int(std::strlen(s))); }
    const QImage& image() const { return *zp::rasterImage(h); }
    Ink ink() const { return darkInk(image()); }
};

Ink drawn(const char* face, int height, int escapement, const char* s, int x = 200, int y = 200,
          UINT align = TA_LEFT | TA_TOP) {
    Canvas c;
    c.font(face, height, escapement);
    SetTextAlign(c.h, align);
    SetBkMode(c.h, TRANSPARENT);
    c.text(x, y, s);
    return c.ink();
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128)) ++n;
    return n;
}

QImage glyphImage(const char* face, const char* s) {
    Canvas c(120, 120);
    c.font(face, 100);
    SetBkMode(c.h, TRANSPARENT);
    c.text(10, 10, s);
    return c.image().copy();
}

TEST(PaintedText, JapaneseCharactersDrawRealGlyphsInBothFaces) {
    const char* a = "\x88\x9f";    // 亜
    const char* b = "\x88\xa0";    // 唖, the same with a mouth beside it
    const char* none = "\xf0\x40"; // a user-defined character, in no installed font
    for (const char* face : {Mincho, Gothic}) {
        QImage ga = glyphImage(face, a), gb = glyphImage(face, b), gn = glyphImage(face, none);
        Ink ia = darkInk(ga), ib = darkInk(gb);
        EXPECT_GT(ia.count, 500) << face;
        EXPECT_GT(ib.count, 500) << face;
        // Empty boxes would all look the same.
        EXPECT_GT(differingPixels(ga, gb), ia.count / 5) << face;
        EXPECT_GT(differingPixels(ga, gn), ia.count / 5) << face;
    }
    EXPECT_GT(differingPixels(glyphImage(Mincho, a), glyphImage(Gothic, a)), 200);
}

TEST(PaintedText, FacesResolveToTheInstalledFamilies) {
    // Under a Japanese locale fontconfig names the IPA families in Japanese.
    const std::set<std::string> mincho{"IPAMincho", "IPA明朝"}, gothic{"IPAGothic", "IPAゴシック"};
    const std::set<std::string> serif{"Liberation Serif"}, sans{"Liberation Sans"};
    struct Case {
        const char* face; // code page 932
        const std::set<std::string>& families;
    } cases[] = {{Mincho, mincho},         {Gothic, gothic},   {"Times New Roman", serif},
                 {"Arial", sans},          {"System", gothic}, {"FixedSys", gothic},
                 {VerticalGothic, gothic}, {"arial", sans},    {"", gothic}};
    for (const Case& c : cases) {
        LOGFONT lf{};
        lf.height = 20;
        std::strncpy(lf.faceName, c.face, LF_FACESIZE - 1);
        const std::string family = QFontInfo(zp::resolveFont(lf, 1, 96).font).family().toStdString();
        EXPECT_TRUE(c.families.count(family)) << c.face << " resolved to " << family;
    }
    LOGFONT other{};
    other.height = 20;
    std::strcpy(other.faceName, "No Such Face Anywhere");
    EXPECT_FALSE(QFontInfo(zp::resolveFont(other, 1, 96).font).family().isEmpty());
}

TEST(PaintedText, PositiveHeightsAreCellsNegativeOnesCharacters) {
    Canvas c;
    c.font("Arial", 100);
    EXPECT_EQ(HIWORD_S(GetTextExtent(c.h, "Ag", 2)), 100);
    c.font("Arial", -100);
    const int cell = HIWORD_S(GetTextExtent(c.h, "Ag", 2));
    EXPECT_GT(cell, 105); // Liberation Sans has leading above its em
    EXPECT_LT(cell, 125);
    c.font(Gothic, -100);
    EXPECT_NEAR(LOWORD_S(GetTextExtent(c.h, "\x82\xa0", 2)), 100, 1); // あ: one em
    EXPECT_NEAR(LOWORD_S(GetTextExtent(c.h, "\x82\xa0\x82\xa0\x82\xa0", 6)), 300, 2);
    EXPECT_EQ(LOWORD_S(GetTextExtent(c.h, "", 0)), 0);
}

TEST(PaintedText, ExtentsAreInTheLogicalUnitsOfTheMapping) {
    Canvas c(400, 400, 96);
    c.font("Arial", 48);
    const DWORD pixels = GetTextExtent(c.h, "Width", 5);
    SetMapMode(c.h, MM_TWIPS);
    c.font("Arial", 720); // half an inch: 48 pixels
    const DWORD twips = GetTextExtent(c.h, "Width", 5);
    EXPECT_EQ(HIWORD_S(twips), 720);
    EXPECT_NEAR(LOWORD_S(twips), LOWORD_S(pixels) * 15, 15);
}

TEST(PaintedText, AlignmentPlacesTheCellAgainstThePoint) {
    // A full-width square in a 60 pixel cell; the baseline lies the font's ascent below the top.
    LOGFONT lf{};
    lf.height = 60;
    std::strcpy(lf.faceName, Gothic);
    const double ascent = zp::resolveFont(lf, 1, 96).ascent;
    Canvas measure;
    measure.font(Gothic, 60);
    const DWORD width = GetTextExtent(measure.h, Square, 2);
    const UINT hs[] = {TA_LEFT, TA_CENTER, TA_RIGHT}, vs[] = {TA_TOP, TA_BASELINE, TA_BOTTOM};
    Ink ink[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ink[i][j] = drawn(Gothic, 60, 0, Square, 200, 200, hs[i] | vs[j]);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(ink[0][j].cx - ink[2][j].cx, LOWORD_S(width), 1.5);
        EXPECT_NEAR(ink[1][j].cx, (ink[0][j].cx + ink[2][j].cx) / 2, 1.5);
        EXPECT_GE(ink[0][j].left, 200);
        EXPECT_LE(ink[2][j].right, 200);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ink[i][0].cy - ink[i][2].cy, 60, 1.5);
        EXPECT_NEAR(ink[i][0].cy - ink[i][1].cy, ascent, 1.5);
        EXPECT_GE(ink[i][0].top, 200);
        EXPECT_LE(ink[i][2].bottom, 200);
    }
}

TEST(PaintedText, EscapementTurnsTheBaselineCounterClockwise) {
    // Three flat strokes, 120 x 40 pixels of cell; the cell's top edge lies against the point.
    struct Case {
        int escapement;
        bool wide;
        int left, top, right, bottom; // where the ink must lie
    } cases[] = {{0, true, 200, 200, 320, 240},
                 {900, false, 200, 80, 240, 200},
                 {1800, true, 80, 160, 200, 200},
                 {2700, false, 160, 200, 200, 320}};
    for (const Case& c : cases) {
        std::string s = std::string(Ichi) + Ichi + Ichi;
        Ink ink = drawn(Gothic, 40, c.escapement, s.c_str());
        ASSERT_GT(ink.count, 50) << c.escapement;
        if (c.wide)
            EXPECT_GT(ink.width(), 3 * ink.height()) << c.escapement;
        else
            EXPECT_GT(ink.height(), 3 * ink.width()) << c.escapement;
        EXPECT_GE(ink.left, c.left - 1) << c.escapement;
        EXPECT_GE(ink.top, c.top - 1) << c.escapement;
        EXPECT_LE(ink.right, c.right + 1) << c.escapement;
        EXPECT_LE(ink.bottom, c.bottom + 1) << c.escapement;
    }
}

TEST(PaintedText, VerticalFacesStandJapaneseUprightAndTurnWesternLetters) {
    // Down the column (escapement 2700): the cell lies left of the point, x 240..300, from y 50 down.
    Ink ichi = drawn(VerticalGothic, 60, 2700, Ichi, 300, 50);
    EXPECT_GT(ichi.width(), 3 * ichi.height()); // stays flat: upright
    Ink choon = drawn(VerticalGothic, 60, 2700, Choon, 300, 50);
    EXPECT_GT(choon.height(), 2 * choon.width()); // the long vowel mark runs down the column
    Ink dash = drawn(VerticalGothic, 60, 2700, "-", 300, 50);
    EXPECT_GT(dash.height(), 2 * dash.width()); // a Western letter lies turned
    Ink touten = drawn(VerticalGothic, 60, 2700, Touten, 300, 50);
    EXPECT_GT(touten.cx, 270); // the comma sits in the upper right of its cell
    EXPECT_LT(touten.cy, 80);
    Ink flat = drawn(Gothic, 60, 0, Touten, 240, 50);
    EXPECT_LT(flat.cx, 270); // where the horizontal one sits: lower left
    EXPECT_GT(flat.cy, 80);

    std::string column = std::string(Ichi) + Ichi + Ichi;
    Ink three = drawn(VerticalGothic, 60, 2700, column.c_str(), 300, 50);
    EXPECT_GT(three.height(), 100); // two advances and a stroke
    EXPECT_GE(three.left, 239);
    EXPECT_LE(three.right, 300);
    // With no escapement (angle code 5) the characters lie on their side along the baseline.
    Ink sideways = drawn(VerticalGothic, 60, 0, Ichi, 100, 100);
    EXPECT_GT(sideways.height(), 3 * sideways.width());

    Canvas c;
    c.font(VerticalGothic, -60, 2700);
    EXPECT_NEAR(LOWORD_S(GetTextExtent(c.h, column.c_str(), 6)), 180, 2);
    EXPECT_GT(HIWORD_S(GetTextExtent(c.h, column.c_str(), 6)), 60); // the cell, leading included
}

TEST(PaintedText, VerticalWritingInBothJapaneseFacesLooksAsItShould) {
    const char* const A = "\x82\xa0";       // あ
    const char* const SmallYa = "\x82\xe1"; // ゃ
    const char* const Open = "\x81\x75";    // 「
    struct Faces {
        const char *flat, *vertical;
    } faces[] = {{Mincho, VerticalMincho}, {Gothic, VerticalGothic}};
    for (const Faces& f : faces) {
        // A 60 pixel cell: the column lies left of the point, x 240..300, from y 50 down; the
        // horizontal cell lies right of and below its point, 240..300 by 50..110.
        Canvas c;
        c.font(f.vertical, 60, 2700);
        const int advance = LOWORD_S(GetTextExtent(c.h, A, 2)); // one em
        Ink flat = drawn(f.flat, 60, 0, A, 240, 50);
        Ink upright = drawn(f.vertical, 60, 2700, A, 300, 50);
        ASSERT_GT(upright.count, 300) << f.flat;
        // The same glyph, not turned, its em box centred across the column and filling its advance
        // down the column (the em box of these faces starts at the top of the horizontal cell).
        EXPECT_NEAR(upright.width(), flat.width(), 2) << f.flat;
        EXPECT_NEAR(upright.height(), flat.height(), 2) << f.flat;
        EXPECT_NEAR(upright.cx - 270, flat.cx - (240 + advance / 2.0), 1.5) << f.flat;
        EXPECT_NEAR(upright.cy, flat.cy, 1.5) << f.flat;

        // A small kana moves to the upper right of its place.
        Ink ya = drawn(f.vertical, 60, 2700, SmallYa, 300, 50);
        EXPECT_GT(ya.cx - upright.cx, 3) << f.flat;
        EXPECT_GT(upright.cy - ya.cy, 3) << f.flat;

        // An opening bracket lies across the column, against the character below it.
        Ink open = drawn(f.vertical, 60, 2700, Open, 300, 50);
        EXPECT_GT(open.width(), 2 * open.height()) << f.flat;
        EXPECT_GT(open.cy, upright.cy + 5) << f.flat;
        Ink flatOpen = drawn(f.flat, 60, 0, Open, 240, 50);
        EXPECT_GT(flatOpen.height(), 2 * flatOpen.width()) << f.flat;

        // Characters follow one another down the column, one em apart.
        const std::string two = std::string(A) + A;
        Ink column = drawn(f.vertical, 60, 2700, two.c_str(), 300, 50);
        EXPECT_NEAR(column.height(), upright.height() + advance, 2) << f.flat;
        EXPECT_NEAR(column.width(), upright.width(), 1) << f.flat;
        EXPECT_GE(column.left, 240) << f.flat;
        EXPECT_LE(column.right, 300) << f.flat;
    }
}

TEST(PaintedText, OpaqueBackgroundFillsTheTextCell) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas c;
        c.font("Arial", 50);
        SetBkMode(c.h, mode);
        SetBkColor(c.h, RGB(0, 0, 255));
        c.text(10, 20, "ab");
        const int width = LOWORD_S(GetTextExtent(c.h, "ab", 2));
        Ink blue = inkWhere(c.image(),
                            [](const QColor& q) { return q.blue() > 200 && q.red() < 60 && q.green() < 60; });
        if (mode == TRANSPARENT) {
            EXPECT_EQ(blue.count, 0);
            continue;
        }
        EXPECT_EQ(blue.left, 10);
        EXPECT_EQ(blue.top, 20);
        EXPECT_NEAR(blue.right, 10 + width - 1, 1);
        EXPECT_EQ(blue.bottom, 69);
    }
}

TEST(PaintedText, TextTakesTheTextColourWhateverTheRasterOperation) {
    Canvas c;
    c.font("Arial", 60);
    SetBkMode(c.h, TRANSPARENT);
    SetTextColor(c.h, RGB(255, 0, 0));
    SetROP2(c.h, R2_XORPEN);
    c.text(10, 10, "Red");
    Ink red =
        inkWhere(c.image(), [](const QColor& q) { return q.red() > 200 && q.green() < 60 && q.blue() < 60; });
    Ink other = inkWhere(c.image(), [](const QColor& q) { return q.red() < 150; });
    EXPECT_GT(red.count, 100);
    EXPECT_EQ(other.count, 0);
}

TEST(PaintedText, ExtTextOutFillsAndClipsToItsRectangle) {
    Canvas c;
    c.font(Gothic, 100);
    SetBkMode(c.h, TRANSPARENT);
    SetBkColor(c.h, RGB(0, 255, 0));
    RECT rc{10, 10, 60, 110};
    ExtTextOut(c.h, 10, 10, ETO_OPAQUE | ETO_CLIPPED, &rc, Square, 2, nullptr);
    Ink green = inkWhere(c.image(), [](const QColor& q) { return q.green() > 200 && q.red() < 60; });
    Ink dark = c.ink();
    EXPECT_EQ(green.left, 10);
    EXPECT_EQ(green.right, 59);
    EXPECT_EQ(green.top, 10);
    EXPECT_EQ(green.bottom, 109);
    EXPECT_GT(dark.count, 500);
    EXPECT_LE(dark.right, 59); // the square is cut at the rectangle
}

TEST(PaintedText, PerByteAdvancesSpaceTheCharacters) {
    Canvas c;
    c.font("Arial", 40);
    SetBkMode(c.h, TRANSPARENT);
    const int16_t dx[] = {60, 60};
    ExtTextOut(c.h, 10, 10, 0, nullptr, "ll", 2, dx);
    Ink spaced = c.ink();
    EXPECT_GT(spaced.width(), 58);
    Ink tight = drawn("Arial", 40, 0, "ll", 10, 10);
    EXPECT_LT(tight.width(), 30);
}

TEST(PaintedText, DamagedBytesDrawWithoutHarm) {
    const char* texts[] = {"\x82", "\x85\x20x", "\xff\xfe\x80", "a\x81", "\x82\xa0\x82"};
    for (const char* face : {Gothic, VerticalGothic}) {
        Canvas c;
        c.font(face, 40, face == VerticalGothic ? 2700 : 0);
        for (const char* t : texts) {
            c.text(200, 100, t);
            EXPECT_EQ(HIWORD_S(GetTextExtent(c.h, t, int(std::strlen(t)))), 40) << t;
        }
    }
}

TEST(PaintedText, MeasurementsStayTrueWhileManyFontsAlternate) {
    Canvas c;
    std::vector<DWORD> first;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 12; ++i) {
            c.font(i % 2 ? "Arial" : Mincho, 20 + 3 * i);
            DWORD e = GetTextExtent(c.h, "Label 12", 8);
            if (round == 0)
                first.push_back(e);
            else
                EXPECT_EQ(e, first[i]) << round << " " << i;
        }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(HIWORD_S(first[i]), 20 + 3 * i) << i;
    EXPECT_LT(LOWORD_S(first[1]), LOWORD_S(first[11]));
}

} // namespace
