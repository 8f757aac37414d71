// What zepbatch can write, chosen by the extension of the output's name.
#pragma once
#include "document.h"
#include "uiport.h"

#include <string>

namespace zbatch {

struct OutputKind {
    const char* extension; // lower case, with the dot
    const char* description;
    // Writes the document to path; false (after a message through ui) when nothing was written.
    bool (*write)(zl::Document& doc, const std::string& path, zl::UiPort& ui);
};

// The kind for the extension of path (in any case), or nullptr.
const OutputKind* outputKindFor(const std::string& path);
// The extensions known, for the usage error: ".zep, .png, .pdf, .svg, .wmf, .emf".
std::string knownOutputExtensions();
// The resolution of the PNG outputs that follow (0: the default 150 dpi).
void setPngDpi(int dpi);
// The reduction ratio in percent of the WMF and EMF outputs that follow (default 100).
void setWmfZoom(double percent);

} // namespace zbatch
