// PlayMetaFile: the records of a metafile become GDI calls on any DC. Every record is checked against
// its own size and the metafile's bytes before a parameter is read; a record that does not hold what
// its function needs is skipped, one whose size runs past the data ends the play.
#include "device.h"
#include "dib.h"
#include "metafile.h"
#include "metafile_charset.h"
#include "metafile_codec.h"

#include <cmath>
#include <cstring>

namespace zp {

namespace {

using namespace meta;

class Player {
public:
    Player(HDC hdc, const uint8_t* data, size_t size) : hdc_(hdc), data_(data), size_(size) {}

    bool run() {
        DcObject* dc = dcObject(hdc_);
        if (!dc || !data_ || size_ < HeaderBytes) return false;
        uint16_t type = u16(data_), headerWords = u16(data_ + 2);
        if ((type != MemoryType && type != DiskType) || headerWords != HeaderWords) return false;
        // The header's size ends the records when it lies inside the data (a block may be larger than
        // its metafile); a header that claims more than there is leaves the data's end.
        uint64_t declared = uint64_t(u32(data_ + 6)) * 2;
        size_t limit = declared >= HeaderBytes && declared < size_ ? size_t(declared) : size_;
        slots_.assign(u16(data_ + 10), Slot{});

        base_ = SaveDC(hdc_);
        if (!base_) return false;
        size_t pos = HeaderBytes;
        while (pos < limit) {
            if (limit - pos < RecordHeadBytes) {
                damaged_ = true;
                break;
            }
            uint64_t words = u32(data_ + pos);
            uint16_t function = u16(data_ + pos + 4);
            if (words < 3 || words * 2 > limit - pos) {
                damaged_ = true;
                break;
            }
            if (function == EOF_) break;
            play(function, data_ + pos + RecordHeadBytes, size_t(words - 3));
            pos += size_t(words * 2);
        }
        // Relative to the current level, so that a metafile DC playing this records a restore that
        // means the same wherever its own metafile is played.
        RestoreDC(hdc_, base_ - int(dc->saved.size()) - 1);
        for (Slot& s : slots_)
            if (s.use == Use::Gdi) DeleteObject(s.obj);
        return !damaged_;
    }

private:
    enum class Use : uint8_t { Free, Gdi, Other };
    struct Slot {
        Use use = Use::Free;
        HGDIOBJ obj = 0;
    };

