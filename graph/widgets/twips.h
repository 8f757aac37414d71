// The windows are laid out in twips (1/1440 inch); these turn them into pixels of the screen.
#pragma once
#include <QFont>
#include <QRect>

namespace zg {

// Logical pixels per inch of the primary screen (96 when there is none).
double screenDpi();
int tw(int twips);       // twips to pixels, rounded
int toTwips(int pixels); // pixels to twips, rounded
QRect twRect(int x, int y, int w, int h);
// The installed font that stands for a face name of the windows ("ＭＳ 明朝", "Times New Roman", ...).
QFont faceFont(const char* faceUtf8, double points);

} // namespace zg
