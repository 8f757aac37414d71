// The forms show their texts as a translation gives them: with a translator installed that answers
// every text of one form's context (and of the form base, for OK and Cancel), every caption, label,
// group title, list entry, menu item and window title of that form comes out translated. Texts the
// logic hands to a form (numbers, the captions of the reading form's columns) are not the form's own.
#include "box.h"
#include "bubun.h"
#include "clpdata.h"
#include "detail.h"
#include "doc_fixture.h"
#include "edit/data_editor.h"
#include "fake_uiport.h"
#include "gui_test.h"
#include "hasen.h"
#include "info.h"
#include "insatsu.h"
#include "kankyou.h"
#include "kigou.h"
#include "metadia.h"
#include "modal_script.h"
#include "msettei.h"
#include "msettei2.h"
#include "muladd.h"
#include "picgrid.h"
#include "subscri.h"
#include "yomikomi.h"
#include "youshi.h"
#include "zukei.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

const QString kMark = QStringLiteral("#");

// Answers every text of one context, and the form base's "OK" and "ｷｬﾝｾﾙ", with the text marked in
// front; nothing else.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(QByteArray context) : context_(std::move(context)) {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString s = QString::fromUtf8(source);
        const bool base = qstrcmp(context, "zg::FormBase") == 0 && (s == "OK" || s == "ｷｬﾝｾﾙ");
        return context_ == context || base ? kMark + s : QString();
    }

private:
    QByteArray context_;
};

// The texts of the form that came out as they stand, each with the control that shows it.
QStringList untranslated(QDialog& d, const QStringList& notOwn) {
    QStringList found;
    auto check = [&](const QObject* o, const QString& text) {
        if (!text.isEmpty() && !text.startsWith(kMark) && !notOwn.contains(o->objectName()))
            found << QString("%1 %2 \"%3\"").arg(o->metaObject()->className(), o->objectName(), text);
    };
    check(&d, d.windowTitle());
    for (QObject* o : d.findChildren<QObject*>()) {
        if (auto* l = qobject_cast<QLabel*>(o)) check(l, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(o)) check(b, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(o)) check(g, g->title());
        if (auto* l = qobject_cast<QListWidget*>(o))
            for (int k = 0; k < l->count(); ++k) check(l, l->item(k)->text());
        if (auto* m = qobject_cast<QMenu*>(o)) {
            check(m, m->title());
            for (const QAction* a : m->actions()) check(a, a->text());
        }
    }
    return found;
}

struct Case {
    const char* form;   // the context of its texts
    QStringList notOwn; // controls that show what the logic gives them
    std::function<void(const std::function<void(QDialog&)>&)> open; // makes the form, looks at it
};

template <typename Form, typename... Args> auto made(Args&... args) {
    return [&args...](const std::function<void(QDialog&)>& look) {
        Form f(args...);
        look(f);
    };
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void formsShowTheirTextsTranslated() {
        zt::FakeUiPort ui;
        std::unique_ptr<zl::Document> doc = zt::newDocument();
        zt::addCurve(*doc, {1, 2, 3}, {4, 5, 6});
        zl::TickSettings ticks;
        zl::AxisSettings axes;
        zl::BubunSettings partial;
        zl::PaperSettings paper;
        zl::OpvalValues options = doc->Opval;
        const std::vector<Case> cases = {
            {"zg::BoxForm", {}, made<zg::BoxForm>(ui)},
            {"zg::ZukeiForm", {}, made<zg::ZukeiForm>(ui)},
            {"zg::KigouForm", {}, made<zg::KigouForm>()},
            {"zg::HasenForm", {}, made<zg::HasenForm>()},
            {"zg::MuladdForm", {}, made<zg::MuladdForm>()},
            {"zg::InsatsuDialog", {}, made<zg::InsatsuDialog>()},
            {"zg::SubscriForm", {"NumLabel(0)", "NumLabel(1)", "NumLabel(2)"}, made<zg::SubscriForm>()},
            {"zg::MetadiaForm", {}, made<zg::MetadiaForm>(*doc, ui)},
            {"zg::Msettei2Form", {"LogicLabel1", "LogicLabel2"}, made<zg::Msettei2Form>(ticks, ui)},
            {"zg::PicgridForm", {}, made<zg::PicgridForm>(ui)},
            {"zg::KankyouForm", {}, made<zg::KankyouForm>(ui)},
            {"zg::BubunForm", {}, made<zg::BubunForm>(partial, ui)},
            {"zg::MsetteiForm", {}, made<zg::MsetteiForm>(axes, ui)},
            {"zg::YoushiForm", {}, made<zg::YoushiForm>(paper, *doc)},
            // The program's name and version stand as they are.
            {"zg::InfoForm", {"Label1", "Label2"}, made<zg::InfoForm>()},
            {"zg::YomikomiForm",
             {"XIndexLabel", "YIndexLabel", "YIndexNote"},
             [](const std::function<void(QDialog&)>& look) {
                 zg::YomikomiForm f;
                 f.setSource("/tmp/data.txt");
                 look(f);
                 f.setSource(QString());
                 look(f);
             }},
            {"zg::ClpdataForm",
             {},
             [&](const std::function<void(QDialog&)>& look) {
                 zg::ClpdataForm f(*doc, 1, zl::loadDataSheet(*doc, 1), false, ui);
                 look(f);
             }},
            {"zg::DetailForm",
             {},
             [&](const std::function<void(QDialog&)>& look) {
                 gt::ModalScript script;
                 script.then([&](QDialog& d) {
                     look(d);
                     d.reject();
                 });
                 zg::runDetailForm(nullptr, options, ui);
                 QVERIFY(script.finished());
             }},
        };
        QStringList faults;
        for (const Case& c : cases) {
            MarkingTranslator translator(c.form);
            c.open([&](QDialog& d) {
                for (const QString& f : untranslated(d, c.notOwn)) faults << QString("%1: %2").arg(c.form, f);
            });
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

ZEP_GUI_TEST(TranslationTest)
#include "translation_test.moc"
