#include "graphwin.h"

#include "app_icon.h"
#include "canvas_aids.h"
#include "canvas_editor.h"
#include "cp932.h"
#include "draw/redraw.h"
#include "edit/object_editing.h"
#include "helpviewer.h"
#include "label_entries.h"
#include "model/file_io.h"
#include "model/language.h"
#include "model/page_map.h"
#include "painter_device.h"
#include "panel3d.h"
#include "printing.h"
#include "qtuiport.h"
#include "twips.h"
#include "user.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace zg {

namespace {
// The client area as the window was designed, in twips; the parts keep their distances from its edges.
constexpr int kDesignClientW = 8676, kDesignClientH = 5892;

// The redraw names its stages in the status line and on the AutoRedraw button; everything else goes
// to the window's port.
class StagePort final : public zl::UiPort {
public:
    StagePort(zl::UiPort& base, QPushButton* button) : base_(base), button_(button) {}
    int messageBox(const std::string& text, const std::string& caption, unsigned type) override {
        return base_.messageBox(text, caption, type);
    }
    std::optional<std::string> openFileName(const zl::FileDialogRequest& req) override {
        return base_.openFileName(req);
    }
    std::optional<std::string> saveFileName(const zl::FileDialogRequest& req) override {
        return base_.saveFileName(req);
    }
    void status(const std::string& text) override {
        base_.status(text);
        button_->setText(QString::fromStdString(text));
        if (button_->isVisible()) button_->repaint();
    }
    void waitCursor(bool on) override { base_.waitCursor(on); }
    void setClipboardText(const std::string& utf8) override { base_.setClipboardText(utf8); }
    std::optional<std::string> clipboardText() override { return base_.clipboardText(); }
    void setClipboardPicture(const std::vector<zl::ClipboardForm>& forms) override {
        base_.setClipboardPicture(forms);
    }
    std::optional<std::vector<uint8_t>> clipboardData(const std::string& mimeType) override {
        return base_.clipboardData(mimeType);
    }

private:
    zl::UiPort& base_;
    QPushButton* button_;
};

zl::UiPort* portFor(zl::UiPort* given, std::unique_ptr<QtUiPort>& own) {
    if (given) return given;
    own = std::make_unique<QtUiPort>();
    own->takeMessageBoxes();
    return own.get();
}
} // namespace

GraphWindow::GraphWindow(zl::UiPort* ui, QWidget* parent)
    : QMainWindow(parent), doc_(std::make_unique<zl::Document>()), ui_(portFor(ui, ownUi_)),
      files_(*doc_, *ui_, *this) {
    // A FIFO or a device opened on the one thread of the window could hold it for ever.
    zl::setSpecialFiles(zl::SpecialFiles::Refuse);
    setObjectName("Form1");
    setWindowTitle("Zep-Graph");
    setWindowIcon(applicationIcons());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, windowGrey());
    setPalette(pal);
    if (ownUi_) ownUi_->setOwner(this);
    statusText_ = tr("F1 を押すとヘルプが表示されます");

    client_ = new QWidget(this);
    client_->setObjectName("Client");
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    buildMenus();
    buildPalette();
    buildToolbar();
    buildCanvas();
    buildStatus();
    entries_ = std::make_unique<LabelEntries>(
        EntryHost{*doc_, *ui_, [this] { return selection_; }, [this] { return editor_->map().pixelsPerMm(); },
                  [this](const QString& t) { setStatus(t); }, [this] { redraw(); }, [this] { recordStep(); },
                  [this](bool locked) { setChangeLock(locked); }},
        LabelEntries::Widgets{changeLabel_, changeEntry_, textEntry_, autoSizeText_});
    bindCommands();
    disableSelectionCommands();
    printer_ = std::make_unique<PrinterSession>(this, *ui_, *doc_);
    editor_ = std::make_unique<CanvasEditor>(*this);
    if (ownUi_) ownUi_->setStatusLabel(statusLabel_);
    // The program's own window keeps the recent graphs between runs; a window on another port (a
    // render, a test) leaves the settings alone.
    if (ownUi_) loadRecent();
    files_.setTemplateFolder(templateDirectory().toStdString());
    setAcceptDrops(true);

    setMinimumSize(tw(kMinimumTwips), tw(kMinimumTwips));
    resize(tw(kDesignClientW), tw(kDesignClientH) + menuBar()->sizeHint().height());
    move(tw(864), tw(1776));
    fitFirstPlaceToScreen();
    layoutParts();
}

