/*
 * Builds a legend out of ordinary labels, line items and free marks. addLegend first has
 * checkLegend refuse a bad or oversized request, then appends one row of objects per entry behind
 * the existing ones. The corner is reached only afterwards: legendInk draws a copy of the page
 * holding just the new objects, and moveFrom shifts them by the distance between what was drawn
 * and the chosen corner. The new objects are known solely by their first indexes, so nothing else
 * may be appended or erased between taking those indexes and the final move.
 */
#include "edit/legend.h"

#include "cp932.h"
#include "draw/drawn_box.h"
#include "draw/objects.h"
#include "edit/object_commands.h"
#include "model/page_map.h"
#include "model/ui_text.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace zl {

// Both messages stay in their source wording here; uiText looks them up when shown, and the
// context "zl::Legend" has to be the same in both places.
const char* const kLegendNoCurveMessage = QT_TRANSLATE_NOOP("zl::Legend", "凡例にする系列がありません");
const char* const kLegendFullMessage =
    QT_TRANSLATE_NOOP("zl::Legend", "凡例を作るには文字列%1個、線%2個、記号%3個が必要ですが、\n"
                                    "文字列・線・記号はそれぞれ50個までしか置けません");

namespace {

constexpr double kSampleLengthMm = 10; // the line of each item
constexpr double kGapMm = 2;           // between the sample and its text
constexpr double kInsetMm = 3;         // between the legend and the axes
constexpr double kRowPitch = 1.4;      // rows, in text sizes
constexpr int kMeasureDpi = 254;       // ten pixels to the millimetre
constexpr const char* kWesternFace = "Times New Roman";
constexpr const char* kJapaneseFaceUtf8 = "ＭＳ 明朝";

bool drawsLine(const Document& doc, int c) { return doc.Gridata[c][kConnection] != 3; }
bool drawsMark(const Document& doc, int c) { return doc.Gridata[c][kMarkKind] != 0; }

// The cast matters where char is signed: a CP932 lead byte such as 0x8C would be negative there
// and pass as ASCII.
bool plainAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char ch) { return (unsigned char)ch < 0x80; });
}

// The objects of one row with the row's top at y (mm); the text's left edge at x + the sample.
void addRow(Document& doc, const LegendEntry& e, double x, double y, double size) {
    // The arrays count from 1 and each count is also the last used index, so the increment yields
    // the new row. There is no limit check here; checkLegend must have passed first.
    const int c = e.curve;
    // Y grows upwards, so the middle of the row lies below its top: with y 100 and size 5 the
    // sample is drawn at 97.5.
    const double mid = y - size / 2;
    if (drawsLine(doc, c)) {
        const int i = ++doc.Honsu;
        doc.pLineX[i][1] = float(x);
        doc.pLineY[i][1] = float(mid);
        doc.pLineX[i][2] = float(x + kSampleLengthMm);
        doc.pLineY[i][2] = float(mid);
        doc.ArrowType[i] = 0;
        doc.LineStyle[i] = doc.Gridata[c][kLineKind];
        doc.LineColor[i] = doc.Gridata[c][kColor];
        // Width steps 0 to 6 become 0.3 to 1.5 mm, for example step 2 gives 0.7; other values are
        // pulled into that range.
        doc.ArrowWidth[i] = float(0.3 + 0.2 * std::clamp<int16_t>(doc.Gridata[c][kLineWidth], 0, 6));
        doc.pArrowheadlen[i] = 3;
        updateArrowhead(doc, i);
    }
    if (drawsMark(doc, c)) {
        const int i = ++doc.KigouKazu;
        doc.KigouX[i] = float(x + kSampleLengthMm / 2);
        doc.KigouY[i] = float(mid);
        doc.KigouShurui[i] = doc.Gridata[c][kMarkKind];
        doc.KigouSize[i] = doc.Gridata[c][kMarkSize];
        doc.KigouColor[i] = doc.Gridata[c][kColor];
    }
    // The label is added even for a curve that has neither line nor mark, which matches the count
    // in legendNeeds.
    const int i = ++doc.Labelkazu;
    doc.LabelName[i] = e.nameCp932;
    doc.pMojiX[i] = float(x + kSampleLengthMm + kGapMm);
    doc.pMojiY[i] = float(y);
    doc.pLabelsize[i] = float(size);
    doc.Angle[i] = 0;
    doc.BoldFlag[i] = 0;
    doc.afontName[i] = plainAscii(e.nameCp932) ? kWesternFace : zp::utf8ToCp932(kJapaneseFaceUtf8);
}

