/*
 * Replaces a label's text in the document and words the message for a character that cannot be
 * stored.
 */
#include "label_text.h"

#include <cstdio>

namespace zl {

namespace {

// Packs six bits into each trailing byte: U+3042 becomes E3 81 82.
std::string utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

} // namespace

// Labels count from 1 to Labelkazu; any other index returns false and leaves the document
// unmodified.
bool setLabelText(Document& doc, int i, const std::string& textCp932) {
    if (i < 1 || i > doc.Labelkazu) return false;
    doc.LabelName[i] = textCp932;
    markModified(doc);
    return true;
}

std::string refusedCharacterMessage(char32_t c) {
    char code[16];
    // Pads to four digits, so 7 shows as U+0007; eight digits still fit the buffer.
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    // A lone surrogate or a control character is not shown, only its code.
    const bool showable = c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
    const std::string shown = showable ? "「" + utf8Of(c) + "」(" + code + ")" : std::string(code);
    return "文字 " + shown + " はグラフファイルに保存できないため、入力できません。";
}

} // namespace zl
