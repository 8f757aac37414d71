// Moveable global memory with lock counts.
#pragma once
#include "wintypes.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GMEM_DDESHARE = 0x2000;

HGLOBAL GlobalAlloc(UINT flags, DWORD size);
HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD size, UINT flags);
void* GlobalLock(HGLOBAL h);   // nullptr for a bad handle
BOOL GlobalUnlock(HGLOBAL h);  // nonzero while the block stays locked
DWORD GlobalSize(HGLOBAL h);   // 0 for a bad handle
HGLOBAL GlobalFree(HGLOBAL h); // 0 on success, else h
UINT GlobalFlags(HGLOBAL h);   // the lock count in the low byte

namespace zp {
// Test hooks: allocations fail once the bytes outstanding would exceed the limit (negative: no limit);
// locks fail while lockFailure is set.
void kernelSetAllocationLimit(long long bytes);
void kernelSetLockFailure(bool fail);
long long kernelBytesOutstanding();
int kernelBlocksOutstanding();
} // namespace zp
