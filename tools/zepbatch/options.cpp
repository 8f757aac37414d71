/*
 * Turns the command line into the Options that the rest of zepbatch works from, and builds the
 * text of --help from the same table that drives the parsing. parseOptions first has expandScripts
 * replace the script files by their options, then walks the words once: a word that is no option
 * becomes an input, and an option is looked up in kOptions and its handler called. The handlers
 * write into one Parser, whose reading options are a running state handed to each input as it is
 * met, so the order of the words matters. Checks that need the whole command line, such as -o -
 * against --format, run after the walk. The first error ends the parsing and comes back as a
 * UsageError.
 */
#include "options.h"

#include "io/render.h"
#include "outputs.h"
#include "settings_options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zbatch {
namespace {

// The bounds the reading dialog's entries accept while typing.
constexpr double kWindowLimit = 110000;

// The cast is exact only while lo and hi lie inside the 16-bit range; a caller that passes a wider
// range would get wrapped numbers. On failure out keeps what it held, so a default survives.
bool parseInt(const std::string& text, long lo, long hi, int16_t& out) {
    long v = 0;
    if (!parseWholeText(text, lo, hi, v)) return false;
    out = int16_t(v);
    return true;
}

// The limit is compared as a double, before the value is narrowed to float.
bool parseFloat(const std::string& text, double limit, float& out) {
    double v = 0;
    if (!parseNumberText(text, limit, v)) return false;
    out = float(v);
    return true;
}

// The state of one parse, filled by the handlers of kOptions. A method that returns false has put
// its message into error and has left the options it would have changed as they were.
struct Parser {
    Options opts;
    // The reading options as they stand at this point of the command line, together with mulAdd
    // and clearAdjustScale below. They are never reset between inputs: with "--skip 2 a.txt --skip
    // 0 b.txt", a.txt is read with 2 and b.txt with 0, and an option after the last input affects
    // nothing.
    zl::ReadSettings settings;
    zl::MulAdd mulAdd;
    bool clearAdjustScale = false;

    // Empty as long as nothing has failed. eachComplete depends on that: it returns error.empty(),
    // so a message left here by an earlier step would make it fail.
    std::string error;
    // One object for the whole command line: finish() is given nothing but a string for its error,
    // so what it checks at the end has to be kept here from the parse() calls.
    SettingOptions settingOptions;
    std::string where; // where the option came from: "FILE:LINE: " in a script

