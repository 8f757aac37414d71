/*
 * Builds a legend from the curves ticked in a table and keeps the names that data files gave those
 * curves. noteHeaderNames stores each name with a fingerprint of its curve in a holder attached to
 * the window, and headerNamesOf hands the name out again only while the fingerprint still fits.
 * runHanreiForm feeds those names to the dialog, whose request() turns the widgets into a
 * LegendRequest, once for the check on OK and once for the legend itself. Curves count from 1, the
 * vectors from 0.
 */
#include "hanrei.h"

#include "cp932.h"
#include "entry_ascii.h"
#include "graphwin.h"
#include "modal.h"
#include "model/document.h"
#include "model/number_entry_rule.h"
#include "numentry.h"
#include "twips.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace zg {

namespace {

// The position in this list is what request() casts to LegendCorner, so the order must follow that
// enumeration.
const char* const kCornerEntries[] = {
    QT_TRANSLATE_NOOP("zg::HanreiForm", "右上"), QT_TRANSLATE_NOOP("zg::HanreiForm", "左上"),
    QT_TRANSLATE_NOOP("zg::HanreiForm", "右下"), QT_TRANSLATE_NOOP("zg::HanreiForm", "左下")};

// A curve as it was read, so that a name stays with its curve only while the curve is that one.
struct NamedCurve {
    std::string name;
    int16_t points = 0;
    float firstX = 0, firstY = 0;
};

// c counts from 1 and must not exceed Nseries. Initxydata[c - 1] is the index just before the
// curve's first point: if it holds 10, the point is read at 11.
NamedCurve curveAsItIs(const zl::Document& doc, int c, std::string name) {
    const int first = doc.Initxydata[c - 1] + 1;
    return {std::move(name), doc.Ndata[c], doc.Xdata[size_t(first)], doc.Ydata[size_t(first)]};
}

// What the window keeps of the names for the run.
class NamesHolder : public QObject {
public:
    explicit NamesHolder(QObject* parent) : QObject(parent) { setObjectName(kName); }
    // Searches only the window's direct children and makes the holder on first use; as the window
    // is its parent, it is deleted with it.
    static NamesHolder* of(QObject& window) {
        auto* h = dynamic_cast<NamesHolder*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return h ? h : new NamesHolder(&window);
    }
    std::vector<NamedCurve> curves; // curve c at c - 1

private:
    static constexpr const char* kName = "HeaderNames";
};

} // namespace

std::vector<std::string> headerNamesOf(GraphWindow& w) {
    const zl::Document& doc = w.document();
    const std::vector<NamedCurve>& kept = NamesHolder::of(w)->curves;
    std::vector<std::string> names;
    for (int c = 1; c <= doc.Nseries && size_t(c) <= kept.size(); ++c) {
        const NamedCurve now = curveAsItIs(doc, c, {});
        const NamedCurve& k = kept[size_t(c - 1)];
        // Exact float comparison works here because both sides are plain copies of document
        // values, with no arithmetic in between.
        const bool same = k.points == now.points && k.firstX == now.firstX && k.firstY == now.firstY;
        // An empty name holds the place of a changed curve, so that the names after it stay at c -
        // 1.
        names.push_back(same ? k.name : std::string());
    }
    return names;
}

void noteHeaderNames(GraphWindow& w, int before, const std::vector<std::string>& names) {
    const zl::Document& doc = w.document();
    std::vector<NamedCurve>& kept = NamesHolder::of(w)->curves;
    // Drops the entries of curves that no longer exist; those up to before keep their old
    // fingerprint.
    kept.resize(size_t(std::max<int>(doc.Nseries, 0)));
    for (int c = before + 1; c <= doc.Nseries; ++c) {
        // With before = 2 and Nseries = 4, names[0] goes to curve 3 and names[1] to curve 4. A
        // curve beyond the end of names gets an empty one.
        const size_t k = size_t(c - before - 1);
        kept[size_t(c - 1)] = curveAsItIs(doc, c, k < names.size() ? names[k] : std::string());
    }
}

