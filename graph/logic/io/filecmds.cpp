#include "io/filecmds.h"

#include "cp932.h"
#include "gdi.h"
#include "io/print_paper.h"
#include "model/file_io.h"
#include "model/page_map.h"
#include "model/ui_text.h"
#include "user.h"
#include "zepbind.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace zl {

const char* const kDamagedFileMessage = QT_TRANSLATE_NOOP(
    "zl::Graphfile", "グラフファイルが壊れているか、途中で切れています\n読み込みを中止しました");

namespace {
// "/Tname": the switch written together with its file name. A word with a further "/" or one that names
// an existing file is a path from the root, not a switch.
bool joinedTemplateSwitch(const std::string& w) {
    if (w.size() < 3 || w[0] != '/' || (w[1] != 'T' && w[1] != 't')) return false;
    if (w.find('/', 1) != std::string::npos) return false;
    std::error_code ec;
    return !std::filesystem::exists(w, ec);
}
} // namespace

CommandLine scanCommandLine(const std::vector<std::string>& words) {
    CommandLine cl;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.empty()) continue;
        if (w == "/T" || w == "/t") {
            if (i + 1 < words.size()) cl.templateFile = words[++i];
            continue;
        }
        if (joinedTemplateSwitch(w)) {
            cl.templateFile = w.substr(2);
            continue;
        }
        cl.graphFile = w;
    }
    return cl;
}

std::string saveQuestionText(const std::string& nameCp932) {
    return fillArgs(
        uiText("zl::Filecmds", "Zep-Graph [%1] の内容が変更されています\n現在のグラフを保存しますか？"),
        {zp::cp932ToUtf8(nameCp932)});
}

std::string templateShowText(const std::string& templatePath) {
    std::string t = templatePath.empty()
                        ? uiText("zl::Filecmds", "現在，テンプレート(型紙)は設定されていません。")
                        : fillArgs(uiText("zl::Filecmds", "現在のテンプレート(型紙)は次のファイルです。\n%1"),
                                   {templatePath});
    return t + uiText("zl::Filecmds",
                      "\nテンプレートファイルを設定すると，新規作成するたびに\nそのファイルを読み込むの"
                      "で，類似の図を多く作るとき便利です。");
}

int turnedTextReversed(HDC hdc) {
    char text[] = "I";
    std::string face = zp::utf8ToCp932("ＭＳ 明朝");
    int32_t height = 0;
    zb::printstrCinit(hdc, kTargetPrinter, 0);
    int32_t width = zb::gettextsizeC(hdc, text, face.data(), 0, 100, 1, &height);
    zb::printstrCend();
    return width > height ? 1 : 0;
}

bool saveDocumentTo(Document& doc, const std::string& path, UiPort& ui) {
    int err;
    {
        WaitCursor wait(ui);
        err = writeGraphFile(doc, path);
    }
    if (err) {
        showFileError(ui, err);
        return false;
    }
    doc.modified = false;
    setCurrentFile(doc, path);
    return true;
}

std::string overwriteQuestion(const std::string& pathUtf8) {
    return fillArgs(uiText("zl::Graphfile", "ファイル %1 はすでに存在します。\n上書きしますか？"),
                    {pathUtf8});
}

bool saveDocumentAs(Document& doc, UiPort& ui) {
    FileDialogRequest req;
    req.title = uiText("zl::Graphfile", "名前をつけてファイルを保存");
    req.filter = uiText("zl::Graphfile", "Graph File (*.ZEP)|*.ZEP|All Files (*.*)|*.*|");
    req.filterIndex = 1;
    req.initialName = isUntitled(doc) ? "*.ZEP" : doc.filePath;
    std::optional<std::string> chosen = ui.saveFileName(req);
    if (!chosen || chosen->empty()) return false;
    std::string path = *chosen;
    // The default extension, as the dialog gives it to a name typed without one.
    std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (base.find('.') == std::string::npos) path += ".ZEP";
    // Asked of the name, not by opening it: opening a FIFO would wait for someone to write into it.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (ui.messageBox(overwriteQuestion(path), kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    return saveDocumentTo(doc, path, ui);
}

