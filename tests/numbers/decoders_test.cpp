// The raw byte decoders: the first N bytes as they are or in reversed order, whatever their values.
#include "zepdll.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace {

// Only the first two bytes count, so the 0x7f behind them must not show up. Without the flag the
// low byte comes first: 0x34, 0x12 gives 0x1234.
TEST(Decoders, IntInBothByteOrders) {
    char b[] = {0x34, 0x12, 0x7f};
    EXPECT_EQ(StrToInt(b, 0), 0x1234);
    EXPECT_EQ(StrToInt(b, 1), 0x3412);
    EXPECT_EQ(StrToInt(b, -1), 0x3412) << "any non-zero flag exchanges";
    char neg[] = {char(0xfe), char(0xff)};
    // 0xfffe read as a signed 16-bit number is -2.
    EXPECT_EQ(StrToInt(neg, 0), -2);
    EXPECT_EQ(StrToInt(neg, 1), int16_t(0xfeff));
}

// A zero byte does not end the input as it would end a C string.
TEST(Decoders, ZeroBytesAreDecodedLikeAnyOther) {
    char b[] = {0x00, 0x01, 0x00, 0x00};
    EXPECT_EQ(StrToInt(b, 0), 0x0100);
    EXPECT_EQ(StrToLng(b, 0), 0x0100);
    EXPECT_EQ(StrToLng(b, 1), 0x00010000);
}

TEST(Decoders, LongInBothByteOrders) {
    char b[] = {0x78, 0x56, 0x34, char(0x92)};
    EXPECT_EQ(StrToLng(b, 0), int32_t(0x92345678u));
    EXPECT_EQ(StrToLng(b, 1), 0x78563492);
}

TEST(Decoders, SingleAndDoubleReinterpretTheBits) {
    char one[] = {0x3f, char(0xf0), 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(StrToDbl(one, 1), 1.0);
    char little[8];
    const double v = -1234.5678e-100;
    // The copy has the machine's own byte order, here low byte first, so flag 0 must return the
    // same value.
    std::memcpy(little, &v, 8);
    EXPECT_EQ(StrToDbl(little, 0), v);

    char f[] = {0x40, 0x49, 0x0f, char(0xdb)};
    EXPECT_EQ(std::bit_cast<uint32_t>(StrToSng(f, 1)), 0x40490fdbu);
    char nanBits[] = {0, 0, char(0xc0), 0x7f};
    // Bits are compared because a NaN never equals itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(StrToSng(nanBits, 0)), 0x7fc00000u) << "bits pass through unchanged";
}

} // namespace
