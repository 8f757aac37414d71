// The stroke raster's pixel kernels four pixels at a time, with SSE2 (every x86-64 processor has it).
// Distances come from the quick reciprocal root: well within 1/1000 pixel, so a coverage may differ from
// the plain kernels' by one level.
#include "stroke_kernels.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zp::strokepx {

#if defined(__SSE2__)

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Four pixels at px, the colour (s16: its channels in 16-bit lanes) over them by the alphas in the bytes
// of a4. An alpha of 0 leaves its pixel as it is.
inline void blend4(uint32_t* px, uint32_t a4, __m128i s16) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), round = _mm_set1_epi16(128);
    const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(a4)), zero);
    // Each alpha is doubled here and again in the loop, so that all four channels of a pixel meet
    // the same alpha: a0 a0 a1 a1 first, then a0 four times and a1 four times.
    const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
    __m128i out[2];
    for (int h = 0; h < 2; ++h) {
        const __m128i a = h ? _mm_unpackhi_epi32(pairs, pairs) : _mm_unpacklo_epi32(pairs, pairs);
        const __m128i d = h ? _mm_unpackhi_epi8(dst, zero) : _mm_unpacklo_epi8(dst, zero);
        // Divides by 255 with rounding, using shifts alone. The sum is at most 65025, and 65025 +
        // 128 + 254 still fits an unsigned 16-bit lane. With s 200, d 100 and a 128: 38300 + 128 =
        // 38428, plus 38428 >> 8 = 150 is 38578, and >> 8 gives 150.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        t = _mm_add_epi16(t, round);
        out[h] = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(out[0], out[1]));
}

// Walks the mask in blocks of four columns, all rows of a block before the next; each row keeps
// its own s and c and moves them on by addition.
template <int Rows, bool Across> void cover(const CoverRun& run) {
    uint8_t* const m = run.m;
    const ptrdiff_t stride = run.stride;
    const int n = run.n, room = run.room;
    const float s = run.s, c = run.c, ds = run.ds, dc = run.dc, rs = run.rs, rc = run.rc;
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1), full = _mm_set1_ps(255),
                 half = _mm_set1_ps(0.5f);
    const __m128 vr = _mm_set1_ps(run.r), vl = _mm_set1_ps(run.len), lanes = _mm_set_ps(3, 2, 1, 0);
    // tiny keeps d2 above 0, where the reciprocal root is infinite and 0 times infinity is not a
    // number; sign, used with andnot, strips the sign bit for an absolute value.
    const __m128 tiny = _mm_set1_ps(1e-12f), sign = _mm_set1_ps(-0.0f);
    const __m128 vds = _mm_set1_ps(4 * ds), vdc = _mm_set1_ps(4 * dc);
    __m128 vs[Rows], vc[Rows];
    for (int k = 0; k < Rows; ++k) {
        vs[k] = _mm_add_ps(_mm_set1_ps(s + float(k) * rs), _mm_mul_ps(lanes, _mm_set1_ps(ds)));
        vc[k] = _mm_add_ps(_mm_set1_ps(c + float(k) * rc), _mm_mul_ps(lanes, _mm_set1_ps(dc)));
    }
    for (int i = 0; i < n; i += 4) {
        for (int k = 0; k < Rows; ++k) {
            __m128 d;
            if (Across) {
                d = _mm_andnot_ps(sign, vc[k]);
            } else {
                const __m128 e = _mm_sub_ps(vs[k], _mm_min_ps(_mm_max_ps(vs[k], zero), vl));
                // d = d2 / sqrt(d2) by the quick reciprocal root
                const __m128 d2 = _mm_max_ps(_mm_add_ps(_mm_mul_ps(vc[k], vc[k]), _mm_mul_ps(e, e)), tiny);
                d = _mm_mul_ps(d2, _mm_rsqrt_ps(d2));
            }
            const __m128 cover = _mm_min_ps(_mm_max_ps(_mm_sub_ps(vr, d), zero), one);
            // The conversion truncates, so the added half rounds; the two packs then bring the
            // four values into the low four bytes, the leftmost pixel lowest.
            __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(cover, full), half));
            v = _mm_packs_epi32(v, v);
            v = _mm_packus_epi16(v, v);
            uint8_t* at = m + k * stride + i;
            // room counts the columns from the run's start to the band's right edge. With n 6 and
            // room 9, the block at i = 4 has 5 left and writes four bytes; with room 6 it has 2,
            // and four bytes would reach into the mask's next row.
            if (room - i >= 4) { // pixels past the run lie outside the capsule: their coverage is none
                uint32_t old;
                std::memcpy(&old, at, 4);
                const uint32_t kept =
                    uint32_t(_mm_cvtsi128_si32(_mm_max_epu8(v, _mm_cvtsi32_si128(int(old)))));
                std::memcpy(at, &kept, 4);
            } else {
                const uint32_t bytes = uint32_t(_mm_cvtsi128_si32(v));
                for (int b = 0; b < n - i; ++b) at[b] = std::max(at[b], uint8_t(bytes >> (8 * b)));
            }
            vs[k] = _mm_add_ps(vs[k], vds);
            vc[k] = _mm_add_ps(vc[k], vdc);
        }
    }
}

