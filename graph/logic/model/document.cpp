/*
 * Puts the graph record into its reset state, adds and removes curves, and brings its counts back
 * into agreement. Points, control points and error rows each lie packed in curve order, so a
 * curve's place in a store follows from the curves before it. Removing a curve therefore closes
 * the gap in each store while the per-curve rows still describe the old layout, and only then
 * moves the rows up. The repair goes through the curve table first, because the error rows are
 * counted from it. appendCurve, eraseAllCurves and repairDocument leave the modified flag to their
 * callers.
 */
#include "model/document.h"

#include "cp932.h"
#include "model/ui_text.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace zl {

namespace {

// The name an untitled graph shows in the title bar and the save question; never written to a file.
const char* const kUntitledUtf8 = QT_TRANSLATE_NOOP("zl::Document", "無題");

// Sets a number, a text or every element of an array to 0 or empty.
template <typename T> void clearField(T& v) {
    // Nested arrays such as Gridata are taken apart by recursion until a number or a text is
    // reached. The text case has to come before the loop, which would zero the characters and keep
    // the length.
    if constexpr (std::is_arithmetic_v<T>)
        v = 0;
    else if constexpr (std::is_same_v<T, std::string>)
        v.clear();
    else
        for (auto& e : v) clearField(e);
}

// Clears the row only; the curve's points, control points and error rows stay in their stores.
// Initxydata[i] becomes 0 too, so a row that stays in use needs its end point set afterwards.
void clearCurveRow(Document& doc, int i) {
    doc.Ndata[i] = 0;
    doc.Initxydata[i] = 0;
    doc.Gridata[i].fill(0);
    doc.LSQX[i].fill(0.0f);
    doc.ErrorBarFlag[i] = 0;
}

} // namespace

Document::Document() { resetDocument(*this); }

// Runs through the field rows twice: first to empty the contents, then to set the reset values.
// The included file undefines the row kinds at its end, so each pass defines just those it needs.
void resetDocument(Document& doc) {
    // Everything the table gives no reset value of starts empty.
#define ZL_FIELD(type, name) clearField(doc.name);
#define ZL_COUNT(objects, name, line) doc.name = 0;
#define ZL_ITEM(objects, type, name, closing) clearField(doc.name);
#define ZL_VERTICES(objects, nameX, nameY, ...)                                                              \
    clearField(doc.nameX);                                                                                   \
    clearField(doc.nameY);
#include "model/document_fields.h"

#define ZL_SETTING(section, type, name, reset, ...) doc.name = reset;
#define ZL_TICKS(type, stem, suffix, mainReset, secondaryReset, ...)                                         \
    doc.stem##MX##suffix = mainReset;                                                                        \
    doc.stem##SX##suffix = secondaryReset;                                                                   \
    doc.stem##MY##suffix = mainReset;                                                                        \
    doc.stem##SY##suffix = secondaryReset;
// The first pass has already zeroed Opval as a whole, so element 0 stays 0 and only the named
// indexes get a value here.
#define ZL_OPTION(index, constant, reset, ...) doc.Opval[constant] = reset;
#include "model/document_fields.h"

    // Has to follow the second pass, since it derives the working values from PS, PT and the
    // margins set there. With the reset values (landscape A4) that gives margins 40 and 30, axes
    // 220 by 150 and paper 297 by 210.
    applyPaper(doc);
    doc.figures.allocate();
    doc.figures.setUsed(0);

    // templatePath is not touched, so it outlives the reset.
    doc.modified = false;
    setUntitled(doc);
}

PaperSize paperSize(int pt, int ps) {
    // Landscape width and height of B5, A4, B4, A3; an unknown size is taken as A4.
    static constexpr float kLandscape[4][2] = {{257, 182}, {297, 210}, {364, 257}, {420, 297}};
    const int k = pt >= 0 && pt <= 3 ? pt : 1;
    const float w = kLandscape[k][0], h = kLandscape[k][1];
    return ps == 1 ? PaperSize{h, w} : PaperSize{w, h};
}

