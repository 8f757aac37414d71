// Pens, brushes, fonts and the stock objects.
#include "device.h"

#include <array>
#include <cstring>

using namespace zp;

namespace {

// One more than the highest stock index. Two indices below it get no object and stay 0.
constexpr int StockCount = 17;

// Built on the first call and kept, so each request for an index returns the same handle. The
// objects sit in the common handle table and take up numbers there like any other.
std::array<HGDIOBJ, StockCount>& stockTable() {
    static std::array<HGDIOBJ, StockCount> table = [] {
        std::array<HGDIOBJ, StockCount> t{};
        auto brush = [](int style, COLORREF c) {
            auto b = std::make_unique<BrushObject>();
            b->lb = {int16_t(style), c, 0};
            // Marks the object so that DeleteObject leaves it alone. It has to be set before
            // handleAdd takes over the pointer.
            b->stock = true;
            return handleAdd(std::move(b));
        };
        auto pen = [](int style, COLORREF c) {
            auto p = std::make_unique<PenObject>();
            p->lp = {int16_t(style), 0, c};
            p->stock = true;
            return handleAdd(std::move(p));
        };
        auto font = [](const char* face, int height, int pitch) {
            auto f = std::make_unique<FontObject>();
            f->lf.height = int16_t(height);
            f->lf.weight = FW_NORMAL;
            f->lf.charSet = SHIFTJIS_CHARSET;
            f->lf.pitchAndFamily = uint8_t(pitch);
            std::strncpy(f->lf.faceName, face, LF_FACESIZE - 1);
            f->stock = true;
            return handleAdd(std::move(f));
        };
        t[WHITE_BRUSH] = brush(BS_SOLID, RGB(255, 255, 255));
        t[LTGRAY_BRUSH] = brush(BS_SOLID, RGB(192, 192, 192));
        t[GRAY_BRUSH] = brush(BS_SOLID, RGB(128, 128, 128));
        t[DKGRAY_BRUSH] = brush(BS_SOLID, RGB(64, 64, 64));
        t[BLACK_BRUSH] = brush(BS_SOLID, RGB(0, 0, 0));
        t[NULL_BRUSH] = brush(BS_NULL, 0);
        t[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
        t[BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
        t[NULL_PEN] = pen(PS_NULL, 0);
        t[OEM_FIXED_FONT] = font("Terminal", 12, 1);
        t[ANSI_FIXED_FONT] = font("Courier", 12, 1);
        t[ANSI_VAR_FONT] = font("MS Sans Serif", 12, 2);
        t[SYSTEM_FONT] = font("System", 16, 2);
        t[DEVICE_DEFAULT_FONT] = font("System", 16, 2);
        t[SYSTEM_FIXED_FONT] = font("FixedSys", 16, 1);
        return t;
    }();
    return table;
}

} // namespace

// Returns 0 for an index outside the table or one without an object. The handle is shared by all
// callers, who may pass it to DeleteObject without effect.
HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= StockCount) return 0;
    return stockTable()[index];
}

// Copies the description, so the caller's structure need not outlive the call. A style outside the
// range from PS_SOLID to PS_INSIDEFRAME becomes solid.
HPEN CreatePenIndirect(const LOGPEN* lp) {
    if (!lp) return 0;
    auto p = std::make_unique<PenObject>();
    p->lp = *lp;
    if (p->lp.style < PS_SOLID || p->lp.style > PS_INSIDEFRAME) p->lp.style = PS_SOLID;
    return handleAdd(std::move(p));
}

