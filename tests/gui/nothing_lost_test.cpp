// What the window keeps when a file is not whole or the history is long: a graph file cut short is
// refused with its message and the graph on the screen stays as it was, and past the undo limit the
// status line says that the oldest change is forgotten.
#include "gui_test.h"
#include "io/filecmds.h"
#include "window_fixture.h"

#include <QFile>
#include <QTest>

class NothingLostTest : public QObject {
    Q_OBJECT
private slots:
    void cutGraphFileChangesNothing() {
        gt::Files files;
        const std::string whole = files.graph("whole.zep", 321, 2);
        const std::string cut = files.path("cut.zep");
        {
            QFile in(QString::fromStdString(whole)), out(QString::fromStdString(cut));
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            const QByteArray bytes = in.readAll();
            out.write(bytes.left(bytes.indexOf("Gridata(")));
        }
        gt::Window win({whole});
        win.doc().YScalemax = 77;
        zl::markModified(win.doc());
        const QString title = win.w->windowTitle();
        win.ui.answers = {IDNO};
        win.ui.openAnswers = {cut};
        win.w->run("FileOpen");
        QCOMPARE(win.ui.texts().back(), std::string(zl::kDamagedFileMessage));
        // The dialog was offered again, as after any load that failed.
        QCOMPARE(win.ui.openRequests.size(), size_t(2));
        QCOMPARE(win.doc().YScalemax, 77.0f);
        QCOMPARE(win.doc().Nseries, int16_t(2));
        QVERIFY(win.doc().modified);
        QCOMPARE(win.w->windowTitle(), title);
        QVERIFY(win.w->history().canUndo());
    }

    void undoLimitIsShown() {
        gt::Window win;
        const size_t limit = win.w->history().limits().steps;
        for (size_t k = 1; k <= limit; ++k) {
            win.doc().XScalemax = float(k);
            zl::markModified(win.doc());
            win.w->recordStep();
        }
        const std::string said =
            "元に戻せる変更は " + std::to_string(limit) + " 回までです（それより前の変更は元に戻せません）";
        win.takeStatus();
        win.doc().XScalemax = -1;
        win.w->recordStep();
        QCOMPARE(win.w->history().undoSteps(), limit);
        const std::vector<std::string> shown = win.takeStatus();
        QVERIFY(std::find(shown.begin(), shown.end(), said) != shown.end());
    }
};

ZEP_GUI_TEST(NothingLostTest)
#include "nothing_lost_test.moc"
