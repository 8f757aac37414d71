#include "model/console_uiport.h"

#include "model/ui_text.h"

namespace zl {
namespace {

// The button a question was answered with, as the box would have labelled it.
std::string answerLabel(int answer) {
    switch (answer) {
    case IDOK: return uiText("zl::ConsoleUiPort", "OK");
    case IDCANCEL: return uiText("zl::ConsoleUiPort", "ｷｬﾝｾﾙ");
    case IDABORT: return uiText("zl::ConsoleUiPort", "中止");
    case IDRETRY: return uiText("zl::ConsoleUiPort", "再試行");
    case IDIGNORE: return uiText("zl::ConsoleUiPort", "無視");
    case IDYES: return uiText("zl::ConsoleUiPort", "はい");
    case IDNO: return uiText("zl::ConsoleUiPort", "いいえ");
    default: return "?";
    }
}

// The lines of a box's text after the first, indented under it; no empty line at the end.
std::string consoleText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        out += c;
        if (c == '\n') out += "  ";
    }
    while (out.ends_with("\n  ")) out.resize(out.size() - 3);
    return out;
}

// The length of the valid UTF-8 character at s[i], or 0.
size_t utf8CharLength(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t len = c < 0x80                 ? 1
                 : c >= 0xc2 && c <= 0xdf ? 2
                 : c >= 0xe0 && c <= 0xef ? 3
                 : c >= 0xf0 && c <= 0xf4 ? 4
                                          : 0;
    if (len == 0 || i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k)
        if ((b(i + k) & 0xc0) != 0x80) return 0;
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if (len == 3 && ((c == 0xe0 && b(i + 1) < 0xa0) || (c == 0xed && b(i + 1) >= 0xa0))) return 0;
    if (len == 4 && ((c == 0xf0 && b(i + 1) < 0x90) || (c == 0xf4 && b(i + 1) >= 0x90))) return 0;
    return len;
}

} // namespace

std::string printableUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = utf8CharLength(text, i);
        if (len == 0 || (c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
            ++i;
            continue;
        }
        out.append(text, i, len);
        i += len;
    }
    return out;
}

void putConsole(std::FILE* out, std::string_view text) { std::fputs(printableUtf8(text).c_str(), out); }

const char* messageKind(unsigned type) {
    switch (type & 0xf0) {
    case MB_ICONSTOP: return "error";
    case MB_ICONEXCLAMATION: return "warning";
    case MB_ICONQUESTION: return "question";
    case MB_ICONINFORMATION: return "information";
    default: return "message";
    }
}

int ConsoleUiPort::messageBox(const std::string& text, const std::string&, unsigned type) {
    ++shown_;
    int answer = zp::defaultButton(type);
    unsigned set = type & 0x0f;
    if (yes_) {
        if (set == MB_YESNO || set == MB_YESNOCANCEL)
            answer = IDYES;
        else if (set == MB_OKCANCEL)
            answer = IDOK;
        else if (set == MB_RETRYCANCEL)
            answer = IDRETRY;
    }
    if (quiet_ && set != MB_OK) return answer;
    std::string shown = consoleText(text);
    // A question shows the answer it was given, so that a log tells what was decided.
    if (set != MB_OK) shown += " [" + answerLabel(answer) + "]";
    putConsole(out_, std::string("zepbatch: ") + messageKind(type) + ": " + shown + "\n");
    return answer;
}

} // namespace zl
