// zepbatch: the application logic without windows. Reads graph and data files into one graph and
// writes it; messages go to standard error, questions take their default answer (or Yes with --yes).
#include "batch.h"
#include "cp932.h"
#include "each.h"
#include "model/console_uiport.h"
#include "model/file_io.h"
#include "model/graph_keys.h"
#include "model/language.h"
#include "options.h"
#include "settings_options.h"
#include "user.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The build puts a folder of platform plugins holding only the offscreen one beside the program (and
// the installed program beside its libraries). Searched alone, it spares Qt reading the description
// of every plugin in the system's folder before it loads the one it was asked for; zepbatch loads no
// other plugin. A user's own plugin folders or platform keep Qt's usual search.
void searchOffscreenPluginOnly() {
    if (std::getenv("QT_PLUGIN_PATH") || std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH")) return;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::strcmp(platform, "offscreen") != 0) return;
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    std::string dir(exe, size_t(n));
    dir.erase(dir.rfind('/'));
    for (const char* sub : {"/zepbatch-qpa", "/../" ZEP_PRIVATE_LIBDIR "/zepbatch-qpa"}) {
        const std::string folder = dir + sub;
        struct stat st;
        // The link to the plugin is followed: with the plugin moved or removed since, the usual search.
        if (stat((folder + "/platforms/libqoffscreen.so").c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            QCoreApplication::setLibraryPaths({QString::fromLocal8Bit(folder.c_str())});
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = zbatch::parseOptions(args);
    if (auto* err = std::get_if<zbatch::UsageError>(&parsed)) {
        zl::putConsole(stderr, "zepbatch: " + err->message + "\nTry 'zepbatch --help'.\n");
        return zbatch::kExitUsage;
    }
    const zbatch::Options& opts = std::get<zbatch::Options>(parsed);
    if (opts.help) {
        std::fputs(zbatch::usageText().c_str(), stdout);
        return zbatch::kExitOk;
    }
    if (opts.listKeys) {
        std::fputs(zl::graphKeysManual().c_str(), stdout);
        return zbatch::kExitOk;
    }
    if (opts.version) {
        std::fputs(zbatch::versionText().c_str(), stdout);
        return zbatch::kExitOk;
    }

    // Text measuring needs an application object, and no display is needed for it. Qt is given no
    // arguments of ours: it would take some of them (-platform, -style, ...) for its own.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    searchOffscreenPluginOnly();
    // Standard error carries the graph's messages; Qt's own notes about the environment (no runtime
    // directory, no display) would only be mistaken for them.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            zl::putConsole(stderr, "zepbatch: error: " + msg.toStdString() + "\n");
    });
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // The graph's messages speak the user's language; the usage errors above are English in both.
    zl::installLogicTranslation(zl::systemLanguage(opts.language));

    // A figure is replaced whole but not forced to the disk (a graph file written with -o still is).
    zl::setFigureDurability(zl::Durability::Replaced);
    zl::ConsoleUiPort ui(opts.yes, stderr, opts.quiet);
    int status = opts.each ? zbatch::runEach(opts, ui, args) : zbatch::runBatch(opts, ui);
    // Every output is written, synced and closed by now. Taking down the application, its font
    // database and the loaded libraries one by one would only cost time before the same end.
    // (Under the address sanitizer the ordinary end stays: its leak check runs there.)
    if (std::fflush(stdout) != 0 && status == zbatch::kExitOk) status = zbatch::kExitStopped;
    std::fflush(stderr);
#ifndef __SANITIZE_ADDRESS__
    std::_Exit(status);
#endif
    return status;
}
