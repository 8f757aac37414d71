/*
 * Installs a message box handler that records each call and returns one fixed answer, and puts the
 * previous handler back on destruction.
 */
#include "msgcapture.h"

#include "cp932.h"

MessageCapture::MessageCapture(int answer) : answer_(answer) {
    // The handler holds this, so the object must stay in place while installed.
    previous_ = zp::setMessageBoxHandler([this](const zp::MessageBoxCall& c) {
        calls.push_back(c);
        return answer_;
    });
}

MessageCapture::~MessageCapture() { zp::setMessageBoxHandler(std::move(previous_)); }

std::vector<std::string> MessageCapture::texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(zp::cp932ToUtf8(c.text));
    return out;
}
