/*
 * Turns QPainter's drawing into SVG text for a QIODevice. The painter drives the engine: begin
 * writes the header, updateState records the new state and marks what it makes stale, and a draw
 * call rebuilds the stale attributes, sees that a fitting group is open and appends its element.
 * Neighbouring shapes with the same clip and paint share one group, which keeps their elements
 * short. Clip paths and patterns are kept by their content and written ahead of the group that
 * needs them. Output gathers in a buffer that goes out in large pieces and at end; a failed write
 * is remembered and end reports it.
 */
#include "svg_paint.h"

#include "utf8.h"
#include "vector_page_device.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

namespace zp {

namespace svg {

namespace {

// "00" to "99": the digits of a number below 100, two at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[size_t(2 * i)] = char('0' + i / 10);
        pairs[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// The decimal digits of u at `at`, as std::to_chars writes them; returns the end.
inline char* writeDigits(char* at, uint32_t u) {
    // The length is settled first because the digits are filled in from the right, straight into
    // their final place. Zero counts as one digit, so it comes out as "0".
    const int count = u < 10           ? 1
                      : u < 100        ? 2
                      : u < 1000       ? 3
                      : u < 10000      ? 4
                      : u < 100000     ? 5
                      : u < 1000000    ? 6
                      : u < 10000000   ? 7
                      : u < 100000000  ? 8
                      : u < 1000000000 ? 9
                                       : 10;
    char* const end = at + count;
    char* p = end;
    // Takes two digits off the low end each turn. For 12345 the count is 5: 45 is placed last,
    // then 23 before it, and the 1 left over goes in by the single-digit branch below.
    while (u >= 100) {
        const uint32_t q = u / 100;
        p -= 2;
        std::memcpy(p, kDigitPairs.data() + 2 * (u - 100 * q), 2);
        u = q;
    }
    if (u >= 10)
        std::memcpy(p - 2, kDigitPairs.data() + 2 * u, 2);
    else
        p[-1] = char('0' + u);
    return end;
}

// Every other value: large halves through std::to_chars, the rest to six significant digits.
[[gnu::noinline]] char* writeOtherNumber(char* at, double v) {
    // SVG has no way to write an infinity or a NaN, so they become 0. Values under a millionth do
    // too, which also spares the output exponents such as 1e-07.
    if (!std::isfinite(v) || std::fabs(v) < 1e-6) {
        *at = '0';
        return at + 1;
    }
    const double twice = v * 2;
    // Below 10^12, twice v is whole exactly when it goes to long long and back unchanged.
    if (long long t = std::fabs(v) < 1e12 ? (long long)twice : 0; t != 0 && double(t) == twice) {
        if (t < 0) {
            *at++ = '-';
            t = -t;
        }
        // For 3000000000.5, t is 6000000001: its half, 3000000000, is written as an integer and
        // the odd bit adds ".5". Six significant digits would have given 3e+09.
        at = std::to_chars(at, at + 24, t / 2).ptr;
        if (t & 1) {
            *at++ = '.';
            *at++ = '5';
        }
        return at;
    }
    // Six significant digits, trailing zeros dropped: 123.4567 becomes 123.457 and 0.25 stays
    // 0.25.
    char* end = std::to_chars(at, at + kNumberChars, v, std::chars_format::general, 6).ptr;
    if (end - at == 2 && at[0] == '-' && at[1] == '0') {
        at[0] = '0';
        return at + 1;
    }
    return end;
}

// Nearly every coordinate is a whole or half page pixel: its digits are written here, the same
// characters as the general path gives (no digit of a half below 2^31 is rounded).
inline char* writeNumberInline(char* at, double v) {
    const double twice = v * 2;
    // The range is tested before the cast, since converting a double that does not fit the integer
    // type is undefined. It also keeps the halved value below 2^31, within the 32 bits that
    // writeDigits takes.
    if (std::fabs(twice) < 4294967296.0) { // false for infinities and NaN
        const int64_t t = int64_t(twice);
        if (double(t) == twice) {
            // Negative zero lands here as well and is written without its sign.
            if (t == 0) {
                *at = '0';
                return at + 1;
            }
            if (t < 0) *at++ = '-';
            // The sign is already out, so the rest works on the magnitude. For -12.5, t is -25 and
            // a is 25: 25 >> 1 gives 12 and the low bit adds ".5", making "-12.5". For -0.5 the
            // whole part is 0 and the result is "-0.5".
            const uint64_t a = t < 0 ? uint64_t(-t) : uint64_t(t);
            at = writeDigits(at, uint32_t(a >> 1));
            if (a & 1) {
                at[0] = '.';
                at[1] = '5';
                at += 2;
            }
            return at;
        }
    }
    return writeOtherNumber(at, v);
}

} // namespace

char* writeNumber(char* at, double v) { return writeNumberInline(at, v); }

void appendNumber(std::string& out, double v) {
    char buf[kNumberChars];
    out.append(buf, writeNumber(buf, v));
}

// Appends UTF-16 text as UTF-8 that can stand both in an element and in an attribute in either
// kind of quotes. Tab and line ends go out as character references because an XML reader would
// otherwise turn them into blanks inside an attribute.
void appendEscaped(std::string& out, QStringView s) {
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = s[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case '&': out += "&amp;"; continue;
            case '<': out += "&lt;"; continue;
            case '>': out += "&gt;"; continue;
            case '"': out += "&quot;"; continue;
            case '\'': out += "&apos;"; continue;
            case '\t': out += "&#9;"; continue;
            case '\n': out += "&#10;"; continue;
            case '\r': out += "&#13;"; continue;
            default: break;
            }
            if (c >= 0x20) {
                out += char(c);
                continue;
            }
            c = 0xfffd; // the other controls have no place in XML
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && s[i + 1].isLowSurrogate()) {
            // A valid pair makes one character, and ++i steps over its second half: D83D DE00
            // becomes U+1F600. A half without its partner falls to the next branch and becomes the
            // replacement character, as UTF-8 cannot hold it.
            c = QChar::surrogateToUcs4(char16_t(c), s[++i].unicode());
        } else if (QChar::isSurrogate(c) || c == 0xfffe || c == 0xffff) {
            c = 0xfffd;
        }
        appendUtf8(out, c);
    }
}

} // namespace svg