// Narrows style and width to 16 bits and clears the top byte of the colour. The style check is
// left to CreatePenIndirect, which sees the style after narrowing.
HPEN CreatePen(int style, int width, COLORREF color) {
    LOGPEN lp{int16_t(style), int16_t(width), color & 0x00ffffff};
    return CreatePenIndirect(&lp);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) return 0;
    auto b = std::make_unique<BrushObject>();
    b->lb = *lb;
    return handleAdd(std::move(b));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH lb{BS_SOLID, color & 0x00ffffff, 0};
    return CreateBrushIndirect(&lb);
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf) return 0;
    auto f = std::make_unique<FontObject>();
    f->lf = *lf;
    // The caller's name may fill the whole array without a terminator, so the last byte is forced
    // to zero, and a longer name is cut there.
    f->lf.faceName[LF_FACESIZE - 1] = 0;
    return handleAdd(std::move(f));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, uint8_t italic,
                 uint8_t underline, uint8_t strikeOut, uint8_t charSet, uint8_t outPrecision,
                 uint8_t clipPrecision, uint8_t quality, uint8_t pitchAndFamily, const char* faceName) {
    // Zeroed first, so a null faceName leaves an empty name and the strncpy below always ends in a
    // zero byte.
    LOGFONT lf{};
    lf.height = int16_t(height);
    lf.width = int16_t(width);
    lf.escapement = int16_t(escapement);
    lf.orientation = int16_t(orientation);
    lf.weight = int16_t(weight);
    lf.italic = italic;
    lf.underline = underline;
    lf.strikeOut = strikeOut;
    lf.charSet = charSet;
    lf.outPrecision = outPrecision;
    lf.clipPrecision = clipPrecision;
    lf.quality = quality;
    lf.pitchAndFamily = pitchAndFamily;
    if (faceName) std::strncpy(lf.faceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

namespace {
void notifyDeleted(HGDIOBJ obj);
}

// Deletes pens, brushes and fonts only; other kinds return 0, so a DC handle passed here is not
// destroyed. A DC that has the object selected keeps the attributes that selectInto copied.
BOOL DeleteObject(HGDIOBJ obj) {
    HandleKind k = handleKind(obj);
    if (k != HandleKind::Pen && k != HandleKind::Brush && k != HandleKind::Font) return 0;
    // The kind is tested before each cast because handleAs returns null for any other kind.
    bool stock = (k == HandleKind::Pen && handleAs<PenObject>(obj)->stock) ||
                 (k == HandleKind::Brush && handleAs<BrushObject>(obj)->stock) ||
                 (k == HandleKind::Font && handleAs<FontObject>(obj)->stock);
    if (stock) return 1; // stock objects live for the whole run
    // Devices are told while the handle is still valid. After the removal its number could already
    // belong to a new object.
    notifyDeleted(obj);
    handleRemove(obj);
    return 1;
}

// With a null out it returns the size needed, so a caller can ask first and then allocate. A
// buffer that is too small gets nothing and the result is 0; one that is larger is filled only up
// to the size of the structure.
int GetObject(HGDIOBJ obj, int size, void* out) {
    auto copy = [&](const void* src, int n) {
        if (!out) return n;
        if (size < n) return 0;
        std::memcpy(out, src, n);
        return n;
    };
    if (auto* p = handleAs<PenObject>(obj)) return copy(&p->lp, sizeof(LOGPEN));
    if (auto* b = handleAs<BrushObject>(obj)) return copy(&b->lb, sizeof(LOGBRUSH));
    if (auto* f = handleAs<FontObject>(obj)) return copy(&f->lf, sizeof(LOGFONT));
    return 0;
}

// Every live DC is told of a deletion (a metafile recorder drops the object from its table).
namespace zp {
// A static inside the function is built on first use, so the list is ready whichever source file
// asks for it first.
std::vector<HDC>& liveDcs() {
    static std::vector<HDC> dcs;
    return dcs;
}
} // namespace zp

namespace {
void notifyDeleted(HGDIOBJ obj) {
    // The loop walks the list itself, so objectDeleted must not create or delete a DC, which would
    // invalidate the iteration.
    for (HDC h : zp::liveDcs())
        if (Device* d = dcDevice(h)) d->objectDeleted(obj);
}
} // namespace
