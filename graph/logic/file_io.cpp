/*
 * Replaces a file's contents by filling a temporary file beside it, syncing that and renaming it
 * over the target, so a failure before the rename leaves the old contents in place. Failures
 * travel as errno values inside the write and leave it as the program's own codes, with 0 for
 * success. The message text is chosen from such a code, several codes sharing one text, and the
 * number is appended to tell them apart.
 */
#include "file_io.h"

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

const char* const kCaption = "Zep-Graph";

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // A slash at index 0 means the root directory; substr(0, 0) would give an empty name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

int writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take fewer bytes than asked, so the next round continues after those already
        // taken.
        done += size_t(n);
    }
    return 0;
}

// The file the path names, symbolic links followed, so that the rename replaces the file itself.
std::string realTarget(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    // realpath fails for a file that does not exist yet; the path is then used as given.
    return real ? std::string(real.get()) : path;
}

// The temporary file shares the target's directory because rename cannot cross file systems.
int openTemporary(const std::string& target, std::string& tempPath) {
    static std::mt19937 random{std::random_device{}()};
    std::string dir = directoryOf(target);
    std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%08x", unsigned(random()));
        tempPath = dir + "/." + base + "." + tag + ".tmp";
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken earns another attempt. After 100 of them errno is still EEXIST
        // for the caller to read.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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
    // Other errno values stay recognisable: 17 becomes 1017.
    default: return 1000 + e;
    }
}

std::string fileErrorMessage(int err) {
    const char* text;
    switch (err) {
    case kErrDiskFull: text = "ディスク容量が不足です"; break;
    case kErrBadName:
    case kErrBadFileName:
    case kErrPathAccess:
    case kErrPathNotFound: text = "ファイル名が無効です"; break;
    case kErrWriteRefused: text = "ファイルに書き込みできません"; break;
    case kErrNotReadyDisk:
    case kErrNotReady: text = "ディスクが準備されていません"; break;
    default: text = "エラーが発生しました"; break;
    }
    return std::string(text) + " (Err=" + std::to_string(err) + ")";
}

void showFileError(UiPort& ui, int err) {
    ui.messageBox(fileErrorMessage(err), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

int writeFileReplacing(const std::string& path, std::string_view bytes) {
    std::string target = realTarget(path);
    std::string temp;
    int fd = openTemporary(target, temp);
    if (fd < 0) return fileErrorFromErrno(errno);
    struct stat st;
    // The rename brings the new file's mode with it, so an existing target's permission bits are
    // copied first.
    if (::stat(target.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    int e = writeAll(fd, bytes);
    // The data must reach the disk before the rename, or a crash could leave the name on
    // incomplete contents. The first error is the one kept.
    if (!e && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && !e) e = errno;
    if (!e && ::rename(temp.c_str(), target.c_str()) != 0) e = errno;
    if (e) {
        ::unlink(temp.c_str());
        return fileErrorFromErrno(e);
    }
    // The rename lasts only once the directory is on disk too.
    int dirFd = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing here is not reported, since the new contents already stand under the target's name.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return 0;
}

} // namespace zl
