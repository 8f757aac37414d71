// Runs every registered Qt Test class in one QApplication on the offscreen platform. A first argument
// that names a class (FormLayoutTest) runs that class alone; the other arguments go to each class as
// QTest takes them (e.g. a test function name); the result is the number of failures.
#include "gui_test.h"
#include "startup.h"
#include "ui_language.h"

#include <QApplication>
#include <QStandardPaths>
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
    // The tests pin the Japanese texts, whatever the locale.
    zg::installLanguage(zl::Language::Japanese);
    // The choice of language the tests make is kept apart from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // Closing a test's last window must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);
    QByteArray only;
    if (argc > 1)
        for (const gt::TestFactory& make : gt::registry())
            if (qstrcmp(make()->metaObject()->className(), argv[1]) == 0) only = argv[1];
    if (!only.isEmpty()) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failures = 0;
    for (const gt::TestFactory& make : gt::registry()) {
        std::unique_ptr<QObject> test = make();
        if (only.isEmpty() || only == test->metaObject()->className())
            failures += QTest::qExec(test.get(), argc, argv);
    }
    if (const char* c = getenv("XDG_CONFIG_HOME"); c && std::string_view(c) == config)
        std::filesystem::remove_all(config);
    return failures;
}
