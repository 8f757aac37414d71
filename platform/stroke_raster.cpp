// Wide pens and fills drawn antialiased straight into the 32-bit pixels of the raster device, without
// QPainter. A pixel's coverage comes from its centre's distance to the shape: full a pixel inside the
// edge, none a pixel outside, linear between. A stroke is the capsule of half the pen width and half a
// pixel around each segment, and a pixel takes the coverage of its nearest segment, so joins and caps
// come out round and no pixel is blended twice.
//
// A long polyline goes through a mask of one byte per pixel, a band of rows at a time: each segment
// writes its runs of pixels there, keeping the larger coverage, and the runs are blended into the image
// once the stroke has gone well past them (still in the cache, with both sides of a joint in them). A
// short one (a dash, a mark, a box) skips the mask: its rows go in blocks of four, each pixel of the
// block's run measured against the few segments near it. The loops over the pixels themselves are the
// kernels of stroke_kernels.h: one, four (SSE2) or eight (AVX2) pixels at a time. One-pixel lines split each
// column's ink between the two pixels nearest the line; boxes, ellipses and convex polygons cover their edge
// pixels by the part of them inside, from the distance to the outline.
#include "stroke_raster.h"

#include "segment_clip.h"
#include "stroke_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zp {
namespace {

using strokepx::CoverRun;
using strokepx::GroupRun;
using strokepx::Kernels;
using strokepx::put;

// The most mask bytes one band may take; taller strokes go through in bands of rows.
constexpr size_t kMaskBytes = size_t(1) << 22;
constexpr double kInf = std::numeric_limits<double>::infinity();

// The kernels in use: the widest the processor has, unless a test chose others.
const Kernels* active =
    strokepx::eightLanesAvailable() ? &strokepx::eightLaneKernels() : &strokepx::fourLaneKernels();

// Asks for the memory at p to be brought near, for writing.
inline void prefetch(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p, 1);
#else
    (void)p;
#endif
}

// Most of a page-sized image is not in the cache when a shape is drawn: the ends of its rows are asked
// for at once, and come while the shape is set up.
inline void prefetchRows(const uchar* bits, size_t bytesPerLine, int left, int right, int top, int bottom) {
    for (int k = top; k <= bottom; ++k) {
        const uchar* line = bits + size_t(k) * bytesPerLine;
        prefetch(line + 4 * size_t(left));
        prefetch(line + 4 * size_t(right));
    }
}

// The smallest and largest coordinates of n points.
inline void extent(const QPointF* pts, int n, double& minX, double& minY, double& maxX, double& maxY) {
    minX = minY = kInf;
    maxX = maxY = -kInf;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, pts[i].x());
        maxX = std::max(maxX, pts[i].x());
        minY = std::min(minY, pts[i].y());
        maxY = std::max(maxY, pts[i].y());
    }
}

inline uint32_t* row(uchar* bits, size_t bytesPerLine, int y) {
    return reinterpret_cast<uint32_t*>(bits + size_t(y) * bytesPerLine);
}

// std::floor and std::ceil of a value well within int's range, as an int: the truncation corrected by
// one where it went the wrong way, fewer steps than rounding the double first.
inline int floorInt(double v) {
    const int t = int(v);
    return t - (double(t) > v);
}
inline int ceilInt(double v) {
    const int t = int(v);
    return t + (double(t) < v);
}

// Pixel index of the first and last pixel centres in [lo, hi], kept within [first, last].
inline bool centres(double lo, double hi, int first, int last, int& i0, int& i1) {
    lo = std::max(lo, double(first) - 1);
    hi = std::min(hi, double(last) + 1);
    if (!(lo <= hi)) return false;
    i0 = std::max(first, ceilInt(lo - 0.5));
    i1 = std::min(last, floorInt(hi - 0.5));
    return i0 <= i1;
}

// How much of the unit cell [i, i + 1) the interval [lo, hi] covers.
inline double overlap(int i, double lo, double hi) {
    return std::clamp(std::min(hi, i + 1.0) - std::max(lo, double(i)), 0.0, 1.0);
}

} // namespace

bool StrokeRaster::useLanes(int lanes) {
    switch (lanes) {
    case 1: active = &strokepx::plainKernels(); return true;
    case 4: active = &strokepx::fourLaneKernels(); return true;
    case 8:
        if (!strokepx::eightLanesAvailable()) return false;
        active = &strokepx::eightLaneKernels();
        return true;
    default: return false;
    }
}

bool StrokeRaster::handles(const QImage& image) {
    return !image.isNull() &&
           (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied);
}

