// Random bytes through the parser and the extraction, with every array guarded behind its capacity:
// each call ends in a defined result, the table keeps its invariants, and nothing is written beyond
// what the caller gave room for.
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

namespace {

using namespace datatest;

// This bit pattern is a quiet NaN, which compares unequal even to itself, so the guard checks
// compare bits through bit_cast and never the float values.
constexpr uint32_t kFloatCanary = 0x7fc0deadu;
constexpr int16_t kIntCanary = 0x5a5a;
constexpr uint16_t kFlagCanary = 0xa5a5;
constexpr int kGuard = 8;

// Arrays for one round, each longer than the capacity announced to the parser. The extra elements
// keep their canaries, so a write past the capacity shows up as a changed value instead of
// undefined behaviour.
struct Guarded {
    int16_t xmax, nmax;
    int32_t fmax;
    std::vector<float> varX;
    std::vector<int16_t> varN;
    std::vector<uint16_t> varFlag;

    // The flags hold one bit per field in 16-bit words. With f = 100 the vector gets 6 + 8 = 14
    // words, or 224 bits, and bits 100 to 223 are guards.
    Guarded(int16_t x, int16_t n, int32_t f)
        : xmax(x), nmax(n), fmax(f), varX(size_t(x + kGuard), std::bit_cast<float>(kFloatCanary)),
          varN(size_t(n + kGuard), kIntCanary), varFlag(size_t(f / 16 + kGuard), kFlagCanary) {}

    // Returns void because the ASSERT macros leave the function with a plain return.
    void check_guards() const {
        for (size_t i = size_t(xmax); i < varX.size(); ++i)
            ASSERT_EQ(std::bit_cast<uint32_t>(varX[i]), kFloatCanary) << "varX " << i;
        for (size_t i = size_t(nmax); i < varN.size(); ++i) ASSERT_EQ(varN[i], kIntCanary) << "varN " << i;
        // Flags are checked bit by bit because fmax may fall inside a word. With fmax = 20, bits 0
        // to 3 of word 1 still belong to the table, and the guard starts at bit 4.
        for (int32_t k = fmax; k < int32_t(varFlag.size()) * 16; ++k)
            ASSERT_EQ((varFlag[size_t(k >> 4)] >> (k & 15)) & 1, (kFlagCanary >> (k & 15)) & 1)
                << "bit " << k;
    }
};

// Gives at least length bytes; the last piece may overshoot by up to ten. Blanks and line ends are
// listed twice so that they come up more often than other pieces.
std::string random_text(std::mt19937& rng, size_t length) {
    static const char* const pieces[] = {
        "0",      "1",     "7", "9",     ".",     "-",    "+",        "e",    "E",          "D",
        "d",      " ",     " ", "\t",    ",",     "\r",   "\n",       "\n",   "#",          "%",
        "*DATA ", "*DATA", "x", "1.5e3", "-2.25", "\r\n", "\x82\xa0", "1e40", "99999999999"};
    // The upper bound is inclusive, so one index lies past the last piece. It stands for a raw
    // random byte, which may be zero and end the text early.
    std::uniform_int_distribution<int> pick(0, int(std::size(pieces)));
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s;
    while (s.size() < length) {
        const int i = pick(rng);
        if (i == int(std::size(pieces))) {
            s += char(byte(rng));
        } else {
            s += pieces[i];
        }
    }
    return s;
}

// The points a series must give, taken from the fields of the stored lines.
std::vector<std::pair<float, float>> expected_points(const std::vector<Fields>& lines, bool columns, int cx,
                                                     int cy, bool window, float lo, float hi) {
    // An independent model of VarStore, working on decoded fields instead of flags and packed
    // values. It needs lo <= hi and field numbers that are not negative; the caller sees to both.
    std::vector<std::pair<float, float>> out;
    if (columns) {
        for (const Fields& f : lines)
            if (int(f.size()) > cx && int(f.size()) > cy && f[size_t(cx)] && f[size_t(cy)] &&
                (!window || (lo <= *f[size_t(cx)] && *f[size_t(cx)] <= hi)))
                out.emplace_back(*f[size_t(cx)], *f[size_t(cy)]);
    } else if (cx < int(lines.size()) && cy < int(lines.size())) {
        const Fields& a = lines[size_t(cx)];
        const Fields& b = lines[size_t(cy)];
        // Rows pair fields by position up to the shorter line, and the window plays no part here.
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] && b[i]) out.emplace_back(*a[i], *b[i]);
    }
    return out;
}

// Compares bits, so 0.0 and -0.0 count as different.
bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

