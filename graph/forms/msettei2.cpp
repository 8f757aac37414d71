/*
 * Edits the ticks and scale of several axes through a single set of controls. t_ holds the values
 * of all the axes, and t_.shownImage tells which one the controls stand for: takeControls() stores
 * them under that axis, loadControls() fills them from it. A change of axis must therefore store,
 * then set shownImage, then load, or one axis's entries would be written to another. The partial
 * magnification's form and the checks on OK work on t_ too, after the controls are stored.
 * runMsettei2Form() opens the form on values made from the axis settings and commits them on OK.
 */
#include "msettei2.h"

#include "axis_pictures.h"
#include "bubun.h"
#include "entry_ascii.h"
#include "modal.h"
#include "numentry.h"
#include "twips.h"
#include "ui_language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zg {

namespace {

constexpr double kLimit = zl::kEntryLimit;

// The sample's axes in twips inside JikuSample: a square from 420 to 2232, each axis a band of 240
// around its line.
constexpr int kLo = 420, kSide = 1812, kHi = kLo + kSide, kMid = kLo + kSide / 2, kBand = 240;
// Indexed by image number: 0, 2 and 4 lie flat at the bottom, top and middle, 1, 3 and 5 stand at
// the left, right and middle. Half a band is taken off so that the line runs through the centre:
// image 0 starts at 2232 - 120 = 2112 and ends at 2352, with its line at 2232.
const QRect kLineRects[zl::kAxisImages] = {
    {kLo, kHi - kBand / 2, kSide, kBand},  {kLo - kBand / 2, kLo, kBand, kSide},
    {kLo, kLo - kBand / 2, kSide, kBand},  {kHi - kBand / 2, kLo, kBand, kSide},
    {kLo, kMid - kBand / 2, kSide, kBand}, {kMid - kBand / 2, kLo, kBand, kSide},
};

// One choice among the options, however they are checked from the code.
template <size_t N> void exclusive(const std::array<QRadioButton*, N>& options) {
    // The group is a child of the options' own parent, so Qt deletes it along with them. A
    // QButtonGroup is exclusive by default, and checking one option unchecks the rest. The array
    // must not be empty, as its first element is read here.
    auto* group = new QButtonGroup(options[0]->parent());
    for (QRadioButton* o : options) group->addButton(o);
}

} // namespace

