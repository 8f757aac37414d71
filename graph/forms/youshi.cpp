/*
 * Edits paper size, orientation, margins and axis lengths, and stores them in the document on OK.
 * The widgets hold the working values: each change of paper, orientation or standard values reads
 * them all with settings(), lets a library function adjust the struct, and writes everything back
 * with fill. fill also resets the limits of the entries, so these follow the paper. The document
 * is only read while the form is open.
 */
#include "youshi.h"

#include "entry_ascii.h"
#include "graphwin.h"
#include "modal.h"
#include "numentry.h"
#include "twips.h"
#include "ui_language.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zg {

namespace {

// The two rows of a frame: caption, entry and "mm".
constexpr int kRowTop[2] = {420, 960};
constexpr int kRowHeight = 372;
// Place of an entry within its row; addRow shifts it down by the row's top, so only x, width and
// height count here.
constexpr QRect kEntryTwips(840, 0, 1200, kRowHeight);

} // namespace

YoushiForm::YoushiForm(const zl::PaperSettings& s, const zl::Document& doc, QWidget* parent)
    : FormBase("Form3", tr("用紙設定"), 5532, 3552, parent), doc_(doc) {
    addLabel("Label9", tr("用紙サイズ"), twips(4080, 240, 1400, 300));
    ptype_ = new QComboBox(this);
    ptype_->setObjectName("ptype");
    // The position in the list is the paper number that settings() stores and fill selects, so the
    // order of kPaperNames matters.
    for (const char* name : zl::kPaperNames) ptype_->addItem(QString::fromUtf8(name));
    ptype_->setGeometry(twRect(3960, 600, 1452, 360));
    // A4 stands chosen until the document's paper is shown.
    ptype_->setCurrentIndex(1);

    // "Landscape" needs more room than "横置き" before the form's edge.
    yokooki_ = addOption("Yokooki", tr("横置き"), QPoint(byLanguage(4320, 4020), 1200));
    tateoki_ = addOption("Tateoki", tr("縦置き"), QPoint(byLanguage(4320, 4020), 1560));
    auto* orientation = new QButtonGroup(this);
    // The ids are the orientation values themselves: 0 for landscape, 1 for portrait, as
    // settings() and fill use them.
    orientation->addButton(yokooki_, 0);
    orientation->addButton(tateoki_, 1);

    QGroupBox* margins = addGroup(tr("余白"), twips(120, 120, 3732, 1572));
    margins->setObjectName("Frame3D1");
    lyohaku_ = addRow(margins, 0, tr("左"), "Lyohaku");
    uyohaku_ = addRow(margins, 1, tr("下"), "Uyohaku");
    QPushButton* yohakuB = addButton("YohakuB", tr("標準"), twips(2640, 960, 900, kRowHeight), margins);

    QGroupBox* axes = addGroup(tr("軸の長さ"), twips(120, 1800, 3732, 1572));
    axes->setObjectName("Frame3D2");
    xjiku_ = addRow(axes, 0, tr("Ｘ軸"), "Xjiku");
    yjiku_ = addRow(axes, 1, tr("Ｙ軸"), "Yjiku");
    QPushButton* jikuB = addButton("JikuB", tr("標準"), twips(2640, 960, 900, kRowHeight), axes);

    addOkCancel(twips(4320, 2280, 1092, 492), twips(4320, 2880, 1092, 492), "OK", "canecel");

    connect(ptype_, &QComboBox::currentIndexChanged, this, &YoushiForm::paperChosen);
    connect(orientation, &QButtonGroup::idClicked, this, [this](int id) { orientationChosen(int16_t(id)); });
    // Starts from what the entries hold now, so values typed elsewhere in the form survive when
    // only the margins are replaced. The axis button below works the same way.
    connect(yohakuB, &QPushButton::clicked, this, [this] {
        zl::PaperSettings v = settings();
        zl::setStandardMargins(v);
        fill(v);
    });
    connect(jikuB, &QPushButton::clicked, this, [this] {
        zl::PaperSettings v = settings();
        zl::setStandardAxisLengths(v);
        fill(v);
    });
    // Comes last, since it needs all widgets and gives the entries their real limits.
    fill(s);
}

NumEntry* YoushiForm::addRow(QGroupBox* frame, int row, const QString& caption, const char* name) {
    const int y = kRowTop[row];
    // English captions ("Bottom") start nearer the frame's edge, to have room before the entry.
    addLabel("", caption, twips(byLanguage(240, 120), y, byLanguage(540, 700), kRowHeight), frame);
    // The limits 0 and 0 are only a start; fill sets the paper's width or height before the form
    // is shown.
    NumEntry* e = addEntry(name, kEntryTwips.translated(0, y), 0, 0, frame);
    addLabel("", tr("mm"), twips(2100, y, 420, kRowHeight), frame);
    return e;
}

zl::PaperSettings YoushiForm::settings() const {
    zl::PaperSettings s;
    s.paper = int16_t(ptype_->currentIndex());
    s.orientation = tateoki_->isChecked() ? 1 : 0;
    s.left = entryText(lyohaku_);
    s.bottom = entryText(uyohaku_);
    s.xAxis = entryText(xjiku_);
    s.yAxis = entryText(yjiku_);
    return s;
}

void YoushiForm::fill(const zl::PaperSettings& s) {
    // setCurrentIndex also sends currentIndexChanged when called from code. Without this flag
    // paperChosen would run in the middle of filling, read entries that still hold old values and
    // call fill again.
    filling_ = true;
    ptype_->setCurrentIndex(s.paper);
    (s.orientation == 1 ? tateoki_ : yokooki_)->setChecked(true);
    // What may be typed stays within the paper chosen.
    const zl::PaperSize p = zl::paperOf(s);
    lyohaku_->setBounds(0, p.width);
    xjiku_->setBounds(0, p.width);
    uyohaku_->setBounds(0, p.height);
    yjiku_->setBounds(0, p.height);
    setEntryText(lyohaku_, s.left);
    setEntryText(uyohaku_, s.bottom);
    setEntryText(xjiku_, s.xAxis);
    setEntryText(yjiku_, s.yAxis);
    filling_ = false;
}

// The box has already changed when this runs, so settings() returns the new paper together with
// the old margins and axis lengths, which choosePaperSize then works on.
void YoushiForm::paperChosen(int index) {
    if (filling_) return;
    zl::PaperSettings s = settings();
    zl::choosePaperSize(s, int16_t(index));
    fill(s);
}

// Needs no filling_ test: idClicked is sent for the user's clicks and not for the setChecked in
// fill.
void YoushiForm::orientationChosen(int16_t orientation) {
    zl::PaperSettings s = settings();
    zl::choosePaperOrientation(s, doc_, orientation);
    fill(s);
}

bool runYoushiForm(GraphWindow& w) {
    zl::Document& doc = w.document();
    // The form gets loaded values plus a reference to the document, which therefore must outlive
    // it.
    YoushiForm form(zl::loadPaperSettings(doc), doc, &w);
    if (runModal(form) != QDialog::Accepted) return false;
    zl::applyPaperSettings(form.settings(), doc);
    // The canvas shows the page in the new paper's proportion.
    w.redraw();
    return true;
}

void bindYoushiCommands(GraphWindow& w) {
    w.setCommand("Yousi", [&w] { runYoushiForm(w); });
}

} // namespace zg
