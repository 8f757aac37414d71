// The drawing pass: its blocks, its refusals and their messages, the transform, drawCcalc.
#include "curve_fixture.h"

#include <cmath>
#include <limits>

namespace {

using namespace zepdll;

TEST_F(CurvePass, OpenLocksBothBlocksAndEndFreesThem) {
    // Counts are compared with this baseline, so blocks that were already outstanding do not
    // disturb the test.
    const int blocks = zp::kernelBlocksOutstanding();
    ASSERT_EQ(open(100, 50, 20), 0);
    EXPECT_EQ(ahDC, dc);
    EXPECT_EQ(ahWnd, OwnerWindow);
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks + 2);
    ASSERT_NE(hGMem, 0);
    ASSERT_NE(hcworkMem, 0);
    // Both blocks hold one element more than asked for: 101 of 4 bytes for the points and 51 of 20
    // bytes for the work area.
    EXPECT_EQ(GlobalSize(hGMem), 101u * 4);
    EXPECT_EQ(GlobalSize(hcworkMem), 51u * 20);
    // The low byte of GlobalFlags is the lock count, so 1 means locked once and still locked while
    // the pass is open.
    EXPECT_EQ(GlobalFlags(hGMem), 1u);
    EXPECT_EQ(GlobalFlags(hcworkMem), 1u);

    drawCend();
    // The handles are set to zero along with the release, which lets the second drawCend below
    // find nothing to free. TearDown relies on this, as it ends the pass again.
    EXPECT_EQ(hGMem, 0);
    EXPECT_EQ(hcworkMem, 0);
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks);
    drawCend(); // a second end does nothing
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks);
    EXPECT_TRUE(msgs.calls.empty());
}

TEST_F(CurvePass, DrawingWithoutAPassReturns10AndTouchesNothing) {
    drawCend(); // without a preceding drawCinit
    float x[] = {0, 1, 2}, y[] = {0, 1, 0};
    EXPECT_EQ(drawCline(x, y, 3, 0, 1, 1, 0, 1, 0, 1, 0, 0, 0), 10);
    EXPECT_EQ(drawCcurve(x, y, 3, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0.1f, 0, 0, 0, 0), 10);
    // The second half repeats the refusal after a finished pass, so stale pointers or handles from
    // it must not count as an open one.
    ASSERT_EQ(open(), 0);
    drawCend();
    EXPECT_EQ(drawCline(x, y, 3, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1), 10);
    EXPECT_TRUE(dev->calls.empty()); // no pen was created or selected
    // The refusal is told by the result alone, even though the pass before it was opened with
    // messages on.
    EXPECT_TRUE(msgs.calls.empty());
}

TEST_F(CurvePass, PassWithoutWorkAreaDrawsLinesOnly) {
    const int blocks = zp::kernelBlocksOutstanding();
    // A work area of 0 is a valid request, not a failure: only the point buffer is allocated and
    // hcworkMem stays 0.
    ASSERT_EQ(open(100, 0, 100), 0);
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks + 1);
    EXPECT_EQ(hcworkMem, 0);
    float x[] = {0, 1, 2}, y[] = {0, 1, 0};
    EXPECT_EQ(drawCline(x, y, 3, 0, 1, 10, 0, 10, 0, 1, 0, 0, 0), 1);
    // Two points need no spline, so the curve is drawn as a line without the work area. The third
    // point in the next call makes the work area necessary, and the call returns 10 with the
    // message.
    EXPECT_EQ(drawCcurve(x, y, 2, 0, 1, 1, 1, 0, 0, 10, 0, 10, 0, 0.1f, 0, 0, 0, 0), 1);
    EXPECT_EQ(drawCcurve(x, y, 3, 0, 1, 1, 1, 0, 0, 10, 0, 10, 0, 0.1f, 0, 0, 0, 0), 10);
    // One Polyline comes from drawCline and one from the two-point curve. The refused curve adds
    // none.
    EXPECT_EQ(polylines().size(), 2u);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Memory over in drawCurve."});
    drawCend();
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks);
}

struct InitFailure {
    const char* name;
    // The rows set this one byte short of a need. 403 misses the 404 bytes of the point buffer,
    // and 404 + 1019 lets that buffer through but misses the 1020 of the work area, so the first
    // block has to be given back.
    long long bytesAllowed; // beyond what is outstanding; negative: no limit
    bool lockFails;
    int16_t n1, n2, n3;
};
void PrintTo(const InitFailure& c, std::ostream* os) { *os << c.name; }

