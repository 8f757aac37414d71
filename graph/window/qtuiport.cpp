/*
 * Answers the port's calls with Qt widgets. A message box is built from the bit fields of its type
 * flags, and opening and saving share one dialog function that turns the filter text into Qt's
 * form. waitDepth_ counts the wait cursors this port has pushed on the application's cursor stack,
 * and the modal windows read it to decide whether to lay an arrow on top. The handler set by
 * takeMessageBoxes holds a pointer to this object, so the destructor removes it and then pops the
 * wait cursors still pushed.
 */
#include "qtuiport.h"

#include "cp932.h"
#include "fixed_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace zg {

QtUiPort::QtUiPort(QWidget* owner) : owner_(owner) {}

void QtUiPort::setStatusLabel(QLabel* label) { statusLabel_ = label; }

QtUiPort::~QtUiPort() {
    // The handler captures this, so it must not outlive the port. The flag keeps a port that never
    // installed one from removing another's.
    if (ownsMessageBoxes_) zp::setMessageBoxHandler(nullptr);
    while (waitDepth_ > 0) waitCursor(false);
}

void QtUiPort::takeMessageBoxes() {
    ownsMessageBoxes_ = true;
    // A call without a caption passes an empty one, which messageBox replaces by the program's
    // name.
    zp::setMessageBoxHandler([this](const zp::MessageBoxCall& c) {
        return messageBox(zp::cp932ToUtf8(c.text), c.hasCaption ? zp::cp932ToUtf8(c.caption) : std::string(),
                          c.type);
    });
}

