// The finishing pass over QPdfWriter's documents: text runs joined into strings with every glyph where
// Qt put it, subset tags in the font names, the author, and a cross-reference table that fits.
#include "gdi.h"
#include "pdf_device.h"
#include "pdf_finish.h"
#include "pdf_text_runs.h"
#include "pdf_texts.h"

#include <QBuffer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Glyph {
    unsigned code;
    double x, y;
};

// The glyphs a reader places from a content stream's Td, Tj and TJ, with the widths given.
std::vector<Glyph> placeGlyphs(const QByteArray& content, const std::map<unsigned, double>& widths,
                               double size) {
    std::vector<Glyph> glyphs;
    std::istringstream in(content.toStdString());
    std::vector<std::string> operands;
    double lineX = 0, lineY = 0, x = 0, y = 0;
    std::string token;
    auto show = [&](const std::string& hex) {
        for (size_t i = 0; i + 4 <= hex.size(); i += 4) {
            unsigned code = unsigned(std::stoul(hex.substr(i, 4), nullptr, 16));
            glyphs.push_back({code, x, y});
            x += widths.at(code) * size / 1000;
        }
    };
    while (in >> token) {
        if (token == "BT") {
            lineX = lineY = x = y = 0;
        } else if (token == "Td") {
            lineX += std::stod(operands[operands.size() - 2]);
            lineY += std::stod(operands.back());
            x = lineX;
            y = lineY;
        } else if (token == "Tj") {
            show(operands.back().substr(1, operands.back().size() - 2));
        } else if (token == "TJ") {
            // The array was read as operands from "[": strings and adjustments.
            size_t k = operands.size();
            while (k > 0 && operands[k - 1].front() != '[') --k;
            if (k == 0) {
                ADD_FAILURE() << "TJ without its array";
                operands.clear();
                continue;
            }
            for (size_t i = k - 1; i < operands.size(); ++i) {
                std::string t = operands[i];
                if (t.front() == '[') t.erase(0, 1);
                if (!t.empty() && t.back() == ']') t.pop_back();
                // A token may hold strings and numbers without blanks between: <...>-0.2<...>
                size_t p = 0;
                while (p < t.size()) {
                    if (t[p] == '<') {
                        size_t e = t.find('>', p);
                        show(t.substr(p + 1, e - p - 1));
                        p = e + 1;
                    } else {
                        size_t e = t.find('<', p);
                        x -= std::stod(t.substr(p, e - p)) * size / 1000;
                        p = e == std::string::npos ? t.size() : e;
                    }
                }
            }
        }
        if (token == "Td" || token == "Tj" || token == "TJ" || token == "BT" || token == "ET")
            operands.clear();
        else
            operands.push_back(token);
    }
    return glyphs;
}

const std::map<unsigned, double> kWidths = {{1, 500}, {2, 250}, {3, 556.5}, {4, 1000}};

zp::PdfGlyphWidth widthsOfF1() {
    return [](const QByteArray& font, unsigned code) -> std::optional<double> {
        if (font != "F1" || !kWidths.count(code)) return std::nullopt;
        return kWidths.at(code);
    };
}

TEST(PdfTextRuns, JoinedRunsPlaceEveryGlyphWhereItsOwnMoveDid) {
    struct Case {
        const char* name;
        const char* content;
        int strings; // TJ arrays expected
    };
    const Case cases[] = {
        {"one line, advances off the widths",
         "BT\n/F1 96 Tf 1 0 0 -1 0 0 Tm\n0 -84.625 Td <0001> Tj\n48.0156 0 Td <0002> Tj\n24 0 Td <0003> Tj\n"
         "60.5 0 Td <0004> Tj\nET",
         1},
        {"a second baseline in the same item",
         "BT\n/F1 50 Tf 1 0 0 -1 0 0 Tm\n10 -40 Td <0001> Tj\n25 0 Td <0002> Tj\n0 60 Td <0003> Tj\n"
         "27.8 0 Td <0004> Tj\nET",
         2},
        {"a synthesized bold pass after the run",
         "BT\n/F1 40 Tf 1 0 0 -1 0 0 Tm\n0 -30 Td <0001> Tj\n20 0 Td <0003> Tj\n1 0 0 -1 0 0 Tm\n"
         "0.5 -30 Td <0001> Tj\n20 0 Td <0003> Tj\nET",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray content(c.content);
        std::optional<QByteArray> joined = zp::joinTextRuns(content, widthsOfF1());
        ASSERT_TRUE(joined);
        EXPECT_EQ(joined->count(" TJ"), c.strings) << joined->toStdString();
        EXPECT_FALSE(joined->contains("> Tj")) << joined->toStdString();
        const double size =
            QRegularExpression("/F1 (\\S+) Tf").match(QString(content)).captured(1).toDouble();
        // Tm resets the text position: the simulation sees the bold pass as a text object of its own.
        auto place = [&](QByteArray s) {
            s.replace("1 0 0 -1 0 0 Tm", "ET BT");
            return placeGlyphs(s, kWidths, size);
        };
        const std::vector<Glyph> before = place(content), after = place(*joined);
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i].code, after[i].code);
            EXPECT_NEAR(before[i].x, after[i].x, 1e-5) << i;
            EXPECT_NEAR(before[i].y, after[i].y, 1e-9) << i;
        }
    }
}

