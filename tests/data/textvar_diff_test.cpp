// The parser and the extraction against the reference copy of their earlier code: the same texts,
// settings and tables into both, and everything they give back compared, the floats bit for bit and
// the parts of the arrays behind the committed counters too.
#include "data_internal.h"
#include "printable.h"
#include "textvar_reference.h"
#include "zepdll.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

namespace ref = textvar_reference;

// A value table with its counters; the arrays start with the same pattern on both sides so that
// whatever a call writes, committed or not, shows.
struct Side {
    // Numbers lie packed in varX, while varFlag has one bit per field, sixteen to a word, set
    // where the field held a number. varN gives the number of fields in a stored line, so a number
    // is found by counting the set bits before its field.
    std::vector<float> varX;
    std::vector<int16_t> varN;
    std::vector<uint16_t> varFlag;
    // The reference sets maxcolumn to 0 on entry and readchar to an offset before it returns, so a
    // -7 left in either shows a call that did not write it.
    int16_t posX = 0, linecount = 0, physlines = 0, maxcolumn = -7, readchar = -7;
    int32_t posF = 0;

    // The parsers check their limits against the parameters and not against these sizes, so the
    // arrays must be at least as large as the settings allow: 500 words of varFlag hold 8000
    // fields.
    Side(size_t values, size_t lines, size_t words) : varX(values), varN(lines), varFlag(words) {
        // Neighbouring elements get different values, so a write at a wrong index shows as well as
        // a wrong value. Element 0 is -0.0, which the comparison by bytes tells from 0.0.
        for (size_t i = 0; i < varX.size(); ++i) varX[i] = float(i) * -0.25f;
        for (size_t i = 0; i < varN.size(); ++i) varN[i] = int16_t(7000 + i);
        for (size_t i = 0; i < varFlag.size(); ++i) varFlag[i] = uint16_t(0x5a5a ^ i);
    }
};

// An ASSERT leaves just this function, so a caller that must stop has to ask HasFatalFailure. The
// floats are compared as bytes because == would take -0.0 for 0.0 and would find a NaN unequal to
// itself.
void expect_same(const Side& a, const Side& b, const std::string& what) {
    ASSERT_EQ(a.posX, b.posX) << what;
    ASSERT_EQ(a.linecount, b.linecount) << what;
    ASSERT_EQ(a.posF, b.posF) << what;
    ASSERT_EQ(a.physlines, b.physlines) << what;
    ASSERT_EQ(a.maxcolumn, b.maxcolumn) << what;
    ASSERT_EQ(a.readchar, b.readchar) << what;
    ASSERT_EQ(a.varN, b.varN) << what;
    ASSERT_EQ(a.varFlag, b.varFlag) << what;
    ASSERT_EQ(std::memcmp(a.varX.data(), b.varX.data(), a.varX.size() * sizeof(float)), 0) << what;
}

// The defaults fit a Side of 2000 numbers, 1000 lines and 500 flag words, since varFmax counts
// fields and 500 * 16 = 8000.
struct Settings {
    int16_t topskip = 0, nreadlines = 32000, skiplines = 1, varXmax = 2000, varNmax = 1000;
    int32_t varFmax = 8000;
    int16_t tabspace = 0;
};