    void play(uint16_t function, const uint8_t* p, size_t n) {
        p_ = p;
        n_ = n;
        switch (function) {
        case SAVEDC: SaveDC(hdc_); break;
        case RESTOREDC:
            if (need(1)) restore(P(0));
            break;
        case SETMAPMODE:
            if (need(1)) SetMapMode(hdc_, P(0));
            break;
        case SETBKMODE:
            if (need(1)) SetBkMode(hdc_, P(0));
            break;
        case SETROP2:
            if (need(1)) SetROP2(hdc_, P(0));
            break;
        case SETPOLYFILLMODE:
            if (need(1)) SetPolyFillMode(hdc_, P(0));
            break;
        case SETSTRETCHBLTMODE:
            if (need(1)) SetStretchBltMode(hdc_, P(0));
            break;
        case SETTEXTCHAREXTRA:
            if (need(1)) SetTextCharacterExtra(hdc_, P(0));
            break;
        case SETTEXTALIGN:
            if (need(1)) SetTextAlign(hdc_, u16(p));
            break;
        case SETBKCOLOR:
            if (need(2)) SetBkColor(hdc_, u32(p));
            break;
        case SETTEXTCOLOR:
            if (need(2)) SetTextColor(hdc_, u32(p));
            break;
        case SETMAPPERFLAGS:
            if (need(2)) SetMapperFlags(hdc_, u32(p));
            break;
        case SETTEXTJUSTIFICATION:
            if (need(2)) SetTextJustification(hdc_, P(1), P(0));
            break;
        case SETWINDOWORG:
            if (need(2)) SetWindowOrg(hdc_, P(1), P(0));
            break;
        case SETWINDOWEXT:
            if (need(2)) SetWindowExt(hdc_, P(1), P(0));
            break;
        case SETVIEWPORTORG:
            if (need(2)) SetViewportOrg(hdc_, P(1), P(0));
            break;
        case SETVIEWPORTEXT:
            if (need(2)) SetViewportExt(hdc_, P(1), P(0));
            break;
        case OFFSETWINDOWORG:
            if (need(2)) OffsetWindowOrg(hdc_, P(1), P(0));
            break;
        case OFFSETVIEWPORTORG:
            if (need(2)) OffsetViewportOrg(hdc_, P(1), P(0));
            break;
        case SCALEWINDOWEXT:
            if (need(4)) ScaleWindowExt(hdc_, P(3), P(2), P(1), P(0));
            break;
        case SCALEVIEWPORTEXT:
            if (need(4)) ScaleViewportExt(hdc_, P(3), P(2), P(1), P(0));
            break;
        case MOVETO:
            if (need(2)) MoveTo(hdc_, P(1), P(0));
            break;
        case LINETO:
            if (need(2)) LineTo(hdc_, P(1), P(0));
            break;
        case POLYLINE:
        case POLYGON: poly(function); break;
        case POLYPOLYGON: polyPolygon(); break;
        case RECTANGLE:
            if (need(4)) Rectangle(hdc_, P(3), P(2), P(1), P(0));
            break;
        case ELLIPSE:
            if (need(4)) Ellipse(hdc_, P(3), P(2), P(1), P(0));
            break;
        case ROUNDRECT:
            if (need(6)) RoundRect(hdc_, P(5), P(4), P(3), P(2), P(1), P(0));
            break;
        case ARC:
            if (need(8)) Arc(hdc_, P(7), P(6), P(5), P(4), P(3), P(2), P(1), P(0));
            break;
        case CHORD:
            if (need(8)) Chord(hdc_, P(7), P(6), P(5), P(4), P(3), P(2), P(1), P(0));
            break;
        case PIE:
            if (need(8)) Pie(hdc_, P(7), P(6), P(5), P(4), P(3), P(2), P(1), P(0));
            break;
        case SETPIXEL:
            if (need(4)) SetPixel(hdc_, P(3), P(2), u32(p));
            break;
        case PATBLT:
            if (need(6)) PatBlt(hdc_, P(5), P(4), P(3), P(2), u32(p));
            break;
        case INTERSECTCLIPRECT:
            if (need(4)) IntersectClipRect(hdc_, P(3), P(2), P(1), P(0));
            break;
        case EXCLUDECLIPRECT:
            if (need(4)) ExcludeClipRect(hdc_, P(3), P(2), P(1), P(0));
            break;
        case OFFSETCLIPRGN:
            if (need(2)) OffsetClipRgn(hdc_, P(1), P(0));
            break;
        case TEXTOUT: textOut(); break;
        case EXTTEXTOUT: extTextOut(); break;
        case CREATEPENINDIRECT:
            if (need(5)) {
                LOGPEN lp{P(0), P(1), u32(p + 6)};
                create([&] { return CreatePenIndirect(&lp); });
            }
            break;
        case CREATEBRUSHINDIRECT:
            if (need(4)) {
                LOGBRUSH lb{P(0), u32(p + 2), P(3)};
                create([&] { return CreateBrushIndirect(&lb); });
            }
            break;
        case CREATEFONTINDIRECT: createFont(); break;
        case DIBCREATEPATTERNBRUSH: createPatternBrush(); break;
        case CREATEPALETTE:
        case CREATEPATTERNBRUSH:
        case CREATEREGION:
        case CREATEBITMAP:
        case CREATEBITMAPINDIRECT: create([] { return HGDIOBJ(0); }); break;
        case SELECTOBJECT:
            if (Slot* s = slot()) {
                if (s->use == Use::Gdi) SelectObject(hdc_, s->obj);
            }
            break;
        case DELETEOBJECT:
            if (Slot* s = slot()) {
                if (s->use == Use::Gdi) DeleteObject(s->obj);
                *s = Slot{};
            }
            break;
        case STRETCHDIB:
            if (need(11) && u16(p + 4) == DIB_RGB_COLORS)
                dib(P(10), P(9), P(8), P(7), P(6), P(5), P(4), P(3), 22, u32(p));
            break;
        case DIBSTRETCHBLT:
            if (withoutBitmap(function)) {
                if (need(11)) patBlt(P(10), P(9), P(8), P(7), u32(p));
            } else if (need(10)) {
                dib(P(9), P(8), P(7), P(6), P(5), P(4), P(3), P(2), 20, u32(p));
            }
            break;
        case DIBBITBLT:
            if (withoutBitmap(function)) {
                if (need(9)) patBlt(P(8), P(7), P(6), P(5), u32(p));
            } else if (need(8)) {
                dib(P(7), P(6), P(5), P(4), P(3), P(2), P(5), P(4), 16, u32(p));
            }
            break;
        case BITBLT:
            // Only the form without a bitmap of its own: a device-dependent bitmap has no colours here.
            if (withoutBitmap(function) && need(9)) patBlt(P(8), P(7), P(6), P(5), u32(p));
            break;
        case STRETCHBLT:
            if (withoutBitmap(function) && need(11)) patBlt(P(10), P(9), P(8), P(7), u32(p));
            break;
        case SETDIBTODEV: setDibToDevice(); break;
        default: break; // palettes, regions, escapes: nothing to draw here
        }
    }

