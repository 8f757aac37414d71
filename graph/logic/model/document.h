// The graph document: everything one graph is made of, as one record. The graph file is a
// line-by-line image of it, the redraw draws it, the data reading appends curves to it and every dialog
// edits its fields. The field names are those under which the graph file stores them.
//
// Arrays keep the file's numbering: per-curve rows, points and objects count from 1 (element 0 unused,
// except Initxydata[0] = 0); XCurveData, YCurveData, ErrorData and Parte count from 0. Lengths on the
// paper are millimetres, data values world coordinates; flags from check boxes hold -1 or 0.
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

struct Document {
    // Scales and axes ("*GRAPH").
    float XScalemin, XScalemax, YScalemin, YScalemax;
    float SXScalemin, SXScalemax, SYScalemin, SYScalemax;
    int16_t JikuStyle; // 0..10; 10 draws neither axes nor ticks
    float JikuCrXM, JikuCrYM, JikuCrXM2, JikuCrYM2;
    float JikuCrossX, JikuCrossY;
    float KoushiX, KoushiY;
    int16_t KoushiXFlag, KoushiYFlag;

    // Tick groups of the four axes; axisFields() gives them by axis.
    float NMemhMX1, NMemhSX1, NMemhMY1, NMemhSY1;
    float LMemhMX1, LMemhSX1, LMemhMY1, LMemhSY1;
    float SMemhMX1, SMemhSX1, SMemhMY1, SMemhSY1;
    float NMemhMX2, NMemhSX2, NMemhMY2, NMemhSY2;
    float LMemhMX2, LMemhSX2, LMemhMY2, LMemhSY2;
    float SMemhMX2, SMemhSX2, SMemhMY2, SMemhSY2;
    float NMemPMX, NMemPSX, NMemPMY, NMemPSY;
    float LMemPMX, LMemPSX, LMemPMY, LMemPSY;
    float SMemPMX, SMemPSX, SMemPMY, SMemPSY;
    int16_t MemTypeMX, MemTypeSX, MemTypeMY, MemTypeSY;
    int16_t MinMFlagMX, MinMFlagSX, MinMFlagMY, MinMFlagSY;
    int16_t MaxMFlagMX, MaxMFlagSX, MaxMFlagMY, MaxMFlagSY;
    int16_t NMCheckMX, NMCheckSX, NMCheckMY, NMCheckSY; // 0 draws, -1 suppresses
    int16_t LMCheckMX, LMCheckSX, LMCheckMY, LMCheckSY;
    int16_t SMCheckMX, SMCheckSX, SMCheckMY, SMCheckSY;

    float leng1ten, leng2ten; // dotted line: first dash, following dash and gap (mm)
    float leng1ha, leng2ha;   // dashed line
    float leng1sa, leng2sa;   // chain line
    int16_t LogMemoriMX, LogMemoriMY, LogMemoriSX, LogMemoriSY; // 0 linear, 1 log, 2 reciprocal, 3 partial
    float ErrorBarBold, ErrorBarLen;

    // Partial magnification ("*BUBUNKAKUDAI"): four values per axis at bases 0 (MX), 4 (MY), 8 (SX),
    // 12 (SY): factor, start, end, tick spacing factor.
    std::array<float, 16> Parte;

    // Paper ("*YOUSHI").
    int16_t PS; // 0 landscape, 1 portrait
    int16_t PT; // 0 B5, 1 A4, 2 B4, 3 A3
    float Xyohakutate, Yyohakutate, Xyohakuyoko, Yyohakuyoko;
    float Xlengthtate, Ylengthtate, Xlengthyoko, Ylengthyoko;
    // Working values of the current orientation and paper size, set by applyPaper().
    float Xyohaku, Yyohaku;        // left and bottom margin (mm)
    float Xlength, Ylength;        // axis lengths (mm)
    float PaperWidth, PaperHeight; // mm

