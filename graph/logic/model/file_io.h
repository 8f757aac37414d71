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

// How far a written file is taken before the write counts as done. Forced: the file and the rename
// are on the disk (fsync of both), as a graph file, a data file or a recovery copy must be, being the
// user's work. Replaced: the file is renamed over the old one whole, so that no reader ever sees a part
// of it and a failure leaves what was there, but the system writes it out in its own time: a figure is
// drawn again from its graph by the same command, and forcing it costs more than drawing it.
enum class Durability { Forced, Replaced };

// Writes the bytes to a new file beside path (beside the file it names, symbolic links followed),
// flushed (and synced, when forced), then renamed over it, so that a failure leaves what was there
// untouched. A file replaced keeps its permissions; a new one gets those of a file made here. A link
// whose file is missing makes that file. A device, a FIFO or any other file that is not a regular one
// is written into directly, never replaced. Returns 0 or the file error number.
int writeFileReplacing(const std::string& path, std::string_view bytes,
                       Durability durability = Durability::Forced);

// How the figures (PNG, SVG, PDF, EMF, WMF) are written: Forced unless a program chooses otherwise.
// zepbatch writes them Replaced, as every batch drawing program does; the window forces them.
void setFigureDurability(Durability durability);
Durability figureDurability();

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
