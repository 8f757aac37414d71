// MSETTEI2 (Form8), "目盛りの設定": the ticks and the scale of one axis at a time, chosen by clicking it
// in the axis sample.
#pragma once
#include "formbase.h"
#include "settings/axis_settings.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zg {

class AxisSampleLine;
class NumEntry;

class Msettei2Form : public FormBase {
    Q_OBJECT
public:
    Msettei2Form(const zl::TickSettings& t, zl::UiPort& ui, QWidget* parent = nullptr);
    // What the controls hold.
    zl::TickSettings value();
    // Takes the shown axis's controls and shows another one (0..5, as clicked in the sample).
    void showAxis(int image);
    int shownAxis() const { return t_.shownImage; }

protected:
    bool acceptForm() override;

private:
    struct ClassControls {
        NumEntry *from, *to, *pitch;
        QCheckBox* off;
    };
    void takeControls();
    void loadControls();
    void runBubun();

    zl::TickSettings t_;
    zl::UiPort& ui_;
    std::array<AxisSampleLine*, zl::kAxisImages> lines_{};
    QLabel *logicLabel1_, *logicLabel2_;
    NumEntry *sxMin_, *sxMax_, *syMin_, *syMax_;
    std::array<ClassControls, 3> classes_{};
    std::array<QRadioButton*, 2> direction_{};
    QCheckBox *minTick_, *maxTick_;
    std::array<QRadioButton*, 4> scale_{};
    QGroupBox* position_;
    QLabel* positionAxis_; // Label11
    NumEntry *crossX_, *crossY_;
};

// Shows the tick form for the axis form's value; on OK, after its checks, the tick values become the
// committed ones of s and the result is true. Cancel leaves s as it was.
bool runMsettei2Form(QWidget* parent, zl::AxisSettings& s, zl::UiPort& ui);

} // namespace zg
