// The dash patterns and error bars: what the form shows, the standard values of each group, and the
// silent replacement of values out of range on OK.
#include "doc_fixture.h"
#include "settings/dash_settings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The order must match the entries of DashSettings::texts, since the tests use one index for both:
// 0 and 1 dotted, 2 and 3 dashed, 4 and 5 chain, 6 and 7 error bar.
float zl::Document::*const kFields[zl::kDashEntryCount] = {
    &zl::Document::leng1ten,     &zl::Document::leng2ten,   &zl::Document::leng1ha,
    &zl::Document::leng2ha,      &zl::Document::leng1sa,    &zl::Document::leng2sa,
    &zl::Document::ErrorBarBold, &zl::Document::ErrorBarLen};

TEST(DashSettings, ShowsTheFieldsOfTheDocument) {
    auto doc = zt::newDocument();
    const std::array<std::string, 8> reset = {"2", "2.5", "7", "2.5", "7", "2.5", "0.7", "5"};
    EXPECT_EQ(zl::loadDashSettings(*doc).texts, reset);
    EXPECT_EQ(zl::standardDashSettings().texts, reset);

    // Eight different values, 1.5 to 8.5, so that two exchanged fields would show; they are exact
    // as floats and print without rounding.
    for (int k = 0; k < zl::kDashEntryCount; ++k) (*doc).*kFields[k] = float(k + 1) + 0.5f;
    const std::array<std::string, 8> shown = {"1.5", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5"};
    EXPECT_EQ(zl::loadDashSettings(*doc).texts, shown);
}

TEST(DashSettings, StandardButtonSetsOnlyItsGroup) {
    const struct {
        zl::DashGroup group;
        std::array<std::string, 8> texts;
    } cases[] = {
        {zl::DashGroup::Dotted, {"2", "2.5", "9", "9", "9", "9", "9", "9"}},
        {zl::DashGroup::Dashed, {"9", "9", "7", "2.5", "9", "9", "9", "9"}},
        {zl::DashGroup::Chain, {"9", "9", "9", "9", "7", "2.5", "9", "9"}},
        {zl::DashGroup::ErrorBar, {"9", "9", "9", "9", "9", "9", "0.7", "5"}},
    };
    for (const auto& c : cases) {
        zl::DashSettings s;
        // 9 is no standard value of any group, so an entry that was set by mistake cannot go
        // unnoticed.
        s.texts.fill("9");
        zl::setStandardDashGroup(s, c.group);
        EXPECT_EQ(s.texts, c.texts) << int(c.group);
    }
}

// One entry typed; the value stored for it on OK.
struct ApplyCase {
    int entry;
    const char* text;
    float stored;
};

class DashApply : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(DashApply, KeepsValuesInRangeAndReplacesTheOthers) {
    const ApplyCase& c = GetParam();
    auto doc = zt::newDocument();
    zl::DashSettings s;
    // 1 lies inside the range of all eight entries, so the seven that are not under test must be
    // stored unchanged.
    s.texts = {"1", "1", "1", "1", "1", "1", "1", "1"};
    s.texts[c.entry] = c.text;
    zl::applyDashSettings(s, *doc);
    for (int k = 0; k < zl::kDashEntryCount; ++k) {
        const float expected = k == c.entry ? c.stored : 1.0f;
        EXPECT_EQ((*doc).*kFields[k], expected) << "entry " << k << " typed \"" << c.text << "\"";
    }
    // -0 compares equal to 0, so the comparison above would let a negative zero through; the sign
    // bit is tested apart.
    EXPECT_FALSE(std::signbit((*doc).*kFields[c.entry]));
}

// Both limits belong to the range: 0.5 and 100 stay, 0.49 and 100.5 are replaced. A text without a
// number acts like 0, so an empty entry 1 falls back to 2.5, while an empty entry 7 stores 0, a
// valid length there. A typed nan must not be stored either.
INSTANTIATE_TEST_SUITE_P(Cases, DashApply,
                         ::testing::Values(
                             // Dash lengths: 0.5 to 100, else the group's standard values.
                             ApplyCase{0, "0.3", 2}, ApplyCase{0, "0.5", 0.5f}, ApplyCase{0, "100", 100},
                             ApplyCase{0, "100.5", 2}, ApplyCase{1, "0", 2.5f}, ApplyCase{1, "", 2.5f},
                             ApplyCase{2, "1000", 7}, ApplyCase{2, "12.25", 12.25f},
                             ApplyCase{3, "0.49", 2.5f}, ApplyCase{0, "1e+30", 2}, ApplyCase{1, "nan", 2.5f},
                             ApplyCase{4, "-", 7}, ApplyCase{4, "50", 50}, ApplyCase{5, "101", 2.5f},
                             // Error bar width: 0.1 to 4, else 0.7.
                             ApplyCase{6, "0.1", 0.1f}, ApplyCase{6, "4", 4}, ApplyCase{6, "0.09", 0.7f},
                             ApplyCase{6, "4.5", 0.7f}, ApplyCase{6, "0", 0.7f},
                             // End line length: 0 (no end lines) or 0.1 to 30, else 5.
                             ApplyCase{7, "0", 0}, ApplyCase{7, "-0", 0}, ApplyCase{7, "", 0},
                             ApplyCase{7, "0.05", 5}, ApplyCase{7, "0.1", 0.1f}, ApplyCase{7, "30", 30},
                             ApplyCase{7, "30.5", 5}));

TEST(DashSettings, StandardValuesStoredAreTheResetFields) {
    auto doc = zt::newDocument();
    const auto reset = zt::newDocument();
    // 33 differs from the eight reset values, so a field that applying skipped would still hold it
    // in the comparison below.
    for (int k = 0; k < zl::kDashEntryCount; ++k) (*doc).*kFields[k] = 33;
    zl::applyDashSettings(zl::standardDashSettings(), *doc);
    for (int k = 0; k < zl::kDashEntryCount; ++k) EXPECT_EQ((*doc).*kFields[k], (*reset).*kFields[k]) << k;
}

} // namespace
