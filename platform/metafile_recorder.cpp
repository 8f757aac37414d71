// The metafile DC: a device that writes every GDI call made on it as a standard metafile record.
#include "device.h"
#include "dib.h"
#include "metafile.h"
#include "metafile_charset.h"
#include "metafile_codec.h"
#include "text_render.h"

#include <algorithm>
#include <cstring>

namespace zp {

namespace {

using namespace meta;

// The format counts points and characters in 16 bits.
constexpr int MaxCount = 32767;

class MetafileRecorder final : public Device {
public:
    // The first 18 bytes are kept free for the header, whose totals are known only in finish().
    // The first record therefore starts at offset 18, where the player begins reading.
    MetafileRecorder() { bytes_.resize(HeaderBytes); }

    bool isMetafile() const override { return true; }

    int caps(int index) const override {
        // Besides its technology a metafile DC answers like a 96-dpi screen.
        switch (index) {
        case DRIVERVERSION: return 0x300;
        case TECHNOLOGY: return DT_METAFILE;
        // The sizes in millimetres follow from the pixels at 96 dpi: 1024 / 96 * 25.4 is about
        // 271, and 768 / 96 * 25.4 about 203.
        case HORZSIZE: return 271;
        case VERTSIZE: return 203;
        case HORZRES: return 1024;
        case VERTRES: return 768;
        case BITSPIXEL: return 24;
        case PLANES: return 1;
        case NUMBRUSHES:
        case NUMPENS:
        case NUMCOLORS: return -1;
        case ASPECTX:
        case ASPECTY: return 36;
        case ASPECTXY: return 51;
        case LOGPIXELSX:
        case LOGPIXELSY: return 96;
        case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800;
        default: return 0;
        }
    }

    // Records hold their parameters last one first, so the arguments are written in reverse; the
    // player undoes this by reading P(1), P(0). Colours and mapper flags are the exception: they
    // must arrive split into two words, low word first, because the player reads them as one
    // 32-bit value. An argument beyond n is written as 0.
    void stateChanged(const DcState& st, StateOp op, const int* a, int n) override {
        auto arg = [&](int i) { return i < n ? a[i] : 0; };
        switch (op) {
        case StateOp::SelectObject: select(st, HGDIOBJ(arg(0))); break;
        case StateOp::SaveDC: record(SAVEDC, {}); break;
        case StateOp::RestoreDC: record(RESTOREDC, {arg(0)}); break;
        case StateOp::MapMode: record(SETMAPMODE, {arg(0)}); break;
        case StateOp::WindowOrg: record(SETWINDOWORG, {arg(1), arg(0)}); break;
        case StateOp::WindowExt: record(SETWINDOWEXT, {arg(1), arg(0)}); break;
        case StateOp::ViewportOrg: record(SETVIEWPORTORG, {arg(1), arg(0)}); break;
        case StateOp::ViewportExt: record(SETVIEWPORTEXT, {arg(1), arg(0)}); break;
        case StateOp::OffsetWindowOrg: record(OFFSETWINDOWORG, {arg(1), arg(0)}); break;
        case StateOp::OffsetViewportOrg: record(OFFSETVIEWPORTORG, {arg(1), arg(0)}); break;
        case StateOp::ScaleWindowExt: record(SCALEWINDOWEXT, {arg(3), arg(2), arg(1), arg(0)}); break;
        case StateOp::ScaleViewportExt: record(SCALEVIEWPORTEXT, {arg(3), arg(2), arg(1), arg(0)}); break;
        case StateOp::TextColor: record(SETTEXTCOLOR, {arg(0), arg(1)}); break;
        case StateOp::BkColor: record(SETBKCOLOR, {arg(0), arg(1)}); break;
        case StateOp::BkMode: record(SETBKMODE, {arg(0)}); break;
        case StateOp::TextAlign: record(SETTEXTALIGN, {arg(0)}); break;
        case StateOp::PolyFillMode: record(SETPOLYFILLMODE, {arg(0)}); break;
        case StateOp::Rop2: record(SETROP2, {arg(0)}); break;
        case StateOp::StretchMode: record(SETSTRETCHBLTMODE, {arg(0)}); break;
        case StateOp::MapperFlags: record(SETMAPPERFLAGS, {arg(0), arg(1)}); break;
        case StateOp::CharExtra: record(SETTEXTCHAREXTRA, {arg(0)}); break;
        case StateOp::TextJustification: record(SETTEXTJUSTIFICATION, {arg(1), arg(0)}); break;
        case StateOp::MoveTo: record(MOVETO, {arg(1), arg(0)}); break;
        case StateOp::IntersectClip: record(INTERSECTCLIPRECT, {arg(3), arg(2), arg(1), arg(0)}); break;
        case StateOp::ExcludeClip: record(EXCLUDECLIPRECT, {arg(3), arg(2), arg(1), arg(0)}); break;
        case StateOp::OffsetClip: record(OFFSETCLIPRGN, {arg(1), arg(0)}); break;
        }
    }

