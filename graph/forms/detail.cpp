/*
 * Builds a modal dialog whose controls mirror a zl::AxisDetailSettings value and moves that value
 * between the option array and the screen. runDetailForm drives it: the options are loaded into a
 * settings value, fill() puts it into the controls, and after OK settings() reads the controls
 * back for applyAxisDetail. In between, the controls hold the only copy of the edits, so the
 * checks and the final store both read them through settings().
 */
#include "detail.h"

#include "formbase.h"
#include "modal.h"
#include "numentry.h"
#include "settings/axis_detail.h"
#include "twips.h"
#include "ui_language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace zg {

namespace {

// Captions of the ten entries, in the order of the settings' texts.
const char* const kEntryCaptions[zl::kDetailEntryCount] = {
    QT_TRANSLATE_NOOP("zg::DetailForm", "座標軸の太さ (mm)"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "数字つき目盛の長さ(mm)"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "数字なし長目盛の長さ"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "短目盛の長さ"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "数字つき目盛の太さ(mm)"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "数字なし長目盛の太さ"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "短目盛の太さ"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "数字のサイズ(mm)"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "数字とＸ軸の距離(mm)"),
    QT_TRANSLATE_NOOP("zg::DetailForm", "数字とＹ軸の距離(mm)")};

constexpr int kRowTop = 240, kRowPitch = 450, kRowHeight = 330;
constexpr int kLeftEntry = 2760, kRightCaption = 4200, kRightEntry = 6840;
constexpr int kEntryWidth = 960;
constexpr int kEntryLow = -99, kEntryHigh = 99;

// Rows count from 0 at the top: row 0 lies at 240 and row 6 at 240 + 6 * 450 = 2940, whose entry
// ends at 3270, above the buttons at 3540.
int rowY(int row) { return kRowTop + row * kRowPitch; }
// The English captions of the left column start nearer the edge, to have room for their words.
int leftCaption() { return byLanguage(240, 120); }

class DetailForm : public FormBase {
    Q_DECLARE_TR_FUNCTIONS(zg::DetailForm)

public:
    DetailForm(QWidget* parent, zl::UiPort& ui)
        : FormBase("Form20", tr("軸･目盛の詳細設定"), 8040, 4152, parent), ui_(ui) {
        setEnterActsAsOk(true);
        // The axis line and the tick classes on the left, the numbers on the right.
        for (int k = 0; k < zl::kDetailEntryCount; ++k) {
            const bool left = k < 7;
            // Entries 0 to 6 fill rows 0 to 6 on the left. Entries 7 to 9 go to rows 2 to 4 on the
            // right (k = 7 gives 7 - 7 + 2 = 2), because the font list and its two check boxes
            // take rows 0 and 1 there.
            const int y = rowY(left ? k : k - 7 + 2);
            const int caption = left ? leftCaption() : kRightCaption, entry = left ? kLeftEntry : kRightEntry;
            addLabel("", tr(kEntryCaptions[k]), twips(caption, y, entry - caption - 60, kRowHeight));
            const QByteArray name = QString("Text%1").arg(k + 1).toLatin1();
            entries_[k] =
                addEntry(name.constData(), twips(entry, y, kEntryWidth, kRowHeight), kEntryLow, kEntryHigh);
        }
        addLabel("", tr("数字のフォント"), twips(kRightCaption, rowY(0), 1500, kRowHeight));
        face_ = new QComboBox(this);
        face_->setObjectName("Combo1");
        for (const char* f : zl::kNumberFaces) face_->addItem(QString::fromUtf8(f));
        face_->setGeometry(twRect(5580, rowY(0) - 30, 2280, kRowHeight + 60));
        bold_ = addCheck("Check1", tr("太字"), QPoint(5760, rowY(1)));
        italic_ = addCheck("Check2", tr("斜体"), QPoint(6840, rowY(1)));
        align_ = addCheck("Check3", tr("小数点以下の桁数をあわせる"), QPoint(kRightCaption, rowY(5)));
        single_ = addCheck("Check4", tr("原点には０を１個だけ書く"), QPoint(kRightCaption, rowY(6)));

        QPushButton* standard =
            addButton("DefaultButton", tr("すべて標準値に戻す"), twips(240, 3540, 2640, 400));
        // Changes the controls only; the options stay untouched until OK, so Cancel still discards
        // the standard values.
        connect(standard, &QPushButton::clicked, this, [this] { fill(zl::standardAxisDetail()); });
        addOkCancel(twips(4920, 3540, 1320, 400), twips(6480, 3540, 1320, 400));
    }

    void fill(const zl::AxisDetailSettings& s) {
        for (int k = 0; k < zl::kDetailEntryCount; ++k)
            entries_[k]->setText(QString::fromStdString(s.texts[k]));
        // The list position itself is the setting, both here and in settings(), so the order of
        // kNumberFaces gives the stored number its meaning.
        face_->setCurrentIndex(s.face);
        bold_->setChecked(s.bold);
        italic_->setChecked(s.italic);
        align_->setChecked(s.alignDecimals);
        single_->setChecked(s.singleZero);
    }

    zl::AxisDetailSettings settings() const {
        zl::AxisDetailSettings s;
        for (int k = 0; k < zl::kDetailEntryCount; ++k) s.texts[k] = entries_[k]->text().toStdString();
        s.face = face_->currentIndex();
        s.bold = bold_->isChecked();
        s.italic = italic_->isChecked();
        s.alignDecimals = align_->isChecked();
        s.singleZero = single_->isChecked();
        return s;
    }

protected:
    // Tests a fresh reading of the controls, the same one runDetailForm takes after OK, so what
    // was checked is what gets stored.
    bool acceptForm() override { return zl::checkAxisDetail(settings(), ui_); }

private:
    zl::UiPort& ui_;
    std::array<NumEntry*, zl::kDetailEntryCount> entries_{};
    // These pointers have no initial value; the constructor sets them, and fill() and settings()
    // rely on that.
    QComboBox* face_;
    QCheckBox *bold_, *italic_, *align_, *single_;
};

} // namespace

bool runDetailForm(QWidget* parent, zl::OpvalValues& opval, zl::UiPort& ui) {
    DetailForm form(parent, ui);
    form.fill(zl::loadAxisDetail(opval));
    if (runModal(form) != QDialog::Accepted) return false;
    zl::applyAxisDetail(form.settings(), opval);
    return true;
}

} // namespace zg
