/*
 * Brings metafile pictures into a document, removes them and draws them. Clipboard and file bytes
 * both pass through pictureFromWmf, which measures them, and then pasteFigure, which appends them
 * to the figure store and fills one slot of the parallel arrays. deleteFigure closes the gap in
 * both, so a figure's index and offset hold only until the next deletion. drawFigureList locks the
 * store and plays the figures: a metafile target gets a copy with its coordinates recalculated by
 * Rewriter, while other targets let the DC mapping scale the stored records.
 */
#include "draw/figures.h"

#include "draw/redraw_target.h"
#include "gdi.h"
#include "kernel.h"
#include "metafile.h"
#include "metafile_codec.h"
#include "model/file_io.h"
#include "model/ui_text.h"
#include "placeable.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zl {

// QT_TRANSLATE_NOOP only marks the text; refuse looks it up when it is shown, so the context here
// has to match the one refuse passes.
const char* const kFigureCountMessage = QT_TRANSLATE_NOOP("zl::Figures", "50個以上の図は挿入できません");
const char* const kNotMetafileFileMessage =
    QT_TRANSLATE_NOOP("zl::Figures", "指定したファイルはメタファイルではありません");
const char* const kNoMetafileMessage =
    QT_TRANSLATE_NOOP("zl::Figures", "クリップボードにメタファイルデータがありません");
const char* const kFigureMemoryMessage = QT_TRANSLATE_NOOP("zl::Figures", "メモリーに入りません");
const char* const kFigureLockMessage = "lpMetaPicMem = 0";
const char* const kWmfMimeTypes[3] = {"image/x-wmf", "image/wmf", "application/x-msmetafile"};

