// A one-line label that never cuts its text: a text wider than the room the label has is drawn
// narrowed to that width, so the end of a long hint stays readable.
#pragma once
#include <QLabel>

namespace zg {

class FittingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Whether the text is drawn narrowed at the label's present width.
    bool narrowed() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int textWidth() const;
};

} // namespace zg
