// Metafile handles and their bytes.
#include "metafile_codec.h"

#include "kernel.h"
#include "metafile.h"

#include <cstring>

namespace zp {

// The pointer leads to the vector inside the handle's object, not to a copy, so it must not be
// used once the handle has been removed.
const std::vector<uint8_t>* metaFileBytes(HMETAFILE hmf) {
    auto* m = handleAs<MetaFileObject>(hmf);
    return m ? &m->bytes : nullptr;
}

HMETAFILE metaFileFromBytes(const uint8_t* data, size_t size) {
    auto m = std::make_unique<MetaFileObject>();
    if (data && size) m->bytes.assign(data, data + size);
    return handleAdd(std::move(m));
}

} // namespace zp

using namespace zp;

HGLOBAL GetMetaFileBits(HMETAFILE hmf) {
    auto* m = handleAs<MetaFileObject>(hmf);
    if (!m) return 0;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, DWORD(m->bytes.size()));
    if (!h) return 0;
    void* p = GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        return 0;
    }
    if (!m->bytes.empty()) std::memcpy(p, m->bytes.data(), m->bytes.size());
    GlobalUnlock(h);
    // The handle goes last, after the copy is complete, so each earlier return of 0 leaves the
    // metafile usable.
    handleRemove(hmf);
    return h;
}

HMETAFILE SetMetaFileBits(HGLOBAL hmem) {
    DWORD size = GlobalSize(hmem);
    auto* p = static_cast<const uint8_t*>(GlobalLock(hmem));
    if (!p) return 0;
    HMETAFILE hmf = metaFileFromBytes(p, size);
    GlobalUnlock(hmem);
    // metaFileFromBytes made its own copy, so the block is no longer needed. Without a handle the
    // block stays with the caller, unlocked again.
    if (hmf) GlobalFree(hmem);
    return hmf;
}

BOOL DeleteMetaFile(HMETAFILE hmf) {
    if (!handleAs<MetaFileObject>(hmf)) return 0;
    return handleRemove(hmf);
}