    bool need(size_t words) {
        if (n_ >= words) return true;
        damaged_ = true;
        return false;
    }
    int16_t P(size_t i) const { return s16(p_ + 2 * i); }
    // The block transfers that take their source from the DC are as long as the high byte of their
    // function says, plus the size and function words.
    bool withoutBitmap(uint16_t function) const { return n_ == size_t(function >> 8); }

    // Save levels of the metafile count from the level at which the play began, and it never restores
    // a state saved before it.
    void restore(int level) {
        DcObject* dc = dcObject(hdc_);
        int current = int(dc->saved.size());
        int target = level < 0 ? current + level + 1 : base_ + level;
        if (target <= base_ || target > current) {
            damaged_ = true;
            return;
        }
        RestoreDC(hdc_, target - current - 1);
    }

    template <class Make> void create(Make make) {
        for (Slot& s : slots_) {
            if (s.use != Use::Free) continue;
            HGDIOBJ obj = make();
            s.use = obj ? Use::Gdi : Use::Other;
            s.obj = obj;
            return;
        }
        damaged_ = true; // more objects than the header's table holds
    }

    Slot* slot() {
        if (!need(1)) return nullptr;
        uint16_t i = u16(p_);
        if (i >= slots_.size() || slots_[i].use == Use::Free) {
            damaged_ = true;
            return nullptr;
        }
        return &slots_[i];
    }

    void createFont() {
        // The face name may be shorter than its 32 bytes, as long as the record holds it.
        if (!need(9)) return;
        LOGFONT lf{};
        lf.height = P(0);
        lf.width = P(1);
        lf.escapement = P(2);
        lf.orientation = P(3);
        lf.weight = P(4);
        const uint8_t* b = p_ + 10;
        lf.italic = b[0];
        lf.underline = b[1];
        lf.strikeOut = b[2];
        lf.charSet = b[3];
        lf.outPrecision = b[4];
        lf.clipPrecision = b[5];
        lf.quality = b[6];
        lf.pitchAndFamily = b[7];
        size_t faceBytes = std::min<size_t>(n_ * 2 - 18, LF_FACESIZE - 1);
        const char* face = reinterpret_cast<const char*>(p_ + 18);
        std::memcpy(lf.faceName, face, strnlen(face, faceBytes));
        create([&] { return CreateFontIndirect(&lf); });
    }

    // A pattern brush fills here with the pattern's mean colour.
    void createPatternBrush() {
        if (!need(2)) return;
        QImage pattern;
        if (u16(p_ + 2) == DIB_RGB_COLORS) pattern = decodeDib(p_ + 4, n_ * 2 - 4);
        if (pattern.isNull()) {
            create([] { return HGDIOBJ(0); });
            return;
        }
        uint64_t r = 0, g = 0, b = 0;
        for (int y = 0; y < pattern.height(); ++y) {
            auto* row = reinterpret_cast<const QRgb*>(pattern.constScanLine(y));
            for (int x = 0; x < pattern.width(); ++x) {
                r += qRed(row[x]);
                g += qGreen(row[x]);
                b += qBlue(row[x]);
            }
        }
        uint64_t count = uint64_t(pattern.width()) * pattern.height();
        COLORREF c = RGB(int(r / count), int(g / count), int(b / count));
        create([&] { return CreateSolidBrush(c); });
    }

    std::vector<POINT> points(size_t from, size_t count) const {
        std::vector<POINT> pts(count);
        for (size_t i = 0; i < count; ++i) pts[i] = {P(from + 2 * i), P(from + 2 * i + 1)};
        return pts;
    }

    void poly(uint16_t function) {
        if (!need(1)) return;
        int count = P(0);
        if (count < 0 || !need(1 + 2 * size_t(count))) {
            damaged_ = true;
            return;
        }
        std::vector<POINT> pts = points(1, size_t(count));
        if (function == POLYLINE)
            Polyline(hdc_, pts.data(), count);
        else
            Polygon(hdc_, pts.data(), count);
    }

    void polyPolygon() {
        if (!need(1)) return;
        int polys = P(0);
        if (polys <= 0 || !need(1 + size_t(polys))) {
            damaged_ = true;
            return;
        }
        std::vector<int16_t> counts(static_cast<size_t>(polys));
        size_t total = 0;
        for (int i = 0; i < polys; ++i) {
            counts[i] = P(1 + size_t(i));
            if (counts[i] < 0) {
                damaged_ = true;
                return;
            }
            total += size_t(counts[i]);
        }
        if (!need(1 + size_t(polys) + 2 * total)) return;
        std::vector<POINT> pts = points(1 + size_t(polys), total);
        PolyPolygon(hdc_, pts.data(), counts.data(), polys);
    }

