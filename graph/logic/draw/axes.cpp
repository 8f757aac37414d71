/*
 * Turns the tick and grid settings of a document into lines and numbers on a RedrawTarget.
 * Generators first list values in scale units; the axis maps turn these into millimetres and the
 * target into device positions, and values without a finite position are not drawn. One
 * TickPainter serves a whole drawAxes call and carries the single-zero state: the main axes leave
 * out their 0 while it is set, and the zero is drawn after the axes. tickNumberTexts picks its
 * values as the painter does but draws nothing, so the two must change together.
 */
#include "draw/axes.h"

#include "cp932.h"
#include "draw/redraw_target.h"
#include "model/number_text.h"
#include "zepbind.h"

#include <algorithm>
#include <cmath>

namespace zl {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr double kGridLineMm = 0.2;

// Calls f(v) for v = s, s + p, s + 2p, ... while v does not pass e + slack * p. A pitch of 0 gives s
// alone (when it does not lie beyond e), where stepping would never end.
template <class F> void stepRange(double s, double e, double p, double slack, F&& f) {
    if (!std::isfinite(s) || !std::isfinite(e) || !std::isfinite(p)) return;
    // The slack lets the last tick survive rounding: s = 0, e = 1, p = 0.1 and slack 0.01 put the
    // limit at 1.001. A negative pitch moves it below e, to suit the downward test in the loop.
    double end = e + slack * p;
    if (p == 0) {
        if (s <= end) f(s);
        return;
    }
    for (int k = 0; k < kMaxTicksPerClass; ++k) {
        // Multiplying by k, rather than adding p each time, keeps rounding errors from piling up
        // over a long range.
        double v = s + k * p;
        if (p > 0 ? v > end : v < end) break;
        f(v);
    }
}

// s = m x 10^n with 1 <= |m| < 10; 0 gives n = 0, m = 0.
void splitDecimal(double s, int& n, double& m) {
    // log10 has no finite result for 0, so such input leaves before it. Otherwise 250 gives n = 2,
    // m = 2.5, and a negative s keeps its sign in m.
    if (s == 0 || !std::isfinite(s)) {
        n = 0;
        m = 0;
        return;
    }
    n = int(std::floor(std::log10(std::fabs(s))));
    m = s / std::pow(10.0, n);
    // log10 may land one off at exact powers of ten.
    if (std::fabs(m) >= 10) {
        ++n;
        m /= 10;
    } else if (std::fabs(m) < 1) {
        --n;
        m *= 10;
    }
}

double nearestWhole(double m) { return std::trunc(m + 0.5); }

} // namespace

std::vector<double> linearTickValues(double s, double e, double p, int16_t scaleType,
                                     const TickStretch& stretch) {
    std::vector<double> values;
    auto add = [&](double v) {
        if (scaleType == kScaleReciprocal && v <= 0) return;
        values.push_back(v);
    };
    if (scaleType != kScalePartial) {
        stepRange(s, e, p, 0.01, add);
        return values;
    }
    // Outside the stretch the ordinary pitch holds, both ends included. An extra end tick arrives
    // with s == e and must stay even when it lies inside the stretch.
    stepRange(s, e, p, 0.01, [&](double v) {
        if (v <= stretch.q1 || v >= stretch.q2 || s == e) add(v);
    });
    // Inside, the pitch is divided and counted from q1, not from s: p = 2 with divisor 4 between 4
    // and 6 gives 4, 4.5, 5, 5.5, 6. A divisor of 0 adds no inner ticks.
    if (stretch.divisor != 0) {
        double step = std::fabs(p / stretch.divisor);
        // The inner step is positive even when the range falls, so the bounds are put in rising
        // order here.
        double lo = p < 0 ? e : s, hi = p < 0 ? s : e;
        // A sliver of the inner pitch keeps the ends of the range from falling out by rounding.
        double tol = 1e-4 * step;
        stepRange(stretch.q1, stretch.q2, step, 0.01, [&](double v) {
            if (v >= lo - tol && v <= hi + tol) add(v);
        });
    }
    return values;
}

