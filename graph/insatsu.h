// INSATSU (Form11), "グラフの印刷": asks whether the printed page stays open for a further graph.
#pragma once
#include <QDialog>

class QCheckBox;

namespace zg {

class InsatsuDialog : public QDialog {
    Q_OBJECT
public:
    explicit InsatsuDialog(QWidget* parent = nullptr);
    // 0 cancelled, 1 print and finish the sheet, 2 print and keep the sheet open (overlay).
    int ask();
    QCheckBox* overlayBox() const { return check1_; }

private:
    QCheckBox* check1_;
};

} // namespace zg
