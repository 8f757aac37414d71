// The one table of 16-bit handles: DCs, GDI objects, global memory blocks, metafiles, windows.
#pragma once
#include "wintypes.h"

#include <memory>

namespace zp {

enum class HandleKind : uint8_t { Free, Memory, Pen, Brush, Font, Dc, MetaFile, Window };

// Anything a handle stands for. Each kind derives from it.
struct HandleObject {
    virtual ~HandleObject() = default;
    virtual HandleKind kind() const = 0;
};

// Enters an object and returns its new handle, or 0 when all 32767 handles are taken.
HANDLE handleAdd(std::unique_ptr<HandleObject> obj);
// The object behind h if it is of the given kind, else nullptr.
HandleObject* handleGet(HANDLE h, HandleKind kind);
HandleKind handleKind(HANDLE h);
// Removes the entry and destroys the object; returns false for an unknown handle.
bool handleRemove(HANDLE h);
int handleCount(); // live entries, for tests

template <class T> T* handleAs(HANDLE h) { return static_cast<T*>(handleGet(h, T::Kind)); }

} // namespace zp
