// The command line of zepbatch: inputs in order, each data input with the reading settings that the
// options before it set, the template, the outputs and the answer to questions.
#pragma once
#include "edit/legend.h"
#include "io/reading.h"
#include "model/language.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zbatch {

struct SettingEdit;

struct Input {
    std::string path; // "-" for standard input
    zl::ReadSettings settings;
    zl::MulAdd mulAdd;
    bool clearAdjustScale = false;             // --no-autoscale: the box "スケールを調整" cleared
    bool figure = false;                       // --figure: a WMF file pasted as a new figure
    std::shared_ptr<const SettingEdit> edit{}; // a change of the graph (settings_options.h), not a file
};

struct Options {
    std::string templatePath;
    std::vector<Input> inputs;
    std::vector<std::string> outputs;
    int dpi = 0;             // --dpi: resolution of PNG outputs; 0 the default
    float zoomPercent = 100; // --zoom: reduction ratio of WMF outputs
    bool yes = false;
    bool quiet = false;    // --quiet: questions answered by their defaults are not shown
    bool printFit = false; // --print-fit: every least-squares line of the graph is printed, not only --lsq's
    bool help = false;
    // Standard output: "-o -" writes there, in the format of --format (an output extension without
    // its dot: png, pdf, svg, wmf, zep).
    std::string stdoutFormat;
    bool version = false;
    bool listKeys = false; // --list-keys
    std::string author;    // --author: of the PDF outputs
    // --each: every file input is a graph of its own, written to the outputs named by the -o patterns
    // (%n its name without folder and extension, %% a percent sign), the other inputs (settings,
    // labels, figures) applied to each in their order; jobs workers at once (-j; 0: one per core).
    bool each = false;
    int jobs = 0;
    int eachOnly = -1; // --each-only K: of the --each inputs only the K-th (from 0), in this process
    std::optional<zl::Language> language; // --lang; otherwise the locale's
    // Figures for papers: the outputs cut to what is drawn plus a margin (--crop), PNG without white
    // (--transparent), a legend in a corner (--legend) with curve names (--name N:TEXT, UTF-8).
    std::optional<double> cropMarginMm;
    bool transparent = false;
    std::optional<zl::LegendCorner> legend;
    std::map<int, std::string> curveNames;
};

struct UsageError {
    std::string message; // one line, without the program name
};

std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& args);

// An option's value as a whole text: a decimal number of at most limit in size, or a whole number
// from lo to hi. False for anything else (empty, trailing characters, out of range).
bool parseNumberText(const std::string& text, double limit, double& out);
bool parseWholeText(const std::string& text, long lo, long hi, long& out);

// The text of --help, made from the table of options, and the line of --version.
const std::string& usageText();
std::string versionText();

} // namespace zbatch
