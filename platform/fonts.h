// Fonts of the painter devices: the installed family behind a Windows face name, and what one selected
// LOGFONT at one device scale comes to (Qt font, metrics in device pixels, vertical forms).
#pragma once
#include "gdi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zp {

// The installed family that stands for a Windows face name (without a leading '@').
QString familyForFace(const QString& face);

// The glyph substitutions a font's 'vert' feature makes for vertical writing (brackets turned, small
// kana and punctuation moved to the upper right of their cell), read from its GSUB table.
class VerticalForms {
public:
    VerticalForms() = default;
    // A damaged or missing table gives no substitutions; nothing outside the bytes is read.
    explicit VerticalForms(const QByteArray& gsub);
    // The vertical form of a glyph, or the glyph itself.
    uint32_t map(uint32_t glyph) const;
    bool empty() const { return forms_.empty(); }

private:
    std::vector<std::pair<uint16_t, uint16_t>> forms_; // sorted by the first glyph
};

// A font file that can draw glyphs by index, with the vertical forms of its glyphs. The forms are read
// once per font file and shared by every size of it; never null.
struct GlyphSource {
    QRawFont raw;
    std::shared_ptr<const VerticalForms> forms;
};

// One LOGFONT at one scale, all lengths in device pixels.
struct ResolvedFont {
    explicit ResolvedFont(const QFont& f) : font(f), metrics(f) {}
    QFont font;
    QFontMetricsF metrics;
    double cell = 0, ascent = 0, descent = 0; // the text cell: cell = ascent + descent
    bool vertical = false;                    // an '@' face: double-byte characters stand upright in a column
    // For vertical faces: the primary font and the Japanese font that stands in for it.
    std::vector<GlyphSource> glyphSources;
    // Tells this font apart from every other one made, for caches of laid-out text: never reused.
    uint64_t serial = 0;
};

// The font for lf when one logical unit is unitsToPixels device pixels high. A height of 0 takes the
// device's default size from its vertical resolution. The reference stays valid until the next call.
// The last fonts resolved are kept, so that a redraw makes each of its fonts once.
const ResolvedFont& resolveFont(const LOGFONT& lf, double unitsToPixels, int dpiY);

} // namespace zp