// The designed size and place, made smaller and moved where the screen's free area is smaller (a
// scaled or small screen), so that the status line stays on it; room is left for the window frame.
void GraphWindow::fitFirstPlaceToScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect avail = s->availableGeometry();
    constexpr int kFrameAllowance = 48; // title bar and borders, before the window manager says
    const int w = std::min(width(), std::max(minimumWidth(), avail.width() - 16));
    const int h = std::min(height(), std::max(minimumHeight(), avail.height() - kFrameAllowance));
    resize(w, h);
    const int x = std::clamp(pos().x(), avail.left(), std::max(avail.left(), avail.right() + 1 - w - 16));
    const int y =
        std::clamp(pos().y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - h - kFrameAllowance));
    move(x, y);
}

GraphWindow::~GraphWindow() {
    // An overlay page still open is printed now rather than lost.
    printer_.reset();
}

void GraphWindow::start(const std::vector<std::string>& words) {
    viewScale_ = 1.0;
    speed_ = 0;
    {
        QSignalBlocker bh(hScroll_), bv(vScroll_);
        hScroll_->setValue(0);
        vScroll_->setValue(0);
    }
    setSelection({});
    started_ = true;
    files_.startup(words);
    if (recovery_) offerRecovery();
}

// The parts keep their designed distances from the right and bottom edges of the client area: the
// designed rectangle grows by what the client area has over its designed size (in pixels, so that
// rounding never moves a part against its neighbours).
void GraphWindow::layoutParts() {
    const int dx = client_->width() - tw(kDesignClientW), dy = client_->height() - tw(kDesignClientH);
    const int least = tw(400);
    // x and y move by mx, my; width and height grow by gw, gh, but not below the least size.
    auto place = [least](QWidget* part, QRect r, int mx, int my, int gw, int gh) {
        r.translate(mx, my);
        if (gw) r.setWidth(std::max(least, r.width() + gw));
        if (gh) r.setHeight(std::max(least, r.height() + gh));
        part->setGeometry(r);
    };
    place(toolStrip_, twRect(0, 12, 8052, 420), 0, 0, dx, 0);
    whiteRule_->setGeometry(0, 0, std::max(least, tw(8160) + dx), 1);
    place(frame_, twRect(636, 468, 6564, 4632), 0, 0, dx, dy);
    place(canvas_, twRect(36, 36, 6492, 4560), 0, 0, dx, dy);
    place(hScroll_, twRect(600, 5160, 6612, 276), 0, dy, dx, 0);
    place(vScroll_, twRect(7440, 480, 252, 4644), dx, 0, 0, dy);
    place(statusBar_, twRect(600, 5484, 7296, 372), 0, dy, dx, 0);
    // The status line sizes to its text within the bar; a longer hint is drawn narrowed, not cut.
    statusLabel_->setMaximumWidth(std::max(1, statusBar_->width() - 2 * statusLabel_->x()));
    statusLabel_->adjustSize();
    addPoint_->raise();
}

void GraphWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized()) return;
    const int minPx = tw(kMinimumTwips);
    if (width() < minPx || height() < minPx) {
        resize(std::max(width(), minPx), std::max(height(), minPx));
        return;
    }
    layoutParts();
    redraw();
}

void GraphWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Leaving the window finishes the in-place entry, as a click elsewhere would; the message about a
    // refused character also takes the activation, and the entry stays open under it.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !(entries_ && entries_->refusing()))
        finishTextEntry();
}

void GraphWindow::closeEvent(QCloseEvent* e) {
    finishTextEntry();
    if (entries_->changing()) endStringChange(false);
    if (!files_.queryEnd()) {
        e->ignore();
        return;
    }
    printer_->finish();
    if (help_) help_->close();
    // A clean end: the unsaved changes were saved or given up when asked.
    if (recovery_) recovery_->remove();
    e->accept();
}

QString GraphWindow::captionText() const {
    if (curveEditing()) return tr("Zep-Graph 曲線編集 [%1]").arg(zp::fromCp932(doc_->fileName));
    return zp::fromCp932(doc_->caption);
}

void GraphWindow::captionChanged() { setWindowTitle(captionText()); }

void GraphWindow::documentReplaced() {
    zl::documentWasReset(readingState_);
    if (curveEditing()) endCurveEdit();
    finishTextEntry();
    setSelection({});
    resetHistory();
}

void GraphWindow::setViewScale(double scale) {
    if (scale <= 1.0) {
        QSignalBlocker bh(hScroll_), bv(vScroll_);
        hScroll_->setValue(0);
        vScroll_->setValue(0);
    }
    viewScale_ = scale;
    redraw();
}

void GraphWindow::setViewScaleAt(double scale, int hScroll, int vScroll) {
    {
        QSignalBlocker bh(hScroll_), bv(vScroll_);
        hScroll_->setValue(hScroll);
        vScroll_->setValue(vScroll);
    }
    viewScale_ = scale;
    redraw();
}

void GraphWindow::setGrid(double pitch, bool snap, bool shown) {
    gridPitch_ = pitch;
    gridSnap_ = snap;
    gridShown_ = shown;
    redraw();
}

void GraphWindow::scrolled() { redraw(); }

void GraphWindow::setSelection(zl::ObjectSelection s) {
    if (s.index < 1 || s.index > zl::kMaxObjects) s = {};
    // The hint of an object that is no longer selected (after New, Open or a dialog) gives way to the
    // line's first text; a tool's or an entry's hint stays.
    if (s.kind == zl::ObjectSelection::None && selection_.kind != zl::ObjectSelection::None &&
        statusText_ == QString::fromUtf8(zl::selectionHint(selection_.kind)))
        setStatus(QString::fromUtf8(zl::selectionHint(zl::ObjectSelection::None)));
    selection_ = s;
    const bool line = s.kind == zl::ObjectSelection::LineItem, label = s.kind == zl::ObjectSelection::Label;
    const bool figure = s.kind == zl::ObjectSelection::Figure, any = s.kind != zl::ObjectSelection::None;
    for (const char* n : {"Line_StyleMenu", "Line_WidthMenu", "line_colormenu", "Line_ArrowheadlenMenu",
                          "Line_ArrowTypeMenu"})
        command(n)->setEnabled(line);
    command("Line_Turn")->setEnabled(line || figure);
    for (const char* n : {"Moji_Change", "Moji_Standard", "Moji_Bold", "Moji_Italic", "Moji_Laterally",
                          "Moji_Vertically", "Moji_Turn", "Moji_FontMenu", "Moji_SizeMenu"})
        command(n)->setEnabled(label);
    command("KigouMenu")->setEnabled(s.kind == zl::ObjectSelection::Mark);
    command("ZukeiMetaMenu")->setEnabled(figure);
    command("Del")->setEnabled(any);
    command("Replica")->setEnabled(any && !figure);
    // The bold and italic buttons show the selected label's style.
    const int style = label ? doc_->BoldFlag[s.index] : 0;
    toolbarButtons_[4]->setChecked(label && (style & 1));
    toolbarButtons_[5]->setChecked(label && (style & 2));
    if (editor_) editor_->refresh();
}

