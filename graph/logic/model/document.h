// The graph document: everything one graph is made of, as one record. The graph file is a
// line-by-line image of it, the redraw draws it, the data reading appends curves to it and every dialog
// edits its fields. The field names are those under which the graph file stores them; the fields
// themselves, with their reset values and file lines, are the rows of document_fields.h.
// User texts (labels, face names, the file name shown) are code page 932 bytes; the GUI converts them.
//
// A Document is large (the point store alone is 128 KB): keep it on the heap.
#pragma once
#include "model/figurestore.h"
#include "model/uiport.h"
#include "wintypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace zl {

constexpr int kMaxPoints = 16000;    // points of all curves together
constexpr int kMaxCurves = 40;       // data curves
constexpr int kMaxObjects = 50;      // labels, line items, marks, boxes and figures, each
constexpr int kMaxErrorPoints = 200; // rows of ErrorData
constexpr int kMaxControlPointsPerCurve = 1000;
constexpr int kMaxControlPoints = kMaxCurves * kMaxControlPointsPerCurve; // XCurveData, YCurveData
constexpr int kStyleValues = 6;                                           // Gridata(i, 1..6)
constexpr int kLineVertices = 6;                                          // pLineX1..pLineX6
constexpr int kColorCount = 8;

// Curve style values, the second index of Gridata.
enum GridataIndex : int {
    kConnection = 1, // 0 polyline, 1 spline, 2 Akima, 3 none, 4 least squares, 5, 6 smoothing
    kLineWidth = 2,  // 0..6 = 0.3 .. 1.5 mm
    kLineKind = 3,   // 0 solid, 1 dotted, 2 dashed, 3 chain, 4 two-dot chain
    kMarkKind = 4,   // 0 none, 1..13
    kMarkSize = 5,   // 0..7 = 0.5 .. 4.0 mm
    kColor = 6,      // index into the colour table
};

// The four axes in the order in which the graph file writes their tick groups.
enum class Axis { MX, SX, MY, SY };

// The indexes of the options, Opval(1..17).
#define ZL_OPTION(index, constant, ...) constexpr int constant = index;
#include "model/document_fields.h"
constexpr int kOpvalCount = kOpvalSubscriptDrop; // the last

// The four values of an axis's partial magnification, from its base in Parte (AxisFields::parteBase):
// the magnification of the stretch, its start and end (world units), the scale factor of the tick
// spacing.
enum ParteValue : int { kParteFactor = 0, kParteStart = 1, kParteEnd = 2, kParteTickFactor = 3 };

// The fit data of a curve, the second index of LSQX. A least-squares line: 1 in kLsqxOrigin draws it
// through the origin, kLsqxFrom and kLsqxTo the X range it is drawn over, then its slope and intercept
// (fitted anew on load). A smoothing curve: the number of its control points.
enum LsqxIndex : int {
    kLsqxOrigin = 0,
    kLsqxFrom = 1,
    kLsqxTo = 2,
    kLsqxSlope = 3,
    kLsqxIntercept = 4,
    kLsqxControlPoints = 0,
};

// The values of a row of ErrorData: the two X errors, then the two Y errors, each an offset from the
// point along its axis; the bar runs from the one to the other.
enum ErrorDataIndex : int { kErrorX1 = 0, kErrorX2 = 1, kErrorY1 = 2, kErrorY2 = 3 };

// The shapes of the document's arrays (document_fields.h names its fields by them).
using ParteValues = std::array<float, 16>;
using OpvalValues = std::array<float, kOpvalCount + 1>;
using PointColumn = std::array<float, kMaxPoints + 1>;
using CurveColumn = std::array<int16_t, kMaxCurves + 1>;
using StyleRows = std::array<std::array<int16_t, kStyleValues + 1>, kMaxCurves + 1>;
using FitRows = std::array<std::array<float, 5>, kMaxCurves + 1>;
using ControlColumn = std::array<float, kMaxControlPoints>;
using ErrorRows = std::array<std::array<float, 4>, kMaxErrorPoints>;
using VertexRows = std::array<std::array<float, kLineVertices + 1>, kMaxObjects + 1>;
using ObjectOffsets = std::array<int32_t, kMaxObjects + 1>;

// The graph: every field is a row of document_fields.h, in its order.
struct Document {
#define ZL_SETTING(section, type, name, ...) type name;
#define ZL_TICKS(type, stem, suffix, ...)                                                                    \
    type stem##MX##suffix, stem##SX##suffix, stem##MY##suffix, stem##SY##suffix;
#define ZL_FIELD(type, name) type name;
#define ZL_COUNT(objects, name, line) int16_t name;
#define ZL_ITEM(objects, type, name, closing) std::array<type, kMaxObjects + 1> name;
#define ZL_VERTICES(objects, nameX, nameY, ...) VertexRows nameX, nameY;
#include "model/document_fields.h"