    // The name goes into the message as the user typed it, so -j and --jobs, which share a
    // handler, each report their own spelling.
    bool intValue(const std::string& name, const std::string& v, long lo, long hi, int16_t& out) {
        if (parseInt(v, lo, hi, out)) return true;
        error = name + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                ", not '" + v + "'";
        return false;
    }
    // For an option stored as int but read through the 16-bit path: hi must not exceed 32767. Both
    // callers stay within it, with 1024 and 32767.
    bool wholeValue(const std::string& name, const std::string& v, long lo, long hi, int& out) {
        int16_t n = 0;
        if (!intValue(name, v, lo, hi, n)) return false;
        out = n;
        return true;
    }
    // A finite limit is named in the message, 110000 giving " from -110000 to 110000". For the
    // unlimited kAny the range is left out, because converting infinity to long is undefined.
    bool floatValue(const std::string& name, const std::string& v, double limit, float& out) {
        if (parseFloat(v, limit, out)) return true;
        error = name + " takes a number" +
                (std::isfinite(limit)
                     ? " from -" + std::to_string(long(limit)) + " to " + std::to_string(long(limit))
                     : std::string()) +
                ", not '" + v + "'";
        return false;
    }
    // The search for the colon begins at the second character, so LO has at least one character
    // and ":5" or an empty text is refused. "-5:10" splits at index 2 into -5 and 10. The settings
    // are written only after both halves have parsed, so a failure cannot leave half a window
    // behind.
    bool range(const std::string& name, const std::string& v) {
        size_t colon = v.find(':', 1);
        float lo = 0, hi = 0;
        if (colon == std::string::npos || !parseFloat(v.substr(0, colon), kWindowLimit, lo) ||
            !parseFloat(v.substr(colon + 1), kWindowLimit, hi)) {
            error = name + " takes LO:HI, two numbers from -110000 to 110000, not '" + v + "'";
            return false;
        }
        // -1 is the "on" value of the switches in ReadSettings, as for yOnly, xErrors and
        // tabsAsBlanks; a plain 1 would break the pattern.
        settings.xWindowOn = -1;
        settings.xWindowLow = lo;
        settings.xWindowHigh = hi;
        return true;
    }
    // The extension is checked here, so an unknown one stops the run before any input is read. "-"
    // has no extension; whether it has a format is left to standardOutputComplete, since --format
    // may come after the -o it belongs to.
    bool output(const std::string& v) {
        if (v != "-" && !outputKindFor(v)) {
            error =
                "cannot write '" + v + "': the output's extension must be one of " + knownOutputExtensions();
            return false;
        }
        opts.outputs.push_back(v);
        return true;
    }
    // The last --format given wins. Whether there is an -o - for it to apply to is not known yet.
    bool format(const std::string& v) {
        if (!outputKindForFormat(v)) {
            error = "--format takes one of " + knownOutputFormats() + ", not '" + v + "'";
            return false;
        }
        opts.stdoutFormat = v;
        return true;
    }
    bool dpi(const std::string& name, const std::string& v) {
        int16_t dpi = 0;
        if (!intValue(name, v, zl::kRenderMinDpi, zl::kRenderMaxDpi, dpi)) return false;
        opts.dpi = dpi;
        return true;
    }
    // An empty v, from a bare --crop or from "--crop=", keeps the default margin. parseNumberText
    // limits only the size of the number, so -3 passes it and needs the separate test for mm >= 0.
    // The bounds in the message are written out as text and have to follow kCropMaxMarginMm by
    // hand.
    bool crop(const std::string& name, const std::string& v) {
        double mm = zl::kCropDefaultMarginMm;
        if (!v.empty() && !(parseNumberText(v, zl::kCropMaxMarginMm, mm) && mm >= 0)) {
            error = name + " takes a margin from 0 to 50 mm, not '" + v + "'";
            return false;
        }
        opts.cropMarginMm = mm;
        return true;
    }
    // An empty v means the option came without a corner and gives the top right one. The list in
    // the message is built from legendCornerNames, so a new corner shows up there by itself.
    bool legend(const std::string& name, const std::string& v) {
        std::optional<zl::LegendCorner> corner =
            v.empty() ? std::optional(zl::LegendCorner::TopRight) : zl::legendCornerNamed(v);
        if (!corner) {
            std::string names;
            for (const std::string& n : zl::legendCornerNames()) names += (names.empty() ? "" : ", ") + n;
            error = name + " takes one of " + names + ", not '" + v + "'";
            return false;
        }
        opts.legend = corner;
        return true;
    }
    // Only the first colon separates: "2:a:b" names curve 2 "a:b", and "2:" gives it an empty
    // name. ":x" fails because parseWholeText refuses the empty number. A second --name for the
    // same curve replaces the first. The 40 in the message is plain text and has to be kept equal
    // to kMaxCurves.
    bool curveName(const std::string& name, const std::string& v) {
        size_t colon = v.find(':');
        long curve = 0;
        if (colon == std::string::npos || !parseWholeText(v.substr(0, colon), 1, zl::kMaxCurves, curve)) {
            error = name + " takes N:TEXT, a curve from 1 to 40 and its name, not '" + v + "'";
            return false;
        }
        opts.curveNames[int(curve)] = v.substr(colon + 1);
        return true;
    }
    // The list of inputs is passed along because a graph setting takes its place among them: it
    // applies after the inputs before it, not to the graph as a whole.
    bool setting(const std::string& name, const std::string& v) {
        return settingOptions.parse(name, v, where, opts.inputs, error);
    }
    // --each: every output a pattern of the input's name, and a file input to take it from.
    bool eachComplete() {
        // jobs at 0 and eachOnly below 0 mean "not given". That works because -j starts at 1,
        // while --each-only accepts 0 and so needs a negative mark.
        if (!opts.each) {
            if (opts.jobs || opts.eachOnly >= 0)
                error = opts.jobs ? "-j needs --each" : "--each-only needs --each";
            return error.empty();
        }
        // "-" is tested first: it holds no %n either, and would otherwise get the message about
        // patterns, which does not help someone who wants standard output.
        for (const std::string& out : opts.outputs) {
            if (out == "-") {
                error = "--each writes files: -o - (standard output) cannot take many graphs";
                return false;
            }
            if (out.find("%n") == std::string::npos) {
                error = "with --each every -o names its file by %n (the input's name), not '" + out + "'";
                return false;
            }
        }
        // Settings and figures stand in the same list as the files but are applied to every graph,
        // so they do not count as something to draw. A command line with only --figure and --set
        // therefore ends here, as does one with only a template.
        if (opts.outputs.empty())
            error = "--each needs an output pattern: -o 'out/%n.png'";
        else if (std::none_of(opts.inputs.begin(), opts.inputs.end(),
                              [](const Input& in) { return !in.edit && !in.figure; }))
            error = "--each needs input files";
        return error.empty();
    }
    // Checked once the whole command line is read; false with error set.
    bool standardOutputComplete() {
        // Two combinations pass: one -o - with a format, or neither. "-o a.png --format png" is
        // refused although the two agree, because a file takes its format from its extension
        // alone.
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

    // Hands over the reading options as they are now, so options that come later leave this input
    // alone.
    void input(const std::string& path) { opts.inputs.push_back({path, settings, mulAdd, clearAdjustScale}); }
};

// The parts of --help, in the order it shows them.
enum class Section { Inputs, Reading, Output, Many, Other, Graph };

// One option: its name, whether it takes a value (the next argument, or after "=" in --name=VALUE),
// what it does, and its lines of --help: the synopsis and the text beside it, "\n" between its lines.
// A row without a synopsis is not listed (another row's synopsis names it); a row without a handler
// is help only (an input, or an option read before parsing, as --script is).
struct Arg {
    // Both members refer to local variables of parseOptions' loop and live only for the one call;
    // a handler must copy what it keeps, as the assignments in kOptions do.
    const std::string& name;  // as given, without its value
    const std::string& value; // empty for an option without one
};
using Handler = bool (*)(Parser& p, const Arg& a);
// Rows are found by exact name, so each spelling of an option needs a row of its own; -j and
// --jobs are two rows with one handler.
struct OptionRow {
    const char* name;
    bool takesValue;
    // Must set p.error before returning false, since parseOptions shows that text to the user. The
    // lambdas in the table may capture nothing, or they would not convert to this function
    // pointer.
    Handler handle;
    Section section;
    const char* synopsis;
    // May be null only where synopsis is null too: sectionHelp makes a std::string of it for every
    // listed row.
    const char* help;
};

// The options of the graph's settings, which make changes applied in order among the inputs.
bool settingOption(Parser& p, const Arg& a) { return p.setting(a.name, a.value); }

// -j and --jobs: how many workers --each runs.
bool jobsOption(Parser& p, const Arg& a) { return p.wholeValue(a.name, a.value, 1, 1024, p.opts.jobs); }

// Names for OptionRow::takesValue, to keep the table readable. An option whose value may be left
// out is a kFlag here and has an entry in kOptionalValues.
constexpr bool kValue = true, kFlag = false;
// As a limit it lets every finite number through: no absolute value is greater than infinity, and
// parseNumberText refuses infinity and NaN by a test of their own.
constexpr double kAny = INFINITY;

// To add an option: one row here, in the section and place where --help lists it, and its handler.
const OptionRow kOptions[] = {
    // Inputs
    {"", kFlag, nullptr, Section::Inputs, "FILE",
     "a file whose first line is \"ZEP GRAPH DATA\" is a graph file: it replaces\n"
     "what was read before it; any other file is read as data text"},
    {"", kFlag, nullptr, Section::Inputs, "-", "standard input, a graph file or data text as a FILE is"},
    {"--template", kValue,
     [](Parser& p, const Arg& a) {
         // Kept apart from the inputs, so its place on the command line does not matter and the
         // last one given wins. It satisfies the "no input given" check but is no file input for
         // --each.
         p.opts.templatePath = a.value;
         return true;
     },
     Section::Inputs, "--template FILE", "a graph file read as the template before any input"},
    {"--figure", kValue,
     [](Parser& p, const Arg& a) {
         // Goes into the list of inputs to keep its place in their order. The trailing true marks
         // it as a figure, which is how eachComplete tells it from a data or graph file.
         p.opts.inputs.push_back({a.value, p.settings, p.mulAdd, p.clearAdjustScale, true});
         return true;
     },
     Section::Inputs, "--figure FILE",
     "a metafile (.wmf, with or without its placeable header) pasted into\n"
     "the graph as a new figure, as 図形の貼り付け pastes it"},

    // Reading
    {"--skip", kValue,
     [](Parser& p, const Arg& a) { return p.intValue(a.name, a.value, 0, 32767, p.settings.topskip); },
     Section::Reading, "--skip N", "header lines to skip (先頭の読みとばし行), 0 to 32767; default 0"},
    {"--lines", kValue,
     [](Parser& p, const Arg& a) { return p.intValue(a.name, a.value, -1, 32767, p.settings.nreadlines); },
     Section::Reading, "--lines N", "data lines to read (読み込む行数), -1 to 32767; 0 reads all; default 0"},
    {"--every", kValue,
     [](Parser& p, const Arg& a) { return p.intValue(a.name, a.value, 0, 32767, p.settings.skiplines); },
     Section::Reading, "--every N", "store one of every N data lines (スキップする行); default 1"},
    {"--xrange", kValue, [](Parser& p, const Arg& a) { return p.range(a.name, a.value); }, Section::Reading,
     "--xrange LO:HI", "only points whose X lies in LO..HI (Ｘの範囲の指定)"},
    {"--tabs-as-blanks", kFlag,
     [](Parser& p, const Arg&) {
         // No option switches this off again, so it holds for all the inputs that follow. The same
         // goes for --rows, --yonly, --xerr, --yerr, --xrange and --no-autoscale; inputs that must
         // be read without them have to come first.
         p.settings.tabsAsBlanks = -1;
         return true;
     },
     Section::Reading, "--tabs-as-blanks", "a tab counts as a blank, not as a field separator"},
    {"--xcol", kValue,
     [](Parser& p, const Arg& a) { return p.intValue(a.name, a.value, 0, 200, p.settings.xIndex); },
     Section::Reading, "--xcol N", "column of X (row with --rows), 0 to 200; default 1"},
    {"--ycol", kValue,
     [](Parser& p, const Arg& a) { return p.intValue(a.name, a.value, -1, 200, p.settings.yIndex); },
     Section::Reading, "--ycol N",
     "column of Y: 0 every column but X's, -1 with --yonly all numbers as\n"
     "one series; default 0"},
    {"--rows", kFlag,
     [](Parser& p, const Arg&) {
         p.settings.layout = 0;
         return true;
     },
     Section::Reading, "--rows",
     "every line is one variable (横（行方向）); by default every line is a point"},
    {"--yonly", kFlag,
     [](Parser& p, const Arg&) {
         p.settings.yOnly = -1;
         return true;
     },
     Section::Reading, "--yonly", "the data hold Y values only (Ｙ座標のみ); X is generated"},
    {"--xstart", kValue,
     [](Parser& p, const Arg& a) { return p.floatValue(a.name, a.value, kWindowLimit, p.settings.xStart); },
     Section::Reading, "--xstart V", "first generated X (Ｘの初期値); default 0"},
    {"--xstep", kValue,
     [](Parser& p, const Arg& a) { return p.floatValue(a.name, a.value, kWindowLimit, p.settings.xStep); },
     Section::Reading, "--xstep V", "step of the generated X (増分); default 1"},
    {"--xerr", kFlag,
     [](Parser& p, const Arg&) {
         p.settings.xErrors = -1;
         return true;
     },
     Section::Reading, "--xerr", "two columns of X errors follow the X column"},
    {"--yerr", kFlag,
     [](Parser& p, const Arg&) {
         p.settings.yErrors = -1;
         return true;
     },
     Section::Reading, "--yerr", "two columns of Y errors follow every Y column"},
    {"--xmul", kValue,
     [](Parser& p, const Arg& a) { return p.floatValue(a.name, a.value, kAny, p.mulAdd.xMul); },
     Section::Reading, "--xmul V  --xadd V", "multiplier and shift of X (X * V + V); defaults 1 and 0"},
    {"--xadd", kValue,
     [](Parser& p, const Arg& a) { return p.floatValue(a.name, a.value, kAny, p.mulAdd.xAdd); },
     Section::Reading, nullptr, nullptr},
    {"--ymul", kValue,
     [](Parser& p, const Arg& a) { return p.floatValue(a.name, a.value, kAny, p.mulAdd.yMul); },
     Section::Reading, "--ymul V  --yadd V", "multiplier and shift of Y"},
    {"--yadd", kValue,
     [](Parser& p, const Arg& a) { return p.floatValue(a.name, a.value, kAny, p.mulAdd.yAdd); },
     Section::Reading, nullptr, nullptr},
    {"--no-autoscale", kFlag,
     [](Parser& p, const Arg&) {
         // Kept beside settings rather than in it, but handed to each input in the same way.
         p.clearAdjustScale = true;
         return true;
     },
     Section::Reading, "--no-autoscale",
     "clear the box \"スケールを調整\": the axes are then set anew from all\n"
     "the data instead of being checked against the data"},

    // Output
    {"-o", kValue, [](Parser& p, const Arg& a) { return p.output(a.value); }, Section::Output, "-o FILE",
     "write the graph, by the extension of FILE: .zep a graph file; .png an\n"
     "image of the page, .pdf a PDF page (600 dpi), .svg an SVG drawing, each\n"
     "of the paper size and orientation of the graph; .wmf a placeable\n"
     "Windows metafile of the page; .emf an enhanced metafile with Unicode text"},
    {"", kFlag, nullptr, Section::Output, "-o -",
     "write the graph to standard output, in the format of --format"},
    {"--format", kValue, [](Parser& p, const Arg& a) { return p.format(a.value); }, Section::Output,
     "--format F", "the format of -o -: png, pdf, svg, wmf, emf or zep"},
    {"--dpi", kValue, [](Parser& p, const Arg& a) { return p.dpi(a.name, a.value); }, Section::Output,
     "--dpi N", "resolution of the .png outputs, 10 to 1200; default 150"},
    {"--zoom", kValue,
     [](Parser& p, const Arg& a) { return p.floatValue(a.name, a.value, 1000, p.opts.zoomPercent); },
     Section::Output, "--zoom P",
     "reduction ratio of the .wmf and .emf outputs in percent, 10 up to the largest\n"
     "that keeps the longer paper side within 300 mm; default 100"},
    {"--crop", kFlag, [](Parser& p, const Arg& a) { return p.crop(a.name, a.value); }, Section::Output,
     "--crop [MM]",
     "cut the .png, .pdf, .svg, .wmf and .emf outputs to what is drawn, with a\n"
     "margin of MM mm of white (0 to 50; default 2), instead of the whole sheet"},
    {"--transparent", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.transparent = true;
         return true;
     },
     Section::Output, "--transparent", "the .png outputs without white under the drawing, for slides"},

