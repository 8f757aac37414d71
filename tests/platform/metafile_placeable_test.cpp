// The placeable header in front of a metafile file.
#include "gdi.h"
#include "metafile.h"
#include "placeable.h"
#include "recording_device.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the 22-byte header that can stand in front of a metafile: the exact bytes written, the
// values read back, and the removal of the header before playing. Making and reading are tested
// against each other, including a box with negative coordinates, while the last test joins a
// header to a recorded metafile and plays what remains after stripping.
TEST(PlaceableHeader, A4LandscapeAtFullSize) {
    auto h = zp::makePlaceableHeader(RECT{0, 0, 6735, 4762}, 576);
    const uint8_t expected[22] = {0xD7, 0xCD, 0xC6, 0x9A, 0,    0, 0, 0, 0, 0,    0x4F,
                                  0x1A, 0x9A, 0x12, 0x40, 0x02, 0, 0, 0, 0, 0x84, 0x5D};
    EXPECT_EQ(std::memcmp(h.data(), expected, 22), 0);
    uint16_t all = 0;
    // The last word is the XOR of the ten before it, so all eleven together give 0.
    for (int i = 0; i < 11; ++i) all ^= uint16_t(h[2 * i] | (h[2 * i + 1] << 8));
    EXPECT_EQ(all, 0);
}

TEST(PlaceableHeader, ReadGivesTheBoxAndTellsABadChecksum) {
    // A negative left and a bottom smaller than the top must come back with their signs and order
    // unchanged.
    auto h = zp::makePlaceableHeader(RECT{-10, 20, 3000, -4000}, 1440);
    auto r = zp::readPlaceableHeader(h.data(), h.size());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box.left, -10);
    EXPECT_EQ(r->box.top, 20);
    EXPECT_EQ(r->box.right, 3000);
    EXPECT_EQ(r->box.bottom, -4000);
    EXPECT_EQ(r->unitsPerInch, 1440);
    EXPECT_TRUE(r->checksumOk);

    h[20] ^= 1; // a wrong checksum: read all the same, with the box
    r = zp::readPlaceableHeader(h.data(), h.size());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->checksumOk);
    EXPECT_EQ(r->box.right, 3000);

    // One byte short of a header, then a wrong first byte, then no data: each gives no result,
    // unlike a bad checksum.
    EXPECT_FALSE(zp::readPlaceableHeader(h.data(), 21));
    h[0] = 0;
    EXPECT_FALSE(zp::readPlaceableHeader(h.data(), h.size()));
    EXPECT_FALSE(zp::readPlaceableHeader(nullptr, 22));
}

TEST(PlaceableHeader, StrippedFileIsThePlayableMetafile) {
    HDC mdc = CreateMetaFile(nullptr);
    Rectangle(mdc, 1, 2, 3, 4);
    HMETAFILE mf = CloseMetaFile(mdc);
    std::vector<uint8_t> metafile = *zp::metaFileBytes(mf);
    DeleteMetaFile(mf);

    auto header = zp::makePlaceableHeader(RECT{0, 0, 100, 100}, 576);
    std::vector<uint8_t> file(header.begin(), header.end());
    file.insert(file.end(), metafile.begin(), metafile.end());

    // Passed in as the size of the whole file and returned as the size of what follows the header.
    size_t size = file.size();
    const uint8_t* body = zp::stripPlaceableHeader(file.data(), &size);
    EXPECT_EQ(body, file.data() + 22);
    EXPECT_EQ(size, metafile.size());

    zp::RecordingDevice* dev = nullptr;
    HDC h = zp::createRecordingDC(&dev);
    EXPECT_TRUE(zp::playMetaFileBytes(h, body, size));
    EXPECT_EQ(dev->named("Rectangle").size(), 1u);
    DeleteDC(h);

    size_t plain = metafile.size();
    EXPECT_EQ(zp::stripPlaceableHeader(metafile.data(), &plain), metafile.data()); // nothing to strip
    EXPECT_EQ(plain, metafile.size());
}

} // namespace