// The working values are copies: after a change to PS, PT or a margin or length of either
// orientation they stay stale until this runs again.
void applyPaper(Document& doc) {
    const bool portrait = doc.PS == 1;
    doc.Xyohaku = portrait ? doc.Xyohakutate : doc.Xyohakuyoko;
    doc.Yyohaku = portrait ? doc.Yyohakutate : doc.Yyohakuyoko;
    doc.Xlength = portrait ? doc.Xlengthtate : doc.Xlengthyoko;
    doc.Ylength = portrait ? doc.Ylengthtate : doc.Ylengthyoko;
    const PaperSize size = paperSize(doc.PT, doc.PS);
    doc.PaperWidth = size.width;
    doc.PaperHeight = size.height;
}

// The caller stores the points and raises DataKosu first; this only claims them. With two curves
// ending at point 30 and DataKosu 50, n = 20 makes curve 3 own points 31..50. n = 0 is accepted
// and gives an empty curve.
bool appendCurve(Document& doc, int16_t n) {
    if (doc.Nseries >= kMaxCurves || n < 0) return false;
    int first = doc.Initxydata[doc.Nseries];
    if (first + n > doc.DataKosu || first + n > kMaxPoints) return false;
    int i = ++doc.Nseries;
    // Must come before the assignments below, which it would wipe out. It also leaves the new
    // curve a polyline without error bars, so it owns no control points or error rows and the
    // packed stores need no change.
    clearCurveRow(doc, i);
    doc.Ndata[i] = n;
    doc.Initxydata[i] = int16_t(first + n);
    doc.Gridata[i][kLineWidth] = 2;
    doc.Gridata[i][kMarkSize] = 3;
    // Marks only where they can still be told apart.
    doc.Gridata[i][kMarkKind] = n <= 50 ? 1 : 0;
    return true;
}

int controlPointCount(const Document& doc, int i) {
    // The connection is tested first because the same LSQX element holds the through-the-origin
    // flag of a least-squares line.
    if (i < 1 || i > kMaxCurves || !isSmoothing(doc.Gridata[i][kConnection])) return 0;
    float n = doc.LSQX[i][kLsqxControlPoints];
    // Written as a negation so that a NaN also counts as no control points.
    if (!(n > 0)) return 0;
    return int(std::min<float>(n, kMaxControlPointsPerCurve));
}

// Accepts i = Nseries + 1, which gives the total. With 100 points for curve 1, none for curve 2
// and 50 for curve 3, curve 3 starts at 100 and the total is 150.
int controlPointOffset(const Document& doc, int i) {
    int offset = 0;
    for (int j = 1; j < i && j <= doc.Nseries; ++j) offset += controlPointCount(doc, j);
    return offset;
}

int controlPointTotal(const Document& doc) { return controlPointOffset(doc, doc.Nseries + 1); }

// A curve with error bars takes one row per point whichever directions it uses. With 10, 20 and 5
// points and flags 1, 0 and 2, curve 3 starts at row 10.
int errorRowOffset(const Document& doc, int i) {
    int offset = 0;
    for (int j = 1; j < i && j <= doc.Nseries; ++j)
        if (doc.ErrorBarFlag[j] > 0) offset += doc.Ndata[j];
    return offset;
}

