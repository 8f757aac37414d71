// Text of a PDF page as whole strings. Qt's PDF engine places every glyph of a text item on its own
// ("x y Td <gggg> Tj", one line each), whatever way the text reaches it; readers that import or extract
// the text (LibreOffice, Inkscape, poppler) then see single letters. The glyphs of one line of such
// placements become one TJ string whose adjustments put every glyph exactly where Qt put it.
#pragma once
#include <QByteArray>

#include <functional>
#include <optional>

namespace zp {

// The advance of glyph code `code` of the font resource `font` (without its slash) in thousandths of
// the text size, as the font's width table gives it; nothing when the font is unknown.
using PdfGlyphWidth = std::function<std::optional<double>(const QByteArray& font, unsigned code)>;

// The content stream with its runs of single-glyph placements joined; nothing when the stream uses
// text state that the joining would have to take into account (character or word spacing, scaling,
// leading, rise) and is then best left as it is.
std::optional<QByteArray> joinTextRuns(const QByteArray& content, const PdfGlyphWidth& width);

} // namespace zp