TEST(PdfTextRuns, LeavesWhatItCannotJoinAsItWas) {
    // A lone glyph, a font without widths, a glyph the width table lacks.
    for (const char* content :
         {"BT\n/F1 10 Tf\n0 0 Td <0001> Tj\nET", "BT\n/F2 10 Tf\n0 0 Td <0001> Tj\n5 0 Td <0002> Tj\nET",
          "BT\n/F1 10 Tf\n0 0 Td <0001> Tj\n5 0 Td <0009> Tj\nET"}) {
        std::optional<QByteArray> joined = zp::joinTextRuns(content, widthsOfF1());
        ASSERT_TRUE(joined);
        EXPECT_EQ(*joined, QByteArray(content));
    }
    // Spacing and scaling move glyphs beyond their widths: the stream stays untouched.
    for (const char* content : {"BT\n/F1 10 Tf 2 Tc\n0 0 Td <0001> Tj\n5 0 Td <0002> Tj\nET",
                                "BT\n/F1 10 Tf\n90 Tz\n0 0 Td <0001> Tj\n5 0 Td <0002> Tj\nET"})
        EXPECT_FALSE(zp::joinTextRuns(content, widthsOfF1()));
    // Placements outside a text object are not text.
    const QByteArray outside("0 0 Td <0001> Tj\n5 0 Td <0002> Tj");
    EXPECT_EQ(zp::joinTextRuns(outside, widthsOfF1()), outside);
}

// A PDF page with a Western and a Japanese text, through the PDF DC.
QByteArray pdfWithText(const QString& author) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    HDC hdc = zp::createPdfDC(&buffer, 100, 50, 600, "Title", author);
    EXPECT_NE(hdc, 0);
    textsInTwoFaces(hdc, 100, 200, 600, "Grain size d");
    EXPECT_TRUE(zp::closePdfDC(hdc));
    return bytes;
}

TEST(PdfFinish, TagsSubsetsNamesTheAuthorAndKeepsTheTableRight) {
    const QByteArray pdf = pdfWithText(QString::fromUtf8("山田 花子"));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // Every font name, of the Type 0 font and of its CID font, carries its descriptor's subset tag.
    QRegularExpression base("/BaseFont /(\\S+)");
    int fonts = 0;
    for (const QRegularExpressionMatch& m : base.globalMatch(QString::fromLatin1(pdf))) {
        ++fonts;
        EXPECT_TRUE(QRegularExpression("^[A-Z]{6}\\+").match(m.captured(1)).hasMatch())
            << m.captured(1).toStdString();
    }
    EXPECT_GE(fonts, 4);
    EXPECT_TRUE(pdf.contains("/Author <FEFF5C717530002082B15B50>"));
    EXPECT_TRUE(pdf.contains("/Title"));
    // The table's offsets lead to their objects, and startxref to the table.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.mid(startxref + 9).trimmed().split('\n')[0].toLongLong();
    ASSERT_TRUE(pdf.mid(xref, 4) == "xref");
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int count = lines[1].split(' ')[1].toInt();
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const QList<QByteArray> entry = lines[2 + i].split(' ');
        if (entry[2] != "n") continue;
        ++used;
        EXPECT_TRUE(pdf.mid(entry[0].toLongLong()).startsWith(QByteArray::number(i) + " 0 obj")) << i;
    }
    EXPECT_GT(used, 10);
}

// The content stream of the page of a PDF the DC wrote.
QByteArray pageContent(const QByteArray& pdf) {
    const QRegularExpressionMatch contents =
        QRegularExpression("/Contents (\\d+) 0 R").match(QString::fromLatin1(pdf));
    const qsizetype object = pdf.indexOf("\n" + contents.captured(1).toLatin1() + " 0 obj");
    const qsizetype start = pdf.indexOf("stream\n", object) + 7, end = pdf.indexOf("\nendstream", start);
    if (object < 0 || start < 7 || end < start) return {};
    // qUncompress takes the size as a four-byte prefix; a megabyte holds any page of these tests.
    return qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(start, end - start));
}

