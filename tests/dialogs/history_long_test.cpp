// A long undo history on a full document (40 curves of 16000 points in all, labels, a figure): a
// thousand steps of every kind of edit stay within the default limits, and stepping back through all
// of them and forward again gives every state back exactly.
#include "doc_fixture.h"
#include "model/history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<zl::Document> fullDocument() {
    auto doc = zt::newDocument();
    std::vector<float> x(zl::kMaxPoints / zl::kMaxCurves), y(x.size());
    for (int c = 0; c < zl::kMaxCurves; ++c) {
        for (size_t k = 0; k < x.size(); ++k) {
            x[k] = float(k);
            y[k] = float(k) * float(c);
        }
        zt::addCurve(*doc, x, y);
    }
    doc->Labelkazu = 50;
    for (int i = 1; i <= 50; ++i) doc->LabelName[i] = "label " + std::to_string(i);
    doc->figures.allocate();
    doc->figures.setUsed(30000);
    return doc;
}

// Step k's edit: a point, a scale, a label's text, a curve's style or a figure byte.
void edit(zl::Document& d, int k) {
    switch (k % 5) {
    case 0: d.Ydata[1 + (k * 37) % zl::kMaxPoints] = float(k); break;
    case 1: d.XScalemax = float(1000 + k); break;
    case 2: d.LabelName[1 + k % 50] = "edit " + std::to_string(k); break;
    case 3: d.Gridata[1 + k % zl::kMaxCurves][zl::kColor] = int16_t(k % 8); break;
    default:
        if (uint8_t* p = d.figures.lock()) {
            p[(k * 101) % 30000] = uint8_t(k);
            d.figures.unlock();
        }
    }
}

TEST(HistoryLong, AThousandStepsOfAFullDocumentComeBackExactly) {
    constexpr int kSteps = 1000;
    auto doc = fullDocument();
    const auto first = std::make_unique<zl::Document>(*doc);
    zl::History h;
    ASSERT_GE(h.limits().steps, std::size_t(kSteps));
    h.reset();
    // Every hundredth state, to compare the way back with.
    std::vector<std::unique_ptr<zl::Document>> marks;
    for (int k = 1; k <= kSteps; ++k) {
        if (k % 100 == 0) marks.push_back(std::make_unique<zl::Document>(*doc));
        const auto before = std::make_unique<zl::Document>(*doc);
        edit(*doc, k);
        h.record(*before);
        ASSERT_FALSE(h.droppedOldest()) << k;
    }
    const auto last = std::make_unique<zl::Document>(*doc);
    EXPECT_EQ(h.undoSteps(), std::size_t(kSteps));
    EXPECT_LE(h.bytes(), std::size_t(64) << 20);
    for (int k = kSteps; k >= 1; --k) {
        ASSERT_TRUE(h.undo(*doc)) << k;
        // Undone step k: the state before it, the one taken as mark k / 100 - 1.
        if (k % 100 == 0) {
            EXPECT_TRUE(zl::sameContent(*doc, *marks[size_t(k / 100 - 1)])) << k;
        }
    }
    EXPECT_FALSE(h.canUndo());
    EXPECT_TRUE(zl::sameContent(*doc, *first));
    EXPECT_EQ(doc->LabelName[2], "label 2");
    EXPECT_LE(h.bytes(), std::size_t(64) << 20);
    while (h.redo(*doc)) {
    }
    EXPECT_TRUE(zl::sameContent(*doc, *last));
    // Halfway back (before step 500) and a new step: what could be redone is gone, the rest is still
    // there.
    for (int k = 0; k < 501; ++k) ASSERT_TRUE(h.undo(*doc));
    EXPECT_TRUE(zl::sameContent(*doc, *marks[4]));
    const auto before = std::make_unique<zl::Document>(*doc);
    doc->YScalemin = -5;
    h.record(*before);
    EXPECT_FALSE(h.canRedo());
    ASSERT_TRUE(h.undo(*doc));
    EXPECT_TRUE(zl::sameContent(*doc, *marks[4]));
    while (h.undo(*doc)) {
    }
    EXPECT_TRUE(zl::sameContent(*doc, *first));
}

// Past the step limit the oldest step goes, and the history says so.
TEST(HistoryLong, TheStepLimitDropsTheOldestAndSaysSo) {
    auto doc = zt::newDocument();
    zl::History h({10, std::size_t(64) << 20});
    h.reset();
    for (int k = 1; k <= 12; ++k) {
        const auto before = std::make_unique<zl::Document>(*doc);
        doc->XScalemax = float(k);
        h.record(*before);
        EXPECT_EQ(h.droppedOldest(), k > 10) << k;
    }
    while (h.undo(*doc)) {
    }
    EXPECT_EQ(doc->XScalemax, 2);
}

} // namespace
