/*
 * Builds the frameless start-up window from two panels, a logo and three labels, and can hide it
 * when a dialog appears. The pieces are placed in twips, and the outer panel must have its
 * geometry before the window takes its size from it. The event filter works only once
 * stepAsideForDialogs() has been called.
 */
#include "saisho.h"

#include "app_icon.h"
#include "icons.h"
#include "panel3d.h"
#include "twips.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace zg {
namespace {

// The logo drawn straight on the outer panel.
class Logo : public QWidget {
public:
    explicit Logo(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // An inch has 1440 twips, so the factor is pixels per twip: at 96 dpi it is 96 / 1440, one
        // pixel for 15 twips.
        paintLogo(p, screenDpi() / 1440.0);
    }
};

} // namespace

SaishoWindow::SaishoWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Form0");
    setWindowTitle("Zep-Graph");
    setWindowIcon(applicationIcons());
    // The window takes the size of its outer panel, which fills it.
    auto* outer = new Panel3D(this, Panel3D::Bevel::Raised, 2);
    outer->setObjectName("Panel3D1");
    outer->setGeometry(twRect(0, 0, 5700, 2208));
    setFixedSize(outer->size());
    move(tw(2124), tw(2676));

    auto* banner = new Panel3D(outer, Panel3D::Bevel::Inset, 2);
    banner->setObjectName("Panel3D2");
    banner->setGeometry(twRect(2160, 324, 2772, 732));
    banner->setFont(faceFont("Times New Roman", 24.6));
    banner->setCaption("Zep-Graph");

    auto* logo = new Logo(outer);
    logo->setObjectName("Logo");
    logo->setGeometry(twRect(0, 0, 2000, 2000));

    auto text = [outer](const char* name, const QString& s, int x, int y, double pt) {
        auto* l = new QLabel(s, outer);
        l->setObjectName(name);
        l->setFont(faceFont("Times New Roman", pt));
        l->move(tw(x), tw(y));
        l->adjustSize();
        return l;
    };
    text("Label1", "Ver. 2.0", 3720, 1080, 15);
    text("Label2", tr("Graphs for papers and reports, from data to print"), 2040, 1560, 9);
    text("Label3", tr("Linux edition on Qt 6"), 2040, 1800, 9);
}

// A filter on the application object sees the events of the other widgets too, so dialogs need not
// be known here.
void SaishoWindow::stepAsideForDialogs() { qApp->installEventFilter(this); }

bool SaishoWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Show && watched != this) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A dialog embedded in another window does not count. The event is passed on below, so the
        // dialog still opens as usual.
        if (dialog && dialog->isWindow() && isVisible()) hide();
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace zg