TEST(PdfFinish, TextsWithTheirOwnAdvancesComeOutAsOneString) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    HDC hdc = zp::createPdfDC(&buffer, 100, 50, 600);
    ASSERT_NE(hdc, 0);
    HFONT arial = CreateFont(-120, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(hdc, arial);
    // A metafile's ExtTextOut: every character at an advance of its own.
    const char text[] = "Spaced 123";
    const int16_t dx[] = {80, 70, 75, 70, 70, 72, 40, 60, 60, 60};
    ExtTextOut(hdc, 100, 200, 0, nullptr, text, int(sizeof text - 1), dx);
    SelectObject(hdc, old);
    DeleteObject(arial);
    ASSERT_TRUE(zp::closePdfDC(hdc));
    const QByteArray content = pageContent(bytes);
    ASSERT_FALSE(content.isEmpty());
    EXPECT_EQ(content.count("BT\n"), 1) << content.toStdString();
    EXPECT_EQ(content.count(" TJ"), 1) << content.toStdString();
    EXPECT_FALSE(content.contains("> Tj")) << content.toStdString();
}

// A page of 100 x 50 mm with a text, as a sheet in Qt's whole points or at its exact size.
QByteArray pageOf100By50(bool exact) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    HDC hdc = zp::createPdfDC(&buffer, 100, 50, 600, "Title", {}, exact);
    EXPECT_NE(hdc, 0);
    const char text[] = "Grain size d";
    TextOut(hdc, 100, 200, text, int(sizeof text - 1));
    EXPECT_TRUE(zp::closePdfDC(hdc));
    return bytes;
}

TEST(PdfFinish, AnExactPageIsItsSizeWithTheDrawingAtItsTop) {
    // 100 x 50 mm are 283.4646 x 141.7323 points; Qt's page is 283 x 142, its drawing turned upside
    // down at 142.
    const QByteArray sheet = pageOf100By50(false), exact = pageOf100By50(true);
    EXPECT_TRUE(sheet.contains("/MediaBox [0 0 283.000000 142.000000]"));
    EXPECT_TRUE(pageContent(sheet).contains(" 0 142 cm\n")) << pageContent(sheet).left(200).toStdString();
    EXPECT_TRUE(exact.contains("/MediaBox [0 0 283.4646 141.7323]"));
    const QByteArray content = pageContent(exact);
    // Turned at the new height, every pixel keeps its distance from the top edge.
    EXPECT_TRUE(content.contains(" 0 141.7323 cm\n")) << content.left(200).toStdString();
    EXPECT_FALSE(content.contains(" 0 142 cm"));
    // Only the turn changes: the rest of the page is the sheet's.
    QByteArray turned = pageContent(sheet);
    turned.replace(" 0 142 cm\n", " 0 141.7323 cm\n");
    EXPECT_EQ(content, turned);
    EXPECT_EQ(content.count(" TJ"), 1);
}

TEST(PdfFinish, NoAuthorWithoutOneAndForeignDocumentsRefused) {
    EXPECT_FALSE(pdfWithText({}).contains("/Author"));
    EXPECT_FALSE(zp::finishQtPdf("%PDF-1.4\nnot a document\n", "x"));
    EXPECT_FALSE(zp::finishQtPdf("", "x"));
    // A table whose offsets miss their objects.
    QByteArray pdf = pdfWithText({});
    const qsizetype at = pdf.indexOf("\n2 0 obj");
    ASSERT_GT(at, 0);
    pdf.insert(at, "  ");
    EXPECT_FALSE(zp::finishQtPdf(pdf, "x"));
}

// The pass reads only what the writer wrote, but a document damaged anywhere still leaves it within
// the bytes: cut short at every length, and with bytes overwritten, it finishes or refuses.
TEST(PdfFinish, DamagedDocumentsAreReadWithinTheirBytes) {
    const QByteArray pdf = pdfWithText(QString::fromUtf8("x"));
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    for (qsizetype cut = 0; cut < pdf.size(); cut += 7) {
        std::optional<QByteArray> out = zp::finishQtPdf(pdf.left(cut), {});
        // Without its whole table nothing can be read.
        if (cut <= trailer) {
            EXPECT_FALSE(out) << cut;
        }
    }
    const char damage[] = {'\0', '0', '9', ' ', '/', '<', '>', '[', ']', '\n', 'R', 'x'};
    uint32_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
        QByteArray bad = pdf;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            bad[qsizetype(seed % uint32_t(bad.size()))] = damage[(seed >> 16) % sizeof damage];
        }
        if (std::optional<QByteArray> out = zp::finishQtPdf(bad, "x")) {
            // What stands before the first object is kept as it was, the header too.
            EXPECT_EQ(out->left(8), bad.left(8));
        }
    }
}

} // namespace