void StrokeRaster::stroke(QImage& image, const QRect& clip, const QPointF* pts, int n, bool closed,
                          double width, QRgb color) {
    if (n < 1 || !handles(image)) return;
    // Coverage falls from full to none over the pixel across the edge.
    const double radius = radius_ = width / 2 + 0.5;
    bits_ = image.bits(); // once for the whole stroke
    src_ = color | 0xff000000u;
    bytesPerLine_ = size_t(image.bytesPerLine());
    double minX, minY, maxX, maxY;
    extent(pts, n, minX, minY, maxX, maxY);
    if (minX == maxX && minY == maxY) return; // a line of no length draws nothing
    const QRect limit = clip.intersected(image.rect());
    if (limit.isEmpty() || !(maxX + radius > limit.left() && minX - radius < limit.right() + 1 &&
                             maxY + radius > limit.top() && minY - radius < limit.bottom() + 1))
        return;
    const int left = int(std::max(double(limit.left()), std::floor(minX - radius)));
    const int right = int(std::min(double(limit.right()), std::ceil(maxX + radius)));
    const int top = int(std::max(double(limit.top()), std::floor(minY - radius)));
    const int bottom = int(std::min(double(limit.bottom()), std::ceil(maxY + radius)));
    if (left > right || top > bottom || bottom < rowsTop_ || top > rowsBottom_) return;
    const int segments = closed ? n : n - 1; // a lone point has no length: n is 2 or more here
    prefetchRows(bits_, bytesPerLine_, left, right, std::max(top, rowsTop_),
                 std::min({bottom, rowsBottom_, std::max(top, rowsTop_) + 63}));
    if (segments <= kFewSegments) {
        strokeFew(pts, n, closed, QRect(QPoint(left, top), QPoint(right, bottom)));
        return;
    }
    maskStride_ = right - left + 1;
    const int bandRows =
        int(std::clamp<size_t>(kMaskBytes / size_t(maskStride_), 1, size_t(bottom - top + 1)));
    // The bands are those of all rows; of each, the mask holds the rows drawn and three more either way.
    const int maskRows = int(std::min<int64_t>(bandRows, int64_t(rowsBottom_) - rowsTop_ + 7));
    if (mask_.size() < size_t(maskStride_) * size_t(maskRows))
        mask_.resize(size_t(maskStride_) * size_t(maskRows));
    for (int y0 = top; y0 <= bottom; y0 += bandRows) {
        const QRect band(QPoint(left, y0), QPoint(right, std::min(bottom, y0 + bandRows - 1)));
        if (band.bottom() < rowsTop_ || band.top() > rowsBottom_) continue;
        maskTop_ = std::max(band.top(), rowsTop_ - 3);
        // The runs of a segment go into the image once the stroke has gone on well past it, while they
        // are still in the cache; what lies near a joint has the coverage of both sides by then. A
        // closed outline keeps all until its last segment has joined the first.
        const double lag = 2 * radius + 2;
        size_t done = 0, head = 0;
        double ahead = 0; // length of the segments drawn after the oldest waiting one, and of that one
        waiting_.clear();
        // Segments far above or below the rows drawn only count their lengths, as segment() would.
        const double margin = radius + 2, above = std::max(band.top(), rowsTop_),
                     below = std::min(band.bottom(), rowsBottom_) + 1;
        for (int k = 0; k < segments; ++k) {
            const QPointF& a = pts[k];
            const QPointF& b = pts[(k + 1) % n];
            const double len =
                std::max(a.y(), b.y()) + margin < above || std::min(a.y(), b.y()) - margin > below
                    ? std::sqrt((b.x() - a.x()) * (b.x() - a.x()) + (b.y() - a.y()) * (b.y() - a.y()))
                    : segment(a.x(), a.y(), b.x(), b.y(), band, closed || k > 0);
            if (closed) continue;
            waiting_.push_back({spanCount_, len});
            ahead += len;
            // The segments due go in together: nothing is drawn between them.
            size_t due = done;
            while (waiting_.size() - head > 1 && ahead - waiting_[head].length >= lag) {
                due = waiting_[head].end;
                ahead -= waiting_[head].length;
                ++head;
            }
            if (due != done) {
                composite(band, color | 0xff000000u, done, due);
                done = due;
            }
        }
        composite(band, color | 0xff000000u, done, spanCount_);
        spanCount_ = 0;
        for (const Span& r : stray_)
            std::memset(mask_.data() + ptrdiff_t(r.y - maskTop_) * maskStride_ + (r.x0 - left), 0,
                        size_t(r.x1 - r.x0 + 1));
        stray_.clear();
    }
}

