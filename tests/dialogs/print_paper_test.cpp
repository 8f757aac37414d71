// What printing decides before a page: whether a sheet holds the graph's page and the job's title.
#include "doc_fixture.h"
#include "fake_uiport.h"
#include "io/print_paper.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintPaper, SheetHoldsPageInBothDirections) {
    // The sheet has to be large enough in both directions as it lies; a turned sheet does not
    // count, so 210 by 297 fails for a 297 by 210 page. A small shortfall is tolerated: 296.6
    // passes for 297, but 296 does not.
    const struct {
        zl::SheetMm sheet, page;
        bool holds;
    } cases[] = {
        {{297, 210}, {297, 210}, true},   {{210, 297}, {297, 210}, false}, {{420, 297}, {297, 210}, true},
        {{296.6, 210}, {297, 210}, true}, {{296, 210}, {297, 210}, false}, {{257, 182}, {297, 210}, false},
        {{364, 257}, {182, 257}, true},   {{297, 209}, {297, 210}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zl::sheetHoldsPage(c.sheet, c.page), c.holds) << c.sheet.width << "x" << c.sheet.height;
}

TEST(PrintPaper, SmallerSheetQuestionDefaultsToNo) {
    // No answer is queued for the first call, and it must count as a refusal. Only IDYES lets
    // printing go on.
    zt::FakeUiPort ui;
    EXPECT_FALSE(zl::askPrintOnSmallerSheet({210, 297}, {297, 210}, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    ui.answers = {IDYES};
    EXPECT_TRUE(zl::askPrintOnSmallerSheet({210, 297}, {297, 210}, ui));
}

TEST(PrintPaper, JobTitleIsTheFileName) {
    auto doc = zt::newDocument();
    zl::setUntitled(*doc);
    EXPECT_EQ(zl::printJobTitle(*doc), "無題");
    // The folder is dropped, while the extension, spaces and Japanese characters stay in the
    // title.
    zl::setCurrentFile(*doc, "/tmp/messungen/probe 1.zep");
    EXPECT_EQ(zl::printJobTitle(*doc), "probe 1.zep");
    zl::setCurrentFile(*doc, "/tmp/グラフ.zep");
    EXPECT_EQ(zl::printJobTitle(*doc), "グラフ.zep");
}

} // namespace
