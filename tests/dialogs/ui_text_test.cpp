// The logic's texts: the places of a sentence filled in after translation, and the translation asked
// of the application's translators, with the text untouched when none answers.
#include "fake_uiport.h"
#include "model/ui_text.h"
#include "settings/box_settings.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FillCase {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
};

TEST(UiText, FillsThePlacesOfASentenceInOnePass) {
    const FillCase cases[] = {
        {"%1 (Err=%2)", {"ディスク容量が不足です", "61"}, "ディスク容量が不足です (Err=61)"},
        // A translation may name the places in another order, or one place twice.
        {"%2: %1", {"a", "b"}, "b: a"},
        {"%1本を越えます\n%1本以上", {" 50"}, " 50本を越えます\n 50本以上"},
        // An argument that holds a place marker (a file named so) stays as it is.
        {"ファイル %1 はすでに存在します。",
         {"/tmp/%2%1.zep", "x"},
         "ファイル /tmp/%2%1.zep はすでに存在します。"},
        // Places without an argument, and percent signs of the text itself, stay.
        {"%1 %3", {"a"}, "a %3"},
        {"最大500% (%1)", {"x"}, "最大500% (x)"},
        {"100%", {}, "100%"},
        {"%0 %%1", {"a"}, "%0 %a"},
    };
    for (const FillCase& c : cases) {
        std::string out;
        switch (c.args.size()) {
        case 0: out = zl::fillArgs(c.text, {}); break;
        case 1: out = zl::fillArgs(c.text, {c.args[0]}); break;
        default: out = zl::fillArgs(c.text, {c.args[0], c.args[1]}); break;
        }
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(UiText, KeepsTheSourceBytesWithoutATranslation) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(zl::uiText("zl::BoxSettings", zl::kBoxSizeMessage), std::string(zl::kBoxSizeMessage));
    // Bytes that are not UTF-8 are handed back as they are, not replaced.
    EXPECT_EQ(zl::uiText("zl::Test", "\xff\x81 mm"), std::string("\xff\x81 mm"));
    EXPECT_EQ(zl::uiText("zl::Test", nullptr), std::string());
}

// Answers the texts of one context with a word of its own; nothing else.
class OneContextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "zl::BoxSettings") != 0) return QString();
        return QStringLiteral("[en] ") + QString::fromUtf8(source);
    }
};

TEST(UiText, ARefusalComesOutAsTheTranslationHasIt) {
    OneContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    zt::FakeUiPort ui;
    zl::BoxSettings s;
    s.width = "0";
    EXPECT_FALSE(zl::checkBoxSettings(s, ui));
    EXPECT_EQ(zl::uiText("zl::Other", "行"), "行");
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(ui.texts(), std::vector<std::string>{std::string("[en] ") + zl::kBoxSizeMessage});
    // The caption is the program's name, in every language.
    EXPECT_EQ(ui.messages[0].caption, "Zep-Graph");
    EXPECT_EQ(zl::uiText("zl::BoxSettings", zl::kBoxSizeMessage), std::string(zl::kBoxSizeMessage));
}

} // namespace
