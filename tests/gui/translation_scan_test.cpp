// Every text that a window or a shared control shows goes through tr() or QCoreApplication::translate(),
// and every text the logic shows through zl::uiText(), so that a translation file can replace it. This
// test reads the sources under graph/forms/, graph/widgets/ and the window code in graph/ itself
// (graph/*.cpp, graph/*.h: the main window, its menu table, the port, printing, the help viewer) and
// fails on a string literal holding characters outside ASCII that stands outside every translating call:
// straight in a caption-taking call (setText, setWindowTitle, setTitle, addItem, addItems, addAction,
// addMenu, setToolTip, setStatusTip, setWhatsThis, setPlaceholderText, setHorizontalHeaderLabels,
// setVerticalHeaderLabels, setCaption, the QLabel, QPushButton, QCheckBox, QRadioButton, QGroupBox, QAction
// and QMenu constructors, the form base's constructor and its addLabel, addButton, addCheck, addOption and
// addGroup), or anywhere else, such as a table of captions that a loop hands to one of them later. Such
// tables mark their texts with QT_TR_NOOP (in a member function) or QT_TRANSLATE_NOOP("zg::TheForm", ...) (at
// namespace scope) and translate them where they are shown.
//
// The logic (graph/logic/) also holds texts that are data, not interface: the lines and keys of the
// graph file, zepbatch's key manual, face names, sample texts. There the test fails only on such a
// literal handed straight to a call that shows it or builds a shown text: messageBox, status, tell,
// stop, refuse, setStatus, showStatus and fillArgs. Texts a logic source returns or keeps in a table
// or constant are marked with QT_TRANSLATE_NOOP("zl::Module", ...) and translated where they are shown;
// the scan sees an unmarked table in the window code, not in the logic.
//
// Translating calls: tr, translate, qsTr, uiText, QT_TR_NOOP, QT_TRANSLATE_NOOP, QT_TR_N_NOOP,
// QT_TRANSLATE_N_NOOP. Comments and character literals (u'の') are not looked at; the face names of
// the windows ("ＭＳ ゴシック", "ＭＳ 明朝", ...) are data and may stand as they are.
#include "gui_test.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTest>

