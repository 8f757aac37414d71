// The reduction dialog of the figure outputs: which of its ratio buttons is chosen, the entered
// percentage, and the caption and explanation for the command that opens it.
#pragma once
#include "io/metaout.h"
#include "model/document.h"
#include "model/uiport.h"

#include <optional>
#include <string>

namespace zl {

// The command the dialog serves.
enum class FigureOutput { Clipboard, File };

std::string figureOutputCaption(FigureOutput out);     // the window caption
std::string figureOutputExplanation(FigureOutput out); // the text above the ratio buttons

// The dialog's choice as the user left it: 50 % at first, with "50" in the entry. Beside the ratio, the
// figure may be cut to what is drawn with a margin (off at first, 2 mm), for a figure that goes into a
// paper without the sheet's empty margins.
struct FigureRatioSettings {
    ZoomOption option = ZoomOption::Percent50;
    std::string other = "50"; // the entry beside "その他" (ASCII)
    bool crop = false;
    std::string cropMargin = "2"; // mm (ASCII)
};

// "余白は 0 ～ 50 mm にしてください"
extern const char* const kFigureMarginMessage;

// OK: the ratio of the choice, checked against the document's paper. The zoom factor (percent / 100),
// or nothing after the range message (the dialog stays open).
std::optional<double> checkFigureRatio(const FigureRatioSettings& s, const Document& doc, UiPort& ui);
// OK, after the ratio: the crop of the outputs (none when the box is clear), or nothing after the
// margin message when the box is ticked and the margin lies outside 0 .. 50 mm.
std::optional<FigureOptions> checkFigureCrop(const FigureRatioSettings& s, UiPort& ui);

} // namespace zl