// Takes 4, 2 or 1 rows, which is what segment() passes; any other count would draw just the first
// row.
void coverRows(const CoverRun& run, int rows, bool across) {
    if (rows == 4)
        across ? cover<4, true>(run) : cover<4, false>(run);
    else if (rows == 2)
        across ? cover<2, true>(run) : cover<2, false>(run);
    else
        across ? cover<1, true>(run) : cover<1, false>(run);
}

inline void blendRun(uint32_t* px, uint8_t* m, int n, int room, uint32_t src) {
    int i = 0;
    const __m128i full = _mm_set1_epi32(int(src));
    const __m128i s16 = _mm_unpacklo_epi8(full, _mm_setzero_si128());
    for (; i < n && room - i >= 4; i += 4) {
        uint32_t a4, keep = 0;
        std::memcpy(&a4, m + i, 4);
        if (n - i < 4) { // the pixels past the run stay as they are
            // n - i is 1 to 3 here, so the shift stays below 32. With 3 pixels left, run is
            // 0xffffff and keep holds the fourth byte, which may be coverage that another run has
            // yet to blend.
            const uint32_t run = (1u << (8 * (n - i))) - 1;
            keep = a4 & ~run;
            a4 &= run;
        }
        if (!a4) continue;
        std::memcpy(m + i, &keep, 4);
        if (a4 == ~0u) // full coverage: the colour itself, as blending by 255 gives it
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), full);
        else
            blend4(px + i, a4, s16);
    }
    // Takes the last columns before the edge, where four bytes or pixels no longer fit.
    for (; i < n; ++i) {
        if (const int a = m[i]) {
            m[i] = 0;
            put(px + i, src, a);
        }
    }
}

void blendMask(const MaskBand& b, uint32_t src) { eachMaskRun<blendRun>(b, src); }

// Fills up to but not including to; an empty range writes nothing, as when fillRect's box covers
// two columns and has no middle.
void fillPixels(uint32_t* from, uint32_t* to, uint32_t value) {
    const __m128i v = _mm_set1_epi32(int(value));
    for (; to - from >= 4; from += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(from), v);
    for (; from < to; ++from) *from = value;
}