namespace {

// A segment of a short polyline, as its rows are drawn: the rows it reaches; across a row, where its line
// lies and how far the capsule reaches either side of it, within the columns it reaches; its direction
// and length, and along it s = x ux + y uy + k1, across it c = x uy - y ux + k2.
struct FewSegment {
    float rowLo, rowHi, colLo, colHi, ax, ay, lineX, lineHalf;
    float ux, uy, len, k1, k2;
    float midLo, midHi; // rows (pixel centres) whose pixels near the line are nearest to its middle
};

// The rows of a short polyline within area, each pixel by the nearest of its segments, blended into the
// image (bits, bytesPerLine) at once. The rows go four at a time, with one run across them from the first
// pixel that any segment reaches to the last; Spread keeps the runs apart where more than a few pixels
// lie between them (a large box).
template <bool Spread>
void fewRows(const FewSegment* seg, int count, const QRect& area, int rowsTop, int rowsBottom, uchar* bits,
             size_t bytesPerLine, uint32_t src, float r) {
    constexpr int kMax = 16, kBlock = 4;
    constexpr float bias = 65536; // keeps the values positive, so that truncation floors them
    const int left = area.left(), right = area.right(), bottom = area.bottom();
    struct Run {
        int i0, i1;
        unsigned segs; // the segments that reach into it, one bit each
    };
    const auto groups = active->groups;
    GroupRun group; // the fields that stay for the whole shape set once
    group.right = right;
    group.pitch = bytesPerLine / 4;
    group.r = r;
    group.src = src;
    // Blocks begin on rows that are multiples of four, so that a pixel comes out the same whichever
    // part of the shape is drawn at a time.
    for (int j = area.top(), next; j <= bottom; j = next) {
        next = std::min(bottom, j | (kBlock - 1)) + 1;
        if (next <= rowsTop || j > rowsBottom) continue;
        const int rows = next - j;
        const float top = float(j) + 0.5f, last = top + float(rows - 1);
        Run runs[kMax];
        int nruns = 0;
        int u0 = right + 1, u1 = left - 1; // the union, when not spread
        unsigned near = 0;
        for (int k = 0; k < count; ++k) {
            const FewSegment& g = seg[k];
            if (!(last > g.rowLo && top < g.rowHi)) continue;
            const float mid0 = g.ax + (top - g.ay) * g.lineX, mid1 = g.ax + (last - g.ay) * g.lineX;
            const float lo = std::max(std::min(mid0, mid1) - g.lineHalf, g.colLo),
                        hi = std::min(std::max(mid0, mid1) + g.lineHalf, g.colHi);
            // The pixel centres in [lo, hi].
            const int i0 = std::max(left, int(lo + (bias - 0.5f)) - int(bias) + 1);
            const int i1 = std::min(right, int(hi + (bias - 0.5f)) - int(bias));
            if (i0 > i1) continue;
            if (!Spread) {
                u0 = std::min(u0, i0);
                u1 = std::max(u1, i1);
                near |= 1u << k;
                continue;
            }
            // In order of their starts; runs less than four pixels apart are taken as one below.
            int at = nruns;
            while (at > 0 && runs[at - 1].i0 > i0) {
                runs[at] = runs[at - 1];
                --at;
            }
            runs[at] = {i0, i1, 1u << k};
            ++nruns;
        }
        if (!Spread) {
            if (!near) continue;
            runs[0] = {u0, u1, near};
            nruns = 1;
        } else if (nruns > 1) {
            int merged = 0;
            for (int q = 1; q < nruns; ++q) {
                if (runs[q].i0 <= runs[merged].i1 + 4) {
                    runs[merged].i1 = std::max(runs[merged].i1, runs[q].i1);
                    runs[merged].segs |= runs[q].segs;
                } else {
                    runs[++merged] = runs[q];
                }
            }
            nruns = merged + 1;
        }
        uint32_t* const line = row(bits, bytesPerLine, j);
        for (int q = 0; q < nruns; ++q) {
            const Run run = runs[q];
            group.i0 = run.i0;
            group.i1 = run.i1;
            group.rows = rows;
            group.line = line;
            int nnear = 0;
            for (unsigned b = run.segs; b; b &= b - 1, ++nnear) {
                const FewSegment& f = seg[__builtin_ctz(b)];
                group.ux[nnear] = f.ux;
                group.uy[nnear] = f.uy;
                group.len[nnear] = f.len;
                group.s0[nnear] = top * f.uy + f.k1;
                group.c0[nnear] = f.k2 - top * f.ux;
            }
            group.count = nnear;
            const bool across = nnear == 1 && top >= seg[__builtin_ctz(run.segs)].midLo &&
                                last <= seg[__builtin_ctz(run.segs)].midHi;
            groups(group, across);
        }
    }
}

} // namespace

