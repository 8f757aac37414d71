// Figures: a metafile's records rewritten to a place on the page, and the paste of any bytes as a
// clipboard picture.
#include "draw/figures.h"
#include "fake_uiport.h"
#include "fuzz_support.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    zfuzz::ensureApplication();
    const int left = int8_t(data[0]), top = int8_t(data[1]);
    const int width = data[2] * 8, height = data[3] * 8;
    std::vector<uint8_t> bytes(data + 4, data + size);
    zl::FigureRewrite r = zl::rewriteFigureRecords(bytes.data(), bytes.size(), left, top, width, height);
    if (r.size > bytes.size()) std::abort();

    // Kept for the whole run and never destroyed: the handle table it uses may be gone at exit.
    static zl::Document* const doc = new zl::Document;
    zl::resetDocument(*doc);
    zt::FakeUiPort ui;
    zl::pasteFigure(*doc, zl::pictureFromWmf(data + 4, size - 4), ui);
    return 0;
}
