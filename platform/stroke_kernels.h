// The pixel kernels of the stroke raster: the few loops that touch every pixel of a shape, apart from
// the geometry that decides which pixels those are (stroke_raster.cpp). Each kernel comes in a plain
// version (stroke_kernels_plain.cpp), which is the reference, and in versions for four pixels at a time
// (SSE2, stroke_kernels_sse2.cpp) and eight (AVX2 where the processor has it, stroke_kernels_avx2.cpp).
// The wider versions give the plain version's pixels to within one level of coverage (they take the
// quick reciprocal root); eight lanes give exactly the pixels of four. The raster tests draw with every
// set against the plain one.
#pragma once
#include <cstddef>
#include <cstdint>

namespace zp::strokepx {

// Colour src over dst with alpha a of 255, per 8-bit channel, rounded.
inline uint32_t blend(uint32_t src, uint32_t dst, uint32_t a) {
    const uint32_t b = 255 - a;
    uint32_t rb = (src & 0xff00ff) * a + (dst & 0xff00ff) * b + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    uint32_t ag = ((src >> 8) & 0xff00ff) * a + ((dst >> 8) & 0xff00ff) * b + 0x800080;
    ag = (ag + ((ag >> 8) & 0xff00ff)) & 0xff00ff00;
    return rb | ag;
}

// Colour src into the pixel by alpha a of 255: a full alpha replaces the pixel, none leaves it.
inline void put(uint32_t* px, uint32_t src, int a) {
    if (a >= 255)
        *px = src;
    else if (a > 0)
        *px = blend(src, *px, uint32_t(a));
}

// The coverage of n pixels in each of rows rows (1, 2 or 4), one under the other, by the capsule of
// radius r around a segment of length len, kept in m (stride apart) where more than m holds. s and c
// are the first pixel centre's distance along and across the segment; they grow by ds and dc from
// pixel to pixel and by rs and rc from row to row. Each row has room for that many pixels from its
// start on.
struct CoverRun {
    uint8_t* m;
    ptrdiff_t stride;
    int n, room;
    float s, c, ds, dc, rs, rc, len, r;
};

// What the pixel groups of a run need: the run [i0, i1] on rows rows of the image from line (pitch pixels
// apart), the clip's right edge, and for each of the near segments, on the block's first row, along it
// s = x ux + s0 and across it c = x uy + c0 (a row down, s grows by uy and c by -ux).
struct GroupRun {
    int i0, i1, rows, right, count;
    uint32_t* line;
    size_t pitch;
    float r;
    uint32_t src;
    float ux[16], uy[16], len[16], s0[16], c0[16];
};

// The runs of a band of a long stroke whose coverage waits in the mask: each run [x0, x1] on rows rows of
// the image from row y on; the mask holds the band's pixels from (left, top) on, stride apart, and the
// band ends at right.
struct MaskRun {
    int y, x0, x1, rows;
};
struct MaskBand {
    const MaskRun* runs;
    size_t count;
    unsigned char* bits;
    size_t bytesPerLine;
    uint8_t* mask;
    ptrdiff_t stride;
    int left, top, right;
};

// Blends each run of the band with BlendRun(px, m, n, room, src): n pixels from px by the coverage in m,
// with room for that many pixels from there on.
template <void (*BlendRun)(uint32_t*, uint8_t*, int, int, uint32_t)>
inline void eachMaskRun(const MaskBand& b, uint32_t src) {
    for (size_t k = 0; k < b.count; ++k) {
        const MaskRun r = b.runs[k];
        unsigned char* line = b.bits + size_t(r.y) * b.bytesPerLine + 4 * size_t(r.x0);
        uint8_t* m = b.mask + (r.y - b.top) * b.stride + (r.x0 - b.left);
        const int n = r.x1 - r.x0 + 1, room = b.right - r.x0 + 1;
        for (int q = 0; q < r.rows; ++q, line += b.bytesPerLine, m += b.stride)
            BlendRun(reinterpret_cast<uint32_t*>(line), m, n, room, src);
    }
}

struct Kernels {
    // The coverage of a run into the mask. Across: the nearest point of the segment lies between its
    // ends for every pixel that has coverage, so that the distance is the distance across.
    void (*coverRows)(const CoverRun& run, int rows, bool across);
    // The colour (opaque) blended into the pixels of the band's runs by their coverage in the mask,
    // which is cleared behind.
    void (*blendMask)(const MaskBand& band, uint32_t src);
    // The pixels [from, to) set to one value.
    void (*fillPixels)(uint32_t* from, uint32_t* to, uint32_t value);
    // A run of a short polyline's pixels, each by the nearest of the segments near it, blended into
    // the image at once. Across: one near segment, and the run's pixels lie beside it, not beyond its
    // ends.
    void (*groups)(const GroupRun& run, bool across);
};

// How many pixels the kernels take at a time.
enum class Lanes { One, Four, Eight };

const Kernels& plainKernels();
// Four lanes: SSE2 (the plain kernels where the compiler has none).
const Kernels& fourLaneKernels();
// Eight lanes: AVX2 for the groups, four lanes for the rest. Only where eightLanesAvailable().
const Kernels& eightLaneKernels();
bool eightLanesAvailable();

} // namespace zp::strokepx
