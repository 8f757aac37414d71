/*
 * Carries out menu commands on one selected object of the document, whose fields lie in parallel
 * arrays counted from 1 with a separate count per kind. The property setters pass through
 * setLineField or setLabelField, which check the selection, write one value and mark the document
 * modified. Deleting and copying instead treat a whole row at once: countField finds the count and
 * withColumns hands over every array of the kind. runObjectCommand turns a menu name into one of
 * these calls, and objectCommandNames lists the names it accepts.
 */
#include "edit/object_commands.h"

#include "cp932.h"
#include "draw/figures.h"

#include <algorithm>
#include <cstdlib>

namespace zl {

namespace {

constexpr float kReplicaShift = 15; // mm to the right and down

bool isLine(const Document& doc, ObjectSelection sel) {
    return sel.kind == ObjectSelection::LineItem && sel.index >= 1 && sel.index <= doc.Honsu;
}
bool isLabel(const Document& doc, ObjectSelection sel) {
    return sel.kind == ObjectSelection::Label && sel.index >= 1 && sel.index <= doc.Labelkazu;
}

// Object i of a kind leaves its arrays: the later ones move up by one, the freed last row is cleared.
template <typename... Arrays> void eraseRow(int i, int count, Arrays&... arrays) {
    auto one = [&](auto& a) {
        // With i 2 and count 4, row 3 goes to 2, row 4 to 3, and row 4 is cleared. The count
        // passed in must therefore be the one before the removal.
        for (int k = i; k < count; ++k) a[k] = a[k + 1];
        a[count] = {};
    };
    (one(arrays), ...);
}
template <typename... Arrays> void copyRow(int from, int to, Arrays&... arrays) {
    ((arrays[to] = arrays[from]), ...);
}

// The columns of each kind, so that deleting and copying treat every field alike.
template <typename F> void labelColumns(Document& d, F f) {
    // A field missing from one of these lists would stay in its old row when an object is deleted,
    // and from then on belong to its neighbour; a copy would lack it.
    f(d.LabelName, d.pMojiX, d.pMojiY, d.pLabelsize, d.Angle, d.BoldFlag, d.afontName);
}
template <typename F> void lineColumns(Document& d, F f) {
    // An element of pLineX or pLineY is the row of all vertices of one line, so the arrowhead's
    // points travel with the ends.
    f(d.pLineX, d.pLineY, d.ArrowType, d.LineStyle, d.LineColor, d.pArrowheadlen, d.ArrowWidth);
}
template <typename F> void markColumns(Document& d, F f) {
    f(d.KigouX, d.KigouY, d.KigouShurui, d.KigouColor, d.KigouSize);
}
template <typename F> void boxColumns(Document& d, F f) {
    f(d.BoxX, d.BoxY, d.BoxXsize, d.BoxYsize, d.BoxWaku, d.BoxCorner, d.BoxShadow, d.BoxShadowW);
}

// Calls f once with all arrays of the kind as separate arguments, so f has to be a generic
// variadic lambda. Figures have no column list here, and for them f is not called.
template <typename F> void withColumns(Document& d, ObjectSelection::Kind kind, F f) {
    switch (kind) {
    case ObjectSelection::Label: labelColumns(d, f); break;
    case ObjectSelection::LineItem: lineColumns(d, f); break;
    case ObjectSelection::Mark: markColumns(d, f); break;
    case ObjectSelection::Box: boxColumns(d, f); break;
    default: break;
    }
}

// Returns a pointer so that callers can change the count as well as read it; nullptr means the
// kind has none.
int16_t* countField(Document& d, ObjectSelection::Kind kind) {
    switch (kind) {
    case ObjectSelection::Label: return &d.Labelkazu;
    case ObjectSelection::LineItem: return &d.Honsu;
    case ObjectSelection::Mark: return &d.KigouKazu;
    case ObjectSelection::Box: return &d.BoxKazu;
    case ObjectSelection::Figure: return &d.MetaPicCount;
    default: return nullptr;
    }
}

// A reference point past the right edge goes to X 0, one on or below the bottom edge to the top.
void bringBack(const Document& d, float& x, float& y) {
    if (x >= d.PaperWidth) x = 0;
    if (y <= 0) y = d.PaperHeight;
}

// A copy's reference point: further right and lower, and back onto the paper.
void shiftCopy(const Document& d, float& x, float& y) {
    // On paper 210 wide, a point at X 200 goes to 215 and so back to 0; one at Y 10 goes to -5 and
    // so to the paper's top.
    x += kReplicaShift;
    y -= kReplicaShift;
    bringBack(d, x, y);
}

// Acts only when both ends are off the same edge, and shifts both by one amount so that length and
// slope stay. On paper 210 wide, ends at X 212 and 220 become 0 and 8.
void bringLineBack(Document& d, int i) {
    auto& x = d.pLineX[i];
    auto& y = d.pLineY[i];
    if (x[1] >= d.PaperWidth && x[2] >= d.PaperWidth) {
        const float dx = std::min(x[1], x[2]);
        x[1] -= dx;
        x[2] -= dx;
    }
    if (y[1] <= 0 && y[2] <= 0) {
        const float dy = d.PaperHeight - std::max(y[1], y[2]);
        y[1] += dy;
        y[2] += dy;
    }
    // Needed even when nothing was brought back, because replicateSelected has moved the two ends
    // only.
    updateArrowhead(d, i);
}

// Column must be an array of this same document, indexed by line number. The value is written as
// given, so any clamping is up to the caller.
template <typename T, typename V> bool setLineField(Document& doc, ObjectSelection sel, T& column, V value) {
    if (!isLine(doc, sel)) return false;
    column[sel.index] = value;
    markModified(doc);
    return true;
}

template <typename T, typename V> bool setLabelField(Document& doc, ObjectSelection sel, T& column, V value) {
    if (!isLabel(doc, sel)) return false;
    column[sel.index] = value;
    markModified(doc);
    return true;
}

} // namespace

// The item functions do not check k; runObjectCommand lets only 0 to 9 through.
float lineWidthItem(int k) { return 0.2f * float(k + 1); }
float arrowheadLengthItem(int k) { return float(3 + 2 * k); }
float labelSizeItem(int k) { return float(4 + 2 * k); }
const char* labelFaceItem(int k) {
    static const char* const faces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "Times New Roman", "Arial"};
    // The nullptr also serves runObjectCommand as its range check for Moji_Font.
    return k >= 0 && k < 4 ? faces[k] : nullptr;
}

