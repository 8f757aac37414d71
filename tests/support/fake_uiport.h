// A scripted UiPort for tests: records every message box and dialog request, answers message boxes
// from a queue (the default button when it runs dry) and file dialogs from their own queues
// (cancelled when they run dry); its clipboard holds a text and a picture in forms by MIME type.
#pragma once
#include "model/uiport.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zt {

struct ShownMessage {
    std::string text;    // UTF-8
    std::string caption; // UTF-8
    unsigned type;       // MB_ flags
    bool waitCursorOn;   // the wait cursor was on when the box appeared
};

class FakeUiPort : public zl::UiPort {
public:
    std::vector<ShownMessage> messages;
    std::deque<int> answers;
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    std::vector<zl::FileDialogRequest> openRequests, saveRequests;
    std::vector<std::string> statusTexts;
    int waitDepth = 0;    // wait cursor requests not yet withdrawn
    int waitMaxDepth = 0; // deepest nesting seen
    std::optional<std::string> clipboard;
    std::map<std::string, std::vector<uint8_t>> pictures; // the clipboard's picture forms by MIME type
    int pictureCopies = 0;                                // pictures put on the clipboard
    std::function<void()> whileAsking; // run while a message box is up, as a real box's window would act

    int messageBox(const std::string& text, const std::string& caption, unsigned type) override {
        messages.push_back({text, caption, type, waitDepth > 0});
        if (whileAsking) whileAsking();
        if (!answers.empty()) {
            int a = answers.front();
            answers.pop_front();
            return a;
        }
        return zp::defaultButton(type);
    }
    std::optional<std::string> openFileName(const zl::FileDialogRequest& req) override {
        openRequests.push_back(req);
        return next(openAnswers);
    }
    std::optional<std::string> saveFileName(const zl::FileDialogRequest& req) override {
        saveRequests.push_back(req);
        return next(saveAnswers);
    }
    void status(const std::string& text) override { statusTexts.push_back(text); }
    void waitCursor(bool on) override {
        waitDepth += on ? 1 : -1;
        if (waitDepth > waitMaxDepth) waitMaxDepth = waitDepth;
    }
    void setClipboardText(const std::string& utf8) override { clipboard = utf8; }
    std::optional<std::string> clipboardText() override { return clipboard; }
    void setClipboardPicture(const std::vector<zl::ClipboardForm>& forms) override {
        pictures.clear();
        for (const auto& f : forms) pictures[f.mimeType] = f.bytes;
        ++pictureCopies;
    }
    std::optional<std::vector<uint8_t>> clipboardData(const std::string& mimeType) override {
        auto it = pictures.find(mimeType);
        if (it == pictures.end()) return std::nullopt;
        return it->second;
    }

    // The texts of the messages shown, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages) out.push_back(m.text);
        return out;
    }

private:
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return std::nullopt;
        auto a = q.front();
        q.pop_front();
        return a;
    }
};

} // namespace zt
