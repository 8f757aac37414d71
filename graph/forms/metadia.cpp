/*
 * Asks for the reduction ratio and cropping of a figure, then copies the graph to the clipboard or
 * saves it to a file. Both commands go through runMetadiaForm, which builds a new form each time
 * and fills it from the settings last accepted, held by a child object of the window. On OK the
 * form checks its entries and keeps the resulting zoom and crop options, which the command reads
 * once the form has closed.
 */
#include "metadia.h"

#include "entry_ascii.h"
#include "graphwin.h"
#include "modal.h"
#include "numentry.h"
#include "twips.h"
#include "ui_language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace zg {

namespace {

struct OptionLayout {
    const char* name;
    const char* caption;
    zl::ZoomOption option;
};
// The index k is shared by this table, options_ and the button ids of the group. The last row must
// stay the free ratio, because the constructor places the percent field beside row 3.
const OptionLayout kOptions[4] = {
    {"OP100", QT_TRANSLATE_NOOP("zg::MetadiaForm", "100%"), zl::ZoomOption::Percent100},
    {"OP50", QT_TRANSLATE_NOOP("zg::MetadiaForm", "50%"), zl::ZoomOption::Percent50},
    {"OP25", QT_TRANSLATE_NOOP("zg::MetadiaForm", "25%"), zl::ZoomOption::Percent25},
    {"OPother", QT_TRANSLATE_NOOP("zg::MetadiaForm", "その他"), zl::ZoomOption::Other},
};
// In twips: row k lies at 840 + k * 360, so the last one is at 1920, still above the crop box at
// 2340.
constexpr int kOptionX = 2040, kOptionTop = 840, kOptionPitch = 360;
// The crop box and its margin below the ratios, the buttons below them.
constexpr int kCropTop = 2340, kButtonTop = 2880;

// What the window keeps between two showings of the form.
class MetadiaHolder : public QObject {
public:
    explicit MetadiaHolder(QObject* parent) : QObject(parent) { setObjectName(kName); }
    // Makes the holder the first time it is asked for; as a child of the window it lives as long
    // as the window does.
    static MetadiaHolder* of(QObject& window) {
        auto* h = dynamic_cast<MetadiaHolder*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return h ? h : new MetadiaHolder(&window);
    }
    // Starts with the default settings and changes only when a form is accepted.
    zl::FigureRatioSettings accepted;

private:
    static constexpr const char* kName = "MetadiaChoice";
};

} // namespace

MetadiaForm::MetadiaForm(const zl::Document& doc, zl::UiPort& ui, QWidget* parent)
    : FormBase("Form16", tr("グラフのクリップボードへのコピー"), 5028, 3552, parent), doc_(doc), ui_(ui) {
    setEnterActsAsOk(true);
    label1_ = addLabel("Label1", "", twips(480, 120, 4092, 600));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addLabel(tr("縮小率:"), QPoint(960, kOptionTop));

    auto* group = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        const OptionLayout& o = kOptions[k];
        options_[size_t(k)] =
            addOption(o.name, tr(o.caption), QPoint(kOptionX, kOptionTop + k * kOptionPitch));
        group->addButton(options_[size_t(k)], k);
    }
    const int otherY = kOptionTop + 3 * kOptionPitch;
    text1_ = addEntry("Text1", twips(3240, otherY - 30, 720, 330), 0, 999);
    addLabel(tr("％"), QPoint(4020, otherY));
    crop_ = addCheck("CropCheck", tr("描いた範囲で切り抜く"), QPoint(480, kCropTop));
    addLabel(tr("余白(mm):"), QPoint(byLanguage(2880, 2700), kCropTop));
    cropMargin_ = addEntry("CropMargin", twips(3960, kCropTop - 30, 600, 330), 0, 50);
    addOkCancel(twips(1320, kButtonTop, 1092, 420), twips(2640, kButtonTop, 1092, 420));

    // idClicked comes from clicks alone and not from setChecked(), so fill() has to enable the
    // percent field itself.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { optionChosen(kOptions[id].option); });
    connect(crop_, &QCheckBox::toggled, cropMargin_, &QWidget::setEnabled);
    // Brings the widgets into a consistent state, even for a caller that never calls fill().
    fill(zl::FigureRatioSettings());
}

