/*
 * Picks caption and explanation by output kind, with every value other than File getting the copy
 * texts, and turns the ratio choice into a zoom percentage for checkZoom.
 */
#include "metafile_settings.h"

#include "numeric_entry.h"

namespace zl {

const char* figureOutputCaption(FigureOutput out) {
    return out == FigureOutput::File ? kZukeiSaveCaption : kGraphCopyCaption;
}

const char* figureOutputExplanation(FigureOutput out) {
    return out == FigureOutput::File ? kZukeiSaveExplanation : kGraphCopyExplanation;
}

std::optional<double> checkFigureRatio(const FigureRatioSettings& s, const Document& doc, UiPort& ui) {
    return checkZoom(doc, zoomPercentOf(s.option, entryValue(s.other)), ui);
}

} // namespace zl
