#include "pdf_text_runs.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace zp {
namespace {

std::optional<double> number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // from_chars takes no leading '+' and no bare leading '.', which PDF writers may use.
    std::string t(s);
    if (t[0] == '+') t.erase(0, 1);
    if (!t.empty() && t[0] == '.') t.insert(0, "0");
    if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// v as the shortest text that reads back as it, or to a number of decimals without trailing zeros.
void appendNumber(std::string& out, double v, int decimals = -1) {
    char b[64];
    auto r = decimals < 0 ? std::to_chars(b, b + sizeof b, v)
                          : std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, decimals);
    std::string s(b, size_t(r.ptr - b));
    if (decimals > 0) { // 12.500 as 12.5, 3.000 as 3
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    out += s;
}

// One placement line "x y Td <gggg> Tj": the move and the glyph codes (two bytes each).
struct Placement {
    double dx = 0, dy = 0;
    std::vector<unsigned> codes;
};

std::optional<Placement> placement(std::string_view line) {
    const size_t td = line.find(" Td <");
    if (td == line.npos || !line.ends_with("> Tj")) return std::nullopt;
    const std::string_view move = line.substr(0, td);
    const size_t space = move.find(' ');
    if (space == move.npos) return std::nullopt;
    auto dx = number(move.substr(0, space)), dy = number(move.substr(space + 1));
    if (!dx || !dy) return std::nullopt;
    const std::string_view hex = line.substr(td + 5, line.size() - td - 5 - 4);
    if (hex.empty() || hex.size() % 4 != 0) return std::nullopt;
    Placement p{*dx, *dy, {}};
    for (size_t i = 0; i < hex.size(); i += 4) {
        unsigned code = 0;
        auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 4, code, 16);
        if (ec != std::errc() || end != hex.data() + i + 4) return std::nullopt;
        p.codes.push_back(code);
    }
    return p;
}

void appendHex(std::string& out, unsigned code) {
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(code >> shift) & 15];
}

// The text state a run of placements is joined under: the font resource and size of the last Tf.
struct TextFont {
    QByteArray name;
    double size = 0;
};

// Reads "/Name size Tf" from a line, which may go on with other operators ("... Tf 1 0 0 -1 0 0 Tm").
void readFont(std::string_view line, TextFont& font) {
    for (size_t at = line.find(" Tf"); at != line.npos; at = line.find(" Tf", at + 1)) {
        if (at + 3 != line.size() && line[at + 3] != ' ') continue;
        const std::string_view before = line.substr(0, at);
        const size_t sizeAt = before.rfind(' ');
        if (sizeAt == before.npos) continue;
        const size_t nameAt = before.rfind('/', sizeAt);
        if (nameAt == before.npos || before.find(' ', nameAt) != sizeAt) continue;
        auto size = number(before.substr(sizeAt + 1));
        if (!size) continue;
        font.name = QByteArray(before.data() + nameAt + 1, qsizetype(sizeAt - nameAt - 1));
        font.size = *size;
    }
}

// Whether the stream sets text state that moves glyphs beyond their widths: an operator of those
// (" Tc", " Tw", " Tz", " TL", " Ts", " '", " \"") that ends its line or is followed by a blank. Found
// by its second character, which paths and colours never hold, so that the page's many path lines
// are passed over by memchr alone.
bool setsSpacing(std::string_view all) {
    auto endsOperator = [&](size_t at) { return at == all.size() || all[at] == ' ' || all[at] == '\n'; };
    for (size_t at = all.find('T'); at != all.npos; at = all.find('T', at + 1)) {
        if (at == 0 || all[at - 1] != ' ' || at + 1 >= all.size()) continue;
        const char c = all[at + 1];
        if ((c == 'c' || c == 'w' || c == 'z' || c == 'L' || c == 's') && endsOperator(at + 2)) return true;
    }
    for (char quote : {'\'', '"'})
        for (size_t at = all.find(quote); at != all.npos; at = all.find(quote, at + 1))
            if (at > 0 && all[at - 1] == ' ' && endsOperator(at + 1)) return true;
    return false;
}

