/*
 * Owns the objects behind all handles and uses the index in one vector as the handle. handleAdd
 * fills a freed slot or a new one, the lookups check range and kind, and handleRemove empties the
 * slot and queues its number for reuse. A stale handle can therefore come to name a newer object.
 */
#include "handles.h"

#include <vector>

namespace zp {
namespace {

struct Table {
    std::vector<std::unique_ptr<HandleObject>> slots{1}; // slot 0 stays empty: 0 is never a handle
    std::vector<int> freeList;
    int live = 0;
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

HANDLE handleAdd(std::unique_ptr<HandleObject> obj) {
    if (!obj) return 0;
    Table& t = table();
    int index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        // The slots run from 0 to 32767 at this limit, so the highest index still fits a positive
        // 16-bit handle.
        if (t.slots.size() > 32767) return 0;
        index = int(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index] = std::move(obj);
    ++t.live;
    return HANDLE(index);
}

HandleObject* handleGet(HANDLE h, HandleKind kind) {
    Table& t = table();
    if (h <= 0 || size_t(h) >= t.slots.size()) return nullptr;
    HandleObject* o = t.slots[h].get();
    // A wrong kind gives null, which is what makes the static_cast in handleAs valid.
    return (o && o->kind() == kind) ? o : nullptr;
}

HandleKind handleKind(HANDLE h) {
    Table& t = table();
    if (h <= 0 || size_t(h) >= t.slots.size() || !t.slots[h]) return HandleKind::Free;
    return t.slots[h]->kind();
}

bool handleRemove(HANDLE h) {
    Table& t = table();
    if (h <= 0 || size_t(h) >= t.slots.size() || !t.slots[h]) return false;
    // Destroy after the slot is cleared, so a destructor that frees further handles sees a sound table.
    std::unique_ptr<HandleObject> gone = std::move(t.slots[h]);
    t.freeList.push_back(h);
    --t.live;
    gone.reset();
    return true;
}

int handleCount() { return table().live; }

} // namespace zp
