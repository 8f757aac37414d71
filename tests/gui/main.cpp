// Runs every registered Qt Test class in one QApplication on the offscreen platform. Arguments go to
// each class as QTest takes them (e.g. a test function name); the result is the number of failures.
#include "gui_test.h"
#include "startup.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace gt {
std::vector<TestFactory>& registry() {
    static std::vector<TestFactory> r;
    return r;
}
} // namespace gt

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The settings the windows keep (the recent files) go to a folder of the run, never the user's.
    char config[] = "/tmp/zep_gui_config_XXXXXX";
    if (mkdtemp(config)) setenv("XDG_CONFIG_HOME", config, 1);
    QApplication app(argc, argv);
    zg::nameApplication();
    // Closing a test's last window must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);
    int failures = 0;
    // ZEP_GUI_TEST_CLASS runs one class alone (the Wayland run does).
    const char* only = getenv("ZEP_GUI_TEST_CLASS");
    for (const gt::TestFactory& make : gt::registry()) {
        std::unique_ptr<QObject> test = make();
        if (only && *only && std::string_view(test->metaObject()->className()) != only) continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    if (const char* c = getenv("XDG_CONFIG_HOME"); c && std::string_view(c) == config)
        std::filesystem::remove_all(config);
    return failures;
}