void removeCurve(Document& doc, int i) {
    if (i < 1 || i > doc.Nseries) return;
    int n = doc.Ndata[i];
    int first = curveFirstPoint(doc, i);
    int kosu = doc.DataKosu;
    // Example: with DataKosu 10 and a curve owning points 4..6, points 7..10 move to 4..7, 8..10
    // are zeroed and DataKosu becomes 7.
    for (int k = first; k + n <= kosu; ++k) {
        doc.Xdata[k] = doc.Xdata[k + n];
        doc.Ydata[k] = doc.Ydata[k + n];
    }
    for (int k = std::max(first, kosu - n + 1); k <= kosu; ++k) doc.Xdata[k] = doc.Ydata[k] = 0;
    doc.DataKosu = int16_t(kosu - n);

    // The count and offsets here and for the error rows are worked out from the per-curve rows, so
    // both blocks must run before those rows move up.
    int cpCount = controlPointCount(doc, i);
    if (cpCount > 0) {
        int from = controlPointOffset(doc, i);
        int total = std::min(controlPointTotal(doc), kMaxControlPoints);
        for (int k = from; k + cpCount < total; ++k) {
            doc.XCurveData[k] = doc.XCurveData[k + cpCount];
            doc.YCurveData[k] = doc.YCurveData[k + cpCount];
        }
        for (int k = std::max(from, total - cpCount); k < total; ++k)
            doc.XCurveData[k] = doc.YCurveData[k] = 0;
    }

    if (doc.ErrorBarFlag[i] > 0) {
        int from = errorRowOffset(doc, i);
        int rows = std::min<int>(doc.nErrorBar, kMaxErrorPoints);
        for (int k = from; k + n < rows; ++k) doc.ErrorData[k] = doc.ErrorData[k + n];
        for (int k = std::max(from, rows - n); k < rows; ++k) doc.ErrorData[k].fill(0.0f);
        // Held at 0 in case nErrorBar counts fewer rows than the curve has points.
        doc.nErrorBar = int16_t(std::max(0, doc.nErrorBar - n));
    }

    // Each later end point drops by the n points removed: with ends 3, 6 and 10, removing curve 2
    // gives it the end 10 - 3 = 7.
    for (int j = i; j < doc.Nseries; ++j) {
        doc.Ndata[j] = doc.Ndata[j + 1];
        doc.Initxydata[j] = int16_t(doc.Initxydata[j + 1] - n);
        doc.Gridata[j] = doc.Gridata[j + 1];
        doc.LSQX[j] = doc.LSQX[j + 1];
        doc.ErrorBarFlag[j] = doc.ErrorBarFlag[j + 1];
    }
    // The last row is now a duplicate of the one before it or, if the last curve was removed, that
    // curve's own row. It is cleared before Nseries drops, while Nseries still points at it.
    clearCurveRow(doc, doc.Nseries);
    --doc.Nseries;
    markModified(doc);
}

void eraseAllCurves(Document& doc) {
    // DataKosu bounds this loop, so it is set to 0 only at the end.
    for (int k = 1; k <= doc.DataKosu && k <= kMaxPoints; ++k) doc.Xdata[k] = doc.Ydata[k] = 0;
    for (int i = 1; i <= kMaxCurves; ++i) clearCurveRow(doc, i);
    clearField(doc.XCurveData);
    clearField(doc.YCurveData);
    for (auto& row : doc.ErrorData) row.fill(0.0f);
    doc.nErrorBar = 0;
    doc.Nseries = 0;
    doc.DataKosu = 0;
}