class InitFailures : public CurvePass, public ::testing::WithParamInterface<InitFailure> {};

TEST_P(InitFailures, Return10WithTheMessageAndLeaveNoPass) {
    const InitFailure& f = GetParam();
    const long long bytes = zp::kernelBytesOutstanding();
    const int blocks = zp::kernelBlocksOutstanding();
    // The limit is an absolute total, so what is already outstanding is added to the allowance.
    if (f.bytesAllowed >= 0) zp::kernelSetAllocationLimit(bytes + f.bytesAllowed);
    zp::kernelSetLockFailure(f.lockFails);

    EXPECT_EQ(open(f.n1, f.n2, f.n3), 10);
    EXPECT_EQ(hGMem, 0);
    EXPECT_EQ(hcworkMem, 0);
    // Blocks and bytes are both compared, so a block left behind by a half-finished open would be
    // noticed.
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks);
    EXPECT_EQ(zp::kernelBytesOutstanding(), bytes);
    ASSERT_EQ(msgs.calls.size(), 1u);
    EXPECT_EQ(msgs.calls[0].text, "Memory over in drawCinit");
    EXPECT_EQ(msgs.calls[0].owner, OwnerWindow);
    EXPECT_FALSE(msgs.calls[0].hasCaption);
    EXPECT_EQ(msgs.calls[0].type, MB_OK);

    // The limits are lifted first, so the 10 from drawCline can come only from the missing pass
    // and not from a failing allocation.
    zp::kernelSetAllocationLimit(-1);
    zp::kernelSetLockFailure(false);
    float x[] = {0, 1}, y[] = {0, 1};
    EXPECT_EQ(drawCline(x, y, 2, 0, 1, 10, 0, 10, 0, 1, 0, 0, 0), 10);

    // Silently, the same result.
    msgs.calls.clear();
    // The same failure is set up again, now with mes 0, which must change the message and nothing
    // else.
    if (f.bytesAllowed >= 0) zp::kernelSetAllocationLimit(bytes + f.bytesAllowed);
    zp::kernelSetLockFailure(f.lockFails);
    EXPECT_EQ(open(f.n1, f.n2, f.n3, 0), 10);
    EXPECT_TRUE(msgs.calls.empty());
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks);
}

// The work area must fit in 16 bits: 3276 entries need 3277 * 20 = 65540 bytes, just over 65535.
// With 32767 the size is 655360, whose low 16 bits are 0, so a size cut to 16 bits would look
// empty instead of too large.
INSTANTIATE_TEST_SUITE_P(Curve, InitFailures,
                         ::testing::Values(InitFailure{"PointBufferNotAvailable", 403, false, 100, 50, 10},
                                           InitFailure{"WorkAreaNotAvailable", 404 + 1019, false, 100, 50,
                                                       10},
                                           InitFailure{"NotLockable", -1, true, 100, 50, 10},
                                           InitFailure{"NotLockableWithoutWorkArea", -1, true, 100, 0, 10},
                                           InitFailure{"WorkAreaBeyond16Bits", -1, false, 100, 3276, 10},
                                           InitFailure{"LargestWorkArea", -1, false, 100, 32767, 10},
                                           InitFailure{"NegativeWorkArea", -1, false, 100, -1, 10},
                                           InitFailure{"NegativePointBuffer", -1, false, -1, 50, 10},
                                           InitFailure{"NegativePolylineLimit", -1, false, 100, 50, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurvePass, LargestWorkAreaThatFits16BitsIsAllocatedWhole) {
    ASSERT_EQ(open(32767, WorkAreaMaxN2, 2), 0);
    // 65520 / 20 is 3276 entries including the extra one, so the largest n2 is 3275. The point
    // buffer is not held to 16 bits: 32768 * 4 is 131072 bytes.
    EXPECT_EQ(GlobalSize(hcworkMem), 65520u);
    EXPECT_EQ(GlobalSize(hGMem), 32768u * 4);
}

TEST_F(CurvePass, ReopeningWithoutEndReleasesTheEarlierBlocks) {
    const int blocks = zp::kernelBlocksOutstanding();
    ASSERT_EQ(open(), 0);
    // The first pass is still open here. Two blocks above the baseline, not four, show that the
    // second open freed the earlier pair.
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks + 2);
    drawCend();
    EXPECT_EQ(zp::kernelBlocksOutstanding(), blocks);
}

TEST_F(CurvePass, ErrorMessageNFormatsWithTwoBlanks) {
    ASSERT_EQ(open(), 0);
    // The label already ends in one blank and the function adds another before the number, whose
    // minus sign follows directly.
    errormessage_n("splc, ier= ", 30000);
    errormessage_n("splc, ier= ", -7);
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"splc, ier=  30000", "splc, ier=  -7"}));
    msgs.calls.clear();
    // Message display is a setting of the pass, so opening again with mes 0 silences both
    // functions.
    ASSERT_EQ(open(100, 10, 10, 0), 0);
    errormessage("hidden");
    errormessage_n("splc, ier= ", 1);
    EXPECT_TRUE(msgs.calls.empty());
}

