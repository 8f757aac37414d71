// zlib's deflateInit, defined by this library ahead of zlib's own (deflate_entry.cpp), so that the PDF
// engine's compression can be left to the finishing pass: while a StoredDeflate lives on a thread,
// every stream deflateInit begins on that thread is written as stored blocks (level 0). Everywhere else
// deflateInit is zlib's.
#pragma once

namespace zp {

// Qt's PDF engine compresses the page, its fonts and its images at zlib's default level, and the
// finishing pass then inflates them and compresses them again; one compression is thrown away. Scoped:
// from construction to end() (or destruction).
class StoredDeflate {
public:
    StoredDeflate();
    ~StoredDeflate();
    StoredDeflate(const StoredDeflate&) = delete;
    StoredDeflate& operator=(const StoredDeflate&) = delete;
    void end();

private:
    bool active_ = true;
};

// True while a StoredDeflate lives on the calling thread.
bool deflateStored();

} // namespace zp
