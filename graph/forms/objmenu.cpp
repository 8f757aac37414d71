#include "objmenu.h"

#include "edit/object_commands.h"
#include "graphwin.h"

#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace zg {

namespace {

// The tools that create objects are there while their kind has room for one more.
void updateCreatingTools(GraphWindow& w) {
    const zl::Document& d = w.document();
    const std::pair<const char*, int> tools[] = {{"LabelButton", d.Labelkazu},
                                                 {"LineButton", d.Honsu},
                                                 {"ArrowButton", d.Honsu},
                                                 {"KigouButton", d.KigouKazu},
                                                 {"BoxButton", d.BoxKazu}};
    for (auto [name, count] : tools)
        if (auto* b = w.findChild<QToolButton*>(name)) b->setEnabled(count < zl::kMaxObjects);
}

// Ends a step of the undo history around everything the canvas does: before a press, a release, a
// double click or a key reaches it, and once it has handled them.
class CanvasSteps : public QObject {
public:
    explicit CanvasSteps(GraphWindow& w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            w_.recordStep();
            QTimer::singleShot(0, &w_, [w = &w_] { w->recordStep(); });
            break;
        default: break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    GraphWindow& w_;
};

} // namespace

void bindObjmenuCommands(GraphWindow& w) {
    for (const std::string& name : zl::objectCommandNames()) {
        w.setCommand(QString::fromStdString(name), [&w, name] {
            zl::ObjectSelection sel = w.selection();
            if (!zl::runObjectCommand(w.document(), sel, name)) return;
            // The selection follows a copy, is gone with a deleted object, and the toolbar's bold and
            // italic buttons show the label's new style.
            w.setSelection(sel);
            updateCreatingTools(w);
            w.redraw();
        });
    }
    w.setCommand("Undo", [&w] { w.undo(); });
    w.setCommand("Redo", [&w] { w.redo(); });
    if (QMenu* edit = w.menu("Hensyu"))
        QObject::connect(edit, &QMenu::aboutToShow, &w, [&w] { w.recordStep(); });
    if (w.canvas()) w.canvas()->installEventFilter(new CanvasSteps(w));
}

} // namespace zg
