/*
 * Builds a modal form that edits pairs of lengths in millimetres, one group box for each line of a
 * layout table. Texts go from the document through loadDashSettings and fill() into the entries,
 * and on OK back through settings() and applyDashSettings, before the document is marked modified
 * and the window redrawn. Cancel returns before anything is applied. Layout table, entry names,
 * entries and setting texts are matched by position alone, so their orders must change together.
 */
#include "hasen.h"

#include "graphwin.h"
#include "modal.h"
#include "numentry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zg {

namespace {

// Captions are kept untranslated: QT_TRANSLATE_NOOP only marks them for the translation tools, and
// the constructor passes them to tr(). The context given there must therefore stay the class name.
// The rectangle is in twips, not pixels.
struct GroupLayout {
    const char* caption;
    const char* rows[2];
    QRect twips;
};

// Dotted and dashed above, chain and error bars below.
const GroupLayout kGroups[zl::kDashGroupCount] = {
    {QT_TRANSLATE_NOOP("zg::HasenForm", "点線"),
     {QT_TRANSLATE_NOOP("zg::HasenForm", "黒い部分の長さ"),
      QT_TRANSLATE_NOOP("zg::HasenForm", "白い部分の長さ")},
     QRect(120, 120, 3960, 1980)},
    {QT_TRANSLATE_NOOP("zg::HasenForm", "破線"),
     {QT_TRANSLATE_NOOP("zg::HasenForm", "黒い部分の長さ"),
      QT_TRANSLATE_NOOP("zg::HasenForm", "白い部分の長さ")},
     QRect(4224, 120, 3960, 1980)},
    {QT_TRANSLATE_NOOP("zg::HasenForm", "鎖線"),
     {QT_TRANSLATE_NOOP("zg::HasenForm", "長い部分の長さ"),
      QT_TRANSLATE_NOOP("zg::HasenForm", "短い部分の長さ")},
     QRect(120, 2220, 3960, 1980)},
    {QT_TRANSLATE_NOOP("zg::HasenForm", "誤差棒(Error Bar)"),
     {QT_TRANSLATE_NOOP("zg::HasenForm", "線の太さ"), QT_TRANSLATE_NOOP("zg::HasenForm", "垂直線の長さ")},
     QRect(4224, 2220, 3960, 1980)},
};

// The entries are named after the fields they edit.
const char* const kEntryNames[zl::kDashEntryCount] = {"leng1ten", "leng2ten", "leng1ha",      "leng2ha",
                                                      "leng1sa",  "leng2sa",  "ErrorBarBold", "ErrorBarLen"};

constexpr int kEntryLow = 0, kEntryHigh = 1000;

} // namespace

HasenForm::HasenForm(QWidget* parent) : FormBase("Form12", tr("破線・誤差棒"), 8304, 4920, parent) {
    for (int g = 0; g < zl::kDashGroupCount; ++g) {
        const GroupLayout& l = kGroups[g];
        QGroupBox* box = addGroup(tr(l.caption), l.twips);
        for (int r = 0; r < 2; ++r) {
            // Group 2, row 1 gives k = 2 * 2 + 1 = 5, the entry "leng2sa", at y = 420 + 480 = 900
            // twips inside its box.
            const int k = 2 * g + r, y = 420 + 480 * r;
            addLabel("", tr(l.rows[r]), twips(240, y, 1920, 330), box);
            entries_[k] = addEntry(kEntryNames[k], twips(2220, y, 960, 330), kEntryLow, kEntryHigh, box);
            addLabel("", tr("mm"), twips(3240, y, 540, 330), box);
        }
        // Held in a variable because constData() points into the array, which has to live through
        // the addButton call.
        const QByteArray name = QString("StandardButton(%1)").arg(g).toLatin1();
        QPushButton* standard = addButton(name.constData(), tr("標準"), twips(2220, 1380, 960, 400), box);
        // g is captured by value, as the loop variable is gone by the time the button is clicked.
        connect(standard, &QPushButton::clicked, this, [this, g] {
            // Starts from the texts now in the entries, not from the document, so edits not yet
            // accepted are kept. The standard values reach the document only through OK.
            zl::DashSettings s = settings();
            zl::setStandardDashGroup(s, zl::DashGroup(g));
            fill(s);
        });
    }
    addOkCancel(twips(5280, 4380, 1320, 400), twips(6864, 4380, 1320, 400));
}

void HasenForm::fill(const zl::DashSettings& s) {
    for (int k = 0; k < zl::kDashEntryCount; ++k) entries_[k]->setText(QString::fromStdString(s.texts[k]));
}

zl::DashSettings HasenForm::settings() const {
    zl::DashSettings s;
    for (int k = 0; k < zl::kDashEntryCount; ++k) s.texts[k] = entries_[k]->text().toStdString();
    return s;
}

bool runHasenForm(GraphWindow& w) {
    HasenForm form(&w);
    zl::Document& doc = w.document();
    form.fill(zl::loadDashSettings(doc));
    if (runModal(form) != QDialog::Accepted) return false;
    zl::applyDashSettings(form.settings(), doc);
    zl::markModified(doc);
    w.redraw();
    return true;
}

void bindHasenCommands(GraphWindow& w) {
    w.setCommand("HasenMenu", [&w] { runHasenForm(w); });
}

} // namespace zg