// A short polyline (a dash, a mark's outline, a box) drawn in one go: per row, the pixels that may hold
// coverage, and for each of them the nearest of the segments near the row, its coverage blended into the
// image at once. No pixel is blended twice, and nothing passes through the mask.
void StrokeRaster::strokeFew(const QPointF* pts, int n, bool closed, const QRect& area) {
    const int segments = closed ? n : n - 1;
    FewSegment seg[kFewSegments];
    int count = 0;
    const double radius = radius_, margin = radius + 2;
    for (int k = 0; k < segments; ++k) {
        double ax = pts[k].x(), ay = pts[k].y(), bx = pts[(k + 1) % n].x(), by = pts[(k + 1) % n].y();
        // Cut to the area and a margin: a pixel in the area whose nearest point lies beyond it has none.
        const double x0 = area.left() - margin, y0 = area.top() - margin, x1 = area.right() + 1 + margin,
                     y1 = area.bottom() + 1 + margin;
        const bool inside = std::min(ax, bx) >= x0 && std::max(ax, bx) <= x1 && std::min(ay, by) >= y0 &&
                            std::max(ay, by) <= y1;
        if (!inside && !clipSegment(ax, ay, bx, by, x0, y0, x1, y1)) continue;
        const double dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
        const double ux = len > 1e-9 ? dx / len : 1, uy = len > 1e-9 ? dy / len : 0;
        FewSegment& g = seg[count++];
        g.rowLo = float(std::min(ay, by) - radius);
        g.midLo = float(std::min(ay, by) + radius);
        g.midHi = float(std::max(ay, by) - radius);
        g.rowHi = float(std::max(ay, by) + radius);
        g.colLo = float(std::min(ax, bx) - radius);
        g.colHi = float(std::max(ax, bx) + radius);
        g.ax = float(ax);
        g.ay = float(ay);
        // Every point of the capsule lies within the radius of the segment's line: across a row, between
        // ax + (y - ay) dx / dy -+ r len / |dy|. A nearly level segment is bounded by its columns only.
        const bool acrossLine = len > 1e-9 && std::fabs(uy) > 1e-3;
        g.lineX = acrossLine ? float(dx / dy) : 0.0f;
        g.lineHalf = acrossLine ? float(radius / std::fabs(uy)) : float(kInf);
        g.ux = float(ux);
        g.uy = float(uy);
        g.len = len > 1e-9 ? float(len) : 0.0f;
        g.k1 = float(-(ax * ux + ay * uy));
        g.k2 = float(ay * ux - ax * uy);
    }
    if (count == 0) return;
    // A wide outline (a large box) has long gaps between its runs on a row: those go separately.
    if (area.width() > 48)
        fewRows<true>(seg, count, area, rowsTop_, rowsBottom_, bits_, bytesPerLine_, src_, float(radius));
    else
        fewRows<false>(seg, count, area, rowsTop_, rowsBottom_, bits_, bytesPerLine_, src_, float(radius));
}

