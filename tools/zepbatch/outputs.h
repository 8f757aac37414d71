// What zepbatch can write, chosen by the extension of the output's name.
#pragma once
#include "io/page_area.h"
#include "model/document.h"
#include "model/uiport.h"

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
// Standard output as an output ("-o -"), written in a format named as an extension without its dot.
// The kind for a format name (in any case), or nullptr.
const OutputKind* outputKindForFormat(const std::string& format);
// The format names known: "zep, png, pdf, svg, wmf" with the separator given.
std::string knownOutputFormats(const char* separator = ", ");
// Writes the document to path, or to standard output in the format when path is "-". False (after a
// message) when nothing or not all of it was written.
bool writeOutput(zl::Document& doc, const std::string& path, const std::string& format, zl::UiPort& ui);

// The resolution of the PNG outputs that follow (0: the default 150 dpi).
void setPngDpi(int dpi);
// The reduction ratio in percent of the WMF and EMF outputs that follow (default 100).
void setWmfZoom(double percent);
// The crop and the transparent ground of the page outputs that follow (default: the sheet, white).
void setFigureOptions(const zl::FigureOptions& options);

} // namespace zbatch
