// The recovery copies of graphs with unsaved changes: a copy of the graph (the graph file's text, with
// the name of the file it belongs to and the time of the copy in a head of its own) in the user's
// state folder, never beside or over the user's file. Each running window has its copy and a lock
// file that it holds while it runs; a copy whose lock nobody holds is left from a window that ended
// without cleaning up (a crash, kill -9, a power cut) and is offered for restoring at the next start.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zl {

// The state folder: $XDG_STATE_HOME/zepgraph, by default ~/.local/state/zepgraph.
std::string recoveryFolder();

// What a copy's head says, and the graph read from it.
struct RecoveryCopy {
    std::string path;         // the copy itself
    std::string originalPath; // the file the graph belongs to; empty when untitled
    std::string nameCp932;    // the name the caption showed
    std::int64_t time = 0;    // when the copy was written, seconds since 1970 (UTC)
};

class RecoveryStore {
public:
    // Nothing is made in the folder before the first write.
    explicit RecoveryStore(std::string folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Writes this window's copy of doc atomically (a new file renamed over the last copy). 0 or the
    // file error number.
    int write(const Document& doc, std::int64_t now);
    // Removes this window's copy (a save, a discard, a clean end).
    void remove();
    bool hasCopy() const { return written_; }
    const std::string& copyPath() const { return copyPath_; }

    // The copies left by windows that have ended, newest first. Each one found is locked for this
    // window until it is restored, set aside or removed.
    std::vector<RecoveryCopy> leftCopies();
    // Reads a left copy into doc (a document of its own: doc is unchanged unless the copy is whole).
    // False when the copy is damaged: its head, its length or its graph file.
    static bool readCopy(const RecoveryCopy& copy, Document& doc);
    // A left copy that has been taken (restored) or declined: removed with its lock.
    void forget(const RecoveryCopy& copy);
    // A damaged copy: renamed to end in ".damaged", where a person may look at it; the new name.
    std::string setAside(const RecoveryCopy& copy);

private:
    bool claim();

    std::string folder_, id_, copyPath_;
    int lockFd_ = -1;
    bool written_ = false;
    std::vector<std::pair<std::string, int>> heldLocks_; // locks of left copies, by copy path
};

// The texts of the restore question and of the damaged copy's message (UTF-8).
std::string restoreQuestion(const RecoveryCopy& copy);
std::string damagedCopyMessage(const std::string& setAsidePath);

} // namespace zl
