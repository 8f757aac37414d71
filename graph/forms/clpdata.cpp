/*
 * Edits the X and Y values of one curve in a two-column grid. The form owns the sheet, SheetModel
 * shows it by reference, and the commands and gridKey change it through zl functions and then tell
 * the model what to repaint. openDataEditor loads the sheet, runs the form and writes the result
 * to the document after an accepted dialog. Rows and columns count from 1 in the form and the
 * sheet but from 0 in Qt's model, so the conversion is made wherever the two meet.
 */
#include "clpdata.h"

#include "fit/autoscale.h"
#include "graphwin.h"
#include "modal.h"
#include "model/number_entry_rule.h"
#include "panel3d.h"
#include "senkesu.h"
#include "settings/curve_choice.h"
#include "twips.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zg {

namespace {

constexpr int kWidthTwips = 4704;
constexpr int kHeightTwips = 3864; // below the menu bar
constexpr const char* kSheetFace = "System";
constexpr double kSheetPoints = 13.2;
constexpr int kColumnTwips = 1000; // each data column
constexpr int kRowTwips = 300;

// The sheet's face, made smaller where the platform's substitute is wider than the original, so that
// a data cell shows its eight characters whole and a row its line: a right-aligned number clipped at
// its left would read as another number.
QFont sheetFont() {
    QFont f = faceFont(kSheetFace, kSheetPoints);
    // The pixels taken off keep the text clear of the cell's edges.
    const int room = tw(kColumnTwips) - 8, rowRoom = tw(kRowTwips) - 2;
    // The sizes tried are 13.2, 12.7 and so on down to 6.2; if none fits, the font keeps the last
    // one.
    for (double pt = kSheetPoints; pt > 6; pt -= 0.5) {
        f.setPointSizeF(pt);
        const QFontMetrics fm(f);
        // Both samples have eight characters, one in plain and one in exponent form; the wider
        // decides.
        const int wide = std::max(fm.horizontalAdvance("-0.88888"), fm.horizontalAdvance("-8.8E+88"));
        if (wide <= room && fm.height() <= rowRoom) break;
    }
    return f;
}

} // namespace

// The sheet as the grid shows it: every cell but the current one in its shortened form, the headers
// "X" and "Y" over the columns and the row numbers down the fixed column.
class SheetModel : public QAbstractTableModel {
public:
    // The sheet is not copied, so an edit is there at once, but the view repaints it only after
    // cellChanged or allChanged.
    explicit SheetModel(const zl::DataSheet& sheet, QObject* parent)
        : QAbstractTableModel(parent), sheet_(sheet) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A table's cells have no children, so a valid parent has no rows.
        return parent.isValid() ? 0 : zl::kSheetRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        const int row = index.row() + 1, column = index.column() + 1;
        const std::string& text = sheet_.cell(row, column);
        // The cell being typed into must show what is really stored, as shortening could hide the
        // characters being edited.
        if (index == current_) return QString::fromStdString(text);
        return QString::fromStdString(zl::shortCellText(text));
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return section == 0 ? QStringLiteral("X") : QStringLiteral("Y");
        return QString::number(section + 1);
    }

    // The current cell shows its whole text; the one left shows its shortened form again.
    void setCurrent(const QModelIndex& index) {
        // The old index is kept before current_ is replaced, because both cells change their text:
        // one to the short form, the other to the full one.
        const QModelIndex old = current_;
        current_ = index;
        if (old.isValid()) emit dataChanged(old, old);
        if (index.isValid()) emit dataChanged(index, index);
    }
    // row and column count from 1, as in the sheet.
    void cellChanged(int row, int column) {
        const QModelIndex i = this->index(row - 1, column - 1);
        emit dataChanged(i, i);
    }
    void allChanged() { emit dataChanged(index(0, 0), index(zl::kSheetRows - 1, 1)); }

private:
    const zl::DataSheet& sheet_;
    QPersistentModelIndex current_;
};

