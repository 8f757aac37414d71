/*
 * Answers message boxes without a window: each is counted, printed to out_ under a word for its
 * icon, and answered by its default button.
 */
#include "console_uiport.h"

namespace zl {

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
    // With yes_ set the agreeing button replaces the default; other sets, such as
    // MB_ABORTRETRYIGNORE, keep it.
    if (yes_) {
        if (set == MB_YESNO || set == MB_YESNOCANCEL) answer = IDYES;
        else if (set == MB_OKCANCEL) answer = IDOK;
        else if (set == MB_RETRYCANCEL) answer = IDRETRY;
    }
    std::fprintf(out_, "zepbatch: %s: %s\n", messageKind(type), text.c_str());
    return answer;
}

} // namespace zl