namespace {

const QSet<QByteArray> kTranslating = {"tr",           "translate",          "qsTr",
                                       "uiText",       "QT_TR_NOOP",         "QT_TRANSLATE_NOOP",
                                       "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP"};

const QSet<QByteArray> kCaptionCalls = {"setText",
                                        "setWindowTitle",
                                        "setTitle",
                                        "addItem",
                                        "addItems",
                                        "addAction",
                                        "addMenu",
                                        "setToolTip",
                                        "setStatusTip",
                                        "setWhatsThis",
                                        "setPlaceholderText",
                                        "setHorizontalHeaderLabels",
                                        "setVerticalHeaderLabels",
                                        "setCaption",
                                        "QLabel",
                                        "QPushButton",
                                        "QCheckBox",
                                        "QRadioButton",
                                        "QGroupBox",
                                        "QAction",
                                        "QMenu",
                                        "FormBase",
                                        "addLabel",
                                        "addButton",
                                        "addCheck",
                                        "addOption",
                                        "addGroup"};

// The calls of the logic that show a text or build one that is shown.
const QSet<QByteArray> kMessageCalls = {"messageBox", "status",    "tell",       "stop",
                                        "refuse",     "setStatus", "showStatus", "fillArgs"};

const QSet<QString> kFaceNames = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ 明朝"),
                                  QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ Ｐ明朝")};

bool identChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The literals of one source that hold characters outside ASCII and no translating call encloses,
// each as "line N: ..." naming the caption-taking call (one of calls) it stands in, if any; with
// inCallsOnly, only those that stand in one.
QStringList untranslatedTexts(const QByteArray& src, const QSet<QByteArray>& calls = kCaptionCalls,
                              bool inCallsOnly = false) {
    QStringList found;
    // The open brackets, each with the name before it ("" for a brace or an unnamed bracket).
    QList<QByteArray> open;
    QByteArray word; // the identifier just read, until something other than blanks follows it
    char last = 0;   // the last character outside literals and blanks
    int line = 1;
    const qsizetype n = src.size();
    auto look = [&](const QByteArray& text, int at) {
        const QString s = QString::fromUtf8(text);
        bool plain = true;
        for (char c : text) plain = plain && uchar(c) < 0x80;
        if (plain || kFaceNames.contains(s)) return;
        QByteArray call;
        for (qsizetype k = open.size() - 1; k >= 0 && open[k] != "{"; --k) {
            if (kTranslating.contains(open[k])) return;
            if (call.isEmpty() && calls.contains(open[k])) call = open[k];
        }
        if (inCallsOnly && call.isEmpty()) return;
        found << (call.isEmpty()
                      ? QString("line %1: \"%2\" outside tr(): mark it with QT_TRANSLATE_NOOP").arg(at).arg(s)
                      : QString("line %1: \"%2\" straight into %3()")
                            .arg(at)
                            .arg(s, QString::fromLatin1(call)));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
            if (i < n) ++line;
            continue;
        }
        if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            for (i += 2; i + 1 < n && !(src[i] == '*' && src[i + 1] == '/'); ++i)
                if (src[i] == '\n') ++line;
            ++i;
            continue;
        }
        if (c == '\'' &&
            (i == 0 || !identChar(src[i - 1]) || word == "u" || word == "U" || word == "L" || word == "u8")) {
            for (++i; i < n && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            word.clear();
            continue;
        }
        if (c == '"') {
            const int at = line;
            QByteArray text;
            if ((word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR") &&
                src[i - 1] == 'R') {
                // A raw literal: R"delim( ... )delim"
                const qsizetype paren = src.indexOf('(', i);
                const QByteArray close = ")" + src.mid(i + 1, paren - i - 1) + "\"";
                const qsizetype end = src.indexOf(close, paren);
                text = src.mid(paren + 1, (end < 0 ? n : end) - paren - 1);
                line += int(text.count('\n'));
                i = end < 0 ? n : end + close.size() - 1;
            } else {
                for (++i; i < n && src[i] != '"'; ++i) {
                    if (src[i] == '\\' && i + 1 < n) text += src[i++];
                    if (src[i] == '\n') ++line;
                    text += src[i];
                }
            }
            word.clear();
            look(text, at);
            continue;
        }
        if (identChar(c)) {
            if (i == 0 || !identChar(src[i - 1])) word.clear();
            word += c;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        const char before = last;
        last = c;
        if (c == '(' || c == '[') open << word;
        // A brace after an opening, a comma or "=" opens a list of values, not a block: the call
        // around it still holds what stands in it.
        if (c == '{')
            open << (before == '(' || before == ',' || before == '=' ? QByteArray() : QByteArray("{"));
        if ((c == ')' || c == ']' || c == '}') && !open.isEmpty()) open.removeLast();
        word.clear();
    }
    return found;
}

QString sourceDir() { return QDir::cleanPath(QStringLiteral(ZEP_EXAMPLES "/../graph")); }

} // namespace

class TranslationScanTest : public QObject {
    Q_OBJECT
private slots:
    void scanFindsUntranslatedTexts_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("expected");
        auto row = [](const char* tag, const char* source, QStringList expected) {
            QTest::newRow(tag) << QByteArray(source) << expected;
        };
        row("helper", "addLabel(\"\", \"行\", r);", {"line 1: \"行\" straight into addLabel()"});
        row("helper through tr", "addLabel(\"\", tr(\"行\"), r);", {});
        row("setText from UTF-8", "l->setText(QString::fromUtf8(\"行\"));",
            {"line 1: \"行\" straight into setText()"});
        row("title literal", "setWindowTitle(QStringLiteral(\"題\"));",
            {"line 1: \"題\" straight into setWindowTitle()"});
        row("constructor", "auto* b = new QPushButton(\"押す\", this);",
            {"line 1: \"押す\" straight into QPushButton()"});
        row("translate", "l->setText(QCoreApplication::translate(\"zg::X\", \"行\"));", {});
        row("argument after tr", "l->setText(tr(\"%1 行\").arg(QString::fromUtf8(\"列\")));",
            {"line 1: \"列\" straight into setText()"});
        row("table", "const char* k[] = {\"a\", \"行\"};",
            {"line 1: \"行\" outside tr(): mark it with QT_TRANSLATE_NOOP"});
        row("marked table", "const char* k[] = {QT_TRANSLATE_NOOP(\"zg::X\", \"行\")};", {});
        row("marked in a function", "const char* k[] = {QT_TR_NOOP(\"行\"), QT_TR_NOOP(\"列\")};", {});
        row("lambda in a call", "connect(b, &B::clicked, this, [this] {\n  l->setText(\"行\");\n});",
            {"line 2: \"行\" straight into setText()"});
        row("comments", "// addLabel(\"行\")\n/* \"行\"\n \"列\" */ f(\"a\");", {});
        row("face name", "l->setFont(faceFont(\"ＭＳ 明朝\", 9));", {});
        row("character literal", "if (t[k] != QChar(u'の') && t[k] != '\"') return;", {});
        row("escaped quote", "f(\"\\\"\", \"行\"); g(\"\\\\\", \"列\");",
            {"line 1: \"行\" outside tr(): mark it with QT_TRANSLATE_NOOP",
             "line 1: \"列\" outside tr(): mark it with QT_TRANSLATE_NOOP"});
        row("raw literal", "f(1);\nsetText(R\"x(行)\")x\");\naddLabel(\"列\");",
            {"line 2: \"行)\"\" straight into setText()", "line 3: \"列\" straight into addLabel()"});
        row("ASCII", "addLabel(\"\", \"mm\", r);", {});
    }
    void scanFindsUntranslatedTexts() {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, expected);
        QCOMPARE(untranslatedTexts(source), expected);
    }

    void scanFindsUntranslatedLogicMessages_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("expected");
        auto row = [](const char* tag, const char* source, QStringList expected) {
            QTest::newRow(tag) << QByteArray(source) << expected;
        };
        row("message box", "ui.messageBox(\"行\", kCaption, MB_OK);",
            {"line 1: \"行\" straight into messageBox()"});
        row("built message", "tell(ui, \"行\" + std::to_string(n) + \"列\");",
            {"line 1: \"行\" straight into tell()", "line 1: \"列\" straight into tell()"});
        row("through uiText", "ui.messageBox(uiText(\"zl::X\", \"行\"), kCaption, MB_OK);", {});
        row("filled after", "stop(fillArgs(uiText(\"zl::X\", \"%1行\"), {\"列\"}));",
            {"line 1: \"列\" straight into fillArgs()"});
        row("status", "if (ui) ui->status(\"用紙\");", {"line 1: \"用紙\" straight into status()"});
        row("data line", "nseries = cp(\"Nseries          :線の本数 = \");", {});
        row("marked constant", "const char* const kM = QT_TRANSLATE_NOOP(\"zl::X\", \"行\");", {});
    }
    void scanFindsUntranslatedLogicMessages() {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, expected);
        QCOMPARE(untranslatedTexts(source, kMessageCalls, true), expected);
    }

    void formsTranslateTheirTexts() {
        QStringList faults;
        // The forms, the shared controls and the window code: every text outside tr().
        const int windows =
            scan({"forms", "widgets", "window", "app", "canvas"}, kCaptionCalls, false, faults);
        // The sources were found where the build says they are.
        QVERIFY2(windows > 30, qPrintable(sourceDir()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void logicMessagesGoThroughUiText() {
        QStringList faults;
        QVERIFY2(scan({"logic/model", "logic/fit", "logic/draw", "logic/io", "logic/edit", "logic/settings"},
                      kMessageCalls, true, faults) > 50,
                 qPrintable(sourceDir()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

private:
    // Scans the sources of the folders under graph/; returns how many it read.
    static int scan(std::initializer_list<const char*> subs, const QSet<QByteArray>& calls, bool inCallsOnly,
                    QStringList& faults) {
        int files = 0;
        for (const char* sub : subs) {
            const QString rel = QString("graph/%1/").arg(sub);
            const QDir dir(sourceDir() + '/' + sub);
            for (const QString& name : dir.entryList({"*.cpp", "*.h"}, QDir::Files, QDir::Name)) {
                QFile f(dir.filePath(name));
                if (!f.open(QIODevice::ReadOnly)) {
                    faults << rel + name + " unreadable";
                    continue;
                }
                ++files;
                for (const QString& fault : untranslatedTexts(f.readAll(), calls, inCallsOnly))
                    faults << rel + name + ' ' + fault;
            }
        }
        return files;
    }
};

ZEP_GUI_TEST(TranslationScanTest)
#include "translation_scan_test.moc"
