// MSETTEI (Form2), "軸の設定": the axis ranges, the grid and the axis kind; it opens the tick form and
// the details form.
#pragma once
#include "formbase.h"
#include "settings/axis_settings.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace zg {

class AxisKindPicture;
class GraphWindow;
class NumEntry;

class MsetteiForm : public FormBase {
    Q_OBJECT
public:
    MsetteiForm(const zl::AxisSettings& s, zl::UiPort& ui, QWidget* parent = nullptr);
    // What the controls hold, with what the tick and details forms returned.
    zl::AxisSettings value();

protected:
    bool acceptForm() override;

private:
    void takeControls();
    void showKind();
    void chooseKind(int kind);
    void runTicks();
    void runDetails();

    zl::AxisSettings s_;
    zl::UiPort& ui_;
    NumEntry *logicX1_, *logicX2_, *logicY1_, *logicY2_;
    NumEntry *koushiX_, *koushiY_;
    QCheckBox *koushiXFlag_, *koushiYFlag_;
    std::array<AxisKindPicture*, zl::kAxisKinds> kinds_{};
    QPushButton* memori_;
};

// Shows the axis form on s; on OK, after its checks, s holds what was entered and the result is true.
bool runMsetteiForm(QWidget* parent, zl::AxisSettings& s, zl::UiPort& ui);

// Msettei: the form on the document; OK writes it, checks the scale and redraws.
void bindMsetteiCommands(GraphWindow& w);

} // namespace zg
