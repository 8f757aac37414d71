/*
 * Runs the curve style dialog on a working copy of the styles. The grid's current cell steers
 * everything else: moving it refills the list, the sample and the curve button, and a choice from
 * the list writes to the copy and refreshes the cell, the sample and the button. Grid rows and
 * columns count from 0 while curves and style columns count from 1, and the conversion is kept in
 * fillCell, selectCell and the two selected functions. runGsettei owns the copy and the loop
 * around the form, and writes to the document only after OK.
 */
#include "gsettei.h"

#include "draw/curves.h"
#include "draw/marks.h"
#include "draw/objects.h"
#include "draw/redraw.h"
#include "draw/redraw_target.h"
#include "gdi.h"
#include "graphwin.h"
#include "list_font.h"
#include "llsq.h"
#include "modal.h"
#include "painter_device.h"
#include "panel3d.h"
#include "twips.h"
#include "ui_language.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace zg {

namespace {

// The English entries of the curve styles ("6 - Smooth quasi-Hermite") and the least-squares
// button's caption need a wider right column: the form grows by as much.
int extra() { return byLanguage(0, 360); }

// Widths in twips: the number column and six style columns take 500 + 6 * 1000 = 6500 of the
// panel's 6924, and the rest is left for the frame and a scroll bar.
constexpr int kNumberColumnTwips = 500, kStyleColumnTwips = 1000;
constexpr int kHeaderTwips = 400, kRowTwips = 220;
constexpr double kGridPoints = 8.8;
constexpr double kMarkOutlineMm = 0.7;
constexpr int kCellMargin = 4; // pixels a cell keeps free around its text

// A COLORREF keeps red in its lowest byte, the reverse of Qt's RGB values: 0x0000ff becomes
// QColor(255, 0, 0).
QColor qColor(COLORREF c) { return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)); }

QString utf8(const std::string& s) { return QString::fromStdString(s); }

// A heading wider than its column is broken into two lines after the "の" or "／" that balances them
// best; the header row is tall enough for two.
QString fitHeading(const QString& text, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(text) <= width) return text;
    int best = -1, bestWidth = 0;
    for (int k = 1; k < text.size(); ++k) {
        if (text[k - 1] != QChar(u'の') && text[k - 1] != QChar(u'／')) continue;
        // A break is rated by the wider of its two lines, and the smallest rating wins; on a tie
        // the earlier break stays. The break character itself ends the first line.
        int w = std::max(fm.horizontalAdvance(text.left(k)), fm.horizontalAdvance(text.mid(k)));
        if (best < 0 || w < bestWidth) {
            best = k;
            bestWidth = w;
        }
    }
    // Without a break character the text is cut in the middle, the first line taking the odd
    // character: 5 characters become 3 and 2.
    if (best < 0) best = int(text.size() + 1) / 2;
    return text.left(best) + "\n" + text.mid(best);
}

// A header of sections of one fixed size, centred, that the user neither resizes nor clicks.
void fixHeader(QHeaderView* h, const QFont& font, int sectionPx) {
    h->setFont(font);
    // Lowered before the default size is set, since a style's own minimum may exceed a row of 220
    // twips, about 15 pixels at 96 dpi.
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setDefaultSectionSize(sectionPx);
    h->setDefaultAlignment(Qt::AlignCenter);
    h->setSectionsClickable(false);
}

// Draws a cell's text centred; a text wider than its column is narrowed to the column's width, so that
// all of it shows.
class FittingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // With the text removed, the style draws just the background, selection and focus; the
        // text follows by hand below.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
        const QRect r = opt.rect.adjusted(kCellMargin / 2, 0, -kCellMargin / 2, 0);
        const int w = opt.fontMetrics.horizontalAdvance(text);
        p->save();
        p->setFont(opt.font);
        const bool selected = opt.state & QStyle::State_Selected;
        p->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        if (w > r.width() && w > 0) {
            // Moving the origin to the cell's left edge first keeps that edge fixed under the
            // scaling. A text 80 pixels wide in a space of 60 is scaled by 0.75, and its 80 wide
            // rectangle then covers exactly the 60 pixels.
            p->translate(r.left(), 0);
            p->scale(double(r.width()) / w, 1);
            p->drawText(QRect(0, r.top(), w, r.height()), Qt::AlignCenter, text);
        } else {
            p->drawText(r, Qt::AlignCenter, text);
        }
        p->restore();
    }
};

} // namespace

