/*
 * Tests the entries against the preferred font's own glyphs; a single uncovered character switches
 * the whole list to the gothic face.
 */
#include "list_font.h"

#include "twips.h"

#include <QRawFont>

namespace zg {

bool fontCovers(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return false;
    for (char32_t c : text.toUcs4())
        if (!raw.supportsCharacter(c)) return false;
    return true;
}

QFont listFont(const QStringList& entries, const QFont& preferred) {
    bool covered = true;
    for (const QString& e : entries) covered = covered && fontCovers(preferred, e);
    if (covered) return preferred;
    // pointSizeF() is -1 for a font sized in pixels, and 9 points is used then.
    return faceFont("ＭＳ ゴシック", preferred.pointSizeF() > 0 ? preferred.pointSizeF() : 9);
}

} // namespace zg
