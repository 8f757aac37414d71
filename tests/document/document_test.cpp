/*
 * Checks the document model: its starting state, the paper values, adding, removing and erasing
 * curves, the repair of inconsistent counts, colours, file names and copying. Curves share packed
 * arrays, so much of the work concerns indexes: points lie one curve after another from index 1,
 * Initxydata holds the last point of a curve, and control points and error rows are packed from
 * index 0 for the curves that have them. The addCurve helper keeps the order the model needs,
 * which is points first, then DataKosu, then appendCurve.
 */
#include "cp932.h"
#include "fake_uiport.h"
#include "model/document.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zl;

namespace {

std::unique_ptr<Document> newDoc() { return std::make_unique<Document>(); }

// Puts n points behind the existing ones, with X = base + k and Y = -(base + k), and appends a curve.
void addCurve(Document& d, int n, float base) {
    // Points count from 1, so the first new point goes right behind index DataKosu.
    for (int k = 1; k <= n; ++k) {
        d.Xdata[d.DataKosu + k] = base + k;
        d.Ydata[d.DataKosu + k] = -(base + k);
    }
    // The total has to grow before appendCurve, which refuses a curve whose points DataKosu does
    // not include.
    d.DataKosu = int16_t(d.DataKosu + n);
    ASSERT_TRUE(appendCurve(d, int16_t(n)));
}

} // namespace

TEST(DocumentReset, NewDocumentIsA4LandscapeWithMainAxisTicks) {
    auto d = newDoc();
    EXPECT_EQ(d->PS, 0);
    EXPECT_EQ(d->PT, 1);
    EXPECT_FLOAT_EQ(d->PaperWidth, 297);
    EXPECT_FLOAT_EQ(d->PaperHeight, 210);
    EXPECT_FLOAT_EQ(d->Xyohaku, 40);
    EXPECT_FLOAT_EQ(d->Yyohaku, 30);
    EXPECT_FLOAT_EQ(d->Xlength, 220);
    EXPECT_FLOAT_EQ(d->Ylength, 150);
    EXPECT_EQ(d->XScalemin, 0);
    EXPECT_EQ(d->XScalemax, 1000);
    EXPECT_EQ(d->SYScalemax, 1000);
    EXPECT_EQ(d->JikuStyle, 3);
    EXPECT_FLOAT_EQ(d->JikuCrXM, 500);
    EXPECT_FLOAT_EQ(d->JikuCrXM2, 0);
    // axisFields gives pointers to the members of an axis, so one loop covers the four axes. The
    // secondary ones differ in MemType 1 and in the two check fields at -1.
    for (Axis a : {Axis::MX, Axis::SX, Axis::MY, Axis::SY}) {
        const AxisFields& f = axisFields(a);
        bool secondary = a == Axis::SX || a == Axis::SY;
        SCOPED_TRACE(f.name);
        // get() is needed because unique_ptr has no ->* operator.
        EXPECT_EQ(d.get()->*f.NMemP, 500);
        EXPECT_EQ(d.get()->*f.LMemP, 100);
        EXPECT_EQ(d.get()->*f.SMemP, 50);
        EXPECT_EQ(d.get()->*f.NMemh2, 1000);
        EXPECT_EQ(d.get()->*f.MemType, secondary ? 1 : 0);
        EXPECT_EQ(d.get()->*f.NMCheck, secondary ? -1 : 0);
        EXPECT_EQ(d.get()->*f.SMCheck, secondary ? -1 : 0);
    }
    EXPECT_FLOAT_EQ(d->Opval[kOpvalAxisWidth], 0.8f);
    EXPECT_FLOAT_EQ(d->Opval[kOpvalNumberFace], 3);
    EXPECT_FLOAT_EQ(d->Opval[kOpvalScriptSize], 60);
    EXPECT_FLOAT_EQ(d->Opval[kOpvalSubscriptDrop], 20);
    EXPECT_FLOAT_EQ(d->ErrorBarBold, 0.7f);
    EXPECT_FLOAT_EQ(d->leng2sa, 2.5f);
    // File name and caption are held in CP932 and are converted for comparison with the UTF-8
    // literal.
    EXPECT_EQ(zp::cp932ToUtf8(d->fileName), "無題");
    EXPECT_EQ(zp::cp932ToUtf8(d->caption), "Zep-Graph [無題]");
    EXPECT_TRUE(isUntitled(*d));
    EXPECT_FALSE(d->modified);
    EXPECT_TRUE(d->figures.allocated());
}

