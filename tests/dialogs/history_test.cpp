// The undo history: steps back and forward, the saved state, the limits, and the comparison of
// documents that decides whether a command made a step.
#include "doc_fixture.h"
#include "model/history.h"
#include "model/label_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Changes the main X maximum as one step.
void edit(zl::History& h, zl::Document& doc, float xmax) {
    const auto before = std::make_unique<zl::Document>(doc);
    doc.XScalemax = xmax;
    zl::markModified(doc);
    h.record(*before);
}

TEST(History, UndoAndRedoWalkTheSteps) {
    auto doc = zt::newDocument();
    zl::History h;
    h.reset();
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.undo(*doc));
    edit(h, *doc, 10);
    edit(h, *doc, 20);
    edit(h, *doc, 30);
    EXPECT_EQ(h.undoSteps(), 3u);

    ASSERT_TRUE(h.undo(*doc));
    EXPECT_EQ(doc->XScalemax, 20);
    ASSERT_TRUE(h.undo(*doc));
    EXPECT_EQ(doc->XScalemax, 10);
    EXPECT_TRUE(h.canRedo());
    ASSERT_TRUE(h.redo(*doc));
    EXPECT_EQ(doc->XScalemax, 20);
    ASSERT_TRUE(h.redo(*doc));
    EXPECT_EQ(doc->XScalemax, 30);
    EXPECT_FALSE(h.redo(*doc));

    // A new step after undoing forgets what could be redone.
    h.undo(*doc);
    edit(h, *doc, 99);
    EXPECT_FALSE(h.canRedo());
    h.undo(*doc);
    EXPECT_EQ(doc->XScalemax, 20);
}

TEST(History, ModifiedFollowsTheSavedState) {
    auto doc = zt::newDocument();
    zl::History h;
    h.reset(); // a new graph: unmodified
    edit(h, *doc, 10);
    EXPECT_TRUE(doc->modified);
    h.undo(*doc);
    EXPECT_FALSE(doc->modified);
    h.redo(*doc);
    EXPECT_TRUE(doc->modified);

    // Saved after the second step: undoing past it and coming back clears the flag again.
    edit(h, *doc, 20);
    doc->modified = false;
    h.markSaved();
    h.undo(*doc);
    EXPECT_TRUE(doc->modified);
    h.undo(*doc);
    EXPECT_TRUE(doc->modified); // the new graph is no longer what the file holds
    h.redo(*doc);
    h.redo(*doc);
    EXPECT_FALSE(doc->modified);
    EXPECT_TRUE(h.atSavedState());
}

TEST(History, StepsKeepTheFileTheGraphBelongsTo) {
    auto doc = zt::newDocument();
    zl::History h;
    h.reset();
    edit(h, *doc, 10);
    zl::setCurrentFile(*doc, "/tmp/a.zep");
    h.undo(*doc);
    EXPECT_EQ(doc->filePath, "/tmp/a.zep");
    EXPECT_EQ(doc->XScalemax, 1000);
}

TEST(History, LimitsDropTheOldestSteps) {
    auto doc = zt::newDocument();
    zl::History bySteps({3, std::size_t(1) << 40});
    bySteps.reset();
    for (int k = 1; k <= 5; ++k) edit(bySteps, *doc, float(k));
    EXPECT_EQ(bySteps.undoSteps(), 3u);
    while (bySteps.undo(*doc)) {
    }
    EXPECT_EQ(doc->XScalemax, 2); // the states before steps 3, 4 and 5 are left

    zl::History byBytes({100, zl::snapshotBytes(*doc) * 2});
    byBytes.reset();
    for (int k = 1; k <= 5; ++k) edit(byBytes, *doc, float(k));
    EXPECT_EQ(byBytes.undoSteps(), 2u);
    EXPECT_LE(byBytes.bytes(), zl::snapshotBytes(*doc) * 2);

    // The newest step stays even when it alone passes the limit.
    zl::History tiny({100, 1});
    tiny.reset();
    edit(tiny, *doc, 7);
    EXPECT_TRUE(tiny.canUndo());
}