    // A recorded object that the program deletes leaves the table; its slot is taken by the next one.
    void objectDeleted(HGDIOBJ obj) override {
        // An object that was never selected has no slot, so its deletion leaves no record. The
        // slot is cleared rather than erased, because erasing it would shift the numbers that
        // earlier records gave to the other objects.
        auto it = std::find(slots_.begin(), slots_.end(), obj);
        if (it == slots_.end()) return;
        *it = 0;
        record(DELETEOBJECT, {int(it - slots_.begin())});
    }

    // With 40000 points the first piece holds points 0 to 32766 and the second the 7234 points
    // from 32766 on. Fewer than two points write nothing.
    void polyline(const DcState&, const POINT* pts, int n) override {
        // A longer line goes out in pieces that share their end points.
        for (int from = 0; from < n - 1; from += MaxCount - 1)
            points(POLYLINE, pts + from, std::min(n - from, MaxCount));
    }
    void lineTo(const DcState&, int x, int y) override { record(LINETO, {y, x}); }
    // A polygon cannot be split like a line, since each piece would be closed and filled by
    // itself; points past the limit are dropped.
    void polygon(const DcState&, const POINT* pts, int n) override {
        points(POLYGON, pts, std::min(n, MaxCount));
    }

    // One record holds the number of polygons, then all their counts, then all points one after
    // the other. Polygons of 3 and 4 points take 1 + 2 + 14 = 17 parameter words.
    void polyPolygon(const DcState&, const POINT* pts, const int16_t* counts, int npolys) override {
        npolys = std::min(npolys, MaxCount);
        begin(POLYPOLYGON);
        word(npolys);
        // Only the counts written above are summed, so when npolys is cut the points stop with the
        // last recorded polygon.
        size_t total = 0;
        for (int i = 0; i < npolys; ++i) {
            word(counts[i]);
            total += size_t(counts[i]);
        }
        for (size_t i = 0; i < total; ++i) {
            word(pts[i].x);
            word(pts[i].y);
        }
        end();
    }

    void rectangle(const DcState&, int l, int t, int r, int b) override { record(RECTANGLE, {b, r, t, l}); }
    void roundRect(const DcState&, int l, int t, int r, int b, int w, int h) override {
        record(ROUNDRECT, {h, w, b, r, t, l});
    }
    void ellipse(const DcState&, int l, int t, int r, int b) override { record(ELLIPSE, {b, r, t, l}); }
    // The three shapes share one parameter layout and differ only in the function number.
    void arc(const DcState&, ArcKind k, int l, int t, int r, int b, int x1, int y1, int x2, int y2) override {
        Function f = k == ArcKind::Arc ? ARC : k == ArcKind::Chord ? CHORD : PIE;
        record(f, {y2, x2, y1, x1, b, r, t, l});
    }
    void setPixel(const DcState&, int x, int y, COLORREF c) override {
        // The colour comes first, low word before high word, and the point follows in reverse
        // order.
        record(SETPIXEL, {int(c & 0xffff), int(c >> 16), y, x});
    }
    void patBlt(const DcState&, int x, int y, int w, int h, DWORD rop) override {
        record(PATBLT, {int(rop & 0xffff), int(rop >> 16), h, w, y, x});
    }

    void textOut(const DcState& st, int x, int y, UINT options, const RECT* rc, const char* s, int len,
                 const int16_t* dx) override {
        len = std::clamp(len, 0, MaxCount);
        // Our texts are code page 932 in every face, but a reader takes the bytes in the character set
        // of the font: in a Western font a text beyond ASCII goes out through a twin of the font in the
        // Japanese set, selected for this text only.
        const bool ours = !textInFontCharset() && st.font && st.fontAttr.charSet != SHIFTJIS_CHARSET;
        // A font without a slot cannot be selected again afterwards, so its text goes out
        // unchanged, like plain ASCII.
        const int home = ours && beyondAscii(s, len) ? slotOf(st.font) : -1;
        if (home >= 0) {
            LOGFONT twin = st.fontAttr;
            twin.charSet = SHIFTJIS_CHARSET;
            font(twin);
            // This is the slot where the player's create() puts the twin. It stays 0 in slots_
            // because the twin is deleted again below. With a pen in slot 0 and the font in slot
            // 1, the twin gets slot 2 and the table grows to three, which the header then counts.
            int slot = freeSlot();
            record(SELECTOBJECT, {slot});
            writeText(x, y, options, rc, s, len, dx);
            // The program's font is selected again before the twin is deleted, so the twin is not
            // in use at its deletion and later texts find the font they expect.
            record(SELECTOBJECT, {home});
            record(DELETEOBJECT, {slot});
            return;
        }
        writeText(x, y, options, rc, s, len, dx);
    }