namespace {

using namespace zp::meta;

// A pasted figure: its larger side, its corner and its frame, in millimetres.
constexpr float kPastedSide = 70, kPastedX = 70, kPastedY = 100, kPastedFrame = 0.4f;
// Bytes moved at a time when a figure leaves the store.
constexpr int32_t kMoveBlock = 256;

// Where playFigure reports a damaged figure. While this is null, the figure is still drawn as far
// as its records go, without a message.
UiPort* g_messageSink = nullptr;

void refuse(UiPort& ui, const char* text) {
    ui.messageBox(uiText("zl::Figures", text), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

// The length test comes first because type and header size are read straight from the bytes.
// metafileLength and windowExtentOf read the data without this test, so it has to pass before they
// are called.
bool hasMetafileHeader(const uint8_t* p, size_t n) {
    if (!p || n < HeaderBytes) return false;
    uint16_t type = u16(p);
    return (type == MemoryType || type == DiskType) && u16(p + 2) == HeaderWords;
}

// The metafile's own bytes: as many as its header counts when the data hold them all, else the data.
size_t metafileLength(const uint8_t* p, size_t n) {
    // The header counts 16-bit words: 500 declared words are 1000 bytes, so 1200 bytes of data are
    // cut to 1000, while 800 bytes are kept whole. Widening before doubling avoids a 32-bit
    // overflow.
    uint64_t declared = uint64_t(u32(p + 6)) * 2;
    return declared >= HeaderBytes && declared <= n ? size_t(declared) : n;
}

// Hundredths of a millimetre per window unit of a metafile recorded in the mapping mode.
double hundredthsPerUnit(int mapMode) {
    // MM_LOENGLISH counts hundredths of an inch, 0.254 mm each, hence 25.4. For twips, 1440 units
    // come to 2540 hundredths, or 25.4 mm.
    switch (mapMode) {
    case MM_LOMETRIC: return 10;
    case MM_HIMETRIC: return 1;
    case MM_LOENGLISH: return 25.4;
    case MM_HIENGLISH: return 2.54;
    default: return 2540.0 / 1440.0; // twips, and the common logical inch of pictures without a size
    }
}

// The first mapping mode and window extent among the records of a metafile without a placeable header.
bool windowExtentOf(const uint8_t* p, size_t n, int* mapMode, int* ex, int* ey) {
    *mapMode = 0;
    bool found = false;
    // Steps from record to record by their sizes. An extent with a zero side is passed over so
    // that a later one can still be taken.
    size_t pos = HeaderBytes;
    while (pos + RecordHeadBytes <= n) {
        uint64_t bytes = uint64_t(u32(p + pos)) * 2;
        uint16_t function = u16(p + pos + 4);
        // A size of 0 would keep the walk on the same record for ever, and one beyond the data
        // would lead reads outside them; both end the search with what was found so far.
        if (bytes < RecordHeadBytes || bytes > n - pos || function == EOF_) break;
        if (function == SETMAPMODE && bytes >= 8 && !*mapMode) *mapMode = s16(p + pos + 6);
        if (function == SETWINDOWEXT && bytes >= 10 && !found) {
            *ey = s16(p + pos + 6);
            *ex = s16(p + pos + 8);
            found = *ex != 0 && *ey != 0;
        }
        pos += size_t(bytes);
    }
    return found;
}

// The upper bound lies below the int32_t limit of 2147483647, so an oversized extent is cut
// instead of wrapping.
int32_t roundedExtent(double v) { return int32_t(std::lround(std::clamp(v, 0.0, 2e9))); }

// Metafile coordinates are 16 bits wide and scaling can leave that range: 40000 becomes 32767, and
// a non-finite value becomes 0.
int16_t clamp16(double v) {
    if (!std::isfinite(v)) return 0;
    return int16_t(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

std::string hexText(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", v);
    return buf;
}

// The records of one figure rewritten to its device rectangle.
class Rewriter {
public:
    // Until a record sets a window extent, the extent equals the rectangle, so the scale is 1 and
    // coordinates are only shifted by left and top.
    Rewriter(uint8_t* mf, size_t size, int left, int top, int width, int height)
        : mf_(mf), size_(size), left_(left), top_(top), w_(width), h_(height), ex_(width), ey_(height) {}

    // Works in place with two positions: pos reads and out writes. A record keeps its length or is
    // dropped, so out never passes pos, unread records are not overwritten and the result never
    // outgrows the buffer.
    FigureRewrite run() {
        FigureRewrite result;
        if (size_ < HeaderBytes) {
            result.size = size_;
            return result;
        }
        size_t header = HeaderBytes;
        // A header that declares more words than the standard one is skipped whole if the data
        // hold it; otherwise the records are taken to start after the standard size.
        if (size_t words = u16(mf_ + 2); words >= HeaderWords && words * 2 <= size_) header = words * 2;
        size_t pos = header, out = header;
        bool ended = false;
        for (int number = 1; pos < size_; ++number) {
            // With fewer bytes left than a record head needs, the size counts as 0, so a stray
            // tail is handled as damage without reading past the end.
            uint64_t bytes = size_ - pos >= RecordHeadBytes ? uint64_t(u32(mf_ + pos)) * 2 : 0;
            uint16_t function = size_ - pos >= RecordHeadBytes ? u16(mf_ + pos + 4) : 0;
            // A record beyond the data, or too short to hold its own size and function (it would
            // never let the walk move on), ends the walk.
            if (bytes < RecordHeadBytes || bytes > size_ - pos) {
                result.damaged = true;
                result.message =
                    fillArgs(uiText("zl::Figures", "Metafile recordが異常に大きいです。\nrecord no.%1"
                                                   "\nposition(ii)=%2\nrecordsize=%3\nfunction=%4"
                                                   "\nmetasize2=%5"),
                             {std::to_string(number), std::to_string(out), std::to_string(bytes),
                              hexText(function), std::to_string(size_)});
                break;
            }
            // Once a record has been dropped, source and destination can overlap, which memmove
            // allows and memcpy does not.
            std::memmove(mf_ + out, mf_ + pos, size_t(bytes));
            pos += size_t(bytes);
            r_ = mf_ + out;
            n_ = size_t(bytes);
            if (function == EOF_) {
                out += n_;
                ended = true;
                break;
            }
            // For a dropped record out stays put, and the next record is copied over it.
            if (rewrite(function)) out += n_;
        }
        // What was rewritten ends with an end record when there is room for one.
        if (!ended && size_ - out >= RecordHeadBytes) {
            put32(mf_ + out, 3);
            put16(mf_ + out + 4, EOF_);
            out += RecordHeadBytes;
        }
        // The total in the header is in words and has to follow the dropped records, the cut tail
        // and the added end record.
        put32(mf_ + 6, uint32_t(out / 2));
        result.size = out;
        return result;
    }

private:
    // False when the record is dropped.
    bool rewrite(uint16_t function) {
        // Offsets count from the start of the record: 4 bytes of size and 2 of function put the
        // first parameter at 6. Rectangles and points are stored last parameter first, so y
        // precedes x and the bottom right corner precedes the top left.
        switch (function) {
        case SETWINDOWEXT:
            // A zero extent is refused as a DC refuses it.
            if (has(6, 4) && s16(r_ + 6) != 0 && s16(r_ + 8) != 0) {
                ey_ = s16(r_ + 6);
                ex_ = s16(r_ + 8);
            }
            // Must follow the reads above, since it clears the parameters. The window change is
            // kept only in this object; if it were also played, the DC would scale coordinates
            // that are already in the rectangle.
            toMoveTo();
            break;
        case SETWINDOWORG:
            if (has(6, 4)) {
                oy_ = s16(r_ + 6);
                ox_ = s16(r_ + 8);
            }
            toMoveTo();
            break;
        case OFFSETWINDOWORG:
            if (has(6, 4)) {
                oy_ += s16(r_ + 6);
                ox_ += s16(r_ + 8);
            }
            toMoveTo();
            break;
        case ELLIPSE:
        case RECTANGLE:
            point(10);
            point(6);
            break;
        case POLYLINE:
        case POLYGON:
            if (has(6, 2)) pairs(8, s16(r_ + 6));
            break;
        case POLYPOLYGON: polyPolygon(); break;
        case TEXTOUT:
            // The text starts at 8, padded to a whole word, and the point follows it: 5 characters
            // take 6 bytes, which puts the point at 14.
            if (has(6, 2)) point(8 + ((size_t(std::max<int16_t>(s16(r_ + 6), 0)) + 1) & ~size_t(1)));
            break;
        case EXTTEXTOUT: extTextOut(); break;
        case CREATEFONTINDIRECT:
            // A negative font height keeps its sign, because ySize is never negative.
            length(6, ySize());
            length(8, xSize());
            break;
        case CREATEPENINDIRECT:
            length(8, xSize());
            length(10, ySize());
            break;
        case ROUNDRECT:
            length(6, ySize());
            length(8, xSize());
            point(10);
            point(14);
            break;
        case ARC:
        case CHORD:
        case PIE:
            for (size_t at : {6, 10, 14, 18}) point(at);
            break;
        case LINETO:
        case MOVETO:
        case SETPIXEL: point(function == SETPIXEL ? 10 : 6); break;
        case INTERSECTCLIPRECT:
        case EXCLUDECLIPRECT:
            point(6);
            point(10);
            break;
        case PATBLT:
            length(10, yScale());
            length(12, xScale());
            point(14);
            break;
        case BITBLT:
        case DIBBITBLT:
            // Without a bitmap of its own the transfer fills its rectangle; with one it keeps the
            // bitmap's size and only moves.
            if (withoutBitmap(function)) {
                length(16, yScale());
                length(18, xScale());
                point(20);
            } else {
                point(18);
            }
            break;
        case SETDIBTODEV: point(20); break;
        case STRETCHDIB:
            length(20, yScale());
            length(22, xScale());
            point(24);
            break;
        case DIBSTRETCHBLT:
            if (!withoutBitmap(function)) {
                length(18, yScale());
                length(20, xScale());
                point(22);
            }
            break;
        case CREATEPALETTE:
        case SELECTPALETTE:
        case RESIZEPALETTE:
        case ANIMATEPALETTE:
        case REALIZEPALETTE: return false;
        default: break;
        }
        return true;
    }

    bool has(size_t at, size_t bytes) const { return at + bytes <= n_; }
    // The function's high byte counts the parameter words of the form without bitmap data. If it
    // is 9, a record of 24 bytes has 24 / 2 - 3 = 9 words behind its head, and so no bitmap.
    bool withoutBitmap(uint16_t function) const { return n_ / 2 - 3 == size_t(function >> 8); }

    // The divisors are never 0: rewriteFigureRecords raises a zero side to 1, and a zero window
    // extent is ignored. An extent of opposite sign to the rectangle's side makes the scale
    // negative and mirrors the coordinates.
    double xScale() const { return double(w_) / ex_; }
    double yScale() const { return double(h_) / ey_; }
    // Sizes of pens, fonts and corners stay sizes whichever way the window runs.
    double xSize() const { return std::fabs(xScale()); }
    double ySize() const { return std::fabs(yScale()); }

    // With origin 0, extent 1000, width 500 and left 100, x 400 becomes 400 * 0.5 + 100 = 300.
    int16_t mapX(int x) const { return clamp16((x - ox_) * xScale() + left_); }
    int16_t mapY(int y) const { return clamp16((y - oy_) * yScale() + top_); }

    void toMoveTo() {
        put16(r_ + 4, MOVETO);
        if (has(6, 2)) put16(r_ + 6, 0);
        if (has(8, 2)) put16(r_ + 8, 0);
    }
    // A point stored y first.
    void point(size_t at) {
        if (!has(at, 4)) return;
        int y = s16(r_ + at), x = s16(r_ + at + 2);
        put16(r_ + at, uint16_t(mapY(y)));
        put16(r_ + at + 2, uint16_t(mapX(x)));
    }
    // Points stored x first, as the polygons hold them.
    void pairs(size_t at, long count) {
        // The count comes from the record and may promise more points than it holds; the has test
        // stops at the last one that fits.
        for (long i = 0; i < count && has(at, 4); ++i, at += 4) {
            int x = s16(r_ + at), y = s16(r_ + at + 2);
            put16(r_ + at, uint16_t(mapX(x)));
            put16(r_ + at + 2, uint16_t(mapY(y)));
        }
    }
    // A length that is not 0 stays at least one unit long.
    void length(size_t at, double scale) {
        if (!has(at, 2)) return;
        int v = s16(r_ + at);
        int16_t s = clamp16(v * scale);
        // A width of 3 at scale 0.1 rounds to 0 and is raised to 1, and -3 becomes -1. A 0 can
        // have a meaning of its own, such as the default height of a font.
        if (s == 0 && v != 0) s = v > 0 ? 1 : -1;
        put16(r_ + at, uint16_t(s));
    }
    void polyPolygon() {
        if (!has(6, 2)) return;
        long polys = s16(r_ + 6);
        if (polys <= 0) return;
        long total = 0;
        for (long i = 0; i < polys; ++i) {
            if (!has(8 + 2 * size_t(i), 2)) return;
            total += std::max<int16_t>(s16(r_ + 8 + 2 * size_t(i)), 0);
        }
        // The counts of the polygons come first, then their points in one row: polygons of 3 and 4
        // points have 7 points starting at 8 + 2 * 2 = 12. If the counts themselves are cut short,
        // the record is left unchanged.
        pairs(8 + 2 * size_t(polys), total);
    }
    void extTextOut() {
        point(6);
        if (!has(10, 4)) return;
        long len = std::max<int16_t>(s16(r_ + 10), 0);
        // The rectangle is there for the options that use it.
        bool rect = u16(r_ + 12) & (ETO_OPAQUE | ETO_CLIPPED);
        if (rect) {
            pairs(14, 2);
        }
        // The rectangle puts 8 bytes between the options and the text. Five characters padded to 6
        // bytes put the character advances at 28 with a rectangle and at 20 without; if the record
        // ends there, the loop does nothing.
        size_t spacing = (rect ? 22 : 14) + ((size_t(len) + 1) & ~size_t(1));
        for (long i = 0; i < len && has(spacing, 2); ++i, spacing += 2) length(spacing, xSize());
    }

    uint8_t* mf_;
    size_t size_;
    int left_, top_, w_, h_;
    int ex_, ey_, ox_ = 0, oy_ = 0;
    uint8_t* r_ = nullptr; // the record being rewritten, at its place in the output
    size_t n_ = 0;         // and its bytes
};

// Plays one figure's metafile (its bytes in the store) into its device rectangle.
void playFigure(RedrawTarget& t, const Document& doc, int i, const uint8_t* data, size_t size, int left,
                int top, int width, int height) {
    HDC hdc = t.hdc();
    if (t.code() == kTargetMetafile) {
        // The records are rewritten to the rectangle, on a copy: the store keeps the figure as it came.
        std::vector<uint8_t> bytes(data, data + size);
        FigureRewrite r = rewriteFigureRecords(bytes.data(), bytes.size(), left, top, width, height);
        if (r.damaged && g_messageSink)
            g_messageSink->messageBox(r.message, kCaption, MB_OK | MB_ICONEXCLAMATION);
        // The records of a figure can change the DC's objects, clip and mapping. The RestoreDC
        // shared by both branches undoes this before the next figure is drawn.
        SaveDC(hdc);
        SetMapMode(hdc, MM_ANISOTROPIC);
        zp::playMetaFileBytes(hdc, bytes.data(), std::min(r.size, bytes.size()));
    } else {
        // The viewport is set in device pixels, whatever the DC's own mapping.
        POINT corners[2] = {{int16_t(left), int16_t(top)},
                            {clamp16(double(left) + width), clamp16(double(top) + height)}};
        // Has to come before SetMapMode, because the corners are in the units of the mapping the
        // DC has on entry.
        LPtoDP(hdc, corners, 2);
        SaveDC(hdc);
        SetMapMode(hdc, MM_ANISOTROPIC);
        // The window is the figure's unscaled size, and its ratio to the viewport does the scaling
        // until the metafile sets a window of its own.
        SetWindowOrg(hdc, 0, 0);
        // The sizes come from the file: any float, kept to a positive 16-bit extent.
        SetWindowExt(hdc, std::max<int>(1, clamp16(doc.XsizeMetaPic[i])),
                     std::max<int>(1, clamp16(doc.YsizeMetaPic[i])));
        SetViewportExt(hdc, corners[1].x - corners[0].x, corners[1].y - corners[0].y);
        SetViewportOrg(hdc, corners[0].x, corners[0].y);
        zp::playMetaFileBytes(hdc, data, size);
    }
    RestoreDC(hdc, -1);
}

} // namespace

// The size comes from the placeable header if there is one, otherwise from the first usable window
// extent; without either the picture is refused. The placeable header is not kept in the bytes.
std::optional<MetafilePicture> pictureFromWmf(const uint8_t* data, size_t size) {
    if (!data) return std::nullopt;
    MetafilePicture pic;
    pic.mapMode = MM_ANISOTROPIC;
    const uint8_t* mf = data;
    size_t n = size;
    if (auto ph = zp::readPlaceableHeader(data, size)) {
        mf = zp::stripPlaceableHeader(data, &n);
        if (ph->unitsPerInch == 0) return std::nullopt;
        // A box 2880 units wide at 1440 units per inch gives 2880 * 2540 / 1440 = 5080 hundredths,
        // or 50.8 mm.
        double perUnit = 2540.0 / ph->unitsPerInch;
        pic.xExt = roundedExtent(std::abs(ph->box.right - ph->box.left) * perUnit);
        pic.yExt = roundedExtent(std::abs(ph->box.bottom - ph->box.top) * perUnit);
        if (!hasMetafileHeader(mf, n)) return std::nullopt;
    } else {
        if (!hasMetafileHeader(mf, n)) return std::nullopt;
        int mode = 0, ex = 0, ey = 0;
        if (!windowExtentOf(mf, metafileLength(mf, n), &mode, &ex, &ey)) return std::nullopt;
        double perUnit = hundredthsPerUnit(mode);
        pic.xExt = roundedExtent(std::abs(ex) * perUnit);
        pic.yExt = roundedExtent(std::abs(ey) * perUnit);
    }
    n = metafileLength(mf, n);
    pic.bytes.assign(mf, mf + n);
    return pic;
}

std::optional<MetafilePicture> clipboardPicture(UiPort& ui) {
    for (const char* type : kWmfMimeTypes) {
        std::optional<std::vector<uint8_t>> data = ui.clipboardData(type);
        // The first type that has data decides: if its bytes cannot be used, the remaining types
        // are not tried.
        if (data && !data->empty()) return pictureFromWmf(data->data(), data->size());
    }
    return std::nullopt;
}

// The positive extents also protect pasteFigure, which divides by the larger side.
bool usablePicture(const MetafilePicture& picture) {
    return (picture.mapMode == MM_ISOTROPIC || picture.mapMode == MM_ANISOTROPIC) && picture.xExt > 0 &&
           picture.yExt > 0 && hasMetafileHeader(picture.bytes.data(), picture.bytes.size());
}

// The refusals come before the arrays, the count and the used size change, so a refused paste
// leaves the figure list as it was.
bool pasteFigure(Document& doc, const std::optional<MetafilePicture>& picture, UiPort& ui) {
    if (doc.MetaPicCount >= kMaxObjects) {
        refuse(ui, kFigureCountMessage);
        return false;
    }
    if (!picture || !usablePicture(*picture)) {
        refuse(ui, kNoMetafileMessage);
        return false;
    }
    int32_t used = std::clamp(doc.figures.used(), 0, FigureStore::kCapacity);
    int64_t size = int64_t(picture->bytes.size());
    if (used + size > FigureStore::kCapacity) {
        refuse(ui, kFigureMemoryMessage);
        return false;
    }
    uint8_t* store = doc.figures.allocate() ? doc.figures.lock() : nullptr;
    if (!store) {
        refuse(ui, kFigureLockMessage);
        return false;
    }
    std::memcpy(store + used, picture->bytes.data(), size_t(size));
    doc.figures.unlock();

    int i = std::max<int>(doc.MetaPicCount, 0) + 1;
    doc.OffsetMetaPic[i] = used;
    doc.XsizeMetaPic[i] = float(picture->xExt) / 100;
    doc.YsizeMetaPic[i] = float(picture->yExt) / 100;
    doc.SizeMetaPic[i] = int32_t(size);
    // A picture of 14000 by 7000 hundredths is 140 by 70 mm; the factor 70 / 140 = 0.5 then draws
    // it 70 by 35 mm.
    doc.BaiMetaPic[i] = kPastedSide / std::max(doc.XsizeMetaPic[i], doc.YsizeMetaPic[i]);
    doc.XMetaPic[i] = kPastedX;
    doc.YMetaPic[i] = kPastedY;
    doc.WakuMetaPic[i] = kPastedFrame;
    doc.MetaPicCount = int16_t(i);
    doc.figures.setUsed(used + int32_t(size));
    markModified(doc);
    return true;
}

bool pasteClipboardFigure(Document& doc, UiPort& ui) {
    // Tested before the clipboard is read, so a full document gets the count message even when
    // there is no metafile to paste.
    if (doc.MetaPicCount >= kMaxObjects) {
        refuse(ui, kFigureCountMessage);
        return false;
    }
    return pasteFigure(doc, clipboardPicture(ui), ui);
}

bool pasteFigureFile(Document& doc, const std::string& path, UiPort& ui) {
    if (doc.MetaPicCount >= kMaxObjects) {
        refuse(ui, kFigureCountMessage);
        return false;
    }
    int openError = 0;
    std::FILE* f = openForReading(path, openError);
    if (!f) {
        showFileError(ui, openError, FileAccess::Read);
        return false;
    }
    // One byte more than the largest figure behind its header tells a figure that is too large.
    std::vector<uint8_t> data(size_t(FigureStore::kCapacity) + zp::PlaceableHeaderBytes + 1);
    // A longer file is cut at the buffer's end. If its header declares more than was read,
    // metafileLength keeps everything, which exceeds kCapacity, and pasteFigure refuses it with
    // the memory message.
    size_t n = std::fread(data.data(), 1, data.size(), f);
    // errno is read before fclose, which may change it.
    int err = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (err) {
        showFileError(ui, fileErrorFromErrno(err), FileAccess::Read);
        return false;
    }
    std::optional<MetafilePicture> picture = pictureFromWmf(data.data(), n);
    // The clipboard's message would send one looking in the wrong place.
    if (!picture || !usablePicture(*picture)) {
        refuse(ui, kNotMetafileFileMessage);
        return false;
    }
    return pasteFigure(doc, picture, ui);
}

void deleteFigure(Document& doc, int k) {
    int n = std::min<int>(doc.MetaPicCount, kMaxObjects);
    if (n <= 0 || k < 1 || k > n) return;
    int32_t offset = doc.OffsetMetaPic[k], size = doc.SizeMetaPic[k];
    int32_t used = std::clamp(doc.figures.used(), 0, FigureStore::kCapacity);
    if (FigureStore::fits(offset, size) && offset + size <= used) {
        uint8_t* store = doc.figures.lock();
        // Nothing has changed yet at this point, so a failed lock leaves the store and the arrays
        // in step.
        if (!store) return;
        // Blocks move down in ascending order, so bytes are read before a later write reaches
        // them. With sizes 100, 50 and 80, deleting the second moves bytes 150 to 229 down to 100,
        // and the used size falls from 230 to 180.
        for (int32_t from = offset + size; from < used; from += kMoveBlock) {
            int32_t count = std::min(kMoveBlock, used - from);
            std::memmove(store + from - size, store + from, size_t(count));
        }
        std::memset(store + used - size, 0, size_t(size));
        doc.figures.unlock();
        doc.figures.setUsed(used - size);
    } else {
        size = 0; // a figure outside the store owns no bytes in it
    }
    for (int j = k; j < n; ++j) {
        doc.XMetaPic[j] = doc.XMetaPic[j + 1];
        doc.YMetaPic[j] = doc.YMetaPic[j + 1];
        doc.XsizeMetaPic[j] = doc.XsizeMetaPic[j + 1];
        doc.YsizeMetaPic[j] = doc.YsizeMetaPic[j + 1];
        doc.SizeMetaPic[j] = doc.SizeMetaPic[j + 1];
        doc.BaiMetaPic[j] = doc.BaiMetaPic[j + 1];
        doc.WakuMetaPic[j] = doc.WakuMetaPic[j + 1];
        // Relies on figures lying in the store in index order, which pasteFigure keeps by
        // appending. In the example above, the third figure's offset goes from 150 to 100.
        doc.OffsetMetaPic[j] = doc.OffsetMetaPic[j + 1] - size;
    }
    doc.XMetaPic[n] = doc.YMetaPic[n] = doc.XsizeMetaPic[n] = doc.YsizeMetaPic[n] = 0;
    doc.BaiMetaPic[n] = doc.WakuMetaPic[n] = 0;
    doc.SizeMetaPic[n] = doc.OffsetMetaPic[n] = 0;
    doc.MetaPicCount = int16_t(n - 1);
    markModified(doc);
}

FigureRewrite rewriteFigureRecords(uint8_t* metafile, size_t size, int left, int top, int width, int height) {
    if (!metafile) return {};
    // The sides also serve as the starting window extent, so a zero here would make the scale 0 /
    // 0.
    if (width == 0) width = 1;
    if (height == 0) height = 1;
    return Rewriter(metafile, size, left, top, width, height).run();
}

void drawFigureList(const Document& doc, RedrawTarget& t) {
    int n = std::clamp<int>(doc.MetaPicCount, 0, kMaxObjects);
    if (n == 0 || !doc.figures.allocated()) return;
    // The lock lasts for the whole loop because playFigure reads straight from the store. Figures
    // are skipped with continue so that the unlock below is still reached.
    auto* store = static_cast<const uint8_t*>(GlobalLock(doc.figures.handle()));
    if (!store) return;
    for (int i = 1; i <= n; ++i) {
        int32_t offset = doc.OffsetMetaPic[i], size = doc.SizeMetaPic[i];
        if (!FigureStore::fits(offset, size) || size_t(size) < HeaderBytes) continue;
        double bai = doc.BaiMetaPic[i];
        int left = t.devX(doc.XMetaPic[i]), top = t.devY(doc.YMetaPic[i]);
        int width = t.units(doc.XsizeMetaPic[i] * bai), height = t.units(doc.YsizeMetaPic[i] * bai);
        // The frame is drawn before the picture, which therefore lies over it, and also for a
        // figure whose width or height rounds to 0.
        if (doc.WakuMetaPic[i] > 0) {
            t.setPen(RGB(0, 0, 0), t.penWidth(doc.WakuMetaPic[i]));
            t.setNullBrush();
            t.rectangle(left, top, left + width, top + height);
        }
        if (width == 0 || height == 0) continue;
        playFigure(t, doc, i, store + offset, size_t(size), left, top, width, height);
    }
    GlobalUnlock(doc.figures.handle());
}

// Keeps the previous sink so that scopes can nest; they have to end in reverse order, and ui must
// outlive its scope.
FigureMessageScope::FigureMessageScope(UiPort& ui) : previous_(g_messageSink) { g_messageSink = &ui; }
FigureMessageScope::~FigureMessageScope() { g_messageSink = previous_; }

} // namespace zl