TEST(DocumentReset, EmptiesEverythingAndKeepsTheFigureStore) {
    auto d = newDoc();
    addCurve(*d, 5, 0);
    d->Labelkazu = 3;
    d->LabelName[1] = "x";
    d->MetaPicCount = 1;
    d->figures.setUsed(10);
    d->nErrorBar = 5;
    d->XCurveData[0] = 3;
    d->modified = true;
    // The handle is noted before the reset; finding the same one afterwards shows that the block
    // was kept while its used size went back to 0.
    HGLOBAL block = d->figures.handle();
    setCurrentFile(*d, "/tmp/a.ZEP");
    resetDocument(*d);
    EXPECT_EQ(d->Nseries, 0);
    EXPECT_EQ(d->DataKosu, 0);
    EXPECT_EQ(d->Xdata[1], 0);
    EXPECT_EQ(d->Labelkazu, 0);
    EXPECT_EQ(d->LabelName[1], "");
    EXPECT_EQ(d->MetaPicCount, 0);
    EXPECT_EQ(d->figures.used(), 0);
    EXPECT_EQ(d->nErrorBar, 0);
    EXPECT_EQ(d->XCurveData[0], 0);
    EXPECT_FALSE(d->modified);
    EXPECT_TRUE(isUntitled(*d));
    EXPECT_EQ(d->figures.handle(), block);
}

// PS chooses the orientation (0 landscape, 1 portrait) and PT the paper size. Width and height
// swap with the orientation; margins and axis lengths in these rows depend on PS alone.
TEST(DocumentPaper, OrientationAndSizeGiveTheWorkingValues) {
    struct Case {
        int16_t ps, pt;
        float w, h, xy, yy, xl, yl;
    };
    const Case cases[] = {
        {0, 0, 257, 182, 40, 30, 220, 150}, {0, 1, 297, 210, 40, 30, 220, 150},
        {0, 2, 364, 257, 40, 30, 220, 150}, {0, 3, 420, 297, 40, 30, 220, 150},
        {1, 0, 182, 257, 40, 40, 140, 220}, {1, 1, 210, 297, 40, 40, 140, 220},
        {1, 3, 297, 420, 40, 40, 140, 220},
    };
    for (const Case& c : cases) {
        auto d = newDoc();
        d->PS = c.ps;
        d->PT = c.pt;
        // Setting PS and PT leaves the derived values as they were; applyPaper has to be called
        // after a change.
        applyPaper(*d);
        SCOPED_TRACE(testing::Message() << "PS " << c.ps << " PT " << c.pt);
        EXPECT_FLOAT_EQ(d->PaperWidth, c.w);
        EXPECT_FLOAT_EQ(d->PaperHeight, c.h);
        EXPECT_FLOAT_EQ(d->Xyohaku, c.xy);
        EXPECT_FLOAT_EQ(d->Yyohaku, c.yy);
        EXPECT_FLOAT_EQ(d->Xlength, c.xl);
        EXPECT_FLOAT_EQ(d->Ylength, c.yl);
    }
}

TEST(DocumentPaper, UnknownPaperSizeDoesNotIndexOutside) {
    auto d = newDoc();
    // PT picks the paper size; with 77 the width comes out as 297, the same as for PT 1 in
    // landscape.
    d->PT = 77;
    applyPaper(*d);
    EXPECT_FLOAT_EQ(d->PaperWidth, 297);
}

