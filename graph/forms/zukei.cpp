/*
 * Edits the size and frame of the selected figure. Scale, width and height depend on each other,
 * so every new value, typed or stepped, goes through take, which recomputes s_.size and rewrites
 * all three entries. The frame's tick and line width stay in their widgets until settings()
 * gathers them. OK first takes values still waiting in an entry, then checks the whole set.
 */
#include "zukei.h"

#include "entry_ascii.h"
#include "model/number_entry_rule.h"
#include "object_form.h"
#include "spinbutton.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace zg {

namespace {

// The entries of this form take any text (its value is the numeric prefix) and select it on focus.
class FreeEntry : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // A click would place the caret after the focus arrives: select once it has.
        QTimer::singleShot(0, this, [this] {
            // By the time the timer fires the focus may have moved on, and then nothing should be
            // selected here. Passing this as context drops the call if the entry is destroyed
            // first.
            if (hasFocus()) selectAll();
        });
        selectAll();
    }
};

// Object names, caption and top edge in twips of one size row. The index in kRows is cast to
// FigureEntry, so the rows must stay in that enum's order.
struct SizeRow {
    const char* entry;
    const char* spin;
    const char* caption;
    int y;
};
const SizeRow kRows[3] = {
    {"Text1", "Spin1", QT_TRANSLATE_NOOP("zg::ZukeiForm", "倍率（％）"), 1320},
    {"Text2", "Spin2", QT_TRANSLATE_NOOP("zg::ZukeiForm", "幅 (mm)"), 1920},
    {"Text3", "Spin3", QT_TRANSLATE_NOOP("zg::ZukeiForm", "高さ (mm)"), 2520},
};

} // namespace

ZukeiForm::ZukeiForm(zl::UiPort& ui, QWidget* parent)
    : FormBase("Form17", tr("図形の設定"), 6924, 4656, parent), ui_(ui) {
    addLabel(tr("現在選択されている図形の設定をします。"), QPoint(720, 240));
    addLabel(tr("サイズ"), QPoint(1080, 840));
    for (int k = 0; k < 3; ++k) {
        const SizeRow& r = kRows[k];
        const auto entry = zl::FigureEntry(k);
        QLabel* caption = addLabel("", tr(r.caption), twips(240, r.y, 1500, 492));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* e = new FreeEntry(this);
        e->setObjectName(r.entry);
        e->setGeometry(twRect(1800, r.y, 972, 492));
        sizes_[k] = e;
        // Enter or leaving the entry takes its value; Enter then also runs OK.
        connect(e, &QLineEdit::editingFinished, this, [this, e, entry] {
            // Only typed text is taken. Merely passing through an entry must not recompute the
            // size from the text it displays.
            if (e->isModified()) take(entry, zl::entryValue(entryText(e)));
        });
        connect(e, &QLineEdit::returnPressed, this, [this, e, entry] {
            // Qt sends returnPressed before editingFinished, so Enter has to take the value itself
            // before OK runs.
            take(entry, zl::entryValue(entryText(e)));
            clickOk();
        });
        auto* spin = new SpinButton(this);
        spin->setObjectName(r.spin);
        spin->setGeometry(twRect(2880, r.y, 252, 492));
        spins_[k] = spin;
        // Steps from the text now in the entry, not from s_, so a number typed but not yet taken
        // is the one stepped. The lambda is copied into both connections because it ends with this
        // pass of the loop.
        auto step = [this, e, entry](bool up) {
            take(entry, zl::spinFigureValue(entry, zl::entryValue(entryText(e)), up));
        };
        connect(spin, &SpinButton::upClicked, this, [step] { step(true); });
        connect(spin, &SpinButton::downClicked, this, [step] { step(false); });
    }
    framed_ = addCheck("Check1", tr("枠を描く"), QPoint(4440, 840));
    connect(framed_, &QCheckBox::toggled, this, &ZukeiForm::frameTicked);
    addLabel(tr("枠線の太さ(mm)"), QPoint(4440, 1440));
    frameWidth_ = new FreeEntry(this);
    frameWidth_->setObjectName("Text4");
    frameWidth_->setGeometry(twRect(4440, 1800, 972, 492));
    // No take is needed here: settings() reads the line width straight from its entry.
    connect(frameWidth_, &QLineEdit::returnPressed, this, &FormBase::clickOk);
    genkei_ = addLabel("Genkei", "", twips(480, 3240, 5292, 372));
    addOkCancel(twips(1440, 3960, 1692, 492), twips(3600, 3960, 1692, 492));
}

void ZukeiForm::take(zl::FigureEntry entry, double value) {
    s_.size = zl::coupleFigureSize(s_.frame, entry, value, s_.size);
    showSize();
}

void ZukeiForm::showSize() {
    for (int k = 0; k < 3; ++k) setEntryText(sizes_[k], zl::figureEntryText(s_.size, zl::FigureEntry(k)));
}

// Runs when the user changes the tick. Switching on passes the present width text through
// frameWidthOnTick; switching off only disables the entry and keeps its text.
void ZukeiForm::frameTicked(bool on) {
    frameWidth_->setEnabled(on);
    if (on) setEntryText(frameWidth_, zl::frameWidthOnTick(entryText(frameWidth_)));
}

void ZukeiForm::fill(const zl::ZukeiSettings& s) {
    s_ = s;
    showSize();
    genkei_->setText(QString::fromStdString(zl::unscaledSizeText(s.frame)));
    setEntryText(frameWidth_, s.frameWidth);
    {
        // Without the blocker setChecked could run frameTicked, which would rewrite the width text
        // just filled in. The entry is therefore enabled or disabled by hand below.
        const QSignalBlocker block(framed_);
        framed_->setChecked(s.framed);
    }
    frameWidth_->setEnabled(s.framed);
}

zl::ZukeiSettings ZukeiForm::settings() const {
    // Starting from s_ carries along the size and the unscaled frame, which are not read from
    // widgets here.
    zl::ZukeiSettings s = s_;
    s.framed = framed_->isChecked();
    s.frameWidth = entryText(frameWidth_);
    return s;
}

// Runs on OK. isModified picks out the entries the user has typed into, and the check then sees
// the coupled sizes.
bool ZukeiForm::acceptForm() {
    // A value typed but not yet taken (OK clicked straight from the entry) is taken first.
    for (int k = 0; k < 3; ++k)
        if (sizes_[k]->isModified()) take(zl::FigureEntry(k), zl::entryValue(entryText(sizes_[k])));
    return zl::checkZukeiSettings(settings(), ui_);
}

bool runZukeiForm(GraphWindow& w) {
    const int i = selectedObject(w, zl::ObjectSelection::Figure, zl::isFigure);
    // An index of 0 means that no figure is selected, so no form opens.
    if (!i) return false;
    ZukeiForm form(w.ui(), &w);
    return runObjectForm(w, form, i, zl::loadZukeiSettings, zl::applyZukeiSettings);
}

void bindZukeiCommands(GraphWindow& w) {
    w.setCommand("ZukeiMetaMenu", [&w] { runZukeiForm(w); });
}

} // namespace zg