bool saveDocument(Document& doc, UiPort& ui) {
    if (isUntitled(doc)) return saveDocumentAs(doc, ui);
    return saveDocumentTo(doc, doc.filePath, ui);
}

namespace {

// The messages and bookkeeping of a load: open error (0 when the file opened), the result of the
// reading into fresh and the error of a read that failed behind the file's start. Only a file read
// whole replaces the document; anything less leaves it as it was.
LoadResult finishLoad(Document& doc, const Document* fresh, LoadResult r, int openError, int readError,
                      const std::string& path, LoadMode mode, UiPort& ui) {
    if (openError) r.status = openError;
    // A name that opens but cannot be read (a directory) is no more a file than a missing one.
    if (!r.replaced && readError) r.status = readError;
    // A file that is there but may not be read is not a missing one.
    if (!r.replaced && (r.status == kErrWriteRefused || r.status == kErrSpecialFile)) {
        showFileError(ui, r.status, FileAccess::Read);
        return r;
    }
    if (!r.replaced && r.status != 1) {
        showNoSuchFile(ui);
        return r;
    }
    if (r.status == 1) {
        ui.messageBox(uiText("zl::Graphfile", "Zep-Graph のデータではありません"), kCaption,
                      MB_OK | MB_ICONEXCLAMATION);
        return r;
    }
    r.replaced = false;
    if (readError) {
        showFileError(ui, readError, FileAccess::Read);
        r.status = readError;
        return r;
    }
    if (r.damaged) {
        ui.messageBox(uiText("zl::Graphfile", kDamagedFileMessage), kCaption, MB_OK | MB_ICONEXCLAMATION);
        return r;
    }
    doc = *fresh;
    r.replaced = true;
    if (mode == LoadMode::Document) setCurrentFile(doc, path);
    doc.modified = false;
    return r;
}

} // namespace

LoadResult loadGraphFile(Document& doc, const std::string& path, LoadMode mode, UiPort& ui) {
    std::FILE* f;
    int openError = 0;
    {
        WaitCursor wait(ui);
        f = openForReading(path, openError);
    }
    if (!f) return finishLoad(doc, nullptr, LoadResult{}, openError, 0, path, mode, ui);
    LoadResult r = loadGraphStream(doc, f, {}, path, mode, ui);
    std::fclose(f);
    return r;
}

LoadResult loadGraphStream(Document& doc, std::FILE* f, std::string_view head, const std::string& path,
                           LoadMode mode, UiPort& ui) {
    // Read beside the document, which keeps who it is (name, caption, template).
    auto fresh = std::make_unique<Document>();
    fresh->fileName = doc.fileName;
    fresh->filePath = doc.filePath;
    fresh->caption = doc.caption;
    fresh->templatePath = doc.templatePath;
    LoadResult r;
    int readError = 0;
    {
        WaitCursor wait(ui);
        r = readGraphStream(*fresh, f, head, readError);
    }
    return finishLoad(doc, fresh.get(), r, 0, readError, path, mode, ui);
}

void FileCommands::afterReplaced() {
    host_.documentReplaced();
    host_.captionChanged();
    host_.redraw();
}

bool FileCommands::read(const std::string& path, bool documentMode) {
    LoadResult r = loadGraphFile(doc_, path, documentMode ? LoadMode::Document : LoadMode::Template, ui_);
    if (r.replaced) afterReplaced();
    if (documentMode && r.replaced) host_.graphFileUsed(doc_.filePath);
    return r.replaced;
}

bool FileCommands::readDocument(const std::string& path) { return read(path, true); }
bool FileCommands::readTemplate(const std::string& path) { return read(path, false); }

void FileCommands::startup(const std::vector<std::string>& words) {
    WaitCursor wait(ui_);
    resetDocument(doc_);
    CommandLine cl = scanCommandLine(words);
    // Both files are read before the one redraw of the start.
    if (!cl.templateFile.empty()) {
        doc_.templatePath = cl.templateFile;
        loadGraphFile(doc_, cl.templateFile, LoadMode::Template, ui_);
    }
    const bool graphRead =
        !cl.graphFile.empty() && loadGraphFile(doc_, cl.graphFile, LoadMode::Document, ui_).replaced;
    afterReplaced();
    if (graphRead) host_.graphFileUsed(doc_.filePath);
}