bool setLineStyle(Document& doc, ObjectSelection sel, int style) {
    // A style outside 0 to 4 is clamped, not refused: 7 is stored as 4. Colours and arrow types
    // are treated the same way.
    return setLineField(doc, sel, doc.LineStyle, int16_t(std::clamp(style, 0, 4)));
}
bool setLineWidth(Document& doc, ObjectSelection sel, float mm) {
    return setLineField(doc, sel, doc.ArrowWidth, mm);
}
bool setLineColor(Document& doc, ObjectSelection sel, int color) {
    return setLineField(doc, sel, doc.LineColor, int16_t(std::clamp(color, 0, kColorCount - 1)));
}
bool setArrowType(Document& doc, ObjectSelection sel, int type) {
    return setLineField(doc, sel, doc.ArrowType, int16_t(std::clamp(type, 0, 3)));
}
bool setArrowheadLength(Document& doc, ObjectSelection sel, float mm) {
    if (!setLineField(doc, sel, doc.pArrowheadlen, mm)) return false;
    // The wings depend on the length just stored, so this has to follow the write.
    updateArrowhead(doc, sel.index);
    return true;
}

// An offset (dx, dy) from the midpoint becomes (-dy, dx) anticlockwise and (dy, -dx) clockwise.
// The line from (0, 0) to (10, 0) turned anticlockwise runs from (5, -5) to (5, 5).
bool turnLine(Document& doc, ObjectSelection sel, bool anticlockwise) {
    if (!isLine(doc, sel)) return false;
    auto& x = doc.pLineX[sel.index];
    auto& y = doc.pLineY[sel.index];
    // Computed in double so that two turns one way and two the other give the line back.
    const double mx = (double(x[1]) + x[2]) / 2, my = (double(y[1]) + y[2]) / 2;
    for (int v = 1; v <= 2; ++v) {
        // Both offsets are taken before either coordinate is overwritten, as each new coordinate
        // needs the other old one.
        const double dx = x[v] - mx, dy = y[v] - my;
        x[v] = float(anticlockwise ? mx - dy : mx + dy);
        y[v] = float(anticlockwise ? my + dx : my - dx);
    }
    updateArrowhead(doc, sel.index);
    markModified(doc);
    return true;
}

bool reverseLine(Document& doc, ObjectSelection sel, bool leftRight) {
    if (!isLine(doc, sel)) return false;
    auto& c = leftRight ? doc.pLineX[sel.index] : doc.pLineY[sel.index];
    // Exchanging one coordinate mirrors the line within its own bounding box. A horizontal line
    // reversed left to right covers the same place but points the other way.
    std::swap(c[1], c[2]);
    updateArrowhead(doc, sel.index);
    markModified(doc);
    return true;
}