Msettei2Form::Msettei2Form(const zl::TickSettings& t, zl::UiPort& ui, QWidget* parent)
    : FormBase("Form8", tr("目盛りの設定"), 8472, 5472, parent), t_(t), ui_(ui) {
    addLabel(tr("設定する座標軸をクリックして下さい"), QPoint(120, 120));

    auto* sample = new QFrame(this);
    sample->setObjectName("JikuSample");
    sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sample->setGeometry(twRect(120, 480, 2652, 2652));
    QPalette white = sample->palette();
    white.setColor(QPalette::Window, Qt::white);
    sample->setPalette(white);
    // A plain child widget does not fill its own background, so the white of the palette would not
    // show without this.
    sample->setAutoFillBackground(true);
    for (int i = 0; i < zl::kAxisImages; ++i) {
        auto* line = new AxisSampleLine(zl::imageIsXAxis(i), sample);
        line->setObjectName(QString("JikuImage%1").arg(i));
        const QRect& r = kLineRects[i];
        line->setGeometry(twRect(r.x(), r.y(), r.width(), r.height()));
        // i is captured by value, so each line keeps its own number after the loop has ended.
        line->onClick = [this, i] { showAxis(i); };
        // Lines that the kind does not offer are created but hidden: they cannot be clicked, and
        // lines_ has no null for loadControls() to trip over.
        line->setVisible(zl::axisImageOffered(t_.kind, i));
        lines_[size_t(i)] = line;
    }

    QGroupBox* range = addGroup(tr("目盛りを描ける範囲"), twips(2880, 420, 5472, 660));
    // These labels and the two pairs of entries below lie over one another. loadControls() shows
    // just one of the three sets at a time.
    logicLabel1_ = addLabel("LogicLabel1", QString(), twips(120, 300, 1100, 300), range);
    logicLabel2_ = addLabel("LogicLabel2", QString(), twips(1590, 300, 1100, 300), range);
    addLabel(tr("～"), QPoint(1290, 330), range);
    sxMin_ = addEntry("SXlogicTxt1", twips(120, 270, 1100, 330), -kLimit, kLimit, range);
    sxMax_ = addEntry("SXlogicTxt2", twips(1590, 270, 1100, 330), -kLimit, kLimit, range);
    syMin_ = addEntry("SYlogicTxt1", twips(120, 270, 1100, 330), -kLimit, kLimit, range);
    syMax_ = addEntry("SYlogicTxt2", twips(1590, 270, 1100, 330), -kLimit, kLimit, range);

    // QT_TR_NOOP only marks the texts for the translators; the lookup is done by tr() when the
    // loop uses them.
    const char* groupCaptions[3] = {QT_TR_NOOP("数字付き目盛り"), QT_TR_NOOP("長目盛り"),
                                    QT_TR_NOOP("短目盛り")};
    const char* letters[3] = {"N", "L", "S"};
    for (int c = 0; c < 3; ++c) {
        // Each frame is 660 high on a step of 720, which leaves gaps of 60: the tops are 1140,
        // 1860 and 2580, and the last frame ends at 3240, 60 above the direction group.
        QGroupBox* g = addGroup(tr(groupCaptions[c]), twips(2880, 1140 + c * 720, 5472, 660));
        const QByteArray l = letters[c];
        ClassControls& cc = classes_[size_t(c)];
        cc.from = addEntry(l + "MemHani1", twips(120, 270, 1100, 330), -kLimit, kLimit, g);
        addLabel(tr("～"), QPoint(1290, 330), g);
        cc.to = addEntry(l + "MemHani2", twips(1590, 270, 1100, 330), -kLimit, kLimit, g);
        cc.pitch = addEntry(l + "MText", twips(2880, 270, 1000, 330), -kLimit, kLimit, g);
        addLabel(tr("毎"), QPoint(3945, 330), g);
        // English's "step" takes more room after its entry than the one character of Japanese.
        cc.off = addCheck(l + "MCheck", tr("打たない"), QPoint(byLanguage(4260, 4380), 315), g);
        // cc is captured by value, so the lambda has its own copy of the four pointers.
        connect(cc.off, &QCheckBox::toggled, this, [cc](bool off) {
            for (NumEntry* e : {cc.from, cc.to, cc.pitch}) e->setEnabled(!off);
        });
    }

    QGroupBox* direction = addGroup(tr("目盛りの打ち方"), twips(2880, 3300, 2700, 660));
    direction_[0] = addOption("MOption0", QString(), QPoint(150, 315), direction);
    direction_[1] = addOption("MOption1", QString(), QPoint(1400, 315), direction);
    exclusive(direction_);
    minTick_ = addCheck("MCheck1", QString(), QPoint(5760, 3350));
    maxTick_ = addCheck("MCheck2", QString(), QPoint(5760, 3660));

    // The four scales in two rows of two, so that each caption keeps clear of the next option
    // whatever the width of the face; the partial magnification's button stands beside its option.
    const char* scales[4] = {QT_TR_NOOP("通常目盛"), QT_TR_NOOP("対数目盛"), QT_TR_NOOP("逆数目盛"),
                             QT_TR_NOOP("部分拡大目盛")};
    // The option's index is the value kept in logMemori, so the order of the captions must not
    // change. Option 3 goes to 2880 + 1440 = 4320 and 4020 + 330 = 4350.
    for (int k = 0; k < 4; ++k)
        scale_[size_t(k)] = addOption(QByteArray("ScaleOption") + char('0' + k), tr(scales[k]),
                                      QPoint(2880 + (k % 2) * 1440, 4020 + (k / 2) * 330));
    exclusive(scale_);
    QPushButton* bubun = addButton("BubunButton", tr("設定"), twips(6240, 4305, 780, 372));
    connect(bubun, &QPushButton::clicked, this, &Msettei2Form::runBubun);

    position_ = addGroup(tr("軸の位置"), twips(120, 3300, 2652, 900));
    positionAxis_ = addLabel("Label11", QString(), twips(120, 420, 300, 300), position_);
    positionAxis_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addLabel(tr("軸との切片"), QPoint(420, 450), position_);
    // Both crossing entries have the same place; loadControls() shows the one that suits the axis.
    crossX_ = addEntry("JikuIchiTextX", twips(1500, 390, 1000, 330), -kLimit, kLimit, position_);
    crossY_ = addEntry("JikuIchiTextY", twips(1500, 390, 1000, 330), -kLimit, kLimit, position_);

    addOkCancel(twips(5640, 4860, 1250, 372), twips(7020, 4860, 1250, 372));

    // These six texts belong to the form as a whole and not to one axis, so they are set once
    // here. loadControls() only shows or hides their entries.
    setEntryText(sxMin_, t_.sxMin);
    setEntryText(sxMax_, t_.sxMax);
    setEntryText(syMin_, t_.syMin);
    setEntryText(syMax_, t_.syMax);
    setEntryText(crossX_, t_.crossX);
    setEntryText(crossY_, t_.crossY);
    loadControls();
}

void Msettei2Form::takeControls() {
    const int image = t_.shownImage;
    // a refers into t_, so the assignments below change the stored axis directly. shownImage must
    // still be the one the controls were last loaded for.
    zl::AxisTicks& a = t_.axes[size_t(zl::axisOfImage(image))];
    for (size_t c = 0; c < classes_.size(); ++c) {
        a.classes[c].from = entryText(classes_[c].from);
        a.classes[c].to = entryText(classes_[c].to);
        a.classes[c].pitch = entryText(classes_[c].pitch);
        a.classes[c].off = classes_[c].off->isChecked();
    }
    a.memType = direction_[1]->isChecked() ? 1 : 0;
    a.minTick = minTick_->isChecked();
    a.maxTick = maxTick_->isChecked();
    // If no option is checked, the old logMemori stays.
    for (int k = 0; k < 4; ++k)
        if (scale_[size_t(k)]->isChecked()) a.logMemori = int16_t(k);
    // Hidden entries keep their text, so all six can be read whichever axis is shown.
    t_.sxMin = entryText(sxMin_);
    t_.sxMax = entryText(sxMax_);
    t_.syMin = entryText(syMin_);
    t_.syMax = entryText(syMax_);
    t_.crossX = entryText(crossX_);
    t_.crossY = entryText(crossY_);
}

