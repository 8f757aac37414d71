/*
 * Tests the global memory blocks and the handle table they draw on: lock counts, contents, forced
 * failures and running out of handles. The allocation limit, the lock failure switch and the
 * counts of bytes and handles outlast a single test, so tests restore the hooks through
 * LimitGuard, free what they allocate and compare totals with a value read at the start.
 */
#include "handles.h"
#include "kernel.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Resets both hooks even when a failed ASSERT leaves the test early, so later tests do not inherit
// them.
struct LimitGuard {
    ~LimitGuard() {
        zp::kernelSetAllocationLimit(-1);
        zp::kernelSetLockFailure(false);
    }
};

TEST(GlobalMemory, AllocLockUnlockFree) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 100);
    ASSERT_NE(h, 0);
    EXPECT_EQ(GlobalSize(h), 100u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(p[i], 0);
    EXPECT_EQ(GlobalFlags(h), 1u);
    EXPECT_NE(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalFlags(h), 2u);
    EXPECT_NE(GlobalUnlock(h), 0); // still locked once
    EXPECT_EQ(GlobalUnlock(h), 0);
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFree(h), h); // a second free fails
}

TEST(GlobalMemory, LimitMakesAllocationsFail) {
    LimitGuard guard;
    long long base = zp::kernelBytesOutstanding();
    // The limit applies to the total outstanding, hence base + 1000: 600 and 600 make 1200 and
    // fail, while 600 and 400 reach exactly 1000 and pass.
    zp::kernelSetAllocationLimit(base + 1000);
    HGLOBAL a = GlobalAlloc(GHND, 600);
    ASSERT_NE(a, 0);
    EXPECT_EQ(GlobalAlloc(GHND, 600), 0); // would exceed the limit
    HGLOBAL b = GlobalAlloc(GHND, 400);
    EXPECT_NE(b, 0);
    GlobalFree(a);
    GlobalFree(b);
    EXPECT_EQ(zp::kernelBytesOutstanding(), base);
}

TEST(GlobalMemory, LockFailureHook) {
    LimitGuard guard;
    HGLOBAL h = GlobalAlloc(GHND, 8);
    zp::kernelSetLockFailure(true);
    EXPECT_EQ(GlobalLock(h), nullptr);
    zp::kernelSetLockFailure(false);
    EXPECT_NE(GlobalLock(h), nullptr);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST(GlobalMemory, ReAllocKeepsContentAndRefusesLockedBlocks) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(h), "abcd", 4);
    EXPECT_EQ(GlobalReAlloc(h, 8, GMEM_ZEROINIT), 0); // locked
    GlobalUnlock(h);
    ASSERT_EQ(GlobalReAlloc(h, 8, GMEM_ZEROINIT), h);
    auto* p = static_cast<char*>(GlobalLock(h));
    // GMEM_ZEROINIT clears only the four added bytes; the old four are kept. The block is locked
    // again because a pointer from before the resize may no longer hold.
    EXPECT_EQ(std::memcmp(p, "abcd\0\0\0\0", 8), 0);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST(Handles, ZeroAndUnknownHandlesAreInvalid) {
    EXPECT_EQ(zp::handleKind(0), zp::HandleKind::Free);
    EXPECT_EQ(zp::handleKind(-5), zp::HandleKind::Free);
    EXPECT_EQ(zp::handleKind(32000), zp::HandleKind::Free);
    EXPECT_FALSE(zp::handleRemove(0));
    EXPECT_EQ(GlobalLock(0), nullptr);
}

TEST(Handles, HandlesStayWithinSixteenBits) {
    int before = zp::handleCount();
    std::vector<HGLOBAL> hs;
    // One-byte blocks exhaust the handles long before memory. The full count of 32767, the largest
    // positive 16-bit value, includes the handles already in use.
    for (;;) {
        HGLOBAL h = GlobalAlloc(GHND, 1);
        if (!h) break;
        ASSERT_GT(h, 0);
        hs.push_back(h);
    }
    EXPECT_EQ(zp::handleCount(), 32767);
    for (HGLOBAL h : hs) GlobalFree(h);
    EXPECT_EQ(zp::handleCount(), before);
}

} // namespace
