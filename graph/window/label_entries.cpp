// The in-place entries: Text2 over the canvas for a new label's text, Text1 in the toolbar for
// changing the string of the selected label.
#include "label_entries.h"

#include "cp932.h"
#include "cp932_twins.h"
#include "model/label_text.h"
#include "twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zg {

namespace {
// The status texts are the main window's and are translated in its context.
const char* const kHelpHint = QT_TRANSLATE_NOOP("zg::GraphWindow", "F1 を押すとヘルプが表示されます");
const char* const kChangeHint =
    QT_TRANSLATE_NOOP("zg::GraphWindow", "Return で決定  Escape､クリックでキャンセルします");

QString windowText(const char* text) { return QCoreApplication::translate("zg::GraphWindow", text); }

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

// The entry's text as the label keeps it.
std::string labelString(const QLineEdit* entry) { return zp::toCp932(zp::fitCp932(entry->text()).text); }

} // namespace

LabelEntries::LabelEntries(EntryHost host, const Widgets& widgets) : host_(std::move(host)), w_(widgets) {}

void LabelEntries::keepCp932(QLineEdit* entry) {
    if (!entry->validator())
        entry->setValidator(
            new Cp932Validator(entry, [this, entry](char32_t c) { refuseCharacter(entry, c); }));
}

void LabelEntries::refuseCharacter(QLineEdit* entry, char32_t c) {
    // The message takes the focus, which must not finish or cancel the entry.
    refusing_ = true;
    host_.port.messageBox(zl::refusedCharacterMessage(c), "Zep-Graph", MB_OK | MB_ICONEXCLAMATION);
    refusing_ = false;
    if (entry->isVisible()) entry->setFocus();
}

bool LabelEntries::typingOpen() const { return w_.typing->isVisible(); }

void LabelEntries::openTyping(int label, QPoint at) {
    finishTyping();
    zl::Document& doc = host_.doc;
    if (label < 1 || label > doc.Labelkazu) return;
    typedLabel_ = label;
    QLineEdit* e = w_.typing;
    keepCp932(e);
    // The entry shows the text at the size it will have on the canvas.
    const double pxPerMm = host_.pixelsPerMm();
    e->setFont(labelFont(doc, label, int(std::lround(doc.pLabelsize[label] * pxPerMm * 0.8))));
    e->setText(zp::fromCp932(doc.LabelName[label]));
    e->adjustSize();
    e->move(at.x(), at.y() - e->height() / 2);
    e->resize(std::max(tw(600), e->width()), e->height());
    e->show();
    e->raise();
    e->setFocus();
}

void LabelEntries::finishTyping() {
    if (!typingOpen()) return;
    const int i = typedLabel_;
    typedLabel_ = 0;
    QLineEdit* e = w_.typing;
    const bool hadFocus = e->hasFocus();
    e->hide();
    // The keys (Delete, the menu's shortcuts) go to the canvas again.
    if (hadFocus) e->parentWidget()->setFocus();
    w_.autoSize->clear();
    zl::setLabelText(host_.doc, i, labelString(e));
    host_.statusLine(windowText(kHelpHint));
    host_.drawAgain();
    host_.closeStep();
}

void LabelEntries::beginChange() {
    const zl::ObjectSelection s = host_.selectedObject();
    if (s.kind != zl::ObjectSelection::Label || changing_) return;
    const int i = s.index;
    changing_ = true;
    QLineEdit* e = w_.changeEntry;
    keepCp932(e);
    host_.lockCommands(true);
    QFont f = labelFont(host_.doc, i, 12);
    f.setPointSizeF(9);
    e->setFont(f);
    e->setText(zp::fromCp932(host_.doc.LabelName[i]));
    w_.changeLabel->show();
    e->show();
    e->raise();
    e->setFocus();
    e->selectAll();
    host_.statusLine(windowText(kChangeHint));
}

void LabelEntries::endChange(bool apply) {
    if (!changing_) return;
    changing_ = false;
    const zl::ObjectSelection s = host_.selectedObject();
    if (apply && s.kind == zl::ObjectSelection::Label)
        zl::setLabelText(host_.doc, s.index, labelString(w_.changeEntry));
    const bool hadFocus = w_.changeEntry->hasFocus();
    w_.changeLabel->hide();
    w_.changeEntry->hide();
    // The keys (Ctrl+Z, Delete, the menus' shortcuts) go to the canvas again, as after typing a label
    // (Text2 lies on the canvas); left to the toolbar they would reach nothing.
    if (hadFocus) w_.typing->parentWidget()->setFocus();
    host_.lockCommands(false);
    host_.statusLine(windowText(kHelpHint));
    if (apply) host_.drawAgain();
    host_.closeStep();
}

bool LabelEntries::filterEntryEvent(QObject* watched, QEvent* e) {
    const bool key = e->type() == QEvent::KeyPress;
    const int k = key ? static_cast<QKeyEvent*>(e)->key() : 0;
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter, esc = k == Qt::Key_Escape;
    if (watched == w_.typing) {
        if (enter || esc) {
            finishTyping();
            return true;
        }
        if (e->type() == QEvent::FocusOut && typingOpen() && !refusing_) finishTyping();
    } else if (watched == w_.changeEntry) {
        if (enter || esc) {
            endChange(enter);
            return true;
        }
        // A click elsewhere cancels the change.
        if (e->type() == QEvent::FocusOut && changing_ && !refusing_) endChange(false);
    }
    return false;
}

} // namespace zg
