// What the in-process fuzz targets share: an application object for the fonts, made once.
#pragma once
#include <QGuiApplication>

#include <cstdlib>

namespace zfuzz {

inline void ensureApplication() {
    if (QGuiApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process, as the fonts it serves do.
    new QGuiApplication(argc, argv);
}

} // namespace zfuzz
