// Every form of the program opened from its menu command or button, on a graph that holds one object
// of each kind, in Japanese and in English: no text is wider or taller than the control that shows
// it, no control reaches outside the form or the frame that holds it, and no two controls draw over
// each other. With ZEP_FORM_SHOTS naming a directory, each form is also saved there as a picture to
// be looked at.
#include "axis_pictures.h"
#include "form_controls.h"
#include "gsettei.h"
#include "gui_test.h"
#include "language_fixture.h"
#include "modal_script.h"
#include "panel3d.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <typeinfo>

namespace {

// Frames that hold controls of their own; anything inside another kind of widget is that widget's
// own business (the cells of a grid, the arrows of a drop-down list).
bool holdsControls(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const zg::Panel3D*>(w) ||
           qobject_cast<const QDialog*>(w) || w->metaObject() == &QWidget::staticMetaObject ||
           w->metaObject() == &QFrame::staticMetaObject;
}

bool checkedControl(const QWidget* c, const QWidget* form) {
    for (const QWidget* p = c->parentWidget(); p && p != form; p = p->parentWidget())
        if (!holdsControls(p)) return false;
    return true;
}

QString nameOf(const QWidget* c) {
    QString n =
        c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
    if (auto* l = qobject_cast<const QLabel*>(c)) n += " \"" + l->text() + "\"";
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) n += " \"" + b->text() + "\"";
    if (auto* g = qobject_cast<const QGroupBox*>(c)) n += " \"" + g->title() + "\"";
    return n;
}

bool isFrame(const QWidget* c) {
    return qobject_cast<const QGroupBox*>(c) || qobject_cast<const zg::Panel3D*>(c) ||
           c->metaObject() == &QWidget::staticMetaObject || c->metaObject() == &QFrame::staticMetaObject;
}

// The part of a control its text or mark takes, in its parent's coordinates; empty when it shows
// nothing of its own size.
QRect inkRect(const QWidget* c) {
    const QRect g = c->geometry();
    if (auto* l = qobject_cast<const QLabel*>(c)) {
        if (l->text().isEmpty() || l->wordWrap()) return {};
        QSize s = l->sizeHint().boundedTo(g.size());
        const Qt::Alignment a = l->alignment();
        int x = g.x(), y = g.y();
        if (a & Qt::AlignHCenter)
            x += (g.width() - s.width()) / 2;
        else if (a & Qt::AlignRight)
            x += g.width() - s.width();
        if (a & Qt::AlignVCenter)
            y += (g.height() - s.height()) / 2;
        else if (a & Qt::AlignBottom)
            y += g.height() - s.height();
        return QRect(QPoint(x, y), s);
    }
    if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c)) {
        const QSize s = c->sizeHint().boundedTo(g.size());
        return QRect(g.x(), g.y() + (g.height() - s.height()) / 2, s.width(), s.height());
    }
    if (qobject_cast<const QGroupBox*>(c) || qobject_cast<const zg::Panel3D*>(c) ||
        c->metaObject() == &QWidget::staticMetaObject || c->metaObject() == &QFrame::staticMetaObject)
        return {}; // frames: their controls lie on them by design
    return g;
}