    {"--author", kValue,
     [](Parser& p, const Arg& a) {
         p.opts.author = a.value;
         return true;
     },
     Section::Output, "--author NAME", "the author the .pdf outputs name in their document information"},

    // Many graphs
    {"--each", kFlag,
     [](Parser& p, const Arg&) {
         // Only noted here. What --each demands of the outputs and inputs is checked after the
         // last word, so it may stand anywhere on the command line.
         p.opts.each = true;
         return true;
     },
     Section::Many, "--each",
     "every file input is a graph of its own: read alone (with the template and\n"
     "the reading options before it), then every graph setting, label and\n"
     "figure of the command line applied, and written to the outputs the -o\n"
     "patterns name: %n the input's name without folder and extension, %% a %;\n"
     "-o 'out/%n.pdf'. A failed input is reported and the others go on"},
    {"-j", kValue, jobsOption, Section::Many, "-j N",
     "with --each, N graphs drawn at once; default one per core"},
    {"--jobs", kValue, jobsOption, Section::Many, nullptr, nullptr},
    {"--each-only", kValue,
     [](Parser& p, const Arg& a) { return p.wholeValue(a.name, a.value, 0, 32767, p.opts.eachOnly); },
     Section::Many, nullptr, nullptr},

    // Other
    {"--yes", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.yes = true;
         return true;
     },
     Section::Other, "--yes", "answer every question Yes (OK); otherwise it takes its default answer"},
    {"--quiet", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.quiet = true;
         return true;
     },
     Section::Other, "--quiet, -q", "show no questions, only the messages"},
    {"-q", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.quiet = true;
         return true;
     },
     Section::Other, nullptr, nullptr},
    {"--lang", kValue,
     [](Parser& p, const Arg& a) {
         // An unknown name leaves language empty, and the same empty value is what a command line
         // without --lang has. The error must therefore be raised here; later the two could not be
         // told apart.
         p.opts.language = zl::languageNamed(a.value);
         if (!p.opts.language) p.error = "--lang takes ja or en, not '" + a.value + "'";
         return bool(p.opts.language);
     },
     Section::Other, "--lang ja|en",
     "the language of the messages; by default the locale's (LANGUAGE, LC_ALL,\n"
     "LC_MESSAGES, LANG): Japanese for ja, English for any other"},
    {"--help", kFlag,
     [](Parser& p, const Arg&) {
         // Parsing goes on after this, so a wrong option further along is still reported instead
         // of the help. Only the checks after the loop are skipped.
         p.opts.help = true;
         return true;
     },
     Section::Other, "--help", "this text"},
    {"-h", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.help = true;
         return true;
     },
     Section::Other, nullptr, nullptr},
    {"--version", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.version = true;
         return true;
     },
     Section::Other, "--version", "the version"},

    // Graph settings
    {"--set", kValue, settingOption, Section::Graph, "--set KEY=VALUE",
     "a key of the graph file's *GRAPH, *YOUSHI, *OPTION or *BUBUNKAKUDAI\n"
     "section (XScalemin, LogMemoriMX, PT, Opval(10), ...); --list-keys lists them"},
    {"--xaxis", kValue, settingOption, Section::Graph, "--xaxis LO:HI[:log|:recip]",
     "both X axes from LO to HI (logarithmic, reciprocal), their ticks, numbers\n"
     "and crossing chosen as reading data chooses them"},
    {"--yaxis", kValue, settingOption, Section::Graph, "--yaxis LO:HI[:log|:recip]",
     "both Y axes, as --xaxis"},
    {"--x2axis", kValue, settingOption, Section::Graph, "--x2axis LO:HI[:log|:recip]",
     "the secondary (top) X axis alone, its ticks shown"},
    {"--y2axis", kValue, settingOption, Section::Graph, "--y2axis LO:HI[:log|:recip]",
     "the secondary (right) Y axis alone, its ticks shown"},
    {"--style", kValue, settingOption, Section::Graph, "--style N:CONN,WIDTH,KIND,MARK,SIZE,COLOUR",
     "the six style values of curve N, as the curve style dialog numbers them"},
    {"--lsq", kValue, settingOption, Section::Graph, "--lsq N:LO:HI[:origin]",
     "curve N as a least-squares line drawn from X = LO to HI (through the origin);\n"
     "its fit is printed on standard output (standard error with -o -) as\n"
     "curve=N slope=S intercept=I r2=R rms=E points=P x=T y=U, T and U the\n"
     "coordinates of the fit: linear, ln (logarithmic axis) or recip"},
    {"--print-fit", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.printFit = true;
         return true;
     },
     Section::Graph, "--print-fit",
     "print every least-squares line of the graph (of a template or graph file\n"
     "too), as --lsq prints its own"},
    {"--label", kValue, settingOption, Section::Graph,
     "--label TEXT --at X,Y [--size MM] [--face NAME] [--angle CODE]",
     "a text label whose top left lies at X,Y mm on the paper; ^ and _ raise or\n"
     "lower the next character; size 1 to 50 mm (default 10); face mincho,\n"
     "gothic, times or arial (default mincho); direction code 0 to 7"},
    {"--at", kValue, settingOption, Section::Graph, nullptr, nullptr},
    {"--at-data", kValue, settingOption, Section::Graph, "--label TEXT --at-data X,Y [--anchor POINT]",
     "a label placed at X,Y on the main axes instead; POINT (top-left, top,\n"
     "top-right, left, centre, right, bottom-left, bottom, bottom-right) is the\n"
     "point of the text that lies there, for --at as well; default top-left"},
    {"--anchor", kValue, settingOption, Section::Graph, nullptr, nullptr},
    {"--size", kValue, settingOption, Section::Graph, nullptr, nullptr},
    {"--face", kValue, settingOption, Section::Graph, nullptr, nullptr},
    {"--angle", kValue, settingOption, Section::Graph, nullptr, nullptr},
    {"--xlabel", kValue, settingOption, Section::Graph, "--xlabel TEXT",
     "a label centred under the X axis, clear of its numbers ([--size], [--face])"},
    {"--ylabel", kValue, settingOption, Section::Graph, "--ylabel TEXT",
     "a label upright beside the Y axis, clear of its numbers"},
    {"--legend", kFlag, [](Parser& p, const Arg& a) { return p.legend(a.name, a.value); }, Section::Graph,
     "--legend [CORNER]",
     "a legend of every curve inside the axes, made of line items, marks and\n"
     "labels: top-right (default), top-left, bottom-right or bottom-left"},
    {"--name", kValue, [](Parser& p, const Arg& a) { return p.curveName(a.name, a.value); }, Section::Graph,
     "--name N:TEXT",
     "the name of curve N in the legend; otherwise the data file's header line\n"
     "names it, or it is called 系列 N"},
    // Read before the options are parsed: expandScripts puts the options of the file in its place.
    {"--script", kValue, nullptr, Section::Graph, "--script FILE",
     "the options of FILE, one or more a line; # begins a comment"},
    {"--list-keys", kFlag,
     [](Parser& p, const Arg&) {
         p.opts.listKeys = true;
         return true;
     },
     Section::Graph, "--list-keys", "the keys of --set with their values and meanings"},
};

