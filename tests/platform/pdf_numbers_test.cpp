// The numbers of a content stream written short: the same values, and nothing else touched.
#include "pdf_numbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string shortened(std::string text) {
    text.resize(zp::shortenPdfNumbers(text.data(), text.size()));
    return text;
}

TEST(PdfNumbers, WritesEachOperandInItsShortestExactForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"944.500000 708.500000 m", "944.5 708.5 m"},
        {"4157.50000 0.120000000 l", "4157.5 0.12 l"},
        {"12.000000 -3.000000 Td", "12 -3 Td"},
        {"-0.250000 0.100000 l", "-0.25 0.1 l"},
        {"0 0.000000 -0.000000 -0. 0. .0 -.0 m", "0 0 0 0 0 0 0 m"},
        {"5. .5 -.500 +2.50 +3.0 l", "5 .5 -.5 +2.5 +3 l"},
        {"12 -7 007 100 10.0 1000.000 re", "12 -7 007 100 10 1000 re"},
        {"0.000001 1.000001 -113.453125 l", "0.000001 1.000001 -113.453125 l"},
        // An integer part wider than 32-bit integers keeps its point; a shorter one does not need it.
        {"1234567890.000 123456789.000 9999999999.50 m", "1234567890.000 123456789 9999999999.5 m"},
        // Next to operators, line ends and delimiters, with no blank between.
        {"1.50 2.50 m\n3.0 4.0 l\r\nh", "1.5 2.5 m\n3 4 l\r\nh"},
        {"[1.50 2.0]0.0 d", "[1.5 2]0 d"},
        {"[<0001>-12.500<0002>3.000]TJ", "[<0001>-12.5<0002>3]TJ"},
        {"1.0\t2.0\f3.0 m", "1\t2\f3 m"},
        // Not numbers: operators and names with digits, and text that only looks like one.
        {"/F7 127.00 Tf /GS1.50 gs d0 d1 T* 1.2.0 - . --1.0 1.0e3",
         "/F7 127 Tf /GS1.50 gs d0 d1 T* 1.2.0 - . --1.0 1.0e3"},
        // Strings hold their digits as they are, escaped parentheses and nested ones included.
        {"(12.500) Tj 1.50 0 Td", "(12.500) Tj 1.5 0 Td"},
        {"(a \\) 1.50 \\( (2.0) 3.0) Tj 4.0 w", "(a \\) 1.50 \\( (2.0) 3.0) Tj 4 w"},
        {"(\\\\) 1.50 w (x\\\\\\)2.0) 3.0 w", "(\\\\) 1.5 w (x\\\\\\)2.0) 3 w"},
        {"<00 10.00> Tj 2.0 w", "<00 10.00> Tj 2 w"},
        {"% 1.50 a comment\n2.0 w", "% 1.50 a comment\n2 w"},
        // From a dictionary or an inline image on, everything stays as it is.
        {"1.0 w /P <</MCID 2.0>> BDC 3.0 w", "1 w /P <</MCID 2.0>> BDC 3.0 w"},
        {"1.0 w BI /W 2.0 ID \x01 5.0 \x02 EI 3.0 w", "1 w BI /W 2.0 ID \x01 5.0 \x02 EI 3.0 w"},
        {"BIG 1.0 w", "BIG 1 w"},
        // Unfinished strings and hex strings run to the end.
        {"1.0 (2.0", "1 (2.0"},
        {"1.0 <20.0", "1 <20.0"},
        {"", ""},
        {"2.50", "2.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortened(c.in), c.out) << c.in;
}

// The tokens of a content stream, a number as its value and anything else as its text.
struct Token {
    bool number;
    double value;
    std::string text;
    bool operator==(const Token& o) const {
        return number == o.number && (number ? value == o.value : text == o.text);
    }
};

std::vector<Token> tokens(const std::string& s) {
    std::vector<Token> out;
    const std::string ends = " \n\r\t\f()<>[]{}/%";
    for (size_t i = 0; i < s.size();) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        if (s[i] == '(') {
            for (int depth = 1; j < s.size() && depth > 0; ++j) {
                if (s[j] == '\\')
                    ++j;
                else
                    depth += s[j] == '(' ? 1 : s[j] == ')' ? -1 : 0;
            }
        } else if (s[i] == '<') {
            j = s.find('>', i) + 1;
        } else if (ends.find(s[i]) == ends.npos || s[i] == '/') {
            while (j < s.size() && ends.find(s[j]) == ends.npos) ++j;
        }
        const std::string text = s.substr(i, j - i);
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        const bool number =
            text[0] != '/' && end == text.c_str() + text.size() && text.find_first_of("eEnNxX") == text.npos;
        out.push_back({number, number ? v : 0, text});
        i = j;
    }
    return out;
}

TEST(PdfNumbers, APageReadsBackTokenForTokenAsTheSameValues) {
    std::string page = "/GSa gs /CSp cs /CSp CS\n0.120000000 0 0 -0.120000000 0 595 cm\nq\n";
    for (int i = 0; i < 500; ++i) {
        const int x = i * 37 - 9000;
        page += std::to_string(x) + "." + std::to_string(i % 10) + "00000 " + std::to_string(i * 11) +
                ".000000 " + (i % 2 ? "m\n" : "l\n");
        if (i % 50 == 0)
            page += "BT\n/F7 127 Tf 1 0 0 -1 0 0 Tm\n0 -113.453125 Td [<0001> -25.5000 <0002>] TJ\n(1.50) "
                    "Tj\nET\n";
    }
    page += "S\nQ\n";
    const std::string short_ = shortened(page);
    EXPECT_LT(short_.size(), page.size() * 3 / 4);
    EXPECT_EQ(tokens(short_), tokens(page));
}

} // namespace
