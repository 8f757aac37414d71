// Drawing and measuring in twips: the texts and positions handed to TextOut, the font left in the DC,
// and the measured sizes with the printer's exchange for vertical text.
#include "text_support.h"

#include "handles.h"

#include <cmath>
#include <limits>

using namespace texttest;

namespace {

// A device whose vertical resolution differs from its horizontal one; it keeps the text positions.
class TwoResolutions final : public zp::Device {
public:
    // One entry for each textOut call, in call order, as x then y in the units the device
    // receives.
    std::vector<std::pair<int, int>> positions;
    // The two resolutions differ by a factor of two, so a result scaled by the wrong axis is off
    // by that factor and can't pass by chance. Any other index answers 0.
    int caps(int index) const override { return index == LOGPIXELSX ? 200 : index == LOGPIXELSY ? 100 : 0; }
    void polyline(const zp::DcState&, const POINT*, int) override {}
    void polygon(const zp::DcState&, const POINT*, int) override {}
    void polyPolygon(const zp::DcState&, const POINT*, const int16_t*, int) override {}
    void rectangle(const zp::DcState&, int, int, int, int) override {}
    void roundRect(const zp::DcState&, int, int, int, int, int, int) override {}
    void ellipse(const zp::DcState&, int, int, int, int) override {}
    void arc(const zp::DcState&, zp::ArcKind, int, int, int, int, int, int, int, int) override {}
    void setPixel(const zp::DcState&, int, int, COLORREF) override {}
    void patBlt(const zp::DcState&, int, int, int, int, DWORD) override {}
    void textOut(const zp::DcState&, int x, int y, UINT, const RECT*, const char*, int,
                 const int16_t*) override {
        positions.emplace_back(x, y);
    }
    // The size is fixed at 100 wide (low word) by 50 high (high word) whatever the text or font,
    // so expected twips depend on the resolution alone.
    DWORD textExtent(const zp::DcState&, const char*, int) override { return MAKELONG(100, 50); }
};

// The trailing underscore keeps the fixture's name apart from the TextOut call.
class TextOut_ : public TextEngine {};

// A position becomes twips * resolution / 1440 with the fraction dropped: at 96 per inch, -20
// gives -1.33 and so -1, and 29.9 gives 1.99 and so 1. Results past 16 bits wrap, so 66666 arrives
// as 1130, and NaN or infinity arrives as 0.
TEST_F(TextOut_, PositionsAreTwipsAtTheHorizontalResolutionTruncated) {
    struct Case {
        int dpi;
        int16_t kind;
        float x, y;
        int dx, dy;
    } cases[] = {
        {96, 0, 1440, 720, 96, 48},
        {96, 0, -10, 0, 0, 0}, // toward zero
        {96, 0, -20, 29.9f, -1, 1},
        {600, 1, 1440, 2880, 600, 1200},
        {96, 2, 1440, 720, 576, 288},                          // a metafile: 576 per inch
        {96, 0, 1e6f, -1e6f, 66666 - 65536, -(66666 - 65536)}, // the low 16 bits
        {96, 0, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0, 0},
    };
    for (const Case& c : cases) {
        for (bool cached : {false, true}) {
            RecordingDc dc(c.dpi);
            // The device kind is set before either variant runs, because the uncached call scales
            // by it too: kind 2 expects 576 per inch although the DC reports 96.
            printstrCinit(dc.h, c.kind, 0);
            auto draw = cached ? printstrCD : printstrC;
            draw(dc.h, cs("ab"), c.x, c.y, cs("Arial"), 0, 240, 0);
            auto outs = dc.named("TextOut");
            ASSERT_EQ(outs.size(), 1u);
            EXPECT_EQ(outs[0].args[0], c.dx) << c.x << " " << c.kind << " cached " << cached;
            EXPECT_EQ(outs[0].args[1], c.dy) << c.y << " " << c.kind << " cached " << cached;
            printstrCend();
        }
    }
}

TEST_F(TextOut_, YIsScaledWithTheHorizontalResolutionToo) {
    auto owned = std::make_unique<TwoResolutions>();
    // The DC takes ownership of the device below, so this plain pointer is the way to read the
    // positions afterwards. It must not be used once the DC is deleted.
    TwoResolutions* dev = owned.get();
    HDC dc = zp::createDC(std::move(owned));
    printstrC(dc, cs("a"), 1440, 1440, cs("Arial"), 0, 240, 0);
    ASSERT_EQ(dev->positions.size(), 1u);
    // 1440 twips are one inch, so y comes out as 200. Scaling by the vertical resolution would
    // give 100.
    EXPECT_EQ(dev->positions[0], std::make_pair(200, 200));
    int32_t height = 0;
    EXPECT_EQ(gettextsizeC(dc, cs("a"), cs("Arial"), 0, 240, 0, &height), 720); // 100 of 200 per inch
    // The 50 units of height are also divided by 200 per inch: 50 * 1440 / 200 = 360, where the
    // vertical resolution would give 720.
    EXPECT_EQ(height, 360);
    DeleteDC(dc);
}

TEST_F(TextOut_, TheTextBytesReachTextOutUnchanged) {
    RecordingDc dc;
    const char* texts[] = {"Voltage / V", "\x93\x64\x88\xb3\x81\x69\x82\x75\x81\x6a", "", "\xb1\xb2\xb3"};
    printstrCinit(dc.h, 0, 0);
    for (const char* t : texts) {
        printstrC(dc.h, cs(t), 0, 0, cs(Mincho), 0, 240, 0);
        printstrCD(dc.h, cs(t), 0, 0, cs(Mincho), 0, 240, 0);
    }
    auto outs = dc.named("TextOut");
    // Four texts, each drawn by both variants, make eight calls. The empty text still produces
    // one. The variants alternate, so outs 2 and 3 both belong to texts[1].
    ASSERT_EQ(outs.size(), 8u);
    for (size_t i = 0; i < outs.size(); ++i) EXPECT_EQ(outs[i].text, texts[i / 2]) << i;
    printstrCend();
}

TEST_F(TextOut_, TheUncachedCallsLeaveTheDcWithItsFont) {
    for (bool measure : {false, true}) {
        RecordingDc dc;
        HFONT before = CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Before");
        SelectObject(dc.h, before);
        // Counted after the caller's font exists, so an equal count later means the call released
        // every handle it made.
        const int handles = zp::handleCount();
        int32_t h = 0;
        if (measure)
            gettextsizeC(dc.h, cs("a"), cs("Arial"), 0, 240, 0, &h);
        else
            printstrC(dc.h, cs("a"), 0, 0, cs("Arial"), 0, 240, 0);
        EXPECT_EQ(dc.font(), before);
        EXPECT_EQ(zp::handleCount(), handles);
        // Exactly one object is deleted, and it isn't the font the caller had selected.
        ASSERT_EQ(dc.named("DeleteObject").size(), 1u);
        EXPECT_NE(dc.named("DeleteObject")[0].object, before);

        // On a metafile the stock system font goes back instead.
        setprtflagC(2, 0);
        if (measure)
            gettextsizeC(dc.h, cs("a"), cs("Arial"), 0, 240, 0, &h);
        else
            printstrC(dc.h, cs("a"), 0, 0, cs("Arial"), 0, 240, 0);
        EXPECT_EQ(dc.font(), GetStockObject(SYSTEM_FONT));
        // The kind outlives the DC, so it goes back to 0 here. Otherwise the second pass would
        // start as a metafile and its first check would find the stock font.
        setprtflagC(0, 0);
        DeleteObject(before);
    }
}

TEST_F(TextOut_, TheCachedFontIsSelectedOnceAndStaysSelected) {
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    printstrCD(dc.h, cs("a"), 0, 0, cs("Arial"), 0, 240, 0);
    printstrCD(dc.h, cs("b"), 100, 0, cs("Arial"), 0, 240, 0);
    int32_t h = 0;
    gettextsizeCD(dc.h, cs("c"), cs("Arial"), 0, 240, 0, &h);
    // Face, size and angle are the same in all three calls, so the measuring call also reuses the
    // font selected by the first print.
    EXPECT_EQ(dc.named("SelectObject").size(), 1u);
    EXPECT_EQ(dc.named("TextOut").size(), 2u);
    EXPECT_TRUE(dc.named("DeleteObject").empty());
    EXPECT_EQ(dc.font(), zepdll::fontentry[0].hFontA);
    printstrCend();
}

TEST_F(TextOut_, MeasuredSizesExchangeOnlyForVerticalTextOnAPrinterWithTheFlag) {
    // The recording device measures each byte half the font height wide: at 600 per inch, 240 twips
    // are 100 pixels, so "abcd" is 200 x 100 pixels, 480 x 240 twips.
    struct Case {
        int16_t kind, angle, rev;
        bool exchanged;
    } cases[] = {
        {1, 1, 1, true},  {1, 3, 1, true},   {1, 4, 1, true},  {1, 6, 1, true},  {1, 0, 1, false},
        {1, 2, 1, false}, {1, 5, 1, false},  {1, 7, 1, false}, {1, 9, 1, false}, // exactly the four codes
        {1, 1, 0, false}, {1, 1, -1, false},                                     // the flag is exactly 1
        {0, 1, 1, false}, {2, 1, 1, false},
    };
    for (const Case& c : cases) {
        for (bool cached : {false, true}) {
            RecordingDc dc(600);
            printstrCinit(dc.h, c.kind, c.rev);
            auto measure = cached ? gettextsizeCD : gettextsizeC;
            // No case expects -1, so a height that is never written fails the check.
            int32_t height = -1;
            int32_t width = measure(dc.h, cs("abcd"), cs("Arial"), 0, 240, c.angle, &height);
            const int w = 480, h = 240;
            EXPECT_EQ(width, c.exchanged ? h : w)
                << c.kind << " " << c.angle << " " << c.rev << " " << cached;
            EXPECT_EQ(height, c.exchanged ? w : h)
                << c.kind << " " << c.angle << " " << c.rev << " " << cached;
            printstrCend();
        }
    }
}

// Fractions are dropped on the way to pixels and again on the way back, so a font of 200 twips
// measures 195. At 96 per inch a pixel is exactly 15 twips; 7 per inch doesn't divide 1440, which
// brings out the second truncation.
TEST_F(TextOut_, DeviceLengthsBecomeTwipsTruncated) {
    RecordingDc dc(96);
    int32_t height = 0;
    // 200 twips: 13 pixels high (13.3); "abc" 19 pixels wide: 285 twips; 13 pixels: 195 twips.
    EXPECT_EQ(gettextsizeC(dc.h, cs("abc"), cs("Arial"), 0, 200, 0, &height), 285);
    EXPECT_EQ(height, 195);
    RecordingDc odd(7);
    // 1440 twips at 7 per inch: 7 pixels high; "a" 3 pixels: 617.1 twips, 7 pixels: 1440.
    EXPECT_EQ(gettextsizeC(odd.h, cs("a"), cs("Arial"), 0, 1440, 0, &height), 617);
    EXPECT_EQ(height, 1440);
}

// With a null DC the height is still written, as 0 in place of the -1, and the text, face and
// height pointers may themselves be null.
TEST_F(TextOut_, ADcWithoutAResolutionMeasuresNothing) {
    int32_t height = -1;
    EXPECT_EQ(gettextsizeC(0, cs("abc"), cs("Arial"), 0, 240, 0, &height), 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(printstrC(0, cs("abc"), 10, 10, cs("Arial"), 0, 240, 0), 0);
    EXPECT_EQ(gettextsizeC(0, nullptr, nullptr, 0, 240, 0, nullptr), 0);
}

TEST_F(TextOut_, SetprtflagChangesTheDeviceKindOnly) {
    RecordingDc dc;
    printstrCinit(dc.h, 0, 0);
    printstrCD(dc.h, cs("a"), 0, 0, cs("Arial"), 0, 240, 0);
    const HFONT cached = zepdll::fontentry[0].hFontA;
    // The first print has already logged calls. Clearing them lets the empty check below speak for
    // setprtflagC alone.
    dc.dev->calls.clear();
    EXPECT_EQ(setprtflagC(1, 1), 0);
    EXPECT_EQ(zepdll::prtflag, 1);
    EXPECT_EQ(zepdll::textsizerev, 1);
    EXPECT_EQ(zepdll::ahDC, dc.h);
    EXPECT_EQ(zepdll::fontentry[0].hFontA, cached);
    EXPECT_EQ(zepdll::selfont, 0);
    EXPECT_TRUE(dc.dev->calls.empty());
    printstrCend();
}

} // namespace
