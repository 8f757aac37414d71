// What the menu items, the tool palette and the toolbar do, and the states of the menus as they drop
// down.
#include "draw/figures.h"
#include "graphwin.h"
#include "helpviewer.h"
#include "io/clipcopy.h"
#include "printing.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

#include <cmath>

namespace zg {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools; toolClicked() passes it through
// tr() when it is shown.
const char* const kHelpHint = QT_TRANSLATE_NOOP("zg::GraphWindow", "F1 を押すとヘルプが表示されます");

// The metafile picture on the clipboard, as our own and other programs put it there.
bool clipboardHasMetafile() {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m) return false;
    // Qt on Windows wraps a native format name in a longer string, so MetaFilePict is searched for
    // inside the name while the other three must match exactly.
    for (const QString& f : m->formats())
        if (f == "image/x-wmf" || f == "image/wmf" || f == "application/x-msmetafile" ||
            f.contains("MetaFilePict"))
            return true;
    return false;
}

// Text that is present but empty counts as no text, so the paste item stays disabled for it.
bool clipboardHasText() {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    return m && m->hasText() && !m->text().isEmpty();
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-4; }

} // namespace

// The names bound here are the ones run() is given. The constructor calls this before printer_ and
// editor_ exist, which works because the lambdas reach the members only when a command runs.
void GraphWindow::bindCommands() {
    setCommand("Newpaper", [this] { files_.newGraph(); });
    setCommand("FileOpen", [this] { files_.open(); });
    // Saving under the present name belongs to FileSaveUwagaki; FileSave asks for a name through
    // saveAs(), and that is the one the toolbar's save button runs.
    setCommand("FileSaveUwagaki", [this] { files_.save(); });
    setCommand("FileSave", [this] { files_.saveAs(); });
    setCommand("TemplateLoad", [this] { files_.templateLoad(); });
    setCommand("TemplateClear", [this] { files_.templateClear(); });
    setCommand("TemplateShow", [this] { files_.templateShow(); });
    setCommand("PrinterSet", [this] { printerSetup(); });
    setCommand("End", [this] { close(); });
    setCommand("Zenbu", [this] {
        if (zl::eraseAllCurvesAsked(*doc_, *ui_)) redraw();
    });
    // The clipboard commands that need no dialog of their own.
    setCommand("AllCopyMenu", [this] { zl::allCopyMenu(*doc_, *ui_); });
    setCommand("ZukeiPaste", [this] {
        if (zl::pasteClipboardFigure(*doc_, *ui_)) redraw();
    });

    const std::pair<const char*, double> scales[] = {{"Bai50", 0.5},   {"Bai75", 0.75}, {"Bai100", 1.0},
                                                     {"Bai115", 1.15}, {"Bai150", 1.5}, {"Bai200", 2.0},
                                                     {"Bai300", 3.0}};
    // The init capture copies the value, because C++17 does not let a lambda capture a structured
    // binding directly.
    for (auto [name, scale] : scales) setCommand(name, [this, s = scale] { setViewScale(s); });
    for (int k = 0; k < 3; ++k)
        setCommand(QString("Speed(%1)").arg(k), [this, k] {
            speed_ = k;
            redraw();
        });
    // The sizes are in twips, converted by applyHandleLook(). prepareMenu() compares with the same
    // three numbers, so a change here has to be made there too.
    const std::pair<const char*, int> sizes[] = {
        {"SmallHandle", 40}, {"MiddleHandle", 70}, {"BigHandle", 100}};
    for (auto [name, size] : sizes)
        setCommand(name, [this, s = size] {
            handleSize_ = s;
            applyHandleLook();
        });
    setCommand("BlackHandle", [this] {
        handleColor_ = 0x000000;
        applyHandleLook();
    });
    // applyHandleLook() draws black for 0 and white for every other value, so a third colour would
    // need a change there.
    setCommand("WhiteHandle", [this] {
        handleColor_ = 0xffffff;
        applyHandleLook();
    });
    setCommand("Moji_Change", [this] { beginStringChange(); });
    setCommand("Contents", [this] { showHelp(); });
}

