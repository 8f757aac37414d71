#include "io/recent_files.h"

#include "model/ui_text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zl {

namespace {

// The path as the list keeps it: absolute and without "." or ".." parts, so that one file is one entry
// whatever folder it was named from.
std::string keyOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    if (ec) p = path;
    return p.lexically_normal().string();
}

constexpr std::size_t kMenuTextChars = 60;

} // namespace

RecentFiles::RecentFiles(const std::vector<std::string>& stored) {
    for (const std::string& p : stored) {
        if (p.empty() || std::find(paths_.begin(), paths_.end(), p) != paths_.end()) continue;
        if (paths_.size() == kMax) break;
        paths_.push_back(p);
    }
}

void RecentFiles::add(const std::string& path) {
    if (path.empty()) return;
    const std::string key = keyOf(path);
    remove(key);
    paths_.insert(paths_.begin(), key);
    if (paths_.size() > kMax) paths_.resize(kMax);
}

void RecentFiles::remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

std::string recentMenuText(std::size_t index, const std::string& path) {
    std::string shown = path;
    // Cut at a folder boundary, on whole UTF-8 characters.
    if (shown.size() > kMenuTextChars) {
        std::size_t cut = shown.find('/', shown.size() - kMenuTextChars);
        if (cut == std::string::npos) cut = shown.rfind('/');
        if (cut != std::string::npos && cut > 0) shown = "..." + shown.substr(cut);
    }
    const std::string number = std::to_string(index + 1);
    // Entries past the ninth have no key of their own.
    return (index < 9 ? "&" + number : number) + " " + shown;
}

bool recentFileThere(RecentFiles& list, const std::string& path, UiPort& ui) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return true;
    list.remove(path);
    ui.messageBox(
        fillArgs(uiText("zl::RecentFiles", "%1 が見つかりません。\n最近使ったファイルの一覧から削除します。"),
                 {path}),
        kCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace zl