namespace {

using svg::appendEscaped;
using svg::appendNumber;

// The drawing's units are CSS pixels, 96 to the inch.
constexpr double kCssPixelsPerInch = 96;
// What is written is handed to the output in pieces of about this size.
constexpr size_t kFlushBytes = 1 << 20;

// Writes #rrggbb, so (10, 200, 255) gives #0ac8ff. Alpha is left out here; paintOf states it as an
// opacity attribute.
void appendColor(std::string& out, const QColor& c) {
    static const char hex[] = "0123456789abcdef";
    const int rgb[3] = {c.red(), c.green(), c.blue()};
    out += '#';
    for (int v : rgb) {
        out += hex[(v >> 4) & 15];
        out += hex[v & 15];
    }
}

// An attribute with a numeric value: ` name="v"`.
void appendAttr(std::string& out, std::string_view name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, v);
    out += '"';
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-9; }

// Serif faces by their names, so that a reader without the face takes a font of its kind.
bool serifFamily(const QString& family) {
    // Tested first because a name such as "Sans Serif" holds both words and would otherwise count
    // as a serif face.
    if (family.contains(QLatin1String("Sans"), Qt::CaseInsensitive)) return false;
    return family.contains(QLatin1String("Serif"), Qt::CaseInsensitive) ||
           family.contains(QLatin1String("Mincho")) || family.contains(QLatin1String("Times")) ||
           family.contains(QStringLiteral("明朝"));
}

// A family name as a font list can hold it: quoted unless it is plain words.
void appendFamily(std::string& out, const QString& family) {
    // A name that starts with a digit is not a valid bare CSS identifier, and an empty one would
    // leave a hole in the list, so both are quoted.
    bool plain = !family.isEmpty() && !family[0].isDigit();
    for (QChar c : family)
        if (!(c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' || c.unicode() >= 0x80)) plain = false;
    if (plain) {
        appendEscaped(out, family);
        return;
    }
    QString quoted = family;
    // An apostrophe within the name would end the quoted string early, even when escaped for XML,
    // since the reader undoes the escape before it reads the list.
    quoted.remove('\'');
    out += '\'';
    appendEscaped(out, quoted);
    out += '\'';
}

// The cells of Qt's brush patterns, taken from how the raster engine paints them: 8 x 8 pixels, the
// pattern's pixels as path data of rectangles (runs of a row, stacked where rows repeat them).
const std::string& patternCell(Qt::BrushStyle style) {
    // Each style is painted and traced once and then kept until the program ends. The map does not
    // move its entries when it grows, so the references handed out stay valid.
    static std::map<int, std::string> cells;
    auto it = cells.find(int(style));
    if (it != cells.end()) return it->second;
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.fillRect(image.rect(), QBrush(Qt::black, style));
    }
    struct Box {
        int x, y, w, h;
    };
    std::vector<Box> boxes;
    for (int y = 0; y < 8; ++y) {
        int start = -1;
        // x runs one past the row so that a run touching the right edge is closed too. With pixels
        // 2 and 3 set, the run starts at 2 and closes at x = 4 as a box 2 wide.
        for (int x = 0; x <= 8; ++x) {
            const bool on = x < 8 && qAlpha(image.pixel(x, y)) > 127;
            if (on && start < 0) start = x;
            if (on || start < 0) continue;
            // A run grows the box above it only when it has the same left edge and width and that
            // box ends exactly at this row. Four equal rows thus become one box of height 4
            // instead of four boxes.
            auto above = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) {
                return b.x == start && b.w == x - start && b.y + b.h == y;
            });
            if (above != boxes.end())
                ++above->h;
            else
                boxes.push_back({start, y, x - start, 1});
            start = -1;
        }
    }
    std::string d;
    for (const Box& b : boxes) {
        d += 'M' + std::to_string(b.x) + ' ' + std::to_string(b.y) + 'h' + std::to_string(b.w) + 'v' +
             std::to_string(b.h) + "h-" + std::to_string(b.w) + 'z';
    }
    return cells.emplace(int(style), std::move(d)).first->second;
}

