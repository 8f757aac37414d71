// Every text that a form or a shared control shows goes through tr() or QCoreApplication::translate(),
// so that a translation file can replace it. This test reads the sources under graph/forms/ and
// graph/widgets/ and fails on a string literal holding characters outside ASCII that stands outside
// every translating call: straight in a caption-taking call (setText, setWindowTitle, setTitle,
// addItem, addItems, addAction, addMenu, setToolTip, setStatusTip, setWhatsThis, setPlaceholderText,
// setHorizontalHeaderLabels, setVerticalHeaderLabels, setCaption, the QLabel, QPushButton, QCheckBox,
// QRadioButton, QGroupBox, QAction and QMenu constructors, the form base's constructor and its
// addLabel, addButton, addCheck, addOption and addGroup), or anywhere else, such as a table of
// captions that a loop hands to one of them later. Such tables mark their texts with QT_TR_NOOP (in a
// member function) or QT_TRANSLATE_NOOP("zg::TheForm", ...) (at namespace scope) and translate them
// where they are shown.
//
// Translating calls: tr, translate, qsTr, QT_TR_NOOP, QT_TRANSLATE_NOOP, QT_TR_N_NOOP,
// QT_TRANSLATE_N_NOOP. Comments and character literals (u'の') are not looked at; the face names of
// the windows ("ＭＳ ゴシック", "ＭＳ 明朝", ...) are data and may stand as they are.
#include "gui_test.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTest>

namespace {

const QSet<QByteArray> kTranslating = {
    "tr", "translate", "qsTr", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP"};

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

const QSet<QString> kFaceNames = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ 明朝"),
                                  QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ Ｐ明朝")};

bool identChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The literals of one source that hold characters outside ASCII and no translating call encloses,
// each as "line N: ..." naming the caption-taking call it stands in, if any.
QStringList untranslatedTexts(const QByteArray& src) {
    QStringList found;
    // The open brackets, each with the name before it ("" for a brace or an unnamed bracket).
    QList<QByteArray> open;
    QByteArray word; // the identifier just read, until something other than blanks follows it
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
            if (call.isEmpty() && kCaptionCalls.contains(open[k])) call = open[k];
        }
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
        if (c == '(' || c == '[') open << word;
        if (c == '{') open << "{";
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

    void formsTranslateTheirTexts() {
        QStringList faults;
        int files = 0;
        for (const char* sub : {"forms", "widgets"}) {
            const QDir dir(sourceDir() + '/' + sub);
            for (const QString& name : dir.entryList({"*.cpp", "*.h"}, QDir::Files, QDir::Name)) {
                QFile f(dir.filePath(name));
                QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
                ++files;
                for (const QString& fault : untranslatedTexts(f.readAll()))
                    faults << QString("graph/%1/%2 %3").arg(sub, name, fault);
            }
        }
        // The sources were found where the build says they are.
        QVERIFY2(files > 20, qPrintable(sourceDir()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

ZEP_GUI_TEST(TranslationScanTest)
#include "translation_scan_test.moc"
