// Runs every registered Qt Test class in one QApplication on the offscreen platform. Arguments go to
// each class as QTest takes them (e.g. a test function name); the result is the number of failures.
#include "gui_test.h"
#include "model/language.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>

namespace gt {
std::vector<TestFactory>& registry() {
    static std::vector<TestFactory> r;
    return r;
}
} // namespace gt

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The tests pin the Japanese texts, whatever the locale.
    zl::installLogicTranslation(zl::Language::Japanese);
    // Closing a test's last window must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);
    int failures = 0;
    for (const gt::TestFactory& make : gt::registry()) {
        std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