bool isCellPattern(Qt::BrushStyle s) { return s >= Qt::Dense1Pattern && s <= Qt::DiagCrossPattern; }

// How the painter's transformation maps what is drawn to the page's pixels: not at all, by a shift,
// or by a matrix that the element states.
struct Placement {
    // With Matrix, dx and dy stay 0. The draw calls can therefore add them to every coordinate
    // without asking the kind, and the matrix attribute alone does the placing.
    enum Kind { Shift, Matrix } kind = Shift;
    double dx = 0, dy = 0;
    QTransform matrix;
};

} // namespace

// Coordinates are written in page pixels, and the group opened by the header scales them to the
// drawing's units. State changes only set dirty flags; the attribute strings are made when
// something is drawn, so a pen or brush that is set and replaced unused costs no output.
class SvgPaintEngine final : public QPaintEngine {
public:
    SvgPaintEngine(QIODevice* out, double widthMm, double heightMm, double unitsPerPixel,
                   const QString& title, double statedScale)
        : QPaintEngine(features()), out_(out), widthMm_(widthMm), heightMm_(heightMm),
          unitsPerPixel_(unitsPerPixel > 0 && std::isfinite(unitsPerPixel) ? unitsPerPixel : 1),
          statedScale_(statedScale), title_(title) {}

    static PaintEngineFeatures features() {
        // Gradients, perspective and composition other than painting over are left to the painter.
        return AllFeatures &
               ~(LinearGradientFill | RadialGradientFill | ConicalGradientFill | ObjectBoundingModeGradients |
                 PerspectiveTransform | PorterDuff | BlendModes | RasterOpModes);
    }

    bool begin(QPaintDevice*) override {
        buf_.clear();
        // The extra room lets the last element before a flush run past the threshold, as a short
        // one does, without making the buffer grow.
        buf_.reserve(kFlushBytes + 4096);
        // With no output to write to, the header is still composed but flush drops it, and the
        // false returned here tells the painter that it cannot start.
        failed_ = !out_ || !out_->isWritable();
        header();
        setActive(true);
        return !failed_;
    }

    // Closes what is still open from the inside out: the current group, the page group from the
    // header, then the document. Only here does the last piece reach the output, so the result
    // covers every write since begin.
    bool end() override {
        closeGroup();
        buf_ += "</g>\n</svg>\n";
        flush();
        setActive(false);
        return !failed_;
    }

    Type type() const override { return QPaintEngine::SVG; }

    void updateState(const QPaintEngineState& st) override {
        const DirtyFlags f = st.state();
        if (f & DirtyPen) {
            pen_ = st.pen();
            strokeDirty_ = true;
        }
        if (f & DirtyBrush) {
            brush_ = st.brush();
            fillDirty_ = true;
        }
        if (f & DirtyBrushOrigin) {
            brushOrigin_ = st.brushOrigin();
            fillDirty_ = true;
        }
        if (f & DirtyBackground) {
            background_ = st.backgroundBrush();
            fillDirty_ = true;
        }
        if (f & DirtyBackgroundMode) {
            opaqueBackground_ = st.backgroundMode() == Qt::OpaqueMode;
            fillDirty_ = true;
        }
        if (f & DirtyTransform) {
            setTransform(st.transform());
            // The clip is not marked here: a new transformation leaves a clip already set where it
            // was on the page.
            fillDirty_ = true; // a pattern's origin follows the transformation
        }
        if (f & DirtyHints) hints_ = st.renderHints();
        if (f & DirtyOpacity) {
            opacity_ = std::clamp(st.opacity(), 0.0, 1.0);
            // Opacity is folded into the paint of pen and brush, so both strings are stale. An
            // image reads opacity_ directly instead.
            strokeDirty_ = fillDirty_ = true;
        }
        if (f & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) clipDirty_ = true;
    }

    void drawPath(const QPainterPath& path) override {
        if (path.isEmpty()) return;
        if (!shapeGroup(path.fillRule() == Qt::OddEvenFill)) return;
        buf_ += "<path";
        placementAttr();
        buf_ += " d=\"";
        pathData(buf_, path, place_);
        buf_ += "\"/>\n";
        maybeFlush();
    }