namespace {

QMessageBox::Icon iconFor(unsigned type) {
    // The icon is in bits 4 to 7: MB_YESNO | MB_ICONQUESTION is 0x24, and the mask leaves 0x20,
    // the question mark.
    switch (type & 0xf0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The id goes back to the caller. The text is the untranslated source, translated only when the
// button is made, so the static definitions do not depend on the language.
struct ButtonDef {
    int id;
    const char* text;
    QMessageBox::ButtonRole role;
};

// The order of each list matters: messageBox takes the default button as an index into it.
std::vector<ButtonDef> buttonsFor(unsigned type) {
    static const ButtonDef ok{IDOK, QT_TRANSLATE_NOOP("zg::QtUiPort", "OK"), QMessageBox::AcceptRole};
    static const ButtonDef cancel{IDCANCEL, QT_TRANSLATE_NOOP("zg::QtUiPort", "ｷｬﾝｾﾙ"),
                                  QMessageBox::RejectRole};
    static const ButtonDef yes{IDYES, QT_TRANSLATE_NOOP("zg::QtUiPort", "はい(&Y)"), QMessageBox::YesRole};
    static const ButtonDef no{IDNO, QT_TRANSLATE_NOOP("zg::QtUiPort", "いいえ(&N)"), QMessageBox::NoRole};
    static const ButtonDef abort{IDABORT, QT_TRANSLATE_NOOP("zg::QtUiPort", "中止(&A)"),
                                 QMessageBox::RejectRole};
    static const ButtonDef retry{IDRETRY, QT_TRANSLATE_NOOP("zg::QtUiPort", "再試行(&R)"),
                                 QMessageBox::AcceptRole};
    static const ButtonDef ignore{IDIGNORE, QT_TRANSLATE_NOOP("zg::QtUiPort", "無視(&I)"),
                                  QMessageBox::AcceptRole};
    switch (type & 0x0f) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
    }
}

// While a modal window asks something, the pointer is the arrow even under the wait cursor.
class ArrowWhileAsking {
public:
    // Override cursors form a stack, so the arrow covers the wait cursor and popping it brings the
    // wait cursor back. The value is kept in on_ so that the destructor pops exactly what the
    // constructor pushed.
    explicit ArrowWhileAsking(bool waiting) : on_(waiting) {
        if (on_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking() {
        if (on_) QApplication::restoreOverrideCursor();
    }
    // A copy would pop a second cursor that was not pushed for it.
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool on_;
};

} // namespace

int QtUiPort::messageBox(const std::string& text, const std::string& caption, unsigned type) {
    QMessageBox box(owner_);
    box.setWindowTitle(caption.empty() ? QStringLiteral("Zep-Graph") : QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setIcon(iconFor(type));
    std::vector<ButtonDef> defs = buttonsFor(type);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const ButtonDef& d : defs)
        buttons.emplace_back(box.addButton(QCoreApplication::translate("zg::QtUiPort", d.text), d.role),
                             d.id);
    // Bits 8 to 11 number the default button from 0: 0x100 gives 1, which is No in a Yes/No box. A
    // number beyond the last button falls back to the first.
    size_t def = (type & 0x0f00) >> 8;
    if (def >= buttons.size()) def = 0;
    box.setDefaultButton(static_cast<QPushButton*>(buttons[def].first));
    // Esc and the close box pick Qt's choice: Cancel where there is one, else No, else the only button.
    ArrowWhileAsking arrow(waitDepth_ > 0);
    // A message box keeps its size as the forms do.
    box.winId();
    // winId() has already forced the native window into being, so the mark is set on a box that
    // has one, before exec() shows it.
    markFixedSize(&box);
    box.exec();
    // The clicked button is looked up by its pointer, because the return value of exec() has no
    // defined meaning for buttons added with their own text.
    for (auto& [b, id] : buttons)
        if (box.clickedButton() == b) return id;
    // When no listed button was clicked, the answer is Cancel if the box offers it, otherwise the
    // default button.
    for (auto& [b, id] : buttons)
        if (id == IDCANCEL) return id;
    return buttons[def].second;
}

QStringList qtNameFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    // Descriptions and patterns alternate. The bar at the end leaves an empty last part without a
    // partner, which the bound i + 1 skips: two filters split into five parts and give two
    // entries.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed(), pats = parts[i + 1].trimmed();
        if (desc.isEmpty() && pats.isEmpty()) continue;
        QStringList patterns;
        for (const QString& p : pats.split(';', Qt::SkipEmptyParts)) {
            QString t = p.trimmed();
            // As a wildcard "*.*" asks for a dot in the name; "*" also takes names without an
            // extension.
            if (t == "*.*") t = "*";
            for (const QString& v : {t, t.toUpper(), t.toLower()})
                if (!patterns.contains(v)) patterns << v;
        }
        // The description may already carry the pattern in brackets ("Graph File (*.ZEP)"); Qt shows
        // the description and takes its last bracket as the patterns, so the real ones take its place.
        if (desc.endsWith(')') && desc.lastIndexOf('(') > 0)
            desc = desc.left(desc.lastIndexOf('(')).trimmed();
        // "Graph File (*.ZEP)" with "*.ZEP" becomes "Graph File (*.ZEP *.zep)". Both arguments are
        // put in at once, so a "%2" inside a description is left as it is.
        out << QStringLiteral("%1 (%2)").arg(desc, patterns.join(' '));
    }
    return out;
}

QString defaultSuffix(const QString& nameFilter) {
    int open = nameFilter.lastIndexOf('(');
    // Without a bracket lastIndexOf gives -1, and mid(0) takes the whole text as patterns.
    QString pats = nameFilter.mid(open + 1).chopped(nameFilter.endsWith(')') ? 1 : 0);
    QString first = pats.split(' ', Qt::SkipEmptyParts).value(0);
    // "*" ends here with an empty suffix, so under "All Files (*)" nothing is added to a typed
    // name.
    if (!first.startsWith("*.")) return {};
    QString ext = first.mid(2);
    if (ext.isEmpty() || ext.contains('*')) return {};
    return ext;
}

std::optional<std::string> QtUiPort::fileDialog(const zl::FileDialogRequest& req, bool save) {
    QFileDialog dlg(owner_, QString::fromStdString(req.title));
    // Qt's own dialog everywhere: its filters ignore case and it adds the default extension.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!req.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters = qtNameFilters(req.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // filterIndex counts from 1. With two filters, 0 selects the first and 5 the last. The
        // clamp needs at least one filter, or its upper bound would lie below its lower one.
        int idx = std::clamp(req.filterIndex, 1, int(filters.size())) - 1;
        dlg.selectNameFilter(filters[idx]);
        dlg.setDefaultSuffix(defaultSuffix(filters[idx]));
    }
    // The suffix must follow the filter the user switches to, or a name typed without an extension
    // would get that of the first filter.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                     [&dlg](const QString& f) { dlg.setDefaultSuffix(defaultSuffix(f)); });
    QString initial = QString::fromStdString(req.initialName);
    QFileInfo fi(initial);
    // The directory of an absolute proposed name goes before the remembered one. With neither,
    // Qt's own starting directory stays.
    QString dir = !initial.isEmpty() && fi.isAbsolute() ? fi.absolutePath() : lastDirectory_;
    if (!dir.isEmpty()) dlg.setDirectory(dir);
    // A proposed pattern such as "*.ZEP" is what the filter already shows; only a name is proposed.
    if (!initial.isEmpty() && !fi.fileName().contains('*')) dlg.selectFile(fi.fileName());
    ArrowWhileAsking arrow(waitDepth_ > 0);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    QString chosen = dlg.selectedFiles().first();
    // Opening and saving share this directory, and a cancelled dialog leaves it unchanged.
    lastDirectory_ = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

std::optional<std::string> QtUiPort::openFileName(const zl::FileDialogRequest& req) {
    return fileDialog(req, false);
}
std::optional<std::string> QtUiPort::saveFileName(const zl::FileDialogRequest& req) {
    return fileDialog(req, true);
}

void QtUiPort::status(const std::string& text) {
    // The QPointer becomes null when the label is destroyed, so a late status text is dropped.
    if (!statusLabel_) return;
    statusLabel_->setText(QString::fromStdString(text));
    statusLabel_->adjustSize();
    // The redraw names its stages while it runs, before the event loop gets its turn.
    if (statusLabel_->isVisible()) statusLabel_->repaint();
}

// Calls nest: two calls with true need two with false. A surplus false is ignored, since it would
// pop a cursor that this port did not push.
void QtUiPort::waitCursor(bool on) {
    if (on) {
        ++waitDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (waitDepth_ > 0) {
        --waitDepth_;
        QApplication::restoreOverrideCursor();
    }
}

void QtUiPort::setClipboardText(const std::string& utf8) {
    QApplication::clipboard()->setText(QString::fromStdString(utf8));
}

std::optional<std::string> QtUiPort::clipboardText() {
    QString t = QApplication::clipboard()->text();
    // A null string means the clipboard has no text; a text that is merely empty is returned as an
    // empty string.
    if (t.isNull()) return std::nullopt;
    return t.toStdString();
}

void QtUiPort::setClipboardPicture(const std::vector<zl::ClipboardForm>& forms) {
    // The forms go into one data object because setMimeData replaces the clipboard's content: set
    // one by one, only the last would remain.
    auto* data = new QMimeData;
    for (const zl::ClipboardForm& f : forms)
        data->setData(QString::fromStdString(f.mimeType),
                      QByteArray(reinterpret_cast<const char*>(f.bytes.data()), qsizetype(f.bytes.size())));
    // The clipboard takes the data over.
    QApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<uint8_t>> QtUiPort::clipboardData(const std::string& mimeType) {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    const QString type = QString::fromStdString(mimeType);
    if (!m || !m->hasFormat(type)) return std::nullopt;
    const QByteArray b = m->data(type);
    // The bytes are copied out, as the mime data belongs to the clipboard and may go when its
    // content changes.
    return std::vector<uint8_t>(b.begin(), b.end());
}

} // namespace zg
