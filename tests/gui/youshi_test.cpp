// The paper form through its menu command: what it shows, how the paper size and orientation change its
// entries and what may be typed, the standard buttons, and what OK and Cancel leave in the document.
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// The four size entries are read in a fixed order that the expected lists below rely on: the
// margins Lyohaku and Uyohaku, then the axis lengths Xjiku and Yjiku.
QStringList entries(QDialog& d) {
    QStringList s;
    for (const char* n : {"Lyohaku", "Uyohaku", "Xjiku", "Yjiku"}) s << control(d, n)->text();
    return s;
}

// The extent of the white page on a rendering of the canvas.
QRect pageOn(const QImage& image) {
    // The null rectangle is the neutral start for |=, so an image without white gives a null
    // rectangle back.
    QRect r;
    // Sampling every second pixel can leave the extent a pixel short: a page over columns 100 to
    // 299 is seen from 100 to 298 and measures 199, not 200.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixelColor(x, y) == QColor(Qt::white)) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

// Each test has a window of its own. The script gets its step before the command runs, because the
// form is modal and is worked from inside that call. A check that fails within a step returns from
// the step alone, so the test itself goes on.
class YoushiTest : public QObject {
    Q_OBJECT
private slots:
    void showsThePaperOfTheDocument() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.PS = 1;
        doc.PT = 2;
        doc.Xyohakutate = 30;
        zl::applyPaper(doc);
        QCOMPARE(win.w->command("Yousi")->shortcut(), QKeySequence("Ctrl+Y"));
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form3"));
            QCOMPARE(d.windowTitle(), QString("用紙設定"));
            QCOMPARE(control<QLabel>(d, "Label9")->text(), QString("用紙サイズ"));
            auto* ptype = control<QComboBox>(d, "ptype");
            QCOMPARE(ptype->count(), 4);
            QCOMPARE(ptype->itemText(0), QString("B5"));
            QCOMPARE(ptype->itemText(3), QString("A3"));
            // The list index equals doc.PT: 0 is B5, 1 is A4, 2 is B4 and 3 is A3.
            QCOMPARE(ptype->currentIndex(), 2);
            QVERIFY(control<QRadioButton>(d, "Tateoki")->isChecked());
            QVERIFY(!control<QRadioButton>(d, "Yokooki")->isChecked());
            QCOMPARE(entries(d), QStringList({"30", "40", "140", "220"}));
            // B4 portrait is 257 by 364 mm.
            QCOMPARE(control(d, "Lyohaku")->high(), 257.0);
            QCOMPARE(control(d, "Xjiku")->high(), 257.0);
            QCOMPARE(control(d, "Uyohaku")->high(), 364.0);
            QCOMPARE(control(d, "Yjiku")->high(), 364.0);
            QCOMPARE(control<QPushButton>(d, "OK")->text(), QString("OK"));
            // The button's object name is spelled canecel, and lookups must use that spelling.
            QCOMPARE(control<QPushButton>(d, "canecel")->text(), QString("ｷｬﾝｾﾙ"));
            QCOMPARE(control<QPushButton>(d, "YohakuB")->text(), QString("標準"));
            QCOMPARE(control<QPushButton>(d, "JikuB")->text(), QString("標準"));
        });
        win.w->command("Yousi")->trigger();
        QCOMPARE(script.opened(), std::vector<QString>{"Form3"});
        QVERIFY(script.finished());
    }

    // A3 landscape with a left margin of 400: A4 lowers it to 297, and no key takes it beyond.
    void smallerPaperLowersAndBoundsTheEntries() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.PT = 3;
        doc.Xyohakuyoko = 400;
        zl::applyPaper(doc);
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(control(d, "Lyohaku")->text(), QString("400"));
            control<QComboBox>(d, "ptype")->setCurrentIndex(1);
            // A4 landscape is 297 by 210 mm: 400 is cut to the new width, while 30, 220 and 150
            // already fit and stay.
            QCOMPARE(entries(d), QStringList({"297", "30", "220", "150"}));
            QCOMPARE(control(d, "Lyohaku")->high(), 297.0);
            QCOMPARE(control(d, "Uyohaku")->high(), 210.0);
            // Each key is judged by the number it would make: 2 and 29 pass, 298 exceeds 297, so
            // the 8 is dropped.
            gt::retype(d, "Lyohaku", "298");
            QCOMPARE(control(d, "Lyohaku")->text(), QString("29"));
            gt::retype(d, "Yjiku", "211");
            QCOMPARE(control(d, "Yjiku")->text(), QString("21"));
            gt::retype(d, "Yjiku", "210");
            QCOMPARE(control(d, "Yjiku")->text(), QString("210"));
            click(d, "OK");
        });
        win.w->run("Yousi");
        // If the form never opened, the checks inside the step would not run; this line makes that
        // a failure.
        QVERIFY(script.finished());
        QCOMPARE(doc.PT, int16_t(1));
        // OK stores what the entry shows, the 29 left by the refused key, not the earlier 297.
        QCOMPARE(doc.Xyohakuyoko, 29.0f);
        QCOMPARE(doc.Ylengthyoko, 210.0f);
        QCOMPARE(doc.PaperWidth, 297.0f);
    }

    void orientationAndStandardButtons() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.Xlengthtate = 150;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            gt::retype(d, "Lyohaku", "12");
            // Switching orientation loads the document's values for that orientation. The 12 typed
            // for landscape is dropped, as the 40 after the switch back shows.
            control<QRadioButton>(d, "Tateoki")->click();
            QCOMPARE(entries(d), QStringList({"40", "40", "150", "220"}));
            QCOMPARE(control(d, "Lyohaku")->high(), 210.0);
            QCOMPARE(control(d, "Yjiku")->high(), 297.0);
            gt::retype(d, "Uyohaku", "5");
            gt::retype(d, "Xjiku", "9");
            click(d, "YohakuB");
            // The margin button resets the two margins and leaves the axis length of 9.
            QCOMPARE(entries(d), QStringList({"40", "40", "9", "220"}));
            click(d, "JikuB");
            // The axis button gives the standard 140, not the document's 150.
            QCOMPARE(entries(d), QStringList({"40", "40", "140", "220"}));
            control<QRadioButton>(d, "Yokooki")->click();
            QCOMPARE(entries(d), QStringList({"40", "30", "220", "150"}));
            gt::retype(d, "Xjiku", "1");
            gt::retype(d, "Yjiku", "2");
            // The standards depend on the orientation: landscape axes are 220 and 150, portrait
            // ones 140 and 220.
            click(d, "JikuB");
            QCOMPARE(entries(d), QStringList({"40", "30", "220", "150"}));
            click(d, "canecel");
        });
        win.w->run("Yousi");
        QVERIFY(script.finished());
        QCOMPARE(doc.Xlengthtate, 150.0f);
    }

    // B5 portrait: the document holds the new paper and the canvas draws a page taller than wide.
    void okDrawsTheNewPage() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.modified = false;
        const QRect before = pageOn(win.w->renderImage());
        QVERIFY(before.width() > before.height());
        gt::ModalScript script;
        script.then([](QDialog& d) {
            // Size and orientation come first, since switching orientation reloads the entries and
            // would discard what was typed.
            control<QComboBox>(d, "ptype")->setCurrentIndex(0);
            control<QRadioButton>(d, "Tateoki")->click();
            gt::retype(d, "Lyohaku", "30");
            gt::retype(d, "Uyohaku", "35");
            gt::retype(d, "Xjiku", "130");
            gt::retype(d, "Yjiku", "200");
            click(d, "OK");
        });
        win.w->run("Yousi");
        QVERIFY(script.finished());
        QCOMPARE(doc.PT, int16_t(0));
        QCOMPARE(doc.PS, int16_t(1));
        QCOMPARE(doc.PaperWidth, 182.0f);
        QCOMPARE(doc.PaperHeight, 257.0f);
        QCOMPARE(doc.Xyohakutate, 30.0f);
        QCOMPARE(doc.Yyohakutate, 35.0f);
        QCOMPARE(doc.Xlengthtate, 130.0f);
        QCOMPARE(doc.Ylengthtate, 200.0f);
        // The fields without a suffix hold the values of the orientation in use, so they match the
        // portrait ones; the landscape margin below keeps its 40.
        QCOMPARE(doc.Xyohaku, 30.0f);
        QCOMPARE(doc.Ylength, 200.0f);
        QCOMPARE(doc.Xyohakuyoko, 40.0f);
        QVERIFY(doc.modified);
        const QRect after = pageOn(win.w->renderImage());
        QVERIFY(after.height() > after.width());
        // 257 / 182 is about 1.41. A ratio needs no knowledge of the rendering's scale, and 0.05
        // leaves room for pixels that the sampling misses.
        QVERIFY(qAbs(double(after.height()) / after.width() - 257.0 / 182) < 0.05);
        QVERIFY(win.ui.messages.empty());
    }

    void cancelChangesNothing() {
        gt::Window win;
        zl::Document& doc = win.doc();
        doc.modified = false;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            control<QComboBox>(d, "ptype")->setCurrentIndex(3);
            // Portrait is chosen first, so the 100 is aimed at Xlengthtate, which must still be
            // 140 after Cancel.
            control<QRadioButton>(d, "Tateoki")->click();
            gt::retype(d, "Xjiku", "100");
            click(d, "canecel");
        });
        win.w->run("Yousi");
        QVERIFY(script.finished());
        QCOMPARE(doc.PT, int16_t(1));
        QCOMPARE(doc.PS, int16_t(0));
        QCOMPARE(doc.Xlengthtate, 140.0f);
        QCOMPARE(doc.PaperWidth, 297.0f);
        QVERIFY(!doc.modified);
    }
};

ZEP_GUI_TEST(YoushiTest)
#include "youshi_test.moc"