    void textOut() {
        if (!need(1)) return;
        int len = P(0);
        if (len < 0) {
            damaged_ = true;
            return;
        }
        size_t textWords = (size_t(len) + 1) / 2;
        if (!need(1 + textWords + 2)) return;
        const char* s = reinterpret_cast<const char*>(p_ + 2);
        text(P(2 + textWords), P(1 + textWords), 0, nullptr, s, len, nullptr);
    }

    // The text in the character set of the selected font becomes code page 932, the bytes every DC
    // takes; a metafile DC takes them as they are, with the font that says how to read them.
    void text(int x, int y, UINT options, const RECT* rc, const char* s, int len, const int16_t* dx) {
        DcObject* dc = dcObject(hdc_);
        const char* codePage = codePageOfCharset(dc->state.fontAttr.charSet);
        if (!codePage || dc->device->isMetafile()) {
            FontCharsetTextScope asTheyAre;
            ExtTextOut(hdc_, x, y, options, rc, s, len, dx);
            return;
        }
        Cp932Text t = textToCp932(codePage, s, len, dx);
        ExtTextOut(hdc_, x, y, options, rc, t.bytes.data(), int(t.bytes.size()), dx ? t.dx.data() : nullptr);
    }

    void extTextOut() {
        if (!need(4)) return;
        int y = P(0), x = P(1), len = P(2);
        UINT options = u16(p_ + 6);
        if (len < 0) {
            damaged_ = true;
            return;
        }
        size_t at = 4;
        RECT rc{};
        bool hasRect = options & (ETO_OPAQUE | ETO_CLIPPED);
        if (hasRect) {
            if (!need(8)) return;
            rc = {P(4), P(5), P(6), P(7)};
            at = 8;
        }
        size_t textWords = (size_t(len) + 1) / 2;
        if (!need(at + textWords)) return;
        const char* s = reinterpret_cast<const char*>(p_ + 2 * at);
        // The spacing of the characters is there when the record is long enough to hold it.
        std::vector<int16_t> dx;
        if (n_ >= at + textWords + size_t(len)) {
            dx.resize(size_t(len));
            for (int i = 0; i < len; ++i) dx[i] = P(at + textWords + size_t(i));
        }
        text(x, y, options, hasRect ? &rc : nullptr, s, len, dx.empty() ? nullptr : dx.data());
    }

    void patBlt(int x, int y, int w, int h, DWORD rop) {
        if (!ropUsesSource(rop)) PatBlt(hdc_, x, y, w, h, rop);
    }

    // The bitmap starts at byte offset `at` of the parameters and runs to the end of the record.
    void dib(int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH, size_t at, DWORD rop) {
        const uint8_t* bits = p_ + at;
        size_t size = n_ * 2 - at;
        if (ropUsesSource(rop) && !readDibInfo(bits, size, nullptr)) {
            damaged_ = true;
            return;
        }
        StretchDIBPacked(hdc_, x, y, w, h, srcX, srcY, srcW, srcH, bits, DWORD(size), rop);
    }

    // Drawn pixel for pixel: the size in device pixels becomes logical units at the DC's scale.
    void setDibToDevice() {
        if (!need(9) || u16(p_) != DIB_RGB_COLORS) return;
        int width = P(6), height = P(5);
        const DcState& st = dcObject(hdc_)->state;
        auto logical = [](int pixels, double scale) {
            int v = int(std::lround(pixels / scale));
            // Units coarser than a pixel still show a bitmap, one unit large.
            return v == 0 && pixels != 0 ? (pixels * scale < 0 ? -1 : 1) : v;
        };
        int w = logical(width, st.scaleX()), h = logical(height, st.scaleY());
        dib(P(8), P(7), w, h, P(4), P(3), width, height, 18, SRCCOPY);
    }

    HDC hdc_;
    const uint8_t* data_;
    size_t size_;
    int base_ = 0;
    bool damaged_ = false;
    std::vector<Slot> slots_;
    const uint8_t* p_ = nullptr; // the parameters of the record being played
    size_t n_ = 0;               // and their number of words
};

} // namespace

bool playMetaFileBytes(HDC hdc, const uint8_t* data, size_t size) { return Player(hdc, data, size).run(); }

} // namespace zp

BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf) {
    const std::vector<uint8_t>* bytes = zp::metaFileBytes(hmf);
    if (!bytes) return 0;
    return zp::playMetaFileBytes(hdc, bytes->data(), bytes->size());
}
