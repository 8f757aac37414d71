// MULADD (Form23), "乗数とシフト量の設定": the multiplier and shift that the points being read take.
#pragma once
#include "formbase.h"
#include "settings/reading_settings.h"

#include <array>

class QLineEdit;

namespace zg {

class MuladdForm : public FormBase {
    Q_OBJECT
public:
    explicit MuladdForm(QWidget* parent = nullptr);
    void fill(const zl::MulAddSettings& s);
    zl::MulAddSettings settings() const;

private:
    std::array<QLineEdit*, 4> entries_{}; // Text1 .. Text4
};

// Shows the form on the values; on OK they become the entries' numeric values (a multiplier of 0
// counts as 1) and the result is true. Cancel keeps them.
bool runMuladdForm(QWidget* parent, zl::MulAdd& m);

} // namespace zg