// A word that reads as an option: "-" or "--" and a letter; "-", "-1" and "-.5" are values.
bool looksLikeOption(const std::string& word) {
    // A lone "-" is too short to count, which keeps "-o -" usable.
    if (word.size() < 2 || word[0] != '-') return false;
    // After two dashes nothing more is asked, so "--5" counts as an option too; after one dash the
    // next character decides. The cast is needed because isalpha is undefined for negative values,
    // which the bytes of Japanese text become where char is signed.
    const size_t at = word[1] == '-' ? 2 : 1;
    return at == 2 || std::isalpha(static_cast<unsigned char>(word[at]));
}

// Options whose value may be left out: the next argument is taken as the value only when it is one.
struct OptionalValue {
    const char* name;
    // Judges the word after the option, when there is one. False leaves that word to be parsed on
    // its own.
    bool (*fits)(const std::string& next);
};
// Every name here needs a kFlag row in kOptions. With kValue, a following word that does not fit
// would be taken as the value all the same: "--crop a.txt" would lose its input.
const OptionalValue kOptionalValues[] = {
    {"--crop",
     [](const std::string& next) {
         // Any number fits, not just a valid margin. "--crop 80" thus fails in Parser::crop with a
         // message about the range, instead of 80 being taken silently for an input file.
         double v = 0;
         return parseNumberText(next, kAny, v);
     }},
    {"--legend", [](const std::string& next) { return zl::legendCornerNamed(next).has_value(); }},
};