// Reads the text with both parsers in portions that end behind the given line ends (as a caller hands
// over whole lines), going on behind a section marker as a caller that reads every section would.
void parse_both(const Settings& s, const std::string& text, const std::vector<size_t>& cuts, Side& mine,
                Side& theirs) {
    // The settings stay in variables of each parser, so both must be set before the first portion.
    // The position in the skiplines cycle also lives there: the reference clears it when linecount
    // is 0 and otherwise carries it from one portion to the next.
    TEXTVARPARAM(s.topskip, s.nreadlines, s.skiplines, s.varXmax, s.varNmax, s.varFmax, s.tabspace);
    ref::TEXTVARPARAM(s.topskip, s.nreadlines, s.skiplines, s.varXmax, s.varNmax, s.varFmax, s.tabspace);
    const std::string what = "text «" + zt::printable(text) + "»";
    size_t from = 0;
    for (size_t cut : cuts) {
        // One portion may take several calls, one for the text up to each marker. The offset grows
        // on every pass, because a pass that does not leave the loop goes on behind a line feed or
        // at the cut.
        while (from < cut) {
            std::string a = text.substr(from, cut - from), b = a;
            const int16_t ra =
                TEXTVAR(a.data(), mine.varX.data(), mine.varN.data(), mine.varFlag.data(), &mine.posX,
                        &mine.linecount, &mine.posF, &mine.physlines, &mine.maxcolumn, &mine.readchar);
            const int16_t rb = ref::TEXTVAR(
                b.data(), theirs.varX.data(), theirs.varN.data(), theirs.varFlag.data(), &theirs.posX,
                &theirs.linecount, &theirs.posF, &theirs.physlines, &theirs.maxcolumn, &theirs.readchar);
            ASSERT_EQ(ra, rb) << what;
            ASSERT_EQ(a, b) << what; // the text is read, never written
            ASSERT_EQ(zepdll::data::iskip, ref::detail::iskip) << what;
            expect_same(mine, theirs, what);
            // The codes -1, -2 and -3 mean that the numbers, lines or fields have reached their
            // limit. Both sides have agreed on the code and the tables by now, and the rest of the
            // text is not read.
            if (ra < 0) return;
            // Read to its end (or to its zero byte), or stopped at a marker.
            if (size_t(mine.readchar) >= std::strlen(a.c_str())) break;
            // Stopped at a marker: the caller steps over the marker line.
            const size_t lf = text.find('\n', from + size_t(mine.readchar));
            // With "*DATA 1\n5 6\n" the call stops at offset 0, the line feed is at 7, and reading
            // goes on at 8 with "5 6". A marker line without a line feed inside the portion uses
            // up the portion.
            from = lf == std::string::npos || lf >= cut ? cut : lf + 1;
        }
        // After the break the offset may still lie before the cut; without this step the next
        // portion would read the same lines again.
        from = cut;
    }
}

// The two extractions on the same table, for every column choice and both layouts.
void extract_both(const Side& t, int nmax, int maxColumn, std::mt19937& rng, const std::string& what) {
    // The window bounds come in either order, so the swap in VARSTOREPARAM runs too.
    std::uniform_real_distribution<float> any(-3.0f, 40.0f);
    // A capacity of 1 to 60 points is often too small, which brings up the -1 return as well as
    // complete extractions.
    const int room = 1 + int(rng() % 60);
    // The arrays have one element more than the capacity passed to the calls, so a point written
    // just past the end shows as a difference instead of leaving the array.
    std::vector<float> xa(size_t(room) + 1), ya(size_t(room) + 1), xb, yb;
    // With layout 0 the column numbers choose two stored lines that are paired field by field;
    // otherwise they choose two fields within each line, and a line gives at most one point.
    for (int16_t layout : {int16_t(0), int16_t(1)}) {
        // Zero turns the X window off and -1 turns it on. In the reference the window acts just in
        // the layout that takes its points from fields within a line.
        const int16_t window = int16_t(rng() % 2 ? -1 : 0);
        const float w1 = any(rng), w2 = any(rng), start = any(rng), step = any(rng) / 8;
        VARSTOREPARAM(window, w1, w2, layout);
        ref::VARSTOREPARAM(window, w1, w2, layout);
        VARSTOREYONLYPARAM(start, step);
        ref::VARSTOREYONLYPARAM(start, step);
        // Going two past both the widest line and the number of lines reaches columns that do not
        // exist in either layout.
        const int columns = std::max(maxColumn, nmax) + 2;
        // Here -1 selects the extraction with generated X values. A cy of -1 then takes the valid
        // numbers of the whole table in sequence, and -2 must give no points.
        for (int cx = -1; cx <= columns; ++cx) {
            for (int cy = -2; cy <= columns; ++cy) {
                // The extraction functions take non-const pointers, while the table is const here,
                // so they work on copies.
                std::vector<float> vx = t.varX;
                std::vector<uint16_t> flags = t.varFlag;
                std::vector<int16_t> n = t.varN;
                const std::string about = what + " layout " + std::to_string(layout) + " columns " +
                                          std::to_string(cx) + " " + std::to_string(cy);
                // The arrays are filled afresh for each pair of columns, so that points left by
                // the previous pair cannot hide one that was not written. The comparison covers
                // the untouched elements as well.
                std::fill(xa.begin(), xa.end(), -9.5f);
                std::fill(ya.begin(), ya.end(), -9.5f);
                xb = xa;
                yb = ya;
                int16_t ra, rb;
                if (cx < 0) {
                    ra = VARSTOREYONLY(vx.data(), flags.data(), n.data(), int16_t(nmax), int16_t(cy),
                                       xa.data(), ya.data(), int16_t(room));
                    rb = ref::VARSTOREYONLY(vx.data(), flags.data(), n.data(), int16_t(nmax), int16_t(cy),
                                            xb.data(), yb.data(), int16_t(room));
                } else {
                    ra = VARSTORE(vx.data(), flags.data(), n.data(), int16_t(nmax), int16_t(cx), int16_t(cy),
                                  xa.data(), ya.data(), int16_t(room));
                    rb = ref::VARSTORE(vx.data(), flags.data(), n.data(), int16_t(nmax), int16_t(cx),
                                       int16_t(cy), xb.data(), yb.data(), int16_t(room));
                }
                ASSERT_EQ(ra, rb) << about;
                ASSERT_EQ(std::memcmp(xa.data(), xb.data(), xa.size() * sizeof(float)), 0) << about;
                ASSERT_EQ(std::memcmp(ya.data(), yb.data(), ya.size() * sizeof(float)), 0) << about;
            }
        }
    }
}