StyleSample::StyleSample(const zl::Document& doc, QWidget* parent) : QWidget(parent), doc_(doc) {}

void StyleSample::setStyle(const zl::StyleRow& style) {
    style_ = style;
    update();
}

QImage StyleSample::render() const {
    QImage img(size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dpi = int(std::lround(screenDpi()));
    const double pxPerMm = dpi / 25.4;
    const COLORREF color = zl::colorOf(style_[zl::kColor]);
    const int w = img.width(), y = img.height() / 2;
    if (style_[zl::kConnection] != 3) {
        // The painter must end with this block: an image takes one active painter at a time, and
        // the raster DC further down draws on the same image.
        QPainter p(&img);
        QPen pen(qColor(color));
        // Whole pixels, at least one: at 96 dpi (3.78 pixels per mm) 0.1 mm rounds to 0 and is
        // raised to 1, while 0.4 mm gives 2.
        const double penWidth = std::max(1.0, std::round(zl::curveLineWidthMm(style_[2]) * pxPerMm));
        pen.setWidthF(penWidth);
        // Qt's default square caps would lengthen each dash by a pen width and eat into the gaps.
        pen.setCapStyle(Qt::FlatCap);
        std::vector<double> cycle = zl::patternCycle(doc_, style_[3]);
        if (!cycle.empty()) {
            // Qt measures dashes in pen widths.
            QList<qreal> dashes;
            // A dash of 2 mm at 96 dpi is 7.56 pixels, which with a pen of 2 pixels becomes 3.78
            // pen widths. The lower limit keeps zero lengths out of the pattern.
            for (double mm : cycle) dashes << std::max(0.1, mm * pxPerMm / penWidth);
            pen.setDashPattern(dashes);
        }
        p.setPen(pen);
        p.drawLine(w / 10, y, w - w / 10, y);
    }
    if (style_[4] >= 1) {
        HDC hdc = zp::createRasterDC(&img, dpi, dpi);
        if (hdc) {
            zl::DeviceTransform tr;
            // There are 1440 twips to the inch, so this is pixels per twip; the negative ymul
            // turns the y axis over, as pixel rows count downwards.
            tr.xmul = float(dpi / 1440.0);
            tr.ymul = -tr.xmul;
            {
                // The inner block ends the target's life before DeleteDC releases the DC it was
                // given.
                zl::RedrawTarget t(zl::kTargetScreen, hdc, 0, tr);
                const int r = t.units(zl::markRadiusMm(style_[5]));
                for (int x : {w / 5, w / 2, w - w / 5})
                    zl::drawMark(t, style_[4], x, y, r, color, t.penWidth(kMarkOutlineMm));
            }
            DeleteDC(hdc);
        }
    }
    return img;
}

void StyleSample::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, render());
}

