#include "cp932_twins.h"

#include "cp932.h"

#include <QList>

#include <algorithm>
#include <iterator>

namespace zp {

namespace {

// Characters that other programs and input methods produce where a Japanese text means the code
// page's own character: the same look, another code point. Each twin converts both ways.
struct Twin {
    char32_t from, to;
};
constexpr Twin kTwins[] = {
    {0x00A0, 0x0020}, // no-break space: space
    {0x00A2, 0xFFE0}, // cent sign: full-width
    {0x00A3, 0xFFE1}, // pound sign: full-width
    {0x00A5, 0xFFE5}, // yen sign: full-width (0x5C would come back as a backslash)
    {0x00A6, 0xFFE4}, // broken bar: full-width
    {0x00AC, 0xFFE2}, // not sign: full-width
    {0x00AF, 0xFFE3}, // macron: full-width
    {0x00B5, 0x03BC}, // micro sign: Greek small mu
    {0x00B7, 0xFF65}, // middle dot: half-width katakana middle dot
    {0x2014, 0x2015}, // em dash: horizontal bar
    {0x2016, 0x2225}, // double vertical line: parallel to
    {0x203E, 0xFFE3}, // overline: full-width macron (0x7E would come back as a tilde)
    {0x2212, 0xFF0D}, // minus sign: full-width hyphen-minus
    {0x301C, 0xFF5E}, // wave dash: full-width tilde
    {0xFFE8, 0x2502}, // half-width forms: their full-width box drawing, arrows and shapes
    {0xFFE9, 0x2190}, {0xFFEA, 0x2191}, {0xFFEB, 0x2192},
    {0xFFEC, 0x2193}, {0xFFED, 0x25A0}, {0xFFEE, 0x25CB},
};

QString ofChar(char32_t c) { return QString::fromUcs4(&c, 1); }

bool roundTrips(const QString& s) { return fromCp932(toCp932(s)) == s && !toCp932(s).empty(); }

} // namespace

char32_t cp932Twin(char32_t c) {
    auto it = std::lower_bound(std::begin(kTwins), std::end(kTwins), c,
                               [](const Twin& t, char32_t v) { return t.from < v; });
    return it != std::end(kTwins) && it->from == c ? it->to : 0;
}

bool inCp932(char32_t c) {
    if (c < 0x80) return true;
    // toCp932 writes '?' for what does not convert, so a '?' must come back as the character itself.
    return roundTrips(ofChar(c));
}

Cp932Fit fitCp932(const QString& text) {
    Cp932Fit fit;
    // Most texts convert as they stand.
    if (fromCp932(toCp932(text)) == text) {
        fit.text = text;
        return fit;
    }
    for (char32_t c : text.toUcs4()) {
        if (const char32_t twin = cp932Twin(c)) {
            fit.text += ofChar(twin);
        } else if (inCp932(c)) {
            fit.text += ofChar(c);
        } else {
            if (!fit.refused) fit.refused = c;
            fit.text += ofChar(c);
        }
    }
    return fit;
}

} // namespace zp
