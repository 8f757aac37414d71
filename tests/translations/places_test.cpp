// Each translation keeps the places (%1 .. %9) of its source text, in any order: a sentence whose
// translation lost or added one would show a raw "%2" or drop the file name. (That every text has a
// translation is the completeness test's, tests/house/translations_test.sh.)
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Entry {
    // `type` is the attribute of the translation element and stays empty for a finished entry.
    std::string context, source, translation, type;
};

// Walks the file once, relying on its order: a context's name comes before its messages, and a
// source before its translation. An entry is stored only when its translation element is met.
std::vector<Entry> readEntries(const QString& path) {
    std::vector<Entry> out;
    QFile f(path);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    std::string context;
    Entry e;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText().toStdString();
        } else if (name == u"message") {
            // Starts afresh, so that no text of the previous message carries over.
            e = Entry{context, {}, {}, {}};
        } else if (name == u"source") {
            e.source = xml.readElementText().toStdString();
        } else if (name == u"translation") {
            // Read before the text, since readElementText moves the reader on to the end tag.
            e.type = xml.attributes().value("type").toString().toStdString();
            e.translation = xml.readElementText().toStdString();
            out.push_back(e);
        }
    }
    // Malformed XML ends the loop early; without this check the entries read so far would pass for
    // the whole file.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// The places of a text, sorted: "%2 %1 %1" gives "%1%1%2".
std::string places(const std::string& text) {
    std::vector<std::string> found;
    // One digit only: "%12" counts as "%1", and "%n" is not counted.
    static const QRegularExpression place("%[1-9]");
    for (const auto& m : place.globalMatch(QString::fromStdString(text)))
        found.push_back(m.captured().toStdString());
    // Order drops out but repeats still count: "%1 %1" does not match "%1".
    std::sort(found.begin(), found.end());
    std::string out;
    for (const auto& p : found) out += p;
    return out;
}

TEST(TranslationPlaces, EveryTranslationKeepsThePlacesOfItsSource) {
    const QDir dir(QStringLiteral(ZEP_SOURCE_DIR "/translations"));
    const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_TRUE(files.contains("zeplogic_en.ts")) << files.join(' ').toStdString();
    for (const QString& name : files) {
        const std::vector<Entry> entries = readEntries(dir.filePath(name));
        EXPECT_FALSE(entries.empty()) << name.toStdString();
        for (const Entry& e : entries) {
            // An unfinished translation may still be empty, which would fail the comparison for
            // any source with places.
            if (e.type == "unfinished" || e.type == "vanished" || e.type == "obsolete") continue;
            EXPECT_EQ(places(e.translation), places(e.source))
                << name.toStdString() << ", " << e.context << ": " << e.source << "\n  -> " << e.translation;
        }
    }
}

} // namespace
