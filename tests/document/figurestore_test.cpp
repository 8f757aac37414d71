/*
 * Checks the store that holds the bytes of figures, and the export and import that turn those
 * bytes into lines of hexadecimal digits and back. An export runs start, then next until it
 * returns an empty string, then finish; an import runs start, line for the text lines, then
 * finish. Tests that fill or read the bytes directly do so between lock and unlock, and unlock
 * before an export or import begins. Two tests switch on failures in the kernel layer, outside the
 * store, and switch them off again so that later tests can allocate and lock.
 */
#include "kernel.h"
#include "model/figurestore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zl;

namespace {

// Collects the lines of one export. The empty string from next() is the end mark, not a line, so a
// figure of size 0 gives an empty vector.
std::vector<std::string> exportAll(FigureStore& s, int32_t offset, int32_t size) {
    FigureExport ex;
    EXPECT_TRUE(ex.start(s, offset, size));
    std::vector<std::string> lines;
    for (std::string l = ex.next(); !l.empty(); l = ex.next()) lines.push_back(l);
    ex.finish();
    return lines;
}

} // namespace

TEST(FigureStore, AllocatesOnceAndIsZeroFilled) {
    FigureStore s;
    EXPECT_FALSE(s.allocated());
    ASSERT_TRUE(s.allocate());
    HGLOBAL h = s.handle();
    EXPECT_TRUE(s.allocate());
    EXPECT_EQ(s.handle(), h);
    EXPECT_EQ(GlobalSize(h), DWORD(FigureStore::kCapacity));
    uint8_t* p = s.lock();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[FigureStore::kCapacity - 1], 0);
    s.unlock();
}

TEST(FigureStore, AllocationRefused) {
    // Leaves room for 100 bytes beyond what is already outstanding, so memory held elsewhere does
    // not matter and a request for the whole store is refused.
    zp::kernelSetAllocationLimit(zp::kernelBytesOutstanding() + 100);
    FigureStore s;
    EXPECT_FALSE(s.allocate());
    zp::kernelSetAllocationLimit(-1);
    EXPECT_EQ(s.lock(), nullptr);
}

TEST(FigureExport, HundredBytesGiveThreeFullLinesAndOneOfEight) {
    FigureStore s;
    ASSERT_TRUE(s.allocate());
    uint8_t* p = s.lock();
    for (int k = 0; k < 100; ++k) p[200 + k] = uint8_t(k * 7 + 0xA0);
    s.unlock();
    auto lines = exportAll(s, 200, 100);
    // 100 bytes are 200 digits: three lines of 64 digits (32 bytes) and 8 digits for the last 4
    // bytes.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].size(), 64u);
    EXPECT_EQ(lines[2].size(), 64u);
    EXPECT_EQ(lines[3].size(), 8u);
    EXPECT_EQ(lines[0].substr(0, 6), "A0A7AE");
    // The low byte of GlobalFlags is the lock count; a lock left behind by the export would show
    // here.
    EXPECT_EQ(GlobalFlags(s.handle()) & 0xff, 0u); // unlocked again
}

TEST(FigureExport, RefusesFiguresOutsideTheStoreAndEmptyFigures) {
    FigureStore s;
    ASSERT_TRUE(s.allocate());
    FigureExport ex;
    EXPECT_FALSE(ex.start(s, 65000, 1000));
    EXPECT_FALSE(ex.start(s, -1, 10));
    EXPECT_FALSE(ex.start(s, 0, -5));
    // Offset 65536 is the end of the store: with size 0 nothing passes it, while 65000 + 1000 =
    // 66000 does.
    EXPECT_TRUE(ex.start(s, 65536, 0));
    EXPECT_EQ(ex.next(), "");
}

TEST(FigureImport, TakesOnlyTheBytesStillMissing) {
    FigureStore s;
    ASSERT_TRUE(s.allocate());
    FigureImport im;
    ASSERT_TRUE(im.start(s, 10, 42));
    im.line(std::string(64, 'F')); // 32 bytes
    std::string seventy;
    for (int k = 0; k < 35; ++k) seventy += "1A";
    im.line(seventy); // 10 missing: 20 digits taken
    EXPECT_EQ(im.missing(), 0);
    im.line("FFFF"); // nothing missing: ignored
    im.finish();
    EXPECT_FALSE(im.damaged());
    uint8_t* p = s.lock();
    // Bytes 9 and 52 lie just outside the figure at 10 to 51 and must stay untouched.
    EXPECT_EQ(p[9], 0);
    EXPECT_EQ(p[10], 0xFF);
    EXPECT_EQ(p[41], 0xFF);
    EXPECT_EQ(p[42], 0x1A);
    EXPECT_EQ(p[51], 0x1A);
    EXPECT_EQ(p[52], 0);
    s.unlock();
}

TEST(FigureImport, ShortLinesAndBadDigitsGiveZerosAndSayDamaged) {
    struct Case {
        const char* line;
        uint8_t b0, b1, b2;
        bool damaged;
    };
    const Case cases[] = {
        {"0a1B2c", 0x0A, 0x1B, 0x2C, false},
        {"0A1", 0x0A, 0, 0, true},
        {"ZZ1B2C", 0, 0x1B, 0x2C, true},
        {"", 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        FigureStore s;
        ASSERT_TRUE(s.allocate());
        uint8_t* p = s.lock();
        // A nonzero byte put here beforehand proves that the expected zeros are written by the
        // import and not left from the allocation.
        p[1] = 0x55;
        s.unlock();
        FigureImport im;
        ASSERT_TRUE(im.start(s, 0, 3));
        im.line(c.line);
        im.finish();
        SCOPED_TRACE(c.line);
        EXPECT_EQ(im.damaged(), c.damaged);
        p = s.lock();
        EXPECT_EQ(p[0], c.b0);
        EXPECT_EQ(p[1], c.b1);
        EXPECT_EQ(p[2], c.b2);
        s.unlock();
    }
}

TEST(FigureImport, RefusesFiguresOutsideTheStoreOrWhenLocksFail) {
    FigureStore s;
    ASSERT_TRUE(s.allocate());
    FigureImport im;
    EXPECT_FALSE(im.start(s, 60000, 6000));
    zp::kernelSetLockFailure(true);
    // The range fits, so the failing lock alone can refuse this start.
    EXPECT_FALSE(im.start(s, 0, 10));
    zp::kernelSetLockFailure(false);
    im.line("FFFF"); // not started: nothing happens
    EXPECT_EQ(im.position(), 0);
}

TEST(FigureExport, ImportOfAnExportGivesTheSameBytes) {
    FigureStore s;
    ASSERT_TRUE(s.allocate());
    uint8_t* p = s.lock();
    // 31 * k alone repeats after 256 bytes; k / 7 shifts the pattern, so a line stored in the
    // wrong place is noticed.
    for (int k = 0; k < 1000; ++k) p[k] = uint8_t(k * 31 + k / 7);
    s.unlock();
    auto lines = exportAll(s, 0, 1000);
    FigureImport im;
    ASSERT_TRUE(im.start(s, 1000, 1000));
    for (const auto& l : lines) im.line(l);
    im.finish();
    p = s.lock();
    for (int k = 0; k < 1000; ++k) ASSERT_EQ(p[k], p[1000 + k]) << k;
    s.unlock();
}
