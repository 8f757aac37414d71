#include "pdf_numbers.h"

#include <array>
#include <cstring>
#include <string_view>

namespace zp {
namespace {

// The characters that end a token: white space and delimiters.
constexpr std::array<bool, 256> kEnds = [] {
    std::array<bool, 256> ends{};
    for (unsigned char c : std::string_view(" \n\r\t\f()<>[]{}/%")) ends[c] = true;
    ends[0] = true;
    return ends;
}();
bool isRegular(char c) { return !kEnds[static_cast<unsigned char>(c)]; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the shortest form of the token of n characters at t (which begins before or at out),
// written at out: the token itself unless it is a number with a decimal point.
size_t shortNumber(const char* t, size_t n, char* out) {
    auto keep = [&](size_t length) {
        std::memmove(out, t, length);
        return length;
    };
    size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    const size_t intStart = i;
    while (i < n && isDigit(t[i])) ++i;
    const size_t point = i;
    if (i == n || t[i] != '.') return keep(n);
    const size_t fraction = ++i;
    while (i < n && isDigit(t[i])) ++i;
    if (i != n || (point == intStart && fraction == n)) return keep(n); // not a number
    size_t end = n;
    while (end > fraction && t[end - 1] == '0') --end;
    if (end > fraction) return keep(end);
    // A whole number: its integer part, or 0 for any zero (a sign of zero draws nothing different).
    bool zero = true;
    for (size_t k = intStart; k < point; ++k) zero = zero && t[k] == '0';
    if (zero) {
        out[0] = '0';
        return 1;
    }
    return point - intStart > 9 ? keep(n) : keep(point);
}

} // namespace

size_t shortenPdfNumbers(char* s, size_t n) {
    // s[from, r) is text kept as it is that has still to move back to w, in one piece.
    size_t r = 0, w = 0, from = 0;
    while (r < n) {
        const char c = s[r];
        if (c == '(') { // a literal string, to its balanced close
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
        } else if (c == '<') {
            if (r + 1 < n && s[r + 1] == '<') break; // a dictionary, kept whole with what follows
            const void* close = std::memchr(s + r, '>', n - r);
            r = close ? size_t(static_cast<const char*>(close) - s) + 1 : n;
        } else if (c == '%') { // a comment, to the end of its line
            while (r < n && s[r] != '\n' && s[r] != '\r') ++r;
        } else if (isRegular(c) || c == '/') {
            size_t e = r + 1;
            while (e < n && isRegular(s[e])) ++e;
            if (e - r == 2 && c == 'B' && s[r + 1] == 'I') break; // an inline image: its data as it is
            if (isDigit(c) || c == '-' || c == '+' || c == '.') {
                std::memmove(s + w, s + from, r - from);
                w += r - from;
                w += shortNumber(s + r, e - r, s + w);
                from = e;
            }
            r = e; // a name (digits and all) or an operator as it is
        } else {
            ++r;
        }
    }
    std::memmove(s + w, s + from, n - from);
    return w + n - from;
}

} // namespace zp
