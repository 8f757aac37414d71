// The file menu's recent graphs (where they stand, opening one, a file that is gone, the list kept
// for the next run) and files dropped on the window.
#include "form_controls.h"
#include "gui_test.h"
#include "io/metaout.h"
#include "modal_script.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// The names of the file menu's items from the print commands to the end, rules as "-".
QStringList fileMenuTail(zg::GraphWindow& w) {
    QStringList names;
    bool on = false;
    for (QAction* a : w.menu("Files")->actions()) {
        // The flag stays on once PrinterSet is met, so that item and everything after it is
        // listed. A separator with an object name is listed by that name, and only a nameless one
        // becomes "-". Without a PrinterSet item the result is empty.
        on = on || a->objectName() == "PrinterSet";
        if (on) names << (a->isSeparator() && a->objectName().isEmpty() ? "-" : a->objectName());
    }
    return names;
}

// Finds the entry by object name, counted from 0, while the number shown in its text starts at 1:
// RecentFile(0) reads "&1 ...". Gives null when there is no such entry, which
// missingGraphIsTakenOffTheList relies on.
QAction* recentItem(zg::GraphWindow& w, int k) {
    for (QAction* a : w.menu("Files")->actions())
        if (a->objectName() == QString("RecentFile(%1)").arg(k)) return a;
    return nullptr;
}

// Sends the two events of a drop straight to the target. A failed QVERIFY in here leaves only this
// helper, and the calling test goes on.
void drop(QWidget* target, const QStringList& paths) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    // In a real drag Qt delivers the drop only to a widget that accepted the enter event.
    // sendEvent skips that rule, so the acceptance is checked by hand.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent e(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    QVERIFY(e.isAccepted());
    // The events do not own the mime data. It is deleted before the queued work runs, so the
    // window must have copied the paths out while it handled the drop.
    delete mime;
    // The files are taken once the drop has ended.
    QApplication::processEvents();
}

} // namespace

// Answers to file dialogs and questions are queued in win.ui before the command that asks for
// them, because the command is over when run() or trigger() returns.
class RecentDropTest : public QObject {
    Q_OBJECT
private slots:
    void recentGraphsStandBeforeTheEnd() {
        gt::Window win;
        gt::Files files;
        zg::GraphWindow& w = *win.w;
        QCOMPARE(fileMenuTail(w), QStringList({"PrinterSet", "Bar3", "End"}));
        // Only a.zep exists at this point, with 11 as its XScalemax; b.zep is just a path until
        // FileSave writes it.
        const std::string a = files.graph("a.zep", 11), b = files.path("b.zep");
        win.ui.openAnswers = {a};
        w.run("FileOpen");
        win.ui.saveAnswers = {b};
        w.run("FileSave");
        // Saving enters a file in the list as opening does, and the latest stands first: b was
        // saved after a was opened, so b is entry 0 and a is entry 1.
        QCOMPARE(fileMenuTail(w),
                 QStringList({"PrinterSet", "RecentBar", "RecentFile(0)", "RecentFile(1)", "Bar3", "End"}));
        QCOMPARE(recentItem(w, 0)->text(), "&1 " + QString::fromStdString(b));
        QCOMPARE(recentItem(w, 1)->text(), "&2 " + QString::fromStdString(a));
        // Opening the second entry reads it and puts it first.
        w.document().XScalemax = 99;
        // An unmodified graph raises no save question, and no answer is queued for one here.
        w.document().modified = false;
        recentItem(w, 1)->trigger();
        QCOMPARE(w.document().XScalemax, 11.f);
        QCOMPARE(w.document().filePath, a);
        QCOMPARE(recentItem(w, 0)->text(), "&1 " + QString::fromStdString(a));
    }

