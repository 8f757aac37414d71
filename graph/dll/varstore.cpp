// Series extraction from the value table, and the two block copies. The table has no row index:
// positions come from running sums of the field counts and counts of validity bits.
#include "data_internal.h"
#include "zepdll.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zepdll::data {

// These settings are shared by later calls: VARSTOREPARAM writes the window and the reading
// direction, VARSTOREYONLYPARAM the start and step of the generated X. Until a call sets them the
// window is off and the table is read line by line.
int16_t xregionflag = 0;
float xregion1 = 0.0f;
float xregion2 = 0.0f;
int16_t gyouretsu = 0;
float XSetInitial = 0.0f;
float XSetStep = 0.0f;

// Field k has its bit in word k / 16, lowest bit first: k = 19 is bit 3 of word 1. A negative k
// counts as not valid, but there is no upper check, so k must stay inside the flag array.
bool getvalid(const uint16_t* varFlag, int32_t k) {
    return k >= 0 && ((varFlag[k >> 4] >> (k & 15)) & 1) != 0;
}

// Counts the set bits in the half-open range from..to-1. With from = 3 and to = 20, head keeps
// bits 3..15 of word 0 and tail keeps bits 0..3 of word 1, so at most 17 are counted. An empty or
// reversed range gives 0.
int32_t countvalid(const uint16_t* varFlag, int32_t from, int32_t to) {
    from = std::max(from, int32_t(0));
    if (to <= from) return 0;
    const int32_t w0 = from >> 4;
    const int32_t w1 = (to - 1) >> 4;
    const uint32_t head = ~0u << (from & 15);
    // Shifting 2 rather than 1 includes the last field's own bit; for bit 15 it gives 0x10000 - 1
    // = 0xFFFF, the whole word.
    const uint32_t tail = (2u << ((to - 1) & 15)) - 1u;
    if (w0 == w1) return std::popcount(varFlag[w0] & head & tail);
    int32_t c = std::popcount(varFlag[w0] & head);
    for (int32_t w = w0 + 1; w < w1; ++w) c += std::popcount(varFlag[w]);
    return c + std::popcount(varFlag[w1] & tail);
}

namespace {

// The caller's point arrays; put refuses a point once they are full.
struct Points {
    float* x;
    float* y;
    int16_t capacity;
    int16_t count = 0;

    // A refused point leaves the arrays as they are. The callers then return -1, with the points
    // that did fit already written.
    bool put(float px, float py) {
        if (count >= capacity) return false;
        x[count] = px;
        y[count] = py;
        ++count;
        return true;
    }
};

// Both ends belong to the window. Only the readings with gyouretsu set apply this test.
bool in_window(float x) { return xregionflag == 0 || (xregion1 <= x && x <= xregion2); }

// Where stored line r begins: its first field and its first number.
struct LineStart {
    int32_t field = 0;
    int32_t value = 0;
};

LineStart line_start(const uint16_t* varFlag, const int16_t* varN, int16_t r) {
    LineStart s;
    for (int16_t i = 0; i < r; ++i) {
        s.value += countvalid(varFlag, s.field, s.field + varN[i]);
        s.field += varN[i];
    }
    return s;
}

// The lines of the table in the column layout, one after the other, with the validity bits of each
// line's fields at hand: the extraction asks for two of them and for their count, which it found
// with three counts over the words of the line before.
class Lines {
public:
    explicit Lines(const uint16_t* varFlag) : varFlag_(varFlag) {}

    // Takes the next line, of n fields.
    void next(int16_t n) {
        field_ += n_;
        value_ += count_;
        n_ = n;
        short_ = n >= 1 && n <= kShortLine && field_ >= 0;
        if (short_) {
            // The line's words, from its first: only those that hold its fields are read.
            const int32_t w = field_ >> 4;
            uint64_t bits = uint64_t(varFlag_[w]) >> (field_ & 15);
            for (int32_t have = 16 - (field_ & 15), k = 1; have < n; have += 16, ++k)
                bits |= uint64_t(varFlag_[w + k]) << have;
            // The fields without a number: in most lines none, and then nothing needs counting.
            missing_ = ~bits & ((uint64_t(1) << n) - 1);
            count_ = missing_ == 0 ? n : n - std::popcount(missing_);
        } else {
            count_ = countvalid(varFlag_, field_, field_ + n);
        }
    }
    // Whether field c (0 <= c < n) of the line holds a number.
    bool valid(int16_t c) const {
        return short_ ? ((missing_ >> c) & 1) == 0 : getvalid(varFlag_, field_ + c);
    }
    // Where the number of field c lies in varX.
    int32_t value(int16_t c) const {
        if (!short_) return value_ + countvalid(varFlag_, field_, field_ + c);
        const uint64_t before = missing_ & ((uint64_t(1) << c) - 1);
        return value_ + (before == 0 ? c : c - std::popcount(before));
    }

private:
    // The bits of a line of at most this many fields lie in four words: they are read at once.
    static constexpr int16_t kShortLine = 48;

    const uint16_t* varFlag_;
    int32_t field_ = 0; // the line's first field
    int32_t value_ = 0; // its first number
    int32_t n_ = 0;
    int32_t count_ = 0; // its numbers
    bool short_ = false;
    uint64_t missing_ = 0; // of a short line: bit c for a field c without a number
};

} // namespace

} // namespace zepdll::data

