// The figure store: one moveable global block of 65536 bytes that holds the metafile bytes of all
// pasted figures back to back, and the stepping that turns a figure into hex lines for the graph file
// and back.
#pragma once
#include "wintypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zl {

class FigureStore {
public:
    static constexpr int32_t kCapacity = 65536;

    FigureStore() = default;
    ~FigureStore();
    // A copy gets a block of its own with the same bytes.
    FigureStore(const FigureStore& other);
    FigureStore& operator=(const FigureStore& other);
    FigureStore(FigureStore&& other) noexcept;
    FigureStore& operator=(FigureStore&& other) noexcept;

    // Allocates the zero-filled block when there is none yet; false when the memory is refused.
    bool allocate();
    bool allocated() const { return block_ != 0; }
    HGLOBAL handle() const { return block_; }
    // Bytes in use from the start of the block.
    int32_t used() const { return used_; }
    void setUsed(int32_t bytes) { used_ = bytes; }
    // The block's bytes (kCapacity of them), or nullptr when there is no block or it cannot be locked.
    uint8_t* lock();
    void unlock();
    // Fits size bytes at offset inside the block?
    static bool fits(int32_t offset, int32_t size);

private:
    HGLOBAL block_ = 0;
    int32_t used_ = 0;
};

// What export and import share: the store locked over one figure's bytes, and how far the transfer
// has come.
class FigureTransfer {
public:
    // Locks the store; false when the figure lies outside the block or the block cannot be locked.
    bool start(FigureStore& store, int32_t offset, int32_t size);
    void finish();
    ~FigureTransfer() { finish(); }

protected:
    FigureStore* store_ = nullptr;
    uint8_t* bytes_ = nullptr;
    int32_t offset_ = 0, size_ = 0, position_ = 0;
};

// Export of one figure as lines of 64 upper-case hex digits (32 bytes), the remainder on the last.
class FigureExport : public FigureTransfer {
public:
    // The next line, or the empty text when all bytes have been given.
    std::string next();
};

// Import of one figure from hex lines: every line gives the bytes still missing, 32 at most.
class FigureImport : public FigureTransfer {
public:
    bool start(FigureStore& store, int32_t offset, int32_t size) {
        damaged_ = false;
        return FigureTransfer::start(store, offset, size);
    }
    void line(std::string_view text);
    // Bytes stored so far.
    int32_t position() const { return position_; }
    int32_t missing() const { return size_ - position_; }
    // A line held something other than hex digits, or fewer digits than the bytes it had to give;
    // such pairs gave 0.
    bool damaged() const { return damaged_; }

private:
    bool damaged_ = false;
};

} // namespace zl
