// zlib's deflateInit, defined by this library ahead of zlib's own (deflate_entry.cpp), so that the PDF
// engine's compression can be left to the finishing pass: while a StoredDeflate lives on a thread,
// every stream deflateInit begins on that thread is written as stored blocks (level 0). Everywhere else
// deflateInit is zlib's.
#pragma once

namespace zp {

// Without it Qt's PDF engine would compress the page at zlib's default level only for the finishing
// pass to inflate it and compress it again. Scoped: from construction to end() (or destruction).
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
