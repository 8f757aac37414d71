// What every file command shares: the file error numbers and their message, and the save that writes
// beside the target and renames over it, so that a failed write never damages the file that was there.
#pragma once
#include "model/uiport.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace zl {

// File error numbers of the file error message; failures of the system map onto these classes.
constexpr int kErrOutOfMemory = 7;
constexpr int kErrBadFileName = 52;
constexpr int kErrSpecialFile = 54; // a FIFO, a device or a socket where a file was wanted
constexpr int kErrIo = 57;
constexpr int kErrDiskFull = 61;
constexpr int kErrBadName = 64;
constexpr int kErrNotReady = 68;
constexpr int kErrWriteRefused = 70;
constexpr int kErrNotReadyDisk = 71;
constexpr int kErrPathAccess = 75;
constexpr int kErrPathNotFound = 76;
// An errno of the system as a file error number; errors of no class give 1000 + errno.
int fileErrorFromErrno(int e);
// Whether the failure came from reading a file or from writing one: a refused read says that the
// file cannot be read, a refused write that it cannot be written.
enum class FileAccess { Write, Read };
// The text of the file error message in UTF-8, e.g. "ディスク容量が不足です (Err=61)".
std::string fileErrorMessage(int err, FileAccess access = FileAccess::Write);
// Shows the file error message with the exclamation icon.
void showFileError(UiPort& ui, int err, FileAccess access = FileAccess::Write);

// Writes the bytes to a new file beside path (beside the file it names, symbolic links followed),
// flushed and synced, then renamed over it, so that a failure leaves what was there untouched. A file
// replaced keeps its permissions; a new one gets those of a file made here. A link whose file is
// missing makes that file. A device, a FIFO or any other file that is not a regular one is written
// into directly, never replaced. Returns 0 or the file error number.
int writeFileReplacing(const std::string& path, std::string_view bytes);

// Whether names that are not regular files (FIFOs, devices, sockets) are read and written or refused.
// A program with a window refuses them: opening a FIFO waits until another program opens its other
// end, and reading a device may never end, while the window answers nothing. zepbatch uses them, so
// that pipes and <(command) work in scripts. Directories are left to the ordinary errors.
enum class SpecialFiles { Use, Refuse };
void setSpecialFiles(SpecialFiles use);
SpecialFiles specialFiles();
// kErrSpecialFile when special files are refused and path (links followed) names one, else 0. Asks
// the file system about the name only; it never opens it.
int refusedSpecialFile(const std::string& path);
// Opens path for binary reading. When special files are refused, the name is opened without waiting
// (a FIFO without a writer would wait) and anything but a regular file or directory is closed again
// with kErrSpecialFile. nullptr with err the file error number when the file cannot be read.
std::FILE* openForReading(const std::string& path, int& err);

} // namespace zl