std::vector<double> logTickValues(double s, double e, double p) {
    std::vector<double> values;
    if (!std::isfinite(s) || !std::isfinite(e) || !std::isfinite(p)) return values;
    int n;
    double m;
    splitDecimal(s, n, m);
    // The run starts on a whole mantissa: s = 0.024 starts at 0.02, while s = 9.6 rounds to 10 and
    // is carried to 1 in the next decade.
    m = nearestWhole(m);
    if (m == 10) {
        ++n;
        m = 1;
    }
    double q;
    // splitDecimal gives mantissa 1 for both 1 and 10, so a pitch of 10 needs its own case to mean
    // decades only.
    if (p == 10) {
        q = 10;
    } else {
        int np;
        double mp;
        splitDecimal(p, np, mp);
        q = nearestWhole(std::clamp(mp, 1.0, 10.0));
    }
    // Each round moves m up to the next mantissa that q allows, or into the next decade. From 1, q
    // = 1 gives 1, 2, 3 up to 9, then 10; q = 2 gives 1, 2, 5, 10; q = 3 to 5 gives 1, q, 10; a
    // larger q gives decades alone.
    for (int k = 0; k < kMaxTicksPerClass; ++k) {
        if (q <= 1) {
            if (m >= 10) {
                ++n;
                m = 1;
            }
        } else if (q <= 2) {
            if (m == 1) {
            } else if (m <= 2) {
                m = 2;
            } else if (m <= 5) {
                m = 5;
            } else {
                ++n;
                m = 1;
            }
        } else if (q <= 5) {
            if (m == 1) {
            } else if (m <= q) {
                m = q;
            } else {
                ++n;
                m = 1;
            }
        } else if (m > 1) {
            ++n;
            m = 1;
        }
        double v = std::pow(10.0, n) * m;
        // A range of one point yields s itself, so an end tick at 2.4 is not moved to 2. Otherwise
        // the margin of 0.1 percent keeps a last value that pow puts just above e.
        if (s == e)
            v = s;
        else if (v > 1.001 * e)
            break;
        values.push_back(v);
        m += 1;
        if (s == e) break;
    }
    return values;
}

int16_t alignedDecimals(double s, double e, double p) {
    int16_t decimals = 0;
    // The largest count wins, so ticks at 0, 0.5 and 1 share one decimal.
    stepRange(s, e, p, 0.1, [&](double v) {
        int16_t integer = 0, dec = 0;
        zb::getdigitn(zb::float2double(float(v), 5), &integer, &dec);
        decimals = std::max(decimals, dec);
    });
    return decimals;
}

std::string tickNumberText(double v, int16_t scaleType, bool aligned, int16_t decimals) {
    if (scaleType == kScaleLog) return generalNumberText(float(v));
    char buf[128] = {};
    // Stepping can leave a residue near zero, as -0.3 + 3 x 0.1 does. It is written as 0, or as
    // 0.00 with two aligned decimals.
    if (std::fabs(v) < 0.000001) {
        std::string zero = "0";
        if (aligned && decimals > 0) zero += "." + std::string(size_t(decimals), '0');
        return zero;
    }
    if (aligned)
        zb::digitconv(v, decimals, buf);
    else
        zb::float2str(float(v), 5, buf);
    return std::string(buf, strnlen(buf, sizeof buf));
}

bool singleZeroRuleOn(const Document& d) {
    if (d.Opval[kOpvalSingleZero] == 0) return false;
    auto linearish = [](int16_t t) { return t == kScaleLinear || t == kScalePartial; };
    if (!linearish(d.LogMemoriMX) || !linearish(d.LogMemoriMY)) return false;
    if (d.NMCheckMX != 0 || d.NMCheckMY != 0) return false;
    // Here both scales must start at 0 and have a numbered tick there, either from the class range
    // or from the extra tick at the minimum.
    if (d.JikuStyle == 2 || d.JikuStyle == 3) {
        bool xFrom0 = (d.NMemhMX1 == 0 || d.MinMFlagMX == -1) && d.XScalemin == 0;
        bool yFrom0 = (d.NMemhMY1 == 0 || d.MinMFlagMY == -1) && d.YScalemin == 0;
        return xFrom0 && yFrom0;
    }
    // Here the axes must cross at 0, 0 and each numbered range must hold a whole number of
    // pitches: -10 to 10 by 5 is 4 steps and passes, by 3 it is 6.67 and fails.
    if (d.JikuStyle == 8 || d.JikuStyle == 9) {
        if (d.JikuCrossX != 0 || d.JikuCrossY != 0) return false;
        auto whole = [](float s, float e, float p) {
            if (s == e || p == 0) return true;
            double steps = (double(e) - s) / p;
            return std::fabs(steps - std::round(steps)) < 0.00001;
        };
        return whole(d.NMemhMX1, d.NMemhMX2, d.NMemPMX) && whole(d.NMemhMY1, d.NMemhMY2, d.NMemPMY);
    }
    return false;
}

