// How the application logic talks to the person in front of it: message boxes, questions, file
// dialogs, the status line, the wait cursor and the clipboard. The GUI answers with Qt dialogs,
// zepbatch on standard error with default answers, tests with a scripted fake.
#pragma once
#include "user.h" // MB_ flags and ID answers

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zl {

// The caption of the program's message boxes.
inline constexpr const char* kCaption = "Zep-Graph";

struct FileDialogRequest {
    std::string title;       // UTF-8
    std::string filter;      // "説明|*.EXT|説明|*.*" pairs, as the dialogs list them
    int filterIndex = 1;     // 1-based, as chosen initially
    std::string initialName; // UTF-8 path or name
    bool overwritePrompt = false;
};

// One form of a picture on the clipboard: its MIME type ("image/x-wmf", "image/png", ...) and bytes.
struct ClipboardForm {
    std::string mimeType;
    std::vector<uint8_t> bytes;
};

class UiPort {
public:
    virtual ~UiPort() = default;
    // A message box: text and caption in UTF-8, type the MB_ flags; returns IDOK, IDYES, ...
    virtual int messageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
    // The chosen file (UTF-8 path), or nothing when the dialog was cancelled.
    virtual std::optional<std::string> openFileName(const FileDialogRequest& req) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogRequest& req) = 0;
    virtual void status(const std::string& text) = 0; // UTF-8
    virtual void waitCursor(bool on) = 0;
    virtual void setClipboardText(const std::string& utf8) = 0;
    virtual std::optional<std::string> clipboardText() = 0; // UTF-8
    // Puts one picture on the clipboard in all the given forms, replacing what was there. A port
    // without a clipboard for pictures drops it.
    virtual void setClipboardPicture(const std::vector<ClipboardForm>& forms) { (void)forms; }
    // The clipboard's bytes of the MIME type, or nothing when it holds none.
    virtual std::optional<std::vector<uint8_t>> clipboardData(const std::string& mimeType) {
        (void)mimeType;
        return std::nullopt;
    }
};

// A port with nobody in front of it: every question takes its default answer, no file is chosen,
// nothing is shown and the clipboard stays empty. Derive from it to show the messages somewhere.
class SilentUiPort : public UiPort {
public:
    int messageBox(const std::string&, const std::string&, unsigned type) override {
        return zp::defaultButton(type);
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    void status(const std::string&) override {}
    void waitCursor(bool) override {}
    void setClipboardText(const std::string&) override {}
    std::optional<std::string> clipboardText() override { return std::nullopt; }
};

// Shows the wait cursor for the life of the object.
class WaitCursor {
public:
    explicit WaitCursor(UiPort& ui) : ui_(ui) { ui_.waitCursor(true); }
    ~WaitCursor() { ui_.waitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    UiPort& ui_;
};

} // namespace zl