    // The figures' metafile bytes, back to back; each figure's start is in OffsetMetaPic.
    FigureStore figures;

    // Bookkeeping (not saved).
    std::string fileName;     // CP932 as shown; "無題" when untitled
    std::string filePath;     // the path the file is read from and written to; empty when untitled
    std::string caption;      // CP932 window caption
    std::string templatePath; // the template file read into every new document; empty when none
    bool modified = false;

    Document();
};

// Sets every field to its reset value, empties curves, objects, figures and error values, clears
// the modified flag and makes the document untitled. Allocates the figure store if there is none yet.
void resetDocument(Document& doc);

// Copies the margins and axis lengths of the orientation PS into the working values and sets the paper
// size from PT (landscape B5 257 x 182, A4 297 x 210, B4 364 x 257, A3 420 x 297; portrait swapped).
void applyPaper(Document& doc);

// Width and height in mm of paper pt (0 B5 .. 3 A3; another value counts as A4) in orientation ps
// (1 portrait, anything else landscape).
struct PaperSize {
    float width, height;
};
PaperSize paperSize(int pt, int ps);

// Appends a curve of n points that already lie behind the previous curves in the point store
// (DataKosu already counts them), with the default style. False, and nothing changed, when there are
// already kMaxCurves curves or the points do not fit.
bool appendCurve(Document& doc, int16_t n);

// Removes curve i (1..Nseries) with its points, control points and error rows; the later curves move
// up. Does nothing for an i outside 1..Nseries.
void removeCurve(Document& doc, int i);

// Empties the point store, the per-curve rows, the control points and the error values.
void eraseAllCurves(Document& doc);
// The erase-all command: asks "すべてのグラフのデータを消去します" with OK and Cancel; on OK erases and
// marks the document modified. True when erased (the caller then redraws).
bool eraseAllCurvesAsked(Document& doc, UiPort& ui);

void markModified(Document& doc);

// First point of curve i in the point store (its last is Initxydata[i]).
inline int curveFirstPoint(const Document& doc, int i) { return doc.Initxydata[i - 1] + 1; }
// True for the smoothing connections, whose curves own control points.
inline bool isSmoothing(int16_t connection) { return connection == 5 || connection == 6; }
// Number of control points curve i owns (0 unless its connection is 5 or 6).
int controlPointCount(const Document& doc, int i);
// Start of curve i's control points in XCurveData and YCurveData.
int controlPointOffset(const Document& doc, int i);
// All control points of curves 1..Nseries.
int controlPointTotal(const Document& doc);
// First row of curve i in ErrorData (the rows of the earlier curves with error bars come first).
int errorRowOffset(const Document& doc, int i);

// The colour table; an index outside 0..7 gives black.
COLORREF colorOf(int index);

// Makes path (a native path) the current file: name and caption follow.
void setCurrentFile(Document& doc, const std::string& path);
// Makes the document untitled: name "無題", caption "Zep-Graph [無題]".
void setUntitled(Document& doc);
bool isUntitled(const Document& doc);
// "Zep-Graph [" + name + "]" in CP932.
std::string captionFor(const std::string& nameCp932);

// Brings counts and per-curve rows into their limits and makes them agree with one another (curve
// ranges inside the point store, control points and error rows inside their arrays), so that no
// later use indexes outside an array. True when something had to be changed.
bool repairDocument(Document& doc);

// The fields of one axis, for code that treats the four axes alike.
struct AxisFields {
    float Document::*scaleMin;
    float Document::*scaleMax;
    float Document::*NMemh1;
    float Document::*NMemh2;
    float Document::*LMemh1;
    float Document::*LMemh2;
    float Document::*SMemh1;
    float Document::*SMemh2;
    float Document::*NMemP;
    float Document::*LMemP;
    float Document::*SMemP;
    int16_t Document::*MemType;
    int16_t Document::*MinMFlag;
    int16_t Document::*MaxMFlag;
    int16_t Document::*NMCheck;
    int16_t Document::*LMCheck;
    int16_t Document::*SMCheck;
    int16_t Document::*LogMemori;
    int parteBase;    // first of the axis's four Parte values
    const char* name; // "MX", "SX", "MY", "SY"
};
const AxisFields& axisFields(Axis axis);

} // namespace zl