// The order matters. recordStep() does nothing while a label is being typed, so the entry is
// closed first; the first recordStep() then closes off earlier changes, so that they do not merge
// with the command's own.
void GraphWindow::run(const QString& name) {
    // Any command finishes an open in-place entry first.
    finishTextEntry();
    // What the command changes is one step of the undo history.
    recordStep();
    // A name without a handler is no error: nothing runs, and the second recordStep() finds no
    // difference to record.
    auto it = handlers_.find(name);
    if (it != handlers_.end() && *it) (*it)();
    recordStep();
    // A check item is checked by its state, not by the click.
    if (QAction* a = command(name); a && a->isCheckable()) prepareMenu(name);
}

// The name is either that of a menu or, from run(), that of a checkable item. The prefix tests let
// one item refresh its whole group: Bai75 sets the check marks of all the scales, so the one
// checked before is cleared.
void GraphWindow::prepareMenu(const QString& name) {
    finishTextEntry();
    const zl::Document& d = *doc_;
    if (name == "Hensyu") {
        const bool curves = d.Nseries > 0;
        for (const char* n : {"DataHensyu", "ECurveEditMenu", "ClipOut", "Dataclear"})
            command(n)->setEnabled(curves);
        command("ClipFile")->setEnabled(clipboardHasText());
        command("ZukeiPaste")->setEnabled(clipboardHasMetafile() && d.MetaPicCount < zl::kMaxObjects);
    }
    if (name == "Bairitsu" || name.startsWith("Bai")) {
        const std::pair<const char*, double> scales[] = {{"Bai50", 0.5},   {"Bai75", 0.75}, {"Bai100", 1.0},
                                                         {"Bai115", 1.15}, {"Bai150", 1.5}, {"Bai200", 2.0},
                                                         {"Bai300", 3.0}};
        bool listed = false;
        for (auto [n, s] : scales) {
            command(n)->setChecked(near(viewScale_, s));
            listed = listed || near(viewScale_, s);
        }
        // A scale outside the list, such as 1.25, leaves every listed item unchecked and checks
        // this one.
        command("BaiSonota")->setChecked(!listed);
    }
    if (name == "Moji_Menu" || name.startsWith("Moji_")) {
        const bool label = selection_.kind == zl::ObjectSelection::Label;
        // The test of label comes first because the index refers to a label only then. Flag 0
        // means neither bold (bit 1) nor italic (bit 2).
        command("Moji_Standard")->setChecked(label && d.BoldFlag[selection_.index] == 0);
        command("Moji_Laterally")->setChecked(label && d.Angle[selection_.index] < 4);
    }
    if (name == "ZukeiMenu" || name.startsWith("Line_")) {
        const bool line = selection_.kind == zl::ObjectSelection::LineItem;
        // Index 0 is only a filler when no line is selected; each read of the arrays below stands
        // behind the test of line.
        const int i = line ? selection_.index : 0;
        for (int k = 0; k <= 4; ++k)
            command(QString("Line_Style(%1)").arg(k))->setChecked(line && d.LineStyle[i] == k);
        for (int k = 0; k <= 3; ++k)
            command(QString("Line_ArrowType(%1)").arg(k))->setChecked(line && d.ArrowType[i] == k);
        // A width or length that is not in its list checks "その他(&O)...".
        bool inList = false;
        for (int k = 0; k < 10; ++k) {
            // The list runs from 0.2 to 2.0 in steps of 0.2: k = 2 stands for 0.6, while a width
            // of 0.5 matches none and checks item 10.
            bool on = line && near(d.ArrowWidth[i], 0.2 * (k + 1));
            command(QString("Line_Width(%1)").arg(k))->setChecked(on);
            inList = inList || on;
        }
        command("Line_Width(10)")->setChecked(line && !inList);
        // The flag is used again for the lengths; without the reset, a listed width would keep
        // item 10 of the lengths from being checked.
        inList = false;
        for (int k = 0; k < 10; ++k) {
            // The listed lengths are the odd numbers from 3 to 21, so a length of 4 checks item
            // 10.
            bool on = line && near(d.pArrowheadlen[i], 3 + 2 * k);
            command(QString("Line_Arrowheadlen(%1)").arg(k))->setChecked(on);
            inList = inList || on;
        }
        command("Line_Arrowheadlen(10)")->setChecked(line && !inList);
    }
    if (name == "Establish" || name.endsWith("Handle") || name.startsWith("Speed")) {
        command("LineData")->setEnabled(d.Nseries > 0 && !curveEditing());
        command("SmallHandle")->setChecked(handleSize_ == 40);
        command("MiddleHandle")->setChecked(handleSize_ == 70);
        command("BigHandle")->setChecked(handleSize_ == 100);
        command("BlackHandle")->setChecked(handleColor_ == 0x000000);
        command("WhiteHandle")->setChecked(handleColor_ == 0xffffff);
        for (int k = 0; k < 3; ++k) command(QString("Speed(%1)").arg(k))->setChecked(speed_ == k);
    }
}