// Moves the objects from the given first indexes on by (dx, dy) mm.
void moveFrom(Document& doc, int label, int line, int mark, double dx, double dy) {
    // Each loop runs to the end of its kind, so the objects to move must be the last ones; a first
    // index past the count moves nothing.
    for (int i = label; i <= doc.Labelkazu; ++i) {
        doc.pMojiX[i] = float(doc.pMojiX[i] + dx);
        doc.pMojiY[i] = float(doc.pMojiY[i] + dy);
    }
    for (int i = line; i <= doc.Honsu; ++i) {
        // All vertices move, not just the two ends, so the arrowhead needs no recomputing.
        for (int v = 1; v <= kLineVertices; ++v) {
            doc.pLineX[i][v] = float(doc.pLineX[i][v] + dx);
            doc.pLineY[i][v] = float(doc.pLineY[i][v] + dy);
        }
    }
    for (int i = mark; i <= doc.KigouKazu; ++i) {
        doc.KigouX[i] = float(doc.KigouX[i] + dx);
        doc.KigouY[i] = float(doc.KigouY[i] + dy);
    }
}

// The box (mm, Y upwards) that the legend's objects draw, measured on a page that holds only them.
struct MmBox {
    double left, top, right, bottom;
};
// Works on a copy, so the caller's document keeps its axes, curves and other objects. Returns
// nothing when the legend leaves no pixel.
std::optional<MmBox> legendInk(const Document& doc, int label, int line, int mark) {
    auto only = std::make_unique<Document>(doc);
    Document& d = *only;
    d.JikuStyle = 10; // neither axes nor ticks
    d.Nseries = 0;
    d.BoxKazu = 0;
    d.MetaPicCount = 0;
    // The objects that were there before the legend leave the copy.
    for (int k = 1; k < label; ++k) eraseObjectRow(d, ObjectSelection::Label, 1);
    // Row 1 is erased each time because the later rows move up: if the legend's first line is 4,
    // three removals make it row 1.
    for (int k = 1; k < line; ++k) eraseObjectRow(d, ObjectSelection::LineItem, 1);
    for (int k = 1; k < mark; ++k) eraseObjectRow(d, ObjectSelection::Mark, 1);
    std::optional<QRect> px = drawnPixels(d, kMeasureDpi);
    if (!px) return std::nullopt;
    const double mmPerPx = 25.4 / kMeasureDpi, h = pageGeometry(d).paperHeight;
    // QRect's right and bottom name the last pixel inside, hence the + 1 for the outer edge: at
    // 0.1 mm per pixel, columns 100 to 199 span 10 to 20 mm. Subtracting from the paper height
    // turns pixel rows into upward Y.
    return MmBox{px->left() * mmPerPx, h - px->top() * mmPerPx, (px->right() + 1) * mmPerPx,
                 h - (px->bottom() + 1) * mmPerPx};
}

} // namespace

std::optional<LegendCorner> legendCornerNamed(std::string_view name) {
    std::string lower;
    for (char c : name) lower += char(std::tolower((unsigned char)c));
    const std::vector<std::string>& names = legendCornerNames();
    // The position in the list is cast to the enum, so the names must stay in the order of
    // LegendCorner.
    for (size_t k = 0; k < names.size(); ++k)
        if (lower == names[k]) return LegendCorner(k);
    return std::nullopt;
}

