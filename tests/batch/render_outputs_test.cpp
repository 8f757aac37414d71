// zepbatch writing the page as PNG, PDF and SVG: the built program run with no display.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cmath>

namespace {

const QString kZepbatch = QString(ZEP_BIN_DIR) + "/zepbatch";
const QString kFixtures = QString(ZEP_FIXTURES) + "/batch/";

struct Result {
    int status = -1;
    QByteArray err;
};

Result run(const QStringList& args, const QStringList& extraEnv = {}) {
    QProcess p;
    // No display at all: zepbatch has to manage on its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("FONTCONFIG_FILE");
    env.remove("FONTCONFIG_PATH");
    for (const QString& kv : extraEnv) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(kZepbatch, args);
    if (!p.waitForFinished(60000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BatchRender : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString out(const char* name) const { return dir.filePath(name); }
    QString data() const { return kFixtures + "with_errors.txt"; }
};

TEST_F(BatchRender, PngAtTheDefaultAndAChosenResolution) {
    Result r = run({data(), "-o", out("a.png")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QImage a(out("a.png"));
    EXPECT_EQ(a.width(), int(std::lround(297 / 25.4 * 150))); // A4 landscape at 150 dpi
    EXPECT_EQ(a.height(), int(std::lround(210 / 25.4 * 150)));

    r = run({data(), "--dpi", "72", "-o", out("b.png")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QImage b(out("b.png"));
    EXPECT_EQ(b.width(), int(std::lround(297 / 25.4 * 72)));
    EXPECT_NEAR(b.dotsPerMeterX() * 0.0254, 72, 0.1);
}

// zepbatch reads only the directories of its own faces; a configuration named in the environment
// makes it read the system's whole one. Texts in all four faces, bold and italic, Japanese and Greek,
// come out byte for byte the same either way.
TEST_F(BatchRender, OwnFacesDrawTheSameWithTheSystemsWholeFontConfiguration) {
    const QString graph = QString(ZEP_FIXTURES) + "/../../examples/sample.zep";
    ASSERT_TRUE(QFile::exists(graph));
    Result lean = run({graph, "--dpi", "100", "-o", out("lean.png"), "-o", out("lean.svg")});
    ASSERT_EQ(lean.status, 0) << lean.err.toStdString();
    Result full = run({graph, "--dpi", "100", "-o", out("full.png"), "-o", out("full.svg")},
                      {"FONTCONFIG_PATH=/etc/fonts"});
    ASSERT_EQ(full.status, 0) << full.err.toStdString();
    EXPECT_TRUE(lean.err.isEmpty()) << lean.err.toStdString();
    QByteArray png = contents(out("lean.png"));
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(png, contents(out("full.png")));
    EXPECT_EQ(contents(out("lean.svg")), contents(out("full.svg")));
}

// zepbatch searches a folder holding only the offscreen platform plugin; a platform the user names is
// still searched for where Qt always looks.
TEST_F(BatchRender, APlatformTheUserNamesIsStillFound) {
    Result r = run({data(), "-o", out("minimal.svg")}, {"QT_QPA_PLATFORM=minimal"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(contents(out("minimal.svg")).startsWith("<?xml"));
}

TEST_F(BatchRender, PdfAndSvgInOneRun) {
    Result r = run({data(), "-o", out("g.pdf"), "-o", out("g.svg")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QByteArray pdf = contents(out("g.pdf")), svg = contents(out("g.svg"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842"));
    EXPECT_TRUE(svg.contains("width=\"297mm\" height=\"210mm\""));
}

// A PDF names an author only when asked to: a figure sent for blind review must not carry a name.
TEST_F(BatchRender, PdfNamesAnAuthorOnlyWhenGivenOne) {
    ASSERT_EQ(run({data(), "-o", out("plain.pdf")}).status, 0);
    EXPECT_FALSE(contents(out("plain.pdf")).contains("/Author"));
    ASSERT_EQ(run({data(), "--author", "Ada", "-o", out("named.pdf")}).status, 0);
    EXPECT_TRUE(contents(out("named.pdf")).contains("/Author <FEFF004100640061>"));
}

TEST_F(BatchRender, WrongResolutionIsAUsageError) {
    for (const char* dpi : {"5", "1201", "high", ""}) {
        Result r = run({data(), "--dpi", dpi, "-o", out("c.png")});
        EXPECT_EQ(r.status, 2) << dpi;
        EXPECT_TRUE(r.err.contains("--dpi")) << dpi;
        EXPECT_FALSE(QFile::exists(out("c.png")));
    }
}

TEST_F(BatchRender, UnwritablePlaceStopsWithAMessage) {
    Result r = run({data(), "-o", out("no/such/dir/g.png")});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.isEmpty());
}

} // namespace
