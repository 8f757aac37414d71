/*
 * Classifies a file by its first 16 bytes and falls back on the extension when they match nothing,
 * with data text as the last resort. A file that cannot be opened gives no bytes and is judged by
 * its name.
 */
#include "io/dropped_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace zl {

namespace {

bool extensionIs(const std::string& path, const char* lowerExt) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == lowerExt;
}

} // namespace

DroppedKind droppedKind(const std::string& path) {
    unsigned char head[16] = {};
    size_t n = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        n = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    }
    static const char kGraphHead[] = "ZEP GRAPH DATA";
    // The length check comes first because a short file leaves the rest of head at zero.
    if (n >= sizeof kGraphHead - 1 && std::memcmp(head, kGraphHead, sizeof kGraphHead - 1) == 0)
        return DroppedKind::Graph;
    // The placeable header's key, and a bare metafile's header: type 1 (memory) or 2 (disk), nine words,
    // version 0x100 or 0x300.
    static const unsigned char kPlaceable[] = {0xd7, 0xcd, 0xc6, 0x9a};
    if (n >= 4 && std::memcmp(head, kPlaceable, 4) == 0) return DroppedKind::Metafile;
    // The bytes 1, 0, 9, 0, 0, 3 pass: the words are stored low byte first, so the last two read
    // as 0x300.
    if (n >= 6 && (head[0] == 1 || head[0] == 2) && head[1] == 0 && head[2] == 9 && head[3] == 0 &&
        head[4] == 0 && (head[5] == 1 || head[5] == 3))
        return DroppedKind::Metafile;
    if (extensionIs(path, ".zep")) return DroppedKind::Graph;
    if (extensionIs(path, ".wmf")) return DroppedKind::Metafile;
    return DroppedKind::Data;
}

} // namespace zl