ClpdataForm::ClpdataForm(const zl::Document& doc, int curve, zl::DataSheet sheet, bool viewOnly,
                         zl::UiPort& ui, QWidget* parent)
    : FormBase("Form7", tr("データ編集"), kWidthTwips, kHeightTwips, parent), doc_(doc), curve_(curve),
      sheet_(std::move(sheet)), ui_(ui) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new QWidget(this);
    // The grid and the buttons are children of this widget, so their coordinates start below the
    // menu bar.
    client->setFixedSize(tw(kWidthTwips), tw(kHeightTwips));
    layout->addWidget(client);

    buildMenus();
    // menuBar_ is created by buildMenus, which therefore has to run first.
    layout->setMenuBar(menuBar_);
    buildGrid(client);

    ok_ = addButton("OK", tr("OK"), twips(3480, 2520, 1095, 495), client);
    QPushButton* cancel = addButton("Cancel", tr("ｷｬﾝｾﾙ"), twips(3480, 3120, 1095, 495), client);
    connect(ok_, &QPushButton::clicked, this, &FormBase::clickOk);
    connect(cancel, &QPushButton::clicked, this, &FormBase::clickCancel);
    // viewOnly acts on this button alone; the grid and its menus still respond.
    ok_->setEnabled(!viewOnly);

    // The window keeps its size: the client area under the menu bar is the designed one.
    setFixedSize(tw(kWidthTwips), tw(kHeightTwips) + menuBar_->sizeHint().height());
    // This needs the grid and its model, and prepareEditMenu needs the actions, so both come after
    // the build calls.
    selectCell(1, zl::kColumnX, 1);
    prepareEditMenu();
    grid_->setFocus();
}

ClpdataForm::~ClpdataForm() = default;

void ClpdataForm::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("MenuBar");
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        void (ClpdataForm::*run)();
    };
    // Each item becomes an action whose object name is the key that command looks up. The captions
    // are marked literals, translated here.
    auto addMenu = [this](const char* name, const QString& caption, std::initializer_list<Item> items) {
        QMenu* m = menuBar_->addMenu(caption);
        m->setObjectName(name);
        // The suffix keeps a menu's own action apart from the commands: "File" gives "FileMenu".
        m->menuAction()->setObjectName(QString(name) + "Menu");
        for (const Item& it : items) {
            QAction* a = m->addAction(tr(it.caption));
            a->setObjectName(it.name);
            if (it.shortcut) a->setShortcut(QKeySequence(it.shortcut));
            connect(a, &QAction::triggered, this, it.run);
        }
        return m;
    };
    addMenu("File", tr("ﾌｧｲﾙ(&F)"),
            {{"DataSave", QT_TR_NOOP("データの保存(&S)..."), "Ctrl+S", &ClpdataForm::dataSave},
             {"DataClear", QT_TR_NOOP("データの消去(&D)..."), nullptr, &ClpdataForm::dataClear}});
    QMenu* edit = addMenu("Hensyu", tr("編集(&E)"),
                          {{"Insert", QT_TR_NOOP("行の挿入(&I)"), "Ctrl+N", &ClpdataForm::insertRow},
                           {"Del", QT_TR_NOOP("行の削除(&D)"), "Ctrl+D", &ClpdataForm::deleteRow},
                           {"Seiri", QT_TR_NOOP("並び替え(&S)"), nullptr, &ClpdataForm::sortRows}});
    // sheetChanged refreshes these states too, since Ctrl+N and Ctrl+D work without the menu being
    // opened and a disabled action ignores its shortcut.
    connect(edit, &QMenu::aboutToShow, this, &ClpdataForm::prepareEditMenu);
    addMenu("CellMove", tr("セルの移動(&M)"),
            {{"StartGyou", QT_TR_NOOP("データの最初の行へ(&A)"), nullptr, &ClpdataForm::toFirstRow},
             {"EndGyou", QT_TR_NOOP("データの最後の行へ(&B)"), nullptr, &ClpdataForm::toLastRow}});
}

