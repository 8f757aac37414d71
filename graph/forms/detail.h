// DETAIL (Form20), "軸･目盛の詳細設定": line widths, tick lengths and the number font of the axes.
#pragma once
#include "model/document.h"
#include "model/uiport.h"

class QWidget;

namespace zg {

// Shows the form on a working copy of the options (elements 1 to 14 are the ones it edits); on OK,
// after its checks, the copy holds the new values and the result is true. Cancel leaves it as it was.
bool runDetailForm(QWidget* parent, zl::OpvalValues& opval, zl::UiPort& ui);

} // namespace zg
