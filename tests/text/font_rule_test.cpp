// The font that the text engine makes from a face, style bits, a size in twips and an angle code, as
// TextOut sees it selected.
#include "text_support.h"

using namespace texttest;

namespace {

class FontRule : public TextEngine {
protected:
    // The font selected when printstrC drew, on a DC of the given resolution and device kind.
    static LOGFONT fontOf(int dpi, int16_t kind, const char* face, int16_t bold, int16_t size,
                          int16_t angle) {
        // printstrC works without the cache and takes the device kind from setprtflagC, which is
        // set back to 0 so that no later case inherits it.
        RecordingDc dc(dpi);
        setprtflagC(kind, 0);
        printstrC(dc.h, cs("x"), 0, 0, cs(face), bold, size, angle);
        setprtflagC(0, 0);
        auto outs = dc.named("TextOut");
        // A function that returns a value cannot use ASSERT_EQ, so the size is checked here and an
        // empty list is guarded against below.
        EXPECT_EQ(outs.size(), 1u);
        return outs.empty() ? LOGFONT{} : outs[0].font;
    }
};

// The height is size * resolution / 1440, cut to a whole number, as an inch has 1440 twips. 200
// twips at 600 per inch give 83.3, so 83; on a metafile 200 * 576 / 1440 is 80.
TEST_F(FontRule, HeightComesFromTwipsAtTheHorizontalResolution) {
    struct Case {
        int dpi;
        int16_t kind, size, height;
    } cases[] = {
        {96, 0, 240, 16},      {96, 0, 100, 6}, // 6.67 truncated
        {600, 1, 200, 83},     {600, 1, 240, 100},
        {600, 2, 200, 80},     {96, 2, 240, 96}, // a metafile has 576 per inch whatever the DC says
        {300, 1, 32767, 6826},                   // no 16-bit overflow on the way
    };
    for (const Case& c : cases) {
        LOGFONT lf = fontOf(c.dpi, c.kind, "Arial", 0, c.size, 0);
        EXPECT_EQ(lf.height, c.height) << c.dpi << " " << c.kind << " " << c.size;
        EXPECT_EQ(lf.width, 0);
    }
}

// Bit 0 gives weight 700 and bit 1 italic. Higher bits are ignored, so 4 is plain, while -1 has
// both low bits set and gives bold italic.
TEST_F(FontRule, StyleBitsGiveWeightAndItalicOnly) {
    struct Case {
        int16_t bold;
        int weight;
        int italic;
    } cases[] = {{0, 400, 0}, {1, 700, 0}, {2, 400, 1}, {3, 700, 1}, {4, 400, 0}, {-1, 700, 1}};
    for (const Case& c : cases) {
        LOGFONT lf = fontOf(96, 0, "Arial", c.bold, 240, 0);
        EXPECT_EQ(lf.weight, c.weight) << c.bold;
        EXPECT_EQ(lf.italic, c.italic) << c.bold;
        EXPECT_EQ(lf.underline, 0);
        EXPECT_EQ(lf.strikeOut, 0);
        EXPECT_EQ(lf.outPrecision + lf.clipPrecision + lf.quality + lf.pitchAndFamily, 0);
    }
}

// Character set 128 is Shift-JIS. The names are compared exactly and with case, so "system" and
// the proportional Mincho face get 0.
TEST_F(FontRule, OnlyTheThreeNamedFacesTakeTheShiftJisSet) {
    struct Case {
        const char* face;
        int charSet;
    } cases[] = {{Mincho, 128},
                 {Gothic, 128},
                 {"System", 128},
                 {"system", 0},
                 {"Times New Roman", 0},
                 {"Arial", 0},
                 {"\x82\x6c\x82\x72\x20\x82\x6f\x96\xbe\x92\xa9", 0}, // ＭＳ Ｐ明朝
                 {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(fontOf(96, 0, c.face, 0, 240, 0).charSet, c.charSet) << c.face;
}

// The two low bits count quarter turns in tenths of a degree. Bit 2 selects the vertical face,
// whose name begins with @, and adds 2700. Code 6 gives 1800 + 2700 = 4500, a full turn more than
// 900. Bits above bit 2 have no effect, so 12 acts as 4.
TEST_F(FontRule, AngleCodesTurnTheBaselineAndChooseTheVerticalFace) {
    struct Case {
        int16_t angle;
        int escapement;
        bool vertical;
    } cases[] = {{0, 0, false}, {1, 900, false}, {2, 1800, false}, {3, 2700, false}, {4, 2700, true},
                 {5, 0, true},  {6, 900, true},  {7, 1800, true},  {12, 2700, true}, {9, 900, false}};
    for (const Case& c : cases) {
        LOGFONT lf = fontOf(96, 0, Mincho, 0, 240, c.angle);
        EXPECT_EQ(lf.escapement, c.escapement) << c.angle;
        EXPECT_EQ(lf.orientation, c.escapement) << c.angle;
        EXPECT_EQ(faceOf(lf), c.vertical ? std::string("@") + Mincho : std::string(Mincho)) << c.angle;
        // The character set follows the face that was asked for, so the added @ does not change
        // it.
        EXPECT_EQ(lf.charSet, 128) << c.angle;
    }
}

// Every part of the rule is combined in one request through the cache: 200 twips at 600 per inch,
// bold italic, and a vertical face turned by 2700.
TEST_F(FontRule, TheCacheUsesTheSameRuleOnItsDc) {
    RecordingDc dc(600);
    printstrCinit(dc.h, 1, 0);
    printstrCD(dc.h, cs("x"), 0, 0, cs(Gothic), 3, 200, 4);
    auto outs = dc.named("TextOut");
    ASSERT_EQ(outs.size(), 1u);
    EXPECT_EQ(outs[0].font.height, 83);
    EXPECT_EQ(outs[0].font.weight, 700);
    EXPECT_EQ(outs[0].font.italic, 1);
    EXPECT_EQ(outs[0].font.escapement, 2700);
    EXPECT_EQ(faceOf(outs[0].font), std::string("@") + Gothic);
    printstrCend();
}

} // namespace
