// Antialiased drawing of wide round pens and plain fills straight into a 32-bit image, for the raster
// device. The stroke of a polyline is the set of points within half the pen width of it, so joins and
// caps come out round as with a geometric pen; each pixel's coverage is that of the whole stroke
// (the nearest segment decides), and each pixel is blended once.
#pragma once
#include <QImage>
#include <QPointF>

#include <QRect>
#include <QRectF>
#include <limits>

#include "stroke_kernels.h"

#include <cstdint>
#include <vector>

namespace zp {

class StrokeRaster {
public:
    // The pixel kernels by how many pixels they take at a time: 1 (plain), 4 (SSE2) or 8 (AVX2). The
    // widest the processor has is the default; the tests draw with each. False, changing nothing, for
    // a set this processor lacks.
    static bool useLanes(int lanes);
    // Whether this image takes direct drawing (opaque colour blended into 32-bit pixels).
    static bool handles(const QImage& image);

    // Coordinates are device pixels: pixel (x, y) covers [x, x + 1) x [y, y + 1). Nothing lands outside
    // clip, which must lie within the image.

    // Only rows top .. bottom are drawn from now on, each exactly as when all are: a page is painted a
    // band of rows at a time with the same calls. Bands whose tops are multiples of four cost least.
    void setRows(int top, int bottom) {
        rowsTop_ = top;
        rowsBottom_ = bottom;
    }

    // The polyline through n points, closed back to the first when asked, with a pen of the given width.
    void stroke(QImage& image, const QRect& clip, const QPointF* pts, int n, bool closed, double width,
                QRgb color);
    // The polyline through n points, closed back to the first when asked, one pixel wide: each column of
    // a flat segment (row of a steep one) holds one pixel's worth of ink, split between the two pixels
    // nearest the line. Each segment leaves its last column (row) to the next, which starts there.
    void thinLine(QImage& image, const QRect& clip, const QPointF* pts, int n, bool closed, QRgb color);
    // The box filled, its edge pixels by the part of them it covers.
    void fillRect(QImage& image, const QRect& clip, const QRectF& box, QRgb color);
    // The ellipse inscribed in box, filled with the brush when asked, and its outline drawn with a pen of
    // the given width unless that is 0; edge pixels by their coverage, close to exact. False, drawing
    // nothing, for an ellipse less than two pixels across either way.
    bool ellipse(QImage& image, const QRect& clip, const QRectF& box, double penWidth, QRgb pen, bool filled,
                 QRgb brush);
    static bool ellipseFits(const QRectF& box);

    // A convex polygon of up to kMaxConvex corners filled, edge pixels by their coverage. False, drawing
    // nothing, for any other polygon.
    static constexpr int kMaxConvex = 16;
    static bool convex(const QPointF* pts, int n);
    bool fillConvex(QImage& image, const QRect& clip, const QPointF* pts, int n, QRgb color);

private:
    using Span = strokepx::MaskRun;
    struct Waiting {
        size_t end;    // of the segment's runs in spans_
        double length; // of the segment
    };
    // Polylines of up to this many segments are drawn in one go, straight into the image.
    static constexpr int kFewSegments = 8;
    void strokeFew(const QPointF* pts, int n, bool closed, const QRect& area);
    // Returns the segment's length.
    double segment(double ax, double ay, double bx, double by, const QRect& band, bool joined);
    void composite(const QRect& band, QRgb color, size_t first, size_t end);
    void strayRows(int j, int last, int k0, int k1, int i0, int i1);

    // The rows drawn (setRows), and those of a band that the mask holds: the band's, or those drawn and
    // the three beyond them either way that a run of four rows may reach.
    int rowsTop_ = std::numeric_limits<int>::min() / 2, rowsBottom_ = std::numeric_limits<int>::max() / 2;
    int maskTop_ = 0;
    std::vector<Span> stray_;   // runs of the mask beyond the rows drawn, cleared at the band's end
    std::vector<uint8_t> mask_; // one byte per pixel of the band; all zero between strokes
    int maskStride_ = 0;
    std::vector<Span> spans_; // the runs of the band that hold coverage: the first spanCount_
    size_t spanCount_ = 0;
    std::vector<Waiting> waiting_; // segments whose runs are not yet in the image
    uchar* bits_ = nullptr;        // of the image being drawn on
    size_t bytesPerLine_ = 0;
    uint32_t src_ = 0;  // the stroke's colour as a pixel
    double radius_ = 0; // of the stroke being drawn: half the pen width and half a pixel
};

} // namespace zp