HanreiForm::HanreiForm(const zl::Document& doc, const std::vector<std::string>& names, zl::UiPort& ui,
                       QWidget* parent)
    : FormBase("HanreiForm", tr("凡例の作成"), 7680, 4800, parent), doc_(doc), ui_(ui) {
    addLabel(tr("凡例にする系列と、その名前:"), QPoint(240, 120));
    curves_ = new QTableWidget(this);
    curves_->setObjectName("CurveTable");
    curves_->setGeometry(twRect(240, 480, 4800, 3960));
    curves_->setColumnCount(2);
    curves_->setHorizontalHeaderLabels({tr("系列"), tr("名前")});
    curves_->horizontalHeader()->setStretchLastSection(true);
    curves_->verticalHeader()->hide();
    const zl::LegendRequest all = zl::legendForAllCurves(doc, names);
    curves_->setRowCount(int(all.entries.size()));
    for (int r = 0; r < int(all.entries.size()); ++r) {
        auto* number = new QTableWidgetItem(QString::number(all.entries[size_t(r)].curve));
        // Leaving out the editable flag keeps the number from being typed over, as request() reads
        // the curve back from this text.
        number->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        number->setCheckState(Qt::Checked);
        curves_->setItem(r, 0, number);
        curves_->setItem(r, 1, new QTableWidgetItem(zp::fromCp932(all.entries[size_t(r)].nameCp932)));
    }
    curves_->resizeColumnToContents(0);

    addLabel(tr("位置:"), QPoint(5280, 600));
    corner_ = new QComboBox(this);
    corner_->setObjectName("CornerList");
    corner_->setGeometry(twRect(5280, 900, 2100, 330));
    for (const char* e : kCornerEntries) corner_->addItem(tr(e));
    addLabel(tr("文字の大きさ(mm):"), QPoint(5280, 1500));
    size_ = addEntry("SizeEntry", twips(5280, 1800, 900, 330), 1, 50);
    setEntryText(size_, "5");
    addOkCancel(twips(6000, 3360, 1092, 420), twips(6000, 3960, 1092, 420));
}

zl::LegendRequest HanreiForm::request() const {
    zl::LegendRequest req;
    for (int r = 0; r < curves_->rowCount(); ++r) {
        if (curves_->item(r, 0)->checkState() != Qt::Checked) continue;
        req.entries.push_back(
            {curves_->item(r, 0)->text().toInt(), zp::toCp932(curves_->item(r, 1)->text())});
    }
    // currentIndex() is -1 when nothing is chosen, which then counts as the first corner.
    req.corner = zl::LegendCorner(std::max(0, corner_->currentIndex()));
    // The size is forced into 1 to 50 mm at this point, so an entry of 80 gives 50.
    req.textSizeMm = std::clamp(zl::entryValue(entryText(size_)), 1.0, 50.0);
    return req;
}

bool HanreiForm::acceptForm() { return zl::checkLegend(doc_, request(), ui_); }

bool runHanreiForm(GraphWindow& w) {
    zl::Document& doc = w.document();
    // A graph without curves is told so at once (an empty request is refused with that message).
    if (doc.Nseries < 1) return zl::checkLegend(doc, zl::LegendRequest{}, w.ui());
    HanreiForm form(doc, headerNamesOf(w), w.ui(), &w);
    if (runModal(form) != QDialog::Accepted) return false;
    // A legend that is refused here leaves the document unmarked and the graph as drawn.
    if (!zl::addLegend(doc, form.request(), w.ui())) return false;
    zl::markModified(doc);
    w.redraw();
    return true;
}

void bindHanreiCommands(GraphWindow& w) {
    w.setCommand("LegendMenu", [&w] { runHanreiForm(w); });
}

} // namespace zg