// Lines that have surprised parsers: one text each, with CR LF, LF and no line end at all.
TEST(TextVarDifferential, OddLines) {
    // Several entries sit on limits of the reference's number reading: 9007199254740992 is 2^53,
    // the largest integer it takes on its short path, and 22 is the largest power of ten there.
    // The line of 35 fields spreads over three flag words. "1\xa5" and "5 2" are separate literals
    // because the escape would otherwise take in the 5.
    const char* const lines[] = {
        "",
        " ",
        "\t",
        "#",
        "  # note",
        "% 1 2",
        "\t%x",
        "*DATA ",
        "*DATA 1 2",
        "*DATA",
        " *DATA 1",
        "*data 1",
        "1",
        "-",
        "+",
        ".",
        "-.",
        "+-1",
        "--1",
        "-x",
        ".e5",
        "1e",
        "1e+",
        "1e-x",
        "1E5",
        "1d-2",
        "1.5D3",
        "1.5d+3",
        "2e-3x",
        "12abc 3/4",
        "0x10",
        "inf nan -inf",
        "1.0, 2.0",
        "1.0 , 2.0",
        "1,,3",
        ",5",
        ",",
        ",,",
        "1,2,",
        "1\t\t3",
        "1\t",
        "\t1",
        "1\t,2",
        "1 , , 2",
        "1,  ",
        "  1   2  ",
        "1\r2 3",
        "\r1 2",
        "1 2\r",
        "\x82\xa0\x82\xa2 5",
        "\xff\xfe 1",
        "1\xa5"
        "5 2",
        "0.1 0.2 0.3 0.7 1e-45 1e-46 3.4028235e38 3.4028236e38 1e39 -1e39",
        "9007199254740993 9007199254740992 18446744073709551616 99999999999999999999",
        "0.00000000000000000000000001 1000000000000000000000000 1e22 1e23 1e-22 1e-23",
        "1e0000 1e00001 1e99999 1e-99999 1e2147483648 1e-2147483649",
        "123456789012345678901234567890e-10 .000000000000000000001e21",
        "7.038531e-26 1.17549435e-38 1.4e-45 0.7e-45 0.69e-45",
        "00000000000000000000000001.5 -0.0 +0 0e999999 -0e-999999",
        "3."
        "14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706",
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35",
        "x y 3",
        "1 # note",
        "1.2.3 4..5 6ee7 8e+-9 1e+5.5",
        "１ ２",
    };
    for (const char* line : lines) {
        for (const char* ending : {"\r\n", "\n", ""}) {
            for (int16_t tabspace : {int16_t(0), int16_t(1)}) {
                // The odd line comes first and last, around a plain one, so its effect on the
                // following line shows. With no line end the three run together: "1" becomes "15
                // 61".
                const std::string text = std::string(line) + ending + "5 6" + ending + line;
                Settings s;
                s.tabspace = tabspace;
                Side mine(2000, 1000, 500), theirs(2000, 1000, 500);
                parse_both(s, text, {text.size()}, mine, theirs);
                // A failed ASSERT in parse_both returns from that function alone; this check ends
                // the test.
                if (HasFatalFailure()) return;
                // A new generator with the same seed for each text makes its extraction settings
                // independent of the texts before it.
                std::mt19937 rng(5);
                extract_both(mine, mine.linecount, mine.maxcolumn, rng, zt::printable(text));
                if (HasFatalFailure()) return;
            }
        }
    }
}