// N segments near the run, known when the code is made (0: any number, g.count). Across: one segment,
// and the pixels of the block near its line lie beside it, not beyond its ends, so that the distance is
// the distance across.
template <int N, bool Across> void groups4(const GroupRun& g) {
    // The bound for N = 0: g.count must not exceed it, or the arrays below overrun.
    constexpr int kMax = 16;
    const int count = N ? N : g.count;
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1), full = _mm_set1_ps(255),
                 half = _mm_set1_ps(0.5f), vr = _mm_set1_ps(g.r), tiny = _mm_set1_ps(1e-12f),
                 lanes = _mm_set_ps(3.5f, 2.5f, 1.5f, 0.5f), big = _mm_set1_ps(kInf),
                 sign = _mm_set1_ps(-0.0f);
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(g.src)), _mm_setzero_si128());
    __m128 ux[N ? N : kMax], uy[N ? N : kMax], len[N ? N : kMax], s0[N ? N : kMax], c0[N ? N : kMax];
    for (int m = 0; m < count; ++m) {
        ux[m] = _mm_set1_ps(g.ux[m]);
        uy[m] = _mm_set1_ps(g.uy[m]);
        len[m] = _mm_set1_ps(g.len[m]);
        s0[m] = _mm_set1_ps(g.s0[m]);
        c0[m] = _mm_set1_ps(g.c0[m]);
    }
    for (int i = g.i0; i <= g.i1; i += 4) {
        const __m128 x = _mm_add_ps(_mm_set1_ps(float(i)), lanes);
        __m128 s[N ? N : kMax], c[N ? N : kMax];
        for (int m = 0; m < count; ++m) {
            s[m] = _mm_add_ps(_mm_mul_ps(x, ux[m]), s0[m]);
            c[m] = _mm_add_ps(_mm_mul_ps(x, uy[m]), c0[m]);
        }
        const int rest = g.i1 - i + 1;
        // With i0 10 and i1 15 the second block starts at 14, rest is 2 and the mask 0xffff. Four
        // or more is a case apart because a shift by 32 is undefined.
        const uint32_t inRun = rest < 4 ? (1u << (8 * rest)) - 1 : ~0u; // past it: another's
        for (int k = 0; k < g.rows; ++k) {
            __m128 d;
            if (Across) {
                d = _mm_andnot_ps(sign, c[0]);
                c[0] = _mm_sub_ps(c[0], ux[0]);
            } else {
                __m128 d2 = big;
                for (int m = 0; m < count; ++m) {
                    const __m128 e = _mm_sub_ps(s[m], _mm_min_ps(_mm_max_ps(s[m], zero), len[m]));
                    d2 = _mm_min_ps(d2, _mm_add_ps(_mm_mul_ps(c[m], c[m]), _mm_mul_ps(e, e)));
                    // A row down: stepped before the skip for zero coverage below, so that a row
                    // which blends nothing still moves s and c on for the next.
                    s[m] = _mm_add_ps(s[m], uy[m]);
                    c[m] = _mm_sub_ps(c[m], ux[m]);
                }
                d2 = _mm_max_ps(d2, tiny);
                d = _mm_mul_ps(d2, _mm_rsqrt_ps(d2));
            }
            const __m128 cover = _mm_min_ps(_mm_max_ps(_mm_sub_ps(vr, d), zero), one);
            __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(cover, full), half));
            v = _mm_packs_epi32(v, v);
            v = _mm_packus_epi16(v, v);
            const uint32_t a4 = uint32_t(_mm_cvtsi128_si32(v)) & inRun;
            if (!a4) continue;
            uint32_t* px = g.line + size_t(k) * g.pitch + i;
            // blend4 reads and writes four whole pixels, so they must end by g.right; with right 9
            // and i 8 only 2 remain, and they go singly.
            if (g.right - i + 1 >= 4) {
                blend4(px, a4, s16);
            } else {
                for (int b = 0; b < std::min(4, rest); ++b) put(px + b, g.src, int((a4 >> (8 * b)) & 0xff));
            }
        }
    }
}

// across counts for a single segment alone, the one case in which fewRows sets it; counts without
// a version of their own go through the loop over g.count.
void groups(const GroupRun& g, bool across) {
    switch (g.count) {
    case 1: across ? groups4<1, true>(g) : groups4<1, false>(g); break;
    case 2: groups4<2, false>(g); break;
    case 3: groups4<3, false>(g); break;
    default: groups4<0, false>(g); break;
    }
}

} // namespace

const Kernels& fourLaneKernels() {
    // Built on the first call, so the table is ready when stroke_raster.cpp sets its active
    // pointer at start-up, whatever order the files are initialised in.
    static const Kernels k{coverRows, blendMask, fillPixels, groups};
    return k;
}

#else

// Without SSE2 the plain kernels stand in, so useLanes(4) still succeeds.
const Kernels& fourLaneKernels() { return plainKernels(); }

#endif

} // namespace zp::strokepx