TEST(DataFuzz, RandomBytesStayInsideTheTable) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 rng(20240601);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 3000; ++round) {
        const int16_t topskip = int16_t(uniform(0, 3));
        const int16_t nreadlines = int16_t(uniform(0, 40));
        const int16_t skiplines = int16_t(uniform(0, 3));
        // Capacities start at zero and stay small, so that random texts often run into each of
        // them.
        Guarded g(int16_t(uniform(0, 80)), int16_t(uniform(0, 25)), uniform(0, 300));
        const int16_t tabspace = int16_t(uniform(0, 1));
        TextVarParam(topskip, nreadlines, skiplines, g.xmax, g.nmax, g.fmax, tabspace);

        // These counters live through all calls of a round, so each later call appends to the
        // lines already stored.
        int16_t posX = 0, linecount = 0, physlines = 0, maxcolumn = 0, readchar = 0;
        int32_t posF = 0;
        for (int call = 0; call < 4; ++call) {
            std::string text = random_text(rng, size_t(uniform(0, 300)));
            // The text can contain a zero byte, and the parser stops there, so readchar is
            // measured against strlen and not against size().
            const size_t len = std::strlen(text.c_str());
            const int16_t r = TextVar(text.data(), g.varX.data(), g.varN.data(), g.varFlag.data(), &posX,
                                      &linecount, &posF, &physlines, &maxcolumn, &readchar);
            g.check_guards();
            ASSERT_GE(r, -3);
            ASSERT_GE(readchar, 0);
            ASSERT_LE(size_t(readchar), len);
            // A result that is not negative means that the text was used up or that the parser
            // stopped in front of a marker, leaving the marker unread.
            if (r >= 0) {
                ASSERT_TRUE(size_t(readchar) == len || text.compare(size_t(readchar), 6, "*DATA ") == 0);
            } else {
                // After a capacity failure readchar points at the start of the failing line, so
                // the caller can resume there.
                ASSERT_TRUE(readchar == 0 || text[size_t(readchar) - 1] == '\n');
            }
            int32_t fields = 0;
            int16_t widest = 0;
            for (int i = 0; i < linecount; ++i) {
                ASSERT_GE(g.varN[size_t(i)], 1);
                fields += g.varN[size_t(i)];
                widest = std::max(widest, g.varN[size_t(i)]);
            }
            ASSERT_EQ(posF, fields);
            // Only fields that hold numbers take a place in varX, so the value count must equal
            // the number of set flags below posF.
            ASSERT_EQ(posX, zepdll::data::countvalid(g.varFlag.data(), 0, posF));
            ASSERT_LE(linecount, std::min(nreadlines, g.nmax));
            // Only an upper bound, because maxcolumn covers the lines stored by this call while
            // widest covers the whole table.
            ASSERT_LE(maxcolumn, widest);
            if (r < 0) break;
        }

        // Decodes the committed lines for the model. Values and line lengths are cut at their
        // capacities, so the canaries behind them stay out.
        Table view;
        view.varX.assign(g.varX.begin(), g.varX.begin() + g.xmax);
        view.varN.assign(g.varN.begin(), g.varN.begin() + g.nmax);
        view.varFlag = g.varFlag;
        view.linecount = linecount;
        const std::vector<Fields> lines = view.lines();

        const bool columns = uniform(0, 1) == 1;
        const bool window = uniform(0, 1) == 1;
        const float lo = float(uniform(-3, 5));
        const float hi = float(uniform(-3, 10));
        // The two limits are drawn independently and may arrive in either order, so the model
        // below gets them sorted.
        VarStoreParam(window ? -1 : 0, hi, lo, columns ? -1 : 0);
        const int16_t cx = int16_t(uniform(0, 4));
        const int16_t cy = int16_t(uniform(0, 4));
        const int16_t cap = int16_t(uniform(0, 12));
        std::vector<float> x(size_t(cap + kGuard), std::bit_cast<float>(kFloatCanary));
        std::vector<float> y = x;
        const int16_t n = VarStore(g.varX.data(), g.varFlag.data(), g.varN.data(), linecount, cx, cy,
                                   x.data(), y.data(), cap);
        for (size_t i = size_t(cap); i < x.size(); ++i) {
            ASSERT_EQ(std::bit_cast<uint32_t>(x[i]), kFloatCanary);
            ASSERT_EQ(std::bit_cast<uint32_t>(y[i]), kFloatCanary);
        }
        const auto want = expected_points(lines, columns, cx, cy, window, std::min(lo, hi), std::max(lo, hi));
        // Too many points give -1, yet the first cap points must still be there, which the loop
        // below checks in both cases.
        if (int(want.size()) > cap) {
            ASSERT_EQ(n, -1);
        } else {
            ASSERT_EQ(n, int16_t(want.size()));
        }
        for (size_t i = 0; i < std::min(want.size(), size_t(cap)); ++i)
            ASSERT_TRUE(same(x[i], want[i].first) && same(y[i], want[i].second)) << i;

        std::vector<float> gx(size_t(cap + kGuard), std::bit_cast<float>(kFloatCanary));
        std::vector<float> gy = gx;
        // Field number -1 asks for every value. Only the range of the result and the guards are
        // checked here, not the points.
        const int16_t ny = VarStoreYonly(g.varX.data(), g.varFlag.data(), g.varN.data(), linecount,
                                         int16_t(uniform(-1, 3)), gx.data(), gy.data(), cap);
        ASSERT_GE(ny, -1);
        ASSERT_LE(ny, cap);
        for (size_t i = size_t(cap); i < gx.size(); ++i) {
            ASSERT_EQ(std::bit_cast<uint32_t>(gx[i]), kFloatCanary);
            ASSERT_EQ(std::bit_cast<uint32_t>(gy[i]), kFloatCanary);
        }
    }
}

} // namespace
