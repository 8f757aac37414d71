// Text labels: runs of text at full size, and single characters after "_" or "^" written smaller,
// lowered or raised, in any of the eight directions, each through the library's text output.
#include "draw/objects.h"

#include "cp932.h"
#include "draw/redraw_target.h"
#include "gdi.h"
#include "zepbind.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace zl {
namespace {

// The Mincho, Gothic and System faces hold the Shift-JIS character set; every other face the ANSI one.
constexpr const char* kShiftJisFaces[] = {"\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9",
                                          "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", "System"};
// Texts on a metafile are measured on a screen font of four times the size, for finer extents.
constexpr int kMetafileMeasureScale = 4;
// The text output truncates positions: the small lift keeps a whole unit from coming back one less.
constexpr double kTextLift = 1e-3;

// Where the text advances and where "lowered" lies, as device unit vectors, by direction code.
struct Direction {
    double ax, ay; // advance
    double dx, dy; // lowering
};
Direction directionOf(int16_t angle) {
    switch (angle & 7) {
    case 1:
    case 6: return {0, -1, 1, 0};
    case 2:
    case 7: return {-1, 0, 0, -1};
    case 3:
    case 4: return {0, 1, -1, 0};
    default: return {1, 0, 0, 1};
    }
}

// A text argument for the library, which takes writable buffers.
struct TextArg {
    explicit TextArg(const std::string& s) : bytes(s.begin(), s.end()) { bytes.push_back('\0'); }
    char* get() { return bytes.data(); }
    std::vector<char> bytes;
};

struct Extent {
    double width = 0, height = 0; // device units
};

// Measures with the library on the target's own DC (screen, printer), or on a screen DC with fonts of
// its own (metafile, whose DC cannot measure).
class LabelText {
public:
    explicit LabelText(RedrawTarget& t) : t_(t) {}
    ~LabelText() {
        for (Font& f : fonts_) DeleteObject(f.font);
        if (screen_) DeleteDC(screen_);
    }
    LabelText(const LabelText&) = delete;
    LabelText& operator=(const LabelText&) = delete;

    int16_t sizeTwips(double sizeMm) const {
        double tw = t_.textTwips(sizeMm * t_.transform().unitsPerMm());
        if (!std::isfinite(tw)) return 1;
        return int16_t(std::clamp(tw, 1.0, 32767.0));
    }

    void write(double x, double y, const std::string& text, const std::string& face, int16_t style,
               int16_t size, int16_t angle) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        x = std::clamp(x, -kDeviceLimit, kDeviceLimit);
        y = std::clamp(y, -kDeviceLimit, kDeviceLimit);
        TextArg s(text), f(face);
        zb::printstrCD(t_.hdc(), s.get(), float(t_.textTwips(x + kTextLift)),
                       float(t_.textTwips(y + kTextLift)), f.get(), style, size, angle);
    }

    Extent measure(const std::string& text, const std::string& face, int16_t style, int16_t size,
                   int16_t angle) {
        if (t_.code() == kTargetMetafile) return measureOnScreen(text, face, style, size, angle);
        TextArg s(text), f(face);
        int32_t height = 0;
        int32_t width = zb::gettextsizeCD(t_.hdc(), s.get(), f.get(), style, size, angle, &height);
        return {t_.fromTextTwips(width), t_.fromTextTwips(height)};
    }

private:
    struct Font {
        std::string face;
        int16_t style, size, angle;
        HFONT font;
    };

    Extent measureOnScreen(const std::string& text, const std::string& face, int16_t style, int16_t size,
                           int16_t angle) {
        if (!screen_) screen_ = CreateCompatibleDC(0);
        if (!screen_) return {};
        HFONT font = fontFor(face, style, size, angle);
        HGDIOBJ old = SelectObject(screen_, font);
        DWORD ext = GetTextExtent(screen_, text.data(), int(text.size()));
        SelectObject(screen_, old);
        return {double(ext & 0xffff) / kMetafileMeasureScale, double(ext >> 16) / kMetafileMeasureScale};
    }