TEST(DocumentCurves, AppendGivesDefaultStyleAndMarksUpTo50Points) {
    auto d = newDoc();
    addCurve(*d, 50, 0);
    addCurve(*d, 51, 100);
    EXPECT_EQ(d->Nseries, 2);
    EXPECT_EQ(d->Ndata[1], 50);
    EXPECT_EQ(d->Initxydata[1], 50);
    // The end of curve 2 is 50 + 51 = 101, its last point and not one behind it.
    EXPECT_EQ(d->Initxydata[2], 101);
    EXPECT_EQ(d->Gridata[1][kMarkKind], 1);
    EXPECT_EQ(d->Gridata[2][kMarkKind], 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(d->Gridata[i][kConnection], 0);
        EXPECT_EQ(d->Gridata[i][kLineWidth], 2);
        EXPECT_EQ(d->Gridata[i][kLineKind], 0);
        EXPECT_EQ(d->Gridata[i][kMarkSize], 3);
        EXPECT_EQ(d->Gridata[i][kColor], 0);
        EXPECT_EQ(d->LSQX[i][0], 0);
    }
}

TEST(DocumentCurves, AppendRefusesThe41stCurveAndPointsThatAreNotThere) {
    auto d = newDoc();
    for (int i = 0; i < kMaxCurves; ++i) addCurve(*d, 1, float(i));
    // Counts one more point, so that the refusal that follows comes from the number of curves and
    // not from a missing point.
    d->DataKosu = int16_t(d->DataKosu + 1);
    EXPECT_FALSE(appendCurve(*d, 1));
    EXPECT_EQ(d->Nseries, kMaxCurves);

    auto e = newDoc();
    EXPECT_FALSE(appendCurve(*e, 3)); // DataKosu does not count them
    EXPECT_EQ(e->Nseries, 0);
}

// The middle curve goes, so the data behind it must close up in four places: points, control
// points, error rows and the per-curve rows.
TEST(DocumentCurves, RemoveMovesPointsControlPointsErrorRowsAndRows) {
    auto d = newDoc();
    addCurve(*d, 3, 0);  // points 1..3
    addCurve(*d, 4, 10); // points 4..7, smoothing, 2 control points, error bars
    addCurve(*d, 2, 20); // points 8..9, smoothing, 3 control points, error bars
    // Connections 5 and 6 are the smoothing kinds here, with the number of control points in
    // LSQX[i][0]. The counts 1, 2 and 3 put curve 1 at index 0 of XCurveData, curve 2 at 1 to 2
    // and curve 3 at 3 to 5.
    d->Gridata[1][kConnection] = 5;
    d->LSQX[1][0] = 1;
    d->Gridata[2][kConnection] = 6;
    d->LSQX[2][0] = 2;
    d->Gridata[3][kConnection] = 5;
    d->LSQX[3][0] = 3;
    for (int k = 0; k < 6; ++k) d->XCurveData[k] = float(k + 1);
    // Rows of ErrorData belong to curves with a flag other than 0. Curve 1 has none, so curve 2
    // takes rows 0 to 3 for its four points and curve 3 rows 4 and 5.
    d->ErrorBarFlag[2] = 3;
    d->ErrorBarFlag[3] = 2;
    d->nErrorBar = 6;
    for (int k = 0; k < 6; ++k) d->ErrorData[k][2] = float(k + 1);
    d->Gridata[3][kColor] = 7;

    removeCurve(*d, 2);
    EXPECT_TRUE(d->modified);
    EXPECT_EQ(d->Nseries, 2);
    EXPECT_EQ(d->DataKosu, 5);
    EXPECT_EQ(d->Initxydata[1], 3);
    EXPECT_EQ(d->Initxydata[2], 5);
    EXPECT_EQ(d->Ndata[2], 2);
    // Curve 3 started at index 8 with X = 21; four points fewer in front bring it to index 4.
    EXPECT_EQ(d->Xdata[4], 21);
    EXPECT_EQ(d->Ydata[5], -22);
    EXPECT_EQ(d->Xdata[6], 0);
    EXPECT_EQ(d->Gridata[2][kColor], 7);
    EXPECT_EQ(d->LSQX[2][0], 3);
    EXPECT_EQ(d->Ndata[3], 0);
    EXPECT_EQ(d->Gridata[3][kConnection], 0);
    // Curve 1's control point, then curve 3's three.
    const float cp[] = {1, 4, 5, 6, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(d->XCurveData[k], cp[k]) << k;
    EXPECT_EQ(d->nErrorBar, 2);
    EXPECT_EQ(d->ErrorBarFlag[2], 2);
    // The values 5 and 6 stood in rows 4 and 5 before; with curve 2's four rows gone they move to
    // 0 and 1.
    EXPECT_EQ(d->ErrorData[0][2], 5);
    EXPECT_EQ(d->ErrorData[1][2], 6);
    EXPECT_EQ(d->ErrorData[2][2], 0);
}

TEST(DocumentCurves, RemoveOutsideTheCurvesDoesNothing) {
    auto d = newDoc();
    addCurve(*d, 3, 0);
    for (int i : {0, 2, -1, 41}) removeCurve(*d, i);
    EXPECT_EQ(d->Nseries, 1);
    EXPECT_FALSE(d->modified);
}

TEST(DocumentCurves, EraseAllAsksFirst) {
    for (int answer : {IDOK, IDCANCEL}) {
        auto d = newDoc();
        addCurve(*d, 3, 0);
        d->ErrorBarFlag[1] = 1;
        d->nErrorBar = 3;
        zt::FakeUiPort ui;
        ui.answers.push_back(answer);
        bool erased = eraseAllCurvesAsked(*d, ui);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "すべてのグラフのデータを消去します");
        // The low four bits hold the kind of buttons; the mask leaves icon bits out of the
        // comparison.
        EXPECT_EQ(ui.messages[0].type & 0x0f, MB_OKCANCEL);
        EXPECT_EQ(erased, answer == IDOK);
        EXPECT_EQ(d->modified, answer == IDOK);
        EXPECT_EQ(d->Nseries, answer == IDOK ? 0 : 1);
        EXPECT_EQ(d->DataKosu, answer == IDOK ? 0 : 3);
        EXPECT_EQ(d->nErrorBar, answer == IDOK ? 0 : 3);
        EXPECT_EQ(d->ErrorBarFlag[1], answer == IDOK ? 0 : 1);
    }
}