TEST(History, SameContentSeesEveryKindOfField) {
    auto a = zt::newDocument();
    zt::addCurve(*a, {1, 2, 3}, {4, 5, 6});
    a->Labelkazu = 1;
    a->LabelName[1] = "x";
    const struct {
        const char* what;
        void (*change)(zl::Document&);
    } cases[] = {
        {"a scale", [](zl::Document& d) { d.YScalemin = 1; }},
        {"a point", [](zl::Document& d) { d.Ydata[2] = 7; }},
        {"a curve style", [](zl::Document& d) { d.Gridata[1][zl::kColor] = 3; }},
        {"an option", [](zl::Document& d) { d.Opval[zl::kOpvalSubscriptDrop] = 1; }},
        {"a label text", [](zl::Document& d) { d.LabelName[1] = "y"; }},
        {"a face", [](zl::Document& d) { d.afontName[1] = "Arial"; }},
        {"a box", [](zl::Document& d) { d.BoxShadowW[50] = 1; }},
        {"the last figure field", [](zl::Document& d) { d.OffsetMetaPic[3] = 9; }},
        {"a control point", [](zl::Document& d) { d.YCurveData[39999] = 1; }},
        {"figure bytes",
         [](zl::Document& d) {
             d.figures.allocate();
             d.figures.setUsed(4);
             d.figures.lock()[2] = 1;
             d.figures.unlock();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = std::make_unique<zl::Document>(*a);
        EXPECT_TRUE(zl::sameContent(*a, *b));
        c.change(*b);
        EXPECT_FALSE(zl::sameContent(*a, *b));
    }
    // Bookkeeping is not content; a NaN equals itself.
    auto b = std::make_unique<zl::Document>(*a);
    b->modified = !a->modified;
    zl::setCurrentFile(*b, "/tmp/x.zep");
    a->Xdata[1] = std::nanf("");
    b->Xdata[1] = a->Xdata[1];
    EXPECT_TRUE(zl::sameContent(*a, *b));
}

// Every byte of the document from its first field to the figure store belongs to a field of the
// document's table (document_fields.h), from which the comparison, the copy and the reset are made, but
// for the padding between fields: a field added to the record outside the table shows here.
TEST(History, ComparisonCoversEveryField) {
    auto doc = zt::newDocument();
    std::vector<zl::FieldSpan> spans;
    for (const zl::FieldSpan& s : zl::plainContentSpans(*doc)) spans.push_back(s);
    // The two string arrays lie among them.
    const auto* base = reinterpret_cast<const char*>(doc.get());
    for (const auto* names : {&doc->LabelName, &doc->afontName})
        spans.push_back({std::size_t(reinterpret_cast<const char*>(names) - base), sizeof *names});
    std::sort(spans.begin(), spans.end(), [](auto& x, auto& y) { return x.offset < y.offset; });
    std::size_t at = zl::contentBegin(*doc);
    for (const zl::FieldSpan& s : spans) {
        EXPECT_LT(s.offset - at, alignof(std::max_align_t)) << "a field before offset " << s.offset;
        at = s.offset + s.size;
    }
    EXPECT_LT(zl::contentEnd(*doc) - at, alignof(std::max_align_t));
}

TEST(LabelText, RefusalNamesTheCharacter) {
    EXPECT_EQ(zl::refusedCharacterMessage(0xE9),
              "文字 「é」(U+00E9) はグラフファイルに保存できないため、入力できません。");
    EXPECT_EQ(zl::refusedCharacterMessage(0x1F600),
              "文字 「😀」(U+1F600) はグラフファイルに保存できないため、入力できません。");
    EXPECT_EQ(zl::refusedCharacterMessage(0x7),
              "文字 U+0007 はグラフファイルに保存できないため、入力できません。");
}

} // namespace