GsetteiForm::GsetteiForm(zl::CurveStyles& styles, const zl::Document& doc, zl::UiPort& ui,
                         std::function<void(int)> showCurve, QWidget* parent)
    : FormBase("Form4", tr("グラフの設定"), 9936 + extra(), 3336, parent), styles_(styles), doc_(doc),
      ui_(ui), showCurve_(std::move(showCurve)) {
    buildGrid();

    auto* comboPanel = new Panel3D(this, Panel3D::Bevel::Inset, 1);
    comboPanel->setGeometry(twRect(7320, 96, 2532 + extra(), 420));
    combo_ = new QComboBox(comboPanel);
    combo_->setObjectName("Combo1");
    combo_->setGeometry(comboPanel->rect().adjusted(2, 2, -2, -2));
    combo_->setMaxVisibleItems(14);
    // One font for the entries of every column, so that no entry is drawn in a fallback face.
    QStringList entries;
    for (int c = 1; c <= zl::kStyleColumns; ++c)
        for (int v = 0; v < zl::styleChoiceCount(c); ++v) entries << utf8(zl::styleChoiceText(c, v));
    combo_->setFont(listFont(entries, combo_->font()));
    connect(combo_, &QComboBox::currentIndexChanged, this, &GsetteiForm::entryChosen);

    auto* picturePanel = new Panel3D(this, Panel3D::Bevel::Inset, 1);
    picturePanel->setGeometry(twRect(7320, 600, 2484 + extra(), 1404));
    sample_ = new StyleSample(doc_, picturePanel);
    sample_->setObjectName("Picture1");
    sample_->setGeometry(picturePanel->rect().adjusted(2, 2, -2, -2));

    kyokusen_ = addButton("KyokusenButton", QString(), twips(7320, 2205, 2535 + extra(), 390));
    connect(kyokusen_, &QPushButton::clicked, this, &GsetteiForm::curveButtonClicked);
    // Each button takes half of the extra width and the second also moves by half, so the right
    // edges stay in line: with 360, 8835 + 1380 = 10215, the same as 7320 + 2895 for the curve
    // button.
    addOkCancel(twips(7320, 2760, 1200 + extra() / 2, 390),
                twips(8655 + extra() / 2, 2760, 1200 + extra() / 2, 390), "OK", "cancel");

    // Connected only now, because cellSelected uses the list, the sample and the curve button,
    // which must all exist by then.
    connect(grid_, &QTableWidget::currentCellChanged, this, &GsetteiForm::cellSelected);
    selectCell(1, 1);
    cellSelected();
}

void GsetteiForm::buildGrid() {
    auto* panel = new Panel3D(this, Panel3D::Bevel::Inset, 1);
    panel->setGeometry(twRect(120, 120, 6924, 3000));
    const int curves = styles_.curves();
    grid_ = new QTableWidget(curves, zl::kStyleColumns, panel);
    grid_->setObjectName("Grid1");
    grid_->setGeometry(panel->rect().adjusted(1, 1, -1, -1));
    grid_->setFont(interfaceFont("ＭＳ ゴシック", kGridPoints));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setWordWrap(false);
    grid_->setCornerButtonEnabled(false);
    grid_->setItemDelegate(new FittingDelegate(grid_));

    QHeaderView* top = grid_->horizontalHeader();
    fixHeader(top, grid_->font(), tw(kStyleColumnTwips));
    top->setFixedHeight(tw(kHeaderTwips));
    QStringList headings;
    // Measured with the font that fixHeader has just set; taken earlier, the metrics would belong
    // to another font and the headings could break wrongly.
    const QFontMetrics fm(top->font());
    for (int c = 1; c <= zl::kStyleColumns; ++c)
        headings << fitHeading(utf8(zl::styleHeading(c)), fm, tw(kStyleColumnTwips) - kCellMargin);
    grid_->setHorizontalHeaderLabels(headings);

    // Column 0, the curve numbers, stays in place as the header of the rows.
    QHeaderView* side = grid_->verticalHeader();
    fixHeader(side, grid_->font(), tw(kRowTwips));
    side->setFixedWidth(tw(kNumberColumnTwips));
    QStringList numbers;
    for (int i = 1; i <= curves; ++i) numbers << QString::number(i);
    grid_->setVerticalHeaderLabels(numbers);

    for (int i = 1; i <= curves; ++i)
        for (int c = 1; c <= zl::kStyleColumns; ++c) fillCell(i, c);
}

// Creates the item on the first call for a cell and reuses it later, so refresh() can run over the
// whole grid again. The grid owns the items.
void GsetteiForm::fillCell(int curve, int column) {
    QTableWidgetItem* item = grid_->item(curve - 1, column - 1);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid_->setItem(curve - 1, column - 1, item);
    }
    item->setText(utf8(zl::styleCellText(column, styles_.value(curve, column))));
}

// With no current cell Qt reports row -1, which is read as curve 1; the column works the same way.
int GsetteiForm::selectedCurve() const { return std::max(grid_->currentRow(), 0) + 1; }

int GsetteiForm::selectedColumn() const { return std::max(grid_->currentColumn(), 0) + 1; }

void GsetteiForm::selectCell(int curve, int column) {
    if (curve < 1 || curve > styles_.curves() || column < 1 || column > zl::kStyleColumns) return;
    grid_->setCurrentCell(curve - 1, column - 1);
}

