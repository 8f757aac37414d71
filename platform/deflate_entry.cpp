#include "deflate_entry.h"

#include <zlib.h>

namespace zp {
namespace {
thread_local int storedScopes = 0;
} // namespace

StoredDeflate::StoredDeflate() { ++storedScopes; }
StoredDeflate::~StoredDeflate() { end(); }
void StoredDeflate::end() {
    if (active_) --storedScopes;
    active_ = false;
}

bool deflateStored() { return storedScopes > 0; }

} // namespace zp

// Qt's PDF engine has no switch for its compression; it begins its streams with deflateInit (QtGui for
// the page, QtCore's qCompress for fonts and images). The programs load this library before zlib, so
// the dynamic linker binds those calls, and zlib's own (compress2 calls deflateInit too), here. This is
// zlib's deflateInit_ exactly, deflateInit2_ with the method, window and memory level that zlib's
// defaults give, with the level 0 while a PDF of ours is being written; the finishing pass compresses
// every stored stream once. A Qt that does not call through this symbol still gets compressed streams,
// which the pass inflates as before.
extern "C" int deflateInit_(z_streamp strm, int level, const char* version, int stream_size) {
    return deflateInit2_(strm, zp::deflateStored() ? Z_NO_COMPRESSION : level, Z_DEFLATED, MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY, version, stream_size);
}
