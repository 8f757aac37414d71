// The recovery copy of the window's graph, in a state folder of the test's own: written a little
// after a change, never beside the user's file, removed by a save, a discard and a clean end; a copy
// that an ended window left is offered at the next start and restored, declined, or set aside when it
// is damaged.
#include "gui_test.h"
#include "io/recovery.h"
#include "model/history.h"
#include "window_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <fstream>

namespace {

QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList copies(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList({"recovery-*.zep"}, QDir::Files, QDir::Name);
}

// A copy such as a window that was killed leaves: written, then its lock let go without removing it.
void leaveCopy(const QTemporaryDir& state, const zl::Document& doc, std::int64_t when) {
    zl::RecoveryStore store(state.path().toStdString());
    QCOMPARE(store.write(doc, when), 0);
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void copyFollowsTheUnsavedChanges() {
        QTemporaryDir state;
        gt::Files files;
        const std::string graph = files.graph("g.zep", 321, 1);
        gt::Window win;
        win.w->enableRecovery(state.path().toStdString(), 50);
        win.w->files().readDocument(graph);
        win.w->recordStep();
        QVERIFY(copies(state).isEmpty());
        // A change: the copy comes a little later, in the state folder only.
        win.doc().YScalemax = 77;
        zl::markModified(win.doc());
        win.w->recordStep();
        QVERIFY(copies(state).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(copies(state).size(), 1, 2000);
        QCOMPARE(QDir(QString::fromStdString(files.path(""))).entryList(QDir::Files).size(), 1);
        auto back = std::make_unique<zl::Document>();
        zl::RecoveryCopy copy;
        copy.path = win.w->recoveryStore()->copyPath();
        QVERIFY(zl::RecoveryStore::readCopy(copy, *back));
        QVERIFY(zl::sameContent(*back, win.doc()));
        // Saved: gone.
        win.w->run("FileSaveUwagaki");
        QVERIFY(copies(state).isEmpty());
        // Changed again, then discarded by New without saving: gone as well.
        win.doc().YScalemax = 78;
        zl::markModified(win.doc());
        win.w->recordStep();
        QTRY_COMPARE_WITH_TIMEOUT(copies(state).size(), 1, 2000);
        win.ui.answers = {IDNO};
        win.w->run("Newpaper");
        QVERIFY(copies(state).isEmpty());
        // Changed and closed after the question: a clean end leaves nothing, not even a lock.
        win.doc().YScalemax = 79;
        zl::markModified(win.doc());
        win.w->recordStep();
        QTRY_COMPARE_WITH_TIMEOUT(copies(state).size(), 1, 2000);
        win.ui.answers = {IDNO};
        QVERIFY(win.w->close());
        win.w.reset();
        QCOMPARE(entries(state), QStringList());
    }

    void leftCopyIsOfferedAndRestored() {
        QTemporaryDir state;
        gt::Files files;
        const std::string graph = files.graph("g.zep", 321, 2);
        auto doc = std::make_unique<zl::Document>();
        zl::resetDocument(*doc);
        {
            zt::FakeUiPort ui;
            QCOMPARE(zl::loadGraphFile(*doc, graph, zl::LoadMode::Document, ui).status, 0);
        }
        doc->YScalemax = 55;
        doc->Labelkazu = 1;
        doc->LabelName[1] = "unsaved";
        const std::int64_t when = 1767580000;
        leaveCopy(state, *doc, when);
        QCOMPARE(copies(state).size(), 1);

        gt::Window win;
        win.w->enableRecovery(state.path().toStdString(), 50);
        win.ui.answers = {IDYES};
        win.w->start({});
        QCOMPARE(win.ui.messages.size(), size_t(1));
        zl::RecoveryCopy shown;
        shown.originalPath = graph;
        shown.time = when;
        QCOMPARE(win.ui.messages[0].text, zl::restoreQuestion(shown));
        QVERIFY(win.ui.messages[0].text.find(graph) != std::string::npos);
        QVERIFY(zl::sameContent(win.doc(), *doc));
        QVERIFY(win.doc().modified);
        QCOMPARE(win.doc().filePath, graph);
        // The left copy is gone; the window keeps a copy of its own at once.
        const QStringList now = copies(state);
        QCOMPARE(now.size(), 1);
        QCOMPARE(state.filePath(now[0]).toStdString(), win.w->recoveryStore()->copyPath());
        // An undone change does not make the restored graph look saved.
        win.doc().XScalemax = 1;
        win.w->recordStep();
        win.w->undo();
        QVERIFY(win.doc().modified);
    }

    void declinedCopyIsRemoved() {
        QTemporaryDir state;
        auto doc = std::make_unique<zl::Document>();
        zl::resetDocument(*doc);
        doc->YScalemax = 55;
        leaveCopy(state, *doc, std::time(nullptr));
        gt::Window win;
        win.w->enableRecovery(state.path().toStdString(), 50);
        win.ui.answers = {IDNO};
        win.w->start({});
        QCOMPARE(win.ui.messages.size(), size_t(1));
        QVERIFY(copies(state).isEmpty());
        QCOMPARE(win.doc().YScalemax, 1000.0f);
        QVERIFY(!win.doc().modified);
    }

    // A copy cut short, or with a head that is not one: set aside with a message, nothing loaded.
    void damagedCopyIsSetAside() {
        for (int damage = 0; damage < 3; ++damage) {
            QTemporaryDir state;
            auto doc = std::make_unique<zl::Document>();
            zl::resetDocument(*doc);
            doc->YScalemax = 55;
            leaveCopy(state, *doc, std::time(nullptr));
            const QString path = state.filePath(copies(state).at(0));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            if (damage == 0) bytes.chop(200);                                    // cut inside the graph file
            if (damage == 1) bytes.replace("bytes ", "bytes 1");                 // a length that does not fit
            if (damage == 2) bytes = bytes.mid(bytes.indexOf("ZEP GRAPH DATA")); // no head
            f.resize(0);
            f.write(bytes);
            f.close();
            gt::Window win;
            win.w->enableRecovery(state.path().toStdString(), 50);
            win.ui.answers = {IDYES};
            win.w->start({});
            QCOMPARE(win.ui.messages.size(), size_t(2));
            QCOMPARE(win.ui.messages[1].text, zl::damagedCopyMessage((path + ".damaged").toStdString()));
            QCOMPARE(win.doc().YScalemax, 1000.0f);
            QVERIFY(!win.doc().modified);
            QVERIFY(copies(state).isEmpty());
            QVERIFY(QFile::exists(path + ".damaged"));
        }
    }

    // The copy of a window that is still running is not offered: its lock is held.
    void copyOfARunningWindowIsLeftAlone() {
        QTemporaryDir state;
        gt::Window first;
        first.w->enableRecovery(state.path().toStdString(), 50);
        first.doc().YScalemax = 5;
        zl::markModified(first.doc());
        first.w->recordStep();
        QTRY_COMPARE_WITH_TIMEOUT(copies(state).size(), 1, 2000);
        gt::Window second;
        second.w->enableRecovery(state.path().toStdString(), 50);
        second.w->start({});
        QVERIFY(second.ui.messages.empty());
        QCOMPARE(copies(state).size(), 1);
    }
};

ZEP_GUI_TEST(RecoveryTest)
#include "recovery_test.moc"