void MetadiaForm::setOutput(zl::FigureOutput out) {
    setWindowTitle(QString::fromUtf8(zl::figureOutputCaption(out)));
    label1_->setText(QString::fromUtf8(zl::figureOutputExplanation(out)));
}

void MetadiaForm::fill(const zl::FigureRatioSettings& s) {
    // An exclusive group keeps one button on; with none chosen every button goes off.
    QButtonGroup* group = options_[0]->group();
    // While the group is exclusive, unchecking its checked button has no effect, so the rule is
    // lifted for the loop and restored after it.
    group->setExclusive(false);
    for (int k = 0; k < 4; ++k) options_[size_t(k)]->setChecked(kOptions[k].option == s.option);
    group->setExclusive(true);
    setEntryText(text1_, s.other);
    text1_->setEnabled(s.option == zl::ZoomOption::Other);
    crop_->setChecked(s.crop);
    setEntryText(cropMargin_, s.cropMargin);
    // toggled is not sent when the box already had this state, so the connection alone could leave
    // the margin enabled with the box off.
    cropMargin_->setEnabled(s.crop);
}

zl::FigureRatioSettings MetadiaForm::settings() const {
    zl::FigureRatioSettings s;
    // None remains if no button is on, which is the reverse of what fill() does with None.
    s.option = zl::ZoomOption::None;
    for (int k = 0; k < 4; ++k)
        if (options_[size_t(k)]->isChecked()) s.option = kOptions[k].option;
    s.other = entryText(text1_);
    s.crop = crop_->isChecked();
    s.cropMargin = entryText(cropMargin_);
    return s;
}

// The ratio is checked first and the crop only if that passes, so one OK stops at the first
// refusal. zoom_ and figureOptions_ are written together after both checks, and a refused OK
// leaves both as they were.
bool MetadiaForm::acceptForm() {
    std::optional<double> z = zl::checkFigureRatio(settings(), doc_, ui_);
    if (!z) return false;
    std::optional<zl::FigureOptions> options = zl::checkFigureCrop(settings(), ui_);
    if (!options) return false;
    zoom_ = *z;
    figureOptions_ = *options;
    return true;
}

void MetadiaForm::optionChosen(zl::ZoomOption option) {
    const bool other = option == zl::ZoomOption::Other;
    text1_->setEnabled(other);
    // Moves the cursor to the field only for the free ratio, after the line above has enabled it,
    // since a disabled widget can't take the focus.
    if (other) text1_->setFocus();
}

// The holder keeps the form's settings, not the checked results, so that the next form shows the
// entries as they were typed. A cancel returns before that and leaves the earlier choice in place.
std::optional<FigureChoice> runMetadiaForm(GraphWindow& w, zl::FigureOutput out) {
    MetadiaHolder* held = MetadiaHolder::of(w);
    MetadiaForm form(w.document(), w.ui(), &w);
    form.setOutput(out);
    form.fill(held->accepted);
    if (runModal(form) != QDialog::Accepted) return std::nullopt;
    held->accepted = form.settings();
    return FigureChoice{form.zoom(), form.figureOptions()};
}

void bindMetadiaCommands(GraphWindow& w) {
    w.setCommand("GraphCopyMenu", [&w] {
        // An empty choice means cancel, and then nothing is copied or redrawn. Otherwise the graph
        // is redrawn whatever the copy did, as its outcome isn't looked at here.
        std::optional<FigureChoice> choice = runMetadiaForm(w, zl::FigureOutput::Clipboard);
        if (!choice) return;
        zl::graphCopyMenu(w.document(), choice->zoom, w.ui(), choice->options);
        w.redraw();
    });
    w.setCommand("ZukeiSaveMenu", [&w] {
        // Same path as the copy; the output kind changes the form's caption and explanation, while
        // the remembered settings are shared by both commands.
        std::optional<FigureChoice> choice = runMetadiaForm(w, zl::FigureOutput::File);
        if (!choice) return;
        zl::zukeiSaveMenu(w.document(), choice->zoom, w.ui(), choice->options);
        w.redraw();
    });
}

} // namespace zg