// Null for an option that is not in the table, which is what parseOptions tests.
const OptionalValue* optionalValueOf(const std::string& name) {
    for (const OptionalValue& o : kOptionalValues)
        if (name == o.name) return &o;
    return nullptr;
}

// Help-only rows are passed over, so their empty names and null handlers are never reached from
// the command line. The first match wins, and names are compared whole: "-j4" or a shortened
// "--trans" is not found.
const OptionRow* findOption(const std::string& name) {
    for (const OptionRow& row : kOptions)
        if (row.handle && name == row.name) return &row;
    return nullptr;
}

// The lines of --help of one section: the synopsis in a column of 19, its text beside it, or on the
// next lines when the synopsis fills the column.
std::string sectionHelp(Section section) {
    // The width includes the gap before the text. "--skip N" has 8 characters and gets 11 blanks;
    // "--xmul V  --xadd V" has 18 and just fits with one; "--xaxis LO:HI[:log|:recip]" has 26, so
    // its text starts on the next line, indented by 21 with the two leading blanks.
    constexpr size_t kColumn = 19;
    const std::string indent(2 + kColumn, ' ');
    std::string text;
    for (const OptionRow& row : kOptions) {
        if (row.section != section || !row.synopsis) continue;
        std::string synopsis = row.synopsis;
        text += "  " + synopsis;
        if (synopsis.size() < kColumn)
            text += std::string(kColumn - synopsis.size(), ' ');
        else
            text += "\n" + indent;
        std::string help = row.help;
        // Takes the help text apart from the front, line by line, and puts the indent after each
        // break. What remains has no break in it and is added after the loop, so a text of one
        // line skips the loop altogether.
        for (size_t at; (at = help.find('\n')) != std::string::npos;) {
            text += help.substr(0, at + 1) + indent;
            help.erase(0, at + 1);
        }
        text += help + "\n";
    }
    return text;
}

} // namespace

