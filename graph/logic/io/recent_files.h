// The graphs opened or saved last, newest first, as the file menu lists them and the settings keep
// them between runs.
#pragma once
#include "model/uiport.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zl {

class RecentFiles {
public:
    static constexpr std::size_t kMax = 8;

    RecentFiles() = default;
    // A list as it was stored: empty names and repeats are dropped, the oldest beyond kMax too.
    explicit RecentFiles(const std::vector<std::string>& stored);

    // A graph opened or saved: its absolute path goes to the front, once.
    void add(const std::string& path);
    void remove(const std::string& path);
    const std::vector<std::string>& paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

// The caption of entry index (0 first): its number as the access key and the path, shortened at the
// front to its last parts when it is long.
std::string recentMenuText(std::size_t index, const std::string& path);

// Before an entry is opened: a file that is no longer there is taken off the list with a message.
// True when the file is there.
bool recentFileThere(RecentFiles& list, const std::string& path, UiPort& ui);

} // namespace zl
