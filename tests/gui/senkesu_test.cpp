// The curve chooser and the four commands that open it: the spin button's steps and their highlight,
// the labels, and what OK and Cancel do for erasing, copying, curve editing and the data editor.
#include "doc_fixture.h"
#include "gui_test.h"
#include "modal_script.h"
#include "senkesu.h"
#include "spinbutton.h"
#include "twips.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <vector>

namespace {

// A main window whose graph holds curves of the given numbers of points (X 1, 2, ..., Y = 10 c + k).
struct ChooserWindow : gt::Window {
    explicit ChooserWindow(const std::vector<int>& points) {
        zl::Document& d = doc();
        for (size_t c = 0; c < points.size(); ++c) {
            std::vector<float> x, y;
            for (int k = 1; k <= points[c]; ++k) {
                x.push_back(float(k));
                y.push_back(float(10 * int(c + 1) + k));
            }
            zt::addCurve(d, x, y);
        }
        d.modified = false;
        w->redraw();
    }
};

zg::SpinButton* spinOf(QDialog& d) { return d.findChild<zg::SpinButton*>("Spin1"); }
QString labelText(QDialog& d, const char* name) { return d.findChild<QLabel*>(name)->text(); }
void clickDown(QDialog& d) { QTest::mouseClick(spinOf(d)->downArrow(), Qt::LeftButton); }
void clickUp(QDialog& d) { QTest::mouseClick(spinOf(d)->upArrow(), Qt::LeftButton); }
void clickOk(QDialog& d) { d.findChild<QPushButton*>("OKButton")->click(); }
void clickCancel(QDialog& d) { d.findChild<QPushButton*>("CancelButton")->click(); }

// DataHensyu bound on the window with a data editor that only records what it was asked to open.
struct EditorHook {
    struct Call {
        int curve;
        bool viewOnly;
    };
    std::vector<Call> calls;
    explicit EditorHook(zg::GraphWindow& w) {
        w.setCommand("DataHensyu", [this, &w] {
            zg::chooseCurveAndAct(w, zl::ChooserMode::DataEditor,
                                  [this](zg::GraphWindow&, int curve, bool viewOnly) {
                                      calls.push_back({curve, viewOnly});
                                  });
        });
    }
};

} // namespace

class SenkesuTest : public QObject {
    Q_OBJECT
private slots:
    // The form as it opens: its window name, caption, the prompt of the command and curve 1.
    void opensOnCurveOneWithTheCommandsPrompt() {
        ChooserWindow win({3, 15});
        const struct {
            const char* command;
            const char* prompt;
        } cases[] = {{"Ichibu", "消去するグラフを指定して下さい"},
                     {"OneCopyMenu", "クリップボードに出力する\nグラフを指定して下さい"},
                     {"ECurveEditMenu", "曲線編集するグラフを\n指定して下さい"}};
        for (const auto& c : cases) {
            gt::ModalScript script;
            bool seen = false;
            script.then([&](QDialog& d) {
                seen = true;
                QCOMPARE(d.windowTitle(), QString("線の指定"));
                QCOMPARE(labelText(d, "Label1"), QString::fromUtf8(c.prompt));
                QCOMPARE(labelText(d, "Label2"), QString("線の番号: 1"));
                QCOMPARE(labelText(d, "Label3"), QString("点の数: 3"));
                QCOMPARE(spinOf(d)->size(), QSize(zg::tw(348), zg::tw(432)));
                clickCancel(d);
            });
            win.w->run(c.command);
            QVERIFY2(seen, c.command);
            QCOMPARE(script.opened(), std::vector<QString>{"Form5"});
        }
    }