const std::vector<std::string>& legendCornerNames() {
    static const std::vector<std::string> names = {"top-right", "top-left", "bottom-right", "bottom-left"};
    return names;
}

std::string defaultCurveName(int curve) {
    // The number is filled in while the text is UTF-8; the whole is then converted, as labels hold
    // CP932.
    return zp::utf8ToCp932(fillArgs(uiText("zl::Legend", "系列 %1"), {std::to_string(curve)}));
}

LegendRequest legendForAllCurves(const Document& doc, const std::vector<std::string>& namesCp932) {
    LegendRequest req;
    for (int c = 1; c <= std::min<int>(doc.Nseries, kMaxCurves); ++c) {
        const size_t k = size_t(c - 1);
        const bool named = k < namesCp932.size() && !namesCp932[k].empty();
        req.entries.push_back({c, named ? namesCp932[k] : defaultCurveName(c)});
    }
    return req;
}

// Entries with an unknown curve are skipped, which keeps Gridata from being read at a bad index. A
// curve listed twice counts twice, since it gets two rows.
LegendNeeds legendNeeds(const Document& doc, const LegendRequest& req) {
    LegendNeeds n;
    for (const LegendEntry& e : req.entries) {
        if (e.curve < 1 || e.curve > doc.Nseries) continue;
        ++n.labels;
        n.lines += drawsLine(doc, e.curve);
        n.marks += drawsMark(doc, e.curve);
    }
    return n;
}

bool checkLegend(const Document& doc, const LegendRequest& req, UiPort& ui) {
    // One unknown curve refuses the whole request, rather than leaving a legend with a row
    // missing.
    const bool unknown = std::any_of(req.entries.begin(), req.entries.end(), [&](const LegendEntry& e) {
        return e.curve < 1 || e.curve > doc.Nseries;
    });
    if (req.entries.empty() || unknown) {
        ui.messageBox(uiText("zl::Legend", kLegendNoCurveMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const LegendNeeds n = legendNeeds(doc, req);
    if (doc.Labelkazu + n.labels > kMaxObjects || doc.Honsu + n.lines > kMaxObjects ||
        doc.KigouKazu + n.marks > kMaxObjects) {
        ui.messageBox(fillArgs(uiText("zl::Legend", kLegendFullMessage),
                               {std::to_string(n.labels), std::to_string(n.lines), std::to_string(n.marks)}),
                      kCaption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool addLegend(Document& doc, const LegendRequest& req, UiPort& ui) {
    if (!checkLegend(doc, req, ui)) return false;
    // Taken before any row is added; they are what later separates the legend from older objects.
    const int label = doc.Labelkazu + 1, line = doc.Honsu + 1, mark = doc.KigouKazu + 1;
    const double size = std::clamp(req.textSizeMm, 1.0, 50.0);
    const PageGeometry page = pageGeometry(doc);
    // Laid out from the plot area's top left, then moved into the corner by what it really covers.
    double y = page.top();
    for (const LegendEntry& e : req.entries) {
        addRow(doc, e, page.left, y, size);
        y -= size * kRowPitch;
    }
    // If nothing was drawn, the objects stay where they were laid out.
    if (std::optional<MmBox> ink = legendInk(doc, label, line, mark)) {
        const bool right = req.corner == LegendCorner::TopRight || req.corner == LegendCorner::BottomRight;
        const bool top = req.corner == LegendCorner::TopRight || req.corner == LegendCorner::TopLeft;
        // With the right axis at 150 and the ink ending at 62, dx is 150 - 3 - 62 = 85, so the ink
        // ends 3 mm inside the axis.
        const double dx = right ? page.right() - kInsetMm - ink->right : page.left + kInsetMm - ink->left;
        const double dy = top ? page.top() - kInsetMm - ink->top : page.bottom + kInsetMm - ink->bottom;
        moveFrom(doc, label, line, mark, dx, dy);
    }
    return true;
}

} // namespace zl
