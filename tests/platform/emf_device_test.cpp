// The Enhanced Metafile device, read back record by record: a sound file whose units are the page's
// pixels, geometric pens and solid brushes for the shapes, and Unicode text in the installed family,
// upright characters one by one in vertical writing.
#include "cp932.h"
#include "emf_device.h"
#include "emf_paint.h"
#include "fonts.h"
#include "gdi.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Record {
    uint32_t type;
    std::vector<uint8_t> body; // the whole record, type and size included
    uint32_t word(size_t at) const {
        uint32_t v = 0;
        if (at + 4 <= body.size()) std::memcpy(&v, body.data() + at, 4);
        return v;
    }
    int32_t sword(size_t at) const { return int32_t(word(at)); }
    QString utf16(size_t at, size_t chars) const {
        QString s;
        for (size_t i = 0; i < chars && at + 2 * i + 1 < body.size(); ++i)
            s += QChar(char16_t(body[at + 2 * i] | body[at + 2 * i + 1] << 8));
        return s;
    }
};

// The records of a metafile; fails the test on a record that does not fit.
std::vector<Record> parse(const QByteArray& bytes) {
    std::vector<Record> out;
    size_t at = 0;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    while (at + 8 <= size_t(bytes.size())) {
        uint32_t type, size;
        std::memcpy(&type, p + at, 4);
        std::memcpy(&size, p + at + 4, 4);
        EXPECT_EQ(size % 4, 0u) << "record " << out.size();
        EXPECT_GE(size, 8u);
        if (size < 8 || at + size > size_t(bytes.size())) {
            ADD_FAILURE() << "record " << out.size() << " of type " << type << " runs past the end";
            break;
        }
        out.push_back({type, std::vector<uint8_t>(p + at, p + at + size)});
        at += size;
        if (type == zp::emf::EOF_) break;
    }
    EXPECT_EQ(at, size_t(bytes.size())) << "bytes behind the end record";
    return out;
}

std::string sjis(const char* utf8) { return zp::toCp932(QString::fromUtf8(utf8)); }

struct Page {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    HDC h = 0;
    Page(double wMm, double hMm, int dpi) {
        buffer.open(QIODevice::WriteOnly);
        h = zp::createEmfDC(&buffer, wMm, hMm, dpi, "グラフ");
    }
    std::vector<Record> finish() {
        EXPECT_TRUE(zp::closeEmfDC(h));
        return parse(bytes);
    }
};