std::string tickNumberFace(float option) {
    // "ＭＳ 明朝" and "ＭＳ ゴシック" in CP932, as written: converting them would load the system's
    // converter module for two constant names.
    static const std::string faces[4] = {"\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9",
                                         "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e",
                                         "Times New Roman", "Arial"};
    // The comparisons are exact, so any value other than 0, 1 or 2 ends at the last face.
    if (option == 0) return faces[0];
    if (option == 1) return faces[1];
    if (option == 2) return faces[2];
    return faces[3];
}

std::vector<std::string> tickNumberTexts(const Document& doc, Axis axis) {
    const AxisFields& f = axisFields(axis);
    const int16_t type = doc.*f.LogMemori;
    const bool aligned = doc.Opval[kOpvalAlignDecimals] == 1;
    std::vector<std::string> texts;
    auto numbers = [&](float s, float e, float p) {
        std::vector<double> values;
        if (type == kScaleLog) {
            values = logTickValues(s, e, p);
        } else {
            const int base = f.parteBase;
            TickStretch stretch{doc.Parte[base + 1], doc.Parte[base + 2], doc.Parte[base + 3]};
            values = linearTickValues(s, e, p, type, stretch);
        }
        // Decimals are aligned over the range of this one call, so an end tick takes its count
        // from its own value alone.
        const int16_t decimals = aligned && type != kScaleLog ? alignedDecimals(s, e, p) : 0;
        for (double v : values) texts.push_back(tickNumberText(v, type, aligned, decimals));
    };
    if (doc.*f.NMCheck != -1) numbers(doc.*f.NMemh1, doc.*f.NMemh2, doc.*f.NMemP);
    // Equal start and end make the generators return that one value. NMCheck is not asked, so the
    // end numbers remain when the class itself is off.
    if (doc.*f.MinMFlag == -1) numbers(doc.*f.scaleMin, doc.*f.scaleMin, doc.*f.NMemP);
    if (doc.*f.MaxMFlag == -1) numbers(doc.*f.scaleMax, doc.*f.scaleMax, doc.*f.NMemP);
    return texts;
}

namespace {

// One pass of the tick drawing: the axes' mappings and device positions, the number font, and the
// single-zero rule while it holds.
class TickPainter {
public:
    // The painter keeps references to the document, target and page, so all three must outlive it.
    TickPainter(const Document& doc, RedrawTarget& target, const PageGeometry& page)
        : doc_(doc), t_(target), page_(page) {
        font_.face = tickNumberFace(doc.Opval[kOpvalNumberFace]);
        font_.style = int16_t(int(doc.Opval[kOpvalNumberStyle]) & 3);
        font_.sizeMm = doc.Opval[kOpvalNumberSize];
        singleZero_ = singleZeroRuleOn(doc);
        const AxisMap mx = axisMap(doc, Axis::MX, page), my = axisMap(doc, Axis::MY, page);
        crossX_ = target.xOf(mx.toMm(doc.JikuCrossX));
        crossY_ = target.yOf(my.toMm(doc.JikuCrossY));
        // A crossing that no position stands for (a logarithmic axis crossed at 0) falls back on the
        // corner of the plot area.
        if (!std::isfinite(crossX_)) crossX_ = target.xOf(page.left);
        if (!std::isfinite(crossY_)) crossY_ = target.yOf(page.bottom);
    }

