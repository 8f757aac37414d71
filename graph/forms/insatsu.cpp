#include "insatsu.h"

#include "modal.h"
#include "panel3d.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace zg {

InsatsuDialog::InsatsuDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Form11");
    setWindowTitle("グラフの印刷");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(tw(5448), tw(4380));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, windowGrey());
    setPalette(pal);
    setAutoFillBackground(true);

    auto* head = new QLabel("現在のグラフを印刷します。", this);
    head->move(tw(1080), tw(240));
    head->adjustSize();

    check1_ = new QCheckBox("重ね印刷", this);
    check1_->setObjectName("Check1");
    check1_->move(tw(1920), tw(720));
    check1_->adjustSize();

    const char* notes[] = {"次のグラフを現在のグラフと同じ用紙に重ねて印刷する時はチェックして下さい。",
                           "重ね印刷の最後のグラフではチェックしないで下さい。",
                           "通常の印刷ではチェックしないで下さい。",
                           "[プリンタの設定]で用紙の方向とサイズが正しいことを確認して下さい。"};
    int y = tw(1140);
    for (const char* n : notes) {
        auto* l = new QLabel(QString::fromUtf8(n), this);
        l->setFont(faceFont("ＭＳ 明朝", 9.6));
        l->setWordWrap(true);
        l->setFixedWidth(tw(5448 - 720 - 300));
        l->move(tw(720), y);
        l->adjustSize();
        y += l->height() + tw(60);
    }

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    ok->setGeometry(twRect(1440, 3600, 1092, 372));
    ok->setDefault(true);
    auto* cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(twRect(2760, 3600, 1092, 372));
    connect(ok, &QPushButton::clicked, this,
            [this] { done(check1_->isChecked() ? zl::kPrintOverlay : zl::kPrintPage); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(zl::kPrintCancel); });
}

zl::PrintResult InsatsuDialog::ask() {
    // The box starts cleared every time, also after an overlay print.
    check1_->setChecked(false);
    const auto r = zl::PrintResult(runModal(*this));
    check1_->setChecked(false);
    return r;
}

} // namespace zg
