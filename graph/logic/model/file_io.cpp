/*
 * Maps errno values to the program's error numbers and messages, opens files for reading, and
 * saves bytes by replacing the target whole. A save first resolves symbolic links, then either
 * writes into a special file or fills a temporary file, which it syncs if forced, closes and
 * renames. The special-file setting steers both saving and reading; the figure durability is only
 * stored here for callers, since a save goes by its own argument. Both settings are plain
 * variables shared by the whole process, without locking.
 */
#include "model/file_io.h"

#include "model/ui_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zl {

namespace {

SpecialFiles specialFilesUse = SpecialFiles::Use;
Durability figureDurabilityUse = Durability::Forced;

bool specialMode(mode_t m) { return !S_ISREG(m) && !S_ISDIR(m); }

// "a" gives ".", "/a" gives "/" and "/x/a" gives "/x". The root is a case of its own because
// cutting at slash 0 would leave an empty name.
std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Returns 0 or the errno. A write may take fewer bytes than offered, so the loop goes on from
// done; one interrupted by a signal before it wrote anything is tried again.
int writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += size_t(n);
    }
    return 0;
}

// A relative link counts from the directory that holds the link, not from the working directory:
// "/x/l" pointing to "../b" gives "/x/../b".
std::string joinLink(const std::string& linkPath, const std::string& target) {
    if (!target.empty() && target[0] == '/') return target;
    return directoryOf(linkPath) + "/" + target;
}

// The file the path names, symbolic links followed, so that the rename replaces the file itself and
// never a link. A link whose file is missing names the file to be made; a chain of links that does
// not end (a loop) is an error (ELOOP).
int finalTarget(const std::string& path, std::string& target) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (real) {
        target = real.get();
        return 0;
    }
    // ENOENT alone goes on, as it covers both a new file and a link whose file is missing;
    // realpath cannot name either, so the links are followed by hand below.
    if (errno != ENOENT) return errno;
    target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        // The walk ends at the first name that is no link, which may be one that does not exist
        // yet. A missing directory also passes here and shows up when the temporary file is
        // opened.
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        // Some file systems, such as /proc, report size 0 for a link, hence the 4096 to fall back
        // on.
        std::string link(size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        link.resize(size_t(n));
        target = joinLink(target, link);
    }
    return ELOOP;
}

// A short name beside the target, so that any name the file system takes can be saved under.
int openTemporary(const std::string& target, std::string& tempPath) {
    static std::mt19937 random{std::random_device{}()};
    // The temporary file shares the target's directory because rename cannot move a file across
    // file systems.
    std::string dir = directoryOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tag[24];
        std::snprintf(tag, sizeof tag, "/.zep%08x.tmp", unsigned(random()));
        tempPath = dir + tag;
        // O_EXCL makes the open fail when the name is taken, so no existing file is overwritten;
        // EEXIST then leads to another random name. Other failures return at once, with errno
        // intact for the caller.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A device, a FIFO or another file that is not a regular one gets the bytes written into it: a
// rename would put a regular file in its place.
int writeInto(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno;
    int e = writeAll(fd, bytes);
    // Pipes and character devices cannot be synced; that is no failure of the write.
    if (!e && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) e = errno;
    // Some write errors are reported only by close, but an earlier error is kept because it is
    // nearer to the cause.
    if (::close(fd) != 0 && !e) e = errno;
    return e;
}

} // namespace

int fileErrorFromErrno(int e) {
    switch (e) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return kErrDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return kErrBadName;
    case ENOENT:
    case ENOTDIR: return kErrPathNotFound;
    case EISDIR:
    case ELOOP: return kErrPathAccess;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return kErrWriteRefused;
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
        return kErrNotReadyDisk;
    case EIO: return kErrIo;
    case ENOMEM: return kErrOutOfMemory;
    // The offset keeps unclassed system errors apart from the class numbers: errno 5 has class 57,
    // whereas an unlisted errno 32 gives 1032.
    default: return 1000 + e;
    }
}