void ClpdataForm::buildGrid(QWidget* client) {
    auto* panel = new Panel3D(client);
    panel->setGeometry(twRect(132, 132, 3192, 3504));
    grid_ = new QTableView(panel);
    grid_->setObjectName("Grid1");
    grid_->setGeometry(twRect(36, 36, 3120, 3432));
    grid_->setFont(sheetFont());
    model_ = new SheetModel(sheet_, grid_);
    grid_->setModel(model_);
    // Qt's cell editors stay out of it: typing reaches the sheet through gridKey, and the model
    // has no setData.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A contiguous selection is a single rectangle, which selection relies on when it takes the
    // first range.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolling by item makes the scroll bar's value a row index; topRow and selectCell depend on
    // that.
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setCornerButtonEnabled(false);
    grid_->setWordWrap(false);
    grid_->setTextElideMode(Qt::ElideNone);
    for (QHeaderView* h : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setHighlightSections(false);
        // Without this the style's minimum section size could make the rows or columns larger than
        // designed.
        h->setMinimumSectionSize(1);
        h->setDefaultAlignment(Qt::AlignCenter);
    }
    grid_->horizontalHeader()->setDefaultSectionSize(tw(kColumnTwips));
    grid_->horizontalHeader()->setFixedHeight(tw(kRowTwips));
    grid_->verticalHeader()->setDefaultSectionSize(tw(kRowTwips));
    grid_->verticalHeader()->setFixedWidth(tw(800));
    grid_->installEventFilter(this);
    // setModel installs a new selection model, so the connection has to be made after it.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { model_->setCurrent(now); });
}

// Gives null for a name that buildMenus didn't assign; prepareEditMenu uses the result unchecked,
// so the names must be changed together.
QAction* ClpdataForm::command(const char* name) const { return findChild<QAction*>(QString::fromUtf8(name)); }

// Without a current cell the first row counts as current, and likewise column X in currentColumn.
int ClpdataForm::currentRow() const {
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}

int ClpdataForm::currentColumn() const {
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? i.column() + 1 : zl::kColumnX;
}

int ClpdataForm::topRow() const { return grid_->verticalScrollBar()->value() + 1; }

// Out-of-range arguments are pulled to the nearest cell, so row 0 becomes row 1. Setting the
// current index may scroll the view to show that cell, so the scroll bar is set last to let top
// decide.
void ClpdataForm::selectCell(int row, int column, int top) {
    row = std::clamp(row, 1, zl::kSheetRows);
    column = std::clamp(column, zl::kColumnX, zl::kColumnY);
    grid_->setCurrentIndex(model_->index(row - 1, column - 1));
    grid_->verticalScrollBar()->setValue(std::clamp(top, 1, zl::kSheetRows) - 1);
}

zl::SheetRange ClpdataForm::selection() const {
    const QItemSelection s = grid_->selectionModel()->selection();
    // With nothing selected, the current cell serves as a range of one cell.
    if (s.isEmpty()) return zl::SheetRange{currentRow(), currentColumn(), currentRow(), currentColumn()};
    const QItemSelectionRange& r = s.first();
    // Model rows 2 to 4 of column 0 become the sheet range 3, 1, 5, 1: top, left, bottom, right.
    return zl::SheetRange{r.top() + 1, r.left() + 1, r.bottom() + 1, r.right() + 1};
}

// A row command can move many rows, so the whole grid is repainted rather than single cells.
void ClpdataForm::sheetChanged() {
    model_->allChanged();
    prepareEditMenu();
}

void ClpdataForm::dataSave() { zl::saveSheet(sheet_, selection(), ui_); }

void ClpdataForm::dataClear() {
    if (!zl::clearSheet(sheet_, ui_)) return;
    sheetChanged();
    selectCell(1, zl::kColumnX, 1);
}

void ClpdataForm::insertRow() {
    // The condition that greys the menu item is tested again, so the command holds to it whatever
    // state the item was left in.
    if (!zl::rowCommandsEnabled(sheet_)) return;
    if (zl::insertRow(sheet_, currentRow(), ui_)) sheetChanged();
}

void ClpdataForm::deleteRow() {
    if (!zl::rowCommandsEnabled(sheet_)) return;
    if (zl::deleteRow(sheet_, currentRow())) sheetChanged();
}

void ClpdataForm::sortRows() {
    if (!zl::sortEnabled(sheet_)) return;
    if (!zl::sortSheet(sheet_, ui_)) return;
    sheetChanged();
    // After sorting, the former row number may belong to another point, so the view returns to the
    // top.
    selectCell(1, zl::kColumnX, 1);
}

void ClpdataForm::toFirstRow() {
    // An empty result leaves the current cell and the scroll position as they are.
    if (std::optional<zl::SheetScroll> s = zl::firstDataRow(sheet_))
        selectCell(s->current, zl::kColumnX, s->top);
}

