// The UiPort of a program without windows: messages go to standard error with their kind, questions
// take their default answer (or Yes/OK when told so), file dialogs are cancelled. Quiet, a question is
// answered without being shown.
#pragma once
#include "model/uiport.h"

#include <cstdio>

namespace zl {

class ConsoleUiPort : public UiPort {
public:
    explicit ConsoleUiPort(bool answerYes = false, std::FILE* out = stderr, bool quiet = false)
        : yes_(answerYes), quiet_(quiet), out_(out) {}
    int messageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    void status(const std::string&) override {}
    void waitCursor(bool) override {}
    void setClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
    std::optional<std::string> clipboardText() override { return clipboard_; }
    int messagesShown() const { return shown_; }

private:
    bool yes_;
    bool quiet_;
    std::FILE* out_;
    int shown_ = 0;
    std::optional<std::string> clipboard_;
};

// The kind of a message as the console names it: "error", "warning", "information", "question".
const char* messageKind(unsigned type);

} // namespace zl
