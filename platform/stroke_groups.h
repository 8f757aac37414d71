// What the stroke raster's pixel code shares across its files: the blend of an opaque colour into one
// pixel, and a run of pixels of a short polyline over a block of rows with the segments near it, as the
// groups of four or eight pixels take it.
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

// Whether the processor has the instructions for eight pixels at a time.
bool wideGroupsAvailable();
// The run's pixels, eight at a time: the same pixels as the four-lane code. Across: one near segment,
// and the run's pixels lie beside it, not beyond its ends. Only where wideGroupsAvailable().
void wideGroups(const GroupRun& g, bool across);

} // namespace zp::strokepx
