// CLPDATA (Form7), "データ編集": the data editor. One curve's points as a sheet of 1250 rows of X and
// Y texts with its own menu bar (save, clear, insert, delete, sort, first and last row). Keys typed
// into the current cell go through the sheet's key rule; Ctrl+V pastes a block of cells and Ctrl+C
// copies the selected ones. OK hands the sheet back after its tests; the caller writes it into the curve.
#pragma once
#include "edit/data_editor.h"
#include "formbase.h"

class QAction;
class QMenu;
class QMenuBar;
class QTableView;

namespace zg {

class GraphWindow;
class SheetModel;

class ClpdataForm : public FormBase {
    Q_OBJECT
public:
    // viewOnly: OK is disabled, the data can only be looked at.
    ClpdataForm(const zl::Document& doc, int curve, zl::DataSheet sheet, bool viewOnly, zl::UiPort& ui,
                QWidget* parent = nullptr);
    ~ClpdataForm() override;

    const zl::DataSheet& sheet() const { return sheet_; }
    QTableView* grid() const { return grid_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // A command of the menu bar by its name ("DataSave", "Seiri").
    QAction* command(const char* name) const;

    // The current cell (row 1..1250, column 1 X or 2 Y) and the top row shown.
    int currentRow() const;
    int currentColumn() const;
    int topRow() const;
    // Makes the cell current (and the only one selected) and shows row top at the top.
    void selectCell(int row, int column, int top);
    // The selected cells (the current cell when nothing is selected).
    zl::SheetRange selection() const;

    // The menu commands.
    void dataSave();
    void dataClear();
    void insertRow();
    void deleteRow();
    void sortRows();
    void toFirstRow();
    void toLastRow();
    // Ctrl+V and Ctrl+C.
    void pasteCells();
    void copyCells();
    // The Edit menu's states, as it drops down.
    void prepareEditMenu();

protected:
    bool acceptForm() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenus();
    void buildGrid(QWidget* client);
    bool gridKey(QKeyEvent* e);
    void sheetChanged();

    const zl::Document& doc_;
    int curve_;
    zl::DataSheet sheet_;
    zl::UiPort& ui_;
    QMenuBar* menuBar_ = nullptr;
    QTableView* grid_ = nullptr;
    SheetModel* model_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Opens the editor on curve i of the window's graph; on OK its rows become the curve's points, the
// scales are checked and the graph redrawn.
void openDataEditor(GraphWindow& w, int curve, bool viewOnly);

// Installs the editor as the curve chooser's data editor and binds DataHensyu.
void bindClpdataCommands(GraphWindow& w);

} // namespace zg
