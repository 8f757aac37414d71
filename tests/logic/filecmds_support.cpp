/*
 * Gives a test its own directory and fills it with small files: graph files told apart by their X
 * maximum, or text that is no graph.
 */
#include "filecmds_support.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace ft {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates parallel test processes, the counter the directories within one.
    dir_ = std::filesystem::temp_directory_path() /
           ("zep_filecmds_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string writeGraph(const TempDir& dir, const std::string& name, float xmax) {
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    doc->XScalemax = xmax;
    std::string p = dir.path(name);
    zl::writeGraphFile(*doc, p);
    return p;
}

std::string writeJunk(const TempDir& dir, const std::string& name) {
    std::string p = dir.path(name);
    std::ofstream(p) << "x y\n1 2\n";
    return p;
}

} // namespace ft