    HFONT fontFor(const std::string& face, int16_t style, int16_t size, int16_t angle) {
        for (const Font& f : fonts_)
            if (f.face == face && f.style == style && f.size == size && f.angle == angle) return f.font;
        int height = int(kMetafileMeasureScale * int32_t(size) * int32_t(kMetafileUnitsPerInch) / 1440);
        height = std::clamp(height, 1, 32767);
        int escapement = (angle & 3) * 900;
        std::string name = face;
        if (angle & 4) {
            escapement = (escapement + 2700) % 3600;
            name = "@" + face;
        }
        uint8_t charset = ANSI_CHARSET;
        for (const char* sj : kShiftJisFaces)
            if (face == sj) charset = SHIFTJIS_CHARSET;
        HFONT font = CreateFont(height, 0, escapement, escapement, (style & 1) ? FW_BOLD : FW_NORMAL,
                                (style & 2) ? 1 : 0, 0, 0, charset, 0, 0, 0, 0, name.c_str());
        fonts_.push_back({face, style, size, angle, font});
        return font;
    }

    RedrawTarget& t_;
    HDC screen_ = 0;
    std::vector<Font> fonts_;
};

// Bytes of the character that starts at text[k]: two for a Shift-JIS lead byte with its trail.
size_t charLength(const std::string& text, size_t k) {
    return zp::isCp932Lead(static_cast<unsigned char>(text[k])) && k + 1 < text.size() ? 2 : 1;
}

LabelExtent drawLabel(const Document& doc, RedrawTarget& t, LabelText& out, int i) {
    const std::string& text = doc.LabelName[i];
    const std::string& face = doc.afontName[i];
    const int16_t style = doc.BoldFlag[i];
    const int16_t angle = int16_t(doc.Angle[i] & 7);
    const Direction dir = directionOf(angle);
    const double f = doc.Opval[kOpvalScriptSize] / 100.0;
    const double rise = -0.13 * (1 - f) + doc.Opval[kOpvalSuperscriptRise] / 100.0;
    const double drop = 0.8 * (1 - f) + doc.Opval[kOpvalSubscriptDrop] / 100.0;
    const int16_t full = out.sizeTwips(doc.pLabelsize[i]);
    const int16_t small = out.sizeTwips(doc.pLabelsize[i] * f);
    const double x0 = t.xOf(doc.pMojiX[i]), y0 = t.yOf(doc.pMojiY[i]);

    double advance = 0, height = 0;
    size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        if (c == '_' || c == '^') {
            if (k + 1 >= text.size()) break;
            size_t len = charLength(text, k + 1);
            std::string ch = text.substr(k + 1, len);
            Extent e = out.measure(ch, face, style, full, angle);
            // Lowered along the direction's "down" by drop, raised against it by rise, of the full height.
            double shift = c == '_' ? drop * e.height : -rise * e.height;
            out.write(x0 + dir.ax * advance + dir.dx * shift, y0 + dir.ay * advance + dir.dy * shift, ch,
                      face, style, small, angle);
            advance += e.width * f;
            height = e.height;
            k += 1 + len;
            continue;
        }
        size_t end = k;
        while (end < text.size() && text[end] != '_' && text[end] != '^') end += charLength(text, end);
        std::string run = text.substr(k, end - k);
        Extent e = out.measure(run, face, style, full, angle);
        out.write(x0 + dir.ax * advance, y0 + dir.ay * advance, run, face, style, full, angle);
        advance += e.width;
        height = e.height;
        k = end;
    }
    const double upm = t.transform().unitsPerMm();
    if (!(upm > 0)) return {};
    return {advance / upm, height / upm};
}

} // namespace

void drawLabels(const Document& doc, RedrawTarget& t, std::vector<LabelExtent>* extents) {
    const int n = std::min<int>(doc.Labelkazu, kMaxObjects);
    if (extents) extents->assign(std::max(n, 0) + 1, LabelExtent{});
    LabelText out(t);
    for (int i = 1; i <= n; ++i) {
        LabelExtent e = drawLabel(doc, t, out, i);
        if (extents) (*extents)[i] = e;
    }
}

} // namespace zl
