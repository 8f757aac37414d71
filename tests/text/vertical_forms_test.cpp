// The vertical forms read from a font's GSUB table: those of the installed Japanese fonts, and tables
// that are cut short, damaged or built to make the reader work without end.
#include "fonts.h"

#include <QFont>
#include <QRawFont>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QRawFont rawFont(const char* family) {
    QFont f(family);
    f.setPixelSize(40);
    return QRawFont::fromFont(f);
}

// The bytes in a buffer of exactly their size, so that a read past the end is caught.
zp::VerticalForms formsOf(const std::vector<char>& bytes) {
    auto exact = std::make_unique<char[]>(bytes.size() ? bytes.size() : 1);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return zp::VerticalForms(QByteArray::fromRawData(exact.get(), qsizetype(bytes.size())));
}

TEST(VerticalForms, TheJapaneseFontsTurnPunctuationAndTheLongVowelMark) {
    for (const char* family : {"IPAMincho", "IPAGothic"}) {
        QRawFont raw = rawFont(family);
        ASSERT_TRUE(raw.isValid()) << family;
        zp::VerticalForms forms(raw.fontTable("GSUB"));
        ASSERT_FALSE(forms.empty()) << family;
        auto glyph = [&](const char* utf8) {
            return raw.glyphIndexesForString(QString::fromUtf8(utf8)).value(0);
        };
        for (const char* turned : {"、", "。", "ー", "（", "」", "ッ"})
            EXPECT_NE(forms.map(glyph(turned)), glyph(turned)) << family << " " << turned;
        for (const char* kept : {"一", "あ", "漢"})
            EXPECT_EQ(forms.map(glyph(kept)), glyph(kept)) << family << kept;
    }
}

TEST(VerticalForms, DamagedTablesReadNothingOutsideTheirBytes) {
    QByteArray real = rawFont("IPAGothic").fontTable("GSUB");
    ASSERT_GT(real.size(), 100);
    std::vector<char> bytes(real.begin(), real.end());
    for (size_t cut = 0; cut < bytes.size(); cut += 3)
        formsOf(std::vector<char>(bytes.begin(), bytes.begin() + cut));
    for (size_t i = 0; i < std::min<size_t>(bytes.size(), 400); ++i)
        for (char v : {char(0xff), char(0x00), char(0x7f)}) {
            std::vector<char> damaged = bytes;
            damaged[i] = v;
            formsOf(damaged);
        }
    EXPECT_TRUE(formsOf({}).empty());
    EXPECT_TRUE(zp::VerticalForms(QByteArray()).empty());
}

// A table whose one 'vert' lookup has many subtables, each a delta of one over every glyph.
std::vector<char> wholeRangeTable(int subtables) {
    std::vector<char> t;
    auto u16 = [&](int v) {
        t.push_back(char(v >> 8));
        t.push_back(char(v & 0xff));
    };
    u16(1), u16(0), u16(10), u16(12), u16(26);               // header: script, feature and lookup lists
    u16(0);                                                  // 10: no scripts
    u16(1), t.insert(t.end(), {'v', 'e', 'r', 't'}), u16(8); // 12: one feature record
    u16(0), u16(1), u16(0);                                  // 20: the feature: lookup 0
    u16(1), u16(4);                                          // 26: one lookup
    u16(1), u16(0), u16(subtables);                          // 30: single substitution
    const int first = 6 + 2 * subtables;
    for (int i = 0; i < subtables; ++i) u16(first);
    u16(1), u16(6), u16(1);                     // format 1: coverage at +6, delta 1
    u16(2), u16(1), u16(0), u16(65535), u16(0); // every glyph
    return t;
}

TEST(VerticalForms, ASingleSubstitutionByDeltaOverARange) {
    zp::VerticalForms forms = formsOf(wholeRangeTable(1));
    EXPECT_EQ(forms.map(5), 6u);
    EXPECT_EQ(forms.map(65535), 0u); // the delta wraps in 16 bits
    EXPECT_EQ(forms.map(70000), 70000u);
}

TEST(VerticalForms, ATableBuiltToLoopEndsSoon) {
    zp::VerticalForms forms = formsOf(wholeRangeTable(2000));
    EXPECT_EQ(forms.map(5), 6u);
}

} // namespace