bool FileCommands::askSave() {
    saveNotDone_ = false;
    answer_ = SaveAnswer::NotSaved;
    if (!doc_.modified) return true;
    int r = ui_.messageBox(saveQuestionText(doc_.fileName), kCaption,
                           MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (r == IDYES) {
        answer_ = SaveAnswer::Saved;
        save();
    } else if (r == IDNO) {
        answer_ = SaveAnswer::NotSaved;
    } else {
        answer_ = SaveAnswer::Cancelled;
    }
    return answer_ != SaveAnswer::Cancelled && !saveNotDone_;
}

bool FileCommands::save() {
    saveNotDone_ = !saveDocument(doc_, ui_);
    host_.captionChanged();
    if (!saveNotDone_) host_.graphFileUsed(doc_.filePath);
    return !saveNotDone_;
}

bool FileCommands::saveAs() {
    saveNotDone_ = !saveDocumentAs(doc_, ui_);
    host_.captionChanged();
    if (!saveNotDone_) host_.graphFileUsed(doc_.filePath);
    return !saveNotDone_;
}

void FileCommands::newGraph() {
    if (!askSave()) return;
    resetDocument(doc_);
    if (!doc_.templatePath.empty()) loadGraphFile(doc_, doc_.templatePath, LoadMode::Template, ui_);
    setUntitled(doc_);
    afterReplaced();
}

void FileCommands::openLoop(const char* titleUtf8, bool documentMode) {
    FileDialogRequest req;
    req.title = uiText("zl::Filecmds", titleUtf8);
    req.filter = uiText("zl::Filecmds", kGraphFileFilter);
    req.filterIndex = 1;
    // The installed starting graphs are offered until the user has chosen a template of their own.
    if (!documentMode && doc_.templatePath.empty() && !templateFolder_.empty())
        req.initialName = templateFolder_ + "/";
    for (;;) {
        std::optional<std::string> path = ui_.openFileName(req);
        if (!path) return;
        if (read(*path, documentMode)) {
            if (!documentMode) doc_.templatePath = *path;
            return;
        }
        req.initialName = *path;
    }
}

void FileCommands::open() {
    if (!askSave()) return;
    openLoop(QT_TRANSLATE_NOOP("zl::Filecmds", "ファイルを開く"), true);
}

bool FileCommands::openNamed(const std::string& path) {
    if (!askSave()) return false;
    return read(path, true);
}

void FileCommands::templateLoad() {
    if (!askSave()) return;
    openLoop(QT_TRANSLATE_NOOP("zl::Filecmds", "テンプレートの読み込み"), false);
}

void FileCommands::templateClear() {
    if (!askSave()) return;
    resetDocument(doc_);
    doc_.templatePath.clear();
    setUntitled(doc_);
    afterReplaced();
}

void FileCommands::templateShow() {
    ui_.messageBox(templateShowText(doc_.templatePath), kCaption, MB_OK | MB_ICONINFORMATION);
}

bool FileCommands::queryEnd() { return askSave(); }

void FileCommands::print(PrintResult printResult, PrinterTarget& printer) {
    if (printResult != kPrintPage && printResult != kPrintOverlay) return;
    HDC hdc = printer.pageDC();
    if (!hdc) return;
    // Shapes drawn on the page fill solid white unless told otherwise; a white point opens the page.
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    SetPixel(hdc, 0, 0, RGB(255, 255, 255));
    double pageHeight = (doc_.PaperHeight * kTwipsPerMm + printer.pageHeightTwips()) / 2;
    int rev = turnedTextTest_ ? turnedTextTest_(hdc) : turnedTextReversed(hdc);
    {
        WaitCursor wait(ui_);
        host_.drawOnPrinter(hdc, pageHeight, rev);
    }
    const bool handedOver = printResult != kPrintPage || printer.endDocument();
    host_.redraw();
    if (!handedOver) tellPrintFailed(ui_);
}

void showNoSuchFile(UiPort& ui) {
    ui.messageBox(uiText("zl::Graphfile", "指定したファイルは存在しません"), kCaption,
                  MB_OK | MB_ICONEXCLAMATION);
}

} // namespace zl
