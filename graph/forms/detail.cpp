#include "detail.h"

namespace zg {

bool runDetailForm(QWidget* parent, std::array<float, 18>& opval, zl::UiPort& ui) {
    (void)parent;
    (void)opval;
    (void)ui;
    return false;
}

} // namespace zg
