#include "png_writer.h"

#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zl {
namespace {

void put32(QByteArray& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// A chunk: length, type, data, and the CRC over type and data.
void chunk(QByteArray& out, const char type[4], const uint8_t* data, size_t size) {
    put32(out, uint32_t(size));
    qsizetype start = out.size();
    out.append(type, 4);
    if (size) out.append(reinterpret_cast<const char*>(data), qsizetype(size));
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + start), uInt(size + 4));
    put32(out, uint32_t(crc));
}

// Big-endian 32-bit values into a chunk body.
void be32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

constexpr size_t kIdatPiece = 1 << 20;

// PNG colour types.
constexpr uint8_t kGrey = 0, kRgb = 2, kPalette = 3;

// The colours of a page of few colours, each with its index, found by a small open-addressed table.
class Palette {
public:
    static constexpr int kMax = 256;

    // The index of c, added when new; -1 once the page has more colours than a palette holds.
    int indexOf(QRgb c) {
        c &= 0xffffff;
        uint32_t slot = hash(c);
        while (true) {
            Slot& s = slots_[slot];
            if (s.index < 0) {
                if (count_ == kMax) return -1;
                s.color = c;
                s.index = int16_t(count_);
                colors_[size_t(count_++)] = c;
                return s.index;
            }
            if (s.color == c) return s.index;
            slot = (slot + 1) & (kSlots - 1);
        }
    }
    int size() const { return count_; }
    QRgb color(int i) const { return colors_[size_t(i)]; }

private:
    static constexpr uint32_t kSlots = 1024; // at most a quarter full
    static uint32_t hash(QRgb c) { return (c * 2654435761u) >> 22; }
    struct Slot {
        QRgb color = 0;
        int16_t index = -1;
    };
    std::array<Slot, kSlots> slots_{};
    std::array<QRgb, kMax> colors_{};
    int count_ = 0;
};

// A grey row filtered "Up" into out: each pixel's grey (its blue byte, as red and green are alike) less
// the grey above it, which above then takes over for the next row. False when a pixel of the row is
// not grey (out and above are then of no use).
bool filterGreyRow(const QRgb* px, uint32_t w, uint8_t* above, uint8_t* out) {
    uint32_t x = 0, odd = 0;
#ifdef __SSE2__
    const __m128i lowByte = _mm_set1_epi32(0xff), low16 = _mm_set1_epi32(0xffff);
    __m128i colour = _mm_setzero_si128();
    for (; x + 16 <= w; x += 16) {
        auto quad = [&](uint32_t at) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + at));
            // Red, green and blue alike: each byte equals the one above it in the pixel.
            colour = _mm_or_si128(colour, _mm_and_si128(_mm_xor_si128(_mm_srli_epi32(c, 8), c), low16));
            return _mm_and_si128(c, lowByte);
        };
        const __m128i grey = _mm_packus_epi16(_mm_packs_epi32(quad(x), quad(x + 4)),
                                              _mm_packs_epi32(quad(x + 8), quad(x + 12)));
        __m128i* up = reinterpret_cast<__m128i*>(above + x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_sub_epi8(grey, _mm_loadu_si128(up)));
        _mm_storeu_si128(up, grey);
    }
    odd = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(colour, _mm_setzero_si128())) != 0xffff);
#endif
    for (; x < w; ++x) {
        odd |= ((px[x] >> 8) ^ px[x]) & 0xffff;
        const uint8_t grey = uint8_t(px[x]);
        out[x] = uint8_t(grey - above[x]);
        above[x] = grey;
    }
    return odd == 0;
}

// The zlib stream of a page's filtered rows, in one block of deflate's fixed codes: each byte that
// differs from the one before as a literal, a run of one byte as copies of the byte before it. The
// filtered rows of a page are runs of zeros with a few bytes between them, which this codes as small
// as a general compressor does at several times its speed.
class RunDeflater {
public:
    RunDeflater() {
        out_.push_back(0x78); // deflate, 32 KB window
        out_.push_back(0x01); // no dictionary, fastest; the header's check
        put(3, 3);            // the last block, fixed codes
    }

    void feed(const uint8_t* p, size_t n) {
        size_t i = 0;
        while (i < n) {
            if (started_ && p[i] == last_) {
                const size_t end = runEnd(p, i, n, last_);
                checkRun(last_, end - i);
                run_ += end - i;
                i = end;
                for (; run_ >= kMaxCopy; run_ -= kMaxCopy) copy(kMaxCopy);
                continue;
            }
            flushRun();
            checkByte(p[i]);
            literal(p[i]);
            last_ = p[i++];
            started_ = true;
        }
    }

