/*
 * Turns the reduction dialog's choices into a zoom factor and crop options, and picks its texts by
 * the command served. Both checks report an unusable entry through the UiPort and return nothing.
 */
#include "settings/metafile_settings.h"

#include "model/number_entry_rule.h"
#include "model/ui_text.h"

#include <cmath>

namespace zl {

const char* const kFigureMarginMessage =
    QT_TRANSLATE_NOOP("zl::MetafileSettings", "余白は 0 ～ 50 mm にしてください");

std::string figureOutputCaption(FigureOutput out) {
    return uiText("zl::Metaout", out == FigureOutput::File ? kZukeiSaveCaption : kGraphCopyCaption);
}

std::string figureOutputExplanation(FigureOutput out) {
    return uiText("zl::Metaout", out == FigureOutput::File ? kZukeiSaveExplanation : kGraphCopyExplanation);
}

std::optional<double> checkFigureRatio(const FigureRatioSettings& s, const Document& doc, UiPort& ui) {
    return checkZoom(doc, zoomPercentOf(s.option, entryValue(s.other)), ui);
}

std::optional<FigureOptions> checkFigureCrop(const FigureRatioSettings& s, UiPort& ui) {
    FigureOptions options;
    // With the box clear the margin text is not read, and default options are returned, which
    // differ from the empty result of a refusal.
    if (!s.crop) return options;
    const double mm = entryValue(s.cropMargin);
    // Negated so that a NaN is refused too; 0 and kCropMaxMarginMm themselves are accepted.
    if (!(mm >= 0 && mm <= kCropMaxMarginMm)) {
        ui.messageBox(uiText("zl::MetafileSettings", kFigureMarginMessage), kCaption,
                      MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    options.cropMarginMm = mm;
    return options;
}

} // namespace zl