// Returns either complete options or the first error, prefixed with the script position where a
// single option is to blame. Nothing is read or written here for the graph itself; a script file
// is the one thing opened on the way, by expandScripts.
std::variant<Options, UsageError> parseOptions(const std::vector<std::string>& commandLine) {
    // Done before anything else so that the loop sees one flat list, with the options of a script
    // standing where --script stood. where runs parallel to args, one entry for each word.
    auto expanded = expandScripts(commandLine);
    if (auto* err = std::get_if<UsageError>(&expanded)) return *err;
    const std::vector<std::string>& args = std::get<ExpandedArgs>(expanded).args;
    const std::vector<std::string>& where = std::get<ExpandedArgs>(expanded).where;
    Parser p;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        p.where = where[i];
        // An empty word is an input as well, and has to be tested before a[0] is looked at.
        // Because optionsEnded comes first, everything after "--" is an input, including "-x.txt"
        // and a second "--".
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
        // The first "=" separates, so "--set=KEY=VALUE" gives the value "KEY=VALUE". Words with a
        // single dash are not split: "-o=x" is looked up whole and is unknown.
        size_t eq = a.find('=');
        if (a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        // Both lookups are needed for the test that follows: a plain flag with a value, as in
        // "--rows=1", is refused as unknown, while "--crop=3" passes because its name is in
        // kOptionalValues.
        const OptionRow* row = findOption(name);
        const OptionalValue* optional = optionalValueOf(name);
        if (!row || (inlineValue && !row->takesValue && !optional))
            return UsageError{p.where + "unknown option '" + a + "'"};
        if (optional && !inlineValue && i + 1 < args.size() && optional->fits(args[i + 1])) {
            // Stepping i here keeps the value from being parsed again as an input. p.where still
            // belongs to the option's own word, which is the place an error should name.
            value = args[++i];
        } else if (row->takesValue && !inlineValue) {
            if (i + 1 >= args.size()) return UsageError{p.where + name + " needs a value"};
            // The test below concerns only a value in a word of its own; one given with "=" skips
            // it, which is the way to pass "-x" as a label. "-" and "-5:10" get through, since no
            // letter follows their dash.
            value = args[++i];
            // "--ylabel -o out.zep" is a value forgotten more likely than a label "-o".
            if (looksLikeOption(value))
                return UsageError{p.where + name + " needs a value, not the option '" + value + "' (write " +
                                  name + "=" + value + " for that value)"};
        }
        if (!row->handle(p, {name, value})) return UsageError{p.where + p.error};
    }
    // Returned before the final checks, because "zepbatch --help" has no input and would fail
    // them. Options returned this way may be inconsistent; main prints the text asked for and uses
    // nothing else from them.
    if (p.opts.help || p.opts.version || p.opts.listKeys) return p.opts;
    // These two messages carry no script position: they concern the command line as a whole. With
    // "-o - --each" and no format, the missing format is reported first.
    if (!p.standardOutputComplete()) return UsageError{p.error};
    if (!p.eachComplete()) return UsageError{p.error};
    // Its message is passed on without p.where, which by now only tells where the last word came
    // from.
    if (std::string error; !p.settingOptions.finish(error)) return UsageError{error};
    // A template alone is enough to make a graph, and so is a single --figure, since figures are
    // in the list of inputs.
    if (p.opts.inputs.empty() && p.opts.templatePath.empty()) return UsageError{"no input given"};
    return p.opts;
}

