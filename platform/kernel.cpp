/*
 * Provides movable global memory on top of malloc, with each block reached through a handle.
 * GlobalAlloc enters a block, GlobalLock lends out its pointer and counts the loan, and GlobalFree
 * drops it. Shared counters follow the bytes and blocks in use, and two switches can force
 * allocations or locks to fail.
 */
#include "kernel.h"

#include "handles.h"

#include <cstdlib>
#include <cstring>

namespace zp {
namespace {

struct MemoryBlock final : HandleObject {
    static constexpr HandleKind Kind = HandleKind::Memory;
    HandleKind kind() const override { return Kind; }
    // Frees the bytes with the object, so removing the handle is enough to release both.
    ~MemoryBlock() override { std::free(data); }
    unsigned char* data = nullptr;
    DWORD size = 0;
    int locks = 0;
};

long long allocationLimit = -1;
bool lockFailure = false;
long long outstanding = 0;
int blocks = 0;

// A negative limit means none. Otherwise the total in use counts, not the single request.
bool withinLimit(long long more) { return allocationLimit < 0 || outstanding + more <= allocationLimit; }

} // namespace

void kernelSetAllocationLimit(long long bytes) { allocationLimit = bytes; }
void kernelSetLockFailure(bool fail) { lockFailure = fail; }
long long kernelBytesOutstanding() { return outstanding; }
int kernelBlocksOutstanding() { return blocks; }

} // namespace zp

using namespace zp;

HGLOBAL GlobalAlloc(UINT flags, DWORD size) {
    if (!withinLimit(size)) return 0;
    auto block = std::make_unique<MemoryBlock>();
    // Never a null pointer for a zero-sized block, so a lock of it succeeds as on the original system.
    block->data = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (!block->data) return 0;
    if (flags & GMEM_ZEROINIT) std::memset(block->data, 0, size ? size : 1);
    block->size = size;
    HANDLE h = handleAdd(std::move(block));
    // With a full table handleAdd has already destroyed the block, so it must not be counted.
    if (h) {
        outstanding += size;
        ++blocks;
    }
    return h;
}

HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD size, UINT flags) {
    auto* b = handleAs<MemoryBlock>(h);
    // A locked block is refused because realloc may move the data while a caller holds its
    // address.
    if (!b || b->locks > 0) return 0;
    if (size > b->size && !withinLimit(size - b->size)) return 0;
    auto* p = static_cast<unsigned char*>(std::realloc(b->data, size ? size : 1));
    // The old block stays valid when realloc fails, and nothing has been changed yet.
    if (!p) return 0;
    if ((flags & GMEM_ZEROINIT) && size > b->size) std::memset(p + b->size, 0, size - b->size);
    outstanding += (long long)size - b->size;
    b->data = p;
    b->size = size;
    return h;
}

void* GlobalLock(HGLOBAL h) {
    auto* b = handleAs<MemoryBlock>(h);
    if (!b || lockFailure) return nullptr;
    ++b->locks;
    return b->data;
}

BOOL GlobalUnlock(HGLOBAL h) {
    auto* b = handleAs<MemoryBlock>(h);
    if (!b) return 0;
    if (b->locks > 0) --b->locks;
    // Nonzero means still locked, so 0 is the normal result of the last unlock.
    return b->locks > 0;
}

DWORD GlobalSize(HGLOBAL h) {
    auto* b = handleAs<MemoryBlock>(h);
    return b ? b->size : 0;
}

UINT GlobalFlags(HGLOBAL h) {
    auto* b = handleAs<MemoryBlock>(h);
    return b ? UINT(b->locks & 0xff) : 0;
}

HGLOBAL GlobalFree(HGLOBAL h) {
    auto* b = handleAs<MemoryBlock>(h);
    if (!b) return h;
    // The size is read before handleRemove destroys the block.
    outstanding -= b->size;
    --blocks;
    handleRemove(h);
    return 0;
}
