/*
 * Reads curves from a file or the clipboard after the user has seen a preview and chosen how to
 * read it. Both routes keep one order: get the preview, show the form on the window's reading
 * state, note the curve count, read, pass on the header's curve names, then adjust scales and
 * redraw. The form carries settings between its widgets and a plain struct with fill and settings.
 * Its ten text entries are tied to the struct's fields by position alone. Cancelling the form
 * stops before anything is read.
 */
#include "yomikomi.h"

#include "entry_ascii.h"
#include "graphwin.h"
#include "hanrei.h"
#include "io/header_names.h"
#include "modal.h"
#include "muladd.h"
#include "numentry.h"
#include "twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>

namespace zg {

namespace {

constexpr int kEntryHeight = 330;
constexpr int kLineCountHigh = 32767;
constexpr int kXHigh = 110000;
constexpr int kIndexHigh = 200;

// Object name, place in twips and the lowest and highest number of one entry. The position in
// kEntries is the index into entries_, on which fill, settings and updateStates rely, so rows must
// not be reordered on their own.
struct EntryPlace {
    const char* name;
    int x, y, width;
    double low, high;
};

// Text1 .. Text10 at their places, with what may be typed into each.
const EntryPlace kEntries[10] = {
    {"Text1", 2520, 480, 972, 0, kLineCountHigh},  {"Text2", 2520, 960, 972, -1, kLineCountHigh},
    {"Text3", 2520, 1440, 732, 0, kLineCountHigh}, {"Text4", 2280, 1920, 1332, -kXHigh, kXHigh},
    {"Text5", 3840, 1920, 1332, -kXHigh, kXHigh},  {"Text6", 5400, 480, 816, 0, kIndexHigh},
    {"Text7", 5400, 960, 816, -1, kIndexHigh},     {"Text8", 7680, 1080, 972, 0, kIndexHigh},
    {"Text9", 7680, 2880, 1212, -kXHigh, kXHigh},  {"Text10", 7680, 3240, 1212, -kXHigh, kXHigh},
};

// A vertical separating line from y 480 to 1800.
void addSeparator(QWidget* parent, const char* name, int x) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // The frame is three pixels wide, so it starts one pixel to the left to have its middle on x.
    line->setGeometry(tw(x) - 1, tw(480), 3, tw(1800 - 480));
}

// Builds the line that names the source; an empty path stands for the clipboard. The width left
// for the path is what remains after measuring the sentence without its %1.
QString sourceText(const QString& path, const QFontMetrics& fm, int width) {
    if (path.isEmpty())
        return QCoreApplication::translate("zg::YomikomiForm", "クリップボードからデータを読み込みます。");
    const QString sentence =
        QCoreApplication::translate("zg::YomikomiForm", "ファイル %1 からデータを読み込みます。");
    // A long path gives up its middle, so that the sentence around it stays whole.
    const int room = width - fm.horizontalAdvance(QString(sentence).remove(QStringLiteral("%1")));
    // The path keeps at least eight average characters, even if the sentence alone fills the
    // label. With a width of 600, a sentence of 450 and an average character of 7, the path gets
    // 150; with a sentence of 590 it gets 56 instead of 10.
    return sentence.arg(fm.elidedText(path, Qt::ElideMiddle, std::max(room, fm.averageCharWidth() * 8)));
}

} // namespace

