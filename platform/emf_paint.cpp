/*
 * Turns what a QPainter draws into Enhanced Metafile records in memory and writes them out in one
 * go when painting ends. begin reserves room for the header and opens a saved state; drawing calls
 * bring the clip up to date, map their points through transform_, select the objects they need and
 * append records; end fills in the header, whose size and record count are known only then. The
 * cached selections, colour and fill mode mirror the state a reader of the records will have, so a
 * record that alters that state must update them too.
 */
#include "emf_paint.h"

#include "device_units.h"
#include "vector_page_device.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace zp {

namespace {

// The handle table of the metafile: slot 0 is the metafile's own, then two slots for each kind of
// object, so that a new pen can be selected before the one it replaces is deleted.
enum Slot : uint32_t { PenSlot = 1, BrushSlot = 3, FontSlot = 5, SlotCount = 7 };

// The clamp keeps the result inside int32_t, whose limit is about 2.1e9, however far off the page
// a point lies.
int32_t toUnits(double v) { return int32_t(std::lround(std::clamp(v, -1e9, 1e9))); }

// Red goes in the lowest byte: (255, 128, 0) becomes 0x80ff. The result never exceeds 0xffffff,
// which leaves ~0u free to mean that no colour is known.
uint32_t colorRef(const QColor& c) {
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

// Pens and brushes as the metafile states them, to tell a change from a repeat.
struct PenKey {
    uint32_t style = 0, width = 0, color = 0;
    bool operator==(const PenKey&) const = default;
};
struct BrushKey {
    uint32_t color = 0;
    bool operator==(const BrushKey&) const = default;
};
struct FontKey {
    int32_t height = 0, escapement = 0, weight = 0;
    bool italic = false;
    uint8_t charset = 0;
    QString face;
    bool operator==(const FontKey&) const = default;
};

// One kind of object: the key selected now (nothing for a stock or unknown selection) and which of the
// kind's two slots holds a created object.
template <class Key> struct Selection {
    // key is set exactly when live is 0 or 1; a stock selection has neither. After forgetObjects
    // all three are back at these defaults, so the next request writes a record.
    std::optional<Key> key;
    bool stock = false;
    int live = -1; // 0 or 1: the slot of the created object in use
};

} // namespace

class EmfPaintEngine final : public QPaintEngine {
public:
    // AllFeatures tells QPainter to emulate nothing, so points arrive untransformed and the
    // drawing methods have to apply transform_ themselves.
    EmfPaintEngine(QIODevice* out, double widthMm, double heightMm, int widthPx, int heightPx,
                   const QString& title)
        : QPaintEngine(QPaintEngine::AllFeatures), out_(out), widthMm_(widthMm), heightMm_(heightMm),
          width_(widthPx), height_(heightPx), title_(title) {}

    bool begin(QPaintDevice*) override {
        bytes_.clear();
        records_ = 0;
        // Zero bytes hold the header's place, so the records that follow already stand at their
        // final offsets.
        bytes_.resize(headerBytes());
        record(emf::SETMAPMODE, {1});    // MM_TEXT: units are the reference device's pixels
        record(emf::SETBKMODE, {1});     // TRANSPARENT: text fills its own background where asked
        record(emf::SETTEXTALIGN, {24}); // TA_BASELINE | TA_LEFT
        // syncClip goes back to this state and saves it again, so one saved state stays open until
        // end closes it.
        record(emf::SAVEDC, {});
        setActive(true);
        return true;
    }

    bool end() override {
        forgetObjects();
        record(emf::RESTOREDC, {uint32_t(-1)});
        record(emf::EOF_, {0, 16, 20});
        writeHeader();
        setActive(false);
        // A missing output and a short write both report failure.
        if (!out_) return false;
        return out_->write(reinterpret_cast<const char*>(bytes_.data()), qint64(bytes_.size())) ==
               qint64(bytes_.size());
    }

    Type type() const override { return QPaintEngine::User; }

