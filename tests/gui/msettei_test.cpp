// The axis form, its tick form and the partial magnification form as a user drives them from the
// menu command Msettei on the example graph: what they show, what they refuse and what OK and Cancel
// leave in the document.
#include "axis_pictures.h"
#include "gui_test.h"
#include "io/graphfile.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

zg::NumEntry* entry(QDialog& d, const char* name) { return d.findChild<zg::NumEntry*>(name); }

// Replaces an entry's text by typing, as a user does after the focus selected it.
void type(QDialog& d, const char* name, const QString& text) {
    zg::NumEntry* e = entry(d, name);
    QVERIFY2(e, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

template <typename T = QWidget> T* child(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(name);
    if (!w) qWarning("no control %s", name);
    return w;
}

void click(QDialog& d, const char* name) {
    if (auto* b = child<QAbstractButton>(d, name)) b->click();
}

void clickPicture(QDialog& d, const char* name) {
    if (auto* w = child(d, name)) QTest::mouseClick(w, Qt::LeftButton);
}

// The sample axes the tick form shows, as 0 and 1 from bottom to vertical middle.
QString shownAxes(QDialog& d) {
    QString s;
    for (int i = 0; i < 6; ++i) {
        QWidget* w = child(d, qPrintable(QString("JikuImage%1").arg(i)));
        s += w && w->isVisibleTo(&d) ? '1' : '0';
    }
    return s;
}

QString textOf(QDialog& d, const char* name) {
    if (auto* b = child<QAbstractButton>(d, name)) return b->text();
    return {};
}

std::string fileText(zl::Document& doc) { return zl::graphFileText(doc); }

} // namespace

class MsetteiTest : public QObject {
    Q_OBJECT
private slots:
    // The form shows the document; a new Y range, axis kind and tick values reach it on OK, after the
    // scale check, and the graph is marked changed.
    void editsRangesKindAndTicks() {
        gt::Window win({gt::exampleGraph()});
        gt::ModalScript script;
        bool sawForm8 = false;
        script
            .then([&](QDialog& d) {
                QCOMPARE(d.objectName(), QString("Form2"));
                QCOMPARE(d.windowTitle(), QString("軸の設定"));
                QCOMPARE(entry(d, "LogicX1")->text(), QString("0"));
                QCOMPARE(entry(d, "LogicX2")->text(), QString("10"));
                QCOMPARE(entry(d, "LogicY1")->text(), QString("-10"));
                QCOMPARE(entry(d, "KoushiXTxt")->text(), QString("100"));
                QVERIFY(child<zg::AxisKindPicture>(d, "JikuType3")->chosen());
                type(d, "LogicY2", "20");
                clickPicture(d, "JikuType8");
                QVERIFY(child<zg::AxisKindPicture>(d, "JikuType8")->chosen());
                QVERIFY(!child<zg::AxisKindPicture>(d, "JikuType3")->chosen());
                click(d, "MemoriButton");
                QVERIFY(sawForm8);
                click(d, "OKButton");
            })
            .then([&](QDialog& d) {
                sawForm8 = true;
                QCOMPARE(d.objectName(), QString("Form8"));
                QCOMPARE(shownAxes(d), QString("000011"));
                // The middle X axis: the main X values, its place on the Y axis at the middle of the
                // range as typed.
                clickPicture(d, "JikuImage4");
                QVERIFY(child<zg::AxisSampleLine>(d, "JikuImage4")->marked());
                QCOMPARE(child<QLabel>(d, "LogicLabel2")->text(), QString("10"));
                QVERIFY(entry(d, "JikuIchiTextY")->isVisibleTo(&d));
                QCOMPARE(entry(d, "JikuIchiTextY")->text(), QString("5"));
                QCOMPARE(child<QLabel>(d, "Label11")->text(), QString("Ｙ"));
                click(d, "ScaleOption1");
                // The middle Y axis gets a pitch of its own.
                clickPicture(d, "JikuImage5");
                QVERIFY(!child<zg::AxisSampleLine>(d, "JikuImage4")->marked());
                type(d, "NMText", "4");
                type(d, "JikuIchiTextX", "2");
                click(d, "OKButton");
                QVERIFY(!d.isVisible());
            });
        win.w->run("Msettei");
        QVERIFY(script.finished());
        zl::Document& doc = win.doc();
        QCOMPARE(doc.YScalemax, 20.0f);
        QCOMPARE(int(doc.JikuStyle), 8);
        QCOMPARE(doc.NMemPMY, 4.0f);
        QCOMPARE(doc.JikuCrossY, 5.0f);
        QVERIFY(doc.modified);
        // The example's X data start at 0: the scale check takes the logarithmic X axis back.
        QCOMPARE(win.ui.texts(), std::vector<std::string>{"対数・逆数目盛で、Ｘ≦０のデータがあります。\n"
                                                          "通常目盛に変更します。\n"});
        QCOMPARE(int(doc.LogMemoriMX), 0);
        QCOMPARE(doc.JikuCrossX, doc.XScalemin); // rescaled with its axis
    }

    // A logarithmic axis that the data allow stays so.
    void logarithmicAxisAndPitch() {
        gt::Window win;
        zl::Document& doc = win.doc();
        gt::ModalScript script;
        script
            .then([](QDialog& d) {
                type(d, "LogicX1", "1");
                clickPicture(d, "JikuType2");
                click(d, "MemoriButton");
                click(d, "OKButton");
            })
            .then([](QDialog& d) {
                QCOMPARE(shownAxes(d), QString("110000"));
                clickPicture(d, "JikuImage0");
                click(d, "ScaleOption1");
                type(d, "LMText", "10");
                click(d, "OKButton");
            });
        win.w->run("Msettei");
        QVERIFY(script.finished());
        QCOMPARE(int(doc.LogMemoriMX), 1);
        QCOMPARE(doc.LMemPMX, 10.0f);
        QCOMPARE(doc.XScalemin, 1.0f);
        QVERIFY(win.ui.messages.empty());
    }

    // Each refusal names its fault and keeps the form open with the values as typed.
    void refusalsKeepTheFormOpen() {
        gt::Window win({gt::exampleGraph()});
        const std::string before = fileText(win.doc());
        gt::ModalScript script;
        script
            .then([&](QDialog& d) {
                type(d, "LogicX2", "0");
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                QCOMPARE(entry(d, "LogicX2")->text(), QString("0"));
                click(d, "MemoriButton"); // refused as well: no tick form opens
                QCOMPARE(int(script.opened().size()), 1);
                type(d, "LogicX2", "10");
                click(d, "KoushiXFlag");
                QVERIFY(child<QCheckBox>(d, "KoushiXFlag")->isChecked());
                type(d, "KoushiXTxt", "0");
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                click(d, "MemoriButton");
                click(d, "CancelButton");
            })
            .then([&](QDialog& d) {
                type(d, "SMText", "0"); // the bottom axis
                clickPicture(d, "JikuImage1");
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                QVERIFY(child<zg::AxisSampleLine>(d, "JikuImage0")->marked());
                QCOMPARE(entry(d, "SMText")->text(), QString("0"));
                type(d, "SMText", "0.5");
                click(d, "BubunButton");
                click(d, "CancelButton");
            })
            .then([&](QDialog& d) {
                QCOMPARE(d.objectName(), QString("Form22"));
                type(d, "Text3", "20");
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                type(d, "Text3", "2");
                type(d, "Text4", "0.001");
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                type(d, "Text4", "1");
                type(d, "Text2", "11");
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                click(d, "CancelButton");
            });
        win.w->run("Msettei");
        QVERIFY(script.finished());
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"論理座標の値が不適当です", "Zep-Graph"},
            {"論理座標の値が不適当です", "You must be joking!"},
            {"格子のピッチの値が不適当です", "Zep-Graph"},
            {"ピッチの値が不正です", "Zep-Graph"},
            {"拡大／縮小率は 0.01～10 の値にしてください", "Zep-Graph"},
            {"目盛間隔の倍率は 0.01～10 の値または０にしてください", "Zep-Graph"},
            {"拡大／縮小の範囲が，座標軸の範囲をはずれています。", "Zep-Graph"},
        };
        QCOMPARE(win.ui.messages.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(win.ui.messages[i].text, expected[i].first);
            QCOMPARE(win.ui.messages[i].caption, expected[i].second);
            QCOMPARE(win.ui.messages[i].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        }
        QCOMPARE(fileText(win.doc()), before);
        QVERIFY(!win.doc().modified);
    }

    // Cancel at any level leaves the document as it was; a cancelled tick form opens again on the
    // values of its last OK.
    void cancelLeavesTheDocument() {
        gt::Window win({gt::exampleGraph()});
        const std::string before = fileText(win.doc());
        gt::ModalScript script;
        script
            .then([&](QDialog& d) {
                type(d, "LogicY1", "-50");
                clickPicture(d, "JikuType0");
                click(d, "MemoriButton"); // OK
                click(d, "MemoriButton"); // Cancel
                click(d, "MemoriButton"); // shows the first one's values
                click(d, "CancelButton");
            })
            .then([](QDialog& d) {
                QCOMPARE(shownAxes(d), QString("100000"));
                QCOMPARE(entry(d, "JikuIchiTextY")->text(), QString("-50"));
                type(d, "NMText", "3");
                click(d, "BubunButton");
                click(d, "OKButton");
            })
            .then([](QDialog& d) {
                type(d, "Text3", "2");
                QTest::keyClick(entry(d, "Text3"), Qt::Key_Return); // Enter acts as OK
                QVERIFY(!d.isVisible());
                QCOMPARE(d.result(), int(QDialog::Accepted));
            })
            .then([](QDialog& d) {
                type(d, "NMText", "7");
                click(d, "CancelButton");
            })
            .then([](QDialog& d) {
                QCOMPARE(entry(d, "NMText")->text(), QString("3"));
                click(d, "BubunButton");
                click(d, "CancelButton");
            })
            .then([](QDialog& d) {
                // The factor of the last OK, and Esc as Cancel.
                QCOMPARE(entry(d, "Text3")->text(), QString("2"));
                QTest::keyClick(entry(d, "Text3"), Qt::Key_Escape);
                QVERIFY(!d.isVisible());
            });
        win.w->run("Msettei");
        QVERIFY(script.finished());
        QCOMPARE(fileText(win.doc()), before);
        QVERIFY(!win.doc().modified);
        QVERIFY(win.ui.messages.empty());
    }

    // Kind 10 has no axes to set; a double click on another kind opens the tick form for its axes,
    // whose captions follow the direction of the axis clicked.
    void kindsAndTheirAxes() {
        gt::Window win({gt::exampleGraph()});
        gt::ModalScript script;
        script
            .then([&](QDialog& d) {
                auto* memori = child<QPushButton>(d, "MemoriButton");
                QCOMPARE(memori->text(), QString("目盛設定(&G)..."));
                QWidget* none = child(d, "JikuType10");
                QTest::mouseClick(none, Qt::LeftButton);
                QVERIFY(!memori->isEnabled());
                QTest::mouseDClick(none, Qt::LeftButton);
                QCOMPARE(int(script.opened().size()), 1);
                // The chosen picture is dark grey with white lines, the others white.
                const QImage chosen = none->grab().toImage();
                QCOMPARE(chosen.pixelColor(2, 2), QColor(0x80, 0x80, 0x80));
                QCOMPARE(child(d, "JikuType2")->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
                QTest::mouseDClick(child(d, "JikuType2"), Qt::LeftButton);
                QVERIFY(memori->isEnabled());
                QCOMPARE(int(script.opened().size()), 2);
                click(d, "MemoriButton");
                const QImage two = child(d, "JikuType2")->grab().toImage();
                QCOMPARE(two.pixelColor(2, 2), QColor(0x80, 0x80, 0x80));
                click(d, "CancelButton");
            })
            .then([](QDialog& d) {
                QCOMPARE(d.windowTitle(), QString("目盛りの設定"));
                QCOMPARE(shownAxes(d), QString("110000"));
                clickPicture(d, "JikuImage0");
                QCOMPARE(textOf(d, "MOption0"), QString("上向き"));
                QCOMPARE(textOf(d, "MOption1"), QString("下向き"));
                QCOMPARE(textOf(d, "MCheck1"), QString("左端に目盛りを打つ"));
                QCOMPARE(textOf(d, "MCheck2"), QString("右端に目盛りを打つ"));
                QVERIFY(!child(d, "JikuIchiTextY")->isVisibleTo(&d));
                QCOMPARE(child<zg::AxisSampleLine>(d, "JikuImage0")->lineColor(), QColor(0xFF, 0, 0));
                clickPicture(d, "JikuImage1");
                QCOMPARE(textOf(d, "MOption0"), QString("右向き"));
                QCOMPARE(textOf(d, "MOption1"), QString("左向き"));
                QCOMPARE(textOf(d, "MCheck1"), QString("下端に目盛りを打つ"));
                QCOMPARE(textOf(d, "MCheck2"), QString("上端に目盛りを打つ"));
                QCOMPARE(child<zg::AxisSampleLine>(d, "JikuImage0")->lineColor(), zg::frameColor());
                // "打たない" disables its group's entries, and only those.
                auto* off = child<QCheckBox>(d, "LMCheck");
                QVERIFY(off->isChecked()); // the example hides the long ticks of the left axis
                QVERIFY(!entry(d, "LMemHani1")->isEnabled());
                off->click();
                QVERIFY(entry(d, "LMemHani1")->isEnabled() && entry(d, "LMText")->isEnabled());
                child<QCheckBox>(d, "NMCheck")->click();
                QVERIFY(!entry(d, "NMemHani2")->isEnabled() && !entry(d, "NMText")->isEnabled());
                QVERIFY(entry(d, "SMemHani1")->isEnabled());
                click(d, "CancelButton");
            })
            .then([](QDialog& d) {
                // Opened again: the committed values on the axis last clicked.
                QVERIFY(child<zg::AxisSampleLine>(d, "JikuImage1")->marked());
                QVERIFY(child<QCheckBox>(d, "LMCheck")->isChecked());
                QVERIFY(!child<QCheckBox>(d, "NMCheck")->isChecked());
                click(d, "CancelButton");
            });
        win.w->run("Msettei");
        QVERIFY(script.finished());
    }

    // The partial magnification form opens on the whole axis as typed when no factor is stored, puts
    // the stretch in order, and its values reach the document with the two OKs above it.
    void bubunOpeningRuleAndOk() {
        gt::Window win({gt::exampleGraph()});
        gt::ModalScript script;
        script
            .then([](QDialog& d) {
                type(d, "LogicX2", "50");
                click(d, "MemoriButton");
                click(d, "OKButton");
            })
            .then([](QDialog& d) {
                clickPicture(d, "JikuImage0");
                click(d, "ScaleOption3");
                click(d, "BubunButton");
                click(d, "OKButton");
            })
            .then([](QDialog& d) {
                QCOMPARE(d.windowTitle(), QString("部分拡大目盛の設定"));
                QCOMPARE(entry(d, "Text1")->text(), QString("0"));
                QCOMPARE(entry(d, "Text2")->text(), QString("50"));
                QCOMPARE(entry(d, "Text3")->text(), QString("1"));
                QCOMPARE(entry(d, "Text4")->text(), QString("1"));
                type(d, "Text1", "40");
                type(d, "Text2", "5");
                type(d, "Text3", "2.5");
                type(d, "Text4", "0");
                click(d, "OKButton");
                QVERIFY(!d.isVisible());
                QCOMPARE(entry(d, "Text1")->text(), QString("5"));
            });
        win.w->run("Msettei");
        QVERIFY(script.finished());
        zl::Document& doc = win.doc();
        QCOMPARE(int(doc.LogMemoriMX), 3);
        QCOMPARE(doc.Parte[0], 2.5f);
        QCOMPARE(doc.Parte[1], 5.0f);
        QCOMPARE(doc.Parte[2], 40.0f);
        QCOMPARE(doc.Parte[3], 0.0f);
        QCOMPARE(doc.XScalemax, 50.0f);
    }
};

ZEP_GUI_TEST(MsetteiTest)
#include "msettei_test.moc"
