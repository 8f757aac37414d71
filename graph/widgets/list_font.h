// One font for all the entries of a list.
#pragma once
#include <QFont>
#include <QStringList>

namespace zg {

// The preferred font when it has a glyph for every character of the entries, otherwise the Japanese
// gothic face at the same size. A font that lacks some entries' characters has them drawn in a fallback
// face each, so that those entries stand out wider than the rest.
QFont listFont(const QStringList& entries, const QFont& preferred);

// Whether the font itself (no fallback) has a glyph for every character of the text.
bool fontCovers(const QFont& font, const QString& text);

} // namespace zg