void GraphWindow::disableSelectionCommands() { setSelection({}); }

void GraphWindow::beginCurveEdit(int curve, bool hermite, bool xFixed) {
    finishTextEntry();
    if (!zl::beginCurveEdit(curveEdit_, *doc_, curve)) return;
    curveEdit_.kind = hermite ? 1 : 0;
    curveEdit_.xFixed = xFixed;
    editedCurve_ = curve;
    menus_["Hensyu"]->menuAction()->setVisible(false);
    menus_["CurveEditMenu"]->menuAction()->setVisible(true);
    command("KSplineMenu")->setChecked(!hermite);
    command("KHermiteMenu")->setChecked(hermite);
    command("XFixedMenu")->setChecked(xFixed);
    addPoint_->setChecked(false);
    addPoint_->setEnabled(!curveEdit_.full());
    addPoint_->show();
    addPoint_->raise();
    captionChanged();
}

void GraphWindow::endCurveEdit() {
    editedCurve_ = 0;
    curveEdit_ = zl::CurveEditor{};
    menus_["CurveEditMenu"]->menuAction()->setVisible(false);
    menus_["Hensyu"]->menuAction()->setVisible(true);
    addPoint_->hide();
    captionChanged();
}

void GraphWindow::setTool(Tool t) {
    tool_ = t;
    toolButtons_[int(t)]->setChecked(true);
}

void GraphWindow::setToolButtonEnabled(const char* name, bool on) {
    if (auto* b = findChild<QToolButton*>(name)) b->setEnabled(on);
}

void GraphWindow::applyHandleLook() {
    const int side = tw(handleSize_);
    const QColor c = handleColor_ == 0 ? QColor(Qt::black) : QColor(Qt::white);
    for (HandleAid* h : aHandle_) {
        h->resize(side, side);
        h->setColor(c);
    }
    for (HandleAid* h : mHandle_) {
        h->resize(side, side);
        h->setColor(c);
    }
}

void GraphWindow::setStatus(const QString& text) {
    statusText_ = text;
    ui_->status(text.toStdString());
}

void GraphWindow::drawGraph(QImage& image, bool inPaint) {
    if (!started_) return;
    // A message of the library opens a modal box in the middle of a drawing pass; a drawing that its
    // event loop let in would start a pass over the one under way and free its memory. The canvas is
    // drawn again once the outer drawing is done.
    if (drawing_) return;
    QScopedValueRollback<bool> busy(drawing_, true);
    // Inside a paint event no window may open: each box would expose the canvas and paint it again.
    // The messages are shown by the redraws that commands ask for.
    struct QuietBoxes {
        zp::MessageBoxHandler old;
        bool on;
        explicit QuietBoxes(bool quiet) : on(quiet) {
            if (on)
                old = zp::setMessageBoxHandler(
                    [](const zp::MessageBoxCall& c) { return zp::defaultButton(c.type); });
        }
        ~QuietBoxes() {
            if (on) zp::setMessageBoxHandler(std::move(old));
        }
    } quiet(inPaint);
    // The image's own pixels: more than one to a point on a high-resolution screen. The drawing works
    // in them, so the painter must not scale by the ratio as well while it draws.
    const qreal ratio = image.devicePixelRatio();
    const int dpi = int(std::lround(screenDpi() * ratio));
    image.setDevicePixelRatio(1);
    struct RatioBack {
        QImage& image;
        qreal ratio;
        ~RatioBack() { image.setDevicePixelRatio(ratio); }
    } back{image, ratio};
    HDC hdc = zp::createRasterDC(&image, dpi, dpi);
    if (!hdc) return;
    zl::CanvasState state;
    state.view.width = image.width();
    state.view.height = image.height();
    state.view.dpi = dpi;
    state.view.scale = viewScale_;
    state.view.hScroll = hScroll_->value();
    state.view.vScroll = vScroll_->value();
    state.gridShown = gridShown_;
    state.gridPitch = gridPitch_;
    state.selection = selection_;
    state.highlightedCurve = highlightedCurve_;
    state.labelExtents = &labelExtents_;
    zl::RedrawSettings settings;
    settings.displaySpeed = int16_t(speed_);
    settings.polylineLimit = int16_t(polylineLimit_);
    StagePort stages(*ui_, autoRedraw_);
    if (curveEditing())
        zl::redrawCurveEdit(*doc_, hdc, 0, state, curveEdit_, inPaint ? nullptr : &stages);
    else
        zl::redrawScreen(*doc_, hdc, 0, state, settings, inPaint ? nullptr : &stages);
    DeleteDC(hdc);
    // The stage names show while the redraw runs; then the line shows what it showed before.
    if (!inPaint) ui_->status(statusText_.toStdString());
}

