// The graph recorded as a metafile: the zoom rule, the records, the WMF file and the clipboard copy,
// and figures drawn on the screen path and into a recorded metafile.
#include "draw/redraw_target.h"
#include "figure_support.h"
#include "gdi.h"
#include "io/metaout.h"
#include "metafile.h"
#include "painter_device.h"
#include "placeable.h"
#include "recording_device.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace zt;
using namespace zp::meta;

namespace {

// PT is the paper size and PS the orientation; applyPaper comes last because it works from both.
// Size 1 with orientation 0 is A4 landscape in the tests below, and size 3 is A3.
void setPaper(zl::Document& doc, int16_t size, int16_t orientation) {
    doc.PT = size;
    doc.PS = orientation;
    zl::applyPaper(doc);
}

// mkdtemp writes the generated name over the six X's, so the template must be a writable array;
// the std::string copies the result before that array goes away. Removing the folder is left to
// the caller.
std::string tempDir() {
    char name[] = "/tmp/zepfigXXXXXX";
    return mkdtemp(name);
}

// The figures of an A4 landscape page as a printer of 96 dpi draws them, on white.
constexpr int kFigureDpi = 96;
QImage drawnFigures(const zl::Document& doc) {
    // A4 landscape at 96 dpi: 297 / 25.4 x 96 = 1122.5, taken as 1123 columns, and 210 mm gives
    // 793.7, taken as 794 rows.
    QImage image(1123, 794, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = zp::createRasterDC(&image, kFigureDpi, kFigureDpi);
    {
        const zl::DeviceTransform printer = zl::printerTransform(210 * zl::kTwipsPerMm, kFigureDpi);
        zl::RedrawTarget t(zl::kTargetPrinter, hdc, 0, printer);
        zl::drawFigureList(doc, t);
        // The DC comes back in its own mapping.
        EXPECT_EQ(GetMapMode(hdc), MM_TEXT);
    }
    DeleteDC(hdc);
    return image;
}

// Whether the picture is black at (xMm, yMm) from the paper's lower left.
bool blackAt(const QImage& image, double xMm, double yMm) {
    const double px = kFigureDpi / 25.4;
    // Millimetres count up from the bottom and pixel rows down from the top, hence 210 - yMm: the
    // point (71, 99) is column 268, row 419. A grey below 64 passes for black, so a pixel need not
    // be exactly 0. The point must lie on the page, as QImage::pixel gives no useful value outside
    // the image.
    return qGray(image.pixel(int(xMm * px), int((210 - yMm) * px))) < 64;
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // Stream buffer iterators take raw bytes without skipping whitespace. A file that cannot be
    // opened yields an empty vector, so callers check the size before reading header fields at
    // fixed offsets.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

} // namespace

TEST(ZoomRule, LargestRatioFollowsThePaper) {
    // The A4 and A3 limits agree with a long side of at most 300 mm, rounded down to a whole
    // percent: 300 / 297 = 1.010 gives 101 and 300 / 420 = 0.714 gives 71. Turning the paper must
    // not change the limit.
    const struct {
        int16_t size;
        int pmax;
    } cases[] = {{0, 116}, {1, 101}, {2, 82}, {3, 71}};
    for (const auto& c : cases) {
        for (int16_t orientation : {0, 1}) {
            auto doc = newDocument();
            setPaper(*doc, c.size, orientation);
            EXPECT_EQ(zl::maxZoomPercent(*doc), c.pmax) << c.size << " " << orientation;
        }
    }
    // The typed value, 80 here, counts for Other; Percent25 ignores it, and None stands for 50
    // percent.
    EXPECT_EQ(zl::zoomPercentOf(zl::ZoomOption::None, 80), 50);
    EXPECT_EQ(zl::zoomPercentOf(zl::ZoomOption::Percent25, 80), 25);
    EXPECT_EQ(zl::zoomPercentOf(zl::ZoomOption::Other, 80), 80);
}

TEST(ZoomRule, RatiosOutsideTheRangeKeepTheDialogOpen) {
    auto a4 = newDocument();
    setPaper(*a4, 1, 0);
    auto a3 = newDocument();
    setPaper(*a3, 3, 0);
    // Both ends belong to the range: 10 and 101 pass for A4 while 9 and 101.5 do not, and the
    // upper end follows the paper, so 100 is refused on A3. NaN has its own row because ordered
    // comparisons with it are false, so a check for "below 10 or above the limit" alone would let
    // it through. The raw pointers rely on a4 and a3 outliving the loop.
    const struct {
        zl::Document* doc;
        double percent;
        std::optional<double> zoom;
        const char* message;
    } cases[] = {
        {a4.get(), 9, std::nullopt, "現在の用紙サイズの場合、\n縮小率は　10 ～ 101 ％の範囲にしてください"},
        {a4.get(), 10, 0.1, nullptr},
        {a4.get(), 101, 1.01, nullptr},
        {a4.get(), 101.5, std::nullopt,
         "現在の用紙サイズの場合、\n縮小率は　10 ～ 101 ％の範囲にしてください"},
        {a3.get(), 100, std::nullopt, "現在の用紙サイズの場合、\n縮小率は　10 ～ 71 ％の範囲にしてください"},
        {a3.get(), 71, 0.71, nullptr},
        {a3.get(), NAN, std::nullopt, "現在の用紙サイズの場合、\n縮小率は　10 ～ 71 ％の範囲にしてください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        FakeUiPort ui;
        std::optional<double> z = zl::checkZoom(*c.doc, c.percent, ui);
        ASSERT_EQ(z.has_value(), c.zoom.has_value());
        if (z) {
            EXPECT_DOUBLE_EQ(*z, *c.zoom);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
        }
    }
}

TEST(MetafileRecording, A4LandscapeAtFullSize) {
    auto doc = newDocument();
    setPaper(*doc, 1, 0);
    FakeUiPort ui;
    std::optional<zl::GraphMetafile> g = zl::recordGraph(*doc, 1.0, ui);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->mapMode, 8);
    EXPECT_EQ(g->xExt, 29700);
    EXPECT_EQ(g->yExt, 21000);

    std::vector<uint8_t> wmf = zl::placeableMetafile(*g);
    auto ph = zp::readPlaceableHeader(wmf.data(), wmf.size());
    ASSERT_TRUE(ph);
    EXPECT_EQ(ph->box.left, 0);
    EXPECT_EQ(ph->box.top, 0);
    // The box is the paper at 576 units to the inch: 297 / 25.4 x 576 = 6735.1 and 210 / 25.4 x
    // 576 = 4762.2.
    EXPECT_EQ(ph->box.right, 6735);
    EXPECT_EQ(ph->box.bottom, 4762);
    EXPECT_EQ(ph->unitsPerInch, 576);
    uint16_t all = 0;
    // The 22-byte header is eleven words, the last being the XOR of the ten before it, so the XOR
    // over all eleven cancels to 0.
    for (int k = 0; k < 11; ++k) all ^= u16(wmf.data() + 2 * k);
    EXPECT_EQ(all, 0);
    EXPECT_EQ(std::vector<uint8_t>(wmf.begin() + 22, wmf.end()), g->bytes);

    // The header counts the words, and the records open as the recording rule lays them down.
    const std::vector<uint8_t>& mf = g->bytes;
    EXPECT_EQ(u16(mf.data()), 1);
    EXPECT_EQ(u32(mf.data() + 6) * 2, mf.size());
    std::vector<Record> recs = recordsOf(mf);
    ASSERT_GE(recs.size(), 14u);
    // Records hold parameters in reverse order of the call, so the window extent reads height,
    // then width. A colour takes two words, low word first: white, 0x00FFFFFF, is 0xFFFF, which
    // reads as -1 when signed, and then 0x00FF.
    const std::vector<Record> opening = {
        {SETWINDOWORG, {0, 0}}, {SETWINDOWEXT, {4762, 6735}}, {SAVEDC, {}},
        {SETMAPMODE, {8}},      {SETBKCOLOR, {-1, 0x00ff}},   {SETTEXTCOLOR, {0, 0}},
    };
    for (size_t k = 0; k < opening.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(recs[k].function, opening[k].function);
        EXPECT_EQ(recs[k].params, opening[k].params);
    }
    std::vector<uint16_t> next;
    for (size_t k = 6; k < 13; ++k) next.push_back(recs[k].function);
    EXPECT_EQ(next, (std::vector<uint16_t>{SETSTRETCHBLTMODE, SETROP2, SETPOLYFILLMODE, SETBKMODE,
                                           CREATEBRUSHINDIRECT, SELECTOBJECT, SAVEDC}));
    EXPECT_EQ(recs[10].params[0], BS_NULL);
    // Both states are restored before the end, each by one level.
    ASSERT_EQ(recs.back().function, EOF_);
    int restores = 0;
    for (const Record& r : recs)
        if (r.function == RESTOREDC) {
            // A RESTOREDC of -1 returns to the latest saved state, so the SAVEDC records at
            // indices 2 and 12 each need a restore of their own.
            EXPECT_EQ(r.params, std::vector<int16_t>{-1});
            ++restores;
        }
    EXPECT_GE(restores, 2);
    EXPECT_EQ(recs[recs.size() - 2].function, RESTOREDC);
    EXPECT_EQ(recs[recs.size() - 3].function, RESTOREDC);
    // The largest record is counted.
    uint32_t largest = 0;
    // A record's size in words is its parameters plus three: two words for the 32-bit size and one
    // for the function.
    for (const Record& r : recs) largest = std::max<uint32_t>(largest, uint32_t(r.params.size() + 3));
    EXPECT_EQ(u32(mf.data() + 12), largest);

    // It plays back soundly.
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device);
    EXPECT_TRUE(zp::playMetaFileBytes(hdc, mf.data(), mf.size()));
    DeleteDC(hdc);

    // At half size everything halves.
    std::optional<zl::GraphMetafile> half = zl::recordGraph(*doc, 0.5, ui);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->width, 3368);
    EXPECT_EQ(half->height, 2381);
    EXPECT_EQ(half->xExt, 14850);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(MetafileRecording, FiguresArriveAtTheirPlaceInMetafileUnits) {
    auto doc = newDocument();
    setPaper(*doc, 1, 0);
    FakeUiPort ui;
    // A picture of 100 x 50 window units drawing a line across its middle.
    wmftest::Builder b;
    // Parameters go in file order, y before x, so the line runs at y = 25 from x = 0 to x = 100.
    // The palette record is there to show that it does not reach the recorded graph.
    b.record(SETWINDOWEXT, {50, 100});
    b.record(MOVETO, {25, 0});
    b.record(LINETO, {25, 100});
    b.record(CREATEPALETTE, {0x300, 0});
    ASSERT_TRUE(zl::pasteFigure(*doc, picture(12000, 6000, b.finish()), ui));
    std::optional<zl::GraphMetafile> g = zl::recordGraph(*doc, 1.0, ui);
    ASSERT_TRUE(g);

    zl::DeviceTransform tr = zl::metafileTransform(210, 1.0);
    // A pasted figure starts with its corner 70 mm from the left and 100 mm from the bottom, its
    // longer side scaled to 70 mm: 120 x 60 mm becomes 70 x 35 mm. At 576 units to the inch w is
    // 1587 and h is 794, so the line at half height falls on top + 397.
    int left = zl::deviceCoord(tr.xOfMm(70)), top = zl::deviceCoord(tr.yOfMm(100));
    int w = int(std::lround(70 * tr.unitsPerMm())), h = int(std::lround(35 * tr.unitsPerMm()));
    std::vector<Record> recs = recordsOf(g->bytes);
    bool frame = false, line = false, palette = false;
    for (size_t k = 0; k < recs.size(); ++k) {
        const Record& r = recs[k];
        if (r.function == RECTANGLE && r.params == std::vector<int16_t>{int16_t(top + h), int16_t(left + w),
                                                                        int16_t(top), int16_t(left)})
            frame = true;
        // The expectations run for each LINETO that directly follows a MOVETO, so the figure's
        // line has to be the sole such pair in the recording of this new document.
        if (r.function == LINETO && k > 0 && recs[k - 1].function == MOVETO) {
            EXPECT_EQ(recs[k - 1].params, (std::vector<int16_t>{int16_t(top + h / 2), int16_t(left)}));
            EXPECT_EQ(r.params, (std::vector<int16_t>{int16_t(top + h / 2), int16_t(left + w)}));
            line = true;
        }
        palette = palette || r.function == CREATEPALETTE;
    }
    EXPECT_TRUE(frame);
    EXPECT_TRUE(line);
    EXPECT_FALSE(palette);
    EXPECT_TRUE(ui.messages.empty());

    // The figure's frame pen is 0.4 mm in metafile units.
    bool pen = false;
    for (const Record& r : recs)
        pen = pen ||
              (r.function == CREATEPENINDIRECT && r.params[1] == int16_t(std::lround(0.4 * tr.unitsPerMm())));
    EXPECT_TRUE(pen);
}

TEST(MetafileRecording, MalformedFigureRecordIsToldAndTheRestStillRecords) {
    auto doc = newDocument();
    FakeUiPort ui;
    std::vector<uint8_t> mf = windowMetafile(100, 100);
    // The offset steps over the header and the four records before RECTANGLE, at 6 bytes plus 2
    // per parameter: 10, 10, 14 and 8. It lands on the 32-bit size field, where 500 words mean
    // 1000 bytes. A change to the records of windowMetafile must be followed here.
    put32(mf.data() + HeaderBytes + 10 + 10 + 14 + 8, 500); // the RECTANGLE runs past the end
    ASSERT_TRUE(zl::pasteFigure(*doc, picture(1000, 1000, mf), ui));
    std::optional<zl::GraphMetafile> g = zl::recordGraph(*doc, 1.0, ui);
    ASSERT_TRUE(g);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Records are numbered from 1, so the fifth is RECTANGLE. Searching with rfind at position 0
    // makes this a prefix test and leaves the rest of the message open.
    EXPECT_EQ(ui.messages[0].text.rfind("Metafile recordが異常に大きいです。\nrecord no.5\n", 0), 0u);
    EXPECT_EQ(recordsOf(g->bytes).back().function, EOF_);
    // The store keeps the figure as it came.
    EXPECT_EQ(figureBytes(*doc, 1), mf);
}

TEST(FigureDrawing, ScreenPathPlaysTheFigureIntoItsRectangle) {
    auto doc = newDocument();
    setPaper(*doc, 1, 0);
    FakeUiPort ui;
    ASSERT_TRUE(zl::pasteFigure(*doc, picture(10000, 5000, windowMetafile(10, 5)), ui));
    doc->WakuMetaPic[1] = 0; // no frame: the picture alone
    const QImage image = drawnFigures(*doc);
    // 70 mm wide, 35 mm high, its corner at (70, 100) from the lower left.
    auto black = [&](double xMm, double yMm) { return blackAt(image, xMm, yMm); };
    EXPECT_TRUE(black(71, 99));
    EXPECT_TRUE(black(139, 66));
    EXPECT_TRUE(black(105, 82));
    EXPECT_FALSE(black(69, 99));
    EXPECT_FALSE(black(141, 82));
    EXPECT_FALSE(black(105, 101));
    EXPECT_FALSE(black(105, 64));
}

TEST(FigureDrawing, SizeBeyondSixteenBitsStaysAPositiveExtent) {
    auto doc = newDocument();
    setPaper(*doc, 1, 0);
    FakeUiPort ui;
    // A picture without a window extent of its own: it draws in the figure's size units, here a
    // rectangle over the left half and the upper half of 32767 x 20000.
    wmftest::Builder b;
    b.objects = 1;
    b.record(CREATEBRUSHINDIRECT, {0, 0, 0, 0});
    b.record(SELECTOBJECT, {0});
    b.record(RECTANGLE, {10000, 16000, 0, 0});
    ASSERT_TRUE(zl::pasteFigure(*doc, picture(10000, 5000, b.finish()), ui));
    doc->WakuMetaPic[1] = 0;
    // The size as a graph file may give it, beyond 16 bits; the zoom keeps the same rectangle.
    double k = 40000.0 / doc->XsizeMetaPic[1];
    doc->XsizeMetaPic[1] = 40000;
    doc->YsizeMetaPic[1] = float(doc->YsizeMetaPic[1] * k);
    doc->BaiMetaPic[1] = float(doc->BaiMetaPic[1] / k);
    ASSERT_FLOAT_EQ(doc->YsizeMetaPic[1], 20000);

    const QImage image = drawnFigures(*doc);
    auto black = [&](double xMm, double yMm) { return blackAt(image, xMm, yMm); };
    // The figure spans 70..140 mm across, 100..65 mm down; the width is kept to 32767 units.
    EXPECT_TRUE(black(72, 98));
    EXPECT_TRUE(black(100, 85));
    EXPECT_FALSE(black(108, 98));
    EXPECT_FALSE(black(72, 80));
    EXPECT_FALSE(black(60, 98));
    EXPECT_FALSE(black(30, 98));
}

TEST(FigureDrawing, FrameIsDrawnWithItsWidth) {
    auto doc = newDocument();
    FakeUiPort ui;
    wmftest::Builder empty;
    // The picture holds a window extent and draws nothing, so the one Rectangle call recorded must
    // be the frame.
    empty.record(SETWINDOWEXT, {10, 10});
    ASSERT_TRUE(zl::pasteFigure(*doc, picture(1000, 1000, empty.finish()), ui));
    doc->WakuMetaPic[1] = 1;
    zp::RecordingDevice* device = nullptr;
    HDC hdc = zp::createRecordingDC(&device, 1440);
    {
        zl::RedrawTarget t(zl::kTargetPrinter, hdc, 0, zl::printerTransform(210 * zl::kTwipsPerMm, 1440));
        zl::drawFigureList(*doc, t);
    }
    std::vector<zp::RecordedCall> rects = device->named("Rectangle");
    ASSERT_EQ(rects.size(), 1u);
    // WakuMetaPic is the frame width in millimetres, and at 1440 dpi 1 mm is 56.7 units, rounded
    // to 57. The null brush matters because a filled frame could cover the picture.
    EXPECT_EQ(rects[0].pen.width, int16_t(std::lround(zl::kTwipsPerMm)));
    EXPECT_EQ(rects[0].brush.style, BS_NULL);
    DeleteDC(hdc);
}

TEST(WmfFile, WrittenWholeOrNotAtAll) {
    auto doc = newDocument();
    std::string dir = tempDir();
    std::string path = dir + "/graph.wmf";
    FakeUiPort ui;
    ASSERT_TRUE(zl::writeWmfFile(*doc, path, 1.0, ui));
    std::vector<uint8_t> bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), 22u);
    EXPECT_EQ(u32(bytes.data()), zp::PlaceableKey);
    // The word count at offset 6 of the metafile, past the 22-byte placeable header, must account
    // for the rest of the file, so a cut file or stray trailing bytes fail here.
    EXPECT_EQ(u32(bytes.data() + 22 + 6) * 2, bytes.size() - 22);
    EXPECT_EQ(ui.waitDepth, 0);

    FakeUiPort bad;
    EXPECT_FALSE(zl::writeWmfFile(*doc, dir + "/missing/graph.wmf", 1.0, bad));
    ASSERT_EQ(bad.messages.size(), 1u);
    EXPECT_NE(bad.messages[0].text.find("Err="), std::string::npos);
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