// "needs w x h px, has w x h" when need does not fit in have, else empty.
QString sizeFault(QSize need, QSize have) {
    if (need.width() <= have.width() && need.height() <= have.height()) return {};
    return QString("needs %1x%2 px, has %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(have.width())
        .arg(have.height());
}

// What keeps a text of the control from showing whole, or an empty string.
QString textFault(const QWidget* c) {
    const QSize have = c->size();
    if (auto* l = qobject_cast<const QLabel*>(c)) {
        if (l->text().isEmpty() || l->pixmap().isNull() == false) return {};
        if (l->wordWrap()) {
            const int need = l->heightForWidth(have.width());
            return need > have.height()
                       ? QString("needs %1 px of height, has %2").arg(need).arg(have.height())
                       : QString();
        }
        return sizeFault(l->sizeHint(), have);
    }
    if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c)) {
        const auto* b = static_cast<const QAbstractButton*>(c);
        if (b->text().isEmpty()) return {};
        return sizeFault(c->sizeHint(), have);
    }
    if (auto* b = qobject_cast<const QPushButton*>(c)) {
        QString t = b->text();
        t.remove('&');
        if (t.isEmpty()) return {};
        const QFontMetrics fm(b->font());
        // The bevel and a little air on each side.
        const int needW = fm.horizontalAdvance(t) + 6, needH = fm.height() + 2;
        if (needW > have.width() || needH > have.height())
            return QString("caption needs %1x%2 px, has %3x%4")
                .arg(needW)
                .arg(needH)
                .arg(have.width())
                .arg(have.height());
        return {};
    }
    if (auto* g = qobject_cast<const QGroupBox*>(c)) {
        if (g->title().isEmpty()) return {};
        const int need = QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16;
        if (need > have.width()) return QString("title needs %1 px, has %2").arg(need).arg(have.width());
    }
    if (auto* box = qobject_cast<const QComboBox*>(c)) {
        // Each entry in the field beside the arrow, as the closed box shows it.
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = box->isEditable();
        const int room = box->style()
                             ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box)
                             .width();
        const QFontMetrics fm(box->font());
        for (int k = 0; k < box->count(); ++k) {
            const int need = fm.horizontalAdvance(box->itemText(k));
            if (need > room)
                return QString("entry \"%1\" needs %2 px, has %3").arg(box->itemText(k)).arg(need).arg(room);
        }
    }
    if (auto* list = qobject_cast<const QListWidget*>(c)) {
        const int room = list->viewport()->width();
        for (int k = 0; k < list->count(); ++k) {
            const QListWidgetItem* item = list->item(k);
            const int need = list->visualItemRect(item).x() +
                             QFontMetrics(list->font()).horizontalAdvance(item->text()) + 4;
            if (need > room)
                return QString("entry \"%1\" needs %2 px, has %3").arg(item->text()).arg(need).arg(room);
        }
    }
    return {};
}

// The cells of a grid's first screen whose text is wider than the cell.
QStringList cellFaults(QTableView& v) {
    QStringList faults;
    // A grid with a delegate of its own fits its texts as it draws them.
    if (typeid(*v.itemDelegate()) != typeid(QStyledItemDelegate)) return faults;
    const QAbstractItemModel* m = v.model();
    const QFontMetrics fm(v.font());
    for (int r = 0; r < std::min(m->rowCount(), 40); ++r)
        for (int col = 0; col < m->columnCount(); ++col) {
            const QString t = m->index(r, col).data().toString();
            const int need = fm.horizontalAdvance(t) + 4, have = v.columnWidth(col);
            if (need > have)
                faults << QString("%1 cell (%2, %3) \"%4\" needs %5 px, has %6")
                              .arg(v.objectName())
                              .arg(r + 1)
                              .arg(col)
                              .arg(t)
                              .arg(need)
                              .arg(have);
        }
    return faults;
}

// The faults of a form's layout a user would see.
QStringList layoutFaults(QWidget& form) {
    QStringList faults;
    QList<QWidget*> controls;
    for (QWidget* c : form.findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(&form) || !checkedControl(c, &form)) continue;
        controls.push_back(c);
        const QWidget* p = c->parentWidget();
        // A ruled line may run to the edge and past it, as drawn.
        const auto* frame = qobject_cast<const QFrame*>(c);
        const bool rule =
            frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
        if (!rule && !p->rect().contains(c->geometry()))
            faults << QString("%1 reaches outside %2")
                          .arg(nameOf(c), p == &form ? QString("the form") : nameOf(p));
        const QString t = textFault(c);
        if (!t.isEmpty()) faults << QString("%1: %2").arg(nameOf(c), t);
        if (auto* v = qobject_cast<QTableView*>(c)) faults << cellFaults(*v);
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls[i], *b = controls[j];
            if (a->parentWidget() != b->parentWidget()) continue;
            // A frame covers what lies under it: its whole area counts against a text beside it.
            const QRect ra = isFrame(a) && !isFrame(b) ? a->geometry() : inkRect(a);
            const QRect rb = isFrame(b) && !isFrame(a) ? b->geometry() : inkRect(b);
            if (ra.intersects(rb)) faults << QString("%1 and %2 overlap").arg(nameOf(a), nameOf(b));
        }
    return faults;
}

