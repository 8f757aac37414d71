// The eight-lane pixel groups of short polylines, for processors with AVX2; the other kernels of this
// set are the four-lane ones. Each function asks for the instructions itself, so that the file builds
// with the options of the rest and nothing it shares (the inline helpers, the standard library) comes
// out with instructions that not every processor has.
#include "stroke_kernels.h"

#include <algorithm>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace zp::strokepx {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// N segments near the run, known when the code is made (0: any number, g.count).
template <int N, bool Across> __attribute__((target("avx2"))) void groups8(const GroupRun& g) {
    const int count = N ? N : g.count;
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1), full = _mm256_set1_ps(255),
                 half = _mm256_set1_ps(0.5f), vr = _mm256_set1_ps(g.r), tiny = _mm256_set1_ps(1e-12f),
                 big = _mm256_set1_ps(float(kInf)), sign = _mm256_set1_ps(-0.0f),
                 lanes = _mm256_set_ps(7.5f, 6.5f, 5.5f, 4.5f, 3.5f, 2.5f, 1.5f, 0.5f);
    const __m256i s16 = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(g.src))), full16 = _mm256_set1_epi16(255),
                  round16 = _mm256_set1_epi16(128);
    // The alpha of pixel p in the four 16-bit lanes of its channels.
    const __m128i spreadLo = _mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3),
                  spreadHi = _mm_setr_epi8(4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
    __m256 ux[N ? N : 16], uy[N ? N : 16], len[N ? N : 16];
    for (int m = 0; m < count; ++m) {
        ux[m] = _mm256_set1_ps(g.ux[m]);
        uy[m] = _mm256_set1_ps(g.uy[m]);
        len[m] = _mm256_set1_ps(g.len[m]);
    }
    for (int i = g.i0; i <= g.i1; i += 8) {
        const __m256 x = _mm256_add_ps(_mm256_set1_ps(float(i)), lanes);
        __m256 s[N ? N : 16], c[N ? N : 16];
        for (int m = 0; m < count; ++m) {
            s[m] = _mm256_add_ps(_mm256_mul_ps(x, ux[m]), _mm256_set1_ps(g.s0[m]));
            c[m] = _mm256_add_ps(_mm256_mul_ps(x, uy[m]), _mm256_set1_ps(g.c0[m]));
        }
        const int rest = g.i1 - i + 1;
        const uint64_t inRun =
            rest < 8 ? (uint64_t(1) << (8 * rest)) - 1 : ~uint64_t(0); // past it: another's
        for (int k = 0; k < g.rows; ++k) {
            __m256 d;
            if (Across) {
                d = _mm256_andnot_ps(sign, c[0]);
                c[0] = _mm256_sub_ps(c[0], ux[0]);
            } else {
                __m256 d2 = big;
                for (int m = 0; m < count; ++m) {
                    const __m256 e = _mm256_sub_ps(s[m], _mm256_min_ps(_mm256_max_ps(s[m], zero), len[m]));
                    d2 = _mm256_min_ps(d2, _mm256_add_ps(_mm256_mul_ps(c[m], c[m]), _mm256_mul_ps(e, e)));
                    s[m] = _mm256_add_ps(s[m], uy[m]);
                    c[m] = _mm256_sub_ps(c[m], ux[m]);
                }
                d2 = _mm256_max_ps(d2, tiny);
                d = _mm256_mul_ps(d2, _mm256_rsqrt_ps(d2));
            }
            const __m256 cover = _mm256_min_ps(_mm256_max_ps(_mm256_sub_ps(vr, d), zero), one);
            const __m256i v = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(cover, full), half));
            const __m128i v16 = _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
            const uint64_t a8 = uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(v16, v16))) & inRun;
            if (!a8) continue;
            uint32_t* px = g.line + size_t(k) * g.pitch + i;
            if (g.right - i + 1 >= 8) {
                // Colour over the pixels by the alphas, per 8-bit channel, rounded: as blend4.
                const __m128i a = _mm_cvtsi64_si128(int64_t(a8));
                const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px));
                __m256i out[2];
                for (int h = 0; h < 2; ++h) {
                    const __m256i a16 = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(a, h ? spreadHi : spreadLo));
                    const __m128i four = h ? _mm256_extracti128_si256(dst, 1) : _mm256_castsi256_si128(dst);
                    const __m256i d16 = _mm256_cvtepu8_epi16(four);
                    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(s16, a16),
                                                 _mm256_mullo_epi16(d16, _mm256_sub_epi16(full16, a16)));
                    t = _mm256_add_epi16(t, round16);
                    out[h] = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
                }
                // The pack works within halves: pixels 0 1 4 5 2 3 6 7, put back in order.
                const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(out[0], out[1]), 0xd8);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(px), packed);
            } else {
                for (int b = 0; b < std::min(8, rest); ++b) put(px + b, g.src, int((a8 >> (8 * b)) & 0xff));
            }
        }
    }
}

__attribute__((target("avx2"))) void groups(const GroupRun& g, bool across) {
    switch (g.count) {
    case 1: across ? groups8<1, true>(g) : groups8<1, false>(g); break;
    case 2: groups8<2, false>(g); break;
    case 3: groups8<3, false>(g); break;
    default: groups8<0, false>(g); break;
    }
}

} // namespace

bool eightLanesAvailable() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

const Kernels& eightLaneKernels() {
    static const Kernels k{fourLaneKernels().coverRows, fourLaneKernels().blendMask,
                           fourLaneKernels().fillPixels, groups};
    return k;
}

#else

bool eightLanesAvailable() { return false; }

const Kernels& eightLaneKernels() { return fourLaneKernels(); }

#endif

} // namespace zp::strokepx