// The whole text must be a number: "3mm" and "" are refused, "1e3" and leading blanks are
// accepted. out is written only on success. strtod expects the decimal point of the C locale in
// force; main parses before it creates the Qt application, which sets the locale from the
// environment, so "0.5" reads the same for every user there.
bool parseNumberText(const std::string& text, double limit, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a value left by an earlier call
    // would make a good number fail.
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // isfinite is needed besides the limit: "nan" parses, and a comparison with NaN is false, so
    // the last test alone would let it through. "inf" would pass it too when the limit is kAny.
    if (errno || *end || !std::isfinite(v) || std::fabs(v) > limit) return false;
    out = v;
    return true;
}

// Base 10 is fixed, so "010" is ten, and "0x10" is refused because reading stops at the x. "2.5"
// fails likewise, at the point. A number too large for long is caught by errno, whatever hi is.
// out is written only on success.
bool parseWholeText(const std::string& text, long lo, long hi, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

const std::string& usageText() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid. The sections follow one another in the order written here; the order of rows within a
    // section is that of kOptions.
    static const std::string text =
        "Usage: zepbatch [reading options] INPUT... [-o OUTPUT]\n"
        "Reads data files and graph files into one graph, as Zep-Graph does, and writes it.\n"
        "\nInputs, read in order into one graph:\n" +
        sectionHelp(Section::Inputs) + "\nReading options, for the data inputs that follow them:\n" +
        sectionHelp(Section::Reading) + "\nOutput:\n" + sectionHelp(Section::Output) +
        "\nMany graphs in one run:\n" + sectionHelp(Section::Many) + "\nOther:\n" +
        sectionHelp(Section::Other) +
        "\nMessages go to standard error. Exit status: 0 when the outputs were written, 1 when a\n"
        "message stopped the work or nothing was written, 2 for a wrong command line. A value\n"
        "that starts with a dash and a letter is given with \"=\", as in --label=-x.\n"
        "\nGraph settings, applied in order after the inputs before them; settings that follow one\n"
        "another are checked together by the axis dialogs' own checks, as at their OK:\n" +
        sectionHelp(Section::Graph);
    return text;
}

std::string versionText() { return std::string("zepbatch (Zep-Graph) ") + ZEP_VERSION + "\n"; }

} // namespace zbatch
