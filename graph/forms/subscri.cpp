/*
 * Edits three super- and subscript values on a private copy and shows their effect at once. The
 * document's settings come in through fill; a spin click or the standard button changes s_ and
 * ends in showValues, which rewrites the value labels and hands s_ to the preview widget. The
 * document is written only after OK, from settings().
 */
#include "subscri.h"

#include "gdi.h"
#include "graphwin.h"
#include "modal.h"
#include "painter_device.h"
#include "spinbutton.h"
#include "twips.h"
#include "ui_language.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace zg {

// The preview area: the examples drawn on a DC of its own at every paint, with the form's values.
class SubscriptPicture : public QWidget {
public:
    explicit SubscriptPicture(QWidget* parent) : QWidget(parent) { setObjectName("Picture1"); }
    void setSettings(const zl::SubscriptSettings& s) {
        s_ = s;
        update();
    }
    // The preview as it is painted.
    QImage image() {
        // A new image is made for every paint. If no DC can be had for it, the area simply stays
        // white.
        QImage img(size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        const int dpi = int(std::lround(screenDpi()));
        if (HDC hdc = zp::createRasterDC(&img, dpi, dpi)) {
            preview_.draw(hdc, dpi, s_);
            DeleteDC(hdc);
        }
        return img;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image());
        p.setPen(Qt::black);
        // The border is drawn after the image, which covers the whole widget. Qt's outline reaches
        // one pixel beyond the rectangle's width and height, hence the -1: a widget 200 pixels
        // wide is outlined from x 0 to 199.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    zl::SubscriptSettings s_;
    zl::SubscriptPreview preview_;
};

namespace {

// Caption and top edge (in twips) of one value row. The index in kRows is also the row number
// given to stepSubscript and subscriptValueText, so the order must match theirs. QT_TRANSLATE_NOOP
// only marks the caption for translation; tr() in the constructor looks it up.
struct Row {
    const char* caption;
    int y;
};
const Row kRows[zl::kSubscriptRows] = {{QT_TRANSLATE_NOOP("zg::SubscriForm", "文字サイズ"), 1320},
                                       {QT_TRANSLATE_NOOP("zg::SubscriForm", "上つき位置"), 1800},
                                       {QT_TRANSLATE_NOOP("zg::SubscriForm", "下つき位置"), 2280}};

} // namespace

SubscriForm::SubscriForm(QWidget* parent) : FormBase("Form21", tr("上下つき文字の設定"), 6924, 3492, parent) {
    auto text = [this](const QString& t, int y) {
        QLabel* l = addLabel("", t, twips(480, y, 6300, 560));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    text(tr("文字列の中に上付きの文字を入れる場合は、その文字の前に＾（ハット記号)を書きます。"), 120);
    text(tr("下つきの文字を入れる場合は＿（アンダーライン）をつけます。"), 720);
    // "Example" starts nearer the edge, and the sample stands a little to the right, to keep them apart.
    addLabel(tr("例"), QPoint(byLanguage(480, 120), 1560));
    picture_ = new SubscriptPicture(this);
    picture_->setGeometry(twRect(byLanguage(840, 990), 1320, 3012, 1212));
    for (int row = 0; row < zl::kSubscriptRows; ++row) {
        const int y = kRows[row].y;
        addLabel("", tr(kRows[row].caption), twips(4080, y, 1380, 372))
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QByteArray label = QString("NumLabel(%1)").arg(row).toLatin1();
        QLabel* value = addLabel(label.constData(), "", twips(5520, y, 852, 372));
        value->setAlignment(Qt::AlignCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        values_[row] = value;
        auto* spin = new SpinButton(this);
        spin->setObjectName(QString("NumSpin(%1)").arg(row));
        spin->setGeometry(twRect(6360, y, 252, 372));
        // row is captured by value, so each button keeps its own row after the loop has moved on.
        connect(spin, &SpinButton::upClicked, this, [this, row] { step(row, true); });
        connect(spin, &SpinButton::downClicked, this, [this, row] { step(row, false); });
        spins_[row] = spin;
    }
    QPushButton* standard = addButton("DefaultButton", tr("標準値に戻す"), twips(840, 2880, 2052, 420));
    // The standard values reach only the form's copy, so Cancel still leaves the document's values
    // as they were.
    connect(standard, &QPushButton::clicked, this, [this] { fill(zl::standardSubscriptSettings()); });
    addOkCancel(twips(3720, 2880, 1332, 420), twips(5160, 2880, 1332, 420));
    // Runs last, because it writes to the labels and the picture made above.
    showValues();
}

void SubscriForm::fill(const zl::SubscriptSettings& s) {
    s_ = s;
    showValues();
}

void SubscriForm::step(int row, bool up) {
    zl::stepSubscript(s_, row, up);
    showValues();
}

void SubscriForm::showValues() {
    for (int row = 0; row < zl::kSubscriptRows; ++row)
        values_[row]->setText(QString::fromStdString(zl::subscriptValueText(s_, row)));
    picture_->setSettings(s_);
}

bool runSubscriForm(GraphWindow& w) {
    SubscriForm form(&w);
    zl::Document& doc = w.document();
    form.fill(zl::loadSubscriptSettings(doc));
    const bool ok = runModal(form) == QDialog::Accepted;
    if (ok) zl::applySubscriptSettings(form.settings(), doc);
    w.redraw();
    return ok;
}

void bindSubscriCommands(GraphWindow& w) {
    w.setCommand("SubscriptMenu", [&w] { runSubscriForm(w); });
}

} // namespace zg