YomikomiForm::YomikomiForm(QWidget* parent) : FormBase("Form18", tr("データの読み込み"), 9060, 5280, parent) {
    setEnterActsAsOk(true);
    source_ = addLabel("Label1", "", twips(480, 120, 8292, 300));
    for (int k = 0; k < 10; ++k) {
        const EntryPlace& p = kEntries[k];
        entries_[k] = addEntry(p.name, twips(p.x, p.y, p.width, kEntryHeight), p.low, p.high);
    }
    // The line settings on the left.
    addLabel("", tr("先頭の読みとばし行"), twips(120, 480, 2340, kEntryHeight));
    addLabel("", tr("行"), twips(3552, 480, 480, kEntryHeight));
    addLabel("", tr("読み込む行数"), twips(120, 960, 2340, kEntryHeight));
    addLabel("", tr("行"), twips(3552, 960, 480, kEntryHeight));
    addLabel("", tr("スキップする行"), twips(120, 1440, 2340, kEntryHeight));
    addLabel("", tr("行ごと"), twips(3312, 1440, 760, kEntryHeight));
    xWindow_ = addCheck("Check1", tr("Ｘの範囲の指定"), QPoint(120, 1920));
    QLabel* tilde = addLabel("", tr("～"), twips(3612, 1920, 228, kEntryHeight));
    tilde->setAlignment(Qt::AlignCenter);
    tabs_ = addCheck("Check2", tr("Tabをスペースと同じにみなす"), QPoint(120, 2400));
    addSeparator(this, "Line1", 4080);

    // The columns (or rows) of X and Y.
    xCaption_ = addLabel("XIndexLabel", "", twips(4200, 480, 1160, kEntryHeight));
    errX_ = addCheck("checkerrx", tr("誤差"), QPoint(6240, 480));
    yCaption_ = addLabel("YIndexLabel", "", twips(4200, 960, 1160, kEntryHeight));
    errY_ = addCheck("checkerry", tr("誤差"), QPoint(6240, 960));
    yNote_ = addLabel("YIndexNote", "", twips(4200, 1380, 2940, 300));
    addSeparator(this, "Line2", 7200);

    // The section number.
    QLabel* section = addLabel("", tr("読み込む\nセクションの番号"), twips(7320, 420, 1700, 600));
    section->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addLabel("", tr("(０はすべて)"), twips(7680, 1440, 1300, 300));

    addLabel("", tr("方向"), twips(6120, 1920, 540, kEntryHeight));
    byRows_ = addOption("Option1", tr("横（行方向）"), QPoint(6720, 1920));
    byColumns_ = addOption("Option2", tr("縦（列方向）"), QPoint(6720, 2280));
    yOnly_ = addCheck("Check4", tr("Ｙ座標のみ"), QPoint(6000, 2640));
    addLabel("", tr("Ｘの初期値"), twips(6240, 2880, 1400, kEntryHeight));
    addLabel("", tr("     増分"), twips(6240, 3240, 1400, kEntryHeight));
    adjust_ = addCheck("Check3", tr("スケールを調整"), QPoint(6000, 3600));

    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName("TextText");
    preview_->setGeometry(twRect(0, 2760, 5772, 2520));
    preview_->setFont(faceFont("FixedSys", 13.2));
    // Without wrapping, one line of the source is one line of the preview, so lines can be counted
    // there for the line settings above.
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A preview only: typed keys change nothing, though the text can still be selected and scrolled.
    preview_->setReadOnly(true);
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    addOkCancel(twips(5880, 4080, 1452, 372), twips(7440, 4080, 1452, 372));
    QPushButton* mul = addButton("MulAddButton", tr("乗数とシフト量の設定"), twips(6120, 4680, 2652, 372));
    connect(mul, &QPushButton::clicked, this, &YomikomiForm::openMulAdd);

    // These two ticks are the only input of updateStates, and byRows_ the only input of relabel.
    // The signals come only on a change, so both methods are also called once by hand to set up
    // the first state.
    connect(xWindow_, &QCheckBox::toggled, this, &YomikomiForm::updateStates);
    connect(yOnly_, &QCheckBox::toggled, this, &YomikomiForm::updateStates);
    connect(byRows_, &QRadioButton::toggled, this, &YomikomiForm::relabel);
    relabel();
    updateStates();
}

void YomikomiForm::setSource(const QString& path) {
    // The text is shortened to the label's present width, so the label must have its geometry
    // before this is called; the constructor gives it. The tooltip keeps the whole path.
    source_->setText(sourceText(path, source_->fontMetrics(), source_->width()));
    source_->setToolTip(path);
}

void YomikomiForm::setPreview(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    preview_->setPlainText(shown);
}

void YomikomiForm::fill(const zl::ReadingDialogSettings& s) {
    // Same order as kEntries: texts[3] and texts[4] are the X window's limits in Text4 and Text5,
    // texts[8] and texts[9] the generated X's start and step in Text9 and Text10. settings() has
    // the same table for the way back.
    const std::string* texts[10] = {&s.topskip,     &s.nreadlines, &s.skiplines, &s.xWindowLow,
                                    &s.xWindowHigh, &s.xIndex,     &s.yIndex,    &s.sectionNumber,
                                    &s.xStart,      &s.xStep};
    for (int k = 0; k < 10; ++k) setEntryText(entries_[k], *texts[k]);
    xWindow_->setChecked(s.xWindowOn);
    tabs_->setChecked(s.tabsAsBlanks);
    errX_->setChecked(s.xErrors);
    errY_->setChecked(s.yErrors);
    (s.byColumns ? byColumns_ : byRows_)->setChecked(true);
    yOnly_->setChecked(s.yOnly);
    adjust_->setChecked(s.adjustScale);
    // The multipliers and shifts have no widget on this form; they are held here until settings()
    // passes them on.
    mulAdd_ = s.mulAdd;
    // Called explicitly because toggled is not sent for a button that already had the filled
    // value.
    relabel();
    updateStates();
}

// Collects the widgets' present state without checking it; the entries stay text here, and the
// caller hands the result to applyReadingDialog.
zl::ReadingDialogSettings YomikomiForm::settings() const {
    zl::ReadingDialogSettings s;
    std::string* texts[10] = {&s.topskip, &s.nreadlines, &s.skiplines,     &s.xWindowLow, &s.xWindowHigh,
                              &s.xIndex,  &s.yIndex,     &s.sectionNumber, &s.xStart,     &s.xStep};
    for (int k = 0; k < 10; ++k) *texts[k] = entryText(entries_[k]);
    s.xWindowOn = xWindow_->isChecked();
    s.tabsAsBlanks = tabs_->isChecked();
    s.xErrors = errX_->isChecked();
    s.yErrors = errY_->isChecked();
    // The direction is judged by byRows_ alone, as in relabel, so with neither option chosen both
    // take it as by columns.
    s.byColumns = !byRows_->isChecked();
    s.yOnly = yOnly_->isChecked();
    s.adjustScale = adjust_->isChecked();
    s.mulAdd = mulAdd_;
    return s;
}

