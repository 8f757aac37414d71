// Captures the message boxes shown while it lives; each answers with the given button.
#pragma once
#include "user.h"

#include <string>
#include <vector>

class MessageCapture {
public:
    explicit MessageCapture(int answer = IDOK);
    ~MessageCapture();
    std::vector<zp::MessageBoxCall> calls;
    // The texts of the captured boxes, converted to UTF-8.
    std::vector<std::string> texts() const;

private:
    zp::MessageBoxHandler previous_;
    int answer_;
};