// A field made of the pieces numbers are made of, now and then with a piece that does not belong.
std::string random_field(std::mt19937& rng) {
    static const char* const stray[] = {"x",    "\x82", "\xff", "#", "%", "/", "*",
                                        "\x7f", "e",    "D",    ".", "+", "-", "*DATA "};
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Gives 0 to `most` digits. A digit is zero with a chance of 1/3 + 2/3 * 1/10 = 0.4, which
    // makes runs of leading and trailing zeros frequent.
    auto digits = [&](int most) {
        std::string d;
        const int n = pick(most + 1);
        for (int i = 0; i < n; ++i) d += char('0' + (pick(3) == 0 ? 0 : pick(10)));
        return d;
    };
    std::string f;
    if (pick(4) == 0) f += "+-"[pick(2)];
    // Up to 30 digits pass the 19 beyond which the reference gives up its short path and uses the
    // decimal parser.
    f += digits(pick(8) == 0 ? 30 : 6);
    if (pick(2) == 0) f += '.' + digits(pick(8) == 0 ? 30 : 6);
    if (pick(3) == 0) {
        f += "eEdD"[pick(4)];
        if (pick(2) == 0) f += "+-"[pick(2)];
        // The exponent may get no digits, and then its letter is not part of the number. With up
        // to 8 digits it can pass both the four characters of the short path and the million at
        // which the reference stops adding digits.
        f += digits(pick(6) == 0 ? 8 : 3);
    }
    // The + 1 allows a place behind the last character and keeps pick from dividing by zero when
    // the field is empty.
    if (pick(6) == 0) f.insert(size_t(pick(int(f.size()) + 1)), stray[pick(std::size(stray))]);
    return f;
}

std::string random_separator(std::mt19937& rng) {
    static const char* const seps[] = {" ", " ", "  ", "\t", ",", " , ", ",,", "\t\t", " \t", "\t,", ", "};
    // The single blank is listed twice and so comes up in 2 of 11 draws. ",," makes an empty
    // field, and what a tab does depends on tabspace.
    return seps[rng() % std::size(seps)];
}

std::string random_line(std::mt19937& rng) {
    std::string line;
    // Five of sixteen draws give an empty line, a comment, a marker or a line of separators alone;
    // the other eleven go on to build fields.
    switch (rng() % 16) {
    case 0: return "";
    case 1: return std::string(rng() % 3, ' ') + "#" + random_field(rng);
    case 2: return "%" + random_field(rng);
    case 3: return "*DATA " + random_field(rng);
    case 4: return std::string(rng() % 3, '\t') + random_separator(rng);
    default: break;
    }
    if (rng() % 4 == 0) line += random_separator(rng);
    const int fields = 1 + int(rng() % 6);
    for (int i = 0; i < fields; ++i) {
        if (i > 0) line += random_separator(rng);
        line += random_field(rng);
    }
    if (rng() % 5 == 0) line += random_separator(rng);
    // A carriage return ends the fields of the line but not the line itself, which runs to the
    // next line feed, so what follows must be passed over.
    if (rng() % 20 == 0) line += '\r' + random_field(rng);
    // Adding the zero character to a std::string keeps it as a character. It ends the text for the
    // parsers, so the rest of that portion goes unread.
    if (rng() % 40 == 0) line += '\0' + random_field(rng);
    return line;
}