    double crossX() const { return crossX_; }
    double crossY() const { return crossY_; }

    // The three classes of one axis and its extra ticks at the ends, at the axis's device position c.
    void axis(Axis axis, double c) {
        const AxisFields& f = axisFields(axis);
        const AxisMap map = axisMap(doc_, axis, page_);
        // A check of -1 turns a class off. The end ticks below pass 0 instead, so they are drawn
        // whatever NMCheck holds.
        tickClass(axis, map, kTickNumbered, c, doc_.*f.NMemh1, doc_.*f.NMemh2, doc_.*f.NMemP,
                  doc_.*f.NMCheck);
        tickClass(axis, map, kTickLong, c, doc_.*f.LMemh1, doc_.*f.LMemh2, doc_.*f.LMemP, doc_.*f.LMCheck);
        tickClass(axis, map, kTickShort, c, doc_.*f.SMemh1, doc_.*f.SMemh2, doc_.*f.SMemP, doc_.*f.SMCheck);
        if (doc_.*f.MinMFlag == -1)
            tickClass(axis, map, kTickNumbered, c, doc_.*f.scaleMin, doc_.*f.scaleMin, doc_.*f.NMemP, 0);
        if (doc_.*f.MaxMFlag == -1)
            tickClass(axis, map, kTickNumbered, c, doc_.*f.scaleMax, doc_.*f.scaleMax, doc_.*f.NMemP, 0);
    }

    // The single 0 to the lower left of the origin.
    void singleZero() {
        if (!singleZero_) return;
        // Clearing the flag makes a second call do nothing. It also stops tickClass from leaving
        // out zeros, so this must run after the main axes are drawn.
        singleZero_ = false;
        t_.setPen(kBlack, t_.penWidth(doc_.Opval[kOpvalNumberedTickWidth]));
        const AxisMap mx = axisMap(doc_, Axis::MX, page_), my = axisMap(doc_, Axis::MY, page_);
        double x0 = t_.xOf(mx.toMm(0)), y0 = t_.yOf(my.toMm(0));
        if (!std::isfinite(x0) || !std::isfinite(y0)) return;
        TextExtent ext = t_.measure("0", font_);
        // The text ends half a gap left of the origin: a width of 10 and a gap of 8 units put its
        // left edge at x0 - 14.
        double left = x0 - ext.width - t_.units(doc_.Opval[kOpvalNumberGapX]) / 2.0;
        double top = y0 + t_.units(doc_.Opval[kOpvalNumberGapX]) / 2.0;
        // Ticks that run down from the X axis or left from the Y axis reach towards the digit, so
        // it moves out by their length.
        if (doc_.MemTypeMX == 1) top += t_.units(doc_.Opval[kOpvalNumberedTickLength]);
        if (doc_.MemTypeMY == 1) left -= t_.units(doc_.Opval[kOpvalNumberedTickLength]);
        t_.text(left, top, "0", font_);
    }

private:
    void tickClass(Axis axis, const AxisMap& map, TickClass cls, double c, float s, float e, float p,
                   int16_t check) {
        if (check == -1) return;
        const AxisFields& f = axisFields(axis);
        int16_t type = map.type;
        std::vector<double> values;
        if (type == kScaleLog) {
            values = logTickValues(s, e, p);
        } else {
            int base = f.parteBase;
            TickStretch stretch{doc_.Parte[base + kParteStart], doc_.Parte[base + kParteEnd],
                                doc_.Parte[base + kParteTickFactor]};
            values = linearTickValues(s, e, p, type, stretch);
        }
        if (values.empty()) return;
        bool aligned = doc_.Opval[kOpvalAlignDecimals] == 1;
        int16_t decimals =
            cls == kTickNumbered && aligned && type != kScaleLog ? alignedDecimals(s, e, p) : 0;
        bool horizontal = axis == Axis::MX || axis == Axis::SX;
        bool main = axis == Axis::MX || axis == Axis::MY;
        // The class number is an offset into Opval: the three length entries, and likewise the
        // three widths, must stand together in the order of TickClass.
        int len = t_.units(doc_.Opval[kOpvalNumberedTickLength + cls]);
        bool flipped = doc_.*f.MemType != 0;
        t_.setPen(kBlack, t_.penWidth(doc_.Opval[kOpvalNumberedTickWidth + cls]));
        int16_t cc = deviceCoord(c);
        for (double v : values) {
            double along = horizontal ? t_.xOf(map.toMm(v)) : t_.yOf(map.toMm(v));
            // The scale may have no place for a value; it is skipped before the conversion to a
            // 16-bit coordinate.
            if (!std::isfinite(along)) continue;
            int16_t a = deviceCoord(along);
            // X ticks run up from the axis (MemType 0) or down; Y ticks to the right (0) or left.
            int from, to;
            if (horizontal) {
                // Device y grows downward: with cc = 500 and len = 20 a tick spans 480 to 500, or
                // 500 to 520 when flipped.
                from = flipped ? cc : cc - len;
                to = flipped ? cc + len : cc;
                t_.line(a, from, a, to);
            } else {
                from = flipped ? cc - len : cc;
                to = flipped ? cc : cc + len;
                t_.line(from, a, to, a);
            }
            if (cls != kTickNumbered) continue;
            // Only the number is left out, since the tick line is already drawn. The secondary
            // axes still write their 0.
            if (singleZero_ && main && std::fabs(v) < 0.00001) continue;
            number(axis, v, type, aligned, decimals, a, std::min(from, to), std::max(from, to));
        }
    }

