#include "startup.h"

#include "app_icon.h"
#include "cp932.h"
#include "forms.h"
#include "graphwin.h"
#include "io/graphfile.h"
#include "io/thumbnail.h"
#include "language_menu.h"
#include "model/console_uiport.h"
#include "saisho.h"
#include "twips.h"
#include "ui_language.h"

#include <QApplication>
#include <QImageWriter>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zg {

namespace {

// Qt's own options, which QApplication takes out of the arguments itself; those of the first list take
// the next word as their value.
constexpr const char* kQtValueOptions[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "style",
                                           "stylesheet",
                                           "display",
                                           "geometry",
                                           "session",
                                           "name",
                                           "title"};
constexpr const char* kQtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// The number of words a Qt option takes (1 or 2), or 0 when the word is none of Qt's options. Qt reads
// them with one dash or two, and a value also after "=".
int qtOptionWords(std::string_view word) {
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    std::string_view name = word.substr(0, word.find('='));
    for (const char* o : kQtValueOptions)
        if (name == o) return name.size() < word.size() ? 1 : 2;
    for (const char* o : kQtFlagOptions)
        if (word == o) return 1;
    return 0;
}

// The value of the option `name` at argv[i], given as "--name=VALUE" or as the next word (then i moves
// on to it): empty when the next word is missing; nothing when argv[i] is not the option.
std::optional<std::string_view> optionValue(std::string_view name, int& i, int argc, char** argv) {
    const std::string_view w = argv[i];
    if (!w.starts_with(name)) return std::nullopt;
    if (w.size() == name.size()) return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
    if (w[name.size()] != '=') return std::nullopt;
    return w.substr(name.size() + 1);
}

// For timing the start as a whole process: once the canvas has painted the graph for the first time, the
// main window is closed as the user would close it (so a changed graph would still be asked about).
class CloseAfterFirstPaint : public QObject {
public:
    explicit CloseAfterFirstPaint(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen, not in the middle of it.
            QTimer::singleShot(0, window_, &QWidget::close);
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

ProgramArgs parseProgramArgs(int argc, char** argv) {
    ProgramArgs a;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view w = argv[i];
        if (optionsEnded || w.size() < 2 || w[0] != '-') {
            a.words.emplace_back(w);
            continue;
        }
        if (w == "--") {
            optionsEnded = true;
        } else if (w == "--help" || w == "-h") {
            a.help = true;
        } else if (w == "--version") {
            a.version = true;
        } else if (std::optional<std::string_view> lang = optionValue("--lang", i, argc, argv)) {
            a.language = zl::languageNamed(*lang);
            if (!a.language) {
                a.error = "--lang takes ja or en";
                return a;
            }
        } else if (std::optional<std::string_view> value = optionValue("--render", i, argc, argv)) {
            if (value->empty()) {
                a.error = "--render needs the name of a PNG file";
                return a;
            }
            a.renderPath = QString::fromLocal8Bit(value->data(), qsizetype(value->size()));
        } else if (w == "--thumbnail") {
            // SIZE IN OUT, as a file manager's thumbnailer entry hands them over.
            if (i + 3 >= argc) {
                a.error = "--thumbnail needs a size, a graph file and a PNG file";
                return a;
            }
            const std::string size = argv[++i];
            char* end = nullptr;
            const long n = std::strtol(size.c_str(), &end, 10);
            if (size.empty() || *end || n < 1 || n > kThumbnailMaxSize) {
                a.error = "--thumbnail: the size must be a number of pixels from 1 to " +
                          std::to_string(kThumbnailMaxSize) + ", not '" + size + "'";
                return a;
            }
            a.thumbnailSize = int(n);
            a.thumbnailIn = argv[++i];
            a.thumbnailOut = QString::fromLocal8Bit(argv[++i]);
        } else if (int n = qtOptionWords(w)) {
            i += n - 1;
        } else {
            a.error = "unknown option '" + std::string(w) + "'";
            return a;
        }
    }
    return a;
}

const char* usageText() {
    return R"(Usage: zepgraph [--lang ja|en] [/T TEMPLATE] [GRAPH]
       zepgraph --render OUT.png [--lang ja|en] [/T TEMPLATE] GRAPH
       zepgraph --thumbnail SIZE GRAPH OUT.png
Zep-Graph: graphs of measured data for papers and reports. Opens the main window on a new
graph, or on the graph file GRAPH.

  /T TEMPLATE        a graph file that every new graph starts from (also /t)
  GRAPH              a graph file (.zep) opened as the graph
  --render OUT.png   draws the graph into a PNG image of the window's canvas, without a
                     window on the screen, and ends
  --thumbnail SIZE GRAPH OUT.png
                     draws the page of the graph file GRAPH into a PNG image whose longer
                     side is SIZE pixels (1 to 1024), as file managers ask a thumbnailer
                     to, and ends
  --lang ja|en       the language of the windows and messages, Japanese or English, for
                     this run; without it, the language chosen in the window (Settings >
                     Language), else the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
                     Japanese for ja, English for any other
  --help             this text
  --version          the version
  --                 every word after it is a template or graph, even one that starts
                     with "-"

A later template or graph replaces an earlier one. Qt's own options (-platform NAME,
-style NAME, ...) are handed to Qt. F1 in the main window shows the help pages.

Exit status: 0 when the program ended normally or the image was written, 1 when --render
or --thumbnail could not read the graph or write the image, 2 for a wrong command line.
)";
}

