/*
 * Builds one QIcon from eight PNG resources of 16 to 256 pixels and takes the 32-pixel picture
 * from it.
 */
#include "app_icon.h"

namespace zg {

QIcon applicationIcons() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/zepgraph.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap applicationIcon() { return applicationIcons().pixmap(32, 32); }

} // namespace zg