TEST(WmfFile, ReplacesTheFileALinkNamesAndKeepsItsPermissions) {
    auto doc = newDocument();
    std::string dir = tempDir();
    std::string real = dir + "/real.wmf", link = dir + "/link.wmf";
    {
        std::ofstream old(real, std::ios::binary);
        old << "old contents";
    }
    // Under the common umask of 022 a newly created file would get 0644, so finding 0604 after the
    // write shows that the old file's permissions were kept.
    ASSERT_EQ(::chmod(real.c_str(), 0604), 0);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    FakeUiPort ui;
    EXPECT_TRUE(zl::writeWmfFile(*doc, link, 1.0, ui));
    struct stat st;
    // lstat looks at the link itself, stat at the file it names. A save that put a regular file in
    // the link's place would fail at S_ISLNK.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    std::vector<uint8_t> bytes = fileBytes(real);
    ASSERT_GT(bytes.size(), 22u);
    EXPECT_EQ(u32(bytes.data()), zp::PlaceableKey);
    std::remove(link.c_str());
    std::remove(real.c_str());
    EXPECT_EQ(rmdir(dir.c_str()), 0); // nothing left beside the file
}

TEST(ZukeiSave, ProposesTheGraphsNameAndWritesThere) {
    auto doc = newDocument();
    // Without a current file a pattern is proposed. Otherwise .ZEP gives way to .WMF in matching
    // case, and another extension stays, with .WMF appended.
    EXPECT_EQ(zl::proposedWmfName(*doc), "*.WMF");
    std::string dir = tempDir();
    zl::setCurrentFile(*doc, dir + "/Data1.ZEP");
    EXPECT_EQ(zl::proposedWmfName(*doc), dir + "/Data1.WMF");
    zl::setCurrentFile(*doc, dir + "/data1.zep");
    EXPECT_EQ(zl::proposedWmfName(*doc), dir + "/data1.wmf");
    zl::setCurrentFile(*doc, dir + "/notes.txt");
    EXPECT_EQ(zl::proposedWmfName(*doc), dir + "/notes.txt.WMF");

    FakeUiPort cancelled;
    // With no save answer queued the port acts as a cancelled dialog: the request is logged and
    // the menu returns false.
    EXPECT_FALSE(zl::zukeiSaveMenu(*doc, 1.0, cancelled));
    ASSERT_EQ(cancelled.saveRequests.size(), 1u);
    EXPECT_EQ(cancelled.saveRequests[0].title, "図形としてファイルに保存");
    EXPECT_EQ(cancelled.saveRequests[0].filter,
              "Graph File (*.WMF)|*.WMF|Enhanced Metafile (*.EMF)|*.EMF|All Files (*.*)|*.*|");
    FakeUiPort noDialog;
    // Without a zoom the menu must stop before it asks for a file name.
    EXPECT_FALSE(zl::zukeiSaveMenu(*doc, std::nullopt, noDialog));
    EXPECT_TRUE(noDialog.saveRequests.empty());

    FakeUiPort ui;
    ui.saveAnswers.push_back(dir + "/picture");
    EXPECT_TRUE(zl::zukeiSaveMenu(*doc, 0.5, ui));
    std::vector<uint8_t> bytes = fileBytes(dir + "/picture.WMF");
    ASSERT_GT(bytes.size(), 22u);
    EXPECT_EQ(u16(bytes.data() + 10), 3368);
    // A name ending in .emf gets the Enhanced Metafile.
    FakeUiPort enhanced;
    enhanced.saveAnswers.push_back(dir + "/picture.emf");
    EXPECT_TRUE(zl::zukeiSaveMenu(*doc, 1.0, enhanced));
    std::vector<uint8_t> emf = fileBytes(dir + "/picture.emf");
    ASSERT_GT(emf.size(), 108u);
    // Offset 40 of the EMF header holds the signature " EMF" as a little-endian number; offset 32
    // is the right edge of the frame in hundredths of a millimetre.
    EXPECT_EQ(u32(emf.data() + 40), 0x464D4520u);
    EXPECT_EQ(u32(emf.data() + 32), 29700u);
    std::remove((dir + "/picture.emf").c_str());
    std::remove((dir + "/picture.WMF").c_str());
    rmdir(dir.c_str());
}

