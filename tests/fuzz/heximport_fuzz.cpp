// The figure hex import: lines of any bytes into a figure of a size taken from the first bytes; the
// store is never written outside the figure.
#include "fuzz_support.h"
#include "model/figurestore.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    zfuzz::ensureApplication();
    // Kept for the whole run and never destroyed: the handle table it uses may be gone at exit.
    static zl::FigureStore& store = *new zl::FigureStore;
    if (!store.allocated() && !store.allocate()) return 0;
    const int32_t offset = int32_t(data[0]) * 256, length = int32_t(data[1]) * 256 + data[2];
    // Guard bytes just outside the figure, where there is room for them.
    const bool before = offset > 0, after = offset + length < zl::FigureStore::kCapacity;
    uint8_t* bytes = store.lock();
    if (before) bytes[offset - 1] = 0xA5;
    if (after) bytes[offset + length] = 0x5A;
    store.unlock();
    zl::FigureImport import;
    if (!import.start(store, offset, length)) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);
    while (!text.empty() && import.missing() > 0) {
        size_t end = text.find('\n');
        import.line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    import.finish();
    bytes = store.lock();
    bool intact = (!before || bytes[offset - 1] == 0xA5) && (!after || bytes[offset + length] == 0x5A);
    store.unlock();
    if (!intact) std::abort();
    return 0;
}
