// Texts kept in code page 932: look-alikes taken in the code page's own form, other characters refused.
#include "cp932.h"
#include "cp932_twins.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932Twins, FitsOrRefuses) {
    const struct {
        const char* in;  // UTF-8
        const char* out; // the fitted text
        char32_t refused;
    } cases[] = {
        {"Temperature / K", "Temperature / K", 0},
        {"温度 (℃)", "温度 (℃)", 0},
        {"ｶﾀｶﾅ and ＡＢＣ", "ｶﾀｶﾅ and ＡＢＣ", 0},
        {"x^2_i ? ¥", "x^2_i ? ￥", 0},
        {"10 µm", "10 μm", 0},      // the micro sign becomes Greek mu
        {"a\u00A0b", "a b", 0},     // the no-break space becomes a space
        {"−5 〜 5", "－5 ～ 5", 0}, // minus sign and wave dash
        {"¢£¬¦", "￠￡￢￤", 0},
        {"a—b‖c", "a―b∥c", 0},
        {"￩￫", "←→", 0},
        {"‾x", "￣x", 0},
        {"Café", "Café", 0xE9},
        {"naïve é", "naïve é", 0xEF}, // the first one that has no place
        {"smile 😀", "smile 😀", 0x1F600},
        {"µ é", "μ é", 0xE9}, // twins are taken even in a text that is refused
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const zp::Cp932Fit fit = zp::fitCp932(QString::fromUtf8(c.in));
        EXPECT_EQ(fit.text.toStdString(), c.out);
        EXPECT_EQ(uint32_t(fit.refused), uint32_t(c.refused));
        EXPECT_EQ(fit.ok(), c.refused == 0);
        if (fit.ok()) {
            EXPECT_EQ(zp::fromCp932(zp::toCp932(fit.text)), fit.text);
        }
    }
}

// Every twin is a character the code page holds and the character it stands for is not, so a text
// that has been fitted is saved and read back unchanged.
TEST(Cp932Twins, EveryTwinConvertsBothWays) {
    int twins = 0;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        const char32_t t = zp::cp932Twin(c);
        if (!t) continue;
        ++twins;
        SCOPED_TRACE(uint32_t(c));
        EXPECT_TRUE(zp::inCp932(t));
        EXPECT_NE(zp::fromCp932(zp::toCp932(QString::fromUcs4(&c, 1))), QString::fromUcs4(&c, 1));
    }
    EXPECT_GT(twins, 10);
}

} // namespace
