#include "text_render.h"

#include "cp932.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

namespace zp {

namespace {

// A piece of the text drawn in one go, lengths in device pixels.
struct Piece {
    QString text;
    bool upright = false; // stands in the column of a vertical face
    double advance = 0;   // along the run
    double natural = 0;   // the piece's own width, to centre an upright character
    int source = -1;      // when set, the vertical form glyph of that glyph source is drawn instead of text
    uint32_t glyph = 0;
    double emAscent = 0.88; // top of an upright character's em box above its baseline, in ems
    // The text shaped for drawing, made when a kept layout is first drawn, with the painter's font and
    // the resolution it was shaped for.
    mutable std::unique_ptr<QTextLayout> shaped;
    mutable QFont shapedFont;
    mutable int shapedDpi = 0;
};

struct Layout {
    std::vector<Piece> pieces;
    double width = 0;
    bool kept = false; // held by the layout cache, so that shaping it for drawing pays
};

double unitScale(double m) {
    double s = std::fabs(m);
    return s > 0 && std::isfinite(s) ? s : 1;
}

// A double-byte character stands upright in a vertical face; it is drawn in its vertical form when
// the font that draws it has one, and its em box is centred in its place in the column as that
// font's design has it.
void findVerticalForm(const ResolvedFont& rf, Piece& piece) {
    if (piece.text.size() != 1) return;
    for (size_t i = 0; i < rf.glyphSources.size(); ++i) {
        const GlyphSource& src = rf.glyphSources[i];
        if (!src.raw.isValid() || !src.raw.supportsCharacter(piece.text[0])) continue;
        const double em = src.raw.pixelSize();
        if (em > 0) piece.emAscent = std::clamp(src.raw.ascent() / em, 0.5, 1.0);
        QList<quint32> glyphs = src.raw.glyphIndexesForString(piece.text);
        if (glyphs.size() == 1 && glyphs[0] != 0) {
            uint32_t form = src.forms->map(glyphs[0]);
            if (form != glyphs[0]) {
                piece.source = int(i);
                piece.glyph = form;
            }
        }
        return;
    }
}

// The pieces of the text. A horizontal face without per-character advances draws the string as one
// piece; otherwise each character is a piece of its own, except that in a vertical face a run of
// single-byte characters (which lie turned in the column) stays together.
Layout layoutText(const ResolvedFont& rf, const char* s, int len, const int16_t* dx, double dxScale,
                  double extra) {
    Layout layout;
    const std::string_view bytes(s ? s : "", s && len > 0 ? size_t(len) : 0);
    const QString whole = fromCp932(bytes);
    if (!rf.vertical && !dx && extra == 0) {
        Piece p;
        p.text = whole;
        p.advance = p.natural = rf.metrics.horizontalAdvance(whole);
        layout.width = p.advance;
        layout.pieces.push_back(std::move(p));
        return layout;
    }
    struct Char {
        size_t start, size;
    };
    std::vector<Char> chars;
    for (size_t i = 0; i < bytes.size();) {
        size_t n = isCp932Lead(uint8_t(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
        chars.push_back({i, n});
        i += n;
    }
    // Every code page 932 character is one UTF-16 unit, bad bytes included; should the two ever
    // disagree, each character is converted on its own.
    const bool parallel = size_t(whole.size()) == chars.size();
    const bool joinRuns = !dx && extra == 0;
    for (size_t k = 0; k < chars.size(); ++k) {
        const Char& c = chars[k];
        QString text = parallel ? QString(whole[qsizetype(k)]) : fromCp932(bytes.substr(c.start, c.size));
        const bool upright = rf.vertical && c.size == 2;
        if (joinRuns && !upright && !layout.pieces.empty() && !layout.pieces.back().upright) {
            layout.pieces.back().text += text;
            continue;
        }
        Piece p;
        p.text = std::move(text);
        p.upright = upright;
        if (dx) {
            int sum = 0;
            for (size_t b = c.start; b < c.start + c.size; ++b) sum += dx[b];
            p.advance = sum * dxScale;
        }
        if (upright) findVerticalForm(rf, p);
        layout.pieces.push_back(std::move(p));
    }
    for (Piece& p : layout.pieces) {
        p.natural = rf.metrics.horizontalAdvance(p.text);
        if (!dx) p.advance = p.natural + extra;
        layout.width += p.advance;
    }
    return layout;
}

// The layouts of the last texts drawn or measured, by font, spacing and bytes: a redraw measures each
// label before it draws it, and draws the same tick numbers and labels again on the next redraw.
// Kept in two generations of at most Generation texts each: a text used again moves to the current
// one, and when that fills up the older one is dropped. The font's serial number is part of the key,
// so a layout is only ever found with the font it was made with.
class LayoutCache {
public:
    // The layout of the text, from the cache or made now; valid until the next call.
    const Layout& get(const ResolvedFont& rf, const char* s, int len, const int16_t* dx, double dxScale,
                      double extra) {
        if (dx || len > LongestKept) {
            scratch_ = layoutText(rf, s, len, dx, dxScale, extra);
            return scratch_;
        }
        key_.clear();
        key_.append(reinterpret_cast<const char*>(&rf.serial), sizeof rf.serial);
        key_.append(reinterpret_cast<const char*>(&extra), sizeof extra);
        if (s && len > 0) key_.append(s, size_t(len));
        if (auto it = current_.find(key_); it != current_.end()) return it->second;
        if (auto it = previous_.find(key_); it != previous_.end()) {
            Layout layout = std::move(it->second);
            previous_.erase(it);
            return keep(std::move(layout));
        }
        return keep(layoutText(rf, s, len, nullptr, dxScale, extra));
    }

private:
    static constexpr size_t Generation = 512;
    static constexpr int LongestKept = 256; // bytes; longer texts are laid out every time

    const Layout& keep(Layout layout) {
        if (current_.size() >= Generation) {
            previous_ = std::move(current_);
            current_.clear();
        }
        layout.kept = true;
        return current_.emplace(key_, std::move(layout)).first->second;
    }

    std::unordered_map<std::string, Layout> current_, previous_;
    std::string key_;
    Layout scratch_;
};

LayoutCache& layoutCache() {
    // The shaped texts hold Qt's font engines: never destroyed at exit, where those may be gone, but
    // emptied when the application ends.
    static LayoutCache* cache = [] {
        qAddPostRoutine([] { layoutCache() = LayoutCache(); });
        return new LayoutCache;
    }();
    return *cache;
}

// Whether a shaped text draws exactly as QPainter::drawText draws the string: text lines lay out tabs
// and line breaks of their own and draw underlines and strike-outs after the whole line.
bool shapesLikeDrawText(const QFont& font, const QString& text) {
    if (font.underline() || font.strikeOut() || font.overline() || text.isEmpty()) return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            return false;
    return true;
}

// How the raster engine will draw the glyphs of a font: from its glyph cache, placed in device pixels,
// or as outlines placed in the painter's coordinates. Qt caches glyphs up to 64 pixels (or
// QT_MAX_CACHED_GLYPH_SIZE) across after the painter's transformation; near that size the way is left
// open.
enum class GlyphWay { Cached, Outlines, Unsure };
GlyphWay glyphWay(const QPainter& p, const QFont& font) {
    static const double limit = [] {
        int size = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return double(size > 0 ? size : 64);
    }();
    const double ratio = p.device() ? p.device()->devicePixelRatio() : 1;
    const double px = font.pixelSize();
    const double area = px * px * std::fabs(p.combinedTransform().determinant()) * ratio * ratio;
    if (!(px > 0) || !std::isfinite(area)) return GlyphWay::Unsure;
    if (area < limit * limit * 0.98) return GlyphWay::Cached;
    if (area > limit * limit * 1.02) return GlyphWay::Outlines;
    return GlyphWay::Unsure;
}

// Draws the piece's text with its baseline at `at`, in the painter's font, as drawText does. A piece of
// a kept layout is shaped once and drawn from its text line after that. drawText places its items at
// x in 1/64 pixels and at y as given; the line places them at its own y in 1/64 pixels. For cached
// glyphs, which Qt places in device pixels, the baseline goes into the painter's transformation; for
// outlines, which Qt places at the item's point cut to 1/64 pixel, the line gets that same point.
void drawPieceText(QPainter& p, const Piece& piece, bool kept, const QPointF& at) {
    const QFont& font = p.font();
    const bool raster = p.device() && p.device()->devType() == QInternal::Image;
    const GlyphWay way = raster ? glyphWay(p, font) : GlyphWay::Unsure;
    if (!kept || way == GlyphWay::Unsure || !shapesLikeDrawText(font, piece.text)) {
        p.drawText(at, piece.text);
        return;
    }
    const int dpi = p.device() ? p.device()->logicalDpiY() : 0;
    if (!piece.shaped || piece.shapedDpi != dpi || !(piece.shapedFont == font)) {
        auto shaped = std::make_unique<QTextLayout>(piece.text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(p.layoutDirection());
        shaped->setTextOption(option);
        shaped->setCacheEnabled(true);
        shaped->beginLayout();
        QTextLine line = shaped->createLine();
        if (line.isValid()) line.setNumColumns(int(piece.text.size()));
        shaped->endLayout();
        if (shaped->lineCount() != 1 || shaped->lineAt(0).textLength() != piece.text.size()) {
            p.drawText(at, piece.text);
            return;
        }
        piece.shaped = std::move(shaped);
        piece.shapedFont = font;
        piece.shapedDpi = dpi;
    }
    const QTextLine line = piece.shaped->lineAt(0);
    if (way == GlyphWay::Outlines) {
        const double cut = std::trunc(at.y() * 64) / 64; // as Qt's fixed point takes a real
        line.draw(&p, QPointF(at.x(), cut - line.ascent()));
        return;
    }
    const QTransform before = p.transform();
    p.translate(0, at.y() - line.ascent());
    line.draw(&p, QPointF(at.x(), 0));
    p.setTransform(before);
}

// A PDF page draws a text of pieces with their own advances (a metafile's ExtTextOut) as one run of
// glyphs at those advances: Qt's PDF engine then writes it as one text item, which the finishing pass
// joins into one string, where a piece drawn on its own would stand alone. The run is made only where
// it draws the glyphs drawText would draw: one glyph for each character, all from the font itself, no
// synthesized style, no lines. Raster and SVG pages draw piece by piece as before.
bool drawAsGlyphRun(QPainter& p, const QFont& font, const Layout& layout, const QPointF& at) {
    if (layout.pieces.size() < 2 || !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Pdf)
        return false;
    if (font.bold() || font.italic() || font.underline() || font.strikeOut() || font.overline()) return false;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    double pen = 0;
    for (const Piece& piece : layout.pieces) {
        if (piece.upright || piece.text.size() != 1 || !shapesLikeDrawText(font, piece.text) ||
            !raw.supportsCharacter(piece.text[0]))
            return false;
        const QList<quint32> glyph = raw.glyphIndexesForString(piece.text);
        if (glyph.size() != 1 || glyph[0] == 0) return false;
        glyphs += glyph;
        positions.append(QPointF(pen, 0));
        pen += piece.advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(at, run);
    return true;
}

} // namespace

void paintText(QPainter& p, const DcState& st, const QTransform& toDevice, int dpiY, int x, int y,
               UINT options, const RECT* rc, const char* s, int len, const int16_t* dx) {
    const double sx = unitScale(toDevice.m11()), sy = unitScale(toDevice.m22());
    const ResolvedFont& rf = resolveFont(st.fontAttr, sy, dpiY);
    const Layout& layout = layoutCache().get(rf, s, len, dx, sx, st.charExtra * sx);

    double ox = 0, oy = rf.ascent;
    const UINT h = st.textAlign & TA_CENTER, v = st.textAlign & TA_BASELINE;
    if (h == TA_CENTER)
        ox = -layout.width / 2;
    else if (h == TA_RIGHT)
        ox = -layout.width;
    if (v == TA_BASELINE)
        oy = 0;
    else if (v == TA_BOTTOM)
        oy = -rf.descent;

    p.save();
    // Text is never combined with what lies below it, whatever the DC's raster operation.
    if (p.device() && p.device()->devType() == QInternal::Image)
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor background(GetRValue(st.bkColor), GetGValue(st.bkColor), GetBValue(st.bkColor));
    if (rc && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
        QRectF box =
            QRectF(toDevice.map(QPointF(rc->left, rc->top)), toDevice.map(QPointF(rc->right, rc->bottom)))
                .normalized()
                .translated(-0.5, -0.5);
        if (options & ETO_OPAQUE) p.fillRect(box, background);
        if (options & ETO_CLIPPED) p.setClipRect(box, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    p.translate(toDevice.map(QPointF(x, y)) - QPointF(0.5, 0.5));
    // The escapement turns the baseline counter-clockwise, in tenths of a degree.
    p.rotate(-st.fontAttr.escapement / 10.0);
    if (st.bkMode == OPAQUE) p.fillRect(QRectF(ox, oy - rf.ascent, layout.width, rf.cell), background);
    p.setFont(rf.font);
    p.setPen(QColor(GetRValue(st.textColor), GetGValue(st.textColor), GetBValue(st.textColor)));
    if (drawAsGlyphRun(p, rf.font, layout, QPointF(ox, oy))) {
        p.restore();
        return;
    }
    double pen = ox;
    for (const Piece& piece : layout.pieces) {
        if (!piece.upright) {
            drawPieceText(p, piece, layout.kept, QPointF(pen, oy));
        } else {
            // A quarter turn counter-clockwise about the middle of its place, so that it stands upright
            // once the run is turned down the column: its em box is centred across the cell and along
            // its advance.
            p.save();
            p.translate(pen + piece.advance / 2, oy + (rf.descent - rf.ascent) / 2);
            p.rotate(-90);
            const double em = rf.font.pixelSize();
            const QPointF at(-piece.natural / 2, (piece.emAscent - 0.5) * em);
            if (piece.source >= 0) {
                QGlyphRun run;
                run.setRawFont(rf.glyphSources[size_t(piece.source)].raw);
                run.setGlyphIndexes({piece.glyph});
                run.setPositions({QPointF(0, 0)});
                p.drawGlyphRun(at, run);
            } else {
                drawPieceText(p, piece, layout.kept, at);
            }
            p.restore();
        }
        pen += piece.advance;
    }
    p.restore();
}

DWORD measureText(const DcState& st, const QTransform& toDevice, int dpiY, const char* s, int len) {
    const double sx = unitScale(toDevice.m11()), sy = unitScale(toDevice.m22());
    const ResolvedFont& rf = resolveFont(st.fontAttr, sy, dpiY);
    const Layout& layout = layoutCache().get(rf, s, len, nullptr, sx, st.charExtra * sx);
    auto units = [](double v) { return int(std::clamp(std::lround(v), 0L, 65535L)); };
    return MAKELONG(units(layout.width / sx), units(rf.cell / sy));
}

} // namespace zp
