// The figure form: the magnification of one pasted figure with the width and height it gives, coupled
// so that changing one changes the other two, and the line width of the figure's frame.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

#include <string>

namespace zl {

// Magnification (%) and the scaled width and height (mm) that go with it.
struct FigureTriple {
    double magnification = 100;
    double width = 0, height = 0;
};

// Which of the three a value is typed into or stepped.
enum class FigureEntry { Magnification = 0, Width = 1, Height = 2 };

// What the coupling needs: the figure's unscaled size and the paper it must fit on (mm).
struct FigureFrame {
    double unscaledWidth = 0, unscaledHeight = 0;
    double paperWidth = 297, paperHeight = 210;
};

struct ZukeiSettings {
    FigureFrame frame;
    FigureTriple size;
    bool framed = false;    // draw a frame
    std::string frameWidth; // mm, as typed (ASCII)
};

extern const char* const kFrameWidthMessage; // the two lines of the refusal of a frame width

// True when i names one of the document's figures.
bool isFigure(const Document& doc, int i);
// Figure i: its magnification as a percentage, the size it is drawn at, its frame.
ZukeiSettings loadZukeiSettings(const Document& doc, int i);

// The triple for a new value of one of the three; the previous triple when the new one leaves 10 to
// 500 % or a side leaves 3 mm to the paper's width or height.
FigureTriple coupleFigureSize(const FigureFrame& f, FigureEntry entry, double value,
                              const FigureTriple& previous);
// A spin arrow on a value: the next multiple of 5 above (up) or below (down), within the entry's
// range (magnification 10 to 500 %, width and height 3 to 500 mm).
double spinFigureValue(FigureEntry entry, double value, bool up);
// One of the three as a number.
double figureValue(const FigureTriple& t, FigureEntry entry);
// The three as the entries show them: two decimals.
std::string figureEntryText(const FigureTriple& t, FigureEntry entry);
// "原型のサイズ： 幅 80 mm　　高さ  40 mm" (UTF-8), the numbers in the general number text.
std::string unscaledSizeText(const FigureFrame& f);
// The frame width entry's text when the frame is ticked on: "0.4" in place of a 0.
std::string frameWidthOnTick(const std::string& text);

// OK's check: a frame width (0 without a frame) outside 0 to 10 mm is told and the result is false.
bool checkZukeiSettings(const ZukeiSettings& s, UiPort& ui);
// Stores the frame width and the magnification / 100 into figure i and marks the document modified.
// False, and nothing changed, when i is no figure.
bool applyZukeiSettings(const ZukeiSettings& s, Document& doc, int i);

} // namespace zl