    // The stream's bytes, ended.
    std::vector<uint8_t> finish() {
        flushRun();
        put(0, 7); // the end of the block
        if (bits_ > 0) put(0, 8 - bits_ % 8);
        const uint32_t adler = (b_ << 16) | a_;
        for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(uint8_t(adler >> shift));
        return std::move(out_);
    }

    // The bytes fed so far, as runs of one value (n of v), read back from the stream: the rows it holds
    // are all that is kept of them when the layout must change.
    template <class Run> void replay(Run&& run) const {
        const size_t total = out_.size() * 8 + size_t(bits_);
        size_t at = 19; // the header's two bytes and the block's three bits
        auto bit = [&] {
            const size_t byte = at / 8;
            const uint32_t b = byte < out_.size() ? (out_[byte] >> (at % 8)) & 1u
                                                  : uint32_t(acc_ >> (at - out_.size() * 8)) & 1u;
            ++at;
            return b;
        };
        auto value = [&](int count) { // extra bits, lowest first
            uint32_t v = 0;
            for (int k = 0; k < count; ++k) v |= bit() << k;
            return v;
        };
        uint8_t last = 0;
        while (at < total) {
            // The fixed codes, highest bit first: 7 bits for lengths 256..279, 8 for literals 0..143 and
            // lengths 280..287, 9 for literals 144..255.
            uint32_t code = 0;
            for (int k = 0; k < 7; ++k) code = code << 1 | bit();
            int sym;
            if (code < 24) {
                sym = 256 + int(code);
            } else {
                code = code << 1 | bit();
                if (code >= 0x30 && code < 0xc0)
                    sym = int(code) - 0x30;
                else if (code >= 0xc0 && code < 0xc8)
                    sym = 280 + int(code) - 0xc0;
                else
                    sym = 144 + int((code << 1 | bit()) - 0x190);
            }
            if (sym < 256) {
                last = uint8_t(sym);
                run(last, size_t(1));
                continue;
            }
            const int k = sym - 257;
            const size_t length = kCopyBase[k] + value(kCopyExtra[k]);
            value(5); // the distance, always one
            run(last, length);
        }
        if (run_) run(last_, run_);
    }

private:
    static constexpr size_t kMaxCopy = 258;
    // The lengths of copies: the base of each length code and its extra bits.
    static constexpr uint16_t kCopyBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr uint8_t kCopyExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr uint32_t kAdlerBase = 65521;

    // The stream's Adler-32 check, taken as the bytes go by: one byte, or a run of n bytes of one value
    // at once (a grows by n v, b by n a + v n (n + 1) / 2), so that the zeros of a page cost nothing.
    void checkByte(uint8_t v) {
        a_ += v;
        if (a_ >= kAdlerBase) a_ -= kAdlerBase;
        b_ += a_;
        if (b_ >= kAdlerBase) b_ -= kAdlerBase;
    }
    void checkRun(uint8_t v, size_t n) {
        const uint64_t m = n % kAdlerBase, t = (uint64_t(n) * (n + 1) / 2) % kAdlerBase;
        b_ = uint32_t((b_ + m * a_ + v * t) % kAdlerBase);
        a_ = uint32_t((a_ + m * v) % kAdlerBase);
    }

    // The first byte at or after i (before n) that is not v; n when there is none.
    static size_t runEnd(const uint8_t* p, size_t i, size_t n, uint8_t v) {
#ifdef __SSE2__
        const __m128i vv = _mm_set1_epi8(char(v));
        // Four blocks at a time while all are the value: most of a page is long runs of zeros.
        for (; i + 64 <= n; i += 64) {
            auto same = [&](size_t at) {
                return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), vv);
            };
            const __m128i all = _mm_and_si128(_mm_and_si128(same(i), same(i + 16)),
                                              _mm_and_si128(same(i + 32), same(i + 48)));
            if (_mm_movemask_epi8(all) != 0xffff) break;
        }
        for (; i + 16 <= n; i += 16) {
            const int same = _mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), vv));
            if (same != 0xffff) return i + size_t(__builtin_ctz(unsigned(~same)));
        }
