// The program's icon: the picture the desktop shows for it (the hicolor icon drawn from
// desktop/zepgraph.svg at build time), so that window, menu entry and file manager show one icon.
#pragma once
#include <QIcon>
#include <QPixmap>

namespace zg {

// Every size of the picture, for the windows.
QIcon applicationIcons();
// The picture at 32x32, as the about box shows it.
QPixmap applicationIcon();

} // namespace zg
