/*
 * Lets the user edit the size, frame line, shape and shadow of a selected box. The constructor
 * builds the controls, fill writes a BoxSettings into them, and settings reads one back;
 * acceptForm hands what settings returns to checkBoxSettings. runBoxForm finds the selected box
 * and passes the form to runObjectForm along with the functions that load and apply the values.
 * updateEnabled ties the radius to the rounded shape and the two shadow entries to the check box.
 */
#include "box.h"

#include "entry_ascii.h"
#include "numentry.h"
#include "object_form.h"
#include "twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace zg {

namespace {

// The caption is kept untranslated, because the table is built before tr can be asked; the
// constructor translates it. y is in twips.
struct ShapeOption {
    const char* name;
    const char* caption;
    int y;
};
// The order is that of zl::BoxShape: fill uses the shape as an index here and settings casts the
// index back. The step from 960 to 1800 leaves room for the radius entry, which takes 1320 to
// 1680.
const ShapeOption kShapes[zl::kBoxShapeCount] = {
    {"Option1", QT_TRANSLATE_NOOP("zg::BoxForm", "長方形"), 240},
    {"Option2", QT_TRANSLATE_NOOP("zg::BoxForm", "楕円"), 600},
    {"Option3", QT_TRANSLATE_NOOP("zg::BoxForm", "コーナーの丸い長方形"), 960},
    {"Option4", QT_TRANSLATE_NOOP("zg::BoxForm", "２重波線（横）"), 1800},
    {"Option5", QT_TRANSLATE_NOOP("zg::BoxForm", "２重波線（縦）"), 2160},
};

constexpr int kEntryW = 1092, kEntryH = 360;
// A caption ends this far to the left of its entry.
constexpr int kCaptionGap = 60;

} // namespace

BoxForm::BoxForm(zl::UiPort& ui, QWidget* parent)
    : FormBase("Form19", tr("枠（長方形･楕円）"), 6924, 4164, parent), ui_(ui) {
    setEnterActsAsOk(true);
    // An entry at (x, y) with its caption right-aligned before it, from captionX on.
    auto entry = [this](const char* name, const QString& caption, int captionX, int x, int y, double low,
                        double high) {
        // For x = 1320 and captionX = 60 the caption is 1320 - 60 - 60 = 1200 twips wide and ends
        // at 1260.
        QLabel* l = addLabel("", caption, twips(captionX, y, x - kCaptionGap - captionX, kEntryH));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return addEntry(name, twips(x, y, kEntryW, kEntryH), low, high);
    };
    addLabel(tr("サイズ"), QPoint(720, 360));
    width_ = entry("Text1", tr("幅(mm)"), 60, 1320, 840, 0, 300);
    height_ = entry("Text2", tr("高さ(mm)"), 60, 1320, 1440, 0, 300);
    // The line width's caption is longer than the room left of its entry: it stands above it.
    addLabel(tr("線の太さ(mm)"), QPoint(1320, 2200));
    lineWidth_ = addEntry("Text3", twips(1320, 2520, kEntryW, kEntryH), 0, 99);
    for (int k = 0; k < zl::kBoxShapeCount; ++k) {
        shapes_[k] = addOption(kShapes[k].name, tr(kShapes[k].caption), QPoint(3000, kShapes[k].y));
        // From here on a toggled button calls updateEnabled, which uses radius_, shadow_, grey_
        // and shadowW_. Those are still null, so no option may be checked before they are created
        // below.
        connect(shapes_[k], &QRadioButton::toggled, this, &BoxForm::updateEnabled);
    }
    radius_ = entry("Text4", tr("コーナーの半径(mm)"), 3000, 5520, 1320, -1, 20);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The width is the difference of two converted edges, so rounding can't shift the right end,
    // which lies past the form's 6924 twips.
    rule->setGeometry(tw(2880), tw(2640) - 1, tw(6960) - tw(2880), 2);

    shadow_ = addCheck("Check3", tr("影をつける"), QPoint(3480, 2760));
    connect(shadow_, &QCheckBox::toggled, this, &BoxForm::updateEnabled);
    grey_ = entry("Text5", tr("灰色の濃さ(%)"), 3000, 5640, 3000, 0, 100);
    shadowW_ = entry("Text6", tr("影の幅 (mm)"), 3000, 5640, 3480, 0, 100);
    addOkCancel(twips(240, 3360, 1332, 372), twips(1800, 3360, 1332, 372));
}

// Disabling an entry leaves its text alone, and settings reads it all the same.
void BoxForm::updateEnabled() {
    radius_->setEnabled(shapes_[int(zl::BoxShape::Rounded)]->isChecked());
    grey_->setEnabled(shadow_->isChecked());
    shadowW_->setEnabled(shadow_->isChecked());
}

void BoxForm::fill(const zl::BoxSettings& s) {
    setEntryText(width_, s.width);
    setEntryText(height_, s.height);
    setEntryText(lineWidth_, s.lineWidth);
    shapes_[int(s.shape)]->setChecked(true);
    setEntryText(radius_, s.radius);
    shadow_->setChecked(s.shadow);
    setEntryText(grey_, s.grey);
    setEntryText(shadowW_, s.shadowWidth);
    // toggled is sent on a change only: on a new form, a box without a shadow would otherwise
    // leave the shadow entries enabled.
    updateEnabled();
}

zl::BoxSettings BoxForm::settings() const {
    zl::BoxSettings s;
    s.width = entryText(width_);
    s.height = entryText(height_);
    s.lineWidth = entryText(lineWidth_);
    // With no option checked, the shape stays as BoxSettings initialises it.
    for (int k = 0; k < zl::kBoxShapeCount; ++k)
        if (shapes_[k]->isChecked()) s.shape = zl::BoxShape(k);
    s.radius = entryText(radius_);
    s.shadow = shadow_->isChecked();
    s.grey = entryText(grey_);
    s.shadowWidth = entryText(shadowW_);
    return s;
}

bool BoxForm::acceptForm() { return zl::checkBoxSettings(settings(), ui_); }

bool runBoxForm(GraphWindow& w) {
    const int i = selectedObject(w, zl::ObjectSelection::Box, zl::isBox);
    // Zero stands for no selected box, so it can't be passed on as an object number.
    if (!i) return false;
    BoxForm form(w.ui(), &w);
    return runObjectForm(w, form, i, zl::loadBoxSettings, zl::applyBoxSettings);
}

void bindBoxCommands(GraphWindow& w) {
    w.setCommand("BoxMenu", [&w] { runBoxForm(w); });
}

} // namespace zg