#endif
        while (i < n && p[i] == v) ++i;
        return i;
    }

    // Bits go into the stream from the lowest up; the codes of the fixed tables go highest bit first.
    void put(uint32_t value, int count) {
        acc_ |= uint64_t(value) << bits_;
        bits_ += count;
        while (bits_ >= 8) {
            out_.push_back(uint8_t(acc_));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    static constexpr uint32_t reversed(uint32_t code, int count) {
        uint32_t r = 0;
        for (int k = 0; k < count; ++k) r |= ((code >> k) & 1u) << (count - 1 - k);
        return r;
    }
    // The fixed code of each literal/length symbol, bits already in the order they go out, and its
    // length.
    struct FixedCode {
        uint16_t bits;
        uint8_t length;
    };
    static constexpr std::array<FixedCode, 288> fixedCodes() {
        std::array<FixedCode, 288> t{};
        for (int sym = 0; sym < 288; ++sym) {
            const auto [code, length] = sym < 144   ? std::pair{0x30 + sym, 8}
                                        : sym < 256 ? std::pair{0x190 + sym - 144, 9}
                                        : sym < 280 ? std::pair{sym - 256, 7}
                                                    : std::pair{0xc0 + sym - 280, 8};
            t[size_t(sym)] = {uint16_t(reversed(uint32_t(code), length)), uint8_t(length)};
        }
        return t;
    }
    void symbol(int sym) {
        static constexpr std::array<FixedCode, 288> kCodes = fixedCodes();
        put(kCodes[size_t(sym)].bits, kCodes[size_t(sym)].length);
    }
    void literal(uint8_t b) { symbol(b); }

    // A copy of length bytes from one byte back: the length's code and extra bits, then distance 1
    // (its five-bit code 0).
    void copy(size_t length) {
        int k = 28;
        while (kCopyBase[k] > length) --k;
        symbol(257 + k);
        if (kCopyExtra[k]) put(uint32_t(length - kCopyBase[k]), kCopyExtra[k]);
        put(0, 5);
    }
    // The bytes of the run behind the last literal: copies when there are enough of them.
    void flushRun() {
        if (run_ >= 3)
            copy(run_);
        else
            for (size_t k = 0; k < run_; ++k) literal(last_);
        run_ = 0;
    }

    std::vector<uint8_t> out_;
    uint64_t acc_ = 0;
    int bits_ = 0;
    uint32_t a_ = 1, b_ = 0;
    bool started_ = false;
    uint8_t last_ = 0;
    size_t run_ = 0;
};

} // namespace

// The rows go into the stream of the layout that holds every row so far, filtered "Up" (what changes
// from the row above: the white of the page becomes runs of zeros). A page starts as grey; the first
// pixel that is not grey turns it into a palette and the first colour past 256 into RGB, each time the
// rows so far read back from the stream and filtered anew, so that nothing of them is kept but the
// stream and the file comes out as if the layout had been known from the start.
struct PngRowEncoder::State {
    uint32_t w = 0, h = 0, rows = 0;
    int dpmX = 0, dpmY = 0;
    uint8_t colourType = kGrey;
    Palette palette;
    RunDeflater deflater;
    // One filtered row (its filter byte first), the samples of a row and those of the row above it
    // (zeros above the first), and the pixels of the row before, for rows just like it.
    std::vector<uint8_t> row, samples, above, unchanged;
    std::vector<QRgb> previous;

    size_t bytesPerPixel() const { return colourType == kRgb ? 3 : 1; }

    // A new stream for the layout: the rows so far, their samples from the old stream (grey or palette
    // indices, each row unfiltered) turned into the layout's own by sample.
    void changeLayout(uint8_t type) {
        RunDeflater old = std::move(deflater);
        const uint8_t from = colourType;
        colourType = type;
        deflater = RunDeflater();
        std::vector<uint8_t> oldRow(size_t(w) + 1), oldAbove(w, 0);
        const size_t n = size_t(w) * bytesPerPixel();
        samples.assign(n, 0);
        above.assign(n, 0);
        row.assign(n + 1, 0);
        size_t filled = 0;
        auto rowDone = [&] {
            uint8_t* s = samples.data();
            for (uint32_t x = 0; x < w; ++x) {
                const uint8_t v = uint8_t(oldRow[x + 1] + oldAbove[x]);
                oldAbove[x] = v;
                const QRgb c = from == kGrey ? qRgb(v, v, v) : palette.color(v);
                if (type == kRgb) {
                    *s++ = uint8_t(qRed(c));
                    *s++ = uint8_t(qGreen(c));
                    *s++ = uint8_t(qBlue(c));
                } else {
                    *s++ = uint8_t(palette.indexOf(c)); // a page of greys has at most 256 of them
                }
            }
            feedSamples();
        };
        old.replay([&](uint8_t v, size_t count) {
            while (count > 0) {
                const size_t take = std::min(count, oldRow.size() - filled);
                std::memset(oldRow.data() + filled, v, take);
                filled += take;
                count -= take;
                if (filled == oldRow.size()) {
                    rowDone();
                    filled = 0;
                }
            }
        });
    }

    // The samples filtered against the row above, which they then become.
    void feedSamples() {
        row[0] = 2;
        for (size_t i = 0; i < samples.size(); ++i) row[i + 1] = uint8_t(samples[i] - above[i]);
        std::swap(samples, above);
        deflater.feed(row.data(), row.size());
    }

    // The row as palette indices into samples; false when its colours overflow the palette.
    bool indexRow(const QRgb* px) {
        int index = 0;
        for (uint32_t x = 0; x < w; ++x) {
            if (x == 0 || px[x] != px[x - 1]) index = palette.indexOf(px[x]);
            if (index < 0) return false;
            samples[x] = uint8_t(index);
        }
        return true;
    }