    // Measuring writes no record. It uses the identity transform and the 96 dpi that caps()
    // reports.
    DWORD textExtent(const DcState& st, const char* s, int len) override {
        return measureText(st, QTransform(), 96, s, len);
    }

    void drawDib(const DcState&, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                 const uint8_t* dib, size_t size, DWORD rop) override {
        // Eleven parameter words come before the bitmap: two for the raster operation, one for the
        // colour use and eight for the rectangles. The player therefore looks for the bitmap at
        // byte 22.
        begin(STRETCHDIB);
        word(int(rop & 0xffff));
        word(int(rop >> 16));
        word(DIB_RGB_COLORS);
        for (int v : {srcH, srcW, srcY, srcX, h, w, y, x}) word(v);
        bytes_.insert(bytes_.end(), dib, dib + size);
        // Records are measured in words, so a bitmap of odd size gets a padding byte.
        if (size & 1) bytes_.push_back(0);
        end();
    }

    // The finished metafile: the end record and the header that counts it all.
    std::vector<uint8_t> finish() {
        // The end record must be written before the header is filled in, as it counts in the total
        // size. With nothing recorded the result is 18 + 6 = 24 bytes: 12 words, the largest
        // record being 3.
        record(EOF_, {});
        uint8_t* h = bytes_.data();
        put16(h, MemoryType);
        put16(h + 2, HeaderWords);
        put16(h + 4, Version);
        put32(h + 6, uint32_t(bytes_.size() / 2));
        // The table never shrinks, so its size is the number of slots a reader needs. The player
        // reports damage when a create record finds no free slot.
        put16(h + 10, uint16_t(slots_.size()));
        put32(h + 12, maxRecord_);
        put16(h + 16, 0);
        // The buffer is moved out, so finish() can be called only once and nothing may be recorded
        // after it.
        return std::move(bytes_);
    }

private:
    // The cast matters where plain char is signed: such bytes would be negative and never reach
    // 0x80.
    static bool beyondAscii(const char* s, int len) {
        for (int i = 0; i < len; ++i)
            if (uint8_t(s[i]) >= 0x80) return true;
        return false;
    }
    int slotOf(HGDIOBJ obj) const {
        auto it = std::find(slots_.begin(), slots_.end(), obj);
        return it == slots_.end() ? -1 : int(it - slots_.begin());
    }
    // The lowest free slot of the table, where a reader puts the object created last; a table without
    // one grows by a slot, which stays free when nothing holds it.
    int freeSlot() {
        auto it = std::find(slots_.begin(), slots_.end(), HGDIOBJ(0));
        if (it == slots_.end()) it = slots_.insert(slots_.end(), HGDIOBJ(0));
        return int(it - slots_.begin());
    }

    void writeText(int x, int y, UINT options, const RECT* rc, const char* s, int len, const int16_t* dx) {
        // TEXTOUT has no place for options or advances. Its position follows the text: for 5
        // characters the count is word 0, the padded text words 1 to 3, y word 4 and x word 5.
        if (options == 0 && !dx) {
            begin(TEXTOUT);
            word(len);
            text(s, len);
            word(y);
            word(x);
            end();
            return;
        }
        // The rectangle is stored only with the options that use it, so a reader knows it is there.
        UINT opts = rc ? options & (ETO_OPAQUE | ETO_CLIPPED) : 0;
        begin(EXTTEXTOUT);
        word(y);
        word(x);
        word(len);
        word(int(opts));
        if (opts) {
            word(rc->left);
            word(rc->top);
            word(rc->right);
            word(rc->bottom);
        }
        text(s, len);
        // No flag announces the advances; the player recognises them by the record being long
        // enough to hold them.
        if (dx)
            for (int i = 0; i < len; ++i) word(dx[i]);
        end();
    }

