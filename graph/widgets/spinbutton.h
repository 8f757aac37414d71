// The spin button of the windows: an up and a down arrow stacked in one small control, with no value
// of its own. The form that holds it decides what a step means. A held arrow repeats; with the focus
// on the control the Up and Down keys step as its arrows do.
#pragma once
#include <QWidget>

class QToolButton;

namespace zg {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

signals:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace zg