    // Copies what is marked dirty and writes nothing, so changes with no drawing between them cost
    // no records. A new transform also flags the clip, since syncClip maps the clip path through
    // it.
    void updateState(const QPaintEngineState& st) override {
        QPaintEngine::DirtyFlags f = st.state();
        if (f & DirtyPen) pen_ = st.pen();
        if (f & DirtyBrush) brush_ = st.brush();
        if (f & DirtyTransform) transform_ = st.transform();
        if (f & (DirtyClipEnabled | DirtyClipRegion | DirtyClipPath | DirtyTransform)) clipChanged_ = true;
    }

    // Fill and outline are written separately, each with the other's object set to null, because
    // toFillPolygons may join subpaths so that holes work and its polygons are then no guide to
    // the outline. Both conversions flatten curves and apply transform_.
    void drawPath(const QPainterPath& path) override {
        if (path.isEmpty()) return;
        // Must come before any selection: a changed clip deletes the created objects and restores
        // the saved state, which would undo a pen or brush chosen earlier.
        syncClip();
        if (hasFill()) {
            QList<QPolygonF> fill = path.toFillPolygons(transform_);
            selectNullPen();
            selectBrush();
            fillMode(path.fillRule());
            polyPolygon(fill);
        }
        if (hasStroke()) {
            selectPen();
            selectNullBrush();
            for (const QPolygonF& sub : path.toSubpathPolygons(transform_)) {
                // A closed subpath repeats its first point at the end. POLYGON closes by itself,
                // so a triangle of 4 points is written with 3 and gets a join at that corner
                // instead of two caps.
                bool closed = sub.size() > 2 && sub.first() == sub.last();
                shape(closed ? emf::POLYGON : emf::POLYLINE,
                      closed ? QPolygonF(sub.mid(0, sub.size() - 1)) : sub);
            }
        }
    }

