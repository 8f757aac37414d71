// drawCline: solid lines through the point buffer, Polyline chunks, the pen, and dash patterns.
#include "curve_fixture.h"

#include <cmath>
#include <limits>

namespace {

using namespace zepdll;
using Lines = std::vector<std::vector<int>>;

// ndata is kept apart from x.size() so that a row can pass fewer points than it holds, as
// StrideThreeOfNine passes 9 of ten. nmax1 sizes the point buffer and nmax3 limits one Polyline
// call. The result is 1 when lines were drawn, 0 when there was nothing to draw and 11 when the
// buffer was too small.
struct SolidCase {
    const char* name;
    std::vector<float> x; // y is 0 throughout; device x is x * 10
    int16_t ndata, skip, nmax1, nmax3;
    int16_t result;
    Lines lines;
};
// Googletest finds this by argument-dependent lookup and shows the row's name in a failure instead
// of the bytes of the struct.
void PrintTo(const SolidCase& c, std::ostream* os) { *os << c.name; }

// Every row gets its own recording DC, and TearDown ends its pass, so the limits given to open do
// not carry over to the next row.
class SolidLines : public CurvePass, public ::testing::WithParamInterface<SolidCase> {};

TEST_P(SolidLines, DrawTheDistinctDevicePoints) {
    const SolidCase& c = GetParam();
    ASSERT_EQ(open(c.nmax1, 10, c.nmax3), 0);
    // The extra element in y, and the zero pushed onto x below, give data() a real element to
    // point to in the NoPoints row. ndata does not count them.
    std::vector<float> x = c.x, y(c.x.size() + 1, 0.0f);
    x.push_back(0);
    // The factors are 10 and the offsets 0 on both axes, and kind 0 asks for a solid line, so the
    // two dash lengths at the end play no part.
    EXPECT_EQ(drawCline(x.data(), y.data(), c.ndata, 0, 1, 10, 0, 10, 0, c.skip, 0, 0, 0), c.result);
    // A refused row lists no lines, so this also checks that the points gathered before the buffer
    // ran out are not drawn.
    EXPECT_EQ(polylines(), c.lines);
    // The message belongs to result 11 alone. Results 0 and 1 must both stay silent, so an empty
    // line is not reported as an error.
    if (c.result == 11)
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Memory over in drawCline. (Too many points)"});
    else
        EXPECT_TRUE(msgs.calls.empty());
}

// These give device x 0, 10, ... 90, ten distinct points, so the rows using them can change the
// count, stride or limits without a repeat being dropped.
const std::vector<float> Ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// A point is dropped only when it equals its predecessor on the device: 0.05 becomes 0.5, is cut
// to 0 and vanishes after 0, while 0, 10, 0, 10 stays whole. The buffer must be larger than the
// number of distinct points, so 9 points pass with nmax1 10 and 10 do not. Chunks repeat their
// joining point: with nmax3 4, ten points become 0 to 30, 30 to 60 and 60 to 90.
INSTANTIATE_TEST_SUITE_P(
    Curve, SolidLines,
    ::testing::Values(
        SolidCase{"NoPoints", {}, 0, 1, 100, 100, 0, {}}, SolidCase{"OnePoint", {3}, 1, 1, 100, 100, 0, {}},
        SolidCase{"AllOnOneDevicePoint", {1, 1.02f, 1.09f, 1}, 4, 1, 100, 100, 0, {}},
        SolidCase{"RepeatsDropped", {0, 0.05f, 1, 1.05f, 2}, 5, 1, 100, 100, 1, {alongX({0, 10, 20})}},
        SolidCase{"ReturnsKept", {0, 1, 0, 1}, 4, 1, 100, 100, 1, {alongX({0, 10, 0, 10})}},
        SolidCase{"TruncatedTowardZero",
                  {-0.29f, 0.29f, 0.39f, -0.11f},
                  4,
                  1,
                  100,
                  100,
                  1,
                  {alongX({-2, 2, 3, -1})}},
        SolidCase{"StrideThreeOfTen", Ten, 10, 3, 100, 100, 1, {alongX({0, 30, 60, 90})}},
        SolidCase{"StrideThreeOfNine", Ten, 9, 3, 100, 100, 1, {alongX({0, 30, 60})}},
        SolidCase{"StrideZeroTakenAsOne", {0, 1, 2}, 3, 0, 100, 100, 1, {alongX({0, 10, 20})}},
        SolidCase{"ExactlyTheBufferIsRefused", Ten, 10, 1, 10, 100, 11, {}},
        SolidCase{
            "OneBelowTheBufferIsDrawn", Ten, 9, 1, 10, 100, 1, {alongX({0, 10, 20, 30, 40, 50, 60, 70, 80})}},
        SolidCase{
            "RepeatsDoNotCountAgainstTheBuffer", {0, 0, 0, 0, 1, 1, 1}, 7, 1, 3, 100, 1, {alongX({0, 10})}},
        SolidCase{"EmptyBufferRefusesEverything", {0, 1}, 2, 1, 0, 100, 11, {}},
        SolidCase{"ChunksShareTheirJoins",
                  Ten,
                  10,
                  1,
                  100,
                  4,
                  1,
                  {alongX({0, 10, 20, 30}), alongX({30, 40, 50, 60}), alongX({60, 70, 80, 90})}},
        SolidCase{
            "ChunkWithATail", {0, 1, 2, 3, 4}, 5, 1, 100, 4, 1, {alongX({0, 10, 20, 30}), alongX({30, 40})}},
        SolidCase{"ExactlyOneChunk", {0, 1, 2, 3}, 4, 1, 100, 4, 1, {alongX({0, 10, 20, 30})}},
        SolidCase{
            "ChunkLimitBelowTwoTakenAsTwo", {0, 1, 2}, 3, 1, 100, 1, 1, {alongX({0, 10}), alongX({10, 20})}}),
    [](const auto& info) { return std::string(info.param.name); });

// The offsets differ and the y factor is negative, so swapped axes or a lost sign would show. For
// the last point x is 2.5 * 10 + 5 = 30 and y is -1 * -10 + 100 = 110.
TEST_F(CurvePass, TransformIsAppliedToBothAxes) {
    ASSERT_EQ(open(), 0);
    float x[] = {0, 1, 2.5f}, y[] = {0, 2, -1};
    EXPECT_EQ(drawCline(x, y, 3, 0, 1, 10, 5, -10, 100, 1, 0, 0, 0), 1);
    EXPECT_EQ(polylines(), (Lines{{5, 100, 15, 80, 30, 110}}));
}

// Runs the pen through three outcomes, a drawn line, an empty one and a refused one. The pen that
// was in the DC must come back in each, and the created pen must be out of the DC before it is
// deleted, because GDI does not allow a selected pen to be deleted.
TEST_F(CurvePass, PenIsCreatedSelectedRestoredAndDeleted) {
    HPEN userPen = CreatePen(PS_SOLID, 0, RGB(1, 2, 3));
    SelectObject(dc, userPen);
    ASSERT_EQ(open(), 0);
    // Drops the SelectObject made above from the record, so that calls[0] below is the first call
    // of drawCline.
    clearCalls();
    float x[] = {0, 1}, y[] = {0, 1};
    const int32_t colour = RGB(200, 100, 50);
    EXPECT_EQ(drawCline(x, y, 2, colour, 3, 10, 0, 10, 0, 1, 0, 0, 0), 1);
    EXPECT_EQ(penCalls(),
              (std::vector<std::string>{"SelectObject", "Polyline", "SelectObject", "DeleteObject"}));
    const auto& calls = dev->calls;
    // The handle is copied out because calls refers to the live record, which the later clearCalls
    // empties.
    const HGDIOBJ pen = calls[0].object;
    EXPECT_NE(pen, userPen);
    // The recorder keeps the pen's attributes with the Polyline call, so they can still be read
    // after the pen itself is gone.
    auto line = dev->named("Polyline").at(0);
    EXPECT_EQ(line.pen.color, COLORREF(colour));
    EXPECT_EQ(line.pen.width, 3);
    EXPECT_EQ(line.pen.style, PS_SOLID);
    // Index 1 is the second selection, the one that puts the caller's pen back.
    EXPECT_EQ(dev->named("SelectObject").at(1).object, userPen);
    EXPECT_EQ(dev->named("DeleteObject").at(0).object, pen);

    // Nothing to draw: the pen still comes and goes.
    clearCalls();
    EXPECT_EQ(drawCline(x, y, 0, colour, 3, 10, 0, 10, 0, 1, 0, 0, 0), 0);
    EXPECT_EQ(penCalls(), (std::vector<std::string>{"SelectObject", "SelectObject", "DeleteObject"}));

    // Refused: restored and deleted all the same.
    clearCalls();
    // Two distinct points fill a buffer of 2 exactly, which is already a refusal. This open also
    // replaces the pass above without a drawCend between them.
    ASSERT_EQ(open(2, 10, 10), 0);
    EXPECT_EQ(drawCline(x, y, 2, colour, 3, 10, 0, 10, 0, 1, 0, 0, 0), 11);
    EXPECT_EQ(penCalls(), (std::vector<std::string>{"SelectObject", "SelectObject", "DeleteObject"}));
    drawCend();
    DeleteObject(userPen);
}

TEST_F(CurvePass, OnAMetafileTheStockPenIsSelectedBack) {
    HPEN userPen = CreatePen(PS_SOLID, 0, RGB(1, 2, 3));
    SelectObject(dc, userPen);
    // Set before the pass is opened. The flag is global and outlives the test, so TearDown sets it
    // back to 0.
    prtflag = 2;
    ASSERT_EQ(open(), 0);
    clearCalls();
    float x[] = {0, 1}, y[] = {0, 1};
    // Kind 1 with dashes of 100 covers the short line in one dash. The result is 0 because dashed
    // lines return 0 even when they draw.
    EXPECT_EQ(drawCline(x, y, 2, 0, 1, 10, 0, 10, 0, 1, 1, 100, 100), 0);
    auto selects = dev->named("SelectObject");
    // An assertion rather than an expectation, since the lines below index both entries.
    ASSERT_EQ(selects.size(), 2u);
    // The DC held userPen before the call, so finding the stock pen here shows that the earlier
    // pen was not the one put back.
    EXPECT_EQ(selects[1].object, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dev->named("DeleteObject").at(0).object, selects[0].object);
    DeleteObject(userPen);
}

// The lengths are in world units and the expected lines in device units, ten times as large. leng1
// is the long dash. leng2 is the gap and, in kinds 2 and 3, the length of the short dashes as
// well.
struct DashCase {
    const char* name;
    std::vector<float> x, y; // device points are world * 10
    int16_t kind;
    float leng1, leng2;
    Lines lines;
};
void PrintTo(const DashCase& c, std::ostream* os) { *os << c.name; }

class Dashes : public CurvePass, public ::testing::WithParamInterface<DashCase> {};

// The default open leaves room for 1000 points in both the buffer and a Polyline, so a break in
// the lines can come only from the dash pattern.
TEST_P(Dashes, CutByWorldLength) {
    const DashCase& c = GetParam();
    ASSERT_EQ(open(), 0);
    std::vector<float> x = c.x, y = c.y;
    // Dashed drawing returns 0 with lines on the device, unlike the solid case, which returns 1.
    EXPECT_EQ(
        drawCline(x.data(), y.data(), int16_t(x.size()), 0, 1, 10, 0, 10, 0, 1, c.kind, c.leng1, c.leng2), 0);
    EXPECT_EQ(polylines(), c.lines);
    EXPECT_TRUE(msgs.calls.empty());
}

// ChainFourOne draws 4, skips 1, draws 1, skips 1 and starts again, which gives 0 to 40, 50 to 60
// and 70 to 110. Diagonal shows that length is measured along the line: from (0, 0) to (9, 12) is
// 15, so a dash of 5 ends at (3, 4), device 30, 40. A negative kind uses leng1 for the gap too, so
// the 7 has no effect.
INSTANTIATE_TEST_SUITE_P(
    Curve, Dashes,
    ::testing::Values(
        DashCase{
            "DashGapOfOne", {0, 5}, {0, 0}, 1, 1, 1, {alongX({0, 10}), alongX({20, 30}), alongX({40, 50})}},
        DashCase{
            "ChainFourOne", {0, 12}, {0, 0}, 2, 4, 1, {alongX({0, 40}), alongX({50, 60}), alongX({70, 110})}},
        DashCase{"TwoDotChain",
                 {0, 12},
                 {0, 0},
                 3,
                 3,
                 1,
                 {alongX({0, 30}), alongX({40, 50}), alongX({60, 70}), alongX({80, 110})}},
        DashCase{"DashOverSeveralPoints", {0, 1, 2, 4}, {0, 0, 0, 0}, 1, 3, 1, {alongX({0, 10, 20, 30})}},
        DashCase{"PatternLongerThanTheLine", {0, 1, 2}, {0, 1, 0}, 1, 100, 100, {{0, 0, 10, 10, 20, 0}}},
        DashCase{"EqualWorldPointsChangeNothing",
                 {0, 0, 5, 5},
                 {0, 0, 0, 0},
                 1,
                 1,
                 1,
                 {alongX({0, 10}), alongX({20, 30}), alongX({40, 50})}},
        DashCase{"SegmentsEndingOnElementEnds",
                 {0, 1, 2, 3},
                 {0, 0, 0, 0},
                 1,
                 1,
                 1,
                 {alongX({0, 10}), alongX({20, 30})}},
        DashCase{"Diagonal", {0, 9}, {0, 12}, 1, 5, 5, {{0, 0, 30, 40}, {60, 80, 90, 120}}},
        DashCase{"NegativeKindUsesTheFirstLength",
                 {0, 5},
                 {0, 0},
                 -1,
                 1,
                 7,
                 {alongX({0, 10}), alongX({20, 30}), alongX({40, 50})}},
        DashCase{"EndingInAGapDrawsNothingMore", {0, 1.5f}, {0, 0}, 1, 1, 1, {alongX({0, 10})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurvePass, EveryLineStartsWithAFullDash) {
    ASSERT_EQ(open(), 0);
    float x1[] = {0, 1.5f}, y1[] = {0, 0}; // ends half-way through a gap
    // The dash takes 0 to 1 and half of the gap is left at 1.5. If that rest were carried over,
    // the next line would begin its first dash at device x 5 instead of 0.
    drawCline(x1, y1, 2, 0, 1, 10, 0, 10, 0, 1, 1, 1, 1);
    clearCalls();
    float x2[] = {0, 5}, y2[] = {0, 0};
    drawCline(x2, y2, 2, 0, 1, 10, 0, 10, 0, 1, 1, 1, 1);
    EXPECT_EQ(polylines(), (Lines{alongX({0, 10}), alongX({20, 30}), alongX({40, 50})}));
}

TEST_F(CurvePass, LongDashIsChunkedAndCutAtTheBuffer) {
    // The dash of 100 outlasts the line of 6, so its seven points form one run. With nmax3 4 the
    // run is split after 30, and 30 starts the second chunk.
    ASSERT_EQ(open(1000, 10, 4), 0);
    float x[] = {0, 1, 2, 3, 4, 5, 6}, y[] = {0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(drawCline(x, y, 7, 0, 1, 10, 0, 10, 0, 1, 1, 100, 1), 0);
    EXPECT_EQ(polylines(), (Lines{alongX({0, 10, 20, 30}), alongX({30, 40, 50, 60})}));

    // A dash that would need more than the buffer keeps its first points, silently.
    clearCalls();
    // Seven points meet a buffer of 5. A solid line would be refused with 11 here, but a dash
    // draws the five points it holds and returns 0.
    ASSERT_EQ(open(5, 10, 100), 0);
    EXPECT_EQ(drawCline(x, y, 7, 0, 1, 10, 0, 10, 0, 1, 1, 100, 1), 0);
    EXPECT_EQ(polylines(), (Lines{alongX({0, 10, 20, 30, 40})}));
    EXPECT_TRUE(msgs.calls.empty());
}

// Patterns and points that have no sound meaning must still end, draw nothing wild and keep the pen.
TEST_F(CurvePass, DegeneratePatternsEnd) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row could keep a loop over pattern elements from advancing. Zero lengths cover no
    // distance, and comparisons with a NaN are false. Near 1e8 neighbouring floats are 8 apart, so
    // adding a dash of 1 changes nothing.
    struct Case {
        const char* name;
        std::vector<float> x;
        int16_t kind;
        float leng1, leng2;
    } cases[] = {
        {"ZeroLengths", {0, 1, 2}, 1, 0, 0},
        {"ZeroGap", {0, 5}, 2, 1, 0},
        {"NegativeLengths", {0, 1, 2}, 2, -1, -3},
        {"LengthsNoNumber", {0, 1, 2}, 1, nan, nan},
        {"PointNoNumber", {0, nan, 2, 3}, 1, 0.5f, 0.5f},
        {"PointInfinite", {0, inf, 2, 3}, 1, 0.5f, 0.5f},
        {"PatternBelowFloatResolution", {1e8f, 1.0001e8f, 1.0002e8f}, 1, 1, 1},
        {"HugeKind", {0, 1, 2}, 32767, 0, 0},
    };
    ASSERT_EQ(open(), 0);
    for (const Case& c : cases) {
        clearCalls();
        std::vector<float> y(c.x.size(), 0.0f);
        std::vector<float> x = c.x;
        // The factor 1e-4 keeps the resolution row inside 16-bit device range: 1e8 becomes about
        // 10000. Reaching the check at all shows that the call ended.
        EXPECT_EQ(drawCline(x.data(), y.data(), int16_t(x.size()), 0, 1, 1e-4f, 0, 1, 0, 1, c.kind, c.leng1,
                            c.leng2),
                  0)
            << c.name;
        // One deletion per row shows that the pen was cleaned up exactly once, whatever the
        // pattern did.
        EXPECT_EQ(dev->named("DeleteObject").size(), 1u) << c.name;
    }
}

// Calls the dash steps directly, because the state it needs, a covered length equal to the
// element's length on a segment of no length, is hard to reach through drawCline.
TEST_F(CurvePass, DashCutPointOfZeroLengthSegmentIsThePointItself) {
    ASSERT_EQ(open(), 0);
    // drawCline takes the transform as arguments. Bypassing it means setting these globals by hand
    // before linestart.
    xmul = ymul = 10;
    xadd = yadd = 0;
    linestart();
    drawlines(1, 1, 1, 0, 1, 1);
    // Nothing of the element is left and the next point equals the last, so a cut point found by
    // proportion would divide 0 by 0.
    rold = 1; // a covered length that rounded up to the element's length
    drawlines(1, 1, 1, 1, 1, 1);
    lineend();
    // A NaN compares unequal to everything, so these two checks would fail if the division had
    // gone through.
    EXPECT_EQ(xold, 1.0f);
    EXPECT_EQ(yold, 1.0f);
    // The element still ends, although the segment had no length, and the pattern moves on from
    // the dash.
    EXPECT_EQ(bwflag, 0);
    EXPECT_TRUE(polylines().empty()); // the dash ended where it began
}

} // namespace