// Writes the placements as one Td and TJ per line of text (placements along the same baseline), with
// the adjustments that put each glyph where its own Td put it. last: whether the text object ends
// after the run; otherwise the line matrix is left at the last glyph, as the placements left it.
void writeRun(std::string& out, const std::vector<Placement>& run, const std::vector<double>& widths,
              double size, bool last) {
    double x = 0, y = 0;         // the glyph's place from the line start before the run
    double lineX = 0, lineY = 0; // the start of the TJ being written
    double pen = 0;              // where a reader puts the next glyph of that TJ
    bool open = false;
    size_t w = 0;
    for (const Placement& p : run) {
        x += p.dx;
        y += p.dy;
        if (open && y != lineY) {
            out += ">] TJ\n";
            open = false;
        }
        if (!open) {
            appendNumber(out, x - lineX);
            out += ' ';
            appendNumber(out, y - lineY);
            out += " Td [<";
            lineX = pen = x;
            lineY = y;
            open = true;
        } else {
            // In thousandths of the text size, against the direction of writing; four decimals keep a
            // glyph within a millionth of the size of its place, and the pen follows what was written.
            std::string adjust;
            appendNumber(adjust, (pen - x) * 1000 / size, 4);
            if (adjust != "0") {
                out += '>';
                out += adjust;
                out += '<';
                pen -= *number(adjust) * size / 1000;
            }
        }
        for (unsigned code : p.codes) {
            appendHex(out, code);
            pen += widths[w++] * size / 1000;
        }
    }
    if (open) out += ">] TJ\n";
    if (!last && (x != lineX || y != lineY)) {
        appendNumber(out, x - lineX);
        out += ' ';
        appendNumber(out, y - lineY);
        out += " Td\n";
    }
}

} // namespace

std::optional<QByteArray> joinTextRuns(const QByteArray& content, const PdfGlyphWidth& width) {
    const std::string_view all(content.constData(), size_t(content.size()));
    if (setsSpacing(all)) return std::nullopt;

    // Made where it is returned from, so that the page is not held a third time while it is copied.
    QByteArray out;
    out.reserve(content.size());
    std::string run_text; // one run's text, as writeRun writes it
    TextFont font;
    bool inText = false;
    std::vector<Placement> run;
    std::vector<double> widths;
    // Lines kept as they stand are copied in spans: [copied, written) of the content is still to go out.
    size_t copied = 0, written = 0, runStart = 0;
    auto flush = [&] {
        out.append(all.data() + copied, qsizetype(written - copied));
        copied = written;
    };
    for (size_t start = 0; start <= all.size();) {
        if (!inText && run.empty()) {
            // Outside text objects every line goes out as it is: on to the next line "BT".
            auto isBegin = [&](size_t at) {
                return all.compare(at, 2, "BT") == 0 && (at + 2 == all.size() || all[at + 2] == '\n');
            };
            size_t bt = start;
            while (!isBegin(bt)) {
                const size_t line = all.find("\nBT", bt);
                if (line == all.npos) break;
                bt = line + 1;
            }
            if (!isBegin(bt)) break;
            start = bt;
        }
        size_t end = all.find('\n', start);
        if (end == all.npos) end = all.size();
        const std::string_view line = all.substr(start, end - start);
        const size_t next = end + 1; // past the line and its line feed (or one past the end)
        std::optional<Placement> p = inText ? placement(line) : std::nullopt;
        if (p) {
            if (run.empty()) runStart = start;
            run.push_back(std::move(*p));
            start = next;
            continue;
        }
        if (!run.empty()) {
            // A lone glyph, a font without widths or a zero size stays as it was written.
            widths.clear();
            bool known = font.size != 0 && (run.size() > 1 || run[0].codes.size() > 1);
            for (const Placement& q : run)
                for (unsigned code : q.codes) {
                    if (!known) break;
                    std::optional<double> w = width(font.name, code);
                    if (!w || !std::isfinite(*w))
                        known = false;
                    else
                        widths.push_back(*w);
                }
            if (known) {
                written = runStart;
                flush();
                run_text.clear();
                writeRun(run_text, run, widths, font.size, line == "ET");
                out.append(run_text.data(), qsizetype(run_text.size()));
                copied = start;
            }
            run.clear();
        }
        if (line == "BT") inText = true;
        if (line == "ET") inText = false;
        if (inText) readFont(line, font);
        start = next;
    }
    if (!run.empty()) return std::nullopt; // a text object that never ends: not ours to mend
    written = all.size();
    flush();
    return out;
}

} // namespace zp