    void drawPolygon(const QPointF* pts, int n, PolygonDrawMode mode) override {
        if (n <= 0) return;
        syncClip();
        QPolygonF poly = transform_.map(QPolygonF(QList<QPointF>(pts, pts + n)));
        if (mode == PolylineMode) {
            if (!hasStroke()) return;
            selectPen();
            selectNullBrush();
            shape(emf::POLYLINE, poly);
            return;
        }
        if (hasFill()) {
            selectBrush();
            // Odd-even also serves the convex mode, where both rules fill the same area.
            fillMode(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        } else {
            selectNullBrush();
        }
        if (hasStroke())
            selectPen();
        else
            selectNullPen();
        if (hasFill() || hasStroke()) shape(emf::POLYGON, poly);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags) override {
        if (image.isNull()) return;
        syncClip();
        QRect src = sr.toAlignedRect().intersected(image.rect());
        if (src.isEmpty()) return;
        // Transparent parts lie on white paper.
        QImage rgb(src.size(), QImage::Format_RGB32);
        rgb.fill(Qt::white);
        {
            // The inner scope ends this painter before the rows of rgb are read.
            QPainter p(&rgb);
            p.drawImage(QPoint(0, 0), image, src);
        }
        QRect dest = transform_.mapRect(r).toAlignedRect();
        const uint32_t infoBytes = 40, rowBytes = uint32_t(rgb.width()) * 4;
        const uint32_t bitsBytes = rowBytes * uint32_t(rgb.height());
        // Bytes before the bitmap header: 8 for type and size, 16 of bounds and 56 for the 14
        // words of rest. The pixels therefore start at 80 + 40 = 120; a word added to rest changes
        // this number too.
        const uint32_t fixed = 80;
        std::vector<uint32_t> words = boundsWords(dest);
        std::vector<uint32_t> rest = {uint32_t(dest.left()),
                                      uint32_t(dest.top()),
                                      0,
                                      0,
                                      uint32_t(rgb.width()),
                                      uint32_t(rgb.height()),
                                      fixed,
                                      infoBytes,
                                      fixed + infoBytes,
                                      bitsBytes,
                                      0,
                                      0x00CC0020,
                                      uint32_t(dest.width()),
                                      uint32_t(dest.height())};
        words.insert(words.end(), rest.begin(), rest.end());
        std::vector<uint32_t> info = {
            infoBytes, uint32_t(rgb.width()), uint32_t(rgb.height()), 1 | 32u << 16, 0, bitsBytes, 0, 0, 0,
            0};
        words.insert(words.end(), info.begin(), info.end());
        size_t at = beginRecord(emf::STRETCHDIBITS, words);
        // Rows bottom-up, as a DIB with a positive height keeps them.
        for (int y = rgb.height() - 1; y >= 0; --y) append(rgb.constScanLine(y), rowBytes);
        endRecord(at);
    }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QString text = ti.text();
        // Glyphs given without their characters (vertical forms) are drawn as outlines.
        if (text.isEmpty()) {
            QPaintEngine::drawTextItem(p, ti);
            return;
        }
        syncClip();
        const QFont font = ti.font();
        // One factor serves both axes: scaling by 2 across and 8 down has determinant 16 and gives
        // 4. fabs keeps the root defined for mirrored transforms.
        const double scale = std::sqrt(std::fabs(transform_.determinant()));
        const double angle = std::atan2(transform_.m12(), transform_.m11()) * 180 / M_PI;
        // A font sized in points is converted by the device's resolution: 12 points at 600 dpi are
        // 100 pixels.
        const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpiOf() / 72.0;
        FontKey key;
        // A negative height asks for the character height without internal leading; the minimum of
        // 1 avoids 0, which would mean a default size.
        key.height = -std::max(1, toUnits(px * scale));
        // Qt's angle runs clockwise, escapement counter-clockwise in tenths of a degree. A turn of
        // 90 degrees gives -900, which the next line brings to 2700.
        key.escapement = toUnits(-angle * 10);
        key.escapement = ((key.escapement % 3600) + 3600) % 3600;
        key.weight = font.bold() ? 700 : 400;
        key.italic = font.italic();
        key.face = font.family().left(31);
        key.charset = 1; // DEFAULT_CHARSET: the text is Unicode, the face is matched by name
        selectFont(key);
        uint32_t color = colorRef(pen_.color());
        if (color != textColor_) {
            record(emf::SETTEXTCOLOR, {color});
            textColor_ = color;
        }
        const QPointF at = transform_.map(p);
        // The advance of each character as the font measures it, so that readers place them as here.
        QFontMetricsF metrics(font);
        // Holds differences of rounded totals, not rounded advances: 10.4 per character gives
        // positions 10, 21, 31 and so 10, 11, 10, and rounding errors do not add up along the
        // line.
        std::vector<int32_t> dx;
        double pen = 0;
        int32_t placed = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            pen += metrics.horizontalAdvance(text.mid(i, n)) * scale;
            int32_t next = toUnits(pen);
            dx.push_back(next - placed);
            placed = next;
            // The record wants one distance per UTF-16 unit, so the second half of a surrogate
            // pair takes 0 and dx stays as long as chars.
            if (n == 2) dx.push_back(0);
            i += n - 1;
        }
        const uint32_t chars = uint32_t(text.size());
        // Three characters take 6 bytes, padded to 8, so the distances start at 76 + 8 = 84. The
        // 76 is 8 for type and size, 16 of bounds and 52 for the 13 words of rest.
        const uint32_t textBytes = (chars * 2 + 3) & ~3u;
        const uint32_t offString = 76, offDx = offString + textBytes;
        // pen is already in device units and mapRect scales again, hence the division; its lower
        // bound keeps a collapsed transform from dividing by zero.
        QRectF box = transform_.mapRect(QRectF(p.x(), p.y() - px, pen / std::max(scale, 1e-9), px * 1.3));
        std::vector<uint32_t> words = boundsWords(box.toAlignedRect());
        float one = 1;
        uint32_t oneBits;
        // The float must keep its bit pattern among integer words; a cast would store the integer
        // 1.
        std::memcpy(&oneBits, &one, 4);
        std::vector<uint32_t> rest = {1,
                                      oneBits,
                                      oneBits,
                                      uint32_t(toUnits(at.x())),
                                      uint32_t(toUnits(at.y())),
                                      chars,
                                      offString,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      offDx};
        words.insert(words.end(), rest.begin(), rest.end());
        size_t start = beginRecord(emf::EXTTEXTOUTW, words);
        std::vector<uint8_t> utf16(textBytes, 0);
        for (uint32_t i = 0; i < chars; ++i) {
            uint16_t u = text[qsizetype(i)].unicode();
            utf16[2 * i] = uint8_t(u);
            utf16[2 * i + 1] = uint8_t(u >> 8);
        }
        append(utf16.data(), utf16.size());
        for (int32_t d : dx) appendWord(uint32_t(d));
        endRecord(start);
    }

private:
    // Bytes of the 27 words that writeHeader appends ahead of the description.
    static constexpr uint32_t HeaderFixed = 108;