namespace d = zepdll::data;

void VARSTOREPARAM(int16_t xregionflag0, float xregion10, float xregion20, int16_t gyouretsu0) {
    d::xregionflag = xregionflag0;
    // The ends may come in either order; in_window needs the smaller one in xregion1.
    if (xregion10 <= xregion20) {
        d::xregion1 = xregion10;
        d::xregion2 = xregion20;
    } else {
        d::xregion1 = xregion20;
        d::xregion2 = xregion10;
    }
    d::gyouretsu = gyouretsu0;
}
ZEPDLL_ALIAS(VARSTOREPARAM, VarStoreParam)

// Negative field and line numbers would address fields before the table; they give no points.
int16_t VARSTORE(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnX,
                 int16_t columnY, float* Xdata, float* Ydata, int16_t nXYdata) {
    if (columnX < 0 || columnY < 0) return 0;
    d::Points out{Xdata, Ydata, nXYdata};
    if (d::gyouretsu != 0) {
        d::Lines line(varFlag);
        for (int16_t r = 0; r < nmax; ++r) {
            const int16_t n = varN[r];
            line.next(n);
            if (n > columnX && n > columnY && line.valid(columnX) && line.valid(columnY)) {
                const float x = varX[line.value(columnX)];
                const float y = varX[line.value(columnY)];
                if (d::in_window(x) && !out.put(x, y)) return -1;
            }
        }
        return out.count;
    }
    if (columnX >= nmax || columnY >= nmax) return 0;
    const d::LineStart lx = d::line_start(varFlag, varN, columnX);
    const d::LineStart ly = d::line_start(varFlag, varN, columnY);
    const int16_t n = std::min(varN[columnX], varN[columnY]);
    int32_t kx = 0;
    int32_t ky = 0;
    for (int16_t i = 0; i < n; ++i) {
        const bool vx = d::getvalid(varFlag, lx.field + i);
        const bool vy = d::getvalid(varFlag, ly.field + i);
        if (vx && vy && !out.put(varX[lx.value + kx], varX[ly.value + ky])) return -1;
        kx += vx;
        ky += vy;
    }
    return out.count;
}
ZEPDLL_ALIAS(VARSTORE, VarStore)

void VARSTOREYONLYPARAM(float XSetInitial0, float XSetStep0) {
    d::XSetInitial = XSetInitial0;
    d::XSetStep = XSetStep0;
}
ZEPDLL_ALIAS(VARSTOREYONLYPARAM, VarStoreYonlyParam)

// The generated X advances in single precision after every number taken, written or not.
int16_t VARSTOREYONLY(float* varX, uint16_t* varFlag, int16_t* varN, int16_t nmax, int16_t columnY,
                      float* Xdata, float* Ydata, int16_t nXYdata) {
    if (columnY < -1) return 0;
    d::Points out{Xdata, Ydata, nXYdata};
    float x = d::XSetInitial;
    if (columnY == -1) {
        int32_t fields = 0;
        for (int16_t r = 0; r < nmax; ++r) fields += varN[r];
        const int32_t values = d::countvalid(varFlag, 0, fields);
        for (int32_t m = 0; m < values; ++m) {
            if (!out.put(x, varX[m])) return -1;
            x += d::XSetStep;
        }
        return out.count;
    }
    if (d::gyouretsu != 0) {
        d::Lines line(varFlag);
        for (int16_t r = 0; r < nmax; ++r) {
            const int16_t n = varN[r];
            line.next(n);
            if (n > columnY && line.valid(columnY)) {
                const float y = varX[line.value(columnY)];
                const float px = x;
                x += d::XSetStep;
                if (d::in_window(px) && !out.put(px, y)) return -1;
            }
        }
        return out.count;
    }
    if (columnY >= nmax) return 0;
    const d::LineStart ly = d::line_start(varFlag, varN, columnY);
    int32_t k = 0;
    for (int16_t i = 0; i < varN[columnY]; ++i) {
        if (!d::getvalid(varFlag, ly.field + i)) continue;
        if (!out.put(x, varX[ly.value + k])) return -1;
        ++k;
        x += d::XSetStep;
    }
    return out.count;
}
ZEPDLL_ALIAS(VARSTOREYONLY, VarStoreYonly)

// The ranges must not overlap; they are copied as if they might, which costs nothing. A count below 1
// copies nothing.
void COPYDATAC(void* src, void* dest, int16_t n) {
    // The test must precede the cast: a negative n turned into size_t would become a huge length.
    if (n > 0) std::memmove(dest, src, size_t(n));
}
ZEPDLL_ALIAS(COPYDATAC, CopyDataC)
ZEPDLL_ALIAS(COPYDATAC, copydataC)

void COPYDATAHC(void* src, int32_t isrc, void* dest, int32_t idest, int16_t n) {
    if (n > 0)
        std::memmove(static_cast<char*>(dest) + idest, static_cast<const char*>(src) + isrc, size_t(n));
}
ZEPDLL_ALIAS(COPYDATAHC, CopyDataHC)
ZEPDLL_ALIAS(COPYDATAHC, copydataHC)
