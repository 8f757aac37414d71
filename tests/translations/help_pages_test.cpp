// The English help pages stand beside the Japanese ones: one English page for each Japanese page, and
// every link and style sheet of an English page names a file that is there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kHelp = QStringLiteral(ZEP_SOURCE_DIR "/docs/help");

TEST(HelpPages, EachJapanesePageHasItsEnglishPage) {
    const QStringList japanese = QDir(kHelp).entryList({"*.html"}, QDir::Files);
    const QStringList english = QDir(kHelp + "/en").entryList({"*.html"}, QDir::Files);
    ASSERT_TRUE(japanese.contains("index.html"));
    EXPECT_EQ(english, japanese);
}

TEST(HelpPages, EnglishLinksNameFilesThatAreThere) {
    static const QRegularExpression ref(R"re((?:href|src)="([^"#:]+)(?:#[^"]*)?")re");
    for (const QString& name : QDir(kHelp + "/en").entryList({"*.html"}, QDir::Files)) {
        QFile f(kHelp + "/en/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains("../style.css")) << name.toStdString();
        // English pages hold no Japanese beyond the face names and the language the menus list.
        QString rest = text;
        rest.remove("ＭＳ 明朝").remove("ＭＳ ゴシック").remove("日本語");
        for (QChar c : rest)
            EXPECT_FALSE(c.unicode() >= 0x3000 && c.unicode() < 0xFF00) << name.toStdString();
        for (const auto& m : ref.globalMatch(text))
            EXPECT_TRUE(QFileInfo::exists(kHelp + "/en/" + m.captured(1)))
                << name.toStdString() << " links " << m.captured(1).toStdString();
    }
}

} // namespace