// A graph with curves, a label, an arrow, a free mark, a box and a figure.
struct Everything : gt::Window {
    QTemporaryDir dir;
    Everything() : gt::Window({gt::exampleGraph()}) {
        zl::Document& d = doc();
        gt::addLabelAndArrow(d);
        d.KigouKazu = 1;
        d.KigouX[1] = d.KigouY[1] = 100;
        d.BoxKazu = 1;
        d.BoxX[1] = 40;
        d.BoxY[1] = 150;
        d.BoxXsize[1] = 60;
        d.BoxYsize[1] = 30;
        d.BoxWaku[1] = 0.6f;
        d.MetaPicCount = 1;
        d.XMetaPic[1] = 70;
        d.YMetaPic[1] = 100;
        d.XsizeMetaPic[1] = 80;
        d.YsizeMetaPic[1] = 40;
        d.BaiMetaPic[1] = 1;
        d.modified = false;
        const QString data = dir.filePath("data.txt");
        QFile f(data);
        if (f.open(QIODevice::WriteOnly)) f.write("x y\n1 2\n3 4\n");
        f.close();
        ui.openAnswers = {data.toStdString()};
        ui.clipboard = std::string("1 2\n3 4\n");
    }
};

// One window as the user reaches it: the command, the selection it needs, and what to do in the forms
// that open (each step looks at its form first).
struct Reach {
    const char* tag;
    const char* command;
    zl::ObjectSelection selection;
    std::vector<std::function<void(QDialog&)>> steps;
};

