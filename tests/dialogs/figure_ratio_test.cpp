// The reduction dialog of the figure outputs: its texts for each command and the ratio OK accepts on
// each paper.
#include "doc_fixture.h"
#include "fake_uiport.h"
#include "settings/metafile_settings.h"

#include <gtest/gtest.h>

namespace {

using zl::ZoomOption;

// The default matters here too: settings nobody has touched hold 50 % both as the chosen option
// and as the text of the free entry.
TEST(FigureRatio, TextsOfEachCommand) {
    EXPECT_EQ(zl::figureOutputCaption(zl::FigureOutput::Clipboard), "グラフのクリップボードへのコピー");
    EXPECT_EQ(zl::figureOutputExplanation(zl::FigureOutput::Clipboard),
              "グラフを図形(ﾒﾀﾌｧｲﾙ)としてクリップボードへ転送します。");
    EXPECT_EQ(zl::figureOutputCaption(zl::FigureOutput::File), "図形としてファイルに保存");
    EXPECT_EQ(zl::figureOutputExplanation(zl::FigureOutput::File),
              "図形としてメタファイル形式(WMF)で保存します。");
    const zl::FigureRatioSettings s;
    EXPECT_EQ(s.option, ZoomOption::Percent50);
    EXPECT_EQ(s.other, "50");
}

// The upper end depends on the paper, so a fixed option can be refused as well: 100 % fails on
// paper 3, whose limit is 71, and passes on paper 0, whose limit is 116. The free text counts for
// Other alone; Percent25 with "999" gives 0.25. None gives 0.5, as Percent50 does.
TEST(FigureRatio, AcceptsTheRatiosThePaperAllows) {
    const struct {
        int16_t pt;
        ZoomOption option;
        const char* other;
        double zoom;     // 0: refused
        // Null in the accepted rows, so it may be read in the refusal branch only. The leading
        // blank belongs to the expected message.
        const char* max; // the upper end the refusal names
    } cases[] = {
        {3, ZoomOption::Percent100, "50", 0, " 71"},    {3, ZoomOption::Other, "71", 0.71, nullptr},
        {3, ZoomOption::Other, "72", 0, " 71"},         {1, ZoomOption::Other, "9", 0, " 101"},
        {1, ZoomOption::Other, "10", 0.1, nullptr},     {1, ZoomOption::Other, "101", 1.01, nullptr},
        {1, ZoomOption::Other, "", 0, " 101"},          {1, ZoomOption::Other, ".", 0, " 101"},
        {0, ZoomOption::Percent100, "5", 1.0, nullptr}, {0, ZoomOption::Other, "116", 1.16, nullptr},
        {0, ZoomOption::Other, "117", 0, " 116"},       {2, ZoomOption::Percent25, "999", 0.25, nullptr},
        {2, ZoomOption::Other, "82.5", 0, " 82"},       {2, ZoomOption::Percent50, "0", 0.5, nullptr},
        {2, ZoomOption::None, "0", 0.5, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh document for each row, so no paper carries over from the row before.
        auto doc = zt::newDocument();
        doc->PT = c.pt;
        zl::applyPaper(*doc);
        zt::FakeUiPort ui;
        zl::FigureRatioSettings s{c.option, c.other};
        std::optional<double> z = zl::checkFigureRatio(s, *doc, ui);
        if (c.zoom > 0) {
            ASSERT_TRUE(z) << c.pt << " " << c.other;
            EXPECT_DOUBLE_EQ(*z, c.zoom);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_FALSE(z) << c.pt << " " << c.other;
            // Must stop the test on failure, because the next checks index the first message.
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, std::string("現在の用紙サイズの場合、\n縮小率は　10 ～") + c.max +
                                               " ％の範囲にしてください");
            EXPECT_EQ(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        }
    }
}

} // namespace