// The capsule of the stroke's radius around the segment a-b: per row a run of pixels that holds its part
// of the capsule, each pixel's coverage from its distance to the segment, kept where it is more than the
// mask holds. A segment joined to the one before leaves out the rows that only its round start would
// reach: the end of the one before covers them.
double StrokeRaster::segment(double ax, double ay, double bx, double by, const QRect& band, bool joined) {
    const double radius = radius_;
    const int rowsTop = rowsTop_, rowsBottom = rowsBottom_;
    const double length = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    // Only the part near the band matters; what lies farther than the radius from it is cut away, which
    // also keeps the numbers below small.
    const double margin = radius + 2;
    if (std::max(ay, by) + margin < std::max(band.top(), rowsTop) ||
        std::min(ay, by) - margin > std::min(band.bottom(), rowsBottom) + 1)
        return length;
    // A segment inside the box is left as it is: only the few that leave it are cut.
    const double x0 = band.left() - margin, y0 = band.top() - margin, x1 = band.right() + 1 + margin,
                 y1 = band.bottom() + 1 + margin;
    const bool inside =
        std::min(ax, bx) >= x0 && std::max(ax, bx) <= x1 && std::min(ay, by) >= y0 && std::max(ay, by) <= y1;
    if (!inside && !clipSegment(ax, ay, bx, by, x0, y0, x1, y1)) return length;
    const double dx = bx - ax, dy = by - ay;
    double len = inside ? length : std::sqrt(dx * dx + dy * dy), ux = 1, uy = 0;
    if (len > 1e-9) {
        ux = dx / len;
        uy = dy / len;
    } else {
        len = 0;
        joined = false;
    }
    const double start = joined ? radius * std::fabs(ux) : radius; // how far up and down the start reaches
    int j0 = 0, j1 = 0;
    if (!centres(std::min(ay - start, by - radius), std::max(ay + start, by + radius), band.top(),
                 band.bottom(), j0, j1))
        return length;
    const float fr = float(radius), fl = float(len), fux = float(ux), fuy = float(uy), fax = float(ax),
                fay = float(ay);
    const float ylo = float(std::min(ay, by)), yhi = float(std::max(ay, by));
    const float xlo = float(std::min(ax, bx)), xhi = float(std::max(ax, bx));
    const bool level = std::fabs(dy) < 1e-6;
    const float slope = level ? 0.0f : float(dx / dy);
    // Every point of the capsule lies within the radius of the segment's line: across a row, between
    // ax + (ry ux -+ r) / uy.
    const bool acrossLine = std::fabs(uy) > 1e-3;
    const float lineX = acrossLine ? float(ux / uy) : 0.0f,
                lineHalf = acrossLine ? float(radius / std::fabs(uy)) : 0.0f;
    const int left = band.left(), right = band.right(), top = maskTop_;
    const ptrdiff_t stride = maskStride_;
    constexpr float bias = 65536; // keeps the values positive, so that truncation floors them
    uint8_t* const mask = mask_.data() - ptrdiff_t(left);
    // The runs go straight into the array, which is made large enough first.
    size_t count = spanCount_;
    const size_t rows = size_t(j1 - j0 + 1);
    if (spans_.size() < count + rows) spans_.resize(std::max(2 * spans_.size(), count + rows));
    Span* const spans = spans_.data();
    // In the middle rows, whose whole height lies between the ends, the nearest point of the segment
    // to every pixel near it is on the segment: the distance is the distance across.
    int m0 = j1 + 1, m1 = j1;
    if (acrossLine && !level) {
        m0 = ceilInt(double(ylo) + radius - 0.5);
        m1 = floorInt(double(yhi) - radius - 0.5);
    }
    {
        // The mask's rows for the segment are asked for before they are wanted: most are not in the cache.
        const int c0 = std::max(left, floorInt(xlo - fr));
        const int c1 = std::min(right, ceilInt(xhi + fr));
        if (c0 <= c1)
            for (int k = std::max(j0, top); k <= std::min(j1, std::max(j0, top) + 63); ++k) {
                prefetch(mask + (k - top) * stride + c0);
                prefetch(mask + (k - top) * stride + c1);
            }
    }
    // Steep segments go four rows at a time (two, one at the end): one run across them, which is hardly
    // wider than each.
    constexpr int ahead = 8;
    const ptrdiff_t aheadX = ptrdiff_t(std::clamp(ahead * lineX, -64.0f, 64.0f));
    const bool pairs = std::fabs(dx) <= std::fabs(dy);
    // What stays the same for every run of the segment.
    CoverRun run{nullptr, stride, 0, 0, 0, 0, fux, fuy, fuy, -fux, fl, fr};
    const auto coverRows = active->coverRows;
    // Only the runs that reach the rows drawn, the runs the same as when all are.
    int j = j0;
    if (pairs)
        while (j + 3 <= j1 && j + 3 < rowsTop) j += 4;
    else
        j = std::max(j, std::min(rowsTop, j1 + 1));
    for (const int jEnd = std::min(j1, rowsBottom); j <= jEnd;) {
        const int rows = pairs && j + 3 <= j1 ? 4 : pairs && j < j1 ? 2 : 1;
        const int last = j + rows - 1;
        if (last < rowsTop) {
            j = last + 1;
            continue;
        }
        const float py = float(j) + 0.5f, ry = py - fay, below = float(rows - 1);
        const bool middle = j >= m0 && last <= m1;
        // Across: the part of the segment within a radius of the rows, widened by the radius, and no
        // farther from the line than the radius.
        const float mid0 = fax + ry * lineX, mid1 = mid0 + below * lineX;
        float lo = std::min(mid0, mid1) - lineHalf, hi = std::max(mid0, mid1) + lineHalf;
        if (!middle) {
            float slo = xlo, shi = xhi;
            if (!level) {
                const float xa = fax + (std::max(py - fr, ylo) - fay) * slope;
                const float xb = fax + (std::min(py + below + fr, yhi) - fay) * slope;
                slo = std::min(xa, xb);
                shi = std::max(xa, xb);
            }
            if (acrossLine) {
                lo = std::max(lo, slo - fr);
                hi = std::min(hi, shi + fr);
            } else {
                lo = slo - fr;
                hi = shi + fr;
            }
        }
        // The pixel centres in [lo, hi].
        const int i0 = std::max(left, int(lo + (bias - 0.5f)) - int(bias) + 1);
        const int i1 = std::min(right, int(hi + (bias - 0.5f)) - int(bias));
        if (i0 <= i1) {
            // Along the run the position along the segment grows by ux and the distance across by uy;
            // a row down, by uy and -ux.
            const float rx = float(i0) + 0.5f - fax;
            const float s0 = rx * fux + ry * fuy, c0 = rx * fuy - ry * fux;
            run.m = mask + (j - top) * stride + i0;
            run.n = i1 - i0 + 1;
            run.room = right - i0 + 1;
            run.s = s0;
            run.c = c0;
            // The coverage of the rows to come, asked for in time.
            const ptrdiff_t next = (j - top + ahead) * stride + (i0 - left) + aheadX;
            if (next >= 0 && size_t(next) < mask_.size()) prefetch(mask_.data() + next);
            coverRows(run, rows, middle);
            int k0 = j, k1 = last;
            if (j < rowsTop || last > rowsBottom) [[unlikely]] {
                k0 = std::max(j, rowsTop);
                k1 = std::min(last, rowsBottom);
                strayRows(j, last, k0, k1, i0, i1);
            }
            spans[count++] = {k0, i0, i1, k1 - k0 + 1};
            // The image's pixels are wanted when the runs go in: fetched now, they are at hand then.
            const uchar* line = bits_ + size_t(k0) * bytesPerLine_;
            for (int k = k0; k <= k1; ++k, line += bytesPerLine_) {
                prefetch(line + 4 * size_t(i0));
                prefetch(line + 4 * size_t(i1));
            }
        }
        j = last + 1;
    }
    spanCount_ = count;
    return length;
}