bool eraseAllCurvesAsked(Document& doc, UiPort& ui) {
    if (ui.messageBox(uiText("zl::Document", "すべてのグラフのデータを消去します"), kCaption,
                      MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    eraseAllCurves(doc);
    markModified(doc);
    return true;
}

void markModified(Document& doc) { doc.modified = true; }

COLORREF colorOf(int index) {
    static constexpr COLORREF kTable[kColorCount] = {RGB(0, 0, 0),   RGB(255, 128, 0), RGB(64, 0, 128),
                                                     RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 0, 255),
                                                     RGB(0, 0, 255), RGB(128, 64, 0)};
    return index >= 0 && index < kColorCount ? kTable[index] : kTable[0];
}

std::string captionFor(const std::string& nameCp932) { return "Zep-Graph [" + nameCp932 + "]"; }

// filePath keeps the path as given, for file access. fileName is for display, since code page 932
// cannot express every character a path may hold.
void setCurrentFile(Document& doc, const std::string& path) {
    doc.filePath = path;
    doc.fileName = zp::utf8ToCp932(path);
    doc.caption = captionFor(doc.fileName);
}

void setUntitled(Document& doc) {
    doc.filePath.clear();
    doc.fileName = zp::utf8ToCp932(uiText("zl::Document", kUntitledUtf8));
    doc.caption = captionFor(doc.fileName);
}

// The empty path alone marks an untitled graph, so a saved file may bear the same name as the
// untitled caption shows.
bool isUntitled(const Document& doc) { return doc.filePath.empty(); }

namespace {

// Returns true only when v had to change, so that callers can gather the results with |=.
template <typename T> bool clampTo(T& v, int lo, int hi) {
    if (v >= lo && v <= hi) return false;
    v = T(v < lo ? lo : hi);
    return true;
}

// Trusts the point counts in Ndata and rebuilds the end points as their running sum. With DataKosu
// 100 and counts 60 and 70, the second is cut to 40 and the ends become 60 and 100.
bool repairCurves(Document& doc) {
    bool changed = clampTo(doc.Nseries, 0, kMaxCurves);
    changed |= clampTo(doc.DataKosu, 0, kMaxPoints);
    doc.Initxydata[0] = 0;
    for (int i = 1; i <= doc.Nseries; ++i) {
        int first = doc.Initxydata[i - 1];
        // The upper limit cannot be negative: each earlier count was cut to the points left, so
        // first is at most DataKosu.
        changed |= clampTo(doc.Ndata[i], 0, doc.DataKosu - first);
        int16_t last = int16_t(first + doc.Ndata[i]);
        if (doc.Initxydata[i] != last) {
            doc.Initxydata[i] = last;
            changed = true;
        }
    }
    for (int i = doc.Nseries + 1; i <= kMaxCurves; ++i) clearCurveRow(doc, i);
    // Points behind the last curve belong to no curve.
    int16_t used = doc.Initxydata[doc.Nseries];
    if (doc.DataKosu != used) {
        for (int k = used + 1; k <= doc.DataKosu; ++k) doc.Xdata[k] = doc.Ydata[k] = 0;
        doc.DataKosu = used;
        changed = true;
    }
    return changed;
}

bool repairControlPoints(Document& doc) {
    bool changed = false;
    for (int i = 1; i <= doc.Nseries; ++i) {
        if (!isSmoothing(doc.Gridata[i][kConnection])) continue;
        float& n = doc.LSQX[i][kLsqxControlPoints];
        if (!(n >= 0) || n > kMaxControlPointsPerCurve) {
            // A count above the limit is cut to it; a negative one or a NaN becomes 0.
            n = n > kMaxControlPointsPerCurve ? float(kMaxControlPointsPerCurve) : 0.0f;
            changed = true;
        }
    }
    return changed;
}

bool repairErrorBars(Document& doc) {
    bool changed = false;
    int rows = 0;
    for (int i = 1; i <= doc.Nseries; ++i) {
        changed |= clampTo(doc.ErrorBarFlag[i], 0, 3);
        if (doc.ErrorBarFlag[i] == 0) continue;
        // A curve whose rows would pass the limit loses its error bars altogether, yet a later,
        // shorter one may still fit. With 150, 80 and 40 points, all flagged, the second would
        // reach 230 of 200 and is dropped, and the third brings the count to 190.
        if (rows + doc.Ndata[i] > kMaxErrorPoints) {
            doc.ErrorBarFlag[i] = 0;
            changed = true;
            continue;
        }
        rows += doc.Ndata[i];
    }
    if (doc.nErrorBar != rows) {
        doc.nErrorBar = int16_t(rows);
        changed = true;
    }
    return changed;
}

// Rebuilds the offsets from the sizes: 1000, 500 and 200 bytes give offsets 0, 1000 and 1500 with
// 1700 used. The first figure that does not fit ends the list, because every later offset builds
// on its size.
bool repairFigures(Document& doc) {
    bool changed = clampTo(doc.MetaPicCount, 0, kMaxObjects);
    int32_t offset = 0;
    for (int i = 1; i <= doc.MetaPicCount; ++i) {
        if (!FigureStore::fits(offset, doc.SizeMetaPic[i])) {
            doc.MetaPicCount = int16_t(i - 1);
            changed = true;
            break;
        }
        doc.OffsetMetaPic[i] = offset;
        offset += doc.SizeMetaPic[i];
    }
    doc.figures.setUsed(offset);
    return changed;
}

} // namespace

bool repairDocument(Document& doc) {
    bool changed = repairCurves(doc);
    // The |= evaluates its right side even when changed is already true, so no repair is skipped
    // as it would be with ||.
    changed |= repairControlPoints(doc);
    changed |= repairErrorBars(doc);
    changed |= clampTo(doc.Labelkazu, 0, kMaxObjects);
    changed |= clampTo(doc.Honsu, 0, kMaxObjects);
    changed |= clampTo(doc.KigouKazu, 0, kMaxObjects);
    changed |= clampTo(doc.BoxKazu, 0, kMaxObjects);
    changed |= repairFigures(doc);
    return changed;
}

// The entries are member pointers, used as doc.*fields.scaleMin, so one table serves every
// document.
const AxisFields& axisFields(Axis axis) {
    using D = Document;
    // Rows follow the order of Axis, which indexes them, while parteBase follows the order of
    // Parte (MX, MY, SX, SY), hence 0, 8, 4, 12. Entries are matched by position, and two swapped
    // members of the same type would still compile.
    static const AxisFields kFields[4] = {
        {&D::XScalemin,
         &D::XScalemax,
         &D::NMemhMX1,
         &D::NMemhMX2,
         &D::LMemhMX1,
         &D::LMemhMX2,
         &D::SMemhMX1,
         &D::SMemhMX2,
         &D::NMemPMX,
         &D::LMemPMX,
         &D::SMemPMX,
         &D::MemTypeMX,
         &D::MinMFlagMX,
         &D::MaxMFlagMX,
         &D::NMCheckMX,
         &D::LMCheckMX,
         &D::SMCheckMX,
         &D::LogMemoriMX,
         0,
         "MX"},
        {&D::SXScalemin,
         &D::SXScalemax,
         &D::NMemhSX1,
         &D::NMemhSX2,
         &D::LMemhSX1,
         &D::LMemhSX2,
         &D::SMemhSX1,
         &D::SMemhSX2,
         &D::NMemPSX,
         &D::LMemPSX,
         &D::SMemPSX,
         &D::MemTypeSX,
         &D::MinMFlagSX,
         &D::MaxMFlagSX,
         &D::NMCheckSX,
         &D::LMCheckSX,
         &D::SMCheckSX,
         &D::LogMemoriSX,
         8,
         "SX"},
        {&D::YScalemin,
         &D::YScalemax,
         &D::NMemhMY1,
         &D::NMemhMY2,
         &D::LMemhMY1,
         &D::LMemhMY2,
         &D::SMemhMY1,
         &D::SMemhMY2,
         &D::NMemPMY,
         &D::LMemPMY,
         &D::SMemPMY,
         &D::MemTypeMY,
         &D::MinMFlagMY,
         &D::MaxMFlagMY,
         &D::NMCheckMY,
         &D::LMCheckMY,
         &D::SMCheckMY,
         &D::LogMemoriMY,
         4,
         "MY"},
        {&D::SYScalemin,
         &D::SYScalemax,
         &D::NMemhSY1,
         &D::NMemhSY2,
         &D::LMemhSY1,
         &D::LMemhSY2,
         &D::SMemhSY1,
         &D::SMemhSY2,
         &D::NMemPSY,
         &D::LMemPSY,
         &D::SMemPSY,
         &D::MemTypeSY,
         &D::MinMFlagSY,
         &D::MaxMFlagSY,
         &D::NMCheckSY,
         &D::LMCheckSY,
         &D::SMCheckSY,
         &D::LogMemoriSY,
         12,
         "SY"},
    };
    return kFields[int(axis)];
}

} // namespace zl
