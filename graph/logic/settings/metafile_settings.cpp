#include "settings/metafile_settings.h"

#include "model/number_entry_rule.h"
#include "model/ui_text.h"

namespace zl {

std::string figureOutputCaption(FigureOutput out) {
    return uiText("zl::Metaout", out == FigureOutput::File ? kZukeiSaveCaption : kGraphCopyCaption);
}

std::string figureOutputExplanation(FigureOutput out) {
    return uiText("zl::Metaout", out == FigureOutput::File ? kZukeiSaveExplanation : kGraphCopyExplanation);
}

std::optional<double> checkFigureRatio(const FigureRatioSettings& s, const Document& doc, UiPort& ui) {
    return checkZoom(doc, zoomPercentOf(s.option, entryValue(s.other)), ui);
}

} // namespace zl
