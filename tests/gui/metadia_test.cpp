// The reduction form through the figure copy and the figure file commands: its texts for each, the
// ratio buttons and the entry, the refusal of a ratio the paper does not allow, what OK produces, and
// the choice kept for the next time.
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using gt::click;
using gt::control;

QRadioButton* option(QDialog& d, const char* name) { return control<QRadioButton>(d, name); }

std::string rangeMessage(const char* max) {
    return std::string("現在の用紙サイズの場合、\n縮小率は　10 ～") + max + " ％の範囲にしてください";
}

// The right and bottom words of a placeable metafile header.
std::pair<int, int> placeableSize(const std::vector<uint8_t>& b) {
    if (b.size() < 22) return {0, 0};
    return {b[10] | (b[11] << 8), b[12] | (b[13] << 8)};
}

} // namespace

class MetadiaTest : public QObject {
    Q_OBJECT
private slots:
    // 50 % chosen at first; OK puts the A4 page at half size on the clipboard.
    void copiesTheGraphAtTheChosenRatio() {
        gt::Window win;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form16"));
            QCOMPARE(d.windowTitle(), QString("グラフのクリップボードへのコピー"));
            QCOMPARE(control<QLabel>(d, "Label1")->text(),
                     QString("グラフを図形(ﾒﾀﾌｧｲﾙ)としてクリップボードへ転送します。"));
            QVERIFY(option(d, "OP50")->isChecked());
            QCOMPARE(option(d, "OP100")->text(), QString("100%"));
            QCOMPARE(option(d, "OPother")->text(), QString("その他"));
            QCOMPARE(control(d, "Text1")->text(), QString("50"));
            QVERIFY(!control(d, "Text1")->isEnabled());
            QCOMPARE(control(d, "Text1")->high(), 999.0);
            click(d, "OKButton");
        });
        win.w->run("GraphCopyMenu");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.pictureCopies, 1);
        QVERIFY(win.ui.pictures.count("image/x-wmf"));
        // 297 by 210 mm at 576 units per inch, halved.
        auto [right, bottom] = placeableSize(win.ui.pictures["image/x-wmf"]);
        QVERIFY(qAbs(right - 3367) <= 1);
        QVERIFY(qAbs(bottom - 2381) <= 1);
        QVERIFY(win.ui.messages.empty());
    }

    // A3 and 100 %: refused naming 71, the form stays open; 25 % then goes.
    void refusesARatioBeyondThePaper() {
        gt::Window win;
        win.doc().PT = 3;
        zl::applyPaper(win.doc());
        gt::ModalScript script;
        script.then([&win](QDialog& d) {
            option(d, "OP100")->click();
            QVERIFY(!control(d, "Text1")->isEnabled());
            click(d, "OKButton");
            QVERIFY(d.isVisible());
            QCOMPARE(win.ui.texts(), std::vector<std::string>{rangeMessage(" 71")});
            QCOMPARE(win.ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
            QCOMPARE(win.ui.pictureCopies, 0);
            option(d, "OP25")->click();
            click(d, "OKButton");
        });
        win.w->run("GraphCopyMenu");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.pictureCopies, 1);
        QCOMPARE(win.ui.messages.size(), size_t(1));
    }

    // "その他" enables the entry and gives it the focus; 9 on A4 names 101; Enter in it acts as OK.
    void otherRatioTypedInTheEntry() {
        gt::Window win;
        gt::ModalScript script;
        script.then([&win](QDialog& d) {
            zg::NumEntry* text1 = control(d, "Text1");
            option(d, "OPother")->click();
            QVERIFY(text1->isEnabled());
            QCOMPARE(d.focusWidget(), static_cast<QWidget*>(text1));
            gt::retype(d, "Text1", "9");
            QTest::keyClick(text1, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QCOMPARE(win.ui.texts(), std::vector<std::string>{rangeMessage(" 101")});
            QTest::keyClicks(text1, "0");
            QCOMPARE(text1->text(), QString("90"));
            QTest::keyClick(text1, Qt::Key_Return);
        });
        win.w->run("GraphCopyMenu");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.pictureCopies, 1);
        auto [right, bottom] = placeableSize(win.ui.pictures["image/x-wmf"]);
        QVERIFY(qAbs(right - 6062) <= 1);
        Q_UNUSED(bottom);
    }

    void savesTheFigureFile() {
        gt::Window win;
        QTemporaryDir dir;
        const std::string path = dir.filePath("graph.wmf").toStdString();
        win.ui.saveAnswers.push_back(path);
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("図形としてファイルに保存"));
            QCOMPARE(control<QLabel>(d, "Label1")->text(),
                     QString("図形としてメタファイル形式(WMF)で保存します。"));
            option(d, "OP100")->click();
            click(d, "OKButton");
        });
        win.w->run("ZukeiSaveMenu");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.saveRequests.size(), size_t(1));
        QCOMPARE(win.ui.saveRequests[0].title, std::string("図形としてファイルに保存"));
        QFile f(QString::fromStdString(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QVERIFY(b.size() > 22);
        QCOMPARE(b.left(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
        const std::vector<uint8_t> bytes(b.begin(), b.end());
        QVERIFY(qAbs(placeableSize(bytes).first - 6735) <= 1);
    }

    // 描いた範囲で切り抜く: the copy is cut to the drawing; a margin beyond 50 mm is refused; the box
    // and the margin are kept for the next time, and a copy without the box is the sheet again.
    void cropsTheCopyToTheDrawing() {
        gt::Window win({gt::exampleGraph()});
        gt::ModalScript script;
        script
            .then([&win](QDialog& d) {
                QCheckBox* crop = control<QCheckBox>(d, "CropCheck");
                QCOMPARE(crop->text(), QString("描いた範囲で切り抜く"));
                QVERIFY(!crop->isChecked());
                QVERIFY(!control(d, "CropMargin")->isEnabled());
                QCOMPARE(control(d, "CropMargin")->text(), QString("2"));
                crop->click();
                QVERIFY(control(d, "CropMargin")->isEnabled());
                // The entry's key rule keeps typing within 0 .. 50; a text set otherwise is refused.
                control(d, "CropMargin")->setText("60");
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                QCOMPARE(win.ui.texts(), std::vector<std::string>{"余白は 0 ～ 50 mm にしてください"});
                gt::retype(d, "CropMargin", "3");
                click(d, "OKButton");
            })
            .then([](QDialog& d) {
                QVERIFY(control<QCheckBox>(d, "CropCheck")->isChecked());
                QCOMPARE(control(d, "CropMargin")->text(), QString("3"));
                control<QCheckBox>(d, "CropCheck")->click();
                click(d, "OKButton");
            });
        win.w->run("GraphCopyMenu");
        QCOMPARE(win.ui.pictureCopies, 1);
        auto [right, bottom] = placeableSize(win.ui.pictures["image/x-wmf"]);
        QVERIFY2(right > 1000 && right < 3367 - 200, qPrintable(QString::number(right)));
        QVERIFY(bottom > 1000 && bottom < 2381 - 200);
        const QByteArray png(reinterpret_cast<const char*>(win.ui.pictures["image/png"].data()),
                             qsizetype(win.ui.pictures["image/png"].size()));
        const QImage cut = QImage::fromData(png, "PNG");
        QVERIFY(cut.width() > 100 && cut.width() < 1754 - 100);
        QVERIFY(win.ui.pictures.count("image/svg+xml"));
        win.w->run("GraphCopyMenu");
        QVERIFY(script.finished());
        std::tie(right, bottom) = placeableSize(win.ui.pictures["image/x-wmf"]);
        QVERIFY(qAbs(right - 3367) <= 1);
    }

    // Cancel asks for no file; the choice accepted last is the one shown next, a cancelled one is not.
    void keepsTheAcceptedChoice() {
        gt::Window win;
        gt::ModalScript script;
        script.then([](QDialog& d) { click(d, "CancelButton"); })
            .then([](QDialog& d) {
                option(d, "OPother")->click();
                control(d, "Text1")->setText("30");
                click(d, "OKButton");
            })
            .then([](QDialog& d) {
                QVERIFY(option(d, "OPother")->isChecked());
                QCOMPARE(control(d, "Text1")->text(), QString("30"));
                QVERIFY(control(d, "Text1")->isEnabled());
                option(d, "OP100")->click();
                click(d, "CancelButton");
            })
            .then([](QDialog& d) {
                QVERIFY(option(d, "OPother")->isChecked());
                QCOMPARE(d.windowTitle(), QString("グラフのクリップボードへのコピー"));
                click(d, "CancelButton");
            });
        win.w->run("ZukeiSaveMenu");
        QVERIFY(win.ui.saveRequests.empty());
        win.w->run("GraphCopyMenu");
        win.w->run("ZukeiSaveMenu");
        win.w->run("GraphCopyMenu");
        QVERIFY(script.finished());
        QCOMPARE(win.ui.pictureCopies, 1);
        QVERIFY(win.ui.saveRequests.empty());
    }
};

ZEP_GUI_TEST(MetadiaTest)
#include "metadia_test.moc"
