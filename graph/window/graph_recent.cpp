// The file menu's recent graphs, kept between runs in the settings, and files dropped on the window.
#include "draw/figures.h"
#include "graphwin.h"
#include "io/dropped_files.h"
#include "io/reading.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace zg {

namespace {

// The settings file of the program: ~/.config/zepgraph/zepgraph.conf.
QSettings programSettings() { return QSettings(QStringLiteral("zepgraph"), QStringLiteral("zepgraph")); }
const char kRecentKey[] = "recentFiles";

QStringList localFiles(const QMimeData* mime) {
    QStringList out;
    if (!mime) return out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isFile()) out << u.toLocalFile();
    return out;
}

} // namespace

void GraphWindow::loadRecent() {
    recentKept_ = true;
    std::vector<std::string> stored;
    for (const QString& p : programSettings().value(kRecentKey).toStringList())
        stored.push_back(p.toStdString());
    recent_ = zl::RecentFiles(stored);
    updateRecentMenu();
}

void GraphWindow::saveRecent() {
    if (!recentKept_) return;
    QStringList list;
    for (const std::string& p : recent_.paths()) list << QString::fromStdString(p);
    QSettings s = programSettings();
    s.setValue(kRecentKey, list);
}

void GraphWindow::graphFileUsed(const std::string& path) {
    recent_.add(path);
    saveRecent();
    updateRecentMenu();
}

// The items stand after the file menu's own commands, before the rule above the end command.
void GraphWindow::updateRecentMenu() {
    QMenu* files = menu("Files");
    QAction* before = command("Bar3");
    if (!files || !before) return;
    qDeleteAll(recentActions_);
    recentActions_.clear();
    if (recent_.paths().empty()) return;
    auto* rule = new QAction(files);
    rule->setSeparator(true);
    rule->setObjectName("RecentBar");
    files->insertAction(before, rule);
    recentActions_ << rule;
    for (size_t k = 0; k < recent_.paths().size(); ++k) {
        const QString path = QString::fromStdString(recent_.paths()[k]);
        auto* a = new QAction(QString::fromStdString(zl::recentMenuText(k, recent_.paths()[k])), files);
        a->setObjectName(QStringLiteral("RecentFile(%1)").arg(k));
        a->setStatusTip(path);
        connect(a, &QAction::triggered, this, [this, k] { openRecent(int(k)); });
        files->insertAction(before, a);
        recentActions_ << a;
    }
}

void GraphWindow::openRecent(int index) {
    if (index < 0 || size_t(index) >= recent_.paths().size()) return;
    const std::string path = recent_.paths()[size_t(index)];
    finishTextEntry();
    if (!zl::recentFileThere(recent_, path, *ui_)) {
        saveRecent();
        updateRecentMenu();
        return;
    }
    recordStep();
    files_.openNamed(path);
    recordStep();
}

void GraphWindow::openDropped(const QStringList& paths) {
    finishTextEntry();
    for (const QString& p : paths) {
        const std::string path = p.toStdString();
        recordStep();
        switch (zl::droppedKind(path)) {
        case zl::DroppedKind::Graph: files_.openNamed(path); break;
        case zl::DroppedKind::Metafile:
            if (zl::pasteFigureFile(*doc_, path, *ui_)) redraw();
            break;
        case zl::DroppedKind::Data:
            if (readDataFile_) readDataFile_(path);
            break;
        }
        recordStep();
    }
}

void GraphWindow::dragEnterEvent(QDragEnterEvent* e) {
    // Only files of this machine can be read; nothing is taken while a curve is edited.
    if (!curveEditing() && !localFiles(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void GraphWindow::dropEvent(QDropEvent* e) {
    const QStringList files = localFiles(e->mimeData());
    if (curveEditing() || files.isEmpty()) return;
    e->acceptProposedAction();
    // The drag's source waits for the drop to end; the dialogs of the files open after it.
    QMetaObject::invokeMethod(
        this, [this, files] { openDropped(files); }, Qt::QueuedConnection);
}

} // namespace zg
