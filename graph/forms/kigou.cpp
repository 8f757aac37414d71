/*
 * Edits the kind, size and colour of one selected free mark through three lists. The rows of the
 * lists stand for the stored values, so fill() and settings() are each other's inverse and depend
 * on the order of the entry tables. runKigouForm finds the mark, then leaves loading, showing and
 * applying to runObjectForm.
 */
#include "kigou.h"

#include "list_font.h"
#include "object_form.h"
#include "panel3d.h"
#include "twips.h"

#include <QLabel>
#include <QListWidget>

namespace zg {

namespace {

// Row k stands for kind k + 1, so row 0 is kind 1 and row 12 is kind 13. A new kind belongs at the
// end, or the stored kinds change their meaning.
const char* const kKindEntries[zl::kMarkKindCount] = {
    QT_TRANSLATE_NOOP("zg::KigouForm", " 1 - ○"),  QT_TRANSLATE_NOOP("zg::KigouForm", " 2 - □"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 3 - ◇"),  QT_TRANSLATE_NOOP("zg::KigouForm", " 4 - △"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 5 - ▽"),  QT_TRANSLATE_NOOP("zg::KigouForm", " 6 - ×"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 7 - ＋"), QT_TRANSLATE_NOOP("zg::KigouForm", " 8 - ＊"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 9 - ●"),  QT_TRANSLATE_NOOP("zg::KigouForm", "10 - ■"),
    QT_TRANSLATE_NOOP("zg::KigouForm", "11 - ◆"),  QT_TRANSLATE_NOOP("zg::KigouForm", "12 - ▲"),
    QT_TRANSLATE_NOOP("zg::KigouForm", "13 - ▼")};
const char* const kSizeEntries[zl::kMarkSizeCount] = {
    QT_TRANSLATE_NOOP("zg::KigouForm", " 0 - 0.5(mm)"), QT_TRANSLATE_NOOP("zg::KigouForm", " 1 - 1.0(mm)"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 2 - 1.5(mm)"), QT_TRANSLATE_NOOP("zg::KigouForm", " 3 - 2.0(mm)"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 4 - 2.5(mm)"), QT_TRANSLATE_NOOP("zg::KigouForm", " 5 - 3.0(mm)"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 6 - 3.5(mm)"), QT_TRANSLATE_NOOP("zg::KigouForm", " 7 - 4.0(mm)")};
// The row is the stored colour number, with no offset.
const char* const kColorEntries[zl::kMarkColorCount] = {
    QT_TRANSLATE_NOOP("zg::KigouForm", " 0 - 黒"), QT_TRANSLATE_NOOP("zg::KigouForm", " 1 - オレンジ"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 2 - 紫"), QT_TRANSLATE_NOOP("zg::KigouForm", " 3 - 赤"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 4 - 緑"), QT_TRANSLATE_NOOP("zg::KigouForm", " 5 - ピンク"),
    QT_TRANSLATE_NOOP("zg::KigouForm", " 6 - 青"), QT_TRANSLATE_NOOP("zg::KigouForm", " 7 - 茶色")};

constexpr int kListTop = 960, kHeadingTop = 600;

} // namespace

KigouForm::KigouForm(QWidget* parent) : FormBase("Form14", tr("独立マーク"), 6936, 3636, parent) {
    addLabel(tr("独立マークを使うと凡例などを書けます。"), QPoint(240, 120));
    // Each list lies in a sunken panel under its heading.
    auto list = [this](const char* name, const QString& heading, int x, const char* const* entries, int n) {
        addLabel(heading, QPoint(x, kHeadingTop));
        auto* panel = new Panel3D(this, Panel3D::Bevel::Inset, 2);
        panel->setGeometry(twRect(x, kListTop, 1572, 2208));
        auto* l = new QListWidget(panel);
        l->setObjectName(name);
        // The list is 72 twips smaller than its panel each way, which leaves 36 twips on every
        // side for the bevel.
        l->setGeometry(twRect(36, 36, 1500, 2136));
        QStringList texts;
        for (int k = 0; k < n; ++k) texts << tr(entries[k]);
        l->addItems(texts);
        // The font is picked from the translated texts, so they have to be collected first.
        l->setFont(listFont(texts, l->font()));
        return l;
    };
    kinds_ = list("List1", tr("マークの種類"), 240, kKindEntries, zl::kMarkKindCount);
    sizes_ = list("List2", tr("大きさ(半径)"), 2040, kSizeEntries, zl::kMarkSizeCount);
    colors_ = list("List3", tr("マークの色"), 3840, kColorEntries, zl::kMarkColorCount);
    addOkCancel(twips(5640, 2160, 1092, 420), twips(5640, 2760, 1092, 420), "OK_Button", "Cancel_Button");
}

// Kinds count from 1 but rows from 0; sizes and colours already count from 0. Kind 5 selects row
// 4.
void KigouForm::fill(const zl::KigouSettings& s) {
    kinds_->setCurrentRow(s.kind - 1);
    sizes_->setCurrentRow(s.size);
    colors_->setCurrentRow(s.color);
}

zl::KigouSettings KigouForm::settings() const {
    // A list left without a choice keeps the first entry's value, as every list shows one.
    auto row = [](const QListWidget* l) { return l->currentRow() < 0 ? 0 : l->currentRow(); };
    // Only the kind gets its 1 back: rows 4, 3 and 0 give kind 5, size 3 and colour 0.
    return {row(kinds_) + 1, row(sizes_), row(colors_)};
}

bool runKigouForm(GraphWindow& w) {
    // Index 0 means that no suitable mark is selected, so object numbers count from 1 here.
    const int i = selectedObject(w, zl::ObjectSelection::Mark, zl::isFreeMark);
    if (!i) return false;
    KigouForm form(&w);
    return runObjectForm(w, form, i, zl::loadKigouSettings, zl::applyKigouSettings);
}

void bindKigouCommands(GraphWindow& w) {
    w.setCommand("KigouMenu", [&w] { runKigouForm(w); });
}

} // namespace zg