    // The number of a tick at position a along the axis whose ends lie at lo and hi across it.
    void number(Axis axis, double v, int16_t type, bool aligned, int16_t decimals, int a, int lo, int hi) {
        std::string text = tickNumberText(v, type, aligned, decimals);
        TextExtent ext = t_.measure(text, font_);
        double left, top;
        // lo and hi take in the tick itself, so a tick that points towards its number pushes the
        // number outwards. X numbers are centred on the tick below or above it, Y numbers beside
        // it; the default case is SY.
        switch (axis) {
        case Axis::MX:
            left = a - ext.width / 2;
            top = hi + t_.units(doc_.Opval[kOpvalNumberGapX]);
            break;
        case Axis::SX:
            left = a - ext.width / 2;
            top = lo - (t_.units(doc_.Opval[kOpvalNumberGapX]) + ext.height);
            break;
        case Axis::MY:
            left = lo - (ext.width + t_.units(doc_.Opval[kOpvalNumberGapY]));
            top = a - ext.height / 2;
            break;
        default:
            left = hi + t_.units(doc_.Opval[kOpvalNumberGapY]);
            top = a - ext.height / 2;
            break;
        }
        t_.text(left, top, text, font_);
    }

    const Document& doc_;
    RedrawTarget& t_;
    const PageGeometry& page_;
    TextFont font_;
    bool singleZero_ = false;
    double crossX_ = 0, crossY_ = 0;
};

bool framed(int16_t style) { return style == 3 || style == 5 || style == 7 || style == 9; }

} // namespace

void drawAxes(const Document& doc, RedrawTarget& t, const PageGeometry& page) {
    int16_t style = doc.JikuStyle;
    if (style == 10) return;
    TickPainter ticks(doc, t, page);
    int16_t left = t.devX(page.left), right = t.devX(page.right());
    int16_t bottom = t.devY(page.bottom), top = t.devY(page.top());
    int16_t cx = deviceCoord(ticks.crossX()), cy = deviceCoord(ticks.crossY());

    t.setPen(kBlack, t.penWidth(doc.Opval[kOpvalAxisWidth]));
    // Without a frame, style 0 has the X line alone, style 1 the Y line alone, and the rest have
    // both.
    bool xLine = style != 1, yLine = style != 0;
    if (framed(style)) {
        // With a null brush the rectangle draws its outline only and does not fill the plot area.
        t.setNullBrush();
        // The outline is centred on the edges of the plot area, where the ticks stand.
        t.rectangle(left, top, right + 1, bottom + 1);
        // The frame already gives the edges, so lines at the crossing are extras: none for style
        // 3, X for 5, Y for 7, both for 9.
        xLine = style == 5 || style == 9;
        yLine = style == 7 || style == 9;
    }
    if (xLine) t.line(left, cy, right, cy);
    if (yLine) t.line(cx, bottom, cx, top);

    // The ticks get the unrounded crossing and round it with deviceCoord, as was done for cx and
    // cy, so they meet the axis lines exactly.
    if (style >= 0 && style <= 9 && style != 1) ticks.axis(Axis::MX, ticks.crossY());
    if (style >= 1 && style <= 9) ticks.axis(Axis::MY, ticks.crossX());
    if (framed(style)) {
        ticks.axis(Axis::SX, top);
        ticks.axis(Axis::SY, right);
    }
    ticks.singleZero();
    t.setPen(kBlack, 1);
}