void GraphWindow::drawOnPrinter(HDC hdc, double pageHeightTwips, int textSizeReversed) {
    zl::RedrawTarget target(zl::kTargetPrinter, hdc, 0,
                            zl::printerTransform(pageHeightTwips, GetDeviceCaps(hdc, LOGPIXELSY)));
    target.setTextSizeRev(int16_t(textSizeReversed));
    target.setPolylineLimit(int16_t(polylineLimit_));
    zl::redrawPage(*doc_, target);
}

QImage GraphWindow::renderImage() { return canvas_->snapshot(); }

void GraphWindow::setHighlightedCurve(int i) {
    if (i == highlightedCurve_) return;
    highlightedCurve_ = i;
    redraw();
}

void GraphWindow::redraw() {
    if (!started_) return;
    canvas_->redraw();
    if (editor_) editor_->refresh();
}

void GraphWindow::autoRedrawClicked() {
    autoRedrawFlag_ = !autoRedrawFlag_;
    canvas_->setKeepsImage(!autoRedrawFlag_);
    redraw();
}

namespace {

// A folder of the program's data: beside the program (the build tree) or in the installed share folder,
// the first that holds the file named.
QString dataDirectory(const QString& name, const QString& file) {
    const QString app = QCoreApplication::applicationDirPath();
    QStringList candidates = {app + "/" + name, app + "/../share/zepgraph/" + name};
    for (const QString& dir : candidates)
        if (QFileInfo::exists(dir + "/" + file)) return QDir(dir).absolutePath();
    return {};
}

} // namespace

QString helpDirectory() {
    // The English pages lie in en/ beside the Japanese ones, which are shown when they are missing.
    if (zl::installedLanguage() == zl::Language::English) {
        const QString en = dataDirectory("help/en", "index.html");
        if (!en.isEmpty()) return en;
    }
    return dataDirectory("help", "index.html");
}
QString templateDirectory() { return dataDirectory("templates", "linear.zep"); }

// The in-place entries; the window's events reach them once they are set up, right after the parts.
bool GraphWindow::textEntryOpen() const { return entries_ && entries_->typingOpen(); }
void GraphWindow::openTextEntry(int label, QPoint at) { entries_->openTyping(label, at); }
void GraphWindow::finishTextEntry() {
    if (entries_) entries_->finishTyping();
}
void GraphWindow::beginStringChange() { entries_->beginChange(); }
void GraphWindow::endStringChange(bool apply) { entries_->endChange(apply); }

bool GraphWindow::eventFilter(QObject* watched, QEvent* e) {
    return (entries_ && entries_->filterEntryEvent(watched, e)) || QMainWindow::eventFilter(watched, e);
}

void GraphWindow::setChangeLock(bool locked) {
    for (QToolButton* b : toolbarButtons_) b->setEnabled(!locked);
    menus_["Moji_Menu"]->menuAction()->setEnabled(!locked);
    menus_["Hensyu"]->menuAction()->setEnabled(!locked);
}

} // namespace zg
