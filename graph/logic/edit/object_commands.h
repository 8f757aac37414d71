// The object commands of the text and drawing menus: what each does to the selected label or line item,
// and deleting and duplicating the selected object. Each returns true when it acted (the document is
// then marked modified and the caller redraws); false, and nothing changed, when the selection is not
// an object the command applies to.
#pragma once
#include "draw/objects.h"
#include "model/document.h"

#include <string>
#include <vector>

namespace zl {

// The values behind the numbered items of the menus.
float lineWidthItem(int k);       // Line_Width(0..9): 0.2 .. 2.0 mm
float arrowheadLengthItem(int k); // Line_Arrowheadlen(0..9): 3 .. 21 mm
float labelSizeItem(int k);       // Moji_Size(0..9): 4 .. 22 mm
const char* labelFaceItem(int k); // Moji_Font(0..3), UTF-8; nullptr outside 0..3

// Line items.
bool setLineStyle(Document& doc, ObjectSelection sel, int style);
bool setLineWidth(Document& doc, ObjectSelection sel, float mm);
bool setLineColor(Document& doc, ObjectSelection sel, int color);
bool setArrowType(Document& doc, ObjectSelection sel, int type);
bool setArrowheadLength(Document& doc, ObjectSelection sel, float mm); // wings recomputed
// A quarter turn about the line's midpoint, on the paper with Y upwards.
bool turnLine(Document& doc, ObjectSelection sel, bool anticlockwise);
// Exchanges the X (leftRight) or the Y coordinates of the two ends.
bool reverseLine(Document& doc, ObjectSelection sel, bool leftRight);

// Text labels.
bool setLabelStyle(Document& doc, ObjectSelection sel, int code); // 0 normal, 1 bold, 2 italic, 3 both
bool toggleBold(Document& doc, ObjectSelection sel);
bool toggleItalic(Document& doc, ObjectSelection sel);
bool setLabelFace(Document& doc, ObjectSelection sel, const std::string& faceUtf8);
bool setLabelSize(Document& doc, ObjectSelection sel, float mm);
// Angle codes: bits 0 and 1 the quarter turns, bit 2 vertical writing.
int angleTurnedLeft(int code);
int angleTurnedRight(int code);
int angleVertical(int code);
int angleLateral(int code);
bool turnLabel(Document& doc, ObjectSelection sel, bool left);
bool setVerticalWriting(Document& doc, ObjectSelection sel, bool vertical);

// Removes the selected object; the later ones of its kind move up and the selection is cleared.
bool deleteSelected(Document& doc, ObjectSelection& sel);
// Copies the selected label, line, mark or box 15 mm to the right and 15 mm lower (brought back onto
// the paper past its right or bottom edge) while its kind has fewer than kMaxObjects; the copy becomes
// the selection.
bool replicateSelected(Document& doc, ObjectSelection& sel);

// The object count of a kind, within 0..kMaxObjects; 0 for None.
int objectCount(const Document& doc, ObjectSelection::Kind kind);
// Appends a copy of label, line, mark or box from (every field, its position too) behind the others of
// its kind; its index, or 0 when the kind is full or from names no object.
int appendObjectCopy(Document& doc, ObjectSelection::Kind kind, int from);
// Object i of a label, line, mark or box leaves its arrays: the later ones move up, the freed last row
// is cleared and the count goes down by one. The caller marks the document modified.
void eraseObjectRow(Document& doc, ObjectSelection::Kind kind, int i);
// True when sel names an existing object.
bool selectionValid(const Document& doc, ObjectSelection sel);

// Runs an object command by its menu name ("Line_Style(2)", "Moji_Bold", "Del", ...). False when the
// name is not one of them or the command did not act. The "その他(&O)..." items are not among them.
bool runObjectCommand(Document& doc, ObjectSelection& sel, const std::string& name);
// Every name runObjectCommand knows, in menu order.
const std::vector<std::string>& objectCommandNames();

} // namespace zl
