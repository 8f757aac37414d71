// The key rule of the shared numeric entry field.
#include "model/number_entry_rule.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* text;
    int selStart, selLength;
    char32_t key;
    double low, high;
    bool accepted;
};

class AcceptsKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AcceptsKey, JudgesTheTextThatWouldResult) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(zl::acceptsKey(c.text, {c.selStart, c.selLength}, c.key, c.low, c.high), c.accepted)
        << "text \"" << c.text << "\" selection " << c.selStart << "+" << c.selLength << " key "
        << int(c.key);
}

constexpr double kWide = 110000;

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptsKey,
    ::testing::Values(
        // Digits within and beyond the bounds.
        KeyCase{"", 0, 0, U'5', -kWide, kWide, true}, KeyCase{"11000", 5, 0, U'0', -kWide, kWide, true},
        KeyCase{"110000", 6, 0, U'1', -kWide, kWide, false},
        KeyCase{"-11000", 6, 0, U'1', -kWide, kWide, false}, KeyCase{"99", 2, 0, U'9', -99, 99, false},
        KeyCase{"99", 0, 2, U'9', -99, 99, true}, KeyCase{"9", 1, 0, U'9', -99, 99, true},
        KeyCase{"1000", 4, 0, U'0', 0, 1000, false},
        // A lower bound of 0 or -1: no negative values, but "-" alone reads 0 (or is beyond -1 only
        // once a digit follows).
        KeyCase{"", 0, 0, U'-', 0, 1000, true}, KeyCase{"-", 1, 0, U'5', 0, 1000, false},
        KeyCase{"-", 1, 0, U'0', 0, 1000, true}, KeyCase{"-", 1, 0, U'1', -1, 10, true},
        KeyCase{"-", 1, 0, U'2', -1, 10, false}, KeyCase{"", 0, 0, U'-', 1, 10, false},
        // "-" only first and only once, judged on the result.
        KeyCase{"12", 2, 0, U'-', -kWide, kWide, false}, KeyCase{"12", 1, 0, U'-', -kWide, kWide, false},
        KeyCase{"12", 0, 0, U'-', -kWide, kWide, true}, KeyCase{"-12", 0, 0, U'-', -kWide, kWide, false},
        KeyCase{"-5", 0, 2, U'-', -kWide, kWide, true}, KeyCase{"-5", 0, 1, U'-', -kWide, kWide, true},
        // "." only once, judged on the result.
        KeyCase{"1.5", 3, 0, U'.', -kWide, kWide, false}, KeyCase{"0.8", 0, 3, U'.', -kWide, kWide, true},
        KeyCase{"12", 1, 0, U'.', -kWide, kWide, true}, KeyCase{"99", 2, 0, U'.', -99, 99, true},
        // Backspace always, every other key never.
        KeyCase{"", 0, 0, zl::kBackspaceKey, 0, 1, true}, KeyCase{"5", 1, 0, U'e', -kWide, kWide, false},
        KeyCase{"5", 1, 0, U'+', -kWide, kWide, false}, KeyCase{"5", 1, 0, U' ', -kWide, kWide, false},
        KeyCase{"5", 1, 0, U'５', -kWide, kWide, false},
        // A selection reaching past the text is cut at its end.
        KeyCase{"12", 1, 9, U'3', -kWide, kWide, true}, KeyCase{"12", 7, 0, U'3', -kWide, 122, false}));

TEST(NumericEntry, TypingOverASelectionGivesTheTypistsText) {
    // "-3" typed over a selected "-5": the "-" replaces the selection, the "3" follows it.
    std::string text = "-5";
    ASSERT_TRUE(zl::acceptsKey(text, {0, 2}, U'-', -kWide, kWide));
    text = "-";
    EXPECT_TRUE(zl::acceptsKey(text, {1, 0}, U'3', -kWide, kWide));
}

TEST(NumericEntry, ValueIsTheNumericPrefix) {
    const std::pair<const char*, double> cases[] = {
        {"", 0}, {"-", 0}, {".", 0}, {"abc", 0}, {"12.5", 12.5}, {"-.5", -0.5}, {"3x", 3}, {" 1E+07", 1e7}};
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(zl::entryValue(text), value) << text;
}

TEST(NumericEntry, ShowsValuesWithoutTheLeadingBlank) {
    EXPECT_EQ(zl::entryText(0.5f), "0.5");
    EXPECT_EQ(zl::entryText(-12.f), "-12");
    EXPECT_EQ(zl::entryText(0.f), "0");
    EXPECT_DOUBLE_EQ(zl::entryValue(zl::entryText(1.5e8f)), 1.5e8);
}

} // namespace
