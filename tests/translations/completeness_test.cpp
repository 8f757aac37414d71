// Every text shown to a person has its English translation: lupdate is run over the sources of each
// translation file, into a copy of it, and the copy must hold no entry that is unfinished (a new or
// changed text), vanished (a text no longer in the sources, left behind) or empty, and each translation
// must keep the places (%1 .. %9) of its source text. Texts added later fail here until translated.
#include "run_program.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A translation file and the source folders lupdate reads for it (both under the source tree).
struct TranslationFile {
    const char* ts;
    std::vector<std::string> sources;
};

const TranslationFile kFiles[] = {
    {"translations/zeplogic_en.ts", {"graph/logic", "tools/zepbatch"}},
};

struct Entry {
    std::string context, source, translation, type;
};

std::vector<Entry> readEntries(const std::string& path) {
    std::vector<Entry> out;
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&f);
    std::string context;
    Entry e;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText().toStdString();
        } else if (name == u"message") {
            e = Entry{context, {}, {}, {}};
        } else if (name == u"source") {
            e.source = xml.readElementText().toStdString();
        } else if (name == u"translation") {
            e.type = xml.attributes().value("type").toString().toStdString();
            e.translation = xml.readElementText().toStdString();
            out.push_back(e);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return out;
}

// The places of a text, sorted: "%2 %1 %1" gives "%1%1%2".
std::string places(const std::string& text) {
    std::vector<std::string> found;
    static const QRegularExpression place("%[1-9]");
    for (const auto& m : place.globalMatch(QString::fromStdString(text)))
        found.push_back(m.captured().toStdString());
    std::sort(found.begin(), found.end());
    std::string out;
    for (const auto& p : found) out += p;
    return out;
}

void PrintTo(const TranslationFile& f, std::ostream* os) { *os << f.ts; }

class Completeness : public ::testing::TestWithParam<TranslationFile> {};

TEST_P(Completeness, EveryTextIsTranslatedWithItsPlaces) {
    const TranslationFile& file = GetParam();
    char tmpl[] = "/tmp/zep_ts_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    const fs::path copy = dir / fs::path(file.ts).filename();
    fs::copy_file(fs::path(ZEP_SOURCE_DIR) / file.ts, copy);
    // The same command that keeps the file up to date (README), with its source folders.
    std::vector<std::string> args = {"-silent", "-locations", "none", "-tr-function-alias",
                                     "translate+=uiText"};
    for (const std::string& s : file.sources) args.push_back(std::string(ZEP_SOURCE_DIR) + "/" + s);
    args.insert(args.end(), {"-ts", copy.string()});
    zt::ProgramRun r = zt::runProgram(ZEP_LUPDATE, args);
    ASSERT_EQ(r.status, 0) << r.err;

    const std::vector<Entry> entries = readEntries(copy.string());
    EXPECT_FALSE(entries.empty());
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.context + ": " + e.source);
        EXPECT_EQ(e.type, "") << (e.type == "unfinished" ? "not translated" : "no longer in the sources");
        if (e.type != "") continue;
        EXPECT_FALSE(e.translation.empty());
        EXPECT_EQ(places(e.translation), places(e.source)) << e.translation;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Files, Completeness, ::testing::ValuesIn(kFiles), [](const auto& info) {
    std::string name = fs::path(info.param.ts).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