void leave(QDialog&) {}
void ok(QDialog& d) { static_cast<zg::FormBase&>(d).clickOk(); }

} // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyFormShowsItsTextsWhole_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("ja") << false;
        QTest::newRow("en") << true;
    }
    void everyFormShowsItsTextsWhole() {
        QFETCH(bool, english);
        std::optional<gt::English> translation;
        if (english) translation.emplace();
        using Sel = zl::ObjectSelection;
        const Sel none{};
        QStringList faults;
        // Each axis the kind offers shows its own captions in the tick form.
        auto eachAxis = [&faults](QDialog& d, const char* tag) {
            for (QWidget* w : d.findChildren<QWidget*>(QRegularExpression("^JikuImage"))) {
                auto* line = dynamic_cast<zg::AxisSampleLine*>(w);
                if (!line || !line->isVisible()) continue;
                QTest::mouseClick(line, Qt::LeftButton);
                for (const QString& f : layoutFaults(d))
                    faults << QString("%1 %2 (Form8): %3").arg(tag, line->objectName(), f);
            }
        };
        const std::vector<Reach> reaches = {
            {"Msettei",
             "Msettei",
             none,
             {[](QDialog& d) {
                  gt::click(d, "MemoriButton");
                  gt::click(d, "DetailButton");
              },
              [&](QDialog& d) {
                  eachAxis(d, "Msettei");
                  gt::control<QRadioButton>(d, "ScaleOption3")->click();
                  gt::click(d, "BubunButton");
              },
              leave, leave}},
            // A lone axis of kind 0 shows where it stands.
            {"Msettei kind 0",
             "Msettei",
             none,
             {[](QDialog& d) {
                  QTest::mouseClick(d.findChild<QWidget*>("JikuType0"), Qt::LeftButton);
                  gt::click(d, "MemoriButton");
              },
              [&](QDialog& d) { eachAxis(d, "Msettei kind 0"); }}},
            {"Yousi", "Yousi", none, {leave}},
            {"LineData",
             "LineData",
             none,
             {[](QDialog& d) {
                  auto& f = static_cast<zg::GsetteiForm&>(d);
                  f.selectCell(1, 1);
                  f.combo()->setCurrentIndex(4);
                  gt::click(d, "KyokusenButton");
              },
              leave, leave}},
            {"HasenMenu", "HasenMenu", none, {leave}},
            {"GridMenu", "GridMenu", none, {leave}},
            {"DousaMenu", "DousaMenu", none, {leave}},
            {"Information", "Information", none, {leave}},
            {"SubscriptMenu", "SubscriptMenu", none, {leave}},
            {"KigouMenu", "KigouMenu", {Sel::Mark, 1}, {leave}},
            {"ZukeiMetaMenu", "ZukeiMetaMenu", {Sel::Figure, 1}, {leave}},
            {"BoxMenu", "BoxMenu", {Sel::Box, 1}, {leave}},
            {"GraphCopyMenu", "GraphCopyMenu", none, {leave}},
            {"ZukeiSaveMenu", "ZukeiSaveMenu", none, {leave}},
            {"BaiSonota", "BaiSonota", none, {leave}},
            {"Moji_Size", "Moji_Size(10)", {Sel::Label, 1}, {leave}},
            {"Line_Width", "Line_Width(10)", {Sel::LineItem, 1}, {leave}},
            {"Line_Arrowheadlen", "Line_Arrowheadlen(10)", {Sel::LineItem, 1}, {leave}},
            {"DataHensyu", "DataHensyu", none, {ok, leave}},
            {"Ichibu", "Ichibu", none, {leave}},
            {"OneCopyMenu", "OneCopyMenu", none, {leave}},
            {"ECurveEditMenu", "ECurveEditMenu", none, {leave}},
            {"DataFile", "DataFile", none, {[](QDialog& d) { gt::click(d, "MulAddButton"); }, leave}},
            {"ClipFile", "ClipFile", none, {leave}},
            {"Insatsu", "Insatsu", none, {leave}},
            {"LegendMenu", "LegendMenu", none, {leave}},
        };
        const QString shots = qEnvironmentVariable("ZEP_FORM_SHOTS");
        for (const Reach& r : reaches) {
            Everything win;
            if (r.selection.kind != Sel::None) win.w->setSelection(r.selection);
            gt::ModalScript script;
            int n = 0;
            for (const auto& step : r.steps)
                script.then([&, step, k = n++](QDialog& d) {
                    QCoreApplication::processEvents();
                    for (const QString& f : layoutFaults(d))
                        faults << QString("%1 %2 (%3): %4").arg(r.tag).arg(k).arg(d.objectName(), f);
                    if (!shots.isEmpty())
                        d.grab().save(QDir(shots).filePath(QString("%1-%2-%3-%4.png")
                                                               .arg(QTest::currentDataTag(), r.tag)
                                                               .arg(k)
                                                               .arg(d.objectName())));
                    step(d);
                });
            win.w->run(r.command);
            QVERIFY2(script.finished(), r.tag);
        }
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The main window's own texts: the hidden parts of the toolbar fit their places, and every tool's
    // hint fits the status line.
    void mainWindowShowsItsTextsWhole_data() { everyFormShowsItsTextsWhole_data(); }
    void mainWindowShowsItsTextsWhole() {
        QFETCH(bool, english);
        std::optional<gt::English> translation;
        if (english) translation.emplace();
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        QStringList faults;
        auto* label = w.findChild<QLabel*>("Label1");
        auto* entry = w.findChild<QLineEdit*>("Text1");
        if (label->x() + label->sizeHint().width() > entry->x())
            faults << QString("\"%1\" runs into the entry").arg(label->text());
        auto* addPoint = w.findChild<QCheckBox*>("AddPoint");
        const QString f = sizeFault(addPoint->sizeHint(), addPoint->size());
        if (!f.isEmpty()) faults << QString("\"%1\": %2").arg(addPoint->text(), f);
        auto* status = w.findChild<QLabel*>("StatusLabel");
        const QWidget* bar = status->parentWidget();
        for (QToolButton* tool : w.findChildren<QToolButton*>(QRegularExpression("Button$"))) {
            tool->click();
            if (status->x() + status->sizeHint().width() > bar->width())
                faults << QString("%1's hint \"%2\" needs %3 px, has %4")
                              .arg(tool->objectName(), status->text())
                              .arg(status->sizeHint().width())
                              .arg(bar->width() - status->x());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

ZEP_GUI_TEST(FormLayoutTest)
#include "form_layout_test.moc"