    // Options ("*OPTION"), indexes 1..17.
    std::array<float, 18> Opval;

    // Data curves ("*DATA").
    int16_t Nseries;
    int16_t DataKosu;
    std::array<float, kMaxPoints + 1> Xdata, Ydata; // 1..DataKosu
    std::array<int16_t, kMaxCurves + 1> Ndata;
    std::array<int16_t, kMaxCurves + 1> Initxydata; // last point of curve i; Initxydata[0] = 0
    std::array<std::array<int16_t, kStyleValues + 1>, kMaxCurves + 1> Gridata; // [i][1..6]
    std::array<std::array<float, 5>, kMaxCurves + 1> LSQX;                     // [i][0..4]
    std::array<int16_t, kMaxCurves + 1> ErrorBarFlag;                          // 0 none, 1 X, 2 Y, 3 both
    // Control points of the smoothing curves (connections 5 and 6), back to back in curve order.
    std::array<float, kMaxControlPoints> XCurveData, YCurveData;
    // Error values: one row per point of every curve with error bars, in curve and point order;
    // [k][0..1] X errors, [k][2..3] Y errors.
    int16_t nErrorBar;
    std::array<std::array<float, 4>, kMaxErrorPoints> ErrorData;

    // Text labels ("*MOJIRETSU"), 1..Labelkazu.
    int16_t Labelkazu;
    std::array<std::string, kMaxObjects + 1> LabelName; // CP932; '^' and '_' raise or drop the next character
    std::array<float, kMaxObjects + 1> pMojiX, pMojiY, pLabelsize;
    std::array<int16_t, kMaxObjects + 1> Angle;         // 0..7
    std::array<int16_t, kMaxObjects + 1> BoldFlag;      // 0 normal, 1 bold, 2 italic, 3 both
    std::array<std::string, kMaxObjects + 1> afontName; // CP932 face name

    // Line items ("*LINEARROW"), 1..Honsu; pLineX[i][v] is pLineXv(i), v = 1..6.
    int16_t Honsu;
    std::array<std::array<float, kLineVertices + 1>, kMaxObjects + 1> pLineX, pLineY;
    std::array<int16_t, kMaxObjects + 1> ArrowType; // 0 line, 1 right, 2 left, 3 both ends
    std::array<int16_t, kMaxObjects + 1> LineStyle; // 0 solid .. 4 two-dot chain
    std::array<int16_t, kMaxObjects + 1> LineColor;
    std::array<float, kMaxObjects + 1> pArrowheadlen, ArrowWidth;

    // Free marks ("*KIGOU"), 1..KigouKazu.
    int16_t KigouKazu;
    std::array<float, kMaxObjects + 1> KigouX, KigouY;
    std::array<int16_t, kMaxObjects + 1> KigouShurui, KigouColor, KigouSize;

    // Boxes ("*BOX"), 1..BoxKazu.
    int16_t BoxKazu;
    std::array<float, kMaxObjects + 1> BoxX, BoxY, BoxXsize, BoxYsize, BoxWaku;
    std::array<float, kMaxObjects + 1> BoxCorner;   // 0 rectangle, -1 ellipse, -2, -3 wavy, 1..20 radius
    std::array<int16_t, kMaxObjects + 1> BoxShadow; // grey level in percent
    std::array<float, kMaxObjects + 1> BoxShadowW;

    // Figures ("*METAPIC"), 1..MetaPicCount, their bytes in the figure store.
    int16_t MetaPicCount;
    std::array<float, kMaxObjects + 1> XMetaPic, YMetaPic, XsizeMetaPic, YsizeMetaPic;
    std::array<int32_t, kMaxObjects + 1> SizeMetaPic; // bytes
    std::array<float, kMaxObjects + 1> BaiMetaPic, WakuMetaPic;
    std::array<int32_t, kMaxObjects + 1> OffsetMetaPic; // start in the store (not saved)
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