TEST(CurveTransform, TruncatesTowardZeroAndKeepsTheLow16Bits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The value v * mul + add is cut toward zero to a wide integer, and its low 16 bits are read
    // as signed: 32768 becomes -32768 and 65537 becomes 1. For 1e10, past 32 bits, the low bits
    // are 58368, read as -7168, so a 32-bit conversion would not do.
    struct Case {
        float v, mul, add;
        int16_t expect;
    } cases[] = {
        {2.9f, 1, 0, 2},
        {-2.9f, 1, 0, -2},
        {-0.25f, 2, 0, 0},
        {3.99f, 1, 0, 3},
        {1, 100, 0.5f, 100},
        {32767, 1, 0, 32767},
        {32768, 1, 0, -32768},
        {65537, 1, 0, 1},
        {-32769, 1, 0, 32767},
        {-65536.5f, 1, 0, 0},
        {2.5f, 1, 0, 2},
        {3.5f, 1, 0, 3},
        {-3.5f, 1, 0, -3},
        {-0.75f, 1, 0, 0},
        {-1, 1, 0, -1},
        {1e10f, 1, 0, int16_t(uint16_t(10000000000LL & 0xffff))},
        // (2^24 - 1)^2 * 2^14 = 2^62 - 2^39 + 2^14, and twice that.
        {16777215.0f, 274877890560.0f, 0, 16384},
        {16777215.0f, 549755781120.0f, 0, -32768},
        {-16777215.0f, 549755781120.0f, 0, -32768},
        {16777215.0f, 549755781120.0f, 16384, -16384},
        {-1e10f, 1, 0, int16_t(uint16_t(-10000000000LL & 0xffff))},
        // Formed in extended precision: in single precision the sum would round up to 3.
        {3.0f - 0x1p-22f, 1, 0x1p-23f, 2},
        // Beyond the numbers: the implementation's choice, but no trap.
        {nan, 1, 0, 0},
        {inf, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(todevice(c.v, c.mul, c.add), c.expect) << c.v << " * " << c.mul << " + " << c.add;
}

TEST(CurveCalc, MultipliesAndAddsInExtendedPrecision) {
    float src[] = {1, -2.5f, 7};
    float dest[3] = {9, 9, 9};
    // Only two elements are asked for: 1 * 4 - 1 = 3 and -2.5 * 4 - 1 = -11. The 9 left in the
    // third shows that writing stops at n.
    drawCcalc(src, dest, 2, 4, -1);
    EXPECT_EQ(dest[0], 3.0f);
    EXPECT_EQ(dest[1], -11.0f);
    EXPECT_EQ(dest[2], 9.0f); // beyond n

    // (1 + 2^-23)^2 - (1 + 2^-22) is 2^-46; in single precision the product would round it away.
    float one[] = {1.0f + 0x1p-23f};
    drawCcalc(one, one, 1, 1.0f + 0x1p-23f, -(1.0f + 0x1p-22f));
    EXPECT_EQ(one[0], 0x1p-46f);
}

TEST(CurveCalc, WorksInPlaceAndIgnoresEmptyCounts) {
    float a[] = {1, 2, 3};
    // Source and destination are the same array, so each element has to be read before its result
    // is stored there.
    drawCcalc(a, a, 3, 2, 1);
    EXPECT_EQ(a[0], 3.0f);
    EXPECT_EQ(a[1], 5.0f);
    EXPECT_EQ(a[2], 7.0f);
    float b[] = {1, 2};
    drawCcalc(a, b, 0, 2, 1);
    // A negative count must behave like zero. Taken as unsigned it would run far past both arrays.
    drawCcalc(a, b, -4, 2, 1);
    EXPECT_EQ(b[0], 1.0f);
    EXPECT_EQ(b[1], 2.0f);
}

} // namespace
