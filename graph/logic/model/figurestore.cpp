/*
 * Holds figure bytes in one lockable global block and walks one figure at a time between that
 * block and hex text. A transfer starts by checking the range and locking the store, then next()
 * or line() moves position_ on by up to 32 bytes a call, until finish() or the destructor unlocks.
 * The transfer keeps a bare pointer to the store, so the store must outlive it and keep its block
 * meanwhile.
 */
#include "model/figurestore.h"

#include "kernel.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zl {

FigureStore::~FigureStore() {
    if (block_) GlobalFree(block_);
}

FigureStore::FigureStore(const FigureStore& other) { *this = other; }

FigureStore& FigureStore::operator=(const FigureStore& other) {
    if (this == &other) return *this;
    used_ = other.used_;
    if (!other.block_) return *this;
    if (!allocate()) return *this;
    auto* to = static_cast<uint8_t*>(GlobalLock(block_));
    auto* from = static_cast<const uint8_t*>(GlobalLock(other.block_));
    if (to && from) std::memcpy(to, from, kCapacity);
    if (to) GlobalUnlock(block_);
    if (from) GlobalUnlock(other.block_);
    return *this;
}

// The exchange leaves the source without a block, so the handle is freed by one destructor only.
FigureStore::FigureStore(FigureStore&& other) noexcept
    : block_(std::exchange(other.block_, 0)), used_(std::exchange(other.used_, 0)) {}

FigureStore& FigureStore::operator=(FigureStore&& other) noexcept {
    if (this == &other) return *this;
    if (block_) GlobalFree(block_);
    block_ = std::exchange(other.block_, 0);
    used_ = std::exchange(other.used_, 0);
    return *this;
}

bool FigureStore::allocate() {
    if (!block_) block_ = GlobalAlloc(GHND, kCapacity);
    return block_ != 0;
}

uint8_t* FigureStore::lock() { return block_ ? static_cast<uint8_t*>(GlobalLock(block_)) : nullptr; }

void FigureStore::unlock() {
    if (block_) GlobalUnlock(block_);
}

// Subtracting from kCapacity avoids the overflow that offset + size could run into. Offset 65530
// takes 6 bytes but not 7; offset 65536 still takes size 0.
bool FigureStore::fits(int32_t offset, int32_t size) {
    return offset >= 0 && size >= 0 && offset <= kCapacity && size <= kCapacity - offset;
}

bool FigureTransfer::start(FigureStore& store, int32_t offset, int32_t size) {
    // Releases the lock of an earlier transfer, so that a reused object keeps locks and unlocks
    // paired.
    finish();
    if (!FigureStore::fits(offset, size)) return false;
    bytes_ = store.lock();
    if (!bytes_) return false;
    // Set only once the lock is held, because finish() takes a non-null store_ as the sign to
    // unlock.
    store_ = &store;
    offset_ = offset;
    size_ = size;
    position_ = 0;
    return true;
}

std::string FigureExport::next() {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (!bytes_) return {};
    // A figure of 70 bytes gives 32, 32 and 6; after that n is 0 and the line stays empty.
    int32_t n = std::min<int32_t>(32, size_ - position_);
    std::string line;
    line.reserve(size_t(n) * 2);
    for (int32_t k = 0; k < n; ++k) {
        uint8_t b = bytes_[offset_ + position_ + k];
        line += kDigits[b >> 4];
        line += kDigits[b & 15];
    }
    position_ += n;
    return line;
}

void FigureTransfer::finish() {
    if (store_) store_->unlock();
    store_ = nullptr;
    bytes_ = nullptr;
}

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void FigureImport::line(std::string_view text) {
    if (!bytes_) return;
    int32_t n = std::min<int32_t>(32, size_ - position_);
    for (int32_t k = 0; k < n; ++k) {
        size_t at = size_t(k) * 2;
        int hi = at < text.size() ? hexDigit(text[at]) : -1;
        int lo = at + 1 < text.size() ? hexDigit(text[at + 1]) : -1;
        if (hi < 0 || lo < 0) {
            damaged_ = true;
            // One bad digit voids the whole pair: "4G" stores 0, not 64. The position still moves
            // on by n, so later lines land where they belong.
            hi = lo = 0;
        }
        bytes_[offset_ + position_ + k] = uint8_t(hi * 16 + lo);
    }
    position_ += n;
}

} // namespace zl