void ClpdataForm::toLastRow() {
    if (std::optional<zl::SheetScroll> s = zl::lastDataRow(sheet_))
        selectCell(s->current, zl::kColumnX, s->top);
}

void ClpdataForm::pasteCells() {
    const std::optional<std::string> text = ui_.clipboardText();
    if (!text) return;
    // Pasting starts at the current cell, which need not be the top left corner of the selection.
    if (zl::pasteIntoSheet(sheet_, currentRow(), currentColumn(), *text, ui_)) sheetChanged();
}

void ClpdataForm::copyCells() { ui_.setClipboardText(zl::copyCellsText(sheet_, selection())); }

void ClpdataForm::prepareEditMenu() {
    command("Insert")->setEnabled(zl::rowCommandsEnabled(sheet_));
    command("Del")->setEnabled(zl::rowCommandsEnabled(sheet_));
    command("Seiri")->setEnabled(zl::sortEnabled(sheet_));
}

bool ClpdataForm::acceptForm() { return zl::checkDataEditor(sheet_, doc_, curve_, ui_); }

bool ClpdataForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == grid_ && e->type() == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(e));
    // The sheet's own keys are not shortcuts of anything else while it has the focus.
    if (watched == grid_ && e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy)) {
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which comes
            // back through this filter to gridKey.
            e->accept();
            return true;
        }
    }
    return FormBase::eventFilter(watched, e);
}

// True means the key is used up; false passes it on to the table, which is how the arrow keys keep
// their normal effect.
bool ClpdataForm::gridKey(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) {
        pasteCells();
        return true;
    }
    if (e->matches(QKeySequence::Copy)) {
        copyCells();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Delete: {
        // The position is saved because selectCell then reduces the selection to this one cell,
        // with the same row still at the top.
        const int row = currentRow(), column = currentColumn();
        zl::clearCells(sheet_, selection());
        model_->allChanged();
        selectCell(row, column, topRow());
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int column = currentColumn();
        // The page is reckoned from the top visible row, not from the current one; the column is
        // kept.
        const zl::SheetScroll s = e->key() == Qt::Key_PageUp ? zl::pageUp(topRow()) : zl::pageDown(topRow());
        selectCell(s.current, column, s.top);
        return true;
    }
    case Qt::Key_Backspace:
        // Backspace has to be handled before the printable test below, which would turn it away.
        if (zl::typeIntoCell(sheet_, currentRow(), currentColumn(), zl::kBackspaceKey))
            model_->cellChanged(currentRow(), currentColumn());
        return true;
    default: break;
    }
    const QString text = e->text();
    // Shift is missing from the list because it takes part in ordinary typing; keys with the other
    // modifiers are left to the table.
    if (text.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (!text.at(0).isPrint()) return false;
    bool changed = false;
    // Going through UCS-4 makes a surrogate pair one key. The |= still calls typeIntoCell for each
    // character after one has succeeded.
    for (char32_t key : text.toUcs4())
        changed |= zl::typeIntoCell(sheet_, currentRow(), currentColumn(), key);
    if (changed) {
        model_->cellChanged(currentRow(), currentColumn());
        prepareEditMenu();
    }
    // A printable key is used up even when the cell refused it; otherwise the table would start
    // its keyboard search and move the current cell.
    return true;
}

void openDataEditor(GraphWindow& w, int curve, bool viewOnly) {
    ClpdataForm form(w.document(), curve, zl::loadDataSheet(w.document(), curve), viewOnly, w.ui(), &w);
    if (runModal(form) != QDialog::Accepted) return;
    // The scale check and the redraw work on the document, so they follow a successful transfer of
    // the sheet; when it reports false, both are skipped.
    if (!zl::applyDataEditor(w.document(), curve, form.sheet())) return;
    zl::scaleCheck(w.document(), w.ui(), w.readingState().scaleState);
    w.redraw();
}

void bindClpdataCommands(GraphWindow& w) {
    // chooseCurveAndAct is given openDataEditor as its action, so the curve and viewOnly come from
    // there.
    w.setCommand("DataHensyu", [&w] { chooseCurveAndAct(w, zl::ChooserMode::DataEditor, openDataEditor); });
}

} // namespace zg