const char* noDisplayText() {
    return "zepgraph: no display to show the window on (DISPLAY is not set or cannot be reached); "
           "zepgraph --render OUT.png GRAPH draws a graph without one\n";
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}
QtMessageHandler qtHandler = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtFatalMsg) {
        // Qt aborts after a fatal message; the start ends here instead, with what helps.
        std::fputs(noDisplayText(), stderr);
        std::fflush(stderr);
        std::_Exit(kExitUsage);
    }
    heldMessages().push_back({type, msg});
}

} // namespace

void guardWindowStart() { qtHandler = qInstallMessageHandler(holdOrEnd); }

void windowStartDone() {
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& m : heldMessages()) qt_message_output(m.type, QMessageLogContext(), m.text);
    heldMessages().clear();
}

std::string versionText() { return std::string("zepgraph (Zep-Graph) ") + ZEP_VERSION + "\n"; }

void nameApplication() {
    QApplication::setApplicationName(QStringLiteral("zepgraph"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(applicationIcons());
}

bool installQtJapanese() {
    auto* t = new QTranslator(qApp);
    if (t->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QApplication::installTranslator(t))
        return true;
    delete t;
    return false;
}

namespace {

// For the soak test: the main thread touches the file named by ZEPGRAPH_HEARTBEAT_FILE twice a
// second, so that a watcher can tell a window that no longer answers from one that waits for input.
void startHeartbeat() {
    const char* path = std::getenv("ZEPGRAPH_HEARTBEAT_FILE");
    if (!path || !*path) return;
    auto* beat = new QTimer(qApp);
    QObject::connect(beat, &QTimer::timeout, [file = std::string(path)] {
        if (std::FILE* f = std::fopen(file.c_str(), "w")) std::fclose(f);
    });
    beat->start(500);
}

} // namespace

zl::Language startLanguage(const ProgramArgs& args) {
    const zl::Language lang = zl::systemLanguage(args.language ? args.language : savedLanguage());
    // English whose translations are not found stays Japanese, Qt's own dialogs with it.
    installLanguage(lang);
    // In Japanese, so do Qt's own dialogs, where their translation is installed; in English they
    // speak as Qt is written.
    if (uiLanguage() == zl::Language::Japanese) installQtJapanese();
    return uiLanguage();
}

int runWindows(const ProgramArgs& args) {
    static const bool closeAfterFirstPaint = std::getenv("ZEPGRAPH_CLOSE_AFTER_FIRST_PAINT") != nullptr;
    startHeartbeat();
    auto* splash = new SaishoWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->stepAsideForDialogs();
    splash->show();
    // The splash is painted before the main window takes the time to load.
    QApplication::processEvents();
    // Once the splash is on the screen it shows the main window, which loads the graph, and goes.
    QTimer::singleShot(0, splash, [splash, &args] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto* main = new GraphWindow;
        bindFormCommands(*main);
        main->enableRecovery(zl::recoveryFolder());
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        main->start(args.words);
        if (closeAfterFirstPaint) main->canvas()->installEventFilter(new CloseAfterFirstPaint(main));
        QApplication::restoreOverrideCursor();
        splash->close();
    });
    return QApplication::exec();
}

namespace {

// Messages of a run without windows: to standard error, each question answered by its default button.
class StderrUiPort : public zl::SilentUiPort {
public:
    int messageBox(const std::string& text, const std::string& caption, unsigned type) override {
        zl::putConsole(stderr, "zepgraph: " + text + "\n");
        return SilentUiPort::messageBox(text, caption, type);
    }
};

} // namespace

int runThumbnail(const ProgramArgs& args) {
    // Called for every graph of a folder: nothing but the file and the picture, no window at all.
    zl::ConsoleUiPort ui;
    zp::setMessageBoxHandler(
        [&ui](const zp::MessageBoxCall& c) { return ui.messageBox(zp::cp932ToUtf8(c.text), {}, c.type); });
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    const zl::LoadResult r = zl::loadGraphFile(*doc, args.thumbnailIn, zl::LoadMode::Document, ui);
    QImage img;
    if (r.status == 0) img = zl::pageThumbnail(*doc, args.thumbnailSize);
    zp::setMessageBoxHandler(nullptr);
    if (r.status != 0) return 1;
    QImageWriter writer(args.thumbnailOut, "png");
    if (img.isNull() || !writer.write(img)) {
        std::fprintf(stderr, "zepgraph: %s: %s\n", args.thumbnailOut.toLocal8Bit().constData(),
                     img.isNull() ? "the picture could not be made"
                                  : writer.errorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

int runRender(const ProgramArgs& args) {
    StderrUiPort ui;
    zp::setMessageBoxHandler(
        [&ui](const zp::MessageBoxCall& c) { return ui.messageBox(zp::cp932ToUtf8(c.text), {}, c.type); });
    GraphWindow w(&ui);
    bindFormCommands(w);
    // A canvas of a usual screen's window, so the picture shows what a user sees.
    w.resize(1280, 900);
    // Shown on the offscreen platform, so the parts are laid out as on a screen.
    w.show();
    w.start(args.words);
    // A graph that could not be read is not drawn as an empty page: the message says why.
    const zl::CommandLine cl = zl::scanCommandLine(args.words);
    if (!cl.graphFile.empty() && w.document().filePath != cl.graphFile) {
        zp::setMessageBoxHandler(nullptr);
        return 1;
    }
    QImage img = w.renderImage();
    QImageWriter writer(args.renderPath, "png");
    if (!writer.write(img)) {
        std::fprintf(stderr, "zepgraph: %s: %s\n", args.renderPath.toLocal8Bit().constData(),
                     writer.errorString().toLocal8Bit().constData());
        zp::setMessageBoxHandler(nullptr);
        return 1;
    }
    zp::setMessageBoxHandler(nullptr);
    std::printf("rendered %s\n", args.renderPath.toLocal8Bit().constData());
    return 0;
}

} // namespace zg
