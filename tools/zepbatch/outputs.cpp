#include "outputs.h"

#include "io/filecmds.h"
#include "io/graphfile.h"
#include "io/metaout.h"
#include "io/render.h"
#include "model/file_names.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zbatch {
namespace {

int pngDpi = zl::kPngDefaultDpi;
double wmfZoomPercent = 100;
zl::FigureOptions figureOptions;

bool writeGraph(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::saveDocumentTo(doc, path, ui);
}

// The page of the document's paper, drawn as the printer draws it.
bool writePng(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::renderToFile(doc, path, zl::RenderFormat::Png, pngDpi, ui, figureOptions);
}
bool writePdf(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::renderToFile(doc, path, zl::RenderFormat::Pdf, zl::kPdfDpi, ui, figureOptions);
}
bool writeSvg(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::renderToFile(doc, path, zl::RenderFormat::Svg, zl::kSvgDefaultDpi, ui, figureOptions);
}

// The page recorded as a metafile at the zoom, which the zoom rule of the paper bounds.
bool writeWmf(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    std::optional<double> zoom = zl::checkZoom(doc, wmfZoomPercent, ui);
    return zoom && zl::writeWmfFile(doc, path, *zoom, ui, figureOptions);
}

// The page as an Enhanced Metafile at the same zoom, for programs that read no code page 932 metafile.
bool writeEmf(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    std::optional<double> zoom = zl::checkZoom(doc, wmfZoomPercent, ui);
    return zoom && zl::writeEmfFile(doc, path, *zoom, ui, figureOptions);
}

const OutputKind kKinds[] = {
    {".zep", "graph file", writeGraph},     {".png", "PNG image", writePng},
    {".pdf", "PDF page", writePdf},         {".svg", "SVG drawing", writeSvg},
    {".wmf", "Windows metafile", writeWmf}, {".emf", "Enhanced Metafile", writeEmf},
};

// Standard output as an output. A graph file is its text; the other kinds are written by their own
// writer, with its checks and messages, into a private temporary directory and copied from there.
bool putStandardOutput(std::string_view bytes) {
    // A reader that goes away (| head) is told as a failed write, not by a signal that would end the
    // program before its temporary files are removed.
    std::signal(SIGPIPE, SIG_IGN);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zepbatch: -: cannot write to standard output: %s\n", std::strerror(errno));
        return false;
    }
    return true;
}

bool writeStandardOutput(zl::Document& doc, const OutputKind& kind, zl::UiPort& ui) {
    if (kind.write == writeGraph) return putStandardOutput(zl::graphFileText(doc));
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    std::string tmpl = (ec ? fs::path("/tmp") : tmp).string() + "/zepbatch-XXXXXX";
    if (!mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "zepbatch: -: cannot make a temporary directory in %s: %s\n",
                     fs::path(tmpl).parent_path().c_str(), std::strerror(errno));
        return false;
    }
    const fs::path dir = tmpl;
    const std::string file = (dir / (std::string("page") + kind.extension)).string();
    bool ok = kind.write(doc, file, ui);
    if (ok) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        ok = in.good() || in.eof();
        if (!ok)
            std::fprintf(stderr, "zepbatch: -: cannot read back the page written to %s\n", file.c_str());
        else
            ok = putStandardOutput(bytes.view());
    }
    fs::remove_all(dir, ec);
    return ok;
}

} // namespace

void setPngDpi(int dpi) { pngDpi = dpi > 0 ? dpi : zl::kPngDefaultDpi; }
void setWmfZoom(double percent) { wmfZoomPercent = percent; }
void setFigureOptions(const zl::FigureOptions& options) { figureOptions = options; }

const OutputKind* outputKindFor(const std::string& path) {
    std::string ext = zl::lowerExtension(path);
    for (const OutputKind& k : kKinds)
        if (ext == k.extension) return &k;
    return nullptr;
}

std::string knownOutputExtensions() {
    std::string s;
    for (const OutputKind& k : kKinds) {
        if (!s.empty()) s += ", ";
        s += k.extension;
    }
    return s;
}

} // namespace zbatch

namespace zbatch {

const OutputKind* outputKindForFormat(const std::string& format) {
    std::string ext = ".";
    for (char c : format) ext += char(std::tolower((unsigned char)c));
    for (const OutputKind& k : kKinds)
        if (ext == k.extension) return &k;
    return nullptr;
}

std::string knownOutputFormats(const char* separator) {
    std::string s;
    for (const OutputKind& k : kKinds) {
        if (!s.empty()) s += separator;
        s += k.extension + 1;
    }
    return s;
}

bool writeOutput(zl::Document& doc, const std::string& path, const std::string& format, zl::UiPort& ui) {
    if (path == "-") {
        const OutputKind* kind = outputKindForFormat(format);
        return kind && writeStandardOutput(doc, *kind, ui);
    }
    const OutputKind* kind = outputKindFor(path);
    return kind && kind->write(doc, path, ui);
}

} // namespace zbatch
