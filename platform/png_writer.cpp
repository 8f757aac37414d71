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

// A palette for the image when it has at most 256 colours.
bool fewColours(const QImage& image, Palette& palette) {
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Runs of one colour are looked up once; the row's first pixel always is.
        if (w > 0 && palette.indexOf(px[0]) < 0) return false;
        for (int x = 1; x < w; ++x)
            if (px[x] != px[x - 1] && palette.indexOf(px[x]) < 0) return false;
    }
    return true;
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

private:
    static constexpr size_t kMaxCopy = 258;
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
        static constexpr uint16_t kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr uint8_t kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        int k = 28;
        while (kBase[k] > length) --k;
        symbol(257 + k);
        if (kExtra[k]) put(uint32_t(length - kBase[k]), kExtra[k]);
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

// The zlib stream of the image's rows, each filtered "Up" (what changes from the row above: the white
// of the page becomes runs of zeros) in the colour type's samples. For grey, nothing when a row is not.
std::optional<std::vector<uint8_t>> deflateRows(const QImage& image, uint8_t colourType, Palette& palette) {
    const uint32_t w = uint32_t(image.width()), h = uint32_t(image.height());
    const size_t bytesPerPixel = colourType == kRgb ? 3 : 1;
    std::vector<uint8_t> row(size_t(w) * bytesPerPixel + 1);
    // The samples of the row above, unfiltered; the row above the first counts as zeros.
    std::vector<uint8_t> samples(size_t(w) * bytesPerPixel), above(size_t(w) * bytesPerPixel, 0);
    RunDeflater deflater;
    // The filtered row of a row just like the one above: nothing but zeros.
    std::vector<uint8_t> unchanged(row.size(), 0);
    unchanged[0] = 2;
    const QRgb* previous = nullptr;
    for (uint32_t y = 0; y < h; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
        // Filter "Up": what changes from the row above; the white of the page becomes runs of zeros.
        row[0] = 2;
        if (previous && std::memcmp(px, previous, size_t(w) * sizeof(QRgb)) == 0) {
            // The samples above stay what they are.
            deflater.feed(unchanged.data(), unchanged.size());
        } else if (colourType == kGrey) {
            if (!filterGreyRow(px, w, above.data(), row.data() + 1)) return std::nullopt;
            deflater.feed(row.data(), row.size());
        } else {
            uint8_t* s = samples.data();
            if (colourType == kRgb) {
                for (uint32_t x = 0; x < w; ++x, s += 3) {
                    s[0] = uint8_t(px[x] >> 16);
                    s[1] = uint8_t(px[x] >> 8);
                    s[2] = uint8_t(px[x]);
                }
            } else {
                uint8_t index = 0;
                for (uint32_t x = 0; x < w; ++x) {
                    if (x == 0 || px[x] != px[x - 1]) index = uint8_t(palette.indexOf(px[x]));
                    s[x] = index;
                }
            }
            for (size_t i = 0; i < samples.size(); ++i) row[i + 1] = uint8_t(samples[i] - above[i]);
            std::swap(samples, above);
            deflater.feed(row.data(), row.size());
        }
        previous = px;
    }
    return deflater.finish();
}

} // namespace

std::optional<QByteArray> encodePng(const QImage& source) {
    if (source.isNull()) return std::nullopt;
    const QImage image =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    const uint32_t w = uint32_t(image.width()), h = uint32_t(image.height());

    // The smallest sample layout that holds every pixel as it is: grey when red, green and blue are
    // alike everywhere, a palette for a page of at most 256 colours, else RGB. Most pages are grey: the
    // rows are filtered as grey while they are found to be, and only a page that is not is looked at
    // again for its colours.
    auto palette = std::make_unique<Palette>();
    uint8_t colourType = kGrey;
    std::optional<std::vector<uint8_t>> packed = deflateRows(image, kGrey, *palette);
    if (!packed) {
        colourType = fewColours(image, *palette) ? kPalette : kRgb;
        packed = deflateRows(image, colourType, *palette);
    }

    QByteArray out;
    out.append("\x89PNG\r\n\x1a\n", 8);
    uint8_t ihdr[13];
    be32(ihdr, w);
    be32(ihdr + 4, h);
    ihdr[8] = 8;          // bits per sample (or per palette index)
    ihdr[9] = colourType; // grey, RGB or palette
    ihdr[10] = 0;         // deflate
    ihdr[11] = 0;         // adaptive filtering
    ihdr[12] = 0;         // no interlace
    chunk(out, "IHDR", ihdr, sizeof ihdr);
    if (colourType == kPalette) {
        std::vector<uint8_t> plte(size_t(palette->size()) * 3);
        for (int i = 0; i < palette->size(); ++i) {
            const QRgb c = palette->color(i);
            plte[size_t(i) * 3] = uint8_t(qRed(c));
            plte[size_t(i) * 3 + 1] = uint8_t(qGreen(c));
            plte[size_t(i) * 3 + 2] = uint8_t(qBlue(c));
        }
        chunk(out, "PLTE", plte.data(), plte.size());
    }
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        uint8_t phys[9];
        be32(phys, uint32_t(image.dotsPerMeterX()));
        be32(phys + 4, uint32_t(image.dotsPerMeterY()));
        phys[8] = 1; // per metre
        chunk(out, "pHYs", phys, sizeof phys);
    }

    for (size_t at = 0; at < packed->size(); at += kIdatPiece)
        chunk(out, "IDAT", packed->data() + at, std::min(kIdatPiece, packed->size() - at));
    chunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace zl
