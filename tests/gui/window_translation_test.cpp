// The main window and the logic show their texts as a translation gives them: with a translator that
// answers the window's context, every menu caption, tool tip and status text of the window comes out
// translated (shortcuts and object names stay); a message box that the logic asks through the
// windows' port shows the logic's text and the port's buttons translated.
#include "doc_fixture.h"
#include "graph_menus.h"
#include "gui_test.h"
#include "model/document.h"
#include "qtuiport.h"
#include "settings/box_settings.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

const QString kMark = QStringLiteral("#");

// Answers every text of the given contexts with the text marked in front; nothing else.
class ContextTranslator : public QTranslator {
public:
    explicit ContextTranslator(QList<QByteArray> contexts) : contexts_(std::move(contexts)) {
        QCoreApplication::installTranslator(this);
    }
    ~ContextTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return contexts_.contains(QByteArray(context)) ? kMark + QString::fromUtf8(source) : QString();
    }

private:
    QList<QByteArray> contexts_;
};

// What the next message box showed, and the answer given to it by its button of that text.
struct BoxSeen {
    QString title, text;
    QStringList buttons;
};
void answerNextBox(BoxSeen& seen, const QString& button) {
    QTimer::singleShot(0, [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons << b->text();
            if (b->text() == button) b->click();
        }
        if (box->isVisible()) box->reject();
    });
}

// The box that refuses a box of no width, through the windows' port, answered by its button of that text.
BoxSeen boxSizeRefusal(const QString& button) {
    zg::QtUiPort port;
    BoxSeen seen;
    answerNextBox(seen, button);
    zl::BoxSettings box;
    box.width = "0";
    if (zl::checkBoxSettings(box, port)) seen.text = "accepted";
    return seen;
}

} // namespace

class WindowTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void menusToolsAndStatusComeOutTranslated() {
        ContextTranslator translator({"zg::GraphWindow"});
        gt::Window win;
        zg::GraphWindow& w = *win.w;
        int count = 0;
        const zg::MenuItemDef* items = zg::mainMenuItems(&count);
        QStringList faults;
        for (int i = 0; i < count; ++i) {
            if (qstrcmp(items[i].caption, "-") == 0) continue;
            const QString name = QString::fromUtf8(items[i].name);
            const QAction* a = w.command(name);
            if (!a) {
                faults << name + " missing";
                continue;
            }
            if (a->text() != kMark + QString::fromUtf8(items[i].caption))
                faults << name + " \"" + a->text() + "\"";
            if (items[i].shortcut && a->shortcut() != QKeySequence(QString::fromUtf8(items[i].shortcut)))
                faults << name + " lost its shortcut";
        }
        // The tool palette and the toolbar (not Qt's own buttons, "qt_...").
        for (QToolButton* b : w.findChildren<QToolButton*>())
            if (!b->objectName().startsWith("qt_") && !b->toolTip().startsWith(kMark))
                faults << b->objectName() + " \"" + b->toolTip() + "\"";
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QCOMPARE(w.findChild<QMenu*>("Files")->title(), QString("#ﾌｧｲﾙ(&F)"));
        QCOMPARE(w.findChild<QLabel*>("StatusLabel")->text(), QString("#F1 を押すとヘルプが表示されます"));
        QCOMPARE(w.findChild<QLabel*>("Label1")->text(), QString("#文字列の変更："));
        QCOMPARE(w.findChild<QCheckBox*>("AddPoint")->text(), QString("#点の追加"));
        // A tool's hint on the status line.
        win.takeStatus();
        w.findChild<QToolButton*>("LineButton")->click();
        QCOMPARE(win.takeStatus(),
                 std::vector<std::string>{"#線が描けます。Shift=水平/垂直，Ctrl=コピー, Alt=格子点"});
    }

    void logicMessagesThroughTheWindowsPortComeOutTranslated() {
        ContextTranslator translator({"zl::BoxSettings", "zl::Document", "zg::QtUiPort"});
        // A refusal of a settings value.
        const BoxSeen refusal = boxSizeRefusal("#OK");
        QCOMPARE(refusal.text, QString("#サイズは１～300 mmの範囲にしてください"));
        QCOMPARE(refusal.title, QString("Zep-Graph"));
        QCOMPARE(refusal.buttons, QStringList{"#OK"});
        // A question, answered by its translated Cancel button: nothing is erased.
        zg::QtUiPort port;
        std::unique_ptr<zl::Document> doc = zt::newDocument();
        doc->Nseries = 1;
        BoxSeen question;
        answerNextBox(question, "#ｷｬﾝｾﾙ");
        QVERIFY(!zl::eraseAllCurvesAsked(*doc, port));
        QCOMPARE(question.text, QString("#すべてのグラフのデータを消去します"));
        QCOMPARE(question.buttons, (QStringList{"#OK", "#ｷｬﾝｾﾙ"}));
        QCOMPARE(int(doc->Nseries), 1);
    }

    void withoutATranslatorTheTextsStandAsTheyAre() {
        gt::Window win;
        QCOMPARE(win.w->command("FileOpen")->text(), QString("ファイルを開く(&O)..."));
        QCOMPARE(win.w->findChild<QToolButton*>("ToolButton(0)")->toolTip(), QString("新規作成"));
        const BoxSeen refusal = boxSizeRefusal("OK");
        QCOMPARE(refusal.text, QString::fromUtf8(zl::kBoxSizeMessage));
        QCOMPARE(refusal.buttons, QStringList{"OK"});
    }
};

ZEP_GUI_TEST(WindowTranslationTest)
#include "window_translation_test.moc"
