#include "fonts.h"

#include "cp932.h"
#include "qtapp.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace zp {

namespace {

const QString Mincho = QStringLiteral("IPAMincho");
const QString Gothic = QStringLiteral("IPAGothic");

// The faces a Windows user of the program may name, with the installed family that stands for each.
QString mappedFamily(const QString& face) {
    static const std::vector<std::pair<QString, QString>> table = [] {
        static const struct {
            const char* face;
            const char* family;
        } names[] = {
            {"ＭＳ 明朝", "IPAMincho"},
            {"ＭＳ Ｐ明朝", "IPAPMincho"},
            {"MS Mincho", "IPAMincho"},
            {"MS PMincho", "IPAPMincho"},
            {"ＭＳ ゴシック", "IPAGothic"},
            {"ＭＳ Ｐゴシック", "IPAPGothic"},
            {"MS Gothic", "IPAGothic"},
            {"MS PGothic", "IPAPGothic"},
            {"MS UI Gothic", "IPAPGothic"},
            {"System", "IPAGothic"},
            {"FixedSys", "IPAGothic"},
            {"Terminal", "IPAGothic"},
            {"Times New Roman", "Liberation Serif"},
            {"Times", "Liberation Serif"},
            {"Century", "Liberation Serif"},
            {"Arial", "Liberation Sans"},
            {"Helvetica", "Liberation Sans"},
            {"MS Sans Serif", "Liberation Sans"},
            {"Courier New", "Liberation Mono"},
            {"Courier", "Liberation Mono"},
        };
        std::vector<std::pair<QString, QString>> t;
        for (const auto& m : names) t.emplace_back(QString::fromUtf8(m.face), QString::fromUtf8(m.family));
        return t;
    }();
    for (const auto& [name, family] : table)
        if (face.compare(name, Qt::CaseInsensitive) == 0) return family;
    return {};
}

bool isSerif(const QString& family) {
    return family.contains("Mincho") || family.contains("Serif") ||
           family.contains(QString::fromUtf8("明朝"));
}

// The Qt font for a face name, before size and style. A mapped face gets the Japanese family of its
// kind behind it, so that Japanese text in a Western face draws as Windows' font linking draws it.
QFont baseFont(const QString& face) {
    QString family = familyForFace(face);
    QFont font;
    if (mappedFamily(face).isEmpty() && !face.isEmpty()) {
        font = QFont(family); // fontconfig's matching and fallback take it from here
    } else {
        QString japanese = isSerif(family) ? Mincho : Gothic;
        QStringList families{family};
        if (family != japanese) families << japanese;
        font.setFamilies(families);
    }
    font.setStyleHint(isSerif(family) ? QFont::Serif : QFont::SansSerif);
    return font;
}

// Ascent and descent per pixel of em size, taken once per family and style at a large size.
std::pair<double, double> designMetrics(const QFont& font) {
    struct Known {
        QStringList families;
        int weight;
        bool italic;
        double ascent, descent;
    };
    static std::vector<Known>* known = new std::vector<Known>;
    for (const Known& k : *known)
        if (k.families == font.families() && k.weight == font.weight() && k.italic == font.italic())
            return {k.ascent, k.descent};
    constexpr int Reference = 512;
    QFont probe = font;
    probe.setPixelSize(Reference);
    QFontMetricsF fm(probe);
    double a = fm.ascent() / Reference, d = fm.descent() / Reference;
    if (!(a > 0) || !(d >= 0) || a + d > 4) {
        a = 0.88;
        d = 0.12;
    }
    known->push_back({font.families(), font.weight(), font.italic(), a, d});
    return {a, d};
}

// The vertical forms of a font file, read from its GSUB table the first time one of its sizes is made.
// The files are told apart by family, style name, weight and slant; the last few read are kept.
std::shared_ptr<const VerticalForms> verticalFormsOf(const QRawFont& raw) {
    static const auto none = std::make_shared<const VerticalForms>();
    if (!raw.isValid()) return none;
    struct Known {
        QString family, style;
        int weight;
        QFont::Style slant;
        std::shared_ptr<const VerticalForms> forms;
    };
    static std::vector<Known> known; // most recent first
    constexpr size_t Kept = 16;
    const QString family = raw.familyName(), style = raw.styleName();
    const int weight = raw.weight();
    const QFont::Style slant = raw.style();
    for (size_t i = 0; i < known.size(); ++i) {
        const Known& k = known[i];
        if (k.weight == weight && k.slant == slant && k.family == family && k.style == style) {
            std::rotate(known.begin(), known.begin() + i, known.begin() + i + 1);
            return known.front().forms;
        }
    }
    auto forms = std::make_shared<const VerticalForms>(raw.fontTable("GSUB"));
    if (known.size() >= Kept) known.pop_back();
    known.insert(known.begin(), Known{family, style, weight, slant, forms});
    return forms;
}

GlyphSource glyphSource(const QFont& font) {
    GlyphSource g;
    g.raw = QRawFont::fromFont(font, QFontDatabase::Japanese);
    g.forms = verticalFormsOf(g.raw);
    return g;
}

std::unique_ptr<ResolvedFont> makeFont(const LOGFONT& lf, double unitsToPixels, int dpiY) {
    ensureGuiApp();
    QString face = fromCp932(std::string_view(lf.faceName, strnlen(lf.faceName, LF_FACESIZE)));
    const bool vertical = face.startsWith('@');
    if (vertical) face.remove(0, 1);
    QFont font = baseFont(face);
    font.setWeight(QFont::Weight(lf.weight <= 0 ? 400 : std::clamp(int(lf.weight), 100, 900)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    font.setKerning(false); // TextOut does not kern
    font.setStyleStrategy(QFont::PreferAntialias);

    auto [a, d] = designMetrics(font);
    // A positive height is the cell (ascent plus descent), a negative one the em (character) height.
    double h = std::fabs(lf.height * unitsToPixels);
    double cell, em;
    if (lf.height == 0 || !std::isfinite(h)) {
        cell = (dpiY > 0 ? dpiY : 96) / 6.0;
        em = cell / (a + d);
    } else if (lf.height > 0) {
        cell = h;
        em = h / (a + d);
    } else {
        em = h;
        cell = h * (a + d);
    }
    font.setPixelSize(int(std::clamp(std::lround(em), 1L, 32767L)));

    static uint64_t made = 0;
    auto rf = std::make_unique<ResolvedFont>(font);
    rf->serial = ++made;
    rf->cell = cell;
    rf->ascent = cell * a / (a + d);
    rf->descent = cell - rf->ascent;
    rf->vertical = vertical;
    if (vertical) {
        rf->glyphSources.push_back(glyphSource(font));
        QString japanese = isSerif(familyForFace(face)) ? Mincho : Gothic;
        if (rf->glyphSources.front().raw.familyName() != japanese) {
            QFont stand = font;
            stand.setFamilies({japanese});
            rf->glyphSources.push_back(glyphSource(stand));
        }
    }
    return rf;
}

bool sameFont(const LOGFONT& x, const LOGFONT& y) {
    return x.height == y.height && x.width == y.width && x.escapement == y.escapement &&
           x.orientation == y.orientation && x.weight == y.weight && x.italic == y.italic &&
           x.underline == y.underline && x.strikeOut == y.strikeOut && x.charSet == y.charSet &&
           std::strncmp(x.faceName, y.faceName, LF_FACESIZE) == 0;
}

// The last fonts resolved, most recent first: a full redraw draws in a few dozen (every size, weight,
// slant and direction of its faces), and each is made once.
struct CachedFont {
    LOGFONT lf;
    double unitsToPixels;
    int dpiY;
    std::unique_ptr<ResolvedFont> font;
};
constexpr size_t CacheSize = 64;

std::vector<CachedFont>& fontCache() {
    // Never destroyed at exit, where the font engines may be gone; emptied when the application ends.
    static std::vector<CachedFont>* cache = [] {
        qAddPostRoutine([] { fontCache().clear(); });
        return new std::vector<CachedFont>;
    }();
    return *cache;
}

} // namespace

QString familyForFace(const QString& face) {
    QString mapped = mappedFamily(face);
    if (!mapped.isEmpty()) return mapped;
    if (face.isEmpty()) return Gothic;
    return face;
}

const ResolvedFont& resolveFont(const LOGFONT& lf, double unitsToPixels, int dpiY) {
    auto& cache = fontCache();
    for (size_t i = 0; i < cache.size(); ++i) {
        CachedFont& c = cache[i];
        if (c.unitsToPixels == unitsToPixels && (lf.height != 0 || c.dpiY == dpiY) && sameFont(c.lf, lf)) {
            std::rotate(cache.begin(), cache.begin() + i, cache.begin() + i + 1);
            return *cache.front().font;
        }
    }
    if (cache.size() >= CacheSize) cache.pop_back();
    cache.insert(cache.begin(), CachedFont{lf, unitsToPixels, dpiY, makeFont(lf, unitsToPixels, dpiY)});
    return *cache.front().font;
}

} // namespace zp
