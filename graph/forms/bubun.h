// BUBUN (Form22), "部分拡大目盛の設定": the stretch of one axis that is magnified or reduced, and the
// factors of the scale and of the tick spacing in it.
#pragma once
#include "formbase.h"
#include "settings/axis_settings.h"

namespace zg {

class NumEntry;

class BubunForm : public FormBase {
    Q_OBJECT
public:
    BubunForm(const zl::BubunSettings& b, zl::UiPort& ui, QWidget* parent = nullptr);
    zl::BubunSettings value();

protected:
    bool acceptForm() override;

private:
    void takeControls();
    void loadControls();

    zl::BubunSettings b_;
    zl::UiPort& ui_;
    NumEntry *from_, *to_, *factor_, *tickFactor_;
};

// Shows the form on b; on OK, after its checks, b holds the stretch in order and the factors, and the
// result is true.
bool runBubunForm(QWidget* parent, zl::BubunSettings& b, zl::UiPort& ui);

} // namespace zg
