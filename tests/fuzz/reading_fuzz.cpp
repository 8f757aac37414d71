// The whole data reading: settings from the first bytes, the rest as a data file's text, read into
// a fresh document whose counts must agree afterwards.
#include "fake_uiport.h"
#include "fuzz_support.h"
#include "io/reading.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    zfuzz::ensureApplication();
    // Kept for the whole run and never destroyed: the handle table it uses may be gone at exit.
    static zl::Document* const doc = new zl::Document;
    zl::resetDocument(*doc);
    zl::ReadingState state;
    zl::ReadSettings& s = state.settings;
    s.topskip = int16_t(data[0] % 4);
    s.nreadlines = int16_t(data[1] % 8 == 0 ? data[1] : 0);
    s.skiplines = int16_t(1 + data[1] % 3);
    s.layout = int16_t(data[2] & 1);
    s.yOnly = (data[2] & 2) ? -1 : 0;
    s.tabsAsBlanks = (data[2] & 4) ? -1 : 0;
    s.xErrors = (data[2] & 8) ? -1 : 0;
    s.yErrors = (data[2] & 16) ? -1 : 0;
    s.xWindowOn = (data[2] & 32) ? -1 : 0;
    s.xIndex = int16_t(data[3] % 6);
    s.yIndex = int16_t(int(data[4] % 7) - 1);
    s.sectionNumber = int16_t(data[5] % 3);
    zt::FakeUiPort ui;
    zl::readDataText(*doc, state, std::string_view(reinterpret_cast<const char*>(data) + 6, size - 6), ui);
    const zl::Document& d = *doc;
    if (d.Nseries < 0 || d.Nseries > zl::kMaxCurves || d.DataKosu < 0 || d.DataKosu > zl::kMaxPoints ||
        d.Initxydata[d.Nseries] != d.DataKosu)
        std::abort();
    return 0;
}
