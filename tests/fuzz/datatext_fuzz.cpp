// The library's data text parser: any bytes into a small value table, under settings taken
// from the first bytes; nothing is written outside the arrays it was given.
#include "fuzz_support.h"
#include "zepdll.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const int16_t xmax = int16_t(1 + data[0] % 200), nmax = int16_t(1 + data[1] % 50);
    const int32_t fmax = 1 + data[2] % 400;
    const int16_t tabspace = (data[3] & 1) ? -1 : 0, skip = int16_t((data[3] >> 1) & 3);
    TextVarParam(int16_t((data[3] >> 3) & 3), 32000, skip, xmax, nmax, fmax, tabspace);
    std::vector<float> varX(static_cast<size_t>(xmax));
    std::vector<int16_t> varN(static_cast<size_t>(nmax));
    std::vector<uint16_t> varFlag(static_cast<size_t>(fmax / 16 + 1));
    int16_t posX = 0, linecount = 0, physlines = 0, maxcolumn = 0, readchar = 0;
    int32_t posF = 0;
    // The text ends at its zero byte, as the reader hands it over.
    std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    TextVar(text.data(), varX.data(), varN.data(), varFlag.data(), &posX, &linecount, &posF, &physlines,
            &maxcolumn, &readchar);
    return 0;
}
