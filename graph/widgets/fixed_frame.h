// Telling the window manager that a form keeps its size.
#pragma once

class QWidget;

namespace zg {

// Under X11 the window's Motif hints offer moving and closing only, so that window managers leave
// out resizing, minimising and maximising. Qt's own hints always allow resizing; elsewhere (Wayland,
// offscreen) the fixed size alone says it. Call it once the native window exists, before it is mapped.
void markFixedSize(QWidget* window);

} // namespace zg
