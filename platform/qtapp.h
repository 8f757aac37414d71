// Fonts need a QGuiApplication. Programs make their own; a caller that has none (a test, a script
// that loads the library) gets one on the offscreen platform the first time text is measured or drawn.
#pragma once

namespace zp {
void ensureGuiApp();
}
