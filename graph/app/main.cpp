// zepgraph: the splash window, then the main window on the graph of the command line.
#include "startup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    zg::ProgramArgs args = zg::parseProgramArgs(argc, argv);
    // Answered before Qt starts, so that they need no display and open no window.
    if (!args.error.empty()) {
        std::fprintf(stderr, "zepgraph: %s\nTry 'zepgraph --help'.\n", args.error.c_str());
        return zg::kExitUsage;
    }
    if (args.help) {
        std::fputs(zg::usageText(), stdout);
        return 0;
    }
    if (args.version) {
        std::fputs(zg::versionText().c_str(), stdout);
        return 0;
    }
    // Rendering needs no screen; it runs on the offscreen platform wherever it is started.
    if (!args.renderPath.isEmpty() || args.thumbnailSize > 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // A render is run from scripts and make: only real errors belong on its standard error, not
        // Qt's notes about the environment (no runtime directory, no display).
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "zepgraph: error: %s\n", msg.toLocal8Bit().constData());
        });
    }
    // A thumbnail needs no widgets: the lighter application object starts faster.
    if (args.thumbnailSize > 0) {
        QGuiApplication app(argc, argv);
        return zg::runThumbnail(args);
    }
    const bool windows = args.renderPath.isEmpty();
    if (windows) zg::guardWindowStart();
    QApplication app(argc, argv);
    if (windows) zg::windowStartDone();
    zg::nameApplication();
    zg::startLanguage(args);
    if (!args.renderPath.isEmpty()) return zg::runRender(args);
    return zg::runWindows(args);
}
