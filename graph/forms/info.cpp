/*
 * Shows the about box: fixed texts and the program icon in a sunken panel, with one button that
 * closes it. The box is built anew for each command and returns no result that the caller uses.
 */
#include "info.h"

#include "app_icon.h"
#include "graphwin.h"
#include "modal.h"
#include "panel3d.h"
#include "twips.h"
#include "ui_language.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace zg {

InfoForm::InfoForm(QWidget* parent) : FormBase("Form10", tr("Zep-Graph について"), 5580, 4656, parent) {
    auto* panel = new Panel3D(this, Panel3D::Bevel::Inset, 1);
    panel->setObjectName("Panel3D1");
    panel->setGeometry(twRect(240, 240, 5100, 3300));

    auto* icon = new QLabel(panel);
    icon->setObjectName("Image1");
    icon->setPixmap(applicationIcon());
    icon->setGeometry(twRect(240, 240, 480, 480));

    // Positions are in twips relative to the panel, not to the form. adjustSize() comes after
    // setFont() because the label's size depends on the font.
    auto text = [panel](const char* name, const QString& s, int x, int y, const char* face, double pt) {
        auto* l = new QLabel(s, panel);
        l->setObjectName(name);
        l->setFont(interfaceFont(face, pt));
        l->move(tw(x), tw(y));
        l->adjustSize();
        return l;
    };
    text("Label1", "Zep-Graph", 960, 200, "Times New Roman", 20);
    text("Label2", "Ver. 2.0", 960, 780, "Times New Roman", 12);
    text("Label3", tr("論文やレポートのためのグラフ作成プログラム"), 240, 1320, "ＭＳ 明朝", 9);
    text("Label4", tr("データの読み込みから印刷まで"), 240, 1620, "ＭＳ 明朝", 9);
    // qVersion() gives the Qt version the program is running with, which can differ from the one
    // it was built against.
    text("Label5", tr("Linux 版 (Qt %1)").arg(QString::fromLatin1(qVersion())), 240, 2160, "ＭＳ ゴシック",
         9);
    text("Label6", tr("Zep-Graph 開発グループ"), 240, 2460, "ＭＳ ゴシック", 9);

    QPushButton* ok = addButton("OKButton", tr("OK"), twips(2064, 3780, 1452, 420));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Handles both the main Enter key and the one on the keypad, whichever the user presses; other
// keys go on to the base form.
void InfoForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        accept();
        return;
    }
    FormBase::keyPressEvent(e);
}

void bindInfoCommands(GraphWindow& w) {
    w.setCommand("Information", [&w] {
        InfoForm form(&w);
        runModal(form);
    });
}

} // namespace zg