// A few thousand generated texts under random settings, small capacities among them, read in portions.
TEST(TextVarDifferential, GeneratedTexts) {
    std::mt19937 rng(20270105);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        std::vector<size_t> ends;
        const int lines = 1 + int(rng() % 12);
        for (int i = 0; i < lines; ++i) {
            text += random_line(rng);
            // A line before the last must have a line end, or it would merge with the next; the
            // last one goes without in a third of the rounds.
            if (i + 1 < lines || rng() % 3) text += rng() % 3 ? "\n" : "\r\n";
            ends.push_back(text.size());
        }
        std::vector<size_t> cuts;
        for (size_t e : ends)
            if (rng() % 3 == 0) cuts.push_back(e);
        // The last cut has to be the end of the text, or the lines behind the last chosen cut
        // would not be read.
        if (cuts.empty() || cuts.back() != text.size()) cuts.push_back(text.size());
        Settings s;
        s.topskip = int16_t(rng() % 3);
        s.nreadlines = int16_t(rng() % 4 == 0 ? rng() % 6 : 32000);
        // Both 0 and 1 take every data line, because the counter reaches 1 and is cleared at once;
        // 2 takes every other one.
        s.skiplines = int16_t(rng() % 4);
        s.tabspace = int16_t(rng() % 2 ? -1 : 0);
        // Small limits bring up the three error returns. The arrays keep their full size, so a
        // write beyond a limit lands inside them and is seen by the comparison.
        const bool small = rng() % 3 == 0;
        s.varXmax = int16_t(small ? rng() % 30 : 2000);
        s.varNmax = int16_t(small ? rng() % 8 : 1000);
        s.varFmax = int32_t(small ? rng() % 60 : 8000);
        Side mine(2000, 1000, 600), theirs(2000, 1000, 600);
        parse_both(s, text, cuts, mine, theirs);
        if (HasFatalFailure()) return;
        // maxcolumn covers the last call alone and is still -7 if the text was empty, so at least
        // 8 columns are tried whatever it says.
        extract_both(mine, mine.linecount, std::max<int>(mine.maxcolumn, 8), rng, zt::printable(text));
        if (HasFatalFailure()) return;
    }
}

// The extraction on tables no parser made: any field counts (none, very many, a few negative) and any
// validity bits.
TEST(VarStoreDifferential, AnyTables) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        const int nmax = int(rng() % 12);
        // At most 11 lines of at most 239 fields make 2629, which fits both the 4000 numbers and
        // the 300 * 16 = 4800 flag bits.
        Side t(4000, 16, 300);
        int fields = 0;
        for (int r = 0; r < nmax; ++r) {
            const unsigned kind = rng() % 10;
            // The other branches are unsigned, so the negative count is converted to unsigned as
            // well; the cast to int16_t brings the small negative number back.
            t.varN[size_t(r)] = int16_t(kind == 0   ? 0
                                        : kind == 1 ? -int(rng() % 5)
                                        : kind == 2 ? 40 + rng() % 200
                                                    : rng() % 8);
            fields += std::max<int>(t.varN[size_t(r)], 0);
        }
        for (auto& w : t.varFlag) w = uint16_t(rng());
        // No two numbers are equal, so a point taken from a wrong place in varX cannot pass for
        // the right one.
        for (size_t i = 0; i < t.varX.size(); ++i) t.varX[i] = float(i) + 0.5f;
        extract_both(t, nmax, 10, rng,
                     "table " + std::to_string(round) + " of " + std::to_string(fields) + " fields");
        if (HasFatalFailure()) return;
    }
}

// The field converter and the line parser alone, on fields of every kind.
TEST(TextVarDifferential, FieldValues) {
    std::mt19937 rng(11);
    for (int i = 0; i < 200000; ++i) {
        // One text in four has a separator and a second field behind the first, which checks that
        // the conversion stops at the same character in both.
        const std::string f =
            random_field(rng) + (rng() % 4 ? "" : random_separator(rng) + random_field(rng));
        const float a = zepdll::data::field_value(f.data(), f.data() + f.size());
        const float b = ref::detail::field_value(f.data(), f.data() + f.size());
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << zt::printable(f);
    }
}

} // namespace
