// The window's port: the file dialog filters as Qt takes them, and pictures on the clipboard in all
// their forms.
#include "gui_test.h"
#include "qtuiport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Checks two conversions of the port: filter strings of "description|pattern" pairs become Qt name
// filters and default suffixes, and bytes put on the clipboard per MIME type come back unchanged.
// The clipboard is shared by the whole application, so the second test empties it at the end.
class UiPortTest : public QObject {
    Q_OBJECT
private slots:
    void filtersIgnoreCaseAndKeepTheirExtension() {
        const QStringList f = zg::qtNameFilters("Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|");
        QCOMPARE(f.size(), 2);
        // "*.ZEP" gains "*.zep" for case-sensitive matching, while "*.*" becomes "*", which also
        // takes names without a dot and so yields no suffix.
        QCOMPARE(f[0], QString("Graph File (*.ZEP *.zep)"));
        QCOMPARE(f[1], QString("All Files (*)"));
        QCOMPARE(zg::defaultSuffix(f[0]), QString("ZEP"));
        QCOMPARE(zg::defaultSuffix(f[1]), QString());
        QCOMPARE(zg::qtNameFilters("Text (*.TXT;*.DAT)|*.TXT;*.DAT").value(0),
                 QString("Text (*.TXT *.txt *.DAT *.dat)"));
        // A description without its patterns keeps all its words.
        QCOMPARE(zg::qtNameFilters("Pictures|*.WMF").value(0), QString("Pictures (*.WMF *.wmf)"));
        QVERIFY(zg::qtNameFilters("").isEmpty());
    }

    void picturesGoOnTheClipboardInEveryForm() {
        zg::QtUiPort port;
        // The zero byte inside the first picture shows that data is carried by length, not cut at
        // a terminator.
        port.setClipboardPicture({{"image/x-wmf", {1, 2, 3, 0, 4}}, {"image/png", {9, 8}}});
        QCOMPARE(port.clipboardData("image/x-wmf"), std::optional<std::vector<uint8_t>>({1, 2, 3, 0, 4}));
        QCOMPARE(port.clipboardData("image/png"), std::optional<std::vector<uint8_t>>({9, 8}));
        QVERIFY(!port.clipboardData("image/svg+xml"));
        port.setClipboardText("1\t2");
        QCOMPARE(port.clipboardText(), std::optional<std::string>("1\t2"));
        QVERIFY(!port.clipboardData("image/x-wmf"));
        QApplication::clipboard()->clear();
    }
};

ZEP_GUI_TEST(UiPortTest)
#include "uiport_test.moc"