    void drawPolygon(const QPointF* pts, int n, PolygonDrawMode mode) override {
        if (n <= 0) return;
        const bool line = mode == PolylineMode;
        // A polyline is asked for without fill. A convex polygon looks the same under either fill
        // rule, so it may join a group of either kind.
        if (line ? !shapeGroup(false, true) : !shapeGroup(mode == OddEvenMode, false, mode == ConvexMode))
            return;
        buf_ += line ? "<polyline" : "<polygon";
        placementAttr();
        buf_ += " points=\"";
        const double dx = place_.dx, dy = place_.dy;
        // The points ("x,y" after a blank) go into the output a few hundred at a time.
        char chunk[8192];
        // The last position from which a whole point still fits: two numbers at their longest, the
        // blank and the comma. The test comes before each point, so the writes below need no
        // checks of their own.
        char* const full = chunk + sizeof chunk - (2 * svg::kNumberChars + 2);
        char* at = chunk;
        for (int i = 0; i < n; ++i) {
            if (at > full) {
                buf_.append(chunk, at);
                at = chunk;
            }
            if (i) *at++ = ' ';
            at = svg::writeNumberInline(at, pts[i].x() + dx);
            *at++ = ',';
            at = svg::writeNumberInline(at, pts[i].y() + dy);
        }
        buf_.append(chunk, at);
        buf_ += "\"/>\n";
        maybeFlush();
    }
    void drawPolygon(const QPoint* pts, int n, PolygonDrawMode mode) override {
        std::vector<QPointF> f(pts, pts + std::max(0, n));
        drawPolygon(f.data(), n, mode);
    }

    void drawRects(const QRectF* rects, int n) override {
        // A rectangle does not cross itself, so the fill rule makes no difference and the open
        // group's rule will do.
        if (n <= 0 || !shapeGroup(false, false, true)) return;
        for (int i = 0; i < n; ++i) {
            // A rectangle dragged backwards has a negative width or height, which SVG does not
            // allow; normalizing swaps its edges and keeps the area.
            const QRectF r = rects[i].normalized();
            buf_ += "<rect";
            placementAttr();
            appendAttr(buf_, "x", r.x() + place_.dx);
            appendAttr(buf_, "y", r.y() + place_.dy);
            appendAttr(buf_, "width", r.width());
            appendAttr(buf_, "height", r.height());
            buf_ += "/>\n";
        }
        maybeFlush();
    }
    void drawRects(const QRect* rects, int n) override {
        for (int i = 0; i < n; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    void drawEllipse(const QRectF& rect) override {
        const QRectF r = rect.normalized();
        if (!shapeGroup(false, false, true)) return;
        const double rx = r.width() / 2, ry = r.height() / 2;
        const QPointF c = r.center();
        buf_ += rx == ry ? "<circle" : "<ellipse";
        placementAttr();
        appendAttr(buf_, "cx", c.x() + place_.dx);
        appendAttr(buf_, "cy", c.y() + place_.dy);
        if (rx == ry) {
            appendAttr(buf_, "r", rx);
        } else {
            appendAttr(buf_, "rx", rx);
            appendAttr(buf_, "ry", ry);
        }
        buf_ += "/>\n";
        maybeFlush();
    }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags) override {
        if (image.isNull() || r.isEmpty()) return;
        // A fractional source rectangle is widened to whole pixels, then cut to the image.
        const QRect src = sr.toAlignedRect().intersected(image.rect());
        if (src.isEmpty()) return;
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // The image is embedded as PNG, and only the part used is encoded; the copy is skipped
            // when that is all of it. If encoding fails the call returns before any text is
            // written, so no half element is left behind.
            if (!(src == image.rect() ? image : image.copy(src)).save(&buffer, "PNG")) return;
        }
        anyGroup();
        const QRectF dest = r.normalized();
        buf_ += "<image";
        placementAttr();
        appendAttr(buf_, "x", dest.x() + place_.dx);
        appendAttr(buf_, "y", dest.y() + place_.dy);
        appendAttr(buf_, "width", dest.width());
        appendAttr(buf_, "height", dest.height());
        // By default SVG would keep the picture's proportions and leave margins. This makes it
        // fill the target box, as a painter does.
        buf_ += " preserveAspectRatio=\"none\"";
        if (!(hints_ & QPainter::SmoothPixmapTransform)) buf_ += " image-rendering=\"optimizeSpeed\"";
        if (opacity_ < 1) appendAttr(buf_, "opacity", opacity_);
        buf_ += " xlink:href=\"data:image/png;base64,";
        const QByteArray data = png.toBase64();
        buf_.append(data.constData(), size_t(data.size()));
        buf_ += "\"/>\n";
        maybeFlush();
    }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QString text = ti.text();
        // Glyphs given without their characters (vertical forms) are drawn as outlines.
        if (text.isEmpty()) {
            QPaintEngine::drawTextItem(p, ti);
            return;
        }
        // Text is filled with the pen's paint, so textFill_ has to be brought up to date before it
        // is tested or compared.
        syncStroke();
        if (textFill_.empty()) return; // no pen, no text
        anyGroup();
        buf_ += "<text";
        placementAttr();
        appendAttr(buf_, "x", p.x() + place_.dx);
        appendAttr(buf_, "y", p.y() + place_.dy);
        // The fill is written only where it differs from what the text would inherit. In a group
        // that states none, that is SVG's default black, so black text there needs no attribute.
        if (textFill_ != (groupFill_.empty() ? kBlackFill : groupFill_)) buf_ += textFill_;
        // Without this the text would inherit the outline of the shapes it shares the group with.
        if (!groupStroke_.empty()) buf_ += " stroke=\"none\"";
        fontAttrs(ti.font());
        buf_ += " xml:space=\"preserve\">";
        appendEscaped(buf_, text);
        buf_ += "</text>\n";
        maybeFlush();
    }

