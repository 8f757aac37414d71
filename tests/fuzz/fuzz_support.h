// What the in-process fuzz targets share: an application object for the fonts, made once.
#pragma once
#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace zfuzz {

inline void ensureApplication() {
    static std::unique_ptr<QGuiApplication> app;
    if (app || QGuiApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace zfuzz
