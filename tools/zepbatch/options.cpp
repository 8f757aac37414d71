#include "options.h"

#include "io/render.h"
#include "outputs.h"
#include "settings_options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zbatch {
namespace {

// The bounds the reading dialog's entries accept while typing.
constexpr double kWindowLimit = 110000;

bool parseInt(const std::string& text, long lo, long hi, int16_t& out) {
    long v = 0;
    if (!parseWholeText(text, lo, hi, v)) return false;
    out = int16_t(v);
    return true;
}

bool parseFloat(const std::string& text, double limit, float& out) {
    double v = 0;
    if (!parseNumberText(text, limit, v)) return false;
    out = float(v);
    return true;
}

struct Parser {
    Options opts;
    zl::ReadSettings settings;
    zl::MulAdd mulAdd;
    bool clearAdjustScale = false;

    std::string error;
    SettingOptions settingOptions;
    std::string where; // where the option came from: "FILE:LINE: " in a script

    bool intValue(const std::string& name, const std::string& v, long lo, long hi, int16_t& out) {
        if (parseInt(v, lo, hi, out)) return true;
        error = name + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                ", not '" + v + "'";
        return false;
    }
    bool floatValue(const std::string& name, const std::string& v, double limit, float& out) {
        if (parseFloat(v, limit, out)) return true;
        error = name + " takes a number" +
                (std::isfinite(limit)
                     ? " from -" + std::to_string(long(limit)) + " to " + std::to_string(long(limit))
                     : std::string()) +
                ", not '" + v + "'";
        return false;
    }
    bool range(const std::string& name, const std::string& v) {
        size_t colon = v.find(':', 1);
        float lo = 0, hi = 0;
        if (colon == std::string::npos || !parseFloat(v.substr(0, colon), kWindowLimit, lo) ||
            !parseFloat(v.substr(colon + 1), kWindowLimit, hi)) {
            error = name + " takes LO:HI, two numbers from -110000 to 110000, not '" + v + "'";
            return false;
        }
        settings.xWindowOn = -1;
        settings.xWindowLow = lo;
        settings.xWindowHigh = hi;
        return true;
    }

    // Options that take a value; false with error set when the value is wrong.
    bool valued(const std::string& name, const std::string& v) {
        constexpr double any = INFINITY;
        if (name == "--skip") return intValue(name, v, 0, 32767, settings.topskip);
        if (name == "--lines") return intValue(name, v, -1, 32767, settings.nreadlines);
        if (name == "--every") return intValue(name, v, 0, 32767, settings.skiplines);
        if (name == "--xrange") return range(name, v);
        if (name == "--xcol") return intValue(name, v, 0, 200, settings.xIndex);
        if (name == "--ycol") return intValue(name, v, -1, 200, settings.yIndex);
        if (name == "--xstart") return floatValue(name, v, kWindowLimit, settings.xStart);
        if (name == "--xstep") return floatValue(name, v, kWindowLimit, settings.xStep);
        if (name == "--xmul") return floatValue(name, v, any, mulAdd.xMul);
        if (name == "--xadd") return floatValue(name, v, any, mulAdd.xAdd);
        if (name == "--ymul") return floatValue(name, v, any, mulAdd.yMul);
        if (name == "--yadd") return floatValue(name, v, any, mulAdd.yAdd);
        if (name == "--template") {
            opts.templatePath = v;
            return true;
        }
        if (name == "--dpi") {
            int16_t dpi = 0;
            if (!intValue(name, v, zl::kRenderMinDpi, zl::kRenderMaxDpi, dpi)) return false;
            opts.dpi = dpi;
            return true;
        }
        if (name == "--zoom") return floatValue(name, v, 1000, opts.zoomPercent);
        if (SettingOptions::takes(name)) return settingOptions.parse(name, v, where, opts.inputs, error);
        if (name == "--figure") {
            opts.inputs.push_back({v, settings, mulAdd, clearAdjustScale, true});
            return true;
        }
        if (name == "-o") {
            if (v != "-" && !outputKindFor(v)) {
                error = "cannot write '" + v + "': the output's extension must be one of " +
                        knownOutputExtensions();
                return false;
            }
            opts.outputs.push_back(v);
            return true;
        }
        return standardOutputValued(name, v);
    }

    // Standard output as an output, and the format it is written in.
    bool standardOutputValued(const std::string& name, const std::string& v) {
        if (name != "--format") return false;
        if (!outputKindForFormat(v)) {
            error = "--format takes one of " + knownOutputFormats() + ", not '" + v + "'";
            return false;
        }
        opts.stdoutFormat = v;
        return true;
    }
    // Checked once the whole command line is read; false with error set.
    bool standardOutputComplete() {
        long toStdout = std::count(opts.outputs.begin(), opts.outputs.end(), "-");
        if (toStdout > 1)
            error = "-o - (standard output) may be given only once";
        else if (toStdout == 1 && opts.stdoutFormat.empty())
            error = "-o - (standard output) needs --format " + knownOutputFormats("|");
        else if (toStdout == 0 && !opts.stdoutFormat.empty())
            error = "--format is the format of -o - (standard output); a file's extension chooses its own";
        else
            return true;
        return false;
    }

    bool isValued(const std::string& name) const {
        static const char* const names[] = {"--skip", "--lines",  "--every",    "--xrange", "--xcol",
                                            "--ycol", "--xstart", "--xstep",    "--xmul",   "--xadd",
                                            "--ymul", "--yadd",   "--template", "-o",       "--dpi",
                                            "--zoom", "--figure", "--format"};
        for (const char* n : names)
            if (name == n) return true;
        return SettingOptions::takes(name);
    }

