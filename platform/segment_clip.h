// Cutting a line segment to an upright box.
#pragma once
#include <algorithm>

namespace zp {

// Cuts the segment a-b to the box [x0, x1] x [y0, y1], keeping the part inside (Liang-Barsky); false when
// none is. An end inside the box stays exactly as it was.
inline bool clipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1,
                        double y1) {
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    auto edge = [&](double p, double q) { // p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, ax - x0) || !edge(dx, x1 - ax) || !edge(-dy, ay - y0) || !edge(dy, y1 - ay)) return false;
    if (t1 < 1) {
        bx = ax + dx * t1;
        by = ay + dy * t1;
    }
    if (t0 > 0) {
        ax += dx * t0;
        ay += dy * t0;
    }
    return true;
}

} // namespace zp
