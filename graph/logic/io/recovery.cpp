/*
 * Saves a document as a short text head followed by its graph text, and finds, checks and reads
 * back such files. write() claims a name and its lock on first use and keeps them in copyPath_ and
 * lockFd_ until the store ends. leftCopies() locks what ended windows left and records it in
 * heldLocks_; readCopy() then loads a copy, and forget() or setAside() gives up its lock. The
 * flock, not the mere presence of a lock file, decides whether a copy is in use.
 */
#include "io/recovery.h"

#include "cp932.h"
#include "io/graphfile.h"
#include "model/file_io.h"
#include "model/ui_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zl {

namespace {

constexpr const char* kMagic = "ZEP GRAPH RECOVERY 1";
// No copy of a graph comes near this: the graph file of the largest document is far smaller.
constexpr size_t kMaxCopyBytes = size_t(64) << 20;

// Hex keeps a head field on one line whatever bytes the path or name holds, a newline included.
// The loop variable is unsigned so that 0x8A splits into 8 and 10, not into a negative index.
std::string hex(const std::string& s) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes only what hex() writes: an odd length or a lower-case digit gives nullopt, while an empty
// string gives an empty one, as for an untitled graph.
std::optional<std::string> unhex(const std::string& s) {
    if (s.size() % 2) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < s.size(); i += 2) {
        auto v = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        };
        int a = v(s[i]), b = v(s[i + 1]);
        if (a < 0 || b < 0) return std::nullopt;
        out += char(a * 16 + b);
    }
    return out;
}

bool makeFolder(const std::string& folder) {
    // Each missing folder of the path, private to the user as a state folder is.
    for (size_t at = 1; at <= folder.size(); ++at) {
        // For /a/b this makes /a at 2 and /a/b at 4; starting at 1 skips the empty name before the
        // leading slash.
        if (at != folder.size() && folder[at] != '/') continue;
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST also comes back for a plain file of that name, so the path is checked to be a
    // directory.
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Opens and locks the lock file; -1 when another window holds it (or it cannot be made).
int lockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    // The lock goes with the open descriptor, so the system drops it however the process ends;
    // O_CLOEXEC keeps programs started from here from holding it on.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string lockPathOf(const std::string& copyPath) {
    return copyPath.substr(0, copyPath.size() - 4) + ".lock"; // ".zep" -> ".lock"
}

// The head of a copy: its fields and where the graph file starts; nullopt when it is not one.
struct Head {
    RecoveryCopy copy;
    size_t bytes = 0, start = 0;
};
std::optional<Head> readHead(const std::string& text) {
    Head h;
    size_t at = 0;
    auto line = [&](std::string& out) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos || nl - at > 4096) return false;
        out = text.substr(at, nl - at);
        at = nl + 1;
        return true;
    };
    std::string l;
    if (!line(l) || l != kMagic) return std::nullopt;
    // The fields must come in the order write() puts them; a missing or swapped one makes the head
    // invalid.
    for (const char* key : {"original ", "name ", "time ", "bytes "}) {
        if (!line(l) || l.rfind(key, 0) != 0) return std::nullopt;
        const std::string value = l.substr(std::string(key).size());
        const std::string k = key;
        if (k == "original " || k == "name ") {
            std::optional<std::string> v = unhex(value);
            if (!v) return std::nullopt;
            (k == "original " ? h.copy.originalPath : h.copy.nameCp932) = *v;
        } else {
            char* end = nullptr;
            long long n = std::strtoll(value.c_str(), &end, 10);
            // An empty value leaves *end at the terminator and would pass as 0, so it is tested on
            // its own.
            if (value.empty() || *end || n < 0) return std::nullopt;
            if (k == "time ")
                h.copy.time = n;
            else
                h.bytes = size_t(n);
        }
    }
    if (!line(l) || !l.empty()) return std::nullopt;
    h.start = at;
    return h;
}

// Reading stops once the text is past the limit, so at most one buffer beyond 64 MiB is held
// before the file is refused.
std::optional<std::string> readBounded(const std::string& path) {
    int err = 0;
    std::FILE* f = openForReading(path, err);
    if (!f) return std::nullopt;
    std::string text;
    char buf[65536];
    size_t n;
    while (text.size() <= kMaxCopyBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed || text.size() > kMaxCopyBytes) return std::nullopt;
    return text;
}

} // namespace

std::string recoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is passed over like an unset one.
    if (state && state[0] == '/') return std::string(state) + "/zepgraph";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/state/zepgraph";
}

RecoveryStore::RecoveryStore(std::string folder) : folder_(std::move(folder)) {}

RecoveryStore::~RecoveryStore() {
    // Left copies not yet dealt with lose only their lock; their files stay, so a later start can
    // offer them again.
    for (auto& [path, fd] : heldLocks_) ::close(fd);
    // The copy itself is not deleted here: unless remove() ran first, it stays behind as a left
    // copy.
    if (lockFd_ >= 0) {
        ::unlink(lockPathOf(copyPath_).c_str());
        ::close(lockFd_);
    }
}

// Does its work once; later calls return at once and the name stays the same. id_ begins with a
// slash, so copyPath_ has the same form as the paths leftCopies() builds and compares with it.
bool RecoveryStore::claim() {
    if (lockFd_ >= 0) return true;
    if (!makeFolder(folder_)) return false;
    std::random_device random;
    for (int attempt = 0; attempt < 10 && lockFd_ < 0; ++attempt) {
        char tag[48];
        std::snprintf(tag, sizeof tag, "/recovery-%d-%08x", int(::getpid()), unsigned(random()));
        id_ = tag;
        copyPath_ = folder_ + id_ + ".zep";
        struct stat st;
        // A name whose copy already exists may be another window's unsaved work, so a new random
        // tag is drawn.
        if (::lstat(copyPath_.c_str(), &st) == 0) continue;
        lockFd_ = lockFile(folder_ + id_ + ".lock");
    }
    return lockFd_ >= 0;
}

