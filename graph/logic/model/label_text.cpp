/*
 * Checks label text before it enters the document: takeLabelText converts typed UTF-8 or refuses
 * it with a message, and setLabelText stores text already in code page 932.
 */
#include "model/label_text.h"

#include "cp932.h"
#include "cp932_twins.h"
#include "model/ui_text.h"
#include "utf8.h"

#include <cstdio>

namespace zl {

namespace {

std::string utf8Of(char32_t c) {
    std::string s;
    zp::appendUtf8(s, c);
    return s;
}

} // namespace

bool setLabelText(Document& doc, int i, const std::string& textCp932) {
    // Labels count from 1, so index 0 is refused too.
    if (i < 1 || i > doc.Labelkazu) return false;
    doc.LabelName[i] = textCp932;
    markModified(doc);
    return true;
}

std::string refusedCharacterMessage(char32_t c) {
    char code[16];
    // At least four hex digits are written: 0x41 gives "U+0041", 0x1F600 gives "U+1F600".
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    // A lone surrogate or a control character is not shown, only its code.
    const bool showable = c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
    const std::string shown =
        showable ? fillArgs(uiText("zl::LabelText", "「%1」(%2)"), {utf8Of(c), code}) : std::string(code);
    return fillArgs(uiText("zl::LabelText", "文字 %1 はグラフファイルに保存できないため、入力できません。"),
                    {shown});
}

std::optional<std::string> takeLabelText(const std::string& utf8, UiPort& ui) {
    zp::Cp932Fit fit = zp::fitCp932(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    if (!fit.ok()) {
        ui.messageBox(refusedCharacterMessage(fit.refused), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    // The fitted text is converted, not the typed one, because the look-alikes have been put in
    // only there.
    return zp::toCp932(fit.text);
}

} // namespace zl
