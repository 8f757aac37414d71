// zepgraph: the splash window, then the main window on the graph of the command line.
#include "startup.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    zg::ProgramArgs args = zg::parseProgramArgs(argc, argv);
    // Rendering needs no screen; it runs on the offscreen platform wherever it is started.
    if (!args.renderPath.isEmpty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("zepgraph");
    if (!args.renderPath.isEmpty()) return zg::runRender(args);
    return zg::runWindows(args);
}
