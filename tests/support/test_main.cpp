// Every test program runs with a QGuiApplication on the offscreen platform, so fonts are there, and
// speaks Japanese whatever the locale, as the texts the tests pin are written.
#include "model/language.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    zl::installLogicTranslation(zl::Language::Japanese);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