// The rows of a run of rows j .. last beyond those drawn (k0 .. k1), whose mask is cleared at the end.
void StrokeRaster::strayRows(int j, int last, int k0, int k1, int i0, int i1) {
    for (int k = j; k <= last; ++k)
        if (k < k0 || k > k1) stray_.push_back({k, i0, i1, 1});
}

// Blends the colour into every pixel of the recorded runs by the mask, and clears the mask behind it.
void StrokeRaster::composite(const QRect& band, QRgb color, size_t first, size_t end) {
    if (end <= first) return;
    active->blendMask({spans_.data() + first, end - first, bits_, bytesPerLine_, mask_.data(), maskStride_,
                       band.left(), maskTop_, band.right()},
                      color);
}

void StrokeRaster::thinLine(QImage& image, const QRect& clip, const QPointF* pts, int n, bool closed,
                            QRgb color) {
    if (n < 2 || !handles(image)) return;
    const QRect limit = clip.intersected(image.rect());
    if (limit.isEmpty()) return;
    const uint32_t src = color | 0xff000000u;
    uchar* bits = image.bits();
    const size_t bytesPerLine = size_t(image.bytesPerLine());
    double minX, minY, maxX, maxY;
    extent(pts, n, minX, minY, maxX, maxY);
    if (!(minX <= maxX && minY <= maxY) || (minX == maxX && minY == maxY)) return; // nothing, or no length
    const int l = int(std::max(double(limit.left()), std::floor(minX - 1))),
              r = int(std::min(double(limit.right()), std::ceil(maxX + 1))),
              t = int(std::max(double(limit.top()), std::floor(minY - 1))),
              b = int(std::min(double(limit.bottom()), std::ceil(maxY + 1)));
    if (l > r || t > b) return;
    prefetchRows(bits, bytesPerLine, l, r, t, std::min(b, t + 63));
    // One pixel at (i, j) by coverage a, if it lies in the clip.
    auto plot = [&](int i, int j, double a) {
        if (i < limit.left() || i > limit.right() || j < limit.top() || j > limit.bottom() || j < rowsTop_ ||
            j > rowsBottom_)
            return;
        put(row(bits, bytesPerLine, j) + i, src, int(a * 255 + 0.5));
    };
    const int segments = closed ? n : n - 1;
    for (int k = 0; k < segments; ++k) {
        const QPointF a = pts[k], e = pts[(k + 1) % n];
        const bool lastOne = !closed && k == segments - 1;
        const double dx = e.x() - a.x(), dy = e.y() - a.y();
        if (dx == 0 && dy == 0) continue;
        // A segment whose pixels all lie outside the rows drawn (they reach a pixel beyond its ends).
        if (std::max(a.y(), e.y()) + 2 < rowsTop_ || std::min(a.y(), e.y()) - 2 > rowsBottom_ + 1) continue;
        const bool flat = std::fabs(dx) >= std::fabs(dy);
        // Along the major axis u the line runs from u0 to u1; across it, v = v0 + (u - u0) slope.
        const double u0 = flat ? a.x() : a.y(), u1 = flat ? e.x() : e.y();
        const double v0 = flat ? a.y() : a.x(), slope = flat ? dy / dx : dx / dy;
        if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) || !std::isfinite(slope)) continue;
        // The columns (rows) whose centres lie from the start up to the end, the end left out but for the
        // last segment of an open line.
        const int dir = u1 > u0 ? 1 : -1;
        int first = dir > 0 ? int(std::ceil(u0 - 0.5)) : int(std::floor(u0 - 0.5));
        int last = dir > 0 ? int(std::floor(u1 - 0.5)) : int(std::ceil(u1 - 0.5));
        if (!lastOne && double(last) + 0.5 == u1) last -= dir;
        const int lo = flat ? limit.left() : std::max(limit.top(), rowsTop_),
                  hi = flat ? limit.right() : std::min(limit.bottom(), rowsBottom_);
        if (dir > 0) {
            first = std::max(first, lo);
            last = std::min(last, hi);
        } else {
            first = std::min(first, hi);
            last = std::max(last, lo);
        }
        if ((last - first) * dir < 0) continue;
        for (int u = first;; u += dir) {
            const double v = std::clamp(v0 + (u + 0.5 - u0) * slope - 0.5, -1e6, 1e6);
            const double fv = std::floor(v);
            const int w = int(fv);
            const double f = v - fv;
            if (flat) {
                plot(u, w, 1 - f);
                plot(u, w + 1, f);
            } else {
                plot(w, u, 1 - f);
                plot(w + 1, u, f);
            }
            if (u == last) break;
        }
    }
}