    // Options without a value.
    bool flag(const std::string& name) {
        if (name == "--tabs-as-blanks")
            settings.tabsAsBlanks = -1;
        else if (name == "--rows")
            settings.layout = 0;
        else if (name == "--yonly")
            settings.yOnly = -1;
        else if (name == "--xerr")
            settings.xErrors = -1;
        else if (name == "--yerr")
            settings.yErrors = -1;
        else if (name == "--no-autoscale")
            clearAdjustScale = true;
        else if (name == "--yes")
            opts.yes = true;
        else if (name == "--list-keys")
            opts.listKeys = true;
        else if (name == "--help" || name == "-h")
            opts.help = true;
        else if (name == "--version")
            opts.version = true;
        else
            return false;
        return true;
    }

    void input(const std::string& path) { opts.inputs.push_back({path, settings, mulAdd, clearAdjustScale}); }
};

} // namespace

std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& commandLine) {
    auto expanded = expandScripts(commandLine);
    if (auto* err = std::get_if<UsageError>(&expanded)) return *err;
    const std::vector<std::string>& args = std::get<ExpandedArgs>(expanded).args;
    const std::vector<std::string>& where = std::get<ExpandedArgs>(expanded).where;
    Parser p;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        p.where = where[i];
        if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
            p.input(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = a, value;
        bool inlineValue = false;
        size_t eq = a.find('=');
        if (a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        if (p.isValued(name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) return UsageError{p.where + name + " needs a value"};
                value = args[++i];
            }
            if (!p.valued(name, value))
                return UsageError{SettingOptions::takes(name) ? p.error : p.where + p.error};
            continue;
        }
        if (inlineValue || !p.flag(name)) return UsageError{p.where + "unknown option '" + a + "'"};
    }
    if (p.opts.help || p.opts.version || p.opts.listKeys) return p.opts;
    if (!p.standardOutputComplete()) return UsageError{p.error};
    if (std::string error; !p.settingOptions.finish(error)) return UsageError{error};
    if (p.opts.inputs.empty() && p.opts.templatePath.empty()) return UsageError{"no input given"};
    return p.opts;
}

bool parseNumberText(const std::string& text, double limit, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (errno || *end || !std::isfinite(v) || std::fabs(v) > limit) return false;
    out = v;
    return true;
}

bool parseWholeText(const std::string& text, long lo, long hi, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

const char* usageText() {
    return R"(Usage: zepbatch [reading options] INPUT... [-o OUTPUT]
Reads data files and graph files into one graph, as Zep-Graph does, and writes it.

Inputs, read in order into one graph:
  FILE               a file whose first line is "ZEP GRAPH DATA" is a graph file: it replaces
                     what was read before it; any other file is read as data text
  -                  data text from standard input
  --template FILE    a graph file read as the template before any input
  --figure FILE      a metafile (.wmf, with or without its placeable header) pasted into
                     the graph as a new figure, as 図形の貼り付け pastes it

Reading options, for the data inputs that follow them:
  --skip N           header lines to skip (先頭の読みとばし行), 0 to 32767; default 0
  --lines N          data lines to read (読み込む行数), -1 to 32767; 0 reads all; default 0
  --every N          store one of every N data lines (スキップする行); default 1
  --xrange LO:HI     only points whose X lies in LO..HI (Ｘの範囲の指定)
  --tabs-as-blanks   a tab counts as a blank, not as a field separator
  --xcol N           column of X (row with --rows), 0 to 200; default 1
  --ycol N           column of Y: 0 every column but X's, -1 with --yonly all numbers as
                     one series; default 0
  --rows             every line is one variable (横（行方向）); by default every line is a point
  --yonly            the data hold Y values only (Ｙ座標のみ); X is generated
  --xstart V         first generated X (Ｘの初期値); default 0
  --xstep V          step of the generated X (増分); default 1
  --xerr             two columns of X errors follow the X column
  --yerr             two columns of Y errors follow every Y column
  --xmul V  --xadd V multiplier and shift of X (X * V + V); defaults 1 and 0
  --ymul V  --yadd V multiplier and shift of Y
  --no-autoscale     clear the box "スケールを調整": the axes are then set anew from all
                     the data instead of being checked against the data

Output:
  -o FILE            write the graph, by the extension of FILE: .zep a graph file; .png an
                     image of the page, .pdf a PDF page (600 dpi), .svg an SVG drawing, each
                     of the paper size and orientation of the graph; .wmf a placeable
                     Windows metafile of the page; .emf an enhanced metafile with Unicode text
  -o -               write the graph to standard output, in the format of --format
  --format F         the format of -o -: png, pdf, svg, wmf, emf or zep
  --dpi N            resolution of the .png outputs, 10 to 1200; default 150
  --zoom P           reduction ratio of the .wmf and .emf outputs in percent, 10 up to the largest
                     that keeps the longer paper side within 300 mm; default 100

Other:
  --yes              answer every question Yes (OK); otherwise it takes its default answer
  --help             this text
  --version          the version

Messages go to standard error. Exit status: 0 when the outputs were written, 1 when a
message stopped the work or nothing was written, 2 for a wrong command line.
)";
}

std::string versionText() { return std::string("zepbatch (Zep-Graph) ") + ZEP_VERSION + "\n"; }

} // namespace zbatch
