#include "outputs.h"

#include "graphfile.h"

#include <cctype>
#include <iterator>

namespace zbatch {
namespace {

bool writeGraph(zl::Document& doc, const std::string& path, zl::UiPort& ui) {
    return zl::saveDocumentTo(doc, path, ui);
}

const OutputKind kKinds[] = {
    {".zep", "graph file", writeGraph},
};

std::string lowerExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

} // namespace

const OutputKind* outputKindFor(const std::string& path) {
    std::string ext = lowerExtension(path);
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
