// One icon everywhere: the windows show the picture that the desktop entry and the file manager show
// (the hicolor icons installed beside the program), at every size it is installed in.
#include "app_icon.h"
#include "gui_test.h"
#include "window_fixture.h"

#include <QImage>
#include <QTest>

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    void windowsShowTheInstalledIcon() {
        gt::Window win;
        const QIcon icon = win.w->windowIcon();
        for (int size : {16, 32, 48, 256}) {
            const QImage installed(QStringLiteral(ZEP_DESKTOP_ICONS "/apps/%1x%1/zepgraph.png").arg(size));
            QVERIFY2(!installed.isNull(), qPrintable(QString::number(size)));
            const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(installed.format());
            QCOMPARE(shown.size(), installed.size());
            QVERIFY2(shown == installed, qPrintable(QString::number(size)));
        }
        QCOMPARE(zg::applicationIcon().size(), QSize(32, 32));
    }
};

ZEP_GUI_TEST(AppIconTest)
#include "app_icon_test.moc"
