#include "text_render.h"

#include "cp932.h"

#include <QGlyphRun>

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// A piece of the text drawn in one go, lengths in device pixels.
struct Piece {
    QString text;
    bool upright = false;                // stands in the column of a vertical face
    double advance = 0;                  // along the run
    double natural = 0;                  // the piece's own width, to centre an upright character
    const GlyphSource* source = nullptr; // when set, the vertical form glyph is drawn instead of text
    uint32_t glyph = 0;
    double emAscent = 0.88; // top of an upright character's em box above its baseline, in ems
};

struct Layout {
    std::vector<Piece> pieces;
    double width = 0;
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
    for (const GlyphSource& src : rf.glyphSources) {
        if (!src.raw.isValid() || !src.raw.supportsCharacter(piece.text[0])) continue;
        const double em = src.raw.pixelSize();
        if (em > 0) piece.emAscent = std::clamp(src.raw.ascent() / em, 0.5, 1.0);
        QList<quint32> glyphs = src.raw.glyphIndexesForString(piece.text);
        if (glyphs.size() == 1 && glyphs[0] != 0) {
            uint32_t form = src.forms.map(glyphs[0]);
            if (form != glyphs[0]) {
                piece.source = &src;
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
            for (size_t b = c.start; b < c.start + c.size; ++b)
                sum += dx[b];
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

} // namespace

void paintText(QPainter& p, const DcState& st, const QTransform& toDevice, int dpiY, int x, int y,
               UINT options, const RECT* rc, const char* s, int len, const int16_t* dx) {
    const double sx = unitScale(toDevice.m11()), sy = unitScale(toDevice.m22());
    const ResolvedFont& rf = resolveFont(st.fontAttr, sy, dpiY);
    const Layout layout = layoutText(rf, s, len, dx, sx, st.charExtra * sx);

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
    double pen = ox;
    for (const Piece& piece : layout.pieces) {
        if (!piece.upright) {
            p.drawText(QPointF(pen, oy), piece.text);
        } else {
            // A quarter turn counter-clockwise about the middle of its place, so that it stands upright
            // once the run is turned down the column: its em box is centred across the cell and along
            // its advance.
            p.save();
            p.translate(pen + piece.advance / 2, oy + (rf.descent - rf.ascent) / 2);
            p.rotate(-90);
            const double em = rf.font.pixelSize();
            const QPointF at(-piece.natural / 2, (piece.emAscent - 0.5) * em);
            if (piece.source) {
                QGlyphRun run;
                run.setRawFont(piece.source->raw);
                run.setGlyphIndexes({piece.glyph});
                run.setPositions({QPointF(0, 0)});
                p.drawGlyphRun(at, run);
            } else {
                p.drawText(at, piece.text);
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
    const Layout layout = layoutText(rf, s, len, nullptr, sx, st.charExtra * sx);
    auto units = [](double v) { return int(std::clamp(std::lround(v), 0L, 65535L)); };
    return MAKELONG(units(layout.width / sx), units(rf.cell / sy));
}

} // namespace zp