int RecoveryStore::write(const Document& doc, std::int64_t now) {
    if (!claim()) return fileErrorFromErrno(errno ? errno : EACCES);
    const std::string graph = graphFileText(doc);
    std::string text = std::string(kMagic) + "\noriginal " + hex(doc.filePath) + "\nname " +
                       hex(doc.fileName) + "\ntime " + std::to_string(now) + "\nbytes " +
                       std::to_string(graph.size()) + "\n\n";
    text += graph;
    const int err = writeFileReplacing(copyPath_, text);
    // A failed write leaves the flag alone, since an earlier copy may still be there for remove()
    // to delete.
    if (!err) written_ = true;
    return err;
}

void RecoveryStore::remove() {
    if (written_) ::unlink(copyPath_.c_str());
    written_ = false;
}

std::vector<RecoveryCopy> RecoveryStore::leftCopies() {
    std::vector<RecoveryCopy> found;
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return found;
    // The names are gathered first because lockFile() below can create files in the folder being
    // listed.
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.rfind("recovery-", 0) == 0 && name.size() > 13 && name.ends_with(".zep"))
            names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string path = folder_ + "/" + name;
        if (path == copyPath_) continue;
        if (std::any_of(heldLocks_.begin(), heldLocks_.end(), [&](const auto& h) { return h.first == path; }))
            continue;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        const int fd = lockFile(lockPathOf(path));
        if (fd < 0) continue; // the window it belongs to is still running
        heldLocks_.emplace_back(path, fd);
        RecoveryCopy c;
        // A copy whose head cannot be read is still listed, dated by its file, so that the caller
        // can have readCopy() refuse it and set it aside.
        c.time = st.st_mtime;
        if (std::optional<std::string> text = readBounded(path))
            if (std::optional<Head> h = readHead(*text)) c = h->copy;
        // Set last, since a head that reads replaces c whole and carries no path.
        c.path = path;
        found.push_back(c);
    }
    std::sort(found.begin(), found.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.time > b.time; });
    return found;
}

bool RecoveryStore::readCopy(const RecoveryCopy& copy, Document& doc) {
    std::optional<std::string> text = readBounded(copy.path);
    if (!text) return false;
    std::optional<Head> h = readHead(*text);
    // The length must match exactly: a text cut short or with bytes added is refused before it is
    // parsed.
    if (!h || text->size() - h->start != h->bytes) return false;
    auto fresh = std::make_unique<Document>();
    const LoadResult r = readGraphText(*fresh, std::string_view(*text).substr(h->start));
    if (r.status != 0 || r.damaged) return false;
    // The names stay those the caller's document had; the copy's own are in RecoveryCopy.
    fresh->fileName = doc.fileName;
    fresh->filePath = doc.filePath;
    fresh->caption = doc.caption;
    fresh->templatePath = doc.templatePath;
    doc = *fresh;
    return true;
}

namespace {
// Unlinks while the lock is still held: closing first would let another window lock the file and
// then lose its name to this unlink.
void dropLock(std::vector<std::pair<std::string, int>>& held, const std::string& path) {
    for (auto it = held.begin(); it != held.end(); ++it)
        if (it->first == path) {
            ::unlink(lockPathOf(path).c_str());
            ::close(it->second);
            held.erase(it);
            return;
        }
}
} // namespace

void RecoveryStore::forget(const RecoveryCopy& copy) {
    ::unlink(copy.path.c_str());
    dropLock(heldLocks_, copy.path);
}

std::string RecoveryStore::setAside(const RecoveryCopy& copy) {
    std::string to = copy.path + ".damaged";
    struct stat st;
    // rename() would replace an earlier file silently, so a free name is sought: x.zep.damaged,
    // then x.zep.2.damaged. Neither ends in .zep, so leftCopies() passes them over.
    for (int n = 2; ::lstat(to.c_str(), &st) == 0; ++n) to = copy.path + "." + std::to_string(n) + ".damaged";
    if (::rename(copy.path.c_str(), to.c_str()) != 0) to = copy.path;
    dropLock(heldLocks_, copy.path);
    return to;
}

std::string restoreQuestion(const RecoveryCopy& copy) {
    char when[64] = "?";
    const std::time_t t = std::time_t(copy.time);
    std::tm tm{};
    if (::localtime_r(&t, &tm)) std::strftime(when, sizeof when, "%Y/%m/%d %H:%M:%S", &tm);
    const std::string name = !copy.originalPath.empty() ? copy.originalPath
                             : !copy.nameCp932.empty()  ? zp::cp932ToUtf8(copy.nameCp932)
                                                        : uiText("zl::Recovery", "無題");
    return fillArgs(uiText("zl::Recovery",
                           "Zep-Graph が前回正しく終了しなかったため、保存されていない変更の控えが"
                           "残っています。\nファイル: %1\n控えの時刻: %2\n\nこの控えから復元しますか？"),
                    {name, when});
}

std::string damagedCopyMessage(const std::string& setAsidePath) {
    return fillArgs(
        uiText("zl::Recovery", "変更の控えが壊れているため、復元できません。\n控えは %1 に移しました。"),
        {setAsidePath});
}

} // namespace zl
