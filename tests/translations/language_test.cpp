// The language chosen: an explicit choice wins, otherwise the first of the user's languages that is
// Japanese or English; and the logic's translation installed for English and taken away for Japanese.
#include "cp932.h"
#include "model/document.h"
#include "model/language.h"
#include "model/ui_text.h"
#include "settings/box_settings.h"
#include "zepbind.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using zl::Language;

struct ChoiceCase {
    std::optional<Language> explicitChoice;
    QStringList uiLanguages;
    Language expected;
};

TEST(Language, ExplicitChoiceWinsOverTheLocale) {
    const ChoiceCase cases[] = {
        {Language::English, {"ja-JP", "ja"}, Language::English},
        {Language::Japanese, {"en-US", "en"}, Language::Japanese},
        {Language::Japanese, {}, Language::Japanese},
        {Language::English, {}, Language::English},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(zl::chooseLanguage(c.explicitChoice, c.uiLanguages), c.expected)
            << c.uiLanguages.join(',').toStdString();
}

TEST(Language, LocaleSpeaksJapaneseOnlyForJa) {
    const ChoiceCase cases[] = {
        {std::nullopt, {"ja-JP", "ja"}, Language::Japanese},
        {std::nullopt, {"ja"}, Language::Japanese},
        {std::nullopt, {"JA_jp.UTF-8"}, Language::Japanese},
        {std::nullopt, {"en-US", "en"}, Language::English},
        {std::nullopt, {"C"}, Language::English},
        {std::nullopt, {}, Language::English},
        {std::nullopt, {"de-DE", "de"}, Language::English},
        // Jamaican Creole is not Japanese, nor is a language whose code merely starts with "en".
        {std::nullopt, {"jam"}, Language::English},
        // LANGUAGE=fr:ja: French is not spoken here, Japanese is the next the user reads.
        {std::nullopt, {"fr-FR", "fr", "ja"}, Language::Japanese},
        // LANGUAGE=en:ja: the user's first choice that is spoken wins.
        {std::nullopt, {"en-GB", "ja-JP"}, Language::English},
        {std::nullopt, {"de", "en", "ja"}, Language::English},
    };
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(zl::chooseLanguage(c.explicitChoice, c.uiLanguages), c.expected)
            << c.uiLanguages.join(',').toStdString();
}

TEST(Language, NamesAsTheOptionWritesThem) {
    EXPECT_EQ(zl::languageNamed("ja"), Language::Japanese);
    EXPECT_EQ(zl::languageNamed("en"), Language::English);
    for (const char* word : {"", "JA", "english", "ja_JP", "fr"})
        EXPECT_EQ(zl::languageNamed(word), std::nullopt) << word;
    EXPECT_STREQ(zl::languageName(Language::Japanese), "ja");
    EXPECT_STREQ(zl::languageName(Language::English), "en");
}

TEST(Language, TranslationsAreLookedForBesideTheProgramAndInTheInstalledShare) {
    const QStringList dirs = zl::translationDirs();
    ASSERT_EQ(dirs.size(), 2);
    const QString bin = QCoreApplication::applicationDirPath();
    EXPECT_EQ(dirs[0], bin + "/translations");
    EXPECT_TRUE(dirs[1].endsWith("/share/zepgraph/translations")) << dirs[1].toStdString();
}

// The compiled translation lies in bin/translations beside the test program, as beside zepbatch.
TEST(Language, EnglishComesFromTheLogicsTranslationAndJapaneseStaysAsWritten) {
    ASSERT_TRUE(zl::installLogicTranslation(Language::English));
    EXPECT_EQ(zl::uiText("zl::BoxSettings", zl::kBoxSizeMessage), "The size must be 1 to 300 mm");
    EXPECT_EQ(zl::fillArgs(zl::uiText("zl::FileIo", "%1 (Err=%2)"),
                           {zl::uiText("zl::FileIo", "ファイル名が無効です"), "76"}),
              "The file name is not valid (Err=76)");
    // An untitled graph is named in the language of the interface.
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    EXPECT_EQ(zp::cp932ToUtf8(doc->caption), "Zep-Graph [Untitled]");
    EXPECT_EQ(zb::bindFailureText("libzepdll.so", "drawCline"),
              "The entry drawCline of the library libzepdll.so cannot be found.\nThe program ends.");
    // A second choice replaces the first rather than stacking another translator on it.
    ASSERT_TRUE(zl::installLogicTranslation(Language::English));
    ASSERT_TRUE(zl::installLogicTranslation(Language::Japanese));
    EXPECT_EQ(zl::uiText("zl::BoxSettings", zl::kBoxSizeMessage), std::string(zl::kBoxSizeMessage));
    zl::resetDocument(*doc);
    EXPECT_EQ(zp::cp932ToUtf8(doc->caption), "Zep-Graph [無題]");
    EXPECT_EQ(zb::bindFailureText("libzepdll.so", "drawCline"),
              "ライブラリ libzepdll.so の drawCline が見つかりません。\nプログラムを終了します。");
}

TEST(Language, NoTranslationForAMissingFile) {
    ASSERT_TRUE(zl::installLogicTranslation(Language::English));
    EXPECT_EQ(zl::installedLanguage(), Language::English);
    EXPECT_FALSE(zl::installTranslation(Language::English, "no_such_translation"));
    EXPECT_EQ(zl::installedLanguage(), Language::Japanese);
    EXPECT_TRUE(zl::installTranslation(Language::Japanese, "no_such_translation"));
    ASSERT_TRUE(zl::installLogicTranslation(Language::Japanese));
}

} // namespace
