#include "outputs.h"

#include "file_names.h"
#include "graphfile.h"
#include "metaout.h"
#include "render.h"

#include <iterator>

namespace zbatch {
namespace {

int pngDpi = zl::kPngDefaultDpi;
double wmfZoomPercent = 100;

bool writeGraph(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::saveDocumentTo(doc, path, ui);
}

// The page of the document's paper, drawn as the printer draws it.
bool writePng(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::renderToFile(doc, path, zl::RenderFormat::Png, pngDpi, ui);
}
bool writePdf(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::renderToFile(doc, path, zl::RenderFormat::Pdf, zl::kPdfDpi, ui);
}
bool writeSvg(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::renderToFile(doc, path, zl::RenderFormat::Svg, zl::kSvgDefaultDpi, ui);
}

// The page recorded as a metafile at the zoom, which the zoom rule of the paper bounds.
bool writeWmf(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    std::optional<double> zoom = zl::checkZoom(doc, wmfZoomPercent, ui);
    return zoom && zl::writeWmfFile(doc, path, *zoom, ui);
}

// The page as an Enhanced Metafile at the same zoom, for programs that read no code page 932 metafile.
bool writeEmf(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    std::optional<double> zoom = zl::checkZoom(doc, wmfZoomPercent, ui);
    return zoom && zl::writeEmfFile(doc, path, *zoom, ui);
}

const OutputKind kKinds[] = {
    {".zep", "graph file", writeGraph},     {".png", "PNG image", writePng},
    {".pdf", "PDF page", writePdf},         {".svg", "SVG drawing", writeSvg},
    {".wmf", "Windows metafile", writeWmf}, {".emf", "Enhanced Metafile", writeEmf},
};

} // namespace

void setPngDpi(int dpi) { pngDpi = dpi > 0 ? dpi : zl::kPngDefaultDpi; }
void setWmfZoom(double percent) { wmfZoomPercent = percent; }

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
