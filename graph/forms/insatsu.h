// INSATSU (Form11), "グラフの印刷": asks whether the printed page stays open for a further graph.
#pragma once
#include "formbase.h"
#include "io/filecmds.h"

class QCheckBox;

namespace zg {

class GraphWindow;

class InsatsuDialog : public FormBase {
    Q_OBJECT
public:
    explicit InsatsuDialog(QWidget* parent = nullptr);
    // Cancelled, print and finish the sheet, or print and keep the sheet open for a further graph.
    zl::PrintResult ask();
    QCheckBox* overlayBox() const { return check1_; }

private:
    QCheckBox* check1_;
};

// Insatsu: the form, then the page printed on the window's printer as it answered.
void bindInsatsuCommands(GraphWindow& w);

} // namespace zg