void StrokeRaster::fillRect(QImage& image, const QRect& clip, const QRectF& box, QRgb color) {
    if (!handles(image) || !(box.width() > 0) || !(box.height() > 0)) return;
    const QRect limit = clip.intersected(image.rect());
    int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
    // Cells that the box touches at all.
    auto cells = [](double lo, double hi, int first, int last, int& c0, int& c1) {
        lo = std::max(lo, double(first));
        hi = std::min(hi, double(last) + 1);
        if (!(lo < hi)) return false;
        c0 = int(std::floor(lo));
        c1 = std::min(last, int(std::ceil(hi)) - 1);
        return c0 <= c1;
    };
    if (limit.isEmpty() || !cells(box.left(), box.right(), limit.left(), limit.right(), i0, i1) ||
        !cells(box.top(), box.bottom(), limit.top(), limit.bottom(), j0, j1))
        return;
    const uint32_t src = color | 0xff000000u;
    uchar* bits = image.bits();
    const size_t bytesPerLine = size_t(image.bytesPerLine());
    const double first = overlap(i0, box.left(), box.right()), last = overlap(i1, box.left(), box.right());
    for (int j = std::max(j0, rowsTop_); j <= std::min(j1, rowsBottom_); ++j) {
        const double cy = overlap(j, box.top(), box.bottom());
        uint32_t* px = row(bits, bytesPerLine, j);
        put(px + i0, src, int(first * cy * 255 + 0.5));
        if (i1 > i0) {
            const int a = int(cy * 255 + 0.5);
            if (a >= 255)
                active->fillPixels(px + i0 + 1, px + i1, src);
            else
                for (int i = i0 + 1; i < i1; ++i) put(px + i, src, a);
            put(px + i1, src, int(last * cy * 255 + 0.5));
        }
    }
}

bool StrokeRaster::ellipseFits(const QRectF& box) { return box.width() >= 2 && box.height() >= 2; }

bool StrokeRaster::ellipse(QImage& image, const QRect& clip, const QRectF& box, double penWidth, QRgb pen,
                           bool filled, QRgb brush) {
    const double cx = box.center().x(), cy = box.center().y(), a = box.width() / 2, b = box.height() / 2;
    if (!handles(image) || !ellipseFits(box)) return false;
    const QRect limit = clip.intersected(image.rect());
    if (limit.isEmpty()) return true;
    const bool stroked = penWidth > 0;
    // Pixels up to reach from the outline have some coverage: half a pixel for the fill's edge, half
    // the pen width more for the pen.
    const double half = stroked ? penWidth / 2 : 0, reach = half + 0.5;
    int j0 = 0, j1 = 0;
    if (!centres(cy - b - reach, cy + b + reach, limit.top(), limit.bottom(), j0, j1)) return true;
    j0 = std::max(j0, rowsTop_);
    j1 = std::min(j1, rowsBottom_);
    const uint32_t penSrc = pen | 0xff000000u, brushSrc = brush | 0xff000000u;
    uchar* bits = image.bits();
    const size_t bytesPerLine = size_t(image.bytesPerLine());
    const double ia2 = 1 / (a * a), ib2 = 1 / (b * b);
    const bool circle = std::fabs(a - b) < 1e-9;
    auto halfWidth = [&](double q) { // of the ellipse at height q from its centre
        const double t = q / b;
        return t >= 1 ? -1.0 : a * std::sqrt(1 - t * t);
    };
    for (int j = j0; j <= j1; ++j) {
        const double q = j + 0.5 - cy, aq = std::fabs(q);
        // A point within reach of the outline is within reach across of the outline's run at a height
        // up to reach nearer the middle; deeper inside than the run at reach farther out, none is.
        const double outer = halfWidth(std::max(0.0, aq - reach)) + reach;
        const double inner = halfWidth(aq + reach) - reach - 1;
        int i0 = 0, i1 = 0;
        if (outer <= 0 || !centres(cx - outer, cx + outer, limit.left(), limit.right(), i0, i1)) continue;
        uint32_t* px = row(bits, bytesPerLine, j);
        for (int i = i0; i <= i1; ++i) {
            const double p = i + 0.5 - cx;
            if (inner > 0 && std::fabs(p) < inner) {
                // The middle of the run holds only the brush.
                const int last = std::min(i1, int(std::floor(cx + inner - 0.5)));
                if (last >= i) {
                    if (filled) active->fillPixels(px + i, px + last + 1, brushSrc);
                    i = last;
                    continue;
                }
            }
            // Distance to the outline, negative inside: exact for a circle, and for an ellipse nearly so
            // close to it, (k0 - 1) k0 / k1.
            double d;
            if (circle) {
                d = std::sqrt(p * p + q * q) - a;
            } else {
                const double k0 = std::sqrt(p * p * ia2 + q * q * ib2);
                const double k1 = std::sqrt(p * p * ia2 * ia2 + q * q * ib2 * ib2);
                d = k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(a, b);
            }
            if (filled) put(px + i, brushSrc, int(std::clamp(0.5 - d, 0.0, 1.0) * 255 + 0.5));
            if (stroked) put(px + i, penSrc, int(std::clamp(reach - std::fabs(d), 0.0, 1.0) * 255 + 0.5));
        }
    }
    return true;
}