    // With one curve both arrows keep the number at 1.
    void oneCurveStaysAtOne() {
        ChooserWindow win({4});
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            clickDown(d);
            QCOMPARE(labelText(d, "Label2"), QString("線の番号: 1"));
            clickUp(d);
            QCOMPARE(labelText(d, "Label2"), QString("線の番号: 1"));
            QCOMPARE(labelText(d, "Label3"), QString("点の数: 4"));
            QCOMPARE(win.w->highlightedCurve(), 1);
            clickCancel(d);
        });
        win.w->run("Ichibu");
        QCOMPARE(win.doc().Nseries, int16_t(1));
    }

    // Three curves: down goes on and wraps after the last, up goes back and wraps before the first;
    // each step draws its curve red, and closing the form draws it normally again. The Up and Down
    // keys on the spin button step as its arrows do.
    void threeCurvesWrapAndHighlight() {
        ChooserWindow win({3, 15, 2});
        gt::ModalScript script;
        script.then([&](QDialog& d) {
            QCOMPARE(win.w->highlightedCurve(), 0);
            const struct {
                bool down;
                int curve, points;
            } steps[] = {{true, 2, 15}, {true, 3, 2}, {true, 1, 3}, {false, 3, 2}, {false, 2, 15}};
            for (const auto& s : steps) {
                s.down ? clickDown(d) : clickUp(d);
                QCOMPARE(labelText(d, "Label2"), QString("線の番号: %1").arg(s.curve));
                QCOMPARE(labelText(d, "Label3"), QString("点の数: %1").arg(s.points));
                QCOMPARE(win.w->highlightedCurve(), s.curve);
            }
            spinOf(d)->setFocus();
            QTest::keyClick(spinOf(d), Qt::Key_Down);
            QCOMPARE(labelText(d, "Label2"), QString("線の番号: 3"));
            QTest::keyClick(spinOf(d), Qt::Key_Up);
            QCOMPARE(labelText(d, "Label2"), QString("線の番号: 2"));
            clickCancel(d);
        });
        win.w->run("OneCopyMenu");
        QCOMPARE(win.w->highlightedCurve(), 0);
    }

    // Cancel closes without action in every mode: no curve erased, nothing copied, no editing.
    void cancelDoesNothing() {
        for (const char* command : {"Ichibu", "OneCopyMenu", "ECurveEditMenu"}) {
            ChooserWindow win({3, 5});
            gt::ModalScript script;
            script.then([](QDialog& d) {
                clickDown(d);
                clickCancel(d);
            });
            win.w->run(command);
            QVERIFY2(script.finished(), command);
            QCOMPARE(win.doc().Nseries, int16_t(2));
            QVERIFY(!win.doc().modified);
            QVERIFY(!win.ui.clipboard);
            QVERIFY(!win.w->curveEditing());
            QVERIFY(win.ui.messages.empty());
            QCOMPARE(win.w->highlightedCurve(), 0);
        }
    }

    // Ichibu erases the chosen curve; the later one moves up and the graph is marked changed.
    void eraseOneCurve() {
        ChooserWindow win({3, 5, 2});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            clickDown(d);
            clickOk(d);
        });
        win.w->run("Ichibu");
        const zl::Document& d = win.doc();
        QCOMPARE(d.Nseries, int16_t(2));
        QCOMPARE(d.Ndata[2], int16_t(2));
        QCOMPARE(d.DataKosu, int16_t(5));
        QCOMPARE(d.Ydata[4], 31.0f);
        QVERIFY(d.modified);
        QCOMPARE(win.w->highlightedCurve(), 0);
    }

    // OneCopyMenu puts the chosen curve's points on the clipboard, one "X<tab>Y" row each.
    void copyOneCurve() {
        ChooserWindow win({3, 2});
        gt::ModalScript script;
        script.then([](QDialog& d) {
            clickUp(d);
            clickOk(d);
        });
        win.w->run("OneCopyMenu");
        QVERIFY(win.ui.clipboard);
        QCOMPARE(QString::fromStdString(*win.ui.clipboard), QString(" 1\t 21\r\n 2\t 22\r\n"));
        QVERIFY(!win.doc().modified);
    }

    // ECurveEditMenu enters curve editing for the chosen curve, quasi-Hermite for connection 2.
    void curveEditingEnteredForChosenCurve() {
        ChooserWindow win({3, 4, 5});
        win.doc().Gridata[3][zl::kConnection] = 2;
        gt::ModalScript script;
        script.then([](QDialog& d) {
            clickUp(d);
            clickOk(d);
        });
        win.w->run("ECurveEditMenu");
        QVERIFY(win.w->curveEditing());
        QCOMPARE(win.w->editedCurve(), 3);
        QVERIFY(win.w->command("KHermiteMenu")->isChecked());
        QVERIFY(!win.w->command("KSplineMenu")->isChecked());
        QVERIFY(!win.w->menu("Hensyu")->menuAction()->isVisible());
        QVERIFY(win.w->menu("CurveEditMenu")->menuAction()->isVisible());
        QVERIFY(win.w->windowTitle().startsWith("Zep-Graph 曲線編集 ["));
        QVERIFY(!win.doc().modified);
    }

    // Without curves none of the commands opens the chooser.
    void noCurvesNoChooser() {
        ChooserWindow win({});
        EditorHook hook(*win.w);
        gt::ModalScript script;
        for (const char* command : {"Ichibu", "OneCopyMenu", "ECurveEditMenu", "DataHensyu"})
            win.w->run(command);
        QVERIFY(script.opened().empty());
        QVERIFY(hook.calls.empty());
    }

    // DataHensyu opens the chooser and hands the chosen curve on to the data editor's hook, refusing
    // curves longer than the sheet and showing curves with error bars for viewing only.
    void dataEditorThroughTheHook() {
        ChooserWindow win({3, 1251, 3});
        win.doc().ErrorBarFlag[3] = 2;
        win.doc().nErrorBar = 3;
        EditorHook hook(*win.w);
        const struct {
            int downs;
            const char* message; // nullptr: none
            bool opens, viewOnly;
        } cases[] = {{0, nullptr, true, false},
                     {1, "1250個以上のデータは編集できません", false, false},
                     {2, "誤差棒のあるデータは編集できません\n内容を確認するだけにして下さい", true, true}};
        for (const auto& c : cases) {
            win.ui.messages.clear();
            hook.calls.clear();
            gt::ModalScript script;
            script.then([&](QDialog& d) {
                QCOMPARE(labelText(d, "Label1"), QString("データ編集するグラフを\n指定して下さい"));
                for (int k = 0; k < c.downs; ++k) clickDown(d);
                clickOk(d);
            });
            win.w->run("DataHensyu");
            QCOMPARE(script.opened(), std::vector<QString>{"Form5"});
            if (c.message) {
                QCOMPARE(win.ui.texts(), std::vector<std::string>{c.message});
            } else {
                QVERIFY(win.ui.messages.empty());
            }
            QCOMPARE(hook.calls.size(), size_t(c.opens ? 1 : 0));
            if (c.opens) {
                QCOMPARE(hook.calls[0].curve, c.downs + 1);
                QCOMPARE(hook.calls[0].viewOnly, c.viewOnly);
            }
            QCOMPARE(win.doc().Nseries, int16_t(3));
        }
    }
};

ZEP_GUI_TEST(SenkesuTest)
#include "senkesu_test.moc"
