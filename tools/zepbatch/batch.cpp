#include "batch.h"

#include "cp932.h"
#include "draw/figures.h"
#include "edit/legend.h"
#include "fit/least_squares.h"
#include "font_config.h"
#include "io/filecmds.h"
#include "io/graphfile.h"
#include "io/header_names.h"
#include "io/reading.h"
#include "io/render.h"
#include "model/document.h"
#include "model/file_io.h"
#include "model/ui_text.h"
#include "outputs.h"
#include "settings_options.h"
#include "user.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zbatch {
namespace {

// The port of the run, which puts the name of the file being handled before every message about it:
// with several inputs one can tell which of them a message is about. A message with only an OK button
// is held back until the next one or the end of the run: when the run stops after it, it is the
// message that stopped the run and is shown as an error, whatever the icon of its box.
class NamingUiPort : public zl::UiPort {
public:
    explicit NamingUiPort(zl::UiPort& inner) : inner_(inner) {}
    ~NamingUiPort() override { flush(); }
    void setName(std::string name) { name_ = std::move(name); }
    int messageBox(const std::string& text, const std::string& caption, unsigned type) override {
        flush();
        std::string named = name_.empty() ? text : name_ + ": " + text;
        if ((type & 0x0f) != MB_OK) return inner_.messageBox(named, caption, type);
        held_ = Held{named, caption, type};
        return IDOK;
    }
    // Shows the message held back, as an error when the run stops after it.
    void flush(bool stopsTheRun = false) {
        if (!held_) return;
        Held h = std::move(*held_);
        held_.reset();
        if (stopsTheRun) h.type = (h.type & ~0xf0u) | MB_ICONSTOP;
        inner_.messageBox(h.text, h.caption, h.type);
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
    struct Held {
        std::string text, caption;
        unsigned type;
    };
    zl::UiPort& inner_;
    std::string name_;
    std::optional<Held> held_;
};

// While one lives, the messages are about the file it names.
class FileNaming {
public:
    FileNaming(NamingUiPort& ui, const std::string& path) : ui_(ui) {
        ui_.setName(path == "-" ? zl::uiText("zbatch::Batch", "(標準入力)") : path);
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

// A name that cannot be opened because it, or a folder on its way, is not there.
bool isMissing(int openErrno) { return openErrno == ENOENT || openErrno == ENOTDIR; }

// A name that is not there, nor a folder on its way.
bool isMissingPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status s = std::filesystem::status(path, ec);
    return s.type() == std::filesystem::file_type::not_found ||
           ec == std::make_error_code(std::errc::not_a_directory);
}

// The folder an output is written into is there (the output itself need not be).
bool outputFolderExists(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() || std::filesystem::is_directory(parent, ec);
}

int run(const Options& opts, NamingUiPort& ui);

// The coordinate a least-squares fit works in on an axis of the scale type.
const char* fitCoordinateName(int16_t scaleType) {
    return scaleType == 1 ? "ln" : scaleType == 2 ? "recip" : "linear";
}

// One line per least-squares curve asked for: those of --lsq, or with --print-fit every one of the
// graph, in the words "key=value" that a script splits at blanks and at "=".
void printFits(const zl::Document& doc, const Options& opts) {
    std::set<int> curves;
    for (const Input& in : opts.inputs)
        if (in.edit && in.edit->kind == SettingEdit::Lsq) curves.insert(in.edit->curve);
    if (opts.printFit)
        for (int i = 1; i <= doc.Nseries && i <= zl::kMaxCurves; ++i)
            if (doc.Gridata[size_t(i)][zl::kConnection] == zl::kLeastSquaresConnection) curves.insert(i);
    const bool toStdout = std::find(opts.outputs.begin(), opts.outputs.end(), "-") == opts.outputs.end();
    std::FILE* out = toStdout ? stdout : stderr;
    for (int i : curves) {
        if (i > doc.Nseries || doc.Gridata[size_t(i)][zl::kConnection] != zl::kLeastSquaresConnection)
            continue;
        const zl::LineFitQuality q = zl::leastSquaresQuality(doc, i);
        std::fprintf(out, "curve=%d slope=%.7g intercept=%.7g r2=%.7g rms=%.7g points=%d x=%s y=%s\n", i,
                     double(doc.LSQX[size_t(i)][zl::kLsqxSlope]),
                     double(doc.LSQX[size_t(i)][zl::kLsqxIntercept]), q.r2, q.rms, q.points,
                     fitCoordinateName(doc.LogMemoriMX), fitCoordinateName(doc.LogMemoriMY));
    }
}

// The names the header line of a data input gives the curves it added (before + 1 .. after). Standard
// input, a pipe or a FIFO, which can be read only once, has only the bytes looked at first.
void noteHeaderNames(std::vector<std::string>& names, int before, int after, const Input& in,
                     std::string_view head) {
    std::vector<std::string> found;
    if (in.path != "-") found = zl::headerCurveNamesOfFile(in.path, in.settings);
    if (found.empty()) found = zl::headerCurveNames(head, in.settings);
    names.resize(size_t(std::max(after, 0)));
    for (int c = before + 1; c <= after; ++c)
        names[size_t(c - 1)] = size_t(c - before - 1) < found.size() ? found[size_t(c - before - 1)] : "";
}

// --legend: every curve, named by --name, else by its data file's header line, else by default.
bool addBatchLegend(zl::Document& doc, const Options& opts, std::vector<std::string> names, zl::UiPort& ui) {
    for (const auto& [curve, utf8] : opts.curveNames) {
        if (curve > doc.Nseries) {
            std::fprintf(stderr, "zepbatch: --name %d: the graph has %d curves\n", curve, int(doc.Nseries));
            return false;
        }
        if (names.size() < size_t(curve)) names.resize(size_t(curve));
        names[size_t(curve - 1)] = zp::utf8ToCp932(utf8);
    }
    zl::LegendRequest req = zl::legendForAllCurves(doc, names);
    req.corner = *opts.legend;
    return zl::addLegend(doc, req, ui);
}

} // namespace

int runBatch(const Options& opts, zl::UiPort& consoleUi) {
    NamingUiPort ui(consoleUi);
    // The library's own message boxes reach the same port.
    zp::setMessageBoxHandler([&ui](const zp::MessageBoxCall& c) {
        return ui.messageBox(zp::cp932ToUtf8(c.text),
                             c.hasCaption ? zp::cp932ToUtf8(c.caption) : std::string(), c.type);
    });
    int status = run(opts, ui);
    zp::setMessageBoxHandler(nullptr);
    ui.flush(status != kExitOk);
    return status;
}

namespace {

int run(const Options& opts, NamingUiPort& ui) {
    auto doc = std::make_unique<zl::Document>();
    zl::ReadingState state;
    std::vector<std::string> headerNames; // CP932, curve c at c - 1, from the data files' header lines

    if (!opts.templatePath.empty()) {
        FileNaming naming(ui, opts.templatePath);
        if (!loadGraph(*doc, opts.templatePath, zl::LoadMode::Template, ui)) return kExitStopped;
        doc->templatePath = opts.templatePath;
        zl::documentWasReset(state);
    }

    for (const Input& in : opts.inputs) {
        if (in.edit) {
            // The messages of a change name the option, as a file's name its file.
            FileNaming naming(ui, in.edit->where + in.edit->option);
            ui.flush();
            if (int status = applySettingEdit(*doc, *in.edit, ui, state.scaleState)) return status;
            continue;
        }
        if (in.figure) {
            FileNaming naming(ui, in.path);
            if (isMissingPath(in.path)) {
                zl::showNoSuchFile(ui);
                return kExitStopped;
            }
            if (!zl::pasteFigureFile(*doc, in.path, ui)) return kExitStopped;
            continue;
        }
        OpenInput input(in.path);
        if (!input.file()) {
            FileNaming naming(ui, in.path);
            if (!zl::checkCurveRoom(*doc, ui)) return kExitStopped;
            if (isMissing(input.openErrno()))
                zl::showNoSuchFile(ui);
            else
                zl::showFileError(ui, zl::fileErrorFromErrno(input.openErrno()), zl::FileAccess::Read);
            return kExitStopped;
        }
        if (isGraphHead(input.head())) {
            FileNaming naming(ui, in.path);
            if (!loadGraph(*doc, input, in.path, ui)) return kExitStopped;
            zl::documentWasReset(state);
            headerNames.clear();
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
        if (r.stopped) {
            if (r.oneColumnOnly) {
                ui.flush(true);
                std::fputs("zepbatch: hint: the numbers stand in one column, which is read as X; "
                           "--yonly reads them as Y values\n",
                           stderr);
            }
            return kExitStopped;
        }
        zl::afterReading(*doc, state, before, ui);
        if (opts.legend) noteHeaderNames(headerNames, before, doc->Nseries, in, input.head());
    }

    ui.flush();
    printFits(*doc, opts);
    if (opts.outputs.empty()) {
        ui.flush();
        std::fputs("zepbatch: error: nothing written: no output was given (-o FILE)\n", stderr);
        return kExitStopped;
    }
    // The graph's own texts are all in the mapped faces; a figure's metafile may name any face.
    if (doc->MetaPicCount == 0)
        zp::useMappedFontsOnly();
    else if (zp::mappedFontsInUse())
        return kExitNeedsAllFonts;
    if (opts.legend && !addBatchLegend(*doc, opts, headerNames, ui)) return kExitStopped;
    setPngDpi(opts.dpi);
    zl::setPdfAuthor(opts.author);
    setWmfZoom(opts.zoomPercent);
    setFigureOptions({opts.cropMarginMm, opts.transparent});
    for (const std::string& out : opts.outputs) {
        FileNaming naming(ui, out == "-" ? zl::uiText("zbatch::Batch", "(標準出力)") : out);
        if (out != "-" && !outputFolderExists(out)) {
            zl::showNoSuchFile(ui);
            return kExitStopped;
        }
        if (!writeOutput(*doc, out, opts.stdoutFormat, ui)) return kExitStopped;
    }
    return kExitOk;
}

} // namespace

} // namespace zbatch