TEST(GraphCopy, ClipboardGetsTheMetafileWithRenderings) {
    auto doc = newDocument();
    FakeUiPort ui;
    EXPECT_FALSE(zl::graphCopyMenu(*doc, std::nullopt, ui));
    EXPECT_EQ(ui.pictureCopies, 0);
    ASSERT_TRUE(zl::graphCopyMenu(*doc, 0.5, ui));
    EXPECT_EQ(ui.pictureCopies, 1);
    ASSERT_TRUE(ui.pictures.count("image/x-wmf"));
    ASSERT_TRUE(ui.pictures.count("image/png"));
    ASSERT_TRUE(ui.pictures.count("image/svg+xml"));
    // LibreOffice takes the metafile as a vector picture under its own flavour; the EMF carries the
    // text in Unicode for readers of no code page 932 metafile.
    ASSERT_TRUE(ui.pictures.count(zl::kOfficeWmfMimeType));
    EXPECT_EQ(ui.pictures[zl::kOfficeWmfMimeType], ui.pictures["image/x-wmf"]);
    ASSERT_TRUE(ui.pictures.count("image/x-emf"));
    ASSERT_TRUE(ui.pictures.count(zl::kOfficeEmfMimeType));
    EXPECT_EQ(ui.pictures[zl::kOfficeEmfMimeType], ui.pictures["image/x-emf"]);
    const std::vector<uint8_t>& emf = ui.pictures["image/x-emf"];
    ASSERT_GT(emf.size(), 108u);
    EXPECT_EQ(u32(emf.data()), 1u);
    EXPECT_EQ(u32(emf.data() + 40), 0x464D4520u);
    EXPECT_EQ(u32(emf.data() + 32), 14850u); // the frame: A4 landscape at 50 %, in 0.01 mm
    EXPECT_EQ(u32(emf.data() + 36), 10500u);
    const std::vector<uint8_t>& wmf = ui.pictures["image/x-wmf"];
    EXPECT_EQ(u32(wmf.data()), zp::PlaceableKey);
    EXPECT_EQ(u16(wmf.data() + 10), 3368);
    EXPECT_EQ(std::string(ui.pictures["image/png"].begin() + 1, ui.pictures["image/png"].begin() + 4), "PNG");
    // The SVG says the zoomed paper's size too (A4 landscape at 50 %).
    const std::string svg(ui.pictures["image/svg+xml"].begin(), ui.pictures["image/svg+xml"].end());
    const size_t at = svg.find("<svg ");
    // Cutting out the root tag keeps the searches from matching the width or height of an inner
    // element. The viewBox counts 96 units to the inch: 148.5 / 25.4 x 96 = 561.26 and 105 / 25.4
    // x 96 = 396.85.
    const std::string root = svg.substr(at, svg.find('>', at) - at);
    EXPECT_NE(root.find("width=\"148.5mm\""), std::string::npos) << root;
    EXPECT_NE(root.find("height=\"105mm\""), std::string::npos) << root;
    EXPECT_NE(root.find("viewBox=\"0 0 561.26 396.85\""), std::string::npos) << root;
    EXPECT_EQ(ui.waitDepth, 0);

    // What we copy pastes back as a figure of the zoomed page's size.
    auto other = newDocument();
    ASSERT_TRUE(zl::pasteClipboardFigure(*other, ui));
    // The tolerance leaves room for a box in whole units: 3368 / 576 inch is 148.52 mm, not 148.5.
    EXPECT_NEAR(other->XsizeMetaPic[1], 148.5, 0.05);
    EXPECT_NEAR(other->YsizeMetaPic[1], 105, 0.05);
}
