// The floor of zepbatch's peak memory on a PNG page: a process that makes the QGuiApplication and
// holds one page image (A4 landscape at 100 dpi, 1169 x 827, 32 bits) filled, and nothing else.
// bench/peers.sh measures it in the same run as zepbatch.
#include <QGuiApplication>
#include <QImage>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QImage page(1169, 827, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page.pixel(0, 0) == 0xffffffffu ? 0 : 1;
}