void Msettei2Form::loadControls() {
    const int image = t_.shownImage;
    const bool x = zl::imageIsXAxis(image);
    for (int i = 0; i < zl::kAxisImages; ++i) lines_[size_t(i)]->setMarked(i == image);

    // Only images 2 and 3, the top and right axes, have a range that is typed here. The others
    // show the X or Y range as labels, which takeControls() never reads back.
    const bool sx = image == 2, sy = image == 3;
    sxMin_->setVisible(sx);
    sxMax_->setVisible(sx);
    syMin_->setVisible(sy);
    syMax_->setVisible(sy);
    logicLabel1_->setVisible(!sx && !sy);
    logicLabel2_->setVisible(!sx && !sy);
    logicLabel1_->setText(QString::fromStdString(x ? t_.xMin : t_.yMin));
    logicLabel2_->setText(QString::fromStdString(x ? t_.xMax : t_.yMax));

    const zl::AxisTicks& a = t_.axes[size_t(zl::axisOfImage(image))];
    for (size_t c = 0; c < classes_.size(); ++c) {
        setEntryText(classes_[c].from, a.classes[c].from);
        setEntryText(classes_[c].to, a.classes[c].to);
        setEntryText(classes_[c].pitch, a.classes[c].pitch);
        classes_[c].off->setChecked(a.classes[c].off);
        // The entries are set here as well because toggled is not emitted when the box already has
        // the value given to setChecked().
        for (NumEntry* e : {classes_[c].from, classes_[c].to, classes_[c].pitch})
            e->setEnabled(!a.classes[c].off);
    }
    direction_[0]->setText(x ? tr("上向き") : tr("右向き"));
    direction_[1]->setText(x ? tr("下向き") : tr("左向き"));
    // Any memType other than 1 counts as 0.
    direction_[a.memType == 1 ? 1 : 0]->setChecked(true);
    minTick_->setText(x ? tr("左端に目盛りを打つ") : tr("下端に目盛りを打つ"));
    maxTick_->setText(x ? tr("右端に目盛りを打つ") : tr("上端に目盛りを打つ"));
    minTick_->setChecked(a.minTick);
    maxTick_->setChecked(a.maxTick);
    // The captions have just changed with the axis, and no layout refits the buttons, so a longer
    // text could be cut off. The casts give the braced list a single type, which radio buttons and
    // check boxes together would not have.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(direction_[0]), static_cast<QAbstractButton*>(direction_[1]),
          static_cast<QAbstractButton*>(minTick_), static_cast<QAbstractButton*>(maxTick_)})
        b->adjustSize();
    // A value outside 0..3 selects option 0, since it would index past scale_; the next
    // takeControls() then stores 0 in its place.
    scale_[size_t(a.logMemori >= 0 && a.logMemori <= 3 ? a.logMemori : 0)]->setChecked(true);

    // A Y axis stands where it meets the X axis, an X axis where it meets the Y axis.
    position_->setVisible(zl::axisPositionShown(t_.kind, image));
    positionAxis_->setText(x ? tr("Ｙ") : tr("Ｘ"));
    crossX_->setVisible(!x);
    crossY_->setVisible(x);
}

zl::TickSettings Msettei2Form::value() {
    takeControls();
    return t_;
}

void Msettei2Form::showAxis(int image) {
    // The number is tested before anything is stored, because shownImage later picks the axis to
    // read and write. A click on the axis already shown just stores and reloads the same values.
    if (image < 0 || image >= zl::kAxisImages) return;
    takeControls();
    t_.shownImage = image;
    loadControls();
}

void Msettei2Form::runBubun() {
    takeControls();
    // openBubun() reads t_, so what was typed must be stored first. b is applied only if its form
    // returns true.
    zl::BubunSettings b = zl::openBubun(t_, t_.shownImage);
    if (runBubunForm(this, b, ui_)) zl::applyBubun(t_, b);
}

bool Msettei2Form::acceptForm() {
    takeControls();
    // The check can point shownImage at another axis. Without the reload after a failure, the
    // controls would still hold the previous axis, and the next takeControls() would write them
    // over the wrong one.
    if (zl::checkTickSettings(t_, ui_)) return true;
    loadControls(); // the offending axis
    return false;
}

bool runMsettei2Form(QWidget* parent, zl::AxisSettings& s, zl::UiPort& ui) {
    Msettei2Form form(zl::openTickSettings(s), ui, parent);
    if (runModal(form) != QDialog::Accepted) {
        // The values are dropped; the axis last clicked is shown again next time.
        s.ticks.shownImage = form.shownAxis();
        return false;
    }
    zl::commitTickSettings(s, form.value());
    return true;
}

} // namespace zg