void GsetteiForm::refresh() {
    for (int i = 1; i <= styles_.curves(); ++i)
        for (int c = 1; c <= zl::kStyleColumns; ++c) fillCell(i, c);
    // The current cell has not moved, so no signal arrives; the list, sample and button have to be
    // brought up to date by this call.
    cellSelected();
}

void GsetteiForm::cellSelected() {
    if (styles_.curves() < 1) return;
    const int curve = selectedCurve(), column = selectedColumn();
    // Clearing and refilling the list emits currentIndexChanged. Without the flag, entryChosen
    // would take the first entry added for a choice and overwrite the selected cell's style with
    // 0.
    filling_ = true;
    combo_->clear();
    for (int v = 0; v < zl::styleChoiceCount(column); ++v)
        combo_->addItem(utf8(zl::styleChoiceText(column, v)));
    combo_->setCurrentIndex(styles_.value(curve, column));
    filling_ = false;
    // The styles vector is indexed by the curve number itself, not by the grid row.
    sample_->setStyle(styles_.styles[size_t(curve)]);
    updateCurveButton();
    if (showCurve_) showCurve_(curve);
}

void GsetteiForm::entryChosen(int index) {
    if (filling_ || index < 0 || styles_.curves() < 1) return;
    const int curve = selectedCurve(), column = selectedColumn();
    zl::chooseCurveStyle(styles_, doc_, curve, column, index);
    fillCell(curve, column);
    sample_->setStyle(styles_.styles[size_t(curve)]);
    updateCurveButton();
}

void GsetteiForm::updateCurveButton() {
    const std::string caption = zl::curveButtonCaption(styles_.value(selectedCurve(), zl::kConnection));
    kyokusen_->setText(utf8(caption));
    kyokusen_->setVisible(!caption.empty());
}

void GsetteiForm::curveButtonClicked() {
    const int curve = selectedCurve();
    const int16_t connection = styles_.value(curve, zl::kConnection);
    if (connection == zl::kLeastSquaresConnection) {
        // Closes the form without the checks of acceptForm. The code 2 differs from Qt's Rejected
        // (0) and Accepted (1), which lets runGsettei tell this request from Cancel and OK.
        done(kLeastSquaresRequested);
        return;
    }
    if (!zl::isSmoothing(connection) || !zl::confirmCurveEdit(ui_)) return;
    // Set before the form closes so that the caller can read it. If the checks fail the form stays
    // open and the request is taken back; otherwise a later plain OK would start curve editing.
    editCurve_ = curve;
    if (acceptForm())
        accept();
    else
        editCurve_ = 0;
}

bool GsetteiForm::acceptForm() { return zl::checkCurveStyles(styles_, doc_, ui_); }

void runGsettei(GraphWindow& w) {
    zl::Document& doc = w.document();
    if (doc.Nseries < 1 || w.curveEditing()) return;
    // Declared before the form, which keeps a reference to it. The least-squares form works on
    // this same copy, so Cancel drops its changes as well.
    zl::CurveStyles styles = zl::loadCurveStyles(doc);
    GsetteiForm form(
        styles, doc, w.ui(), [&w](int i) { w.setHighlightedCurve(i); }, &w);
    int result;
    // For the least-squares form the curve form goes out of sight and comes back afterwards.
    while ((result = runModal(form)) == GsetteiForm::kLeastSquaresRequested) {
        runLlsqForm(&w, styles, form.selectedCurve(), doc, w.ui());
        form.refresh();
    }
    // Placed ahead of the test of the result, so that the highlight goes away after Cancel too.
    w.setHighlightedCurve(0);
    if (result != QDialog::Accepted) return;
    zl::applyCurveStyles(styles, doc);
    zl::markModified(doc);
    if (const int curve = form.curveToEdit()) {
        // Read from the document after applyCurveStyles, so a connection type changed in this
        // session of the form is the one that counts.
        const int16_t connection = doc.Gridata[size_t(curve)][zl::kConnection];
        w.beginCurveEdit(curve, connection == 2 || connection == 6, false);
    }
    w.redraw();
}

void bindGsetteiCommands(GraphWindow& w) {
    w.setCommand("LineData", [&w] { runGsettei(w); });
}

} // namespace zg
