// Pasting figures from clipboard pictures, deleting them, and their life in the graph file.
#include "figure_support.h"
#include "io/graphfile.h"
#include "placeable.h"

#include <gtest/gtest.h>

using namespace zt;

TEST(FigurePaste, PictureBecomesA70mmFigureAtItsCorner) {
    auto doc = newDocument();
    FakeUiPort ui;
    zl::MetafilePicture pic = picture(12000, 6000);
    ASSERT_TRUE(zl::pasteFigure(*doc, pic, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(doc->MetaPicCount, 1);
    EXPECT_FLOAT_EQ(doc->XsizeMetaPic[1], 120);
    EXPECT_FLOAT_EQ(doc->YsizeMetaPic[1], 60);
    // The size fields keep the picture's own millimetres, 12000 hundredths being 120, and this
    // zoom brings the longer side to 70 mm. Figures are numbered from 1, while the bytes of the
    // first begin at offset 0 of the store.
    EXPECT_FLOAT_EQ(doc->BaiMetaPic[1], 70.0f / 120);
    EXPECT_FLOAT_EQ(doc->XMetaPic[1], 70);
    EXPECT_FLOAT_EQ(doc->YMetaPic[1], 100);
    EXPECT_FLOAT_EQ(doc->WakuMetaPic[1], 0.4f);
    EXPECT_EQ(doc->SizeMetaPic[1], int32_t(pic.bytes.size()));
    EXPECT_EQ(doc->OffsetMetaPic[1], 0);
    EXPECT_EQ(doc->figures.used(), int32_t(pic.bytes.size()));
    EXPECT_EQ(figureBytes(*doc, 1), pic.bytes);
    EXPECT_TRUE(doc->modified);

    // The next one goes behind it; a taller picture is 70 mm high.
    zl::MetafilePicture tall = picture(3000, 14000, windowMetafile(30, 140));
    ASSERT_TRUE(zl::pasteFigure(*doc, tall, ui));
    EXPECT_EQ(doc->OffsetMetaPic[2], int32_t(pic.bytes.size()));
    EXPECT_FLOAT_EQ(doc->BaiMetaPic[2], 70.0f / 140);
    EXPECT_EQ(figureBytes(*doc, 2), tall.bytes);
}

TEST(FigurePaste, RefusalsLeaveTheDocumentAsItWas) {
    struct Case {
        const char* name;
        std::function<void(zl::Document&, std::optional<zl::MetafilePicture>&)> setUp;
        const char* message;
    };
    // Each row starts from a picture that would be taken and spoils one thing. The count and store
    // rows set just the bookkeeping, with no figure bytes behind it. In the last row 20 bytes are
    // free, while the metafile from windowMetafile takes 80.
    const Case cases[] = {
        {"nothing on the clipboard", [](zl::Document&, auto& p) { p.reset(); }, zl::kNoMetafileMessage},
        {"text mapping mode", [](zl::Document&, auto& p) { p->mapMode = 1; }, zl::kNoMetafileMessage},
        {"isotropic is fine but zero extent", [](zl::Document&, auto& p) { p->mapMode = 7, p->yExt = 0; },
         zl::kNoMetafileMessage},
        {"negative extent", [](zl::Document&, auto& p) { p->xExt = -5; }, zl::kNoMetafileMessage},
        {"bytes without a metafile header", [](zl::Document&, auto& p) { p->bytes.assign(40, 0x55); },
         zl::kNoMetafileMessage},
        {"fifty figures", [](zl::Document& d, auto&) { d.MetaPicCount = 50; }, zl::kFigureCountMessage},
        {"store nearly full",
         [](zl::Document& d, auto&) {
             d.MetaPicCount = 1;
             d.SizeMetaPic[1] = zl::FigureStore::kCapacity - 20;
             d.figures.setUsed(zl::FigureStore::kCapacity - 20);
         },
         zl::kFigureMemoryMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = newDocument();
        std::optional<zl::MetafilePicture> pic = picture(5000, 5000);
        c.setUp(*doc, pic);
        // Read after setUp, since two rows change the count and one the used size.
        int16_t count = doc->MetaPicCount;
        int32_t used = doc->figures.used();
        FakeUiPort ui;
        EXPECT_FALSE(zl::pasteFigure(*doc, pic, ui));
        ASSERT_EQ(ui.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(doc->MetaPicCount, count);
        EXPECT_EQ(doc->figures.used(), used);
        EXPECT_FALSE(doc->modified);
    }
}

TEST(FigurePaste, AFigureThatExactlyFillsTheStoreIsTaken) {
    auto doc = newDocument();
    zl::MetafilePicture pic = picture(5000, 5000);
    doc->MetaPicCount = 1;
    // This is the boundary case: the used bytes plus the new figure equal the capacity. A room
    // check that refused equality would fail here, while the refusal test above covers a figure
    // that is too large.
    doc->SizeMetaPic[1] = zl::FigureStore::kCapacity - int32_t(pic.bytes.size());
    doc->figures.setUsed(doc->SizeMetaPic[1]);
    FakeUiPort ui;
    EXPECT_TRUE(zl::pasteFigure(*doc, pic, ui));
    EXPECT_EQ(doc->figures.used(), zl::FigureStore::kCapacity);
}

TEST(FigurePaste, ClipboardWmfWithAndWithoutPlaceableHeader) {
    std::vector<uint8_t> mf = windowMetafile(6735, 4762);
    auto header = zp::makePlaceableHeader({0, 0, 6735, 4762}, 576);
    std::vector<uint8_t> placeable(header.begin(), header.end());
    placeable.insert(placeable.end(), mf.begin(), mf.end());

    // The placeable header gives hundredths of a millimetre from its box and units per inch.
    auto withHeader = zl::pictureFromWmf(placeable.data(), placeable.size());
    ASSERT_TRUE(withHeader);
    EXPECT_EQ(withHeader->mapMode, 8);
    // 6735 / 576 x 2540 = 29699.5 before rounding, slightly under the half. The box holds whole
    // units, which is why 297 mm does not come back as 29700.
    EXPECT_EQ(withHeader->xExt, 29699); // 6735 / 576 inch
    EXPECT_EQ(withHeader->yExt, 20999);
    EXPECT_EQ(withHeader->bytes, mf); // the figure keeps the metafile only

    // Without it the window extent counts at 1440 to the inch, unless a metric mode says otherwise.
    auto bare = zl::pictureFromWmf(mf.data(), mf.size());
    ASSERT_TRUE(bare);
    // 6735 / 1440 x 2540 = 11879.8, so the result is rounded, not cut off.
    EXPECT_EQ(bare->xExt, 11880);
    EXPECT_EQ(bare->bytes, mf);
    wmftest::Builder metric;
    metric.record(zp::meta::SETMAPMODE, {3}); // hundredths of a millimetre
    // The height comes first and is negative, as fits a metric mode, whose y axis points up; the
    // picture's size takes its absolute value.
    metric.record(zp::meta::SETWINDOWEXT, {-2000, 3000});
    auto himetric = metric.finish();
    auto m = zl::pictureFromWmf(himetric.data(), himetric.size());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->xExt, 3000);
    EXPECT_EQ(m->yExt, 2000);

    // Trailing bytes of a larger block are not part of the metafile.
    std::vector<uint8_t> padded = mf;
    // The metafile's own size field says where it ends, so the seven added bytes must not reach
    // the figure.
    padded.resize(mf.size() + 7, 0xEE);
    EXPECT_EQ(zl::pictureFromWmf(padded.data(), padded.size())->bytes, mf);

    // What is no metafile, or gives no size, is no picture.
    wmftest::Builder noWindow;
    noWindow.record(zp::meta::RECTANGLE, {10, 10, 0, 0});
    auto nw = noWindow.finish();
    EXPECT_FALSE(zl::pictureFromWmf(nw.data(), nw.size()));
    // 21 bytes are one short of the placeable header; the 30 below leave 8 of the 18 bytes of the
    // metafile header.
    EXPECT_FALSE(zl::pictureFromWmf(placeable.data(), 21));
    EXPECT_FALSE(zl::pictureFromWmf(placeable.data(), 30)); // header but a cut metafile header
    std::vector<uint8_t> zeroUnits = placeable;
    // Offset 14 holds the units per inch, by which the box is divided to get a size.
    zp::meta::put16(zeroUnits.data() + 14, 0);
    EXPECT_FALSE(zl::pictureFromWmf(zeroUnits.data(), zeroUnits.size()));

    // Through the port: pasted from image/x-wmf.
    auto doc = newDocument();
    FakeUiPort ui;
    ui.pictures["image/x-wmf"] = placeable;
    ASSERT_TRUE(zl::pasteClipboardFigure(*doc, ui));
    EXPECT_FLOAT_EQ(doc->XsizeMetaPic[1], 296.99f);
    EXPECT_EQ(figureBytes(*doc, 1), mf);
    ui.pictures.clear();
    EXPECT_FALSE(zl::pasteClipboardFigure(*doc, ui));
    EXPECT_EQ(ui.texts().back(), zl::kNoMetafileMessage);
}

TEST(FigureDelete, LaterFiguresMoveDownInOrder) {
    auto doc = newDocument();
    FakeUiPort ui;
    // The metafiles differ in their window and object count, so a figure that ends up in the wrong
    // slot shows in the byte comparisons.
    std::vector<std::vector<uint8_t>> mfs = {windowMetafile(10, 10), windowMetafile(20, 30, 1),
                                             windowMetafile(300, 40, 2)};
    // Figure 1 is larger than one block of the move, so the move runs in several.
    wmftest::Builder big;
    for (int k = 0; k < 200; ++k) big.record(zp::meta::MOVETO, {k, k});
    mfs[0] = big.finish();
    for (size_t k = 0; k < mfs.size(); ++k) {
        ASSERT_TRUE(zl::pasteFigure(*doc, picture(1000 * int(k + 1), 1000, mfs[k]), ui));
        doc->XMetaPic[k + 1] = float(10 * (k + 1));
    }
    // Pasting has set the flag; clearing it makes the check below speak for the deletion alone.
    doc->modified = false;
    zl::deleteFigure(*doc, 1);
    ASSERT_EQ(doc->MetaPicCount, 2);
    EXPECT_EQ(doc->OffsetMetaPic[1], 0);
    EXPECT_EQ(doc->OffsetMetaPic[2], int32_t(mfs[1].size()));
    EXPECT_EQ(figureBytes(*doc, 1), mfs[1]);
    EXPECT_EQ(figureBytes(*doc, 2), mfs[2]);
    // The figures were given x positions 10, 20, 30 and widths of 10, 20, 30 mm. After the
    // deletion x = 20 in slot 1 and width 30 in slot 2 show that the per-figure arrays move down
    // together with the bytes.
    EXPECT_FLOAT_EQ(doc->XMetaPic[1], 20);
    EXPECT_FLOAT_EQ(doc->XsizeMetaPic[2], 30);
    EXPECT_EQ(doc->figures.used(), int32_t(mfs[1].size() + mfs[2].size()));
    EXPECT_EQ(doc->SizeMetaPic[3], 0);
    EXPECT_TRUE(doc->modified);

    // The last one goes without moving anything; numbers outside the figures do nothing.
    zl::deleteFigure(*doc, 2);
    EXPECT_EQ(doc->MetaPicCount, 1);
    EXPECT_EQ(figureBytes(*doc, 1), mfs[1]);
    // One figure is left, so 1 is the sole valid number: 0 and -1 lie below it, 2 is just past the
    // count and 51 is past the limit of fifty.
    for (int k : {0, 2, -1, 51}) zl::deleteFigure(*doc, k);
    EXPECT_EQ(doc->MetaPicCount, 1);
    zl::deleteFigure(*doc, 1);
    EXPECT_EQ(doc->MetaPicCount, 0);
    EXPECT_EQ(doc->figures.used(), 0);
    zl::deleteFigure(*doc, 1);
    EXPECT_EQ(doc->MetaPicCount, 0);
}

TEST(FigureGraphFile, PastedFiguresSurviveARoundTripByteForByte) {
    auto doc = newDocument();
    FakeUiPort ui;
    // A metafile of odd length as another program may write it, and one of our own.
    std::vector<uint8_t> foreign = windowMetafile(1234, 567, 3);
    // The metafile has an even length, so one more byte makes it odd. pasteFigure keeps the bytes
    // as they come, this one included, whereas pictureFromWmf cuts at the declared size.
    foreign.push_back(0x5A);
    ASSERT_TRUE(zl::pasteFigure(*doc, picture(4321, 1234, foreign), ui));
    ASSERT_TRUE(zl::pasteFigure(*doc, picture(100, 200, windowMetafile(1, 2)), ui));
    std::string text = zl::graphFileText(*doc);

    auto back = newDocument();
    zl::LoadResult r = zl::readGraphText(*back, text);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(back->MetaPicCount, 2);
    EXPECT_EQ(figureBytes(*back, 1), foreign);
    EXPECT_EQ(figureBytes(*back, 2), windowMetafile(1, 2));
    EXPECT_FLOAT_EQ(back->XsizeMetaPic[1], 43.21f);
    // Writing the loaded document again must give the same text, which also covers saved fields
    // that are not compared one by one above.
    EXPECT_EQ(zl::graphFileText(*back), text);
}
