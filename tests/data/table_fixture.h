// A value table with its counters, filled from data text, and the fields of its lines read back.
#pragma once
#include "data_internal.h"
#include "zepdll.h"

#include <optional>
#include <string>
#include <vector>

namespace datatest {

using Field = std::optional<float>;
using Fields = std::vector<Field>;
constexpr Field kMissing = std::nullopt;

struct Table {
    std::vector<float> varX;
    std::vector<int16_t> varN;
    std::vector<uint16_t> varFlag;
    int16_t posX = 0;
    int16_t linecount = 0;
    int32_t posF = 0;
    int16_t physlines = 0;
    int16_t maxcolumn = -7;
    int16_t readchar = -7;

    explicit Table(int values = 2000, int lines = 1000, int fields = 8000)
        : varX(size_t(values)), varN(size_t(lines)), varFlag(size_t(fields / 16 + 1)) {}

    // Runs TextVar on a copy of the text, which may hold zero bytes of its own.
    int16_t read(const std::string& text) {
        std::string t = text;
        return TextVar(t.data(), varX.data(), varN.data(), varFlag.data(), &posX, &linecount, &posF,
                       &physlines, &maxcolumn, &readchar);
    }

    // The fields of stored line r, numbers with their values.
    Fields line(int r) const {
        int32_t f = 0;
        int32_t v = 0;
        for (int i = 0; i < r; ++i) {
            v += zepdll::data::countvalid(varFlag.data(), f, f + varN[size_t(i)]);
            f += varN[size_t(i)];
        }
        Fields out;
        for (int c = 0; c < varN[size_t(r)]; ++c) {
            if (zepdll::data::getvalid(varFlag.data(), f + c)) {
                out.push_back(varX[size_t(v++)]);
            } else {
                out.push_back(kMissing);
            }
        }
        return out;
    }
    std::vector<Fields> lines() const {
        std::vector<Fields> out;
        for (int r = 0; r < linecount; ++r) out.push_back(line(r));
        return out;
    }
};

// Settings wide enough for any small text, every line stored.
inline void open_settings(int16_t tabspace = 0, int16_t topskip = 0, int16_t skiplines = 0) {
    TextVarParam(topskip, 32000, skiplines, 2000, 1000, 8000, tabspace);
}

inline std::string show(const Fields& f) {
    std::string s = "{";
    for (const Field& x : f) s += (x ? std::to_string(*x) : std::string("_")) + " ";
    return s + "}";
}

} // namespace datatest