bool setLabelStyle(Document& doc, ObjectSelection sel, int code) {
    return setLabelField(doc, sel, doc.BoldFlag, int16_t(code & 3));
}
bool toggleBold(Document& doc, ObjectSelection sel) {
    // The selection is checked first because the argument itself reads BoldFlag at that index. The
    // XOR flips one bit and leaves the other: italic, 2, becomes bold italic, 3.
    return isLabel(doc, sel) && setLabelStyle(doc, sel, doc.BoldFlag[sel.index] ^ 1);
}
bool toggleItalic(Document& doc, ObjectSelection sel) {
    return isLabel(doc, sel) && setLabelStyle(doc, sel, doc.BoldFlag[sel.index] ^ 2);
}
bool setLabelFace(Document& doc, ObjectSelection sel, const std::string& faceUtf8) {
    // Faces arrive as UTF-8 and are stored as CP932, like the label texts.
    return setLabelField(doc, sel, doc.afontName, zp::utf8ToCp932(faceUtf8));
}
bool setLabelSize(Document& doc, ObjectSelection sel, float mm) {
    return setLabelField(doc, sel, doc.pLabelsize, mm);
}

// The turns wrap within the two low bits while bit 2 is kept: 3 becomes 0 and 7 becomes 4. Adding
// 3 in the right turn is one step back modulo 4.
int angleTurnedLeft(int code) { return (code & 4) | ((code + 1) & 3); }
int angleTurnedRight(int code) { return (code & 4) | ((code + 3) & 3); }
int angleVertical(int code) { return code & 4 ? code & 7 : 4 | ((code + 1) & 3); }
int angleLateral(int code) { return code & 4 ? (code + 3) & 3 : code & 3; }

bool turnLabel(Document& doc, ObjectSelection sel, bool left) {
    if (!isLabel(doc, sel)) return false;
    const int a = doc.Angle[sel.index];
    return setLabelField(doc, sel, doc.Angle, int16_t(left ? angleTurnedLeft(a) : angleTurnedRight(a)));
}
bool setVerticalWriting(Document& doc, ObjectSelection sel, bool vertical) {
    if (!isLabel(doc, sel)) return false;
    const int a = doc.Angle[sel.index];
    return setLabelField(doc, sel, doc.Angle, int16_t(vertical ? angleVertical(a) : angleLateral(a)));
}

int objectCount(const Document& doc, ObjectSelection::Kind kind) {
    // The const_cast only lets countField be shared; the count is read and not written.
    const int16_t* n = countField(const_cast<Document&>(doc), kind);
    return n ? std::clamp<int>(*n, 0, kMaxObjects) : 0;
}

int appendObjectCopy(Document& doc, ObjectSelection::Kind kind, int from) {
    int16_t* n = countField(doc, kind);
    // Figures are refused because withColumns has no arrays for them: the count would rise with
    // nothing copied.
    if (!n || kind == ObjectSelection::Figure || !selectionValid(doc, {kind, from}) || *n >= kMaxObjects)
        return 0;
    const int to = *n + 1;
    // The row is filled before the count takes it in. The modified mark is left to the caller,
    // which usually still has to move the copy.
    withColumns(doc, kind, [&](auto&... columns) { copyRow(from, to, columns...); });
    *n = int16_t(to);
    return to;
}

void eraseObjectRow(Document& doc, ObjectSelection::Kind kind, int i) {
    int16_t* n = countField(doc, kind);
    if (!n || i < 1 || i > objectCount(doc, kind)) return;
    // The columns are shifted with the old count, so the decrement has to come after.
    withColumns(doc, kind, [&](auto&... columns) { eraseRow(i, *n, columns...); });
    --*n;
}

bool selectionValid(const Document& doc, ObjectSelection sel) {
    // The count for None is 0, so a selection of that kind is never valid.
    return sel.index >= 1 && sel.index <= objectCount(doc, sel.kind);
}

bool deleteSelected(Document& doc, ObjectSelection& sel) {
    if (!selectionValid(doc, sel)) return false;
    // Figures go their own way, since withColumns does not reach their arrays.
    if (sel.kind == ObjectSelection::Figure) {
        deleteFigure(doc, sel.index);
    } else {
        eraseObjectRow(doc, sel.kind, sel.index);
    }
    // The index would now name the next object of the kind, or none, so the selection is dropped.
    sel = {};
    markModified(doc);
    return true;
}

