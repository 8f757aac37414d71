/*
 * Asks how the graph is to be printed and passes the answer to the window's print command. ask()
 * reduces the dialog's outcome and its check box to one of three results: cancel, finish the page
 * or keep it open for an overlay.
 */
#include "insatsu.h"

#include "graphwin.h"
#include "modal.h"
#include "printing.h"
#include "twips.h"
#include "ui_language.h"

#include <QCheckBox>
#include <QLabel>

namespace zg {

InsatsuDialog::InsatsuDialog(QWidget* parent) : FormBase("Form11", tr("グラフの印刷"), 5448, 4380, parent) {
    addLabel(tr("現在のグラフを印刷します。"), QPoint(1080, 240));
    check1_ = addCheck("Check1", tr("重ね印刷"), QPoint(1920, 720));

    const char* notes[] = {
        QT_TR_NOOP("次のグラフを現在のグラフと同じ用紙に重ねて印刷する時はチェックして下さい。"),
        QT_TR_NOOP("重ね印刷の最後のグラフではチェックしないで下さい。"),
        QT_TR_NOOP("通常の印刷ではチェックしないで下さい。"),
        QT_TR_NOOP("[プリンタの設定]で用紙の方向とサイズが正しいことを確認して下さい。")};
    // y runs in pixels, and each note starts 60 twips below the actual bottom of the one before,
    // since the wrapped height depends on font and language.
    int y = tw(1140);
    for (const char* n : notes) {
        auto* l = new QLabel(tr(n), this);
        l->setFont(interfaceFont("ＭＳ 明朝", 9.6));
        l->setWordWrap(true);
        // The width must be fixed before adjustSize(), which works out the wrapped height from it.
        l->setFixedWidth(tw(5448 - 720 - 300));
        l->move(tw(720), y);
        l->adjustSize();
        y += l->height() + tw(60);
    }

    addOkCancel(twips(1440, 3600, 1092, 372), twips(2760, 3600, 1092, 372), "Command1", "Command2");
}

zl::PrintResult InsatsuDialog::ask() {
    // The box starts cleared every time, also after an overlay print.
    check1_->setChecked(false);
    const bool printed = runModal(*this) == QDialog::Accepted;
    const bool overlay = check1_->isChecked();
    check1_->setChecked(false);
    if (!printed) return zl::kPrintCancel;
    return overlay ? zl::kPrintOverlay : zl::kPrintPage;
}

void bindInsatsuCommands(GraphWindow& w) {
    w.setCommand("Insatsu", [&w] {
        InsatsuDialog dlg(&w);
        // print() is called after a cancel too and receives kPrintCancel.
        w.files().print(dlg.ask(), w.printerSession());
    });
}

} // namespace zg