// Enables the entries that the two ticks make meaningful. The indices count from 0: 3 and 4 are
// the X window's limits, 5 the X index, 8 and 9 the start and step of X values that are generated
// instead of read.
void YomikomiForm::updateStates() {
    const zl::ReadingDialogStates st = zl::readingDialogStates(xWindow_->isChecked(), yOnly_->isChecked());
    entries_[3]->setEnabled(st.xWindowEntries);
    entries_[4]->setEnabled(st.xWindowEntries);
    entries_[5]->setEnabled(st.xIndexEntry);
    entries_[8]->setEnabled(st.generatedX);
    entries_[9]->setEnabled(st.generatedX);
    yNote_->setText(QString::fromUtf8(st.yNote));
}

void YomikomiForm::relabel() {
    const bool byColumns = !byRows_->isChecked();
    xCaption_->setText(QString::fromUtf8(zl::xIndexCaption(byColumns)));
    yCaption_->setText(QString::fromUtf8(zl::yIndexCaption(byColumns)));
}

// Works on the form's own multipliers, so a change there reaches the reading state only when this
// form is accepted too.
void YomikomiForm::openMulAdd() { runMuladdForm(this, mulAdd_); }

bool runYomikomiForm(GraphWindow& w, const QString& path, const QString& preview) {
    zl::ReadingState& state = w.readingState();
    YomikomiForm form(&w);
    form.setSource(path);
    form.setPreview(preview);
    // Filled from the window's state, so the form opens with the settings of the last accepted
    // reading. Cancel returns before the state is written.
    form.fill(zl::loadReadingDialog(state, w.document()));
    if (runModal(form) != QDialog::Accepted) return false;
    zl::applyReadingDialog(form.settings(), state);
    return true;
}

namespace {

// After a reading that OK started: the scales for the new curves, then the graph drawn again.
void finishReading(GraphWindow& w, int16_t nseriesBefore) {
    // nseriesBefore is the curve count from before the reading, by which the new curves can be
    // told from the old. The graph is redrawn only if afterReading asks for it.
    if (zl::afterReading(w.document(), w.readingState(), nseriesBefore, w.ui())) w.redraw();
}

// A chosen or dropped file: its preview, the reading form, then the reading.
void readNamedDataFile(GraphWindow& w, const std::string& path) {
    std::optional<std::string> preview = zl::previewFile(path, w.ui());
    if (!preview) return;
    if (!runYomikomiForm(w, QString::fromStdString(path), QString::fromStdString(*preview))) return;
    // Must be taken before the reading, which can raise the count: with 3 before and 5 after, two
    // curves are new.
    const int16_t before = w.document().Nseries;
    zl::readDataFile(w.document(), w.readingState(), path, w.ui());
    // The legend command names the new curves after the file's header line.
    noteHeaderNames(w, before, zl::headerCurveNamesOfFile(path, w.readingState().settings));
    finishReading(w, before);
}

// The DataFile command: no file chosen means nothing happens; otherwise it takes the same path as
// a dropped file.
void readDataFile(GraphWindow& w) {
    std::optional<std::string> path = zl::chooseDataFile(w.document(), w.ui());
    if (path) readNamedDataFile(w, *path);
}

void readClipboard(GraphWindow& w) {
    // Asked first, so that the user doesn't fill in the form for a graph that can't take another
    // curve.
    if (!zl::checkCurveRoom(w.document(), w.ui())) return;
    // The text read is the text previewed.
    const std::string text = w.ui().clipboardText().value_or(std::string());
    if (!runYomikomiForm(w, QString(), QString::fromStdString(zl::previewClipboard(text)))) return;
    const int16_t before = w.document().Nseries;
    zl::readClipboardText(w.document(), w.readingState(), text, w.ui());
    // The header names are looked up with the settings just accepted in the form, so this has to
    // follow runYomikomiForm.
    noteHeaderNames(w, before, zl::headerCurveNames(text, w.readingState().settings));
    finishReading(w, before);
}

} // namespace

void bindYomikomiCommands(GraphWindow& w) {
    w.setCommand("DataFile", [&w] { readDataFile(w); });
    // A data file dropped on the window is read as a chosen one, once the graph has room for a curve.
    w.setDataFileReader([&w](const std::string& path) {
        if (zl::checkCurveRoom(w.document(), w.ui())) readNamedDataFile(w, path);
    });
    w.setCommand("ClipFile", [&w] { readClipboard(w); });
}

} // namespace zg
