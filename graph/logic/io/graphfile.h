// The graph file: the document as Shift-JIS text with CR LF line ends, one value per line under the
// section headers, read back keyed on the field name at the start of each line. Saving and loading it
// with the file dialogs and the messages are file commands (filecmds.h).
#pragma once
#include "model/document.h"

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

struct LoadResult {
    int status = 0;        // 0 read; 1 not a graph file; otherwise the file error number
    bool replaced = false; // the document was reset and (partly) filled from the file
    bool damaged = false;  // the file broke the format or the limits; what fitted was read
};

// The reading itself, from the bytes of a whole file, without messages or bookkeeping; the document is
// reset first when the header is right (its file name, path, caption and template stay). The paper's
// working values and the least-squares lines are computed anew; the modified flag ends cleared.
// Status 0 or 1; damaged as above.
LoadResult readGraphText(Document& doc, std::string_view bytes);
// The same from a stream that is open already, whose first bytes (head) have been read from it: an
// input that can be read only once (a pipe, standard input) is read once. The stream stays open;
// readError is the file error number of a read that failed, else 0.
LoadResult readGraphStream(Document& doc, std::FILE* f, std::string_view head, int& readError);

} // namespace zl
