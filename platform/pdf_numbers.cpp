#include "pdf_numbers.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace zp {
namespace {

// What a character is to the scan: most are passed over; white space and delimiters end tokens; the
// point may stand in a number; the rest begin what the numbers in it are not operands in.
enum Kind : unsigned char { Other, End, Point, String, Angle, Comment, Name, LetterI };
constexpr std::array<Kind, 256> kKinds = [] {
    std::array<Kind, 256> kinds{};
    for (unsigned char c : std::string_view(" \n\r\t\f)>[]{}")) kinds[c] = End;
    kinds[0] = End;
    kinds['.'] = Point;
    kinds['('] = String;
    kinds['<'] = Angle;
    kinds['%'] = Comment;
    kinds['/'] = Name;
    kinds['I'] = LetterI;
    return kinds;
}();
Kind kindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }
// Whether a token ends before c: white space or a delimiter.
bool endsToken(char c) {
    const Kind k = kindOf(c);
    return k != Other && k != Point && k != LetterI;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Where the shortest form of a number ends, given where its integer part begins, its point and its
// end: the zeros that end its fraction dropped, and the point when nothing is left after it. Nothing
// when the number is a zero (which is written "0") or has no digits; `end` when it stays as it is.
// `last` is where the fraction's last digit other than 0 ends, the point's place when there is none.
std::optional<size_t> shortEnd(const char* s, size_t digits, size_t point, size_t last, size_t end) {
    if (last > point + 1) return last;
    if (digits == point && point + 1 == end) return end; // "." or "-.": not a number
    size_t k = digits;
    while (k < point && s[k] == '0') ++k;
    if (k == point) return std::nullopt;
    // An integer part wider than 32-bit integers keeps its point, as readers take integers so.
    return point - digits > 9 ? end : point;
}

// s[from, to) moved back to s + w.
void moveBack(char* s, size_t& w, size_t from, size_t to) {
    if (w == from) {
        w = to;
        return;
    }
    std::memmove(s + w, s + from, to - from);
    w += to - from;
}

} // namespace

size_t shortenPdfNumbers(char* s, size_t n) {
    // s[from, r) is text kept as it is that has still to move back to w, in one piece.
    size_t r = 0, w = 0, from = 0;
    auto tokenEnd = [&](size_t at) {
        while (at < n && !endsToken(s[at])) ++at;
        return at;
    };
    while (r < n) {
        while (r < n && (kindOf(s[r]) == Other || kindOf(s[r]) == End)) ++r;
        if (r == n) break;
        switch (kindOf(s[r])) {
        case Point: { // a number when the token around it is a sign, digits, this point and digits
            size_t start = r, end = r + 1;
            while (start > 0 && isDigit(s[start - 1])) --start;
            const size_t digits = start;
            if (start > 0 && (s[start - 1] == '-' || s[start - 1] == '+')) --start;
            size_t last = r + 1;
            for (; end < n && isDigit(s[end]); ++end)
                if (s[end] != '0') last = end + 1;
            if ((start > 0 && !endsToken(s[start - 1])) || (end < n && !endsToken(s[end]))) {
                r = tokenEnd(r + 1);
                break;
            }
            const std::optional<size_t> keep = shortEnd(s, digits, r, last, end);
            if (!keep) { // a zero
                moveBack(s, w, from, start);
                s[w++] = '0';
                from = end;
            } else if (*keep != end) {
                moveBack(s, w, from, *keep);
                from = end;
            }
            r = end;
            break;
        }
        case String: { // a literal string, to its balanced close
            size_t e = r + 1;
            for (int depth = 1; e < n && depth > 0; ++e) {
                if (s[e] == '\\')
                    ++e;
                else if (s[e] == '(')
                    ++depth;
                else if (s[e] == ')')
                    --depth;
            }
            r = e < n ? e : n;
            break;
        }
        case Angle: {
            if (r + 1 < n && s[r + 1] == '<') { // a dictionary, kept whole with what follows
                r = n;
                break;
            }
            const void* close = std::memchr(s + r, '>', n - r);
            r = close ? size_t(static_cast<const char*>(close) - s) + 1 : n;
            break;
        }
        case Comment: // to the end of its line
            while (r < n && s[r] != '\n' && s[r] != '\r') ++r;
            break;
        case Name: // digits and all
            r = tokenEnd(r + 1);
            break;
        case LetterI: // BI begins an inline image: its data as it is
            if (r > 0 && s[r - 1] == 'B' && (r == 1 || endsToken(s[r - 2])) &&
                (r + 1 == n || endsToken(s[r + 1])))
                r = n;
            else
                ++r;
            break;
        default: ++r;
        }
    }
    std::memmove(s + w, s + from, n - from);
    return w + n - from;
}

} // namespace zp