// repairDocument returns whether it changed anything. Here the end indexes fit the counts and
// nErrorBar is 4, the number of points of the one curve with error bars.
TEST(DocumentRepair, ConsistentDocumentIsLeftAlone) {
    auto d = newDoc();
    addCurve(*d, 3, 0);
    addCurve(*d, 4, 0);
    d->ErrorBarFlag[2] = 1;
    d->nErrorBar = 4;
    d->Gridata[1][kConnection] = 5;
    d->LSQX[1][0] = 10;
    EXPECT_FALSE(repairDocument(*d));
}

TEST(DocumentRepair, BringsCountsIntoTheirArrays) {
    auto d = newDoc();
    d->Nseries = 300;
    d->DataKosu = 30000;
    d->Ndata[1] = 20000;
    d->Labelkazu = 51;
    d->Honsu = -3;
    d->BoxKazu = 999;
    d->KigouKazu = 50;
    EXPECT_TRUE(repairDocument(*d));
    EXPECT_EQ(d->Nseries, kMaxCurves);
    EXPECT_LE(d->DataKosu, kMaxPoints);
    EXPECT_EQ(d->Ndata[1], kMaxPoints);
    EXPECT_EQ(d->Initxydata[kMaxCurves], d->DataKosu);
    EXPECT_EQ(d->Labelkazu, kMaxObjects);
    EXPECT_EQ(d->Honsu, 0);
    EXPECT_EQ(d->BoxKazu, kMaxObjects);
    EXPECT_EQ(d->KigouKazu, 50);
}

TEST(DocumentRepair, CurveRangesFollowTheirCounts) {
    auto d = newDoc();
    d->Nseries = 2;
    d->DataKosu = 10;
    d->Ndata[1] = 4;
    // The count decides and the end index is worked out again: curve 1 ends at 4. Curve 2 would
    // end at 4 + 8 = 12, beyond the 10 points, so it is cut to 6.
    d->Initxydata[1] = 9000; // disagrees with the count
    d->Ndata[2] = 8;         // runs past the points
    d->Initxydata[2] = 12;
    EXPECT_TRUE(repairDocument(*d));
    EXPECT_EQ(d->Initxydata[1], 4);
    EXPECT_EQ(d->Ndata[2], 6);
    EXPECT_EQ(d->Initxydata[2], 10);
    EXPECT_EQ(d->DataKosu, 10);
}

