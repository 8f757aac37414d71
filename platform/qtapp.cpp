/*
 * Makes a QGuiApplication when the process has no application object yet.
 */
#include "qtapp.h"

#include <QGuiApplication>

#include <cstdlib>

namespace zp {

void ensureGuiApp() {
    if (QCoreApplication::instance()) return;
    // Static because Qt keeps references to argc and argv after the constructor returns.
    static int argc = 1;
    static char name[] = "zepgraph";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace zp
