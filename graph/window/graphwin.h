// GRAPH (Form1): the main window. It owns the one graph document for the whole run and holds the menus,
// the tool palette, the text toolbar, the canvas with its scroll bars and the status line. What the
// commands do to the graph lives in the logic; this window holds the controls and the wiring.
#pragma once
#include "canvas.h"
#include "draw/objects.h"
#include "editor_host.h"
#include "fit/ctrlpoints.h"
#include "io/filecmds.h"
#include "io/reading.h"
#include "io/recent_files.h"
#include "io/recovery.h"
#include "model/document.h"
#include "model/history.h"
#include "model/uiport.h"
#include "settings/window_settings.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace zg {

class CanvasEditor;
class FrameAid;
class HandleAid;
class HelpViewer;
class LabelEntries;
class LineAid;
class Panel3D;
class PrinterSession;
class QtUiPort;

class GraphWindow : public QMainWindow, public zl::FileCommandHost, public EditorHost {
    Q_OBJECT
public:
    // With no port of its own the window asks through Qt's dialogs.
    explicit GraphWindow(zl::UiPort* ui = nullptr, QWidget* parent = nullptr);
    ~GraphWindow() override;

    // The load handler: initial values, then the document from the words of the command line.
    void start(const std::vector<std::string>& words);

    zl::Document& document() override { return *doc_; }
    zl::FileCommands& files() { return files_; }
    zl::UiPort& ui() override { return *ui_; }
    Canvas* canvas() const override { return canvas_; }
    // The reading settings and scale state, kept for the whole run; the scale state starts again with
    // every new or opened document.
    zl::ReadingState& readingState() { return readingState_; }