bool replicateSelected(Document& doc, ObjectSelection& sel) {
    // The copy is appended at the original's place and shifted below. A result of 0 covers an
    // invalid selection, a full kind and a figure, and nothing has changed then.
    const int to = appendObjectCopy(doc, sel.kind, sel.index);
    if (to == 0) return false;
    switch (sel.kind) {
    case ObjectSelection::Label: shiftCopy(doc, doc.pMojiX[to], doc.pMojiY[to]); break;
    case ObjectSelection::Mark: shiftCopy(doc, doc.KigouX[to], doc.KigouY[to]); break;
    case ObjectSelection::Box: shiftCopy(doc, doc.BoxX[to], doc.BoxY[to]); break;
    case ObjectSelection::LineItem:
        for (int v = 1; v <= 2; ++v) {
            doc.pLineX[to][v] += kReplicaShift;
            doc.pLineY[to][v] -= kReplicaShift;
        }
        bringLineBack(doc, to);
        break;
    default: break;
    }
    sel.index = to;
    markModified(doc);
    return true;
}

const std::vector<std::string>& objectCommandNames() {
    // Built once, on the first call. The ranges here repeat the checks in runObjectCommand, so a
    // new item has to be added in both.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        auto indexed = [&](const char* base, int n) {
            for (int k = 0; k < n; ++k) v.push_back(std::string(base) + "(" + std::to_string(k) + ")");
        };
        indexed("Line_Style", 5);
        indexed("Line_Width", 10);
        indexed("line_color", 8);
        indexed("Line_Arrowheadlen", 10);
        indexed("Line_ArrowType", 4);
        for (const char* s : {"Line_Leftturn", "Line_Rightturn", "LRreverse", "UDreverse", "Moji_Standard",
                              "Moji_Bold", "Moji_Italic", "Moji_Laterally", "Moji_Vertically"})
            v.push_back(s);
        indexed("Moji_Font", 4);
        indexed("Moji_Size", 10);
        for (const char* s : {"Moji_Leftturn", "Moji_Rightturn", "Del", "Replica"}) v.push_back(s);
        return v;
    }();
    return names;
}

bool runObjectCommand(Document& doc, ObjectSelection& sel, const std::string& name) {
    // An indexed item: the base name and its number.
    int k = -1;
    std::string base = name;
    // name.back() is reached only after a bracket was found, so an empty name does not get there.
    // "Line_Width(2)" splits into "Line_Width" and 2, which sets 0.6 mm.
    if (const auto open = name.find('('); open != std::string::npos && name.back() == ')') {
        base = name.substr(0, open);
        k = std::atoi(name.c_str() + open + 1);
    }
    if (base == "Line_Style" && k >= 0 && k <= 4) return setLineStyle(doc, sel, k);
    if (base == "Line_Width" && k >= 0 && k <= 9) return setLineWidth(doc, sel, lineWidthItem(k));
    if (base == "line_color" && k >= 0 && k <= 7) return setLineColor(doc, sel, k);
    if (base == "Line_Arrowheadlen" && k >= 0 && k <= 9)
        return setArrowheadLength(doc, sel, arrowheadLengthItem(k));
    if (base == "Line_ArrowType" && k >= 0 && k <= 3) return setArrowType(doc, sel, k);
    // Without a number k is -1, labelFaceItem gives nullptr, and the bare name falls through.
    if (base == "Moji_Font" && labelFaceItem(k)) return setLabelFace(doc, sel, labelFaceItem(k));
    if (base == "Moji_Size" && k >= 0 && k <= 9) return setLabelSize(doc, sel, labelSizeItem(k));
    // The commands below take no number, so a numbered name that matched nothing above ends here.
    if (k >= 0) return false;
    if (name == "Line_Leftturn") return turnLine(doc, sel, true);
    if (name == "Line_Rightturn") return turnLine(doc, sel, false);
    if (name == "LRreverse") return reverseLine(doc, sel, true);
    if (name == "UDreverse") return reverseLine(doc, sel, false);
    if (name == "Moji_Standard") return setLabelStyle(doc, sel, 0);
    if (name == "Moji_Bold") return toggleBold(doc, sel);
    if (name == "Moji_Italic") return toggleItalic(doc, sel);
    if (name == "Moji_Laterally") return setVerticalWriting(doc, sel, false);
    if (name == "Moji_Vertically") return setVerticalWriting(doc, sel, true);
    if (name == "Moji_Leftturn") return turnLabel(doc, sel, true);
    if (name == "Moji_Rightturn") return turnLabel(doc, sel, false);
    if (name == "Del") return deleteSelected(doc, sel);
    if (name == "Replica") return replicateSelected(doc, sel);
    return false;
}

} // namespace zl