bool StrokeRaster::convex(const QPointF* pts, int n) {
    if (n < 3 || n > kMaxConvex) return false;
    // Convex: every turn the same way, and the outline going round once (its direction across changes
    // sign twice at most), which a star drawn in one line does not.
    double turn = 0;
    int flips = 0, lastSign = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& a = pts[i];
        const QPointF& b = pts[(i + 1) % n];
        const QPointF& c = pts[(i + 2) % n];
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        if (cross != 0) {
            if (turn != 0 && (cross > 0) != (turn > 0)) return false;
            turn = cross;
        }
        const double dx = b.x() - a.x();
        if (dx != 0) {
            const int sign = dx > 0 ? 1 : -1;
            if (lastSign && sign != lastSign) ++flips;
            lastSign = sign;
        }
    }
    return flips <= 2;
}

bool StrokeRaster::fillConvex(QImage& image, const QRect& clip, const QPointF* pts, int n, QRgb color) {
    if (!handles(image) || !convex(pts, n)) return false;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& a = pts[i];
        const QPointF& b = pts[(i + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    if (std::fabs(area) < 1e-9) return true; // no inside
    // Each edge as a line a x + b y + c = 0 with (a, b) a unit normal pointing out: the signed distance
    // of a point from the shape is, close to the outline, the largest of its distances from the lines.
    const double orient = area > 0 ? 1 : -1;
    float ea[kMaxConvex], eb[kMaxConvex], ec[kMaxConvex], inv[kMaxConvex];
    int edges = 0;
    double minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
    for (int i = 0; i < n; ++i) {
        const QPointF& p = pts[i];
        const QPointF& q = pts[(i + 1) % n];
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
        const double dx = q.x() - p.x(), dy = q.y() - p.y(), len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-9) continue;
        const double nx = orient * dy / len, ny = -orient * dx / len;
        ea[edges] = float(nx);
        eb[edges] = float(ny);
        ec[edges] = float(-(nx * p.x() + ny * p.y()));
        inv[edges] = std::fabs(nx) < 1e-6 ? 0.0f : float(1 / nx);
        ++edges;
    }
    const QRect limit = clip.intersected(image.rect());
    int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
    if (limit.isEmpty() || !centres(minX - 0.5, maxX + 0.5, limit.left(), limit.right(), i0, i1) ||
        !centres(minY - 0.5, maxY + 0.5, limit.top(), limit.bottom(), j0, j1))
        return true;
    const uint32_t src = color | 0xff000000u;
    uchar* bits = image.bits();
    const size_t bytesPerLine = size_t(image.bytesPerLine());
    for (int j = std::max(j0, rowsTop_); j <= std::min(j1, rowsBottom_); ++j) {
        const float y = float(j) + 0.5f;
        // Across the row: where some edge pixel may be (distance below half a pixel from every line) and
        // where all pixels are whole (distance beyond half a pixel inside every line).
        float outLo = float(i0), outHi = float(i1) + 1, inLo = outLo, inHi = outHi;
        for (int k = 0; k < edges; ++k) {
            const float base = eb[k] * y + ec[k];
            if (inv[k] == 0) {
                if (base >= 0.5f) outHi = -1;
                if (base > -0.5f) inHi = -1;
            } else if (inv[k] > 0) {
                outHi = std::min(outHi, (0.5f - base) * inv[k]);
                inHi = std::min(inHi, (-0.5f - base) * inv[k]);
            } else {
                outLo = std::max(outLo, (0.5f - base) * inv[k]);
                inLo = std::max(inLo, (-0.5f - base) * inv[k]);
            }
        }
        if (!(outLo < outHi)) continue;
        const int a0 = std::max(i0, int(std::floor(outLo - 0.5f))),
                  a1 = std::min(i1, int(std::ceil(outHi - 0.5f)));
        int f0 = a1 + 1, f1 = a1; // the whole pixels, if any
        if (inLo < inHi) {
            f0 = std::max(a0, int(std::ceil(inLo - 0.5f)));
            f1 = std::min(a1, int(std::floor(inHi - 0.5f)));
            if (f0 > f1) {
                f0 = a1 + 1;
                f1 = a1;
            }
        }
        uint32_t* px = row(bits, bytesPerLine, j);
        const float x0 = float(a0) + 0.5f;
        for (int i = a0; i <= a1; ++i) {
            if (i == f0) {
                active->fillPixels(px + f0, px + f1 + 1, src);
                i = f1;
                continue;
            }
            const float x = x0 + float(i - a0);
            float d = -kInf;
            for (int k = 0; k < edges; ++k) d = std::max(d, ea[k] * x + eb[k] * y + ec[k]);
            put(px + i, src, int(std::clamp(0.5f - d, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
    return true;
}

} // namespace zp