    // The description is padded to 4 bytes: an empty title gives 12 units, 24 bytes and a header
    // of 132; a one-letter title gives 26 bytes, padded to 28, and 136. begin and writeHeader must
    // get the same value, so title_ may not change between them.
    uint32_t headerBytes() const { return HeaderFixed + uint32_t(description().size() * 2 + 3) / 4 * 4; }
    QString description() const {
        return QStringLiteral("Zep-Graph") + QChar(0) + title_ + QChar(0) + QChar(0);
    }

    int dpiOf() const { return paintDevice() ? paintDevice()->logicalDpiY() : 96; }

    bool hasFill() const { return brush_.style() != Qt::NoBrush; }
    bool hasStroke() const { return pen_.style() != Qt::NoPen && pen_.brush().style() != Qt::NoBrush; }

    // Records.
    void appendWord(uint32_t w) {
        uint8_t b[4] = {uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)};
        bytes_.insert(bytes_.end(), b, b + 4);
    }
    void append(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
    }
    // Leaves the size word at 0 and returns an offset, not a pointer, since later appends may move
    // bytes_. The caller adds any further data and then calls endRecord with that offset before it
    // begins another record.
    size_t beginRecord(uint32_t type, const std::vector<uint32_t>& words) {
        size_t at = bytes_.size();
        appendWord(type);
        appendWord(0);
        for (uint32_t w : words) appendWord(w);
        return at;
    }
    // The size counts from the type word and replaces the 0 that beginRecord left. Header and
    // records each end on a multiple of 4, so padding the whole buffer pads just this record.
    void endRecord(size_t at) {
        while (bytes_.size() % 4) bytes_.push_back(0);
        uint32_t size = uint32_t(bytes_.size() - at);
        std::memcpy(bytes_.data() + at + 4, &size, 4); // little-endian hosts only
        ++records_;
    }
    void record(uint32_t type, const std::vector<uint32_t>& words) { endRecord(beginRecord(type, words)); }

    // QRect's right and bottom are the last pixels inside: a rectangle at 0 of width 10 gives 0
    // and 9.
    static std::vector<uint32_t> boundsWords(const QRect& r) {
        return {uint32_t(r.left()), uint32_t(r.top()), uint32_t(r.right()), uint32_t(r.bottom())};
    }

    void writeHeader() {
        // The records are set aside while the header is built in the emptied buffer, then put back
        // behind it. This has to follow the last record, when length and count are final.
        std::vector<uint8_t> body(bytes_.begin() + headerBytes(), bytes_.end());
        bytes_.resize(0);
        const double mmW = widthMm_, mmH = heightMm_;
        // The frame is in hundredths of a millimetre: 210 mm is 21000.
        const uint32_t frameR = uint32_t(std::lround(mmW * 100)), frameB = uint32_t(std::lround(mmH * 100));
        const QString desc = description();
        appendWord(emf::HEADER);
        appendWord(headerBytes());
        for (uint32_t w : {0u, 0u, uint32_t(width_ - 1), uint32_t(height_ - 1)}) appendWord(w);
        for (uint32_t w : {0u, 0u, frameR, frameB}) appendWord(w);
        appendWord(emf::Signature);
        appendWord(0x10000);
        appendWord(uint32_t(headerBytes() + body.size()));
        // records_ counts what endRecord closed; the header is appended directly and adds one.
        appendWord(uint32_t(records_ + 1));
        appendWord(SlotCount); // handles (16 bits) and the reserved word (16 bits)
        appendWord(uint32_t(desc.size()));
        appendWord(HeaderFixed);
        appendWord(0); // palette entries
        appendWord(uint32_t(width_));
        appendWord(uint32_t(height_));
        // Whole millimetres lose a fraction that the micrometre pair further down keeps: 210.4 mm
        // is 210 here and 210400 there.
        appendWord(uint32_t(std::lround(mmW)));
        appendWord(uint32_t(std::lround(mmH)));
        appendWord(0); // pixel format size, offset, OpenGL
        appendWord(0);
        appendWord(0);
        appendWord(uint32_t(std::lround(mmW * 1000)));
        appendWord(uint32_t(std::lround(mmH * 1000)));
        for (QChar c : desc) {
            bytes_.push_back(uint8_t(c.unicode()));
            bytes_.push_back(uint8_t(c.unicode() >> 8));
        }
        while (bytes_.size() % 4) bytes_.push_back(0);
        bytes_.insert(bytes_.end(), body.begin(), body.end());
    }

    // Shapes.
    void shape(uint32_t type, const QPolygonF& poly) {
        if (poly.isEmpty()) return;
        std::vector<uint32_t> words = boundsWords(poly.boundingRect().toAlignedRect());
        words.push_back(uint32_t(poly.size()));
        for (const QPointF& q : poly) {
            words.push_back(uint32_t(toUnits(q.x())));
            words.push_back(uint32_t(toUnits(q.y())));
        }
        record(type, words);
    }
    // All points go in one run, which a reader can split only by the lengths written before it.
    // Keeping the polygons in one record lets the fill mode cut holes where they overlap.
    void polyPolygon(const QList<QPolygonF>& polys) {
        if (polys.isEmpty()) return;
        QRectF box;
        uint32_t total = 0;
        for (const QPolygonF& p : polys) {
            box |= p.boundingRect();
            total += uint32_t(p.size());
        }
        std::vector<uint32_t> words = boundsWords(box.toAlignedRect());
        words.push_back(uint32_t(polys.size()));
        words.push_back(total);
        for (const QPolygonF& p : polys) words.push_back(uint32_t(p.size()));
        for (const QPolygonF& p : polys)
            for (const QPointF& q : p) {
                words.push_back(uint32_t(toUnits(q.x())));
                words.push_back(uint32_t(toUnits(q.y())));
            }
        record(emf::POLYPOLYGON, words);
    }
    void fillMode(Qt::FillRule rule) {
        uint32_t mode = rule == Qt::WindingFill ? 2 : 1;
        // fillMode_ of 0 matches neither mode, so the first fill and the first one after a clip
        // change write the record.
        if (mode == fillMode_) return;
        record(emf::SETPOLYFILLMODE, {mode});
        fillMode_ = mode;
    }

    // Objects: created when the request differs from the selection, the replaced one deleted after.
    template <class Key, class Create>
    void choose(Selection<Key>& sel, uint32_t base, const Key& key, Create create) {
        if (sel.key && *sel.key == key) return;
        // The new object takes the free slot and is selected before the old one is deleted, which
        // is then no longer in use. With pen slot 0 live, handle 2 is created and selected, then
        // handle 1 is deleted.
        int slot = sel.live == 0 ? 1 : 0;
        uint32_t index = base + uint32_t(slot);
        create(index);
        record(emf::SELECTOBJECT, {index});
        if (sel.live >= 0) record(emf::DELETEOBJECT, {base + uint32_t(sel.live)});
        sel.live = slot;
        sel.key = key;
        sel.stock = false;
    }
    template <class Key> void chooseStock(Selection<Key>& sel, uint32_t base, uint32_t stock) {
        if (sel.stock) return;
        record(emf::SELECTOBJECT, {stock});
        // The stock object needs no slot, so afterwards both slots of the kind are free.
        if (sel.live >= 0) record(emf::DELETEOBJECT, {base + uint32_t(sel.live)});
        sel.live = -1;
        sel.key.reset();
        sel.stock = true;
    }

    void selectPen() {
        PenKey key;
        const double scale = std::sqrt(std::fabs(transform_.determinant()));
        // A cosmetic pen ignores the transform; another is scaled, so 0.5 at scale 4 gives 2.
        // Rounding then keeps at least one pixel.
        double width = pen_.isCosmetic() ? std::max(1.0, pen_.widthF()) : pen_.widthF() * scale;
        key.width = uint32_t(std::max(1L, std::lround(width)));
        key.color = colorRef(pen_.color());
        uint32_t style = 0x00010000; // PS_GEOMETRIC, solid
        // Styles not listed, custom dashes among them, stay solid.
        switch (pen_.style()) {
        case Qt::DashLine: style |= 1; break;
        case Qt::DotLine: style |= 2; break;
        case Qt::DashDotLine: style |= 3; break;
        case Qt::DashDotDotLine: style |= 4; break;
        default: break;
        }
        switch (pen_.capStyle()) {
        case Qt::SquareCap: style |= 0x100; break;
        case Qt::FlatCap: style |= 0x200; break;
        default: break; // round
        }
        switch (pen_.joinStyle()) {
        case Qt::BevelJoin: style |= 0x1000; break;
        case Qt::MiterJoin:
        case Qt::SvgMiterJoin: style |= 0x2000; break;
        default: break; // round
        }
        key.style = style;
        // The lambda runs only when key differs from the selected pen, so repeated strokes add no
        // object records.
        choose(pens_, PenSlot, key, [&](uint32_t index) {
            record(emf::EXTCREATEPEN, {index, 0, 0, 0, 0, key.style, key.width, 0, key.color, 0, 0});
        });
    }
    void selectNullPen() { chooseStock(pens_, PenSlot, emf::StockNullPen); }
    void selectBrush() {
        // Only the colour enters the key: brushes of different fill styles but equal colour share
        // one solid brush.
        BrushKey key{colorRef(brush_.color())};
        choose(brushes_, BrushSlot, key, [&](uint32_t index) {
            record(emf::CREATEBRUSHINDIRECT, {index, 0, key.color, 0});
        });
    }
    void selectNullBrush() { chooseStock(brushes_, BrushSlot, emf::StockNullBrush); }
    void selectFont(const FontKey& key) {
        choose(fonts_, FontSlot, key, [&](uint32_t index) {
            // The second escapement is the orientation of the single characters, kept equal to
            // that of the line. The word before the last holds italic in its low byte and charset
            // in its high one.
            std::vector<uint32_t> words = {index,
                                           uint32_t(key.height),
                                           0,
                                           uint32_t(key.escapement),
                                           uint32_t(key.escapement),
                                           uint32_t(key.weight),
                                           uint32_t(key.italic ? 1 : 0) | uint32_t(key.charset) << 24,
                                           0};
            size_t at = beginRecord(emf::EXTCREATEFONTINDIRECTW, words);
            // Zero-filled, with at most 31 of its 32 units written, so the name always ends in a
            // zero.
            uint8_t face[64] = {};
            for (qsizetype i = 0; i < key.face.size() && i < 31; ++i) {
                face[2 * i] = uint8_t(key.face[i].unicode());
                face[2 * i + 1] = uint8_t(key.face[i].unicode() >> 8);
            }
            append(face, sizeof face);
            endRecord(at);
        });
    }

    // Forgets every created object: after a restore the stock objects are selected again.
    void forgetObjects() {
        // live names at most one slot, so no more than one object of each kind is deleted;
        // clearing the selections afterwards keeps a handle from being deleted twice.
        for (int i = 0; i < 2; ++i) {
            if (pens_.live == i) record(emf::DELETEOBJECT, {PenSlot + uint32_t(i)});
            if (brushes_.live == i) record(emf::DELETEOBJECT, {BrushSlot + uint32_t(i)});
            if (fonts_.live == i) record(emf::DELETEOBJECT, {FontSlot + uint32_t(i)});
        }
        pens_ = {};
        brushes_ = {};
        fonts_ = {};
    }

    // The clip is kept as the bounding rectangle of the painter's clip, set anew inside a fresh saved
    // state whenever it changes.
    void syncClip() {
        if (!clipChanged_) return;
        clipChanged_ = false;
        std::optional<QRect> clip;
        // No value means no clipping. Otherwise the path is taken from painter coordinates to
        // device pixels before its rectangle is formed.
        if (painter() && painter()->hasClipping())
            clip = painter()->combinedTransform().map(painter()->clipPath()).boundingRect().toAlignedRect();
        // A flagged change can leave the same rectangle, as when only the transform moved; then no
        // records are written and the objects stay selected.
        if (clip == clip_) return;
        clip_ = clip;
        // A restore brings back the stock objects: the created ones go first.
        record(emf::SELECTOBJECT, {emf::StockNullPen});
        record(emf::SELECTOBJECT, {emf::StockNullBrush});
        record(emf::SELECTOBJECT, {0x8000000D}); // SYSTEM_FONT
        forgetObjects();
        // INTERSECTCLIPRECT can only shrink a clip, so the old one is dropped by going back to the
        // saved state. Saving again keeps one state open for the next change or for end.
        record(emf::RESTOREDC, {uint32_t(-1)});
        record(emf::SAVEDC, {});
        // The restore also undoes the fill mode and text colour in the reader, so both caches take
        // values that no request can match.
        fillMode_ = 0;
        textColor_ = ~0u;
        // QRect's right and bottom lie inside the rectangle, the record's just outside: a clip
        // from 10 of width 5 has right 14 and is written as 15.
        if (clip)
            record(emf::INTERSECTCLIPRECT, {uint32_t(clip->left()), uint32_t(clip->top()),
                                            uint32_t(clip->right() + 1), uint32_t(clip->bottom() + 1)});
    }

    QIODevice* out_;
    double widthMm_, heightMm_;
    int width_, height_;
    QString title_;
    // Holds the whole metafile, header space included, until end writes it.
    std::vector<uint8_t> bytes_;
    uint32_t records_ = 0;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    bool clipChanged_ = true;
    std::optional<QRect> clip_;
    Selection<PenKey> pens_;
    Selection<BrushKey> brushes_;
    Selection<FontKey> fonts_;
    uint32_t fillMode_ = 0;
    uint32_t textColor_ = ~0u;
};

// scale enlarges only the stated millimetres, not the pixel grid: a 100 mm page at scale 2 claims
// 200 mm with the same coordinates. The engine is built from widthPx_ and heightPx_, so the class
// must declare them before engine_.
EmfPaintDevice::EmfPaintDevice(QIODevice* out, double widthMm, double heightMm, int dpi, const QString& title,
                               double scale)
    : widthPx_(pixelsFor(widthMm, std::max(1, dpi))), heightPx_(pixelsFor(heightMm, std::max(1, dpi))),
      dpi_(std::max(1, dpi)), engine_(std::make_unique<EmfPaintEngine>(out, widthMm * scale, heightMm * scale,
                                                                       widthPx_, heightPx_, title)) {}

EmfPaintDevice::~EmfPaintDevice() = default;

QPaintEngine* EmfPaintDevice::paintEngine() const { return engine_.get(); }

int EmfPaintDevice::metric(PaintDeviceMetric m) const {
    // Metrics for which the page function gives no value fall through to the base class.
    if (std::optional<int> v = pageDeviceMetric(m, widthPx_, heightPx_, dpi_)) return *v;
    return QPaintDevice::metric(m);
}

} // namespace zp