    void missingGraphIsTakenOffTheList() {
        gt::Window win;
        gt::Files files;
        zg::GraphWindow& w = *win.w;
        const std::string a = files.graph("a.zep", 11), b = files.graph("b.zep", 12);
        QVERIFY(w.files().readDocument(a));
        QVERIFY(w.files().readDocument(b));
        QVERIFY(QFile::remove(QString::fromStdString(a)));
        // b was read last, so the deleted a is entry 1.
        recentItem(w, 1)->trigger();
        QCOMPARE(win.ui.texts(), std::vector<std::string>{
                                     a + " が見つかりません。\n最近使ったファイルの一覧から削除します。"});
        QCOMPARE(w.document().filePath, b);
        QCOMPARE(w.recentFiles().paths(), std::vector<std::string>{b});
        QVERIFY(!recentItem(w, 1));
    }

    // The program's own window reads the list at its start and writes it when it changes; the test run
    // has settings of its own (XDG_CONFIG_HOME in main).
    void listIsKeptForTheNextRun() {
        gt::Files files;
        const std::string a = files.graph("kept.zep", 3);
        {
            // The inner block destroys the first window before the next one is built, so the path
            // can reach the second only through the settings.
            zg::GraphWindow first;
            QVERIFY(first.files().readDocument(a));
        }
        zg::GraphWindow next;
        // Only the front entry is compared, so older entries in the settings do not matter.
        QCOMPARE(next.recentFiles().paths().front(), a);
        QVERIFY(recentItem(next, 0));
    }

    void droppedGraphOpensAfterTheSaveQuestion() {
        gt::Window win;
        gt::Files files;
        zg::GraphWindow& w = *win.w;
        const std::string a = files.graph("a.zep", 21);
        w.document().modified = true;
        w.document().XScalemax = 5;
        // Cancel must keep the open graph, so XScalemax stays 5. The graph is then still modified,
        // and the second drop, this time on the canvas, needs an answer of its own: No lets the
        // file's 21 in.
        win.ui.answers = {IDCANCEL};
        drop(&w, {QString::fromStdString(a)});
        QCOMPARE(win.ui.messages.size(), size_t(1));
        QCOMPARE(w.document().XScalemax, 5.f);
        win.ui.answers = {IDNO};
        drop(w.canvas(), {QString::fromStdString(a)});
        QCOMPARE(w.document().XScalemax, 21.f);
        QCOMPARE(w.document().filePath, a);
    }

    void droppedDataFileGoesThroughTheReadingForm() {
        gt::Window win;
        gt::Files files;
        zg::GraphWindow& w = *win.w;
        const std::string data = files.path("d.csv");
        QFile f(QString::fromStdString(data));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1,2\r\n2,4\r\n3,5\r\n");
        f.close();
        gt::ModalScript script;
        // The click has to be queued before the drop, since the form opens and waits for it inside
        // drop().
        script.then([](QDialog& d) { gt::click(d, "OKButton"); });
        drop(&w, {QString::fromStdString(data)});
        QVERIFY(script.finished());
        QCOMPARE(script.opened(), std::vector<QString>{"Form18"});
        // Three rows of two columns make one curve of three points; curves are numbered from 1,
        // hence Ndata[1].
        QCOMPARE(int(w.document().Nseries), 1);
        QCOMPARE(int(w.document().Ndata[1]), 3);
        // A dropped file is no open dialog.
        QVERIFY(win.ui.openRequests.empty());
    }

    void droppedMetafileIsPastedAsAFigure() {
        gt::Window win;
        gt::Files files;
        zg::GraphWindow& w = *win.w;
        zl::Document small;
        std::optional<zl::GraphMetafile> g = zl::recordGraph(small, 0.5, win.ui);
        QVERIFY(g);
        const std::vector<uint8_t> bytes = zl::placeableMetafile(*g);
        const std::string p = files.path("pic.wmf");
        QFile f(QString::fromStdString(p));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        // Closing flushes the buffered bytes, so the whole metafile is on disk when the window
        // reads it.
        f.close();
        drop(&w, {QString::fromStdString(p)});
        QCOMPARE(int(w.document().MetaPicCount), 1);
        QVERIFY(w.document().modified);
        // One step of the history: Undo takes the figure away again.
        w.run("Undo");
        QCOMPARE(int(w.document().MetaPicCount), 0);
    }
};

ZEP_GUI_TEST(RecentDropTest)
#include "recent_drop_test.moc"
