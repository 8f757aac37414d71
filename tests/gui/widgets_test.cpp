// The controls the forms share: the numeric entry's keys, focus and paste, and the form base's OK,
// Cancel, Enter and Esc.
#include "formbase.h"
#include "gui_test.h"
#include "modal_script.h"
#include "numentry.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

namespace {

// A form with one entry whose OK refuses until the entry holds 7.
class SevenForm : public zg::FormBase {
public:
    explicit SevenForm(bool enterOk) : FormBase("FormT", "試験", 3000, 2000) {
        setEnterActsAsOk(enterOk);
        entry = addEntry("Text1", zg::twips(120, 120, 1200, 300), -99, 99);
        addOkCancel(zg::twips(120, 1200, 1000, 372), zg::twips(1300, 1200, 1000, 372));
    }
    zg::NumEntry* entry;
    int okTries = 0, cancels = 0;

protected:
    bool acceptForm() override {
        ++okTries;
        return entry->value() == 7;
    }
    void cancelForm() override { ++cancels; }
};

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void entryTypesThroughTheKeyRule() {
        zg::NumEntry e(-99, 99);
        e.show();
        struct Case {
            const char* start;
            const char* typed;
            const char* result;
        };
        // Typed at the end of the text; a letter, a second "." and a "-" after text are discarded.
        for (Case c : {Case{"", "-12.5", "-12.5"}, Case{"", "1x2", "12"}, Case{"1.5", ".3", "1.53"},
                       Case{"99", "9", "99"}, Case{"5", "-", "5"}, Case{"", "100", "10"}}) {
            e.setText(c.start);
            e.setCursorPosition(int(e.text().size()));
            QTest::keyClicks(&e, c.typed);
            QCOMPARE(e.text(), QString(c.result));
        }
        // Over a selected "-5" a typist's "-3" gives "-3"; Backspace and the caret keys work.
        e.setText("-5");
        e.selectAll();
        QTest::keyClicks(&e, "-3");
        QCOMPARE(e.text(), QString("-3"));
        QTest::keyClick(&e, Qt::Key_Left);
        QTest::keyClick(&e, Qt::Key_Backspace);
        QCOMPARE(e.text(), QString("3"));
        QCOMPARE(e.value(), 3.0);
        // A letter with Alt or Ctrl is no typing either; the editing shortcuts still work.
        QTest::keyClick(&e, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(&e, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(e.text(), QString("3"));
        QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e.selectedText(), QString("3"));
    }

    void entrySelectsAllOnFocusAndPastesThroughTheRule() {
        QWidget host;
        auto* a = new zg::NumEntry(0, 1000, &host);
        auto* b = new zg::NumEntry(0, 1000, &host);
        b->move(0, 40);
        host.show();
        QApplication::setActiveWindow(&host);
        b->setValue(12.5f);
        a->setFocus();
        b->setFocus();
        QVERIFY(b->hasSelectedText());
        QCOMPARE(b->selectedText(), QString("12.5"));
        // The pasted characters go in one by one: "-" is not first, the letters never, "9999" stops
        // at the bound.
        QApplication::clipboard()->setText("4a-5.6.7");
        b->clear();
        QTest::keySequence(b, QKeySequence::Paste);
        QCOMPARE(b->text(), QString("45.67"));
    }

    // Enter runs OK where the form says so; Esc cancels every form.
    void enterAndEscActAsTheFormSays() {
        struct Case {
            bool enterOk;
            Qt::Key key;
            bool closes;
            int result;
        };
        for (Case c : {Case{true, Qt::Key_Return, true, QDialog::Accepted},
                       Case{false, Qt::Key_Return, false, QDialog::Rejected},
                       Case{false, Qt::Key_Escape, true, QDialog::Rejected},
                       Case{true, Qt::Key_Escape, true, QDialog::Rejected}}) {
            SevenForm f(c.enterOk);
            gt::ModalScript script;
            bool openAfterKey = false;
            script.then([&](QDialog&) {
                f.entry->setFocus();
                QTest::keyClicks(f.entry, "7");
                QTest::keyClick(f.entry, c.key);
                openAfterKey = f.isVisible();
            });
            QCOMPARE(zg::runModal(f), c.result);
            QCOMPARE(openAfterKey, !c.closes);
            QCOMPARE(script.opened(), std::vector<QString>{"FormT"});
        }
    }

    void refusedOkKeepsTheFormOpen() {
        SevenForm f(true);
        gt::ModalScript script;
        script.then([&](QDialog&) {
            f.entry->setText("6");
            f.okButton()->click();
            QVERIFY(f.isVisible());
            f.entry->setText("7");
            f.okButton()->click();
        });
        QCOMPARE(zg::runModal(f), int(QDialog::Accepted));
        QCOMPARE(f.okTries, 2);
        QCOMPARE(f.cancels, 0);
        // Cancel runs the form's own cancel work, and so does a form left open by the answerer.
        script.then([&](QDialog&) { f.cancelButton()->click(); }).then([](QDialog&) {});
        QCOMPARE(zg::runModal(f), int(QDialog::Rejected));
        QCOMPARE(zg::runModal(f), int(QDialog::Rejected));
        QCOMPARE(f.cancels, 2);
        QCOMPARE(f.size(), QSize(zg::tw(3000), zg::tw(2000)));
        QCOMPARE(f.okButton()->text(), QString("OK"));
        QCOMPARE(f.cancelButton()->text(), QString("ｷｬﾝｾﾙ"));
    }
};

ZEP_GUI_TEST(WidgetsTest)
#include "widgets_test.moc"