private:
    static constexpr std::string_view kBlackFill = " fill=\"#000000\"";

    void header() {
        // Worked through for a paper 25.4 mm wide at 600 dpi and a scale of 0.5: w is 96, the
        // width is stated as 12.7mm and the view box is 48 wide. With unitsPerPixel_ at 0.16 the
        // page clip is 96 / 0.16 = 600 pixels wide, and the group's scale of 0.08 brings those 600
        // pixels to 48 units.
        const double w = widthMm_ / 25.4 * kCssPixelsPerInch, h = heightMm_ / 25.4 * kCssPixelsPerInch;
        auto mm = [&](double v) {
            char b[40];
            char* e = std::to_chars(b, b + sizeof b, v * statedScale_, std::chars_format::general, 10).ptr;
            buf_.append(b, e);
            buf_ += "mm";
        };
        auto six = [&](double v) {
            char b[40];
            buf_.append(b, std::to_chars(b, b + sizeof b, v, std::chars_format::general, 6).ptr);
        };
        buf_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
        mm(widthMm_);
        buf_ += "\" height=\"";
        mm(heightMm_);
        // The view box in CSS pixels of the stated size, so that readers that size by it (Inkscape)
        // and those that size by width and height agree at every reduction.
        buf_ += "\" viewBox=\"0 0 ";
        six(w * statedScale_);
        buf_ += ' ';
        six(h * statedScale_);
        buf_ += "\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
                "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<title>";
        appendEscaped(buf_, title_);
        buf_ += "</title>\n<desc>Zep-Graph</desc>\n";
        // Nothing shows beyond the paper, in readers that take the drawing in as objects too.
        buf_ += "<defs><clipPath id=\"page\"><rect";
        appendAttr(buf_, "width", w / unitsPerPixel_);
        appendAttr(buf_, "height", h / unitsPerPixel_);
        buf_ += "/></clipPath></defs>\n<g transform=\"scale(";
        appendNumber(buf_, unitsPerPixel_ * statedScale_);
        buf_ += ")\" clip-path=\"url(#page)\">\n";
    }

    // Output.
    void flush() {
        // A short write counts as a failure, and after the first one nothing more is sent. The
        // buffer is emptied either way, so a long drawing on a failed output does not pile up in
        // memory.
        if (!buf_.empty() && !failed_) {
            const qint64 n = qint64(buf_.size());
            failed_ = out_->write(buf_.data(), n) != n;
        }
        buf_.clear();
    }
    void maybeFlush() {
        if (buf_.size() >= kFlushBytes) flush();
    }

    // The transformation of what is drawn to the page's pixels.
    void setTransform(const QTransform& t) {
        // Takes the page group's own scaling back out, as that group applies it again. At 0.16
        // units per pixel, a painter scaled by 0.16 gives the identity here, and its coordinates
        // go out as they were drawn.
        const QTransform inner = t * QTransform::fromScale(1 / unitsPerPixel_, 1 / unitsPerPixel_);
        place_ = Placement();
        // The tolerance absorbs the rounding of that product. Without it a plain shift could be
        // taken for a matrix, and each element would carry a transform attribute.
        if (near(inner.m11(), 1) && near(inner.m22(), 1) && near(inner.m12(), 0) && near(inner.m21(), 0) &&
            near(inner.m13(), 0) && near(inner.m23(), 0) && near(inner.m33(), 1)) {
            place_.dx = inner.dx();
            place_.dy = inner.dy();
        } else {
            place_.kind = Placement::Matrix;
            place_.matrix = inner;
        }
        inner_ = inner;
    }
    void placementAttr() {
        if (place_.kind != Placement::Matrix) return;
        const QTransform& m = place_.matrix;
        buf_ += " transform=\"matrix(";
        // SVG's matrix lists its values in this order and multiplies a point the same way as
        // QTransform, so nothing needs transposing.
        const double v[6] = {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()};
        for (int i = 0; i < 6; ++i) {
            if (i) buf_ += ' ';
            appendNumber(buf_, v[i]);
        }
        buf_ += ")\"";
    }

    static void pathData(std::string& out, const QPainterPath& path, const Placement& at) {
        const double dx = at.dx, dy = at.dy;
        auto point = [&](const QPainterPath::Element& e) {
            appendNumber(out, e.x + dx);
            out += ' ';
            appendNumber(out, e.y + dy);
        };
        const int n = path.elementCount();
        int start = -1;
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                out += 'M';
                point(e);
                start = i;
                break;
            case QPainterPath::LineToElement: {
                // A subpath that comes back to its start is closed, and joins there.
                const bool last = i + 1 >= n || path.elementAt(i + 1).type == QPainterPath::MoveToElement;
                // With at least three points, a last line back to the exact start becomes Z: 0,0
                // to 10,0 to 10,10 to 0,0 gives M0 0L10 0L10 10Z. Written as a line, the ends
                // would get two caps instead of a join. A line of two equal points stays a line.
                if (last && start >= 0 && i - start > 1 && e.x == path.elementAt(start).x &&
                    e.y == path.elementAt(start).y) {
                    out += 'Z';
                } else {
                    out += 'L';
                    point(e);
                }
                break;
            }
            case QPainterPath::CurveToElement:
                // A curve takes three elements, its two control points and its end, and all are
                // consumed here. A path that breaks off within a curve ends before it.
                if (i + 2 >= n) return;
                out += 'C';
                point(e);
                out += ' ';
                point(path.elementAt(i + 1));
                out += ' ';
                point(path.elementAt(i + 2));
                i += 2;
                break;
            case QPainterPath::CurveToDataElement: break;
            }
        }
    }

    // Paint: a colour, or a brush pattern, with its opacity.
    void paintOf(std::string& out, std::string_view what, const QBrush& brush) {
        const QColor c = brush.color();
        // The colour's alpha and the painter's opacity multiply: 0.5 and 0.5 give an opacity of
        // 0.25. The attribute is left out at full opacity, which is SVG's default.
        const double alpha = c.alphaF() * opacity_;
        out += ' ';
        out += what;
        out += "=\"";
        if (isCellPattern(brush.style())) {
            out += "url(#";
            out += patternFor(brush);
            out += ')';
        } else {
            appendColor(out, c);
        }
        out += '"';
        if (alpha < 1) {
            out += ' ';
            out += what;
            out += "-opacity=\"";
            appendNumber(out, alpha);
            out += '"';
        }
    }

    // The id of the pattern element of a brush pattern at the current origin, made the first time.
    std::string patternFor(const QBrush& brush) {
        // The key holds what shapes the pattern's cell: style, colour, origin in page pixels and,
        // when gaps are painted, the background colour. Opacity is not part of it, since paintOf
        // states that beside the reference, so brushes differing only in alpha share one pattern.
        std::string key;
        appendNumber(key, int(brush.style()));
        key += ' ';
        appendColor(key, brush.color());
        const QPointF origin = inner_.map(brushOrigin_);
        key += ' ';
        appendNumber(key, origin.x());
        key += ' ';
        appendNumber(key, origin.y());
        if (opaqueBackground_) {
            key += ' ';
            appendColor(key, background_.color());
        }
        auto it = patterns_.find(key);
        if (it != patterns_.end()) return it->second;
        std::string id = "p" + std::to_string(patterns_.size() + 1);
        std::string& d = pendingDefs_;
        d += "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\"";
        appendAttr(d, "x", origin.x());
        appendAttr(d, "y", origin.y());
        d += " width=\"8\" height=\"8\">";
        if (opaqueBackground_) {
            d += "<rect width=\"8\" height=\"8\" fill=\"";
            appendColor(d, background_.color());
            d += "\"/>";
        }
        d += "<path fill=\"";
        appendColor(d, brush.color());
        d += "\" d=\"";
        d += patternCell(brush.style());
        d += "\"/></pattern>\n";
        return patterns_.emplace(key, id).first->second;
    }

    // Makes two strings from the pen: stroke_ for outlines and textFill_ for text. Both stay empty
    // without a pen, which the callers take as nothing to draw. With a patterned pen this may also
    // add a definition to pendingDefs_, so it must run before a group is chosen.
    void syncStroke() {
        if (!strokeDirty_) return;
        strokeDirty_ = false;
        stroke_.clear();
        textFill_.clear();
        if (pen_.style() == Qt::NoPen || pen_.brush().style() == Qt::NoBrush) return;
        paintOf(textFill_, "fill", pen_.brush());
        paintOf(stroke_, "stroke", pen_.brush());
        const bool cosmetic = pen_.isCosmetic();
        // A pen of width 0 still draws a thin line in Qt, while SVG draws nothing at width 0; it
        // is therefore written as 1.
        const double width = pen_.widthF() > 0 ? pen_.widthF() : 1;
        appendAttr(stroke_, "stroke-width", width);
        switch (pen_.capStyle()) {
        case Qt::RoundCap: stroke_ += " stroke-linecap=\"round\""; break;
        case Qt::SquareCap: stroke_ += " stroke-linecap=\"square\""; break;
        default: break;
        }
        switch (pen_.joinStyle()) {
        case Qt::RoundJoin: stroke_ += " stroke-linejoin=\"round\""; break;
        case Qt::BevelJoin: stroke_ += " stroke-linejoin=\"bevel\""; break;
        default:
            // 4 is SVG's own default and needs no attribute, and a limit below 1 is not allowed
            // there.
            if (!near(pen_.miterLimit(), 4))
                appendAttr(stroke_, "stroke-miterlimit", std::max(1.0, pen_.miterLimit()));
            break;
        }
        if (pen_.style() != Qt::SolidLine) {
            // Dashes are in units of the pen's width, a pen thinner than one unit dashing as one unit wide.
            const double unit = std::max(1.0, width);
            const QList<qreal> dashes = pen_.dashPattern();
            if (!dashes.isEmpty()) {
                stroke_ += " stroke-dasharray=\"";
                for (qsizetype i = 0; i < dashes.size(); ++i) {
                    if (i) stroke_ += ',';
                    // With a pen 3 wide, the pattern 4, 2 is written as 12,6; at width 0.5 the
                    // unit is 1 and it stays 4,2.
                    appendNumber(stroke_, std::max(0.0, dashes[i]) * unit);
                }
                stroke_ += '"';
                if (pen_.dashOffset() != 0)
                    appendAttr(stroke_, "stroke-dashoffset", pen_.dashOffset() * unit);
            }
        }
        if (cosmetic) stroke_ += " vector-effect=\"non-scaling-stroke\"";
    }

    void syncFill() {
        if (!fillDirty_) return;
        fillDirty_ = false;
        fill_.clear();
        // No brush has to be stated, because SVG fills shapes with black by default.
        if (brush_.style() == Qt::NoBrush)
            fill_ = " fill=\"none\"";
        else
            paintOf(fill_, "fill", brush_);
    }

    // The clip of the painter in the page's pixels: the id of its clip path, 0 for none.
    void syncClip() {
        if (!clipDirty_) return;
        clipDirty_ = false;
        clip_ = 0;
        QPainter* p = painter();
        if (!p || !p->hasClipping()) return;
        // The painter gives its clip in its own coordinates, so it is mapped to page pixels. The
        // definition then needs no transform, and the same clip set under another transformation
        // can be found again.
        const QPainterPath path = inner_.map(p->clipPath());
        std::string shape;
        const QRectF box = path.boundingRect();
        if (isRectangle(path, box)) {
            shape = "<rect";
            appendAttr(shape, "x", box.x());
            appendAttr(shape, "y", box.y());
            appendAttr(shape, "width", box.width());
            appendAttr(shape, "height", box.height());
            shape += "/>";
        } else if (!path.isEmpty()) {
            shape = "<path";
            if (path.fillRule() == Qt::OddEvenFill) shape += " clip-rule=\"evenodd\"";
            shape += " d=\"";
            pathData(shape, path, Placement());
            shape += "\"/>";
        }
        // A clip in force but empty leaves shape empty too. Its clipPath then has no content and
        // hides the whole group, as an empty clip should.
        auto it = clips_.find(shape);
        if (it == clips_.end()) {
            // Numbering starts at 1, which leaves 0 free to mean no clip. The same content always
            // gets its first number back, so switching between two clips defines each once.
            it = clips_.emplace(shape, int(clips_.size()) + 1).first;
            pendingDefs_ += "<clipPath id=\"c" + std::to_string(it->second) + "\">" + shape + "</clipPath>\n";
        }
        clip_ = it->second;
    }

    // Accepts four or five points, each on a corner of the bounding box, with every step along one
    // axis, such as 0,0 10,0 10,5 0,5 0,0. Comparison is exact; a rectangle missed through
    // rounding is simply written as a path.
    static bool isRectangle(const QPainterPath& path, const QRectF& box) {
        const int n = path.elementCount();
        if (n < 4 || n > 5) return false;
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            if (i > 0 && e.type != QPainterPath::LineToElement) return false;
            if ((e.x != box.left() && e.x != box.right()) || (e.y != box.top() && e.y != box.bottom()))
                return false;
            if (i > 0) {
                const QPainterPath::Element& prev = path.elementAt(i - 1);
                if (e.x != prev.x && e.y != prev.y) return false;
            }
        }
        return true;
    }

    // Groups: one per clip and paint, opened when a drawing needs other ones than the open group's.
    void closeGroup() {
        if (!groupOpen_) return;
        buf_ += "</g>\n";
        groupOpen_ = false;
    }
    void openGroup(const std::string& fill, const std::string& stroke) {
        // Closing first keeps groups from nesting, so an earlier clip or paint cannot reach into
        // the new one.
        closeGroup();
        // Definitions stand in defs, so that readers that know no clip paths or patterns draw nothing
        // of them.
        if (!pendingDefs_.empty()) {
            buf_ += "<defs>";
            buf_ += pendingDefs_;
            buf_ += "</defs>\n";
            pendingDefs_.clear();
        }
        buf_ += "<g";
        if (clip_) {
            buf_ += " clip-path=\"url(#c";
            buf_ += std::to_string(clip_);
            buf_ += ")\"";
        }
        buf_ += fill;
        buf_ += stroke;
        buf_ += ">\n";
        groupOpen_ = true;
        // What was written is remembered as text, so later draws can decide by comparing strings
        // whether this group still fits.
        groupClip_ = clip_;
        groupFill_ = fill;
        groupStroke_ = stroke;
    }
    // The group for a shape: false when it draws nothing. A polyline is never filled; a convex shape
    // takes the open group's fill rule.
    bool shapeGroup(bool evenOdd, bool line = false, bool anyRule = false) {
        // These come before the decision below because they can change clip_ and add definitions.
        // Pending definitions force a new group, since that is where they are written out.
        syncStroke();
        syncFill();
        syncClip();
        const bool filled = !line && brush_.style() != Qt::NoBrush;
        if (stroke_.empty() && !filled) return false;
        shapeFill_ = filled ? fill_ : std::string(" fill=\"none\"");
        // The rule matters only for filled shapes; adding it to unfilled ones would split groups
        // for nothing.
        if (filled && evenOdd) shapeFill_ += " fill-rule=\"evenodd\"";
        // For example, a rectangle drawn between even-odd paths of the same paint stays in their
        // group instead of closing it and opening another.
        if (filled && anyRule && groupOpen_ && groupFill_ == shapeFill_ + " fill-rule=\"evenodd\"")
            shapeFill_ = groupFill_;
        if (!groupOpen_ || !pendingDefs_.empty() || groupClip_ != clip_ || groupFill_ != shapeFill_ ||
            groupStroke_ != stroke_)
            openGroup(shapeFill_, stroke_);
        return true;
    }
    // A group of the current clip for a text or an image, which state their own paint.
    void anyGroup() {
        syncStroke();
        syncClip();
        // Only the clip has to match, so a label among shapes does not break up their group.
        if (groupOpen_ && pendingDefs_.empty() && groupClip_ == clip_) return;
        // The new group carries the pen as its fill, so a run of texts in one colour states it
        // once.
        openGroup(textFill_, std::string());
    }

    void fontAttrs(const QFont& font) {
        // The strings are rebuilt only when the font changes. The test for empty covers the first
        // text, whose font may equal the default lastFont_.
        if (!(font == lastFont_) || lastFontAttrs_.empty()) {
            lastFont_ = font;
            std::string& a = lastFontAttrs_;
            a = " font-family=\"";
            const QStringList families =
                font.families().isEmpty() ? QStringList{font.family()} : font.families();
            for (const QString& f : families) {
                appendFamily(a, f);
                a += ", ";
            }
            a += serifFamily(families.value(0)) ? "serif\"" : "sans-serif\"";
            double px = font.pixelSize();
            // A font sized in points has no pixel size and reports -1. Its size is converted at
            // the device's resolution: 12 points at 96 per inch give 12 * 96 / 72 = 16.
            if (px <= 0) {
                const int dpi = paintDevice() ? paintDevice()->logicalDpiY() : int(kCssPixelsPerInch);
                px = font.pointSizeF() * dpi / 72.0;
            }
            appendAttr(a, "font-size", px);
            if (font.weight() != QFont::Normal) appendAttr(a, "font-weight", int(font.weight()));
            if (font.style() == QFont::StyleItalic) a += " font-style=\"italic\"";
            if (font.style() == QFont::StyleOblique) a += " font-style=\"oblique\"";
        }
        buf_ += lastFontAttrs_;
    }

    // Not owned; it must stay valid until end has written the last piece.
    QIODevice* out_;
    double widthMm_, heightMm_, unitsPerPixel_, statedScale_;
    QString title_;
    std::string buf_;
    bool failed_ = false;

    // The painter's state as last handed over.
    QPen pen_;
    QBrush brush_;
    QBrush background_;
    bool opaqueBackground_ = false;
    QPointF brushOrigin_;
    QTransform inner_;
    Placement place_;
    QPainter::RenderHints hints_;
    double opacity_ = 1;
    // All start set, so the first drawing builds its attributes even if the painter never changed
    // a default.
    bool strokeDirty_ = true, fillDirty_ = true, clipDirty_ = true;

    // Attributes made from it.
    std::string stroke_;   // empty: no stroke
    std::string fill_;     // the brush as fill
    std::string textFill_; // the pen as the fill of texts; empty: no pen
    std::string shapeFill_;
    int clip_ = 0;
    QFont lastFont_;
    std::string lastFontAttrs_;

    // The open group.
    bool groupOpen_ = false;
    int groupClip_ = 0;
    std::string groupFill_, groupStroke_;

    // Definitions: clip paths and patterns by their content, written before the next group.
    std::map<std::string, int> clips_;
    // Maps a pattern's key to its element id. Entries are not removed, since an id already in the
    // output can be referred to again at any later point.
    std::map<std::string, std::string> patterns_;
    std::string pendingDefs_;
};

// The size is in whole CSS pixels and at least 1, so that a tiny page is not reported as empty:
// 210 mm is 793.7 and becomes 794. The exact millimetres go to the engine, which states them in
// the header.
SvgPaintDevice::SvgPaintDevice(QIODevice* out, double widthMm, double heightMm, double unitsPerPixel,
                               const QString& title, double statedScale)
    : width_(std::max(1, int(std::lround(widthMm / 25.4 * kCssPixelsPerInch)))),
      height_(std::max(1, int(std::lround(heightMm / 25.4 * kCssPixelsPerInch)))),
      engine_(std::make_unique<SvgPaintEngine>(out, widthMm, heightMm, unitsPerPixel, title, statedScale)) {}

SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine* SvgPaintDevice::paintEngine() const { return engine_.get(); }

int SvgPaintDevice::metric(PaintDeviceMetric m) const {
    // The page's own size and resolution answer first; whatever that helper leaves open goes to
    // Qt's defaults.
    if (std::optional<int> v = pageDeviceMetric(m, width_, height_, int(kCssPixelsPerInch))) return *v;
    return QPaintDevice::metric(m);
}

} // namespace zp
