// The window never waits on a name that is not a regular file: opening, saving, reading data and
// printing into a FIFO (made in a temporary directory, with nobody at its other end) are refused with
// the message before anything is opened for good, and the document stays as it was. A watchdog opens
// the other end of the FIFO when the window has waited too long, so that a fault fails the test
// instead of hanging it.
#include "gui_test.h"
#include "model/file_io.h"
#include "printing.h"
#include "window_fixture.h"

#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Opens both ends of the FIFO after a while unless told to stop first: whatever waits on it then
// goes on, and the test knows that it waited.
class Watchdog {
public:
    explicit Watchdog(std::string fifo) : fifo_(std::move(fifo)) {
        thread_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_);
            if (cv_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
            fired_ = true;
            // Opened for reading and writing, a FIFO never blocks; a writer waiting for a reader goes on.
            int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
            char buf[4096];
            if (fd >= 0) {
                ::usleep(200000);
                while (::read(fd, buf, sizeof buf) > 0) {
                }
                ::close(fd);
            }
        });
    }
    // True when the window had to be set free.
    bool stop() {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
        return fired_;
    }

private:
    std::string fifo_;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
};

struct Case {
    const char* what;
    zl::FileAccess access;
    // Runs the command onto the FIFO; the graph g.zep is open and modified.
    std::function<void(gt::Window&, const std::string& fifo, const std::string& graph)> run;
};

} // namespace

class SpecialFilesTest : public QObject {
    Q_OBJECT
private slots:
    void fifoIsRefusedBeforeItCanBlock() {
        const Case cases[] = {
            {"open", zl::FileAccess::Read,
             [](gt::Window& win, const std::string& fifo, const std::string&) {
                 win.ui.openAnswers = {fifo};
                 win.ui.answers = {IDNO}; // the changes are not saved first
                 win.w->run("FileOpen");
             }},
            {"template", zl::FileAccess::Read,
             [](gt::Window& win, const std::string& fifo, const std::string&) {
                 win.ui.openAnswers = {fifo};
                 win.ui.answers = {IDNO};
                 win.w->run("TemplateLoad");
             }},
            {"data", zl::FileAccess::Read,
             [](gt::Window& win, const std::string& fifo, const std::string&) {
                 win.ui.openAnswers = {fifo};
                 win.w->run("DataFile");
             }},
            // The name of the open graph turned into a link to a FIFO behind the window's back.
            {"save through a link", zl::FileAccess::Write,
             [](gt::Window& win, const std::string& fifo, const std::string& graph) {
                 ::unlink(graph.c_str());
                 QCOMPARE(::symlink(fifo.c_str(), graph.c_str()), 0);
                 win.w->run("FileSaveUwagaki");
             }},
            {"save as", zl::FileAccess::Write,
             [](gt::Window& win, const std::string& fifo, const std::string&) {
                 win.ui.saveAnswers = {fifo};
                 win.ui.answers = {IDYES}; // replace what is there
                 win.w->run("FileSave");
             }},
            {"print into a file", zl::FileAccess::Write,
             [](gt::Window& win, const std::string& fifo, const std::string&) {
                 zg::PrinterSession printer(win.w.get(), win.ui, win.doc());
                 printer.printer().setOutputFormat(QPrinter::PdfFormat);
                 win.ui.saveAnswers = {fifo};
                 win.w->files().print(zl::kPrintPage, printer);
                 QVERIFY(!printer.documentOpen());
             }},
        };
        for (const Case& c : cases) {
            gt::Files files;
            const std::string graph = files.graph("g.zep", 321, 1), fifo = files.path("pipe.zep");
            QCOMPARE(::mkfifo(fifo.c_str(), 0644), 0);
            gt::Window win({graph});
            win.doc().YScalemax = 77; // an unsaved change
            zl::markModified(win.doc());
            Watchdog watchdog(fifo);
            c.run(win, fifo, graph);
            QVERIFY2(!watchdog.stop(), c.what);
            const std::string refusal = zl::fileErrorMessage(zl::kErrSpecialFile, c.access);
            QVERIFY2(std::count_if(win.ui.messages.begin(), win.ui.messages.end(),
                                   [&](const zt::ShownMessage& m) { return m.text == refusal; }) == 1,
                     c.what);
            // Nothing was read into the graph or taken as saved.
            QCOMPARE(win.doc().XScalemax, 321.0f);
            QCOMPARE(win.doc().YScalemax, 77.0f);
            QVERIFY2(win.doc().modified, c.what);
            QCOMPARE(win.doc().Nseries, int16_t(1));
            struct stat st;
            QVERIFY(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
        }
    }

    // A FIFO named on the command line is refused as well; the window starts with an empty graph.
    void fifoOnTheCommandLine() {
        gt::Files files;
        const std::string fifo = files.path("pipe.zep");
        QCOMPARE(::mkfifo(fifo.c_str(), 0644), 0);
        Watchdog watchdog(fifo);
        gt::Window win({fifo});
        QVERIFY(!watchdog.stop());
        QCOMPARE(win.ui.texts(),
                 std::vector<std::string>{zl::fileErrorMessage(zl::kErrSpecialFile, zl::FileAccess::Read)});
        QCOMPARE(win.w->windowTitle(), QString("Zep-Graph [無題]"));
    }
};

ZEP_GUI_TEST(SpecialFilesTest)
#include "special_files_test.moc"