    // A menu command or submenu parent by its name ("FileSave", "Moji_Font(2)").
    QAction* command(const QString& name) const override { return actions_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    // Runs a command as its menu item would; commands whose dialogs are not there do nothing.
    void run(const QString& name) override;
    // Installs what a command does (the dialog modules add theirs).
    void setCommand(const QString& name, std::function<void()> f) override { handlers_[name] = std::move(f); }
    // Sets the check marks and enabled states of a menu as it drops down.
    void prepareMenu(const QString& name);

    double viewScale() const override { return viewScale_; }
    // A new view scale; 1 or less puts both scroll bars back to 0 first. Redraws.
    void setViewScale(double scale);
    // A new view scale with the scroll bars at the given values (the zoom tool). Redraws once.
    void setViewScaleAt(double scale, int hScroll, int vScroll) override;
    int displaySpeed() const { return speed_; }
    int handleSize() const override { return handleSize_; }
    COLORREF handleColor() const { return handleColor_; }
    QScrollBar* hScroll() const override { return hScroll_; }
    QScrollBar* vScroll() const override { return vScroll_; }
    // The snap grid and the polyline limit, kept for the run; the settings forms set them and redraw.
    zl::SnapGrid snapGrid() const { return {gridSnap_, gridShown_, float(gridPitch_)}; }
    void setSnapGrid(const zl::SnapGrid& g) { setGrid(g.pitch, g.snap, g.shown); }
    int16_t polylineLimit() const { return int16_t(polylineLimit_); }
    void setPolylineLimit(int16_t limit) { polylineLimit_ = limit; }
    // The printer that printing and the printer setup use.
    PrinterSession& printerSession() { return *printer_; }

    zl::ObjectSelection selection() const override { return selection_; }
    // Selects an object (or nothing) and enables the commands that apply to it.
    void setSelection(zl::ObjectSelection s) override;
    Tool tool() const override { return tool_; }
    void setTool(Tool t) override;
    void setToolButtonEnabled(const char* name, bool on) override;
    // The snap grid: its spacing (mm), whether objects snap to it and whether it is shown.
    double gridPitch() const override { return gridPitch_; }
    bool gridSnap() const override { return gridSnap_; }
    bool gridShown() const { return gridShown_; }
    // Sets all three and redraws.
    void setGrid(double pitch, bool snap, bool shown);
    // What each label's text occupied when the canvas was last drawn (index by label).
    const std::vector<zl::LabelExtent>& labelExtents() const override { return labelExtents_; }
    // The status line, kept between redraws.
    void showStatus(const QString& text) override { setStatus(text); }

    // Curve editing mode: the curve menu instead of the edit menu, the add-point box, the caption.
    void beginCurveEdit(int curve, bool hermite, bool xFixed);
    void endCurveEdit() override;
    bool curveEditing() const override { return editedCurve_ > 0; }
    int editedCurve() const { return editedCurve_; }
    // The curve being edited with its control points, while the mode lasts.
    zl::CurveEditor& curveEditor() override { return curveEdit_; }
    QCheckBox* addPointBox() override { return addPoint_; }

    // The in-place entry Text2 at a canvas point (pixels), for the label being typed.
    void openTextEntry(int label, QPoint at) override;
    // Finishes an open in-place entry: the typed text becomes the label's string.
    void finishTextEntry() override;
    bool textEntryOpen() const override;
    // Moji_Change: the string of the selected label in the toolbar's entry.
    void beginStringChange();
    void endStringChange(bool apply);

    // Draws curve i (1..Nseries) red on the canvas, as the curve dialogs show their choice; 0 none.
    void setHighlightedCurve(int i);
    int highlightedCurve() const { return highlightedCurve_; }

    // The undo history. Every command run through run() is a step of its own when it changes the
    // document, and so is a change made on the canvas; recordStep() ends the current step where a caller
    // knows better (at the end of a gesture): what changed since the last step becomes one.
    void recordStep();
    void undo();
    void redo();
    const zl::History& history() const { return history_; }

    // Recovery copies in folder (the program gives the user's state folder): while the graph has
    // unsaved changes a copy of it is written there a few seconds after the changes stop, and removed
    // by a save, a discard or a clean end; start() offers the copies that ended windows left. Off
    // until called.
    void enableRecovery(const std::string& folder, int delayMs = 3000);
    const zl::RecoveryStore* recoveryStore() const { return recovery_.get(); }

    // The caption of the window for the current state.
    QString captionText() const;
    // Draws the graph into an image of the canvas's size.
    QImage renderImage();

    // FileCommandHost
    void redraw() override;
    void captionChanged() override;
    void documentReplaced() override;
    void drawOnPrinter(HDC hdc, double pageHeightTwips, int textSizeReversed) override;
    void graphFileUsed(const std::string& path) override;

    // The graphs opened or saved last, as the file menu lists them (kept between runs by the program's
    // own window; a window on another port keeps them for its life).
    const zl::RecentFiles& recentFiles() const { return recent_; }
    // Opens entry index of the list, as its menu item does.
    void openRecent(int index);
    // Files dropped on the window, in turn: a graph opens, a data file is read through the reading
    // dialog, a metafile is pasted as a figure.
    void openDropped(const QStringList& paths);
    // How a data file named without the dialog is read (the reading form installs it).
    void setDataFileReader(std::function<void(const std::string&)> f) { readDataFile_ = std::move(f); }

    static constexpr int kMinimumTwips = 5000;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void loadRecent();
    void saveRecent();
    void updateRecentMenu();
    void fitFirstPlaceToScreen();
    void buildMenus();
    void buildPalette();
    void buildToolbar();
    void buildCanvas();
    void buildStatus();
    void bindCommands();
    void layoutParts();
    void disableSelectionCommands();
    void toolbarClicked(int index);
    void toolClicked(int index);
    void autoRedrawClicked();
    void scrolled();
    void applyHandleLook();
    void setStatus(const QString& text);
    void drawGraph(QImage& image, bool inPaint);
    void showHelp();
    void printerSetup();
    void resetHistory();
    // After a step: the recovery copy written soon when the graph changed, removed when it is saved.
    void keepRecovery(bool changed);
    void writeRecovery();
    // At the start: the copies left by windows that ended without cleaning up, offered one by one.
    void offerRecovery();
    void stepHistory(bool back);
    void updateUndoCommands();
    // While the toolbar's entry changes a label's string, the toolbar buttons and two menus are off.
    void setChangeLock(bool locked);
    bool anyTextSelected() const { return selection_.kind == zl::ObjectSelection::Label; }
    bool lineOrFigureSelected() const {
        return selection_.kind == zl::ObjectSelection::LineItem ||
               selection_.kind == zl::ObjectSelection::Figure;
    }

    std::unique_ptr<zl::Document> doc_;
    std::unique_ptr<QtUiPort> ownUi_;
    zl::UiPort* ui_;
    zl::FileCommands files_;
    zl::ReadingState readingState_;

    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, std::function<void()>> handlers_;

    QWidget* client_ = nullptr;
    Panel3D* toolStrip_ = nullptr; // Picture2
    QWidget* whiteRule_ = nullptr; // Line4
    std::array<QToolButton*, 7> toolButtons_{};
    QButtonGroup* toolGroup_ = nullptr;
    std::array<QToolButton*, 12> toolbarButtons_{};
    QCheckBox* addPoint_ = nullptr;
    QLabel* changeLabel_ = nullptr;     // Label1
    QLineEdit* changeEntry_ = nullptr;  // Text1
    QPushButton* autoRedraw_ = nullptr; // autoredrawbutton
    Panel3D* frame_ = nullptr;          // Gaku
    Canvas* canvas_ = nullptr;          // Picture1
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    Panel3D* statusBar_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLineEdit* textEntry_ = nullptr; // Text2
    QLabel* autoSizeText_ = nullptr;
    std::array<HandleAid*, 2> aHandle_{};
    std::array<HandleAid*, 4> mHandle_{};
    std::array<LineAid*, 3> rubberLines_{}; // Line1 .. Line3
    FrameAid* rubberFrame_ = nullptr;       // Shape1
    QPointer<HelpViewer> help_;
    std::unique_ptr<PrinterSession> printer_;
    std::unique_ptr<CanvasEditor> editor_;
    std::unique_ptr<LabelEntries> entries_; // what Label1, Text1 and Text2 do
    std::vector<zl::LabelExtent> labelExtents_;

    double viewScale_ = 1.0;
    int speed_ = 0;
    int handleSize_ = 70;
    COLORREF handleColor_ = 0x000000;
    zl::ObjectSelection selection_;
    Tool tool_ = Tool::Pointer;
    int polylineLimit_ = 1000;
    bool gridShown_ = false;
    bool gridSnap_ = false;
    double gridPitch_ = 5; // mm
    QString statusText_;   // what the status line shows between redraws
    int editedCurve_ = 0;
    zl::CurveEditor curveEdit_;
    int highlightedCurve_ = 0;
    bool autoRedrawFlag_ = false;
    bool started_ = false; // nothing is drawn before the load handler has set up the document
    zl::History history_;
    std::unique_ptr<zl::Document> settled_; // the document as the last step left it
    bool drawing_ = false;                  // a drawing of the graph is under way
    std::unique_ptr<zl::RecoveryStore> recovery_;
    QTimer* recoveryTimer_ = nullptr;
    zl::RecentFiles recent_;
    bool recentKept_ = false;       // the list is read from and written to the settings
    QList<QAction*> recentActions_; // the list's items in the file menu, with a rule before them
    std::function<void(const std::string&)> readDataFile_;
};

// The help pages: beside the program (the build tree), then in the installed share folder; empty when
// there are none.
QString helpDirectory();
// The installed starting graphs for the template command, found the same way.
QString templateDirectory();

} // namespace zg
