// The pictures of the tool palette (36x24) and of the text toolbar (16x15), drawn by the program itself.
#pragma once
#include <QPixmap>

namespace zg {

constexpr int kToolPictureW = 36, kToolPictureH = 24;
constexpr int kToolbarPictureW = 16, kToolbarPictureH = 15;
constexpr int kToolCount = 7, kToolbarButtonCount = 12;

// Palette index 0 pointer, 1 magnifier, 2 line, 3 arrow, 4 mark, 5 text, 6 box.
QPixmap toolPicture(int index);
// Toolbar index 0 new, 1 open, 2 save, 3 print, 4 bold, 5 italic, 6 line chart, 7 turn left,
// 8 turn right, 9 left-right, 10 up-down, 11 clipboard.
QPixmap toolbarPicture(int index);

// The logo of the start-up window: four markers joined by a zig-zag curve, in twips of that window.
void paintLogo(class QPainter& p, double pixelsPerTwip);

} // namespace zg
