// The in-place entries: Text2 over the canvas for a new label's text, Text1 in the toolbar for
// changing the string of the selected label.
#include "canvas_editor.h"
#include "cp932.h"
#include "cp932_twins.h"
#include "graphwin.h"
#include "label_text.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

#include <cmath>
#include <functional>

namespace zg {

namespace {
const char* const kHelpHint = QT_TRANSLATE_NOOP("zg::GraphWindow", "F1 を押すとヘルプが表示されます");

// The label's face and style at a size in pixels.
QFont labelFont(const zl::Document& d, int i, int pixelSize) {
    QFont f = faceFont(zp::cp932ToUtf8(d.afontName[i]).c_str(), 9);
    f.setPixelSize(std::max(6, pixelSize));
    f.setBold(d.BoldFlag[i] & 1);
    f.setItalic(d.BoldFlag[i] & 2);
    return f;
}

// The text of a label ends in the graph file in code page 932: a character the code page only holds
// a look-alike of is taken as that, and a typed or pasted text with any other is refused as a whole,
// so the entry keeps what it had. The refusal is told once the entry has finished handling the key.
class Cp932Validator : public QValidator {
public:
    Cp932Validator(QLineEdit* entry, std::function<void(char32_t)> refuse)
        : QValidator(entry), refuse_(std::move(refuse)) {}
    State validate(QString& input, int&) const override {
        zp::Cp932Fit fit = zp::fitCp932(input);
        if (fit.ok()) {
            // Each twin is one character as its original, so the cursor stays where it was.
            input = fit.text;
            return Acceptable;
        }
        QTimer::singleShot(0, parent(), [f = refuse_, c = fit.refused] { f(c); });
        return Invalid;
    }

private:
    std::function<void(char32_t)> refuse_;
};

} // namespace

void GraphWindow::refuseCharacter(QLineEdit* entry, char32_t c) {
    // The message takes the focus, which must not finish or cancel the entry.
    refusingChar_ = true;
    ui_->messageBox(zl::refusedCharacterMessage(c), "Zep-Graph", MB_OK | MB_ICONEXCLAMATION);
    refusingChar_ = false;
    if (entry->isVisible()) entry->setFocus();
}

bool GraphWindow::textEntryOpen() const { return textEntry_ && textEntry_->isVisible(); }

void GraphWindow::openTextEntry(int label, QPoint at) {
    finishTextEntry();
    if (label < 1 || label > doc_->Labelkazu) return;
    typedLabel_ = label;
    if (!textEntry_->validator())
        textEntry_->setValidator(
            new Cp932Validator(textEntry_, [this](char32_t c) { refuseCharacter(textEntry_, c); }));
    // The entry shows the text at the size it will have on the canvas.
    const double pxPerMm = editor_->map().pixelsPerMm();
    textEntry_->setFont(labelFont(*doc_, label, int(std::lround(doc_->pLabelsize[label] * pxPerMm * 0.8))));
    textEntry_->setText(zp::fromCp932(doc_->LabelName[label]));
    textEntry_->adjustSize();
    textEntry_->move(at.x(), at.y() - textEntry_->height() / 2);
    textEntry_->resize(std::max(tw(600), textEntry_->width()), textEntry_->height());
    textEntry_->show();
    textEntry_->raise();
    textEntry_->setFocus();
}

void GraphWindow::finishTextEntry() {
    if (!textEntryOpen()) return;
    const int i = typedLabel_;
    typedLabel_ = 0;
    const bool hadFocus = textEntry_->hasFocus();
    textEntry_->hide();
    // The keys (Delete, the menu's shortcuts) go to the canvas again.
    if (hadFocus) canvas_->setFocus();
    autoSizeText_->clear();
    zl::setLabelText(*doc_, i, zp::toCp932(zp::fitCp932(textEntry_->text()).text));
    setStatus(tr(kHelpHint));
    redraw();
    recordStep();
}

void GraphWindow::beginStringChange() {
    if (selection_.kind != zl::ObjectSelection::Label || changingString_) return;
    const int i = selection_.index;
    changingString_ = true;
    if (!changeEntry_->validator())
        changeEntry_->setValidator(
            new Cp932Validator(changeEntry_, [this](char32_t c) { refuseCharacter(changeEntry_, c); }));
    for (QToolButton* b : toolbarButtons_) b->setEnabled(false);
    menus_["Moji_Menu"]->menuAction()->setEnabled(false);
    menus_["Hensyu"]->menuAction()->setEnabled(false);
    QFont f = labelFont(*doc_, i, 12);
    f.setPointSizeF(9);
    changeEntry_->setFont(f);
    changeEntry_->setText(zp::fromCp932(doc_->LabelName[i]));
    changeLabel_->show();
    changeEntry_->show();
    changeEntry_->raise();
    changeEntry_->setFocus();
    changeEntry_->selectAll();
    setStatus(tr("Return で決定  Escape､クリックでキャンセルします"));
}

void GraphWindow::endStringChange(bool apply) {
    if (!changingString_) return;
    changingString_ = false;
    const int i = selection_.index;
    if (apply && selection_.kind == zl::ObjectSelection::Label)
        zl::setLabelText(*doc_, i, zp::toCp932(zp::fitCp932(changeEntry_->text()).text));
    changeLabel_->hide();
    changeEntry_->hide();
    for (QToolButton* b : toolbarButtons_) b->setEnabled(true);
    menus_["Moji_Menu"]->menuAction()->setEnabled(true);
    menus_["Hensyu"]->menuAction()->setEnabled(true);
    setStatus(tr(kHelpHint));
    if (apply) redraw();
    recordStep();
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* e) {
    const bool key = e->type() == QEvent::KeyPress;
    const int k = key ? static_cast<QKeyEvent*>(e)->key() : 0;
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter, esc = k == Qt::Key_Escape;
    if (watched == textEntry_) {
        if (enter || esc) {
            finishTextEntry();
            return true;
        }
        if (e->type() == QEvent::FocusOut && textEntryOpen() && !refusingChar_) finishTextEntry();
    } else if (watched == changeEntry_) {
        if (enter || esc) {
            endStringChange(enter);
            return true;
        }
        // A click elsewhere cancels the change.
        if (e->type() == QEvent::FocusOut && changingString_ && !refusingChar_) endStringChange(false);
    }
    return QMainWindow::eventFilter(watched, e);
}

} // namespace zg