    // A row, and the one above it (nullptr for the first).
    void add(const QRgb* px, const QRgb* up) {
        ++rows;
        if (up && std::memcmp(px, up, size_t(w) * sizeof(QRgb)) == 0) {
            // The samples above stay what they are; the filtered row is nothing but zeros.
            if (unchanged.size() != row.size()) {
                unchanged.assign(row.size(), 0);
                unchanged[0] = 2;
            }
            deflater.feed(unchanged.data(), unchanged.size());
            return;
        }
        if (colourType == kGrey) {
            row[0] = 2;
            if (filterGreyRow(px, w, above.data(), row.data() + 1)) {
                deflater.feed(row.data(), row.size());
                return;
            }
            changeLayout(kPalette);
        }
        if (colourType == kPalette) {
            if (indexRow(px)) {
                feedSamples();
                return;
            }
            changeLayout(kRgb);
        }
        uint8_t* s = samples.data();
        for (uint32_t x = 0; x < w; ++x, s += 3) {
            s[0] = uint8_t(px[x] >> 16);
            s[1] = uint8_t(px[x] >> 8);
            s[2] = uint8_t(px[x]);
        }
        feedSamples();
    }
};

PngRowEncoder::PngRowEncoder(int width, int height, int dotsPerMeterX, int dotsPerMeterY)
    : s_(std::make_unique<State>()) {
    s_->w = uint32_t(std::max(0, width));
    s_->h = uint32_t(std::max(0, height));
    s_->dpmX = dotsPerMeterX;
    s_->dpmY = dotsPerMeterY;
    s_->row.assign(size_t(s_->w) + 1, 0);
    s_->samples.assign(s_->w, 0);
    s_->above.assign(s_->w, 0);
}

PngRowEncoder::~PngRowEncoder() = default;

void PngRowEncoder::addRows(const uchar* first, qsizetype bytesPerLine, int count) {
    State& s = *s_;
    const QRgb* up = s.rows > 0 ? s.previous.data() : nullptr;
    const QRgb* px = nullptr;
    for (int k = 0; k < count && s.rows < s.h; ++k, up = px) {
        px = reinterpret_cast<const QRgb*>(first + k * bytesPerLine);
        s.add(px, up);
    }
    // The last row is kept for the one that comes next, whose rows above may be gone by then.
    if (px) s.previous.assign(px, px + s.w);
}

std::optional<QByteArray> PngRowEncoder::finish() {
    State& s = *s_;
    if (s.w == 0 || s.h == 0 || s.rows != s.h) return std::nullopt;
    const std::vector<uint8_t> packed = s.deflater.finish();

    QByteArray out;
    out.append("\x89PNG\r\n\x1a\n", 8);
    uint8_t ihdr[13];
    be32(ihdr, s.w);
    be32(ihdr + 4, s.h);
    ihdr[8] = 8;            // bits per sample (or per palette index)
    ihdr[9] = s.colourType; // grey, RGB or palette
    ihdr[10] = 0;           // deflate
    ihdr[11] = 0;           // adaptive filtering
    ihdr[12] = 0;           // no interlace
    chunk(out, "IHDR", ihdr, sizeof ihdr);
    if (s.colourType == kPalette) {
        std::vector<uint8_t> plte(size_t(s.palette.size()) * 3);
        for (int i = 0; i < s.palette.size(); ++i) {
            const QRgb c = s.palette.color(i);
            plte[size_t(i) * 3] = uint8_t(qRed(c));
            plte[size_t(i) * 3 + 1] = uint8_t(qGreen(c));
            plte[size_t(i) * 3 + 2] = uint8_t(qBlue(c));
        }
        chunk(out, "PLTE", plte.data(), plte.size());
    }
    if (s.dpmX > 0 && s.dpmY > 0) {
        uint8_t phys[9];
        be32(phys, uint32_t(s.dpmX));
        be32(phys + 4, uint32_t(s.dpmY));
        phys[8] = 1; // per metre
        chunk(out, "pHYs", phys, sizeof phys);
    }
    for (size_t at = 0; at < packed.size(); at += kIdatPiece)
        chunk(out, "IDAT", packed.data() + at, std::min(kIdatPiece, packed.size() - at));
    chunk(out, "IEND", nullptr, 0);
    return out;
}

std::optional<QByteArray> encodePng(const QImage& source) {
    if (source.isNull()) return std::nullopt;
    const QImage image =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    PngRowEncoder encoder(image.width(), image.height(), image.dotsPerMeterX(), image.dotsPerMeterY());
    encoder.addRows(image.constBits(), image.bytesPerLine(), image.height());
    return encoder.finish();
}

} // namespace zl
