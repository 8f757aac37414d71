#include "startup.h"

#include "cp932.h"
#include "graphwin.h"
#include "saisho.h"
#include "twips.h"

#include <QApplication>
#include <QImageWriter>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace zg {

ProgramArgs parseProgramArgs(int argc, char** argv) {
    ProgramArgs a;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--render") == 0 && i + 1 < argc) {
            a.renderPath = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        a.words.emplace_back(argv[i]);
    }
    return a;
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

int runWindows(const ProgramArgs& args) {
    // The program speaks Japanese whatever the locale: so do Qt's own dialogs where their translation
    // is installed.
    installQtJapanese();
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
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        main->start(args.words);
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
        std::fprintf(stderr, "zepgraph: %s\n", text.c_str());
        return SilentUiPort::messageBox(text, caption, type);
    }
};

} // namespace

int runRender(const ProgramArgs& args) {
    StderrUiPort ui;
    zp::setMessageBoxHandler(
        [&ui](const zp::MessageBoxCall& c) { return ui.messageBox(zp::cp932ToUtf8(c.text), {}, c.type); });
    GraphWindow w(&ui);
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