std::string fileErrorMessage(int err, FileAccess access) {
    const char* text;
    switch (err) {
    case kErrDiskFull: text = QT_TRANSLATE_NOOP("zl::FileIo", "ディスク容量が不足です"); break;
    case kErrSpecialFile:
        text = access == FileAccess::Read
                   ? QT_TRANSLATE_NOOP("zl::FileIo",
                                       "FIFO やデバイスなど、通常のファイルでないものは読み込めません")
                   : QT_TRANSLATE_NOOP("zl::FileIo",
                                       "FIFO やデバイスなど、通常のファイルでないものには保存できません");
        break;
    case kErrBadName:
    case kErrBadFileName:
    case kErrPathAccess:
    case kErrPathNotFound: text = QT_TRANSLATE_NOOP("zl::FileIo", "ファイル名が無効です"); break;
    case kErrWriteRefused:
        text = access == FileAccess::Read ? QT_TRANSLATE_NOOP("zl::FileIo", "ファイルを読み込めません")
                                          : QT_TRANSLATE_NOOP("zl::FileIo", "ファイルに書き込みできません");
        break;
    case kErrNotReadyDisk:
    case kErrNotReady: text = QT_TRANSLATE_NOOP("zl::FileIo", "ディスクが準備されていません"); break;
    default: text = QT_TRANSLATE_NOOP("zl::FileIo", "エラーが発生しました"); break;
    }
    // QT_TRANSLATE_NOOP only marks a literal and yields it unchanged, so the chosen text still has
    // to pass through uiText, under the same context.
    return fillArgs(uiText("zl::FileIo", "%1 (Err=%2)"), {uiText("zl::FileIo", text), std::to_string(err)});
}

void showFileError(UiPort& ui, int err, FileAccess access) {
    ui.messageBox(fileErrorMessage(err, access), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

int writeFileReplacing(const std::string& path, std::string_view bytes, Durability durability) {
    std::string target;
    if (int e = finalTarget(path, target)) return fileErrorFromErrno(e);
    struct stat st;
    // Follows finalTarget, so st describes the file to be replaced; its mode is used again below
    // for the permissions.
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return fileErrorFromErrno(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) {
        if (specialFilesUse == SpecialFiles::Refuse) return kErrSpecialFile;
        int e = writeInto(target, bytes);
        return e ? fileErrorFromErrno(e) : 0;
    }
    std::string temp;
    int fd = openTemporary(target, temp);
    if (fd < 0) return fileErrorFromErrno(errno);
    // The umask has cut down the 0666 given at creation, so the old mode is set explicitly, and
    // before the rename, so that the file appears under its name with its permissions in place.
    // The mask drops the file type bits.
    if (exists) ::fchmod(fd, st.st_mode & 07777);
    int e = writeAll(fd, bytes);
    const bool forced = durability == Durability::Forced;
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete contents.
    if (!e && forced && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && !e) e = errno;
    // Reached with e at 0 only when writing, syncing and closing all succeeded; any earlier error
    // skips the rename and leaves the old file alone.
    if (!e && ::rename(temp.c_str(), target.c_str()) != 0) e = errno;
    if (e) {
        ::unlink(temp.c_str());
        return fileErrorFromErrno(e);
    }
    if (!forced) return 0;
    // The rename lasts only once the directory is on disk too.
    int dirFd = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return 0;
}

void setFigureDurability(Durability durability) { figureDurabilityUse = durability; }
Durability figureDurability() { return figureDurabilityUse; }

void setSpecialFiles(SpecialFiles use) { specialFilesUse = use; }
SpecialFiles specialFiles() { return specialFilesUse; }

int refusedSpecialFile(const std::string& path) {
    if (specialFilesUse != SpecialFiles::Refuse) return 0;
    struct stat st;
    // A name that stat cannot reach gives 0, which leaves a missing file to be reported by the
    // open that follows.
    return ::stat(path.c_str(), &st) == 0 && specialMode(st.st_mode) ? kErrSpecialFile : 0;
}

std::FILE* openForReading(const std::string& path, int& err) {
    err = 0;
    // Plain fopen waits on a FIFO until a writer comes, which is what scripts with pipes rely on.
    if (specialFilesUse == SpecialFiles::Use) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) err = fileErrorFromErrno(errno);
        return f;
    }
    // Without waiting: a FIFO opens at once, and is then seen for what it is.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        err = fileErrorFromErrno(errno);
        return nullptr;
    }
    struct stat st;
    // Asks about the open descriptor rather than the name, so the answer holds for the very file
    // that will be read, even if the name has since changed hands.
    if (::fstat(fd, &st) != 0)
        err = fileErrorFromErrno(errno);
    else if (specialMode(st.st_mode))
        err = kErrSpecialFile;
    if (err) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours,
    // and errno is read before close can change it.
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        err = fileErrorFromErrno(errno);
        ::close(fd);
    }
    return f;
}

} // namespace zl
