// The pictures of the axis forms: the eleven axis kinds of the axis form and the clickable axes of
// the tick form's sample. Both are drawn with plain lines in the window-frame colour, or marked.
#pragma once
#include <QWidget>

#include <functional>

namespace zg {

// A picture that reports clicks and double clicks with the left button.
class ClickPicture : public QWidget {
public:
    explicit ClickPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void()> onClick, onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// One axis kind (JikuStyle 0..10) in a 600 x 600 twips square: white with lines in the frame colour,
// or, when chosen, dark grey with white lines.
class AxisKindPicture : public ClickPicture {
public:
    AxisKindPicture(int kind, QWidget* parent = nullptr);
    int kind() const { return kind_; }
    bool chosen() const { return chosen_; }
    void setChosen(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int kind_;
    bool chosen_ = false;
};

// One axis of the tick form's sample: a line along the middle of the widget, red when it is the axis
// being set.
class AxisSampleLine : public ClickPicture {
public:
    AxisSampleLine(bool horizontal, QWidget* parent = nullptr);
    bool marked() const { return marked_; }
    void setMarked(bool on);
    // The colour the line is drawn in now.
    QColor lineColor() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool horizontal_;
    bool marked_ = false;
};

// The colour of unmarked lines: the window frame's.
QColor frameColor();

} // namespace zg