    // The size stays 0 until end() fills it in. The start is kept as an offset because bytes_ may
    // move as it grows, and there is only one, so records cannot be nested.
    void begin(uint16_t function) {
        start_ = bytes_.size();
        bytes_.resize(start_ + RecordHeadBytes);
        put16(bytes_.data() + start_ + 4, function);
    }
    // The low byte goes first and anything above 16 bits is cut off: 70000 becomes 4464, while -2
    // is stored as FE FF and reads back as -2.
    void word(int v) {
        bytes_.push_back(uint8_t(v));
        bytes_.push_back(uint8_t(unsigned(v) >> 8));
    }
    void text(const char* s, int len) {
        if (len > 0) bytes_.insert(bytes_.end(), s, s + len);
        if (len & 1) bytes_.push_back(0);
    }
    // The size includes the three words of the record's head. The division is exact only if
    // everything since begin() adds up to whole words.
    void end() {
        uint32_t words = uint32_t((bytes_.size() - start_) / 2);
        put32(bytes_.data() + start_, words);
        maxRecord_ = std::max(maxRecord_, words);
    }
    void record(uint16_t function, std::initializer_list<int> params) {
        begin(function);
        for (int v : params) word(v);
        end();
    }
    void points(uint16_t function, const POINT* pts, int n) {
        begin(function);
        word(n);
        for (int i = 0; i < n; ++i) {
            word(pts[i].x);
            word(pts[i].y);
        }
        end();
    }

    // An object selected for the first time is created in the lowest free slot of the table.
    void select(const DcState& st, HGDIOBJ obj) {
        // Objects are recognised by handle value alone, so objectDeleted() must clear a slot
        // before the same value can stand for a new object.
        auto it = std::find(slots_.begin(), slots_.end(), obj);
        if (it == slots_.end()) {
            HandleKind kind = handleKind(obj);
            if (kind == HandleKind::Pen) {
                // The attributes come from the DC's state, not from the handle, so the state must
                // already describe the new object when select() runs.
                const LOGPEN& lp = st.penAttr;
                record(CREATEPENINDIRECT,
                       {lp.style, lp.width, 0, int(lp.color & 0xffff), int(lp.color >> 16)});
            } else if (kind == HandleKind::Brush) {
                const LOGBRUSH& lb = st.brushAttr;
                record(CREATEBRUSHINDIRECT,
                       {lb.style, int(lb.color & 0xffff), int(lb.color >> 16), lb.hatch});
            } else if (kind == HandleKind::Font) {
                font(st.fontAttr);
            } else {
                // Other kinds of object leave neither a create nor a select record.
                return;
            }
            // This must pick the slot the player will pick, or later numbers would name the wrong
            // object. With slots 0 and 2 taken, the new object goes into 1.
            it = std::find(slots_.begin(), slots_.end(), HGDIOBJ(0));
            if (it == slots_.end()) it = slots_.insert(slots_.end(), obj);
            *it = obj;
        }
        record(SELECTOBJECT, {int(it - slots_.begin())});
    }

    void font(const LOGFONT& lf) {
        begin(CREATEFONTINDIRECT);
        for (int v : {lf.height, lf.width, lf.escapement, lf.orientation, lf.weight}) word(v);
        const uint8_t flags[8] = {lf.italic,       lf.underline,     lf.strikeOut, lf.charSet,
                                  lf.outPrecision, lf.clipPrecision, lf.quality,   lf.pitchAndFamily};
        bytes_.insert(bytes_.end(), flags, flags + 8);
        char face[LF_FACESIZE] = {};
        // The buffer starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the name
        // is always terminated and no stray bytes reach the metafile.
        std::memcpy(face, lf.faceName, strnlen(lf.faceName, LF_FACESIZE - 1));
        bytes_.insert(bytes_.end(), face, face + LF_FACESIZE);
        end();
    }

    std::vector<uint8_t> bytes_;
    size_t start_ = 0;
    uint32_t maxRecord_ = 0;
    std::vector<HGDIOBJ> slots_; // the object table; 0 marks a free slot
};

} // namespace

} // namespace zp

using namespace zp;

HDC CreateMetaFile(const char* fileName) {
    if (fileName) return 0;
    return createDC(std::make_unique<MetafileRecorder>());
}

HMETAFILE CloseMetaFile(HDC hdc) {
    // The cast also serves as the check: a DC of another device gives 0 and is left alone.
    auto* recorder = dynamic_cast<MetafileRecorder*>(dcDevice(hdc));
    if (!recorder) return 0;
    // The bytes must be taken before DeleteDC, because the recorder was handed over to the DC when
    // it was created.
    std::vector<uint8_t> bytes = recorder->finish();
    DeleteDC(hdc);
    auto m = std::make_unique<MetaFileObject>();
    m->bytes = std::move(bytes);
    return handleAdd(std::move(m));
}
