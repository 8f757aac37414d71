// Reading data through the window: the reading form's preview, captions and enabled states, keys typed
// into it, OK reading files and the clipboard into curves, refusals and Cancel; and the multiplier form.
#include "cp932.h"
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "qtuiport.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

using gt::click;
using gt::control;

// Data files in a directory of their own.
class DataFiles {
public:
    std::string write(const std::string& name, const QByteArray& bytes) {
        const QString p = dir_.filePath(QString::fromStdString(name));
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return p.toStdString();
    }

private:
    QTemporaryDir dir_;
};

QString preview(QDialog& d) { return control<QPlainTextEdit>(d, "TextText")->toPlainText(); }
QString labelText(QDialog& d, const char* name) { return control<QLabel>(d, name)->text(); }
bool enabled(QDialog& d, const char* name) { return control<QWidget>(d, name)->isEnabled(); }

// The points of curve i as (x, y) pairs.
std::vector<std::pair<float, float>> points(zl::Document& doc, int i) {
    std::vector<std::pair<float, float>> out;
    for (int k = doc.Initxydata[i - 1] + 1; k <= doc.Initxydata[i]; ++k)
        out.push_back({doc.Xdata[k], doc.Ydata[k]});
    return out;
}

} // namespace

class YomikomiTest : public QObject {
    Q_OBJECT
private slots:
    // The form as DataFile opens it: the file named, its preview, every entry at its setting and bounds.
    void dataFileOpensTheFormOnTheFile() {
        gt::Window win;
        DataFiles files;
        const std::string path = files.write("a.txt", "x y\r\n1 2\r\n3 4\r\n");
        win.ui.openAnswers = {path};
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form18"));
            QCOMPARE(d.windowTitle(), QString("データの読み込み"));
            QCOMPARE(labelText(d, "Label1"),
                     "ファイル " + QString::fromStdString(path) + " からデータを読み込みます。");
            QCOMPARE(preview(d), QString("x y\n1 2\n3 4\n"));
            const struct {
                const char* name;
                const char* text;
                double low, high;
            } entries[] = {
                {"Text1", "0", 0, 32767},
                {"Text2", "0", -1, 32767},
                {"Text3", "1", 0, 32767},
                {"Text4", "0", -110000, 110000},
                {"Text5", "1000", -110000, 110000},
                {"Text6", "1", 0, 200},
                {"Text7", "0", -1, 200},
                {"Text8", "0", 0, 200},
                {"Text9", "0", -110000, 110000},
                {"Text10", "1", -110000, 110000},
            };
            for (const auto& e : entries) {
                zg::NumEntry* n = control(d, e.name);
                QCOMPARE(n->text(), QString(e.text));
                QCOMPARE(n->low(), e.low);
                QCOMPARE(n->high(), e.high);
            }
            QVERIFY(control<QRadioButton>(d, "Option2")->isChecked());
            QVERIFY(control<QCheckBox>(d, "Check3")->isChecked());
            QCOMPARE(labelText(d, "XIndexLabel"), QString("X座標の列"));
            QCOMPARE(labelText(d, "YIndexNote"), QString("(0はすべて)"));
            // Cancel reads nothing.
            click(d, "CancelButton");
        });
        win.w->run("DataFile");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.openRequests.size(), size_t(1));
        QCOMPARE(QString::fromStdString(win.ui.openRequests[0].title), QString("データを開く"));
        // The dialog shows text, CSV and .dat files at first, each kind alone, and all files.
        QCOMPARE(zg::qtNameFilters(win.ui.openRequests[0].filter),
                 QStringList({"Data Files (*.TXT *.txt *.CSV *.csv *.DAT *.dat)", "Text File (*.TXT *.txt)",
                              "CSV File (*.CSV *.csv)", "Data File (*.DAT *.dat)", "All Files (*)"}));
        QCOMPARE(win.doc().Nseries, int16_t(0));
        QVERIFY(win.ui.messages.empty());
        QCOMPARE(win.w->readingState().scaleState, int16_t(0));
    }

    void longFilePreviewIsCut() {
        gt::Window win;
        DataFiles files;
        QByteArray bytes;
        for (int k = 0; k < 1000; ++k)
            bytes += QByteArray::number(k) + " " + QByteArray::number(2 * k) + "\n";
        win.ui.openAnswers = {files.write("long.txt", bytes)};
        gt::ModalScript script;
        script.then([](QDialog& d) {
            const QString p = preview(d);
            QVERIFY(p.endsWith("....（以下省略）...."));
            QVERIFY(p.startsWith("0 0\n1 2\n"));
            QVERIFY(p.size() < 5100);
        });
        win.w->run("DataFile");
        QVERIFY(script.finished());
        QCOMPARE(win.doc().Nseries, int16_t(0));
    }

    // Clipboard text of 5000 bytes or more is cut after a whole line, but read whole.
    void longClipboardPreviewIsCut() {
        gt::Window win;
        std::string text;
        for (int k = 0; k < 1000; ++k) text += std::to_string(k) + " " + std::to_string(k % 7) + "\n";
        win.ui.clipboard = text;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            const QString p = preview(d);
            QVERIFY(p.endsWith("\n････（以下省略）････\n"));
            QVERIFY(p.size() <= 5000 + 20);
            control<QCheckBox>(d, "Check3")->setChecked(false);
            click(d, "OKButton");
        });
        win.w->run("ClipFile");
        QVERIFY(script.finished());
        QCOMPARE(win.doc().Nseries, int16_t(1));
        QCOMPARE(win.doc().DataKosu, int16_t(1000));
    }

    // The direction relabels the index entries; the two boxes enable their entries; typed keys.
    void captionsStatesAndKeys() {
        gt::Window win;
        win.ui.clipboard = std::string("1 2\n");
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QTest::mouseClick(control<QRadioButton>(d, "Option1"), Qt::LeftButton);
            QCOMPARE(labelText(d, "XIndexLabel"), QString("X座標の行"));
            QCOMPARE(labelText(d, "YIndexLabel"), QString("Y座標の行"));
            control<QRadioButton>(d, "Option2")->click();
            QCOMPARE(labelText(d, "XIndexLabel"), QString("X座標の列"));
            QCOMPARE(labelText(d, "YIndexLabel"), QString("Y座標の列"));

            QVERIFY(!enabled(d, "Text4") && !enabled(d, "Text5"));
            control<QCheckBox>(d, "Check1")->click();
            QVERIFY(enabled(d, "Text4") && enabled(d, "Text5"));
            control<QCheckBox>(d, "Check1")->click();
            QVERIFY(!enabled(d, "Text4"));

            QVERIFY(enabled(d, "Text6") && !enabled(d, "Text9") && !enabled(d, "Text10"));
            control<QCheckBox>(d, "Check4")->click();
            QVERIFY(!enabled(d, "Text6") && enabled(d, "Text9") && enabled(d, "Text10"));
            QCOMPARE(labelText(d, "YIndexNote"), QString("(0はすべて,-1は改行を無視)"));
            control<QCheckBox>(d, "Check4")->click();
            QVERIFY(enabled(d, "Text6"));
            QCOMPARE(labelText(d, "YIndexNote"), QString("(0はすべて)"));

            // -1 lines to read is allowed, -2 is not; a lone minus in the header lines, then only 0.
            zg::NumEntry* lines = control(d, "Text2");
            lines->clear();
            QTest::keyClicks(lines, "-2");
            QCOMPARE(lines->text(), QString("-"));
            QTest::keyClicks(lines, "1");
            QCOMPARE(lines->text(), QString("-1"));
            zg::NumEntry* skip = control(d, "Text1");
            skip->clear();
            QTest::keyClicks(skip, "-5");
            QCOMPARE(skip->text(), QString("-"));
            zg::NumEntry* yIndex = control(d, "Text7");
            yIndex->clear();
            QTest::keyClicks(yIndex, "201");
            QCOMPARE(yIndex->text(), QString("20"));

            QPlainTextEdit* text = control<QPlainTextEdit>(d, "TextText");
            QTest::keyClicks(text, "abc");
            QTest::keyClick(text, Qt::Key_Delete);
            QCOMPARE(text->toPlainText(), QString("1 2\n"));
            QVERIFY(d.isVisible());
        });
        win.w->run("ClipFile");
        QVERIFY(script.finished());
        QCOMPARE(win.doc().Nseries, int16_t(0));
    }

    // A CSV export: CR LF, a header line in UTF-8; Enter in an entry runs OK.
    void okReadsACsvFile() {
        gt::Window win;
        DataFiles files;
        const std::string path = files.write("v.csv", "時間,電圧\r\n0,1.5\r\n1,2.5\r\n2,4\r\n");
        win.ui.openAnswers = {path};
        win.doc().modified = false;
        win.ui.answers = {IDYES};
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QVERIFY(preview(d).startsWith("時間,電圧\n"));
            zg::NumEntry* skip = control(d, "Text1");
            skip->clear();
            QTest::keyClicks(skip, "1");
            QTest::keyClick(skip, Qt::Key_Return);
        });
        win.w->run("DataFile");
        QVERIFY(script.finished());
        zl::Document& doc = win.doc();
        QCOMPARE(doc.Nseries, int16_t(1));
        QCOMPARE(points(doc, 1), (std::vector<std::pair<float, float>>{{0, 1.5f}, {1, 2.5f}, {2, 4}}));
        QVERIFY(doc.modified);
        // The box was ticked: the scales of the new graph are checked against the data, with a question.
        QCOMPARE(win.ui.texts(),
                 std::vector<std::string>{"データのＸの値が小さすぎます。\nデータのＹの値が小さす"
                                          "ぎます。\nグラフのスケールを調整しますか？"});
        QCOMPARE(win.w->readingState().scaleState, int16_t(1));
        QCOMPARE(win.w->readingState().settings.topskip, int16_t(1));
        QCOMPARE(win.w->readingState().settings.nreadlines, int16_t(32767));
        // The scales were fitted to the data on Yes.
        QVERIFY(doc.XScalemin <= 0 && doc.XScalemax >= 2);
        QVERIFY(doc.YScalemin <= 1.5f && doc.YScalemax >= 4);

        // The settings are kept for the next reading; the box is no longer ticked.
        win.ui.openAnswers = {path};
        script.then([](QDialog& d) {
            QCOMPARE(control(d, "Text1")->text(), QString("1"));
            QCOMPARE(control(d, "Text2")->text(), QString("32767"));
            QVERIFY(!control<QCheckBox>(d, "Check3")->isChecked());
        });
        win.w->run("DataFile");
        QVERIFY(script.finished());
        QCOMPARE(doc.Nseries, int16_t(1));

        // A new graph starts the scale state again.
        doc.modified = false;
        win.w->run("Newpaper");
        QCOMPARE(win.w->readingState().scaleState, int16_t(0));
        QCOMPARE(win.w->readingState().settings.topskip, int16_t(1));
    }

    // A tab-separated table under a Shift-JIS header: one curve per column after X.
    void tabTableWithShiftJisHeader() {
        gt::Window win;
        DataFiles files;
        const std::string header = zp::utf8ToCp932("温度\t圧力\t体積");
        const std::string path =
            files.write("t.txt", QByteArray::fromStdString(header + "\r\n1\t10\t100\r\n2\t20\t200\r\n"));
        win.ui.openAnswers = {path};
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QVERIFY(preview(d).startsWith("温度\t圧力\t体積\n"));
            // A cleared box fits the scales to the data without a word.
            control<QCheckBox>(d, "Check3")->setChecked(false);
            click(d, "OKButton");
        });
        win.w->run("DataFile");
        QVERIFY(script.finished());
        zl::Document& doc = win.doc();
        QCOMPARE(doc.Nseries, int16_t(2));
        QCOMPARE(points(doc, 1), (std::vector<std::pair<float, float>>{{1, 10}, {2, 20}}));
        QCOMPARE(points(doc, 2), (std::vector<std::pair<float, float>>{{1, 100}, {2, 200}}));
        QVERIFY(win.ui.messages.empty());
        QVERIFY(doc.XScalemin <= 1 && doc.XScalemax >= 2 && doc.XScalemax < 10);
        QVERIFY(doc.YScalemin <= 10 && doc.YScalemax >= 200 && doc.YScalemax < 1000);
        QCOMPARE(win.w->readingState().scaleState, int16_t(1));
    }

    // The clipboard: the form says so, previews the text and reads it, multiplied as MULADD says.
    void clipboardWithMultiplier() {
        gt::Window win;
        win.ui.clipboard = std::string("1 2\n3 4\n");
        gt::ModalScript script;
        script
            .then([](QDialog& d) {
                QCOMPARE(labelText(d, "Label1"), QString("クリップボードからデータを読み込みます。"));
                QCOMPARE(preview(d), QString("1 2\n3 4\n"));
                click(d, "MulAddButton");
                QVERIFY(d.isVisible());
                click(d, "OKButton");
            })
            .then([](QDialog& m) {
                QCOMPARE(m.objectName(), QString("Form23"));
                QCOMPARE(m.windowTitle(), QString("乗数とシフト量の設定"));
                const char* shown[] = {"1", "0", "1", "0"};
                for (int k = 0; k < 4; ++k)
                    QCOMPARE(control<QLineEdit>(m, ("Text" + std::to_string(k + 1)).c_str())->text(),
                             QString(shown[k]));
                auto* xMul = control<QLineEdit>(m, "Text1");
                xMul->clear();
                QTest::keyClicks(xMul, "0"); // a multiplier of 0 counts as 1
                auto* xAdd = control<QLineEdit>(m, "Text2");
                xAdd->clear();
                QTest::keyClicks(xAdd, "abc"); // any text, no number: 0
                QCOMPARE(xAdd->text(), QString("abc"));
                control<QLineEdit>(m, "Text3")->setText("10");
                auto* yAdd = control<QLineEdit>(m, "Text4");
                yAdd->setText("0.5");
                QTest::keyClick(yAdd, Qt::Key_Return);
                QVERIFY(!m.isVisible());
            });
        win.w->run("ClipFile");
        QVERIFY(script.finished());
        QCOMPARE(script.opened(), (std::vector<QString>{"Form18", "Form23"}));
        QCOMPARE(win.doc().Nseries, int16_t(1));
        QCOMPARE(points(win.doc(), 1), (std::vector<std::pair<float, float>>{{1, 20.5f}, {3, 40.5f}}));
    }

    // Esc leaves the multiplier form with its values as they were.
    void mulAddEscapeKeepsTheValues() {
        gt::Window win;
        win.ui.clipboard = std::string("1 2\n");
        gt::ModalScript script;
        script
            .then([](QDialog& d) {
                click(d, "MulAddButton");
                click(d, "OKButton");
            })
            .then([](QDialog& m) {
                auto* yMul = control<QLineEdit>(m, "Text3");
                yMul->setText("5");
                QTest::keyClick(yMul, Qt::Key_Escape);
                QVERIFY(!m.isVisible());
            });
        win.w->run("ClipFile");
        QVERIFY(script.finished());
        QCOMPARE(points(win.doc(), 1), (std::vector<std::pair<float, float>>{{1, 2}}));
    }

    // Text without numbers: the reading says so and nothing is added.
    void noDataIsRefused() {
        gt::Window win;
        win.ui.clipboard = std::string("a b\nc d\n");
        gt::ModalScript script;
        script.then([](QDialog& d) { click(d, "OKButton"); });
        win.w->run("ClipFile");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.texts(), std::vector<std::string>{"データがありません"});
        QCOMPARE(win.doc().Nseries, int16_t(0));
        QCOMPARE(win.w->readingState().scaleState, int16_t(1));
    }

    // With the most curves in the graph neither command opens the form.
    void fullGraphOpensNothing() {
        gt::Window win;
        zl::Document& doc = win.doc();
        for (int c = 0; c < 40; ++c) {
            ++doc.DataKosu;
            doc.Xdata[doc.DataKosu] = 1;
            doc.Ydata[doc.DataKosu] = 1;
            zl::appendCurve(doc, 1);
        }
        win.ui.clipboard = std::string("1 2\n");
        gt::ModalScript script;
        win.w->run("DataFile");
        win.w->run("ClipFile");
        QVERIFY(script.opened().empty());
        QVERIFY(win.ui.openRequests.empty());
        const std::string full = "グラフの総本数が 40本を越えてしまいます\n "
                                 "40本以上のグラフは表示できません\n読み込みを中止します";
        QCOMPARE(win.ui.texts(), (std::vector<std::string>{full, full}));
    }

    // The axis form's scale check works on the window's reading state: once it has fitted the scales,
    // the next reading does not offer to adjust them.
    void axisFormSharesTheScaleState() {
        gt::Window win;
        zl::Document& doc = win.doc();
        for (float v : {0.0f, 2000.0f}) {
            ++doc.DataKosu;
            doc.Xdata[doc.DataKosu] = v;
            doc.Ydata[doc.DataKosu] = v;
        }
        zl::appendCurve(doc, 2);
        QCOMPARE(win.w->readingState().scaleState, int16_t(0));
        gt::ModalScript script;
        script.then([](QDialog& d) { click(d, "OKButton"); });
        win.w->run("Msettei");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.messages.size(), size_t(1));
        QVERIFY(doc.XScalemax >= 2000);
        QCOMPARE(win.w->readingState().scaleState, int16_t(1));
    }

    // A file that cannot be read gives the file error message and no form.
    void unreadableFileOpensNothing() {
        gt::Window win;
        QTemporaryDir dir;
        win.ui.openAnswers = {dir.filePath("missing.txt").toStdString()};
        gt::ModalScript script;
        win.w->run("DataFile");
        QVERIFY(script.opened().empty());
        QCOMPARE(win.ui.messages.size(), size_t(1));
    }
};

ZEP_GUI_TEST(YomikomiTest)
#include "yomikomi_test.moc"
