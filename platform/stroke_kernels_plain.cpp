// The stroke raster's pixel kernels one pixel at a time: the reference the wider versions are measured
// against, and what processors without SSE2 run.
#include "stroke_kernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zp::strokepx {
namespace {

// Works out coverage from a pixel centre's position along (s) and across (c) the segment, and
// keeps the larger of it and the mask's byte, so overlapping segments may come in any order. With
// run.r 1.5, a centre 1 pixel away has coverage 0.5, stored as 127.5 + 0.5 = 128.
void coverRows(const CoverRun& run, int rows, bool across) {
    for (int k = 0; k < rows; ++k) {
        float rowS = run.s + float(k) * run.rs, rowC = run.c + float(k) * run.rc;
        for (int i = 0; i < run.n; ++i, rowS += run.ds, rowC += run.dc) {
            const float e = across ? 0.0f : rowS - std::clamp(rowS, 0.0f, run.len);
            const float cover = std::clamp(run.r - std::sqrt(rowC * rowC + e * e), 0.0f, 1.0f);
            uint8_t& at = run.m[k * run.stride + i];
            at = std::max(at, uint8_t(cover * 255 + 0.5f));
        }
    }
}

inline void blendRun(uint32_t* px, uint8_t* m, int n, int, uint32_t src) {
    for (int i = 0; i < n; ++i) {
        if (const int a = m[i]) {
            // Cleared as it is used: a later run over the same pixel finds 0 and does not blend it
            // again.
            m[i] = 0;
            put(px + i, src, a);
        }
    }
}

void blendMask(const MaskBand& b, uint32_t src) { eachMaskRun<blendRun>(b, src); }

void fillPixels(uint32_t* from, uint32_t* to, uint32_t value) { std::fill(from, to, value); }

void groups(const GroupRun& g, bool) {
    for (int k = 0; k < g.rows; ++k) {
        uint32_t* px = g.line + size_t(k) * g.pitch;
        for (int i = g.i0; i <= g.i1; ++i) {
            // s0 and c0 belong to x = 0 in the first row, so x is the image column's centre, not
            // counted from i0; a row down adds uy to s and takes ux from c.
            const float x = float(i) + 0.5f;
            float d2 = std::numeric_limits<float>::infinity();
            for (int m = 0; m < g.count; ++m) {
                const float s = x * g.ux[m] + g.s0[m] + float(k) * g.uy[m];
                const float c = x * g.uy[m] + g.c0[m] - float(k) * g.ux[m];
                const float e = s - std::clamp(s, 0.0f, g.len[m]);
                d2 = std::min(d2, c * c + e * e);
            }
            const float cover = std::clamp(g.r - std::sqrt(d2), 0.0f, 1.0f);
            put(px + i, g.src, int(cover * 255 + 0.5f));
        }
    }
}

} // namespace

const Kernels& plainKernels() {
    static const Kernels k{coverRows, blendMask, fillPixels, groups};
    return k;
}

} // namespace zp::strokepx
