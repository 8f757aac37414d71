// Answers the forms a test opens, in the order in which they open, without timers: each step gets the
// form shown and fills it, clicks its buttons or leaves it open (it is then cancelled).
#pragma once
#include "modal.h"

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace gt {

class ModalScript {
public:
    using Step = std::function<void(QDialog&)>;
    ModalScript() {
        zg::setModalAnswerer([this](QDialog& d) { answer(d); });
    }
    ~ModalScript() { zg::setModalAnswerer({}); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next form to open gets this step.
    ModalScript& then(Step s) {
        steps_.push_back(std::move(s));
        return *this;
    }
    // The window names of the forms opened so far, in order.
    const std::vector<QString>& opened() const { return opened_; }
    bool finished() const { return steps_.empty(); }

private:
    void answer(QDialog& d) {
        opened_.push_back(d.objectName());
        if (steps_.empty()) return;
        Step s = std::move(steps_.front());
        steps_.pop_front();
        s(d);
    }

    std::deque<Step> steps_;
    std::vector<QString> opened_;
};

} // namespace gt
