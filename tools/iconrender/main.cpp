// zep_iconrender SVG OUTDIR NAME SIZE...: draws the SVG picture at every SIZE into
// OUTDIR/SIZExSIZE/NAME.png, the hicolor layout of the icon theme. Run at build time.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: zep_iconrender SVG OUTDIR NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "zep_iconrender: %s: not a picture that can be drawn\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // std::atoi gives 0 for text that does not start with a number, so the lower bound refuses
        // such words too. Pictures for the sizes before a refused one are already written.
        if (size < 1 || size > 4096) {
            std::fprintf(stderr, "zep_iconrender: %s: not a size\n", argv[i]);
            return 2;
        }
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the picture paints
        // nothing.
        img.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        // Both %2 take the size: 48 gives OUTDIR/48x48. mkpath also succeeds when the directory
        // exists already.
        const QString dir = QStringLiteral("%1/%2x%2").arg(outDir).arg(size);
        const QString file = dir + "/" + name + ".png";
        if (!QDir().mkpath(dir) || !img.save(file, "PNG")) {
            std::fprintf(stderr, "zep_iconrender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