TEST(DocumentRepair, ErrorRowsAndControlPointsStayInsideTheirArrays) {
    auto d = newDoc();
    addCurve(*d, 150, 0);
    addCurve(*d, 100, 0);
    d->ErrorBarFlag[1] = 3;
    // The unknown kind is set to 0, which takes the curve's 100 rows out of the sum, so nErrorBar
    // goes from 250 to 150.
    d->ErrorBarFlag[2] = 9; // no such kind
    d->nErrorBar = 250;
    d->Gridata[1][kConnection] = 6;
    d->LSQX[1][0] = 1e9f;
    d->Gridata[2][kConnection] = 5;
    d->LSQX[2][0] = -4;
    EXPECT_TRUE(repairDocument(*d));
    EXPECT_EQ(d->ErrorBarFlag[2], 0);
    EXPECT_EQ(d->nErrorBar, 150);
    EXPECT_EQ(controlPointCount(*d, 1), kMaxControlPointsPerCurve);
    EXPECT_EQ(controlPointCount(*d, 2), 0);
    EXPECT_LE(controlPointTotal(*d), kMaxControlPoints);

    // Two curves whose error rows together pass 200: the second loses its error bars.
    auto e = newDoc();
    addCurve(*e, 150, 0);
    addCurve(*e, 100, 0);
    e->ErrorBarFlag[1] = 1;
    e->ErrorBarFlag[2] = 2;
    e->nErrorBar = 250;
    EXPECT_TRUE(repairDocument(*e));
    EXPECT_EQ(e->ErrorBarFlag[2], 0);
    EXPECT_EQ(e->nErrorBar, 150);
}

// Figures are kept from the front as long as they fit: 40000 + 20000 = 60000 does, the third would
// make 70000. The offset of the second follows from the size of the first.
TEST(DocumentRepair, FiguresThatPassTheStoreAreDropped) {
    auto d = newDoc();
    d->MetaPicCount = 3;
    d->SizeMetaPic[1] = 40000;
    d->SizeMetaPic[2] = 20000;
    d->SizeMetaPic[3] = 10000; // 70000 in all
    EXPECT_TRUE(repairDocument(*d));
    EXPECT_EQ(d->MetaPicCount, 2);
    EXPECT_EQ(d->OffsetMetaPic[2], 40000);
    EXPECT_EQ(d->figures.used(), 60000);
}

TEST(DocumentColors, TableAndOutOfRange) {
    EXPECT_EQ(colorOf(0), RGB(0, 0, 0));
    EXPECT_EQ(colorOf(1), RGB(255, 128, 0));
    EXPECT_EQ(colorOf(2), RGB(64, 0, 128));
    EXPECT_EQ(colorOf(5), RGB(255, 0, 255));
    EXPECT_EQ(colorOf(7), RGB(128, 64, 0));
    EXPECT_EQ(colorOf(8), RGB(0, 0, 0));
    EXPECT_EQ(colorOf(-1), RGB(0, 0, 0));
}

TEST(DocumentFiles, CurrentFileSetsNameAndCaption) {
    auto d = newDoc();
    setCurrentFile(*d, "/home/データ/a.ZEP");
    EXPECT_EQ(d->filePath, "/home/データ/a.ZEP");
    EXPECT_EQ(zp::cp932ToUtf8(d->caption), "Zep-Graph [/home/データ/a.ZEP]");
    EXPECT_FALSE(isUntitled(*d));
}

TEST(DocumentCopy, CopyHasAFigureStoreOfItsOwn) {
    auto d = newDoc();
    d->figures.lock()[5] = 0xAB;
    d->figures.unlock();
    // The copy must allocate a block and fill it with the same bytes. With a shared handle, a
    // figure changed in one document would change in the other.
    auto c = std::make_unique<Document>(*d);
    ASSERT_TRUE(c->figures.allocated());
    EXPECT_NE(c->figures.handle(), d->figures.handle());
    EXPECT_EQ(c->figures.lock()[5], 0xAB);
    c->figures.unlock();
}
