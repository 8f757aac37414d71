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

} // namespace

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
    std::fprintf(out_, "zepbatch: %s: %s\n", messageKind(type), shown.c_str());
    return answer;
}

} // namespace zl