// The index is both the Tool value and the position in hints, so the table has to keep the order
// of the enum, and the index has to lie within 0 to 6.
void GraphWindow::toolClicked(int index) {
    const Tool t = Tool(index);
    static const char* hints[] = {
        nullptr,
        QT_TR_NOOP("クリックした位置を中心に、拡大します (最大500%)"),
        QT_TR_NOOP("線が描けます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点"),
        QT_TR_NOOP("矢印が描けます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点"),
        QT_TR_NOOP("左ボタンをクリックすると○などのマークを描きます"),
        QT_TR_NOOP("左ボタンクリックで描画領域にテキストカーソルを表示します"),
        QT_TR_NOOP("枠(長方形)が描けます。Shift=正方形。あとで楕円に変更できます。"),
    };
    // The pointer leaves an open text entry as it is and explains the superscript and subscript
    // signs; any other tool finishes the entry first.
    if (t == Tool::Pointer) {
        setStatus(textEntryOpen() ? tr("＾は次の１文字を上付きに、＿は次の一文字を下付きにします")
                                  : tr(kHelpHint));
    } else {
        finishTextEntry();
        setStatus(tr(hints[index]));
    }
    tool_ = t;
}

void GraphWindow::toolbarClicked(int index) {
    finishTextEntry();
    const bool text = anyTextSelected(), lineOrFigure = lineOrFigureSelected();
    // The index is the button's position in toolbarButtons_. The commands go through run(), so a
    // click is recorded in the undo history just as a menu command is.
    switch (index) {
    case 0: run("Newpaper"); break;
    case 1: run("FileOpen"); break;
    case 2: run("FileSave"); break;
    case 3: run("Insatsu"); break;
    case 4:
        if (text) run("Moji_Bold");
        break;
    case 5:
        if (text) run("Moji_Italic");
        break;
    case 6: run("DataFile"); break;
    // The turn buttons serve two kinds of object: selected text is turned as text, otherwise a
    // line or figure is turned, and with neither selected the click does nothing.
    case 7:
        if (text)
            run("Moji_Leftturn");
        else if (lineOrFigure)
            run("Line_Leftturn");
        break;
    case 8:
        if (text)
            run("Moji_Rightturn");
        else if (lineOrFigure)
            run("Line_Rightturn");
        break;
    case 9:
        if (lineOrFigure) run("LRreverse");
        break;
    case 10:
        if (lineOrFigure) run("UDreverse");
        break;
    case 11: run("ClipFile"); break;
    default: break;
    }
    // The two-state buttons show the selected label's style, whatever the click did.
    const int style = text ? doc_->BoldFlag[selection_.index] : 0;
    // Qt flips a checkable button on each click, even when no command ran, so both are set back
    // from the flag: style 2 clears the bold button and checks the italic one, style 3 checks
    // both.
    toolbarButtons_[4]->setChecked(text && (style & 1));
    toolbarButtons_[5]->setChecked(text && (style & 2));
}

void GraphWindow::showHelp() {
    // The one viewer is used again. show() alone does not bring a window that is already visible
    // to the front, hence raise() and activateWindow().
    if (help_) {
        help_->showContents();
        help_->show();
        help_->raise();
        help_->activateWindow();
        return;
    }
    const QString dir = helpDirectory();
    if (dir.isEmpty()) {
        ui_->messageBox(tr("ヘルプのページが見つかりません。").toStdString(), "Zep-Graph",
                        MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The window is the viewer's parent, so Qt deletes the viewer with it.
    help_ = new HelpViewer(dir, this);
    help_->show();
}

void GraphWindow::printerSetup() { printer_->setup(); }

} // namespace zg
