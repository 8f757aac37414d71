// Hand-made metafiles for the tests: records are written word by word, the header is filled in last.
#pragma once
#include "metafile_codec.h"

#include <initializer_list>
#include <vector>

namespace wmftest {

struct Builder {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(zp::meta::HeaderBytes);
    uint16_t objects = 0;

    Builder& record(uint16_t function, std::initializer_list<int> params,
                    const std::vector<uint8_t>& tail = {}) {
        size_t start = bytes.size();
        bytes.resize(start + zp::meta::RecordHeadBytes);
        zp::meta::put16(bytes.data() + start + 4, function);
        for (int v : params) word(v);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        if (tail.size() & 1) bytes.push_back(0);
        zp::meta::put32(bytes.data() + start, uint32_t((bytes.size() - start) / 2));
        return *this;
    }
    void word(int v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(unsigned(v) >> 8));
    }
    // Ends the records and fills in the header; the bytes are the finished metafile.
    std::vector<uint8_t> finish() {
        record(zp::meta::EOF_, {});
        header();
        return bytes;
    }
    void header() {
        uint8_t* h = bytes.data();
        zp::meta::put16(h, 1);
        zp::meta::put16(h + 2, 9);
        zp::meta::put16(h + 4, 0x300);
        zp::meta::put32(h + 6, uint32_t(bytes.size() / 2));
        zp::meta::put16(h + 10, objects);
        zp::meta::put32(h + 12, 0);
        zp::meta::put16(h + 16, 0);
    }
};

// The words of a byte string, for comparing records.
inline std::vector<uint16_t> words(const uint8_t* p, size_t nbytes) {
    std::vector<uint16_t> w(nbytes / 2);
    for (size_t i = 0; i < w.size(); ++i) w[i] = zp::meta::u16(p + 2 * i);
    return w;
}

// A packed DIB of w x h pixels from top-down RGB rows, written bottom-up at the given depth: 24 and 32
// bits directly, 1, 4 and 8 bits through a palette of the distinct colours.
std::vector<uint8_t> makeDib(int w, int h, int bpp, const std::vector<uint32_t>& rgbTopDown,
                             bool topDown = false, bool coreHeader = false);

} // namespace wmftest
