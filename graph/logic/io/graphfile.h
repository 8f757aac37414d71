// The graph file: the document as Shift-JIS text with CR LF line ends, one value per line under the
// section headers, read back keyed on the field name at the start of each line; saving and loading
// it with the file dialogs and the messages of the file commands.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace zl {

// The whole graph file of the document: CP932 bytes, CR LF after every line.
std::string graphFileText(const Document& doc);

// Writes the graph file to path: to a new file beside it first, flushed and synced, then renamed over
// path, so that a failure leaves what was there untouched. Returns 0 or the file error number
// (file_io.h).
int writeGraphFile(const Document& doc, const std::string& path);

// Writes the document to path with the wait cursor; on success clears the modified flag and makes path
// the current file, on failure shows the file error message and leaves the document as it was
// (modified). True when saved.
bool saveDocumentTo(Document& doc, const std::string& path, UiPort& ui);
// The question asked before a save replaces the file at pathUtf8 that is there.
std::string overwriteQuestion(const std::string& pathUtf8);
// Save as (FileSave): the save dialog, the overwrite question, the write. False when nothing was saved
// (dialog cancelled, overwrite refused, write failed): the save-not-done state.
bool saveDocumentAs(Document& doc, UiPort& ui);
// Save (FileSaveUwagaki): Save as for an untitled document, else a write to the current file.
bool saveDocument(Document& doc, UiPort& ui);

enum class LoadMode { Template = 0, Document = 1 };

struct LoadResult {
    int status = 0;        // 0 read; 1 not a graph file; otherwise the file error number
    bool replaced = false; // the document was reset and (partly) filled from the file
    bool damaged = false;  // the file broke the format or the limits; what fitted was read
};

// Reads a graph file into the document. The file replaces the content; in document mode it also becomes
// the current file, in template mode name and caption stay. The paper's working values and the
// least-squares lines are computed anew; the modified flag ends cleared. Messages:
// "指定したファイルは存在しません", "Zep-Graph のデータではありません", and for a damaged file a warning
// that only what could be read was read. Whenever the result says replaced, the caller then redraws.
LoadResult loadGraphFile(Document& doc, const std::string& path, LoadMode mode, UiPort& ui);
// The same from a stream that is open already, whose first bytes (head) have been read from it: an
// input that can be read only once (a pipe, standard input) is read once. The stream stays open.
LoadResult loadGraphStream(Document& doc, std::FILE* f, std::string_view head, const std::string& path,
                           LoadMode mode, UiPort& ui);
// The reading itself, from the bytes of a whole file, without messages or bookkeeping; the document is
// reset first when the header is right. Status 0 or 1; damaged as above.
LoadResult readGraphText(Document& doc, std::string_view bytes);
// The message of a file that is not there, as opening a graph file shows it (exclamation icon).
void showNoSuchFile(UiPort& ui);

// The warning shown for a damaged graph file (UTF-8).
extern const char* const kDamagedFileMessage;

} // namespace zl
