// A scripted UiPort: records every message box and answers from a queue (or with the box's default
// button), and notes whether the wait cursor was on when a box appeared.
#pragma once
#include "uiport.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct FakeUi : zl::UiPort {
    struct Box {
        std::string text;
        std::string caption;
        unsigned type;
        bool waitCursorOn;
    };
    std::vector<Box> boxes;
    std::deque<int> answers; // taken in order; empty: the default button
    std::optional<std::string> fileToOpen;
    std::vector<zl::FileDialogRequest> dialogs;
    std::optional<std::string> clipboard;
    bool waiting = false;

    int messageBox(const std::string& text, const std::string& caption, unsigned type) override {
        boxes.push_back({text, caption, type, waiting});
        if (answers.empty()) return zp::defaultButton(type);
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> openFileName(const zl::FileDialogRequest& req) override {
        dialogs.push_back(req);
        return fileToOpen;
    }
    std::optional<std::string> saveFileName(const zl::FileDialogRequest& req) override {
        dialogs.push_back(req);
        return std::nullopt;
    }
    void status(const std::string&) override {}
    void waitCursor(bool on) override { waiting = on; }
    void setClipboardText(const std::string& utf8) override { clipboard = utf8; }
    std::optional<std::string> clipboardText() override { return clipboard; }

    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const Box& b : boxes) t.push_back(b.text);
        return t;
    }
};