namespace {

// Grid positions along one main axis: from the crossing by the pitch up to the maximum and down to the
// minimum, by decades on a logarithmic axis, none on a reciprocal one.
std::vector<double> gridValues(const AxisMap& map, double cross, double pitch) {
    std::vector<double> values;
    // An axis may run backwards with min above max; the loops below need the bounds in rising
    // order.
    double lo = std::min(map.min, map.max), hi = std::max(map.min, map.max);
    if (!std::isfinite(cross) || !std::isfinite(pitch)) return values;
    if (map.type == kScaleReciprocal) return values;
    if (map.type == kScaleLog) {
        if (cross <= 0) return values;
        // The upward run stops short of the maximum: a crossing at 10 on a scale from 1 to 1000
        // gives 10 and 100.
        for (int j = 0; j < kMaxTicksPerClass; ++j) {
            double v = cross * std::pow(10.0, j);
            if (!(v < hi)) break;
            values.push_back(v);
        }
        // The crossing itself stands once, from whichever run reaches it.
        for (int j = values.empty() ? 0 : 1; j < kMaxTicksPerClass; ++j) {
            double v = cross * std::pow(10.0, -j);
            if (!(v > lo)) break;
            values.push_back(v);
        }
        return values;
    }
    pitch = std::fabs(pitch);
    if (pitch == 0) return values;
    double tol = 1e-4 * pitch;
    // A crossing outside the range still fixes where the lines fall: crossing 0 and pitch 5 on 10
    // to 20 pass over 0 and 5, then give 10, 15, 20. Steps passed over count towards the limit
    // too.
    for (int j = 0; j < kMaxTicksPerClass; ++j) {
        double v = cross + j * pitch;
        if (v > hi + tol) break;
        if (v >= lo - tol) values.push_back(v);
    }
    // Starts at 1 because the upward run has already dealt with the crossing itself.
    for (int j = 1; j < kMaxTicksPerClass; ++j) {
        double v = cross - j * pitch;
        if (v < lo - tol) break;
        if (v <= hi + tol) values.push_back(v);
    }
    return values;
}

} // namespace

void drawGridLines(const Document& doc, RedrawTarget& t, const PageGeometry& page) {
    if (!doc.KoushiXFlag && !doc.KoushiYFlag) return;
    const AxisMap mx = axisMap(doc, Axis::MX, page), my = axisMap(doc, Axis::MY, page);
    t.setPen(kBlack, t.penWidth(kGridLineMm));
    if (doc.KoushiXFlag) {
        // The lines reach the height of YScalemax and the position of XScalemax: the far edges of the plot
        // area.
        int16_t bottom = t.devY(page.bottom), top = t.devY(page.top());
        for (double v : gridValues(mx, doc.JikuCrossX, doc.KoushiX)) {
            double x = t.xOf(mx.toMm(v));
            if (std::isfinite(x)) t.line(deviceCoord(x), bottom, deviceCoord(x), top);
        }
    }
    if (doc.KoushiYFlag) {
        int16_t left = t.devX(page.left), right = t.devX(page.right());
        for (double v : gridValues(my, doc.JikuCrossY, doc.KoushiY)) {
            double y = t.yOf(my.toMm(v));
            if (std::isfinite(y)) t.line(left, deviceCoord(y), right, deviceCoord(y));
        }
    }
    t.setPen(kBlack, 1);
}

} // namespace zl
