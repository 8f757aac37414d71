// The axis and tick details form on a working copy of the options: the fields it shows, keys typed
// into its entries, the standard values, OK with its refusals, and Cancel.
#include "detail.h"
#include "doc_fixture.h"
#include "fake_uiport.h"
#include "form_controls.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

using gt::click;
using gt::control;

// Each call takes the values from a new document and hands them over by value, so a test can
// change its copy freely and call again for an untouched reference.
zl::OpvalValues resetOptions() { return zt::newDocument()->Opval; }

} // namespace

// Each test queues its step in the ModalScript before calling runDetailForm, because that call
// returns only once the form has closed. The step acts on the open form; afterwards the test
// checks the returned bool, the options and the messages FakeUiPort collected. A failed QCOMPARE
// or QVERIFY inside a step leaves only the lambda, skipping the clicks after it.
class DetailTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheOptions() {
        auto o = resetOptions();
        o[zl::kOpvalAxisWidth] = 1.25f;
        o[zl::kOpvalNumberSize] = 12;
        o[zl::kOpvalNumberGapY] = -3;
        o[zl::kOpvalNumberFace] = 2;
        // The style is a sum of two flags: 2 ticks Check2 and leaves Check1 clear, while 3 stands
        // for both.
        o[zl::kOpvalNumberStyle] = 2;
        o[zl::kOpvalSingleZero] = 1;
        zt::FakeUiPort ui;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(d.objectName(), QString("Form20"));
            QCOMPARE(d.windowTitle(), QString("軸･目盛の詳細設定"));
            // Entries Text1, Text8 and Text10 show values set above (1.25, 12 and -3); the others
            // show what a new document holds.
            const char* texts[] = {"1.25", "4", "4", "2.7", "0.6", "0.6", "0.4", "12", "2", "-3"};
            for (int k = 0; k < 10; ++k) {
                // Entry names count from 1 and the array from 0, so k = 9 pairs "-3" with Text10.
                // The named QByteArray keeps the characters alive for the calls below.
                const QByteArray name = QString("Text%1").arg(k + 1).toLatin1();
                QCOMPARE(control(d, name.constData())->text(), QString(texts[k]));
                // These bounds limit typing and are the same for all ten entries. The narrower
                // range of each value is checked only on OK.
                QCOMPARE(control(d, name.constData())->low(), -99.0);
                QCOMPARE(control(d, name.constData())->high(), 99.0);
            }
            auto* face = control<QComboBox>(d, "Combo1");
            QCOMPARE(face->count(), 4);
            QCOMPARE(face->itemText(0), QString("ＭＳ 明朝"));
            QCOMPARE(face->itemText(3), QString("Arial"));
            QCOMPARE(face->currentText(), QString("Times New Roman"));
            QVERIFY(!control<QCheckBox>(d, "Check1")->isChecked());
            QVERIFY(control<QCheckBox>(d, "Check2")->isChecked());
            QVERIFY(!control<QCheckBox>(d, "Check3")->isChecked());
            QVERIFY(control<QCheckBox>(d, "Check4")->isChecked());
            QCOMPARE(control<QPushButton>(d, "DefaultButton")->text(), QString("すべて標準値に戻す"));
            QCOMPARE(control<QPushButton>(d, "OKButton")->text(), QString("OK"));
            QCOMPARE(control<QPushButton>(d, "CancelButton")->text(), QString("ｷｬﾝｾﾙ"));
        });
        // The step ends without pressing OK, so the run has to report false.
        QVERIFY(!zg::runDetailForm(nullptr, o, ui));
        // A false result alone would not prove that the checks in the step were reached.
        QVERIFY(script.finished());
    }

    // Keys go through the entries' rule: a 9 after "99" would make 999 and is discarded.
    void keysTypedIntoTheEntries() {
        auto o = resetOptions();
        zt::FakeUiPort ui;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            zg::NumEntry* size = control(d, "Text8");
            size->setText("99");
            QTest::keyClicks(size, "9");
            QCOMPARE(size->text(), QString("99"));
            size->setText("1");
            // Typed after the "1", the 2, the point and the 5 give 12.5; the second point, the
            // letter and a minus that is not in front are dropped.
            QTest::keyClicks(size, "2.5.x-");
            QCOMPARE(size->text(), QString("12.5"));
            zg::NumEntry* distance = control(d, "Text10");
            distance->clear();
            QTest::keyClicks(distance, "-7");
            QCOMPARE(distance->text(), QString("-7"));
            click(d, "OKButton");
        });
        QVERIFY(zg::runDetailForm(nullptr, o, ui));
        QCOMPARE(o[zl::kOpvalNumberSize], 12.5f);
        QCOMPARE(o[zl::kOpvalNumberGapY], -7.0f);
        QVERIFY(ui.messages.empty());
    }

    void defaultButtonRestoresEveryControl() {
        auto o = resetOptions();
        // The value 2 is one OK accepts for both thicknesses and lengths, so a control the button
        // missed would be stored quietly and show up in the final comparison.
        for (int k = 1; k <= 7; ++k) o[k] = 2;
        o[zl::kOpvalNumberFace] = 0;
        o[zl::kOpvalNumberStyle] = 3;
        o[zl::kOpvalNumberSize] = 20;
        o[zl::kOpvalNumberGapX] = o[zl::kOpvalNumberGapY] = 5;
        o[zl::kOpvalAlignDecimals] = o[zl::kOpvalSingleZero] = 1;
        zt::FakeUiPort ui;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            click(d, "DefaultButton");
            // The button only refills the controls. The form stays open and the options change
            // with the OK that follows.
            QVERIFY(d.isVisible());
            click(d, "OKButton");
        });
        QVERIFY(zg::runDetailForm(nullptr, o, ui));
        // Comparing the whole set also catches a value that OK changed without any control showing
        // it.
        QCOMPARE(o, resetOptions());
    }

    // Bold and italic together store 3; Enter in an entry runs OK.
    void enterRunsOkWithBoldAndItalic() {
        auto o = resetOptions();
        zt::FakeUiPort ui;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            control<QCheckBox>(d, "Check1")->setChecked(true);
            control<QCheckBox>(d, "Check2")->setChecked(true);
            control<QCheckBox>(d, "Check3")->setChecked(true);
            control<QComboBox>(d, "Combo1")->setCurrentIndex(1);
            QTest::keyClick(control(d, "Text1"), Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(zg::runDetailForm(nullptr, o, ui));
        QCOMPARE(o[zl::kOpvalNumberStyle], 3.0f);
        QCOMPARE(o[zl::kOpvalNumberFace], 1.0f);
        QCOMPARE(o[zl::kOpvalAlignDecimals], 1.0f);
        QCOMPARE(o[zl::kOpvalSingleZero], 0.0f);
    }

    // Each refusal names its rule, keeps the form open with the value as typed and stores nothing.
    void refusalsKeepTheFormOpen() {
        // Each text breaks one limit: 0.05 is under 0.1, 3.5 over 3, 41 over 40 and 1 under 2,
        // while an empty length gets the same message as one out of range. Text1 and Text7 share
        // the thickness rule, Text2 and Text4 the length rule.
        const struct {
            const char* entry;
            const char* text;
            const char* message;
        } cases[] = {
            {"Text1", "0.05", "軸・目盛線の太さは 0.1～3 mm にして下さい。"},
            {"Text7", "3.5", "軸・目盛線の太さは 0.1～3 mm にして下さい。"},
            {"Text2", "41", "目盛線の長さは １～４０ mm にして下さい。"},
            {"Text4", "", "目盛線の長さは １～４０ mm にして下さい。"},
            {"Text8", "1", "数字のサイズは ２～５０ mm にして下さい。"},
        };
        for (const auto& c : cases) {
            auto o = resetOptions();
            zt::FakeUiPort ui;
            gt::ModalScript script;
            // Capturing by reference is sound because the step runs inside runDetailForm below,
            // while c, ui and the rest of this pass still exist.
            script.then([&](QDialog& d) {
                control(d, c.entry)->setText(c.text);
                click(d, "OKButton");
                QVERIFY(d.isVisible());
                QCOMPARE(ui.texts(), std::vector<std::string>{c.message});
                QCOMPARE(ui.messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
                QCOMPARE(control(d, c.entry)->text(), QString(c.text));
                // Put right, the same OK closes the form.
                control(d, c.entry)->setText("2");
                // One value can put every case right because 2 lies within 0.1 to 3, 1 to 40 and 2
                // to 50, the last including its lower end.
                click(d, "OKButton");
                QVERIFY(!d.isVisible());
            });
            QVERIFY(zg::runDetailForm(nullptr, o, ui));
            // Still one message, so the second OK raised none.
            QCOMPARE(ui.messages.size(), size_t(1));
        }
    }

    // A distance out of range can come only from a graph file; OK refuses it until it is typed anew.
    void refusesADistanceFromAFile() {
        auto o = resetOptions();
        o[zl::kOpvalNumberGapX] = 150;
        const auto before = o;
        zt::FakeUiPort ui;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            QCOMPARE(control(d, "Text9")->text(), QString("150"));
            // Nothing was typed, yet OK refuses: it checks the values shown, not just the edited
            // ones.
            click(d, "OKButton");
            QVERIFY(d.isVisible());
            click(d, "CancelButton");
        });
        QVERIFY(!zg::runDetailForm(nullptr, o, ui));
        QCOMPARE(ui.texts(), std::vector<std::string>{"目盛と数字の距離は -100～100 mm にして下さい。"});
        QCOMPARE(o, before);
    }

    // Edits are made both before and after the standard values are restored, so a control or
    // button writing straight to the options instead of the working copy would make the comparison
    // fail.
    void cancelLeavesTheOptions() {
        auto o = resetOptions();
        const auto before = o;
        zt::FakeUiPort ui;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            control(d, "Text1")->setText("2");
            control<QCheckBox>(d, "Check1")->setChecked(true);
            click(d, "DefaultButton");
            control(d, "Text3")->setText("9");
            click(d, "CancelButton");
        });
        QVERIFY(!zg::runDetailForm(nullptr, o, ui));
        QCOMPARE(o, before);
        QVERIFY(ui.messages.empty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so moc's output is included here, after the class
// definition it needs.
ZEP_GUI_TEST(DetailTest)
#include "detail_test.moc"