TEST(EmfDevice, HeaderStatesThePageAndCountsTheRecords) {
    Page page(297, 210, 600);
    ASSERT_NE(page.h, 0);
    EXPECT_EQ(GetDeviceCaps(page.h, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(page.h, HORZRES), 7016);
    std::vector<Record> recs = page.finish();
    ASSERT_GE(recs.size(), 2u);
    const Record& head = recs.front();
    ASSERT_EQ(head.type, zp::emf::HEADER);
    EXPECT_EQ(head.word(40), zp::emf::Signature);
    EXPECT_EQ(head.word(48), uint32_t(page.bytes.size()));
    EXPECT_EQ(head.word(52), uint32_t(recs.size()));
    // Frame in hundredths of a millimetre; the reference device is the page in pixels and millimetres.
    EXPECT_EQ(head.sword(24), 0);
    EXPECT_EQ(head.sword(32), 29700);
    EXPECT_EQ(head.sword(36), 21000);
    EXPECT_EQ(head.word(72), 7016u);
    EXPECT_EQ(head.word(76), 4961u);
    EXPECT_EQ(head.word(80), 297u);
    EXPECT_EQ(head.word(84), 210u);
    uint32_t descChars = head.word(60), descAt = head.word(64);
    EXPECT_TRUE(head.utf16(descAt, descChars).contains("グラフ"));
    EXPECT_EQ(recs.back().type, zp::emf::EOF_);
}

TEST(EmfDevice, ShapesKeepTheirPointsPensAndBrushes) {
    Page page(100, 100, 100);
    HPEN pen = CreatePen(PS_SOLID, 5, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ oldPen = SelectObject(page.h, pen), oldBrush = SelectObject(page.h, brush);
    POINT line[3] = {{10, 20}, {200, 20}, {200, 300}};
    Polyline(page.h, line, 3);
    Rectangle(page.h, 50, 60, 150, 160);
    SelectObject(page.h, oldPen);
    SelectObject(page.h, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    std::vector<Record> recs = page.finish();

    bool sawPen = false, sawBrush = false, sawLine = false, sawFill = false;
    for (const Record& r : recs) {
        if (r.type == zp::emf::EXTCREATEPEN && r.word(40) == RGB(255, 0, 0)) {
            sawPen = true;
            EXPECT_EQ(r.word(28) & 0x000F0000, 0x00010000u); // geometric
            EXPECT_EQ(r.word(32), 5u);
        }
        if (r.type == zp::emf::CREATEBRUSHINDIRECT && r.word(16) == RGB(0, 0, 255)) sawBrush = true;
        if (r.type == zp::emf::POLYLINE && r.word(24) == 3) {
            // The painter device draws pixel centres: the points come back within half a pixel.
            EXPECT_NEAR(r.sword(28), 10, 1);
            EXPECT_NEAR(r.sword(32), 20, 1);
            EXPECT_NEAR(r.sword(44), 200, 1);
            EXPECT_NEAR(r.sword(48), 300, 1);
            sawLine = true;
        }
        if (r.type == zp::emf::POLYPOLYGON || r.type == zp::emf::POLYGON) {
            // Bounds of the rectangle's fill or outline.
            if (std::abs(r.sword(8) - 50) <= 3 && std::abs(r.sword(16) - 150) <= 3) sawFill = true;
        }
    }
    EXPECT_TRUE(sawPen);
    EXPECT_TRUE(sawBrush);
    EXPECT_TRUE(sawLine);
    EXPECT_TRUE(sawFill);
}

struct TextRecord {
    QString text;
    int32_t x, y, escapement;
    QString face;
    std::vector<int32_t> dx;
};

// The texts of the metafile with the font each was written in.
std::vector<TextRecord> texts(const std::vector<Record>& recs) {
    std::map<uint32_t, std::pair<QString, int32_t>> fonts; // slot: face, escapement
    std::pair<QString, int32_t> current;
    std::vector<TextRecord> out;
    for (const Record& r : recs) {
        if (r.type == zp::emf::EXTCREATEFONTINDIRECTW)
            fonts[r.word(8)] = {r.utf16(40, 32).section(QChar(0), 0, 0), r.sword(20)};
        if (r.type == zp::emf::SELECTOBJECT && fonts.count(r.word(8))) current = fonts[r.word(8)];
        if (r.type == zp::emf::EXTTEXTOUTW) {
            uint32_t chars = r.word(44), offString = r.word(48), offDx = r.word(72);
            TextRecord t{
                r.utf16(offString, chars), r.sword(36), r.sword(40), current.second, current.first, {}};
            for (uint32_t i = 0; i < chars; ++i) t.dx.push_back(r.sword(offDx + 4 * i));
            out.push_back(t);
        }
    }
    return out;
}

TEST(EmfDevice, TextIsUnicodeInTheInstalledFamily) {
    Page page(100, 100, 300);
    HFONT font = CreateFont(-100, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, sjis("ＭＳ ゴシック").c_str());
    HGDIOBJ old = SelectObject(page.h, font);
    SetBkMode(page.h, TRANSPARENT);
    std::string s = sjis("日本語 Text");
    TextOut(page.h, 100, 200, s.c_str(), int(s.size()));
    DWORD extent = GetTextExtent(page.h, s.c_str(), int(s.size()));
    SelectObject(page.h, old);
    DeleteObject(font);
    // The text may come in runs of one script each, one after the other on the baseline.
    std::vector<TextRecord> t = texts(page.finish());
    ASSERT_FALSE(t.empty());
    QString all;
    int32_t sum = 0;
    for (const TextRecord& r : t) {
        EXPECT_EQ(r.escapement, 0);
        EXPECT_NEAR(r.x, 100 + sum, 2);
        all += r.text;
        for (int32_t d : r.dx) sum += d;
    }
    EXPECT_EQ(all, QString::fromUtf8("日本語 Text"));
    EXPECT_EQ(t[0].face, zp::familyForFace(QString::fromUtf8("ＭＳ ゴシック")));
    // The advances add up to the width the DC measured.
    EXPECT_NEAR(sum, int(extent & 0xffff), 3);
}

TEST(EmfDevice, TurnedAndVerticalTextKeepTheirDirections) {
    Page page(100, 100, 300);
    HFONT turned = CreateFont(-60, 0, 900, 900, 400, 0, 0, 0, 128, 0, 0, 0, 0, sjis("ＭＳ 明朝").c_str());
    HGDIOBJ old = SelectObject(page.h, turned);
    std::string abc = sjis("軸");
    TextOut(page.h, 300, 900, abc.c_str(), int(abc.size()));
    HFONT vertical =
        CreateFont(-60, 0, 2700, 2700, 400, 0, 0, 0, 128, 0, 0, 0, 0, sjis("@ＭＳ 明朝").c_str());
    SelectObject(page.h, vertical);
    std::string v = sjis("縦書");
    TextOut(page.h, 600, 100, v.c_str(), int(v.size()));
    SelectObject(page.h, old);
    DeleteObject(turned);
    DeleteObject(vertical);
    std::vector<TextRecord> t = texts(page.finish());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, QString::fromUtf8("軸"));
    EXPECT_EQ(t[0].escapement, 900);
    // Vertical writing: each character upright, the second below the first in one column.
    EXPECT_EQ(t[1].text, QString::fromUtf8("縦"));
    EXPECT_EQ(t[2].text, QString::fromUtf8("書"));
    EXPECT_EQ(t[1].escapement % 3600, 0);
    EXPECT_EQ(t[2].escapement % 3600, 0);
    EXPECT_NEAR(t[1].x, t[2].x, 2);
    EXPECT_NEAR(t[2].y - t[1].y, 60, 6);
    EXPECT_FALSE(t[1].face.startsWith('@'));
}

TEST(EmfDevice, RefusesBadPagesAndReportsAFailedWrite) {
    QBuffer closed;
    EXPECT_EQ(zp::createEmfDC(nullptr, 100, 100, 300), 0);
    EXPECT_EQ(zp::createEmfDC(&closed, 0, 100, 300), 0);
    EXPECT_EQ(zp::createEmfDC(&closed, 100, 100, 0), 0);
    // A device not open for writing takes nothing: the close says so.
    HDC h = zp::createEmfDC(&closed, 100, 100, 300);
    ASSERT_NE(h, 0);
    EXPECT_FALSE(zp::closeEmfDC(h));
    EXPECT_FALSE(zp::closeEmfDC(0));
}

} // namespace
