// The vertical forms of a font: the single substitutions of its 'vert' feature (or, failing that,
// 'vrt2') in the OpenType GSUB table. Every offset is checked against the table's bytes.
#include "fonts.h"

#include <algorithm>
#include <optional>

namespace zp {

namespace {

// Reads big-endian numbers by byte offset. It keeps a bare pointer into the QByteArray and owns
// nothing, so the array must outlive it. A read that doesn't fit gives nullopt, which callers take
// as the end of that structure.
class Table {
public:
    explicit Table(const QByteArray& b)
        : d_(reinterpret_cast<const uint8_t*>(b.constData())), n_(size_t(b.size())) {}
    std::optional<uint16_t> u16(size_t at) const {
        // Testing at > n_ first keeps the unsigned n_ - at from wrapping. With 10 bytes, at = 9
        // leaves 1 and is refused, while at = 8 is the last offset that reads.
        if (at > n_ || n_ - at < 2) return std::nullopt;
        return uint16_t(d_[at] << 8 | d_[at + 1]);
    }
    std::optional<uint32_t> u32(size_t at) const {
        auto hi = u16(at), lo = u16(at + 2);
        if (!hi || !lo) return std::nullopt;
        return uint32_t(*hi) << 16 | *lo;
    }
    bool tagIs(size_t at, const char* tag) const {
        return at <= n_ && n_ - at >= 4 && std::equal(tag, tag + 4, d_ + at);
    }

private:
    const uint8_t* d_;
    size_t n_;
};

using Forms = std::vector<std::pair<uint16_t, uint16_t>>;

// What a damaged table may make the reader do: a real font's vertical forms take a few thousand steps.
struct Budget {
    // One budget serves all the lookups of a font. When it runs out the loops just stop, and the
    // forms collected so far are kept.
    size_t left = size_t(1) << 20;
    bool spend() {
        if (left == 0) return false;
        --left;
        return true;
    }
};

// Calls f(coverageIndex, glyph) for each glyph of a coverage table.
template <class F> void forCoverage(const Table& t, size_t at, Budget& budget, F f) {
    auto format = t.u16(at), count = t.u16(at + 2);
    if (!format || !count) return;
    if (*format == 1) {
        for (uint16_t i = 0; i < *count && budget.spend(); ++i)
            if (auto g = t.u16(at + 4 + 2 * size_t(i))) f(i, *g);
    } else if (*format == 2) {
        for (uint16_t r = 0; r < *count && budget.spend(); ++r) {
            size_t rec = at + 4 + 6 * size_t(r);
            auto first = t.u16(rec), last = t.u16(rec + 2), index = t.u16(rec + 4);
            if (!first || !last || !index) return;
            // g is wider than the 16-bit glyph numbers because a range ending at 0xFFFF would
            // otherwise wrap to 0 and not end by itself. A range with first above last yields
            // nothing. With first 100, last 103 and index 5, glyph 102 is passed on with coverage
            // index 7.
            for (uint32_t g = *first; g <= *last && budget.spend(); ++g)
                f(size_t(*index) + (g - *first), uint16_t(g));
        }
    }
}

void readSingleSubstitution(const Table& t, size_t at, Budget& budget, Forms& out) {
    auto format = t.u16(at), coverage = t.u16(at + 2);
    if (!format || !coverage) return;
    if (*format == 1) {
        auto delta = t.u16(at + 4);
        if (!delta) return;
        // The coverage offset counts from the start of this subtable. The sum is cut to 16 bits,
        // so a delta of 0xFFFE maps glyph 10 to 8.
        forCoverage(t, at + *coverage, budget,
                    [&](size_t, uint16_t g) { out.emplace_back(g, uint16_t(g + *delta)); });
    } else if (*format == 2) {
        auto count = t.u16(at + 4);
        if (!count) return;
        forCoverage(t, at + *coverage, budget, [&](size_t i, uint16_t g) {
            // This leaves only the lambda: a glyph without an entry in the substitute array is
            // skipped and the walk goes on.
            if (i >= *count) return;
            if (auto sub = t.u16(at + 6 + 2 * i)) out.emplace_back(g, *sub);
        });
    }
}

void readLookup(const Table& t, size_t at, Budget& budget, Forms& out) {
    auto type = t.u16(at), subtables = t.u16(at + 4);
    if (!type || !subtables) return;
    for (uint16_t i = 0; i < *subtables && budget.spend(); ++i) {
        auto offset = t.u16(at + 6 + 2 * size_t(i));
        if (!offset) return;
        size_t sub = at + *offset;
        if (*type == 1) {
            readSingleSubstitution(t, sub, budget, out);
        } else if (*type == 7) { // an extension subtable: a 32-bit offset to the real one
            // The 32-bit offset counts from the extension subtable itself, not from the lookup.
            // Only a wrapped type 1 is followed, so extensions can't nest.
            auto extType = t.u16(sub + 2);
            auto extOffset = t.u32(sub + 4);
            if (extType && extOffset && *extType == 1)
                readSingleSubstitution(t, sub + *extOffset, budget, out);
        }
    }
}

// The lookup indices of every feature record with the tag, whatever script it belongs to.
std::vector<uint16_t> featureLookups(const Table& t, size_t featureList, const char* tag) {
    std::vector<uint16_t> lookups;
    auto count = t.u16(featureList);
    if (!count) return lookups;
    for (uint16_t i = 0; i < *count; ++i) {
        // Records follow the 2-byte count and take 6 bytes each: a 4-byte tag, then an offset
        // counted from the start of the feature list.
        size_t rec = featureList + 2 + 6 * size_t(i);
        if (!t.tagIs(rec, tag)) continue;
        auto offset = t.u16(rec + 4);
        if (!offset) break;
        size_t feature = featureList + *offset;
        auto n = t.u16(feature + 2);
        if (!n) continue;
        for (uint16_t k = 0; k < *n; ++k)
            if (auto index = t.u16(feature + 4 + 2 * size_t(k))) lookups.push_back(*index);
    }
    // Several scripts' features may name the same lookup. Sorting and removing repeats makes each
    // one run once, in ascending index order, which the constructor relies on.
    std::sort(lookups.begin(), lookups.end());
    lookups.erase(std::unique(lookups.begin(), lookups.end()), lookups.end());
    return lookups;
}

} // namespace

VerticalForms::VerticalForms(const QByteArray& gsub) {
    Table t(gsub);
    // An empty or short table fails these reads and leaves forms_ empty, so map() returns its
    // argument unchanged.
    auto featureList = t.u16(6), lookupList = t.u16(8);
    if (!featureList || !lookupList || *featureList == 0 || *lookupList == 0) return;
    std::vector<uint16_t> lookups = featureLookups(t, *featureList, "vert");
    // The fallback depends on 'vert' naming no lookups, not on whether its lookups yield any
    // forms.
    if (lookups.empty()) lookups = featureLookups(t, *featureList, "vrt2");
    auto lookupCount = t.u16(*lookupList);
    if (!lookupCount) return;
    // Lookups apply in list order; the first substitution of a glyph is the one kept.
    Budget budget;
    for (uint16_t index : lookups) {
        if (index >= *lookupCount) continue;
        if (auto offset = t.u16(*lookupList + 2 + 2 * size_t(index)))
            readLookup(t, *lookupList + *offset, budget, forms_);
    }
    // The sort must be stable, so that equal glyphs stay in the order they were found and unique
    // keeps the earliest. (40,90), (12,70), (40,95) becomes (12,70), (40,90).
    std::stable_sort(forms_.begin(), forms_.end(), [](auto& x, auto& y) { return x.first < y.first; });
    forms_.erase(
        std::unique(forms_.begin(), forms_.end(), [](auto& x, auto& y) { return x.first == y.first; }),
        forms_.end());
}

uint32_t VerticalForms::map(uint32_t glyph) const {
    // The stored glyph numbers have 16 bits, so a larger one can't have an entry.
    if (glyph > 0xffff) return glyph;
    auto it =
        std::lower_bound(forms_.begin(), forms_.end(), glyph,
                         [](const std::pair<uint16_t, uint16_t>& f, uint32_t g) { return f.first < g; });
    return it != forms_.end() && it->first == glyph ? it->second : glyph;
}

} // namespace zp
