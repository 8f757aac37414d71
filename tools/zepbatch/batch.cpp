#include "batch.h"

#include "draw/figures.h"
#include "font_config.h"
#include "io/filecmds.h"
#include "io/reading.h"
#include "model/document.h"
#include "model/file_io.h"
#include "outputs.h"
#include "settings_options.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zbatch {
namespace {

// The port of the run, which puts the name of the file being handled before every message about it:
// with several inputs one can tell which of them a message is about.
class NamingUiPort : public zl::UiPort {
public:
    explicit NamingUiPort(zl::UiPort& inner) : inner_(inner) {}
    void setName(std::string name) { name_ = std::move(name); }
    int messageBox(const std::string& text, const std::string& caption, unsigned type) override {
        return inner_.messageBox(name_.empty() ? text : name_ + ": " + text, caption, type);
    }
    std::optional<std::string> openFileName(const zl::FileDialogRequest& req) override {
        return inner_.openFileName(req);
    }
    std::optional<std::string> saveFileName(const zl::FileDialogRequest& req) override {
        return inner_.saveFileName(req);
    }
    void status(const std::string& text) override { inner_.status(text); }
    void waitCursor(bool on) override { inner_.waitCursor(on); }
    void setClipboardText(const std::string& utf8) override { inner_.setClipboardText(utf8); }
    std::optional<std::string> clipboardText() override { return inner_.clipboardText(); }
    void setClipboardPicture(const std::vector<zl::ClipboardForm>& forms) override {
        inner_.setClipboardPicture(forms);
    }
    std::optional<std::vector<uint8_t>> clipboardData(const std::string& mimeType) override {
        return inner_.clipboardData(mimeType);
    }

private:
    zl::UiPort& inner_;
    std::string name_;
};

// While one lives, the messages are about the file it names.
class FileNaming {
public:
    FileNaming(NamingUiPort& ui, const std::string& path) : ui_(ui) {
        ui_.setName(path == "-" ? "(標準入力)" : path);
    }
    ~FileNaming() { ui_.setName({}); }
    FileNaming(const FileNaming&) = delete;
    FileNaming& operator=(const FileNaming&) = delete;

private:
    NamingUiPort& ui_;
};

constexpr std::string_view kGraphHeader = "ZEP GRAPH DATA";

// A graph file is known by its first line, which the first bytes of it show.
bool isGraphHead(std::string_view head) {
    head = head.substr(0, head.find('\n'));
    if (head.ends_with('\r')) head.remove_suffix(1);
    return head == kGraphHeader;
}

// An input opened once: standard input for "-", else the file. Its first bytes are read to tell a
// graph file from data text, and the reading goes on behind them, so that a pipe or a FIFO, which
// can be read only once, reads as a file does.
class OpenInput {
public:
    explicit OpenInput(const std::string& path) : stdin_(path == "-") {
        file_ = stdin_ ? stdin : std::fopen(path.c_str(), "rb");
        if (!file_) {
            openErrno_ = errno;
            return;
        }
        char buf[64];
        size_t n = std::fread(buf, 1, sizeof buf, file_);
        head_.assign(buf, n);
    }
    ~OpenInput() {
        if (file_ && !stdin_) std::fclose(file_);
    }
    OpenInput(const OpenInput&) = delete;
    OpenInput& operator=(const OpenInput&) = delete;

    std::FILE* file() const { return file_; }
    int openErrno() const { return openErrno_; }
    std::string_view head() const { return head_; }

private:
    bool stdin_;
    std::FILE* file_ = nullptr;
    int openErrno_ = 0;
    std::string head_;
};

// Reads a graph file as Open (or "/T") does. A damaged file stops the work too: what could be read
// of it is not what the file holds, and an output written from it could replace the file itself with
// less than it held.
bool loadGraph(zl::Document& doc, const std::string& path, zl::LoadMode mode, zl::UiPort& ui) {
    zl::LoadResult r = zl::loadGraphFile(doc, path, mode, ui);
    return r.status == 0 && !r.damaged;
}

bool loadGraph(zl::Document& doc, const OpenInput& in, const std::string& path, zl::UiPort& ui) {
    zl::LoadResult r = zl::loadGraphStream(doc, in.file(), in.head(), path, zl::LoadMode::Document, ui);
    return r.status == 0 && !r.damaged;
}

} // namespace

int runBatch(const Options& opts, zl::UiPort& consoleUi) {
    NamingUiPort ui(consoleUi);
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    zl::ReadingState state;

    if (!opts.templatePath.empty()) {
        FileNaming naming(ui, opts.templatePath);
        if (!loadGraph(*doc, opts.templatePath, zl::LoadMode::Template, ui)) return kExitStopped;
        doc->templatePath = opts.templatePath;
        zl::documentWasReset(state);
    }

    for (const Input& in : opts.inputs) {
        if (in.edit) {
            if (int status = applySettingEdit(*doc, *in.edit, ui)) return status;
            continue;
        }
        if (in.figure) {
            FileNaming naming(ui, in.path);
            if (!zl::pasteFigureFile(*doc, in.path, ui)) return kExitStopped;
            continue;
        }
        OpenInput input(in.path);
        if (!input.file()) {
            FileNaming naming(ui, in.path);
            if (!zl::checkCurveRoom(*doc, ui)) return kExitStopped;
            zl::showFileError(ui, zl::fileErrorFromErrno(input.openErrno()), zl::FileAccess::Read);
            return kExitStopped;
        }
        if (isGraphHead(input.head())) {
            FileNaming naming(ui, in.path);
            if (!loadGraph(*doc, input, in.path, ui)) return kExitStopped;
            zl::documentWasReset(state);
            continue;
        }
        // As the reading command does it: the curve-maximum check, the dialog opened with the box as
        // it would tick it, OK with the options as the settings.
        if (!zl::checkCurveRoom(*doc, ui)) return kExitStopped;
        bool ticked = zl::openReadingDialog(state, *doc) && !in.clearAdjustScale;
        state.settings = in.settings;
        state.mulAdd = in.mulAdd;
        zl::takeAdjustScaleBox(state, ticked);
        int16_t before = doc->Nseries;
        zl::ReadResult r;
        {
            FileNaming naming(ui, in.path);
            r = zl::readDataStream(*doc, state, input.file(), input.head(), ui);
        }
        if (r.stopped) return kExitStopped;
        zl::afterReading(*doc, state, before, ui);
    }

    if (opts.outputs.empty()) {
        std::fputs("zepbatch: nothing written: no output was given (-o FILE)\n", stderr);
        return kExitStopped;
    }
    // The graph's own texts are all in the mapped faces; a figure's metafile may name any face.
    if (doc->MetaPicCount == 0) zp::useMappedFontsOnly();
    setPngDpi(opts.dpi);
    setWmfZoom(opts.zoomPercent);
    for (const std::string& out : opts.outputs) {
        FileNaming naming(ui, out == "-" ? std::string("(標準出力)") : out);
        if (!writeOutput(*doc, out, opts.stdoutFormat, ui)) return kExitStopped;
    }
    return kExitOk;
}

} // namespace zbatch
