#include "batch.h"

#include "document.h"
#include "figures.h"
#include "font_config.h"
#include "graphfile.h"
#include "outputs.h"
#include "reading.h"
#include "settings_options.h"

#include <cstdio>
#include <memory>
#include <string>

namespace zbatch {
namespace {

// A graph file is known by its first line.
bool isGraphFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[64];
    size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    std::string_view head(buf, n);
    head = head.substr(0, head.find('\n'));
    if (head.ends_with('\r')) head.remove_suffix(1);
    return head == "ZEP GRAPH DATA";
}

// Reads a graph file as Open (or "/T") does. A damaged file stops the work too: what could be read
// of it is not what the file holds, and an output written from it could replace the file itself with
// less than it held.
bool loadGraph(zl::Document& doc, const std::string& path, zl::LoadMode mode, zl::UiPort& ui) {
    zl::LoadResult r = zl::loadGraphFile(doc, path, mode, ui);
    return r.status == 0 && !r.damaged;
}

std::string readStandardInput() {
    std::string text;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) text.append(buf, n);
    return text;
}

} // namespace

int runBatch(const Options& opts, zl::UiPort& ui) {
    auto doc = std::make_unique<zl::Document>();
    zl::resetDocument(*doc);
    zl::ReadingState state;

    if (!opts.templatePath.empty()) {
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
            if (!zl::pasteFigureFile(*doc, in.path, ui)) return kExitStopped;
            continue;
        }
        bool fromStdin = in.path == "-";
        if (!fromStdin && isGraphFile(in.path)) {
            if (!loadGraph(*doc, in.path, zl::LoadMode::Document, ui)) return kExitStopped;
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
        zl::ReadResult r = fromStdin ? zl::readDataText(*doc, state, readStandardInput(), ui)
                                     : zl::readDataFile(*doc, state, in.path, ui);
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
    for (const std::string& out : opts.outputs)
        if (!writeOutput(*doc, out, opts.stdoutFormat, ui)) return kExitStopped;
    return kExitOk;
}

} // namespace zbatch
